/*
 * Handles the documents one document settles, from reading them to writing them back.
 * UtworzZapytanie joins the base query to the settlement rows, while WczytajZPowiazan fills an
 * empty list from a parked document's links. ZapiszRozliczenia compares the list with the stored
 * rows, takes their old effect back, rewrites Rozlicza and applies the new effect through
 * UwzglednijRozliczenia. That function reads Rozlicza itself, so taking back has to come before
 * the delete and adding after the inserts.
 */
#include "documents/DmQORListaDokumentowRozliczanych.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DokWBufPowiazania.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowRozliczanych_detail
{

// The commission (kind 2) or interest (kind 3) a bank settlement puts on a settled document.
QString KolumnaBankowa(bool sklepowe, int rodzaj, const char* nazwa)
{
    // A document of type 121 with Opcja6 = 1 and Opcja4 equal to the kind gives its own Zaplacono.
    // Any other gives DoZaplaty of an active type 122 document of that kind that depends on it, or
    // 0.0 when there is none.
    const QString r = QString::number(rodzaj);
    if (sklepowe)
        return u" (case \r\n   when SD.TypDok = 121 and SD.Opcja6 = 1 and SD.Opcja4 = "_s + r +
               u" then SD.Zaplacono \r\n   else coalesce((select top 1 SRB.DoZaplaty from SklepDok SRB, "
               u"SklepZaleznosc SZ where SZ.PoprzedniSklepDokId = SD.SklepDokId \r\n     and "
               u"SZ.PoprzedniSklepId = "
               u"SD.SklepId and SZ.SklepDokId = SRB.SklepDokId and SZ.SklepId = SRB.SklepId      and "
               u"SRB.TypDok = "
               u"122 and SRB.Opcja4 = "_s +
               r + u"      and SRB.Aktywny <> 0 ), 0.0) end ) as "_s + QLatin1String(nazwa) + u", \r\n"_s;
    return u" (case \r\n   when D.TypDok = 121 and D.Opcja6 = 1 and D.Opcja4 = "_s + r +
           u" then D.Zaplacono \r\n   else coalesce((select top 1 RB.DoZaplaty from Dok RB, Zaleznosc Z "
           u"where "
           u"Z.PoprzedniDokId = D.DokId and Z.DokId = RB.DokId       and RB.TypDok = 122 and RB.Opcja4 = "_s +
           r + u"       and RB.Aktywny <> 0 ), 0.0) end ) as "_s + QLatin1String(nazwa) + u", \r\n"_s;
}

// Gives null in the column when the document has no text of that meaning. The number and the alias
// go straight into the SQL text, so they have to be constants of the code, as in KolumnyWyciagu.
QString KolumnaTekstu(bool sklepowe, int znaczenie, const char* nazwa)
{
    const QString z = QString::number(znaczenie);
    if (sklepowe)
        return u" (select top 1 STD.Tekst from SklepTekstDok STD where STD.SklepDokId = SD.SklepDokId and "
               u"STD.SklepId = SD.SklepId \r\n  and STD.Znaczenie = "_s +
               z + u") as "_s + QLatin1String(nazwa) + u", \r\n"_s;
    return u" (select top 1 TD.Tekst from TekstDok TD where TD.DokId = D.DokId  \r\n   and TD.Znaczenie = "_s +
           z + u") as "_s + QLatin1String(nazwa) + u", \r\n"_s;
}

// A shop's copy holds the shop's own contractor id, which SklepKontr maps to KontrId; other
// documents reach the contractor through DokKontr. `pole` and `nazwa` are pasted into the SQL as
// names, so they must not come from data.
QString KolumnaKontrahenta(bool sklepowe, const char* pole, const char* nazwa)
{
    const QString p = QLatin1String(pole);
    if (sklepowe)
        return u" (select top 1 K."_s + p +
               u" from Kontrahent K, SklepKontr SK where K.KontrId = SK.KontrId and SK.SklepKontrId = "
               u"SD.SklepKontrId and SK.SklepId = SD.SklepId) as "_s +
               QLatin1String(nazwa) + u", \r\n"_s;
    return u" (select top 1 K."_s + p +
           u" from Kontrahent K, DokKontr DK where K.KontrId = DK.KontrId and DK.DokId = D.DokId) as "_s +
           QLatin1String(nazwa) + u", \r\n"_s;
}

// The columns a bank statement shows of each document it settles.
QString KolumnyWyciagu(bool sklepowe)
{
    // The aliases Prowizja, Odsetki, KomentarzWB and ZaCo have to match the fields the constructor
    // adds. Each piece ends in a comma, as do the settlement columns these are appended to.
    return KolumnaBankowa(sklepowe, 2, "Prowizja") + KolumnaBankowa(sklepowe, 3, "Odsetki") +
           KolumnaTekstu(sklepowe, 196, "KomentarzWB") + KolumnaTekstu(sklepowe, 17, "ZaCo") +
           KolumnaKontrahenta(sklepowe, "Nazwa", "NazwaKontrahenta") +
           KolumnaKontrahenta(sklepowe, "Konto", "KontoKontrahenta");
}

// A stored row of Rozlicza; `Ukryty` when the list does not show it.
struct TZapisany {
    int Kolejnosc;
    int RozliczanyDokId;
    Currency Rozliczenie;
    Currency Podatek;
    // Such rows are kept in memory so that ZapiszRozliczenia can write them back behind the listed
    // ones.
    bool Ukryty;
};

// One read: the stored rows in their order, with whether the list would show each (the settled document
// exists and is not of the type the settling one never lists).
QList<TZapisany> CzytajZapisane(TQORBazaDanych& baza, int dokId)
{
    // Widoczny counts the settled document, so it is 1 or 0. A type 31 document settled by one of
    // type 32 is compared with 31 and gives 0, hence Ukryty; settled by one of type 33 it is
    // compared with 999 and gives 1. A settled document that no longer exists gives 0 as well.
    TKMQuery q;
    baza.PowiazQuery(q);
    // The stored columns keep their declared kinds (an expression's follows its first row on SQLite); a
    // null VAT amount reads as 0.
    q.SetSQL(
        u"select R.Kolejnosc, R.RozliczanyDokId, R.Rozliczenie, R.RozliczeniePodatku,\r\n"
        u"  (select count(*) from Dok D where D.DokId = R.RozliczanyDokId and D.TypDok <> case when "
        u"(select S.TypDok from Dok S where S.DokId = R.DokId) = 32 then 31 else 999 end) as Widoczny\r\n"
        u"from Rozlicza R\r\nwhere R.DokId = :Dok\r\norder by R.DokId, R.Kolejnosc"_s);
    q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
    q.Open();
    QList<TZapisany> wiersze;
    for (q.First(); !q.GetEof(); q.Next())
        wiersze.append({q.FieldByName(u"Kolejnosc"_s).GetAsInteger(),
                        q.FieldByName(u"RozliczanyDokId"_s).GetAsInteger(),
                        PobierzKwoteZPola(q.FieldByName(u"Rozliczenie"_s), 2),
                        PobierzKwoteZPola(q.FieldByName(u"RozliczeniePodatku"_s), 2),
                        q.FieldByName(u"Widoczny"_s).GetAsInteger() == 0});
    return wiersze;
}

} // namespace DmQORListaDokumentowRozliczanych_detail

using namespace DmQORListaDokumentowRozliczanych_detail;

TDmQORListaDokumentowRozliczanych::TDmQORListaDokumentowRozliczanych(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaDokumentowBase(owner, wykazy)
{
    // Declared here because WczytajZPowiazan writes the amounts into rows that no query delivers.
    Query->GetFields().Add(u"KolejnoscRozliczania"_s, ftInteger);
    Query->GetFields().Add(u"Rozliczenie"_s, ftCurrency);
    Query->GetFields().Add(u"RozliczeniePodatku"_s, ftCurrency);
    // A bank statement's columns; every list has them so that callers need not ask.
    const std::pair<const char*, TMFieldType> wyciagu[] = {
        {"Odsetki", ftCurrency}, {"Prowizja", ftCurrency}, {"KomentarzWB", ftString},
        {"ZaCo", ftString},      {"Saldo", ftCurrency},    {"NietypoweSortowanie", ftInteger}};
    for (const auto& [pole, typ] : wyciagu)
        Query->GetFields().Add(QLatin1String(pole), typ);
    PominKolumnyOsobIKont();
    FiltrAktywnych = 2;
    MagazynFiltra = -1;
    KontrahentFiltra = -1;
}

std::unique_ptr<TOknoWykazu> TDmQORListaDokumentowRozliczanych::UtworzOkno(int)
{
    return nullptr;
}

bool TDmQORListaDokumentowRozliczanych::CzySklepowe()
{
    return Dokument != nullptr && Dokument->CzyKopiaSklepu();
}

void TDmQORListaDokumentowRozliczanych::UtworzZapytanie()
{
    // A document not saved yet has no stored settlements under its id. A shop's copy is looked up
    // by shop id and copy id, so it is read even when new.
    if (Dokument == nullptr || (Dokument->CzyNowy() && !CzySklepowe())) {
        Query->SetOpenEmpty(true);
        return;
    }
    // Repeated from the constructor, in case a caller has added such columns in the meantime.
    PominKolumnyOsobIKont();
    TDmQORListaDokumentowBase::UtworzZapytanie();
    const bool sklepowe = CzySklepowe();
    const bool wyciag = Dokument->PodajTypDok() == 123;
    QString pola;
    if (sklepowe) {
        pola = u"SROZ.Kolejnosc as KolejnoscRozliczania, SROZ.Rozliczenie, SROZ.RozliczeniePodatku,"_s;
        UstawZnacznik(u"DodatkoweTabele"_s, u"SklepRozlicza SROZ,"_s);
        // A shop's copy is identified by the shop id and the copy id together, so each comparison
        // and each type lookup uses both.
        UstawZnacznik(
            u"DodatkoweWarunki"_s,
            u"and   SD.SklepId = SROZ.RozliczanySklepId and SD.SklepDokId = SROZ.RozliczanySklepDokId\r\n"
            u"and   SROZ.SklepId = "_s +
                QString::number(Dokument->IdSklepu) + u"\r\nand   SROZ.SklepDokId = "_s +
                QString::number(Dokument->IdKopii) +
                u"\r\nand   (select TypDok from SklepDok where SklepId = SROZ.RozliczanySklepId and "
                u"SklepDokId = "
                u"SROZ.RozliczanySklepDokId) <> \r\ncase when (select TypDok from SklepDok where SklepId = "
                u"SROZ.SklepId and SklepDokId = SROZ.SklepDokId) = 32\r\n then 31 else 999 end"_s);
    } else {
        pola = u"R.Kolejnosc as KolejnoscRozliczania, R.Rozliczenie, R.RozliczeniePodatku,\r\n"_s;
        UstawZnacznik(u"DodatkoweTabele"_s, u"Rozlicza R,"_s);
        // The rule on types 32 and 31 has to agree with Widoczny in CzytajZapisane. If the list
        // showed a row which that read calls hidden, a save would store it twice, once from the
        // list and once among the hidden rows.
        UstawZnacznik(
            u"DodatkoweWarunki"_s,
            u"and   D.DokId = R.RozliczanyDokId and R.DokId = "_s + QString::number(Dokument->PodajId()) +
                u"\r\nand   (select D.TypDok from Dok D where D.DokId = R.RozliczanyDokId) <> case when "
                u"(select D.TypDok from Dok D where D.DokId = R.DokId) = 32 then 31 else 999 end"_s);
    }
    // The helpers write `top 1`, so their text passes through ZamienTopNaLimit before it joins the
    // field list. For other types the statement's fields exist but get no column from here.
    if (wyciag)
        pola += TQORBazaDanych::ZamienTopNaLimit(KolumnyWyciagu(sklepowe));
    UstawZnacznik(u"DodatkowePola"_s, pola);
    // Both branches above give the stored order this alias, so one sort key serves them both.
    UstawZnacznik(u"KolejnoscSortowania"_s, u"KolejnoscRozliczania asc"_s);
}

void TDmQORListaDokumentowRozliczanych::PrzepiszElement(TDmQORElement& element)
{
    // The base copies the element first. An element that is not a TDmQORDokument gets nothing
    // more, and a field the list does not have is passed over.
    TDmQORListaDokumentowBase::PrzepiszElement(element);
    auto* dokument = dynamic_cast<TDmQORDokument*>(&element);
    if (dokument == nullptr)
        return;
    // The order matters, as the position decides the field: opcje[0] goes to Opcja1 and opcje[7]
    // to Opcja8.
    const int opcje[] = {dokument->PodajOpcja1(), dokument->PodajOpcja2(), dokument->PodajOpcja3(),
                         dokument->PodajOpcja4(), dokument->PodajOpcja5(), dokument->PodajOpcja6(),
                         dokument->PodajOpcja7(), dokument->PodajOpcja8()};
    for (int i = 0; i < 8; ++i)
        if (TMField* pole = Query->FindField(u"Opcja"_s + QString::number(i + 1)))
            pole->SetAsInteger(opcje[i]);
    // Text 17 is also what KolumnyWyciagu selects as ZaCo, so a row copied from an element shows
    // the same text as one read by the query.
    if (TMField* pole = Query->FindField(u"ZaCo"_s))
        pole->SetAsString(dokument->PodajTekst(17));
}

void TDmQORListaDokumentowRozliczanych::PoOtwarciu(bool pelne)
{
    TDmQORListaDokumentowBase::PoOtwarciu(pelne);
    PoleRozliczenie = &Query->FieldByName(u"Rozliczenie"_s);
    PoleRozliczeniePodatku = &Query->FieldByName(u"RozliczeniePodatku"_s);
}

bool TDmQORListaDokumentowRozliczanych::RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono)
{
    doZaplaty = TekstListy("str_DoZaplaty", "Do zapłaty");
    zaplacono = TekstListy("str_Zaplacono", "Zapłacono");
    return false;
}

void TDmQORListaDokumentowRozliczanych::WidoczneKolumnyKwot(bool domyslne, QString& przychBrutto,
                                                            QString& rozchBrutto, QString& netto,
                                                            QString& brutto, QString& nettoDet,
                                                            QString& bruttoDet, QString& vat,
                                                            bool& odliczNastepny)
{
    // The base decides first, then these five captions are set whatever `domyslne` says. The
    // captions przychBrutto and rozchBrutto and the flag odliczNastepny stay as the base left
    // them.
    TDmQORListaDokumentowBase::WidoczneKolumnyKwot(domyslne, przychBrutto, rozchBrutto, netto, brutto,
                                                   nettoDet, bruttoDet, vat, odliczNastepny);
    netto = TekstListy("str_Netto", "Netto");
    brutto = TekstListy("str_Brutto", "Brutto");
    nettoDet = TekstListy("str_NettoDet", "Netto det.");
    bruttoDet = TekstListy("str_BruttoDet", "Brutto det.");
    vat = TekstListy("str_Vat", "Vat");
}

void TDmQORListaDokumentowRozliczanych::WidoczneKolumnyMag(bool, QString& nettoMag, QString& bruttoMag)
{
    nettoMag = TekstListy("str_NettoMag", "Netto mag.");
    bruttoMag = TekstListy("str_BruttoMag", "Brutto mag.");
}

void TDmQORListaDokumentowRozliczanych::WidoczneKolumnyDat(bool, QString& dataDod, QString& dataPom)
{
    // Only type 123, the bank statement, has the additional date; an empty caption stands for no
    // column.
    dataDod = Dokument != nullptr && Dokument->PodajTypDok() == 123
                  ? TekstListy("str_DataKsiegowania", "Data księgowania")
                  : QString();
    dataPom.clear();
}

Currency TDmQORListaDokumentowRozliczanych::PodajRozliczenie()
{
    return PobierzKwoteZPola(Query->FieldByName(u"Rozliczenie"_s), 2);
}

Currency TDmQORListaDokumentowRozliczanych::PodajRozliczeniePodatku()
{
    return PobierzKwoteZPola(Query->FieldByName(u"RozliczeniePodatku"_s), 2);
}

void TDmQORListaDokumentowRozliczanych::UstawRozliczenie(Currency kwota)
{
    // Writes into the current row, so the caller has to choose it with UstawPozycje first, as
    // WczytajZPowiazan does.
    UstawKwoteWPolu(Query->FieldByName(u"Rozliczenie"_s), kwota);
}

void TDmQORListaDokumentowRozliczanych::UstawRozliczeniePodatku(Currency kwota)
{
    UstawKwoteWPolu(Query->FieldByName(u"RozliczeniePodatku"_s), kwota);
}

int TDmQORListaDokumentowRozliczanych::WczytajZPowiazan(const TQORDokWBufPowiazania& bufor)
{
    // Opened before the range is looked up, so that the list is open and empty even when the
    // buffer has no links of kind 4 and the result is 0.
    OtworzPusta();
    int od = -1;
    int do_ = -1;
    if (!bufor.PodajZakresDokumentu(4, od, do_))
        return 0;
    for (int i = od; i <= do_; ++i) {
        const int id = bufor.PodajIdPowiazania(i);
        if (id < 0)
            continue;
        // A text of "100;23" settles 100 with VAT of 23, while "100" alone settles 100 with VAT of
        // 0, because a missing or blank field reads as zero.
        const QStringList pola = TxTools::ParseLineFields(bufor.PodajParam(i), u';');
        auto kwota = [&](int n) {
            if (n >= pola.size() || pola[n].trimmed().isEmpty())
                return Currency();
            // A malformed amount fails the fill instead of settling nothing in its place.
            return Currency::FromDouble(TxfTools::FromDBField(pola[n].trimmed()));
        };
        // Both amounts are parsed before the row is added, so a malformed one does not leave a row
        // without its amounts.
        const Currency rozliczenie = kwota(0);
        const Currency podatek = kwota(1);
        // The new row has to become the current one before the two setters run, since they write
        // to whichever row is current.
        UstawPozycje(DodajWierszElementu(id));
        UstawRozliczenie(rozliczenie);
        UstawRozliczeniePodatku(podatek);
    }
    return PodajIlosc();
}

// The old rows are taken back under `aktywnyPrzed` and the new ones added under `aktywny`. When a
// document goes from active to inactive, its amounts are subtracted from the settled documents'
// paid amounts and not added again, while its rows are still written to Rozlicza.
void TDmQORListaDokumentowRozliczanych::ZapiszRozliczenia(int dokId, bool aktywny, bool aktywnyPrzed,
                                                          bool bezPorownania, bool wstawiany)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    struct TWiersz {
        int Id;
        Currency Kwota;
        Currency Podatek;
    };
    QList<TWiersz> wiersze;
    const int n = PodajIlosc();
    // The rows are copied out in list order, which becomes the stored order. The loop moves the
    // current row and leaves it on the last one.
    for (int i = 0; i < n; ++i) {
        UstawPozycje(i);
        wiersze.append({PodajId(), PodajRozliczenie(), PodajRozliczeniePodatku()});
    }
    bool zmiana = true;
    QList<TZapisany> zapisane;
    if (wstawiany) {
        if (n == 0)
            return;
        // An inserted document has nothing to compare, take back or delete. Its rows are stored
        // even when each settled amount is zero, but then `zmiana` stays false and the settled
        // documents are not touched, not even their change time.
        zmiana = false;
        for (const TWiersz& w : wiersze)
            zmiana = zmiana || !w.Kwota.IsZero();
    } else {
        // Read even when the comparison is skipped, because the hidden rows have to be known
        // before the delete.
        zapisane = CzytajZapisane(baza, dokId);
        // A change of activity goes through in full even with equal rows, since it decides whether
        // the amounts count as paid.
        if (!bezPorownania && aktywny == aktywnyPrzed) {
            // Counts the visible stored rows only, which is also the position of the list row to
            // compare with.
            int i = 0;
            bool zgodne = true;
            for (const TZapisany& z : zapisane) {
                if (z.Ukryty)
                    continue;
                // Testing i < n first stops a longer stored list before `wiersze` is read past its
                // end. The stored order must run 1, 2, 3 without gaps: visible rows stored as 1
                // and 3 differ from a two-row list, because the second should be 2, and so are
                // rewritten.
                zgodne = i < n && z.Kolejnosc == i + 1 && z.RozliczanyDokId == wiersze[i].Id &&
                         PorownajZDokladnoscia(4, z.Rozliczenie, wiersze[i].Kwota) == 0 &&
                         PorownajZDokladnoscia(4, z.Podatek, wiersze[i].Podatek) == 0;
                if (!zgodne)
                    break;
                ++i;
            }
            // Catches a list longer than the stored one: two equal stored rows against three
            // listed ones end the loop with i = 2 and n = 3, so the save goes on.
            if (zgodne && i == n)
                return;
        }
    }
    // Only the rows the list holds are taken back and rewritten; the others keep their effect and follow
    // the listed ones, so that the order stays unique.
    QList<int> listowane;
    QList<TZapisany> pozostale;
    for (const TZapisany& z : zapisane) {
        if (z.Ukryty)
            pozostale.append(z);
        else
            listowane.append(z.Kolejnosc);
    }
    if (!wstawiany) {
        // The activity before the save is the one the amounts were added under; an inactive
        // document had added none, so none are subtracted.
        UwzglednijRozliczenia(PodajWykazy(), dokId, false, aktywnyPrzed, &listowane);
        // This removes the hidden rows too. Until the inserts below they exist only in
        // `pozostale`, so the delete and the inserts have to succeed or fail together.
        baza.ExecSQL(u"delete from Rozlicza where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
    }
    const QString wstaw =
        u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie, RozliczeniePodatku)"
        u"\r\nvalues (:Dok, :Kolejnosc, :Rozliczany, :Kwota, :Podatek)"_s;
    // The new positions of the listed rows. Adding is limited to them because the hidden rows'
    // amounts were not taken back and would otherwise count twice.
    QList<int> nowe;
    for (int i = 0; i < n; ++i) {
        baza.ExecSQL(wstaw, {{u"Dok"_s, dokId},
                             {u"Kolejnosc"_s, i + 1},
                             {u"Rozliczany"_s, wiersze[i].Id},
                             {u"Kwota"_s, KwotaDoBazy(wiersze[i].Kwota)},
                             {u"Podatek"_s, KwotaDoBazy(wiersze[i].Podatek)}});
        nowe.append(i + 1);
    }
    // Hidden rows are numbered on from the listed ones: with n = 2, two of them get 3 and 4.
    for (int k = 0; k < pozostale.size(); ++k)
        baza.ExecSQL(wstaw, {{u"Dok"_s, dokId},
                             {u"Kolejnosc"_s, n + k + 1},
                             {u"Rozliczany"_s, pozostale[k].RozliczanyDokId},
                             {u"Kwota"_s, KwotaDoBazy(pozostale[k].Rozliczenie)},
                             {u"Podatek"_s, KwotaDoBazy(pozostale[k].Podatek)}});
    if (zmiana)
        UwzglednijRozliczenia(PodajWykazy(), dokId, true, aktywny, &nowe);
}

// Works from Rozlicza as it stands at the moment of the call and runs one update for each row. A
// document settled by two rows is updated twice and the changes add up.
void UwzglednijRozliczenia(TDmQORWDWykazy* wykazy, int dokId, bool dodaj, bool zmianaZaplat,
                           const QList<int>* kolejnosci)
{
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Kolejnosc, RozliczanyDokId, Rozliczenie, RozliczeniePodatku from Rozlicza\r\n"
             u"where DokId = :Dok\r\n"_s);
    q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        // A null list takes every row, while an empty one takes none.
        if (kolejnosci != nullptr && !kolejnosci->contains(q.FieldByName(u"Kolejnosc"_s).GetAsInteger()))
            continue;
        QString sql = u"update Dok set\r\n"_s;
        QVariantMap wartosci{{u"Rozliczany"_s, q.FieldByName(u"RozliczanyDokId"_s).GetAsInteger()}};
        if (zmianaZaplat) {
            // Relative changes: the settled document's row is never read.
            auto zmien = [&](const char* pole, const QString& kolumna, const QString& stara) {
                const Currency kwota = PobierzKwoteZPola(q.FieldByName(QLatin1String(pole)), 2);
                // A zero amount adds neither an assignment nor a parameter, so the SQL text and
                // the bound values stay in step.
                if (kwota.IsZero())
                    return;
                // The sign goes into the operator and the bound value is never negative. Taking
                // back 100 gives "- :Rozliczenie" with 100; taking back -100 gives "+
                // :Rozliczenie" with 100.
                const Currency zeZnakiem = dodaj ? kwota : -kwota;
                const QString znacznik = QLatin1String(pole);
                sql += u" "_s + kolumna + u" = "_s + stara +
                       (zeZnakiem >= Currency() ? u" + :"_s : u" - :"_s) + znacznik + u",\r\n"_s;
                wartosci.insert(znacznik, KwotaDoBazy(zeZnakiem >= Currency() ? zeZnakiem : -zeZnakiem));
            };
            zmien("Rozliczenie", u"Zaplacono"_s, u"Zaplacono"_s);
            // A null plus an amount stays null in SQL, so an empty VAT amount has to start from
            // 0.0.
            zmien("RozliczeniePodatku", u"ZaplaconoPodatek"_s, u"coalesce(ZaplaconoPodatek, 0.0)"_s);
        }
        // Closes the assignments, which each end in a comma, and keeps the statement valid when no
        // amount was added.
        sql += u" Zmiana = getdate()\r\nwhere DokId = :Rozliczany"_s;
        baza.ExecSQL(sql, wartosci);
    }
}
