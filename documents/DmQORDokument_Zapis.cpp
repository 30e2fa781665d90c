/*
 * Saves a document: Dodaj inserts a new one and Aktualizuj rewrites a stored one as far as Tryb
 * allows. Both check the closed period, settle the dates and the group text, then write the header
 * before the dependent parts, which are saved under the document's id. New lots and purchase
 * prices are handled before the lines, so that the line save works from them. Register entries
 * close the work, except in mode 9, which ends after the header. ZapiszWartosciMagazynowe is a
 * separate path that updates stock values of a document already stored.
 */
#include "documents/DmQORDokument.h"

#include "config/DmQORWDWykazy.h"
#include "documents/CzesciDokumentu.h"
#include "documents/DmQORDokKursy.h"
#include "documents/DmQORDokWaluty.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/NaglowekDokumentu.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/WartosciSql.h"
#include "framework/QORWDError.h"
#include "goods/QORKomplet.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace DmQORDokument_Zapis_detail
{

// Text meanings the text save neither writes nor deletes.
constexpr int ZnaczeniePomijane = 39;

bool Jest(std::initializer_list<int> typy, int typ)
{
    return std::find(typy.begin(), typy.end(), typ) != typy.end();
}

// How DataDod and DataPom follow the document date, by type.
enum TDataZTypu { Zawsze, BezZmian, ChybaStan1, ChybaOpcja1 };
struct TDatyTypu {
    std::initializer_list<int> Typy;
    TDataZTypu DataDod;
    TDataZTypu DataPom;
};
// UzupelnijDaty takes the first row that lists the type; a type in no row gets the document date
// in both fields. Type 9, for example, gets DataDod unless the state of text 119 is 1, and DataPom
// unless option 1 is set. Type 33 leaves both alone.
const TDatyTypu DatyTypow[] = {
    {{2}, ChybaStan1, BezZmian},
    {{3, 6}, ChybaStan1, Zawsze},
    {{9}, ChybaStan1, ChybaOpcja1},
    {{10, 23}, Zawsze, ChybaOpcja1},
    {{15, 27, 36, 37, 40, 48, 71, 72, 90, 91, 120, 121}, BezZmian, Zawsze},
    {{24, 31, 32, 33, 34,  35,  38,  39,  49,  50,  56,  57,  58,  61,  62,  65,  86,  87, 94,
      95, 96, 97, 98, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 114, 116, 127, 128},
     BezZmian,
     BezZmian},
};

} // namespace DmQORDokument_Zapis_detail

using namespace DmQORDokument_Zapis_detail;

// Type 9 depends on the setting passed in, type 16 on price level 5, and the remaining types only
// on the list.
bool CzyTypAktualizujeCeneZakupu(int typ, int poziomCen, int typyDostawAktualizujacychCeneEw)
{
    if (typ == 9)
        return typyDostawAktualizujacychCeneEw != 0;
    if (typ == 16)
        return poziomCen == 5;
    return Jest({1, 2, 3, 25, 26, 78, 81, 85, 86, 87, 88, 91, 114, 127, 128}, typ);
}

// Throws when the document may not be saved and otherwise changes nothing. A zero poprzedniaData
// marks a new document; an update passes the stored date.
void TDmQORDokument::SprawdzPrzedZapisem(TDateTime poprzedniaData)
{
    if (PodajUzId() == -1)
        throw EQORWDError(2841);
    if (PodajMagId() == -1)
        throw EQORWDError(2842);
    const TDateTime data = PodajDate();
    const bool aktualizacja = poprzedniaData.Value() >= 0.1;
    bool mozeNadpisac = false;
    bool wOkresie = SprawdzOkresZamkniety(Wykazy, mozeNadpisac, true, data);
    // Moving a document out of a closed period changes that period too, so the stored date is
    // tested when the new one lies outside it.
    if (!wOkresie && aktualizacja)
        wOkresie = SprawdzOkresZamkniety(Wykazy, mozeNadpisac, false, poprzedniaData);
    if (!wOkresie)
        return;
    // The tests below run in order, and a later one can reverse an earlier one. Permission comes
    // from the override or the type, the FIFO setting can withdraw it, and the two exceptions
    // after that can grant it again.
    const int typ = PodajTypDok();
    const bool fifo = Wykazy->PodajParametr(577)->GetAsInteger() != 0;
    bool wolno = mozeNadpisac;
    if (!wolno && CzyTypDozwolonyWOkresieZamknietym(typ))
        wolno = true;
    if (wolno && fifo && !CzyTypDozwolonyPrzyRozliczeniuFifo(typ))
        wolno = false;
    // Under FIFO, type 16 is accepted on the exact day held in parameter 772, compared without the
    // time.
    if (!wolno && fifo && typ == 16 && data.Date() == Wykazy->PodajParametr(772)->GetAsDateTime().Date())
        wolno = true;
    // These types may still be updated, but not added: Dodaj passes a zero date, which makes
    // aktualizacja false.
    if (!wolno && aktualizacja && (typ == 998 || typ == 24 || ((typ == 49 || typ == 125) && !CzyOpcja4())))
        wolno = true;
    if (!wolno)
        throw EQORWDError(2945);
}

// Must run before WypelnijNaglowek, which copies both dates into the header.
void TDmQORDokument::UzupelnijDaty()
{
    const int typ = PodajTypDok();
    const TDateTime data = PodajDate();
    TDataZTypu dod = Zawsze;
    TDataZTypu pom = Zawsze;
    for (const TDatyTypu& d : DatyTypow) {
        if (Jest(d.Typy, typ)) {
            dod = d.DataDod;
            pom = d.DataPom;
            break;
        }
    }
    auto czyUstawic = [&](TDataZTypu regula) {
        switch (regula) {
        case Zawsze:
            return true;
        case ChybaStan1:
            return PodajStanTekstu119() != 1;
        case ChybaOpcja1:
            return !CzyOpcja1();
        case BezZmian:
            break;
        }
        return false;
    };
    if (czyUstawic(dod))
        UstawDateDod(data);
    if (czyUstawic(pom))
        UstawDatePom(data);
    // A value under 0.1 is an empty date. It is filled even for types whose rule is to leave the
    // field alone, so neither date is saved empty unless the document date itself is.
    if (PodajDateDod().Value() < 0.1)
        UstawDateDod(data);
    if (PodajDatePom().Value() < 0.1)
        UstawDatePom(data);
}

// Only decides what the save has to do, from the type, the price level and numbered parameters;
// Dodaj then carries it out. Types in no branch keep the structure's defaults.
TSkutkiZapisuDokumentu TDmQORDokument::PodajSkutkiZapisu()
{
    TSkutkiZapisuDokumentu s;
    const int typ = PodajTypDok();
    auto parametr = [&](int numer) { return Wykazy->PodajParametr(numer)->GetAsInteger(); };
    s.LiczPozycjeRodzaju0 = Jest({2, 3, 9}, typ) && PodajStanTekstu119() == 2;
    // Three conditions must hold together: the type updates the price, parameter 113 is on, and
    // the document is not held back by state 2 with parameter 170 set. Dodaj uses the result only
    // when ModyfikujeCeneMag is set as well.
    s.AktualizujCeneEw = CzyTypAktualizujeCeneZakupu(typ, PodajPoziomCen(), parametr(112)) &&
                         parametr(113) != 0 && (!s.LiczPozycjeRodzaju0 || parametr(170) == 0);
    if (typ == 1) {
        s.ModyfikujeCeneMag = true;
        s.PomijajUjemne = parametr(157) == 0;
    } else if (Jest({2, 3, 81, 85, 86, 87, 91, 114, 127, 128}, typ)) {
        s.ModyfikujeCeneMag = true;
        s.DopiszDostawcy = true;
    } else if (typ == 4 || typ == 82) {
        s.ModyfikujeCeneMag = parametr(154) != 0;
    } else if (Jest({5, 6, 7, 33, 40, 49, 80}, typ)) {
        s.DopiszOdbiorcy = true;
    } else if (typ == 9 || typ == 12) {
        s.ModyfikujeCeneMag = true;
    } else if (typ == 16) {
        const int poziom = PodajPoziomCen();
        const int remanent = parametr(158);
        // At price level 5 a parameter value of 1 or more is enough, while level 6 needs exactly
        // 2. A value of 1 therefore changes prices at level 5 but not at level 6.
        s.ModyfikujeCeneMag = (poziom == 5 && remanent >= 1) || (poziom == 6 && remanent == 2);
        s.PomijajUjemne = true;
    } else if (Jest({25, 78, 88}, typ)) {
        s.ModyfikujeCeneMag = true;
        s.PomijajUjemne = true;
    } else if (typ == 26) {
        s.ModyfikujeCeneMag = true;
        s.PomijajUjemne = parametr(155) == 0;
    } else if (typ == 27) {
        s.ModyfikujeCeneMag = parametr(156) != 0;
    }
    return s;
}

// Copies the document into the header structure and sets the Zapisz flags that mark which groups
// go to the database. The last two arguments describe the stored row and matter only for an
// update.
void TDmQORDokument::WypelnijNaglowek(TQORNaglowekNowegoDok& n, bool dodawanie, int zapisanyPoprzedniDokId,
                                      TDateTime zapisanaData)
{
    n.UzId = PodajUzId();
    n.ZapiszAutora = dodawanie || Tryb == 0 || Tryb == 9;
    n.MagId = PodajMagId();
    n.Data = PodajDate();
    n.DataDod = PodajDateDod();
    // A new document asks for the ordinal kept from a parked one, or passes -1. An update keeps
    // its ordinal only while the date stays on the stored day.
    if (dodawanie)
        n.KolejnyWDniu = FKolejnyDoNadania > 0 ? FKolejnyDoNadania : -1;
    else
        n.KolejnyWDniu = zapisanaData.Date() == PodajDate() ? PodajKolejnyWDniu() : -1;
    n.NadajKolejny = PodajKolejnyWDniu() < 0;
    n.DataPom = PodajDatePom();
    n.ZapiszDatePom = true;
    n.NrDok = PodajNrDok().trimmed();
    // The pending number text and automatic numbering apply only to a new document; an update
    // keeps the number it has.
    n.TekstNumeru = dodawanie ? FNumerOczekujacy : QString();
    n.NumerujAutomatycznie = dodawanie;
    n.ZapiszNumer = true;
    n.TypDok = PodajTypDok();
    n.Aktywny = CzyAktywny();
    n.ZapiszTypIAktywnosc = true;
    for (int i = 0; i < 8; ++i)
        n.Opcje[i] = Opcja(i + 1);
    n.ZapiszOpcje1 = true;
    n.CenyZakBrutto = CzyCenyZakBrutto();
    n.CenySpBrutto = CzyCenySpBrutto();
    n.ZapiszGrupe = true;
    n.FormaPlat = Pole(pFormaPlat).GetAsInteger();
    n.TerminPlat = Pole(pTerminPlat).GetAsInteger();
    n.PoziomCen = Pole(pPoziomCen).GetAsInteger();
    n.RabatProc = Pole(pRabatProc).GetAsCurrency();
    // The loop relies on the kNetto to kZaplaconoWKasie constants being consecutive, as the one
    // for the twelve amounts relies on kKwota1 and its successors.
    for (int k = kNetto; k <= kZaplaconoWKasie; ++k)
        n.Kwoty[k] = PoleKwoty(k).GetAsCurrency();
    n.Zaplacono = PoleKwoty(kZaplacono).GetAsCurrency();
    n.ZaplaconoPodatek = PoleKwoty(kZaplaconoPodatek).GetAsCurrency();
    n.ZapiszZaplacono = true;
    for (int i = 0; i < 12; ++i)
        n.KwotyTypu[i] = PoleKwoty(kKwota1 + i).GetAsCurrency();
    for (int i = 0; i < 6; ++i)
        n.Parametry[i] = PodajParam(i + 1);
    n.EksportFK = Pole(pEksportFK).GetAsInteger();
    n.ZapiszEksportFK = true;
    n.KasaId = PodajKasaId();
    n.KontrId = PodajKontrId();
    n.PlatnikId = PodajPlatnikId();
    n.KBId = PodajKBId();
    n.PoprzedniDokId = PodajPoprzedniDokId();
    // Till, contractor and bank account are written when adding and in mode 0 only; mode 9 does
    // not write them.
    n.ZapiszKase = dodawanie || Tryb == 0;
    n.ZapiszKontrahenta = n.ZapiszKase;
    n.ZapiszKonto = n.ZapiszKase;
    // On an update the link to the previous document is rewritten only if it differs from the
    // stored one.
    n.ZapiszPoprzedni = dodawanie || (Tryb == 0 && n.PoprzedniDokId != zapisanyPoprzedniDokId);
}

// Brings the stored texts in line with the document's by comparing them, so unchanged rows are not
// written. With 5=a and 7=b stored and 5=a and 9=c in the document, row 5 is left alone, 9 is
// inserted and 7 is deleted.
void TDmQORDokument::ZapiszTeksty(int dokId, bool nowy)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    QHash<int, QString> zapisane;
    if (!nowy) {
        TKMQuery q;
        baza.PowiazQuery(q);
        // The range matches the filter in the loop below. Loading a wider one would put texts on
        // the delete list that the loop never takes off it.
        q.SetSQL(
            u"select Znaczenie, Tekst from TekstDok where DokId = :Dok and Znaczenie <= 999 and Znaczenie <> :Pomijane"_s);
        q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
        q.ParamByName(u"Pomijane"_s).SetAsInteger(ZnaczeniePomijane);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            const int z = q.FieldByName(u"Znaczenie"_s).GetAsInteger();
            if (!zapisane.contains(z))
                zapisane.insert(z, q.FieldByName(u"Tekst"_s).GetAsString());
        }
    }
    // Starts with every stored meaning; those the document still has are taken off, and the rest
    // are deleted at the end.
    QSet<int> doUsuniecia(zapisane.keyBegin(), zapisane.keyEnd());
    OtworzTeksty();
    for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next()) {
        const int z = QTeksty->FieldByName(u"Znaczenie"_s).GetAsInteger();
        if (z > 999 || z == ZnaczeniePomijane)
            continue;
        const QString t = PrzytnijTekstDokumentu(QTeksty->FieldByName(u"Tekst"_s).GetAsString());
        // An empty text is not stored. Skipping it leaves its meaning on the delete list, so
        // clearing a text removes the row.
        if (t.isEmpty())
            continue;
        const QVariantMap p{{u"Dok"_s, dokId}, {u"Znaczenie"_s, z}, {u"Tekst"_s, t}};
        if (zapisane.contains(z)) {
            doUsuniecia.remove(z);
            if (zapisane.value(z) != t)
                baza.ExecSQL(
                    u"update TekstDok set Tekst = :Tekst where DokId = :Dok and Znaczenie = :Znaczenie"_s, p);
        } else {
            baza.ExecSQL(
                u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:Dok, :Znaczenie, :Tekst)"_s, p);
            // Remembered so that a second text with the same meaning is compared with this one
            // instead of being inserted again.
            zapisane.insert(z, t);
        }
    }
    for (int z : doUsuniecia)
        baza.ExecSQL(u"delete from TekstDok where DokId = :Dok and Znaczenie = :Znaczenie"_s,
                     {{u"Dok"_s, dokId}, {u"Znaczenie"_s, z}});
}

// Replaces the whole set instead of comparing it. Only meanings 1000 to 9999 are deleted, so the
// payer, which Aktualizuj reads under meaning 1, is kept.
void TDmQORDokument::ZapiszDodatkowychKontrahentow(int dokId, bool nowy)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (!nowy)
        baza.ExecSQL(
            u"delete from DokDodKth where DokId = :Dok and Znaczenie >= 1000 and Znaczenie <= 9999"_s,
            {{u"Dok"_s, dokId}});
    const TMacSetOfIntegers* zbior = FDodatkowiKontrahenci.get();
    // The position in the set becomes the meaning: the first contractor gets 1000, the third 1002.
    // Entries past 9999, that is after the first 9000, are not saved. A null set inserts nothing,
    // which leaves the stored range empty.
    for (int i = 0; zbior != nullptr && i < zbior->GetCount() && 1000 + i <= 9999; ++i)
        baza.ExecSQL(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:Dok, :Znaczenie, :Kontr)"_s,
                     {{u"Dok"_s, dokId}, {u"Znaczenie"_s, 1000 + i}, {u"Kontr"_s, zbior->GetValues(i)}});
}

// Must come before the text save, because Dodaj and Aktualizuj call ZapiszTeksty only if QTeksty
// is active by then.
void TDmQORDokument::UstawTekstGrupGTU()
{
    // Emptying opens the texts, so a group text left from before the document stopped needing one is deleted.
    UstawTekst(235, CzyWymagaGrupGTU() ? PodajPozycje()->PodajGrupyGTU() : QString());
}

// Builds the register description from type, number and three dates. Type 33 with abbreviation AB
// and number 7 begins 33(AB)/'7'/; without an abbreviation the brackets are left out.
QString TDmQORDokument::PodajOpisDoRejestru()
{
    auto data = [](TDateTime d) { return TdtTools::ToString(d, TdtTools::dtfCompact).trimmed().left(8); };
    QString opis = QString::number(PodajTypDok());
    const QString skrot = CzesciDokumentu().SkrotTypuDokumentu(PodajTypDok()).trimmed();
    if (!skrot.isEmpty())
        opis += u'(' + skrot + u')';
    return opis + u"/'"_s + PodajNrDok() + u"'/"_s + data(PodajDate()) + u'/' + data(PodajDateDod()) + u'/' +
           data(PodajDatePom());
}

// Only types 5, 33 and 40 get a remark, which records the value of parameter 263 at the time of
// saving; for other types it is empty.
QString TDmQORDokument::PodajUwageDoRejestru()
{
    if (!Jest({5, 33, 40}, PodajTypDok()))
        return {};
    return TMLgTools::GetString(
               u"QorWyDok_DQorDok"_s, u"TDmQORDoKomentarstr_00001"_s,
               u"Parametr \"Blokada sprzedaży poniżej ceny zakupu - wybór ceny zakupu\":"_s) +
           QString::number(Wykazy->PodajParametr(263)->GetAsInteger());
}

// Writes stock prices and amounts straight to the stored rows without going through Aktualizuj.
// New documents, shop copies and inactive documents are skipped without an error.
void TDmQORDokument::ZapiszWartosciMagazynowe(bool zPozycjami, TDateTime czasZmiany)
{
    if (CzyNowy() || CzyKopiaSklepu() || !CzyAktywny())
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    // A transaction is opened only if none is running. An outer one is left for the caller to
    // finish or roll back, and the exception is passed on in both cases.
    const bool wlasna = !baza.GetCzyWTransakcji();
    if (wlasna)
        baza.StartTransakcji();
    try {
        const int id = PodajId();
        if (zPozycjami) {
            TDmQORPozycjeDok* pozycje = PodajPozycje();
            for (int i = 0; i < pozycje->PodajLiczbePozycji(); ++i) {
                pozycje->UstawPozycje(i);
                baza.ExecSQLWKolejce(
                    u"update PozDok set CenaMag = :Cena\r\nwhere DokId = :Dok\r\nand   Kolejnosc = :Kol"_s,
                    {{u"Cena"_s, KwotaDoBazy(pozycje->PodajCeneMag())},
                     {u"Dok"_s, id},
                     {u"Kol"_s, pozycje->PodajKolejnosc()}});
            }
        }
        // The fields as they hold them: the readers round to 2 decimals when lots are off.
        QList<std::pair<QString, Currency>> pola{
            {u"NettoMag"_s, PoleKwoty(kNettoMag).GetAsCurrency()},
            {u"PodatekMag"_s, PoleKwoty(kPodatekMag).GetAsCurrency()},
            {u"NettoMagUslugi"_s, PoleKwoty(kNettoMagUslugi).GetAsCurrency()},
            {u"PodatekMagUslugi"_s, PoleKwoty(kPodatekMagUslugi).GetAsCurrency()}};
        const int typ = PodajTypDok();
        QList<int> kwoty;
        // Only some types keep stock values in the numbered amounts. Types 16 and 17 add four more
        // when lots are in use and the price level is 6.
        if (typ == 16 || typ == 17) {
            kwoty = {5, 6, 11, 12};
            if (Wykazy->CzyPracaZPartiami() && PodajPoziomCen() == 6)
                kwoty += {1, 2, 7, 8};
        } else if (typ == 82) {
            kwoty = {5, 6};
        } else if (typ == 20) {
            kwoty = {11};
        }
        // Amount numbers start at 1 and the field constants at kKwota1, hence the minus one: 5
        // writes column Kwota5 from kKwota1 + 4.
        for (int k : kwoty)
            pola.append({u"Kwota"_s + QString::number(k), PoleKwoty(kKwota1 + k - 1).GetAsCurrency()});
        QString sql = u"update Dok\r\nset "_s;
        QVariantMap parametry{{u"Dok"_s, id}};
        // Each item ends with a comma, so the Zmiana assignment added after the loop is needed to
        // close the list.
        for (const auto& [nazwa, x] : pola) {
            sql += nazwa + u" = :"_s + nazwa + u",\r\n    "_s;
            parametry.insert(nazwa, KwotaDoBazy(x));
        }
        // Without a given time the database server's clock sets the change time.
        if (czasZmiany.Value() < 0.1) {
            sql += u"Zmiana = getdate()"_s;
        } else {
            sql += u"Zmiana = :Zmiana"_s;
            parametry.insert(u"Zmiana"_s, DataDoBazy(czasZmiany));
        }
        baza.ExecSQL(sql + u"\r\nwhere DokId = :Dok"_s, parametry);
        if (wlasna)
            baza.KoniecTransakcji();
    } catch (...) {
        if (wlasna)
            baza.WycofTransakcji();
        throw;
    }
}

// FPozycje is used directly, so the lines must exist before the call. Dodaj tests the pointer, and
// Aktualizuj calls PodajPozycje first. The flags are handed on in a different order from the one
// they arrive in, with centrala moved ahead of pomijajUjemne.
void TDmQORDokument::OdswiezCenyZakupu(bool liczPozycjeRodzaju0, bool pomijajUjemne, bool aktualizujCeneEw,
                                       bool centrala)
{
    TMacSetOfIntegers zablokowane;
    // The goods with a locked purchase price are collected only when that price is to be updated;
    // otherwise the set passed on stays empty.
    if (aktualizujCeneEw)
        FPozycje->PodajTowaryZBlokadaCenZakupu(zablokowane, false);
    FPozycje->OdswiezCenyZakupu(PodajMagId(), liczPozycjeRodzaju0, centrala, pomijajUjemne, aktualizujCeneEw,
                                &zablokowane);
}

// Inserts the document and returns its new id. Checks and derived fields come first, because a
// refusal must happen before anything is written and the header takes the finished values. The id
// returned by the header insert is what the parts below are saved under. No transaction is opened
// here.
int TDmQORDokument::Dodaj()
{
    const bool centrala = Wykazy->CzyCentrala();
    SprawdzPrzedZapisem(TDateTime());
    UzupelnijDaty();
    UstawTekstGrupGTU();
    TQORNaglowekNowegoDok naglowek;
    WypelnijNaglowek(naglowek, true, -1, TDateTime());
    const int id = DodajNaglowekDokumentu(Wykazy, naglowek);
    // The ordinal and number are copied back from the header structure, so the document shows the
    // values it was saved with.
    Pole(pKolejnyWDniu).SetAsInteger(naglowek.KolejnyWDniu);
    Pole(pNrDok).SetAsString(naglowek.NrDok);
    // Texts that were never opened and contractors that were never built have nothing to save.
    if (QTeksty->GetActive())
        ZapiszTeksty(id, true);
    if (FDodatkowiKontrahenciZbudowani)
        ZapiszDodatkowychKontrahentow(id, true);
    CzesciDokumentu().ZapiszRozbicieIReguly(*this, id, true);
    if (FWaluty)
        FWaluty->Zapisz(id, true);
    if (FKursy)
        FKursy->Zapisz(id, true);
    CzesciDokumentu().ZapiszSzczegolyPlatnosci(*this, id, true);
    if (FRozliczane)
        FRozliczane->ZapiszRozliczenia(id, CzyAktywny(), false, true, true);
    // Must precede ZapiszPozycje, so that numbers and expiry dates given to new lots are there
    // when the lines are saved.
    if (FPozycje && CzyAktywny() && CzyPracaZPartiami(Wykazy))
        UzupelnijNowePartie();
    if (FPozycje) {
        const TSkutkiZapisuDokumentu skutki = PodajSkutkiZapisu();
        // Prices are refreshed before the lines are written, while the supplier and recipient
        // goods are added after them.
        if (skutki.ModyfikujeCeneMag)
            OdswiezCenyZakupu(skutki.LiczPozycjeRodzaju0, skutki.PomijajUjemne, skutki.AktualizujCeneEw,
                              centrala);
        // A new document has no earlier warehouse, hence -1; Aktualizuj passes the stored one
        // here.
        FPozycje->ZapiszPozycje(id, 1, -1, false);
        if (skutki.DopiszDostawcy)
            FPozycje->DopiszTowaryDostawcy();
        if (skutki.DopiszOdbiorcy)
            FPozycje->DopiszTowaryOdbiorcy();
    }
    PodajBazeDanych()->RejestrujZmiane(401, PodajOpisDoRejestru(), 3, id, -1, PodajUwageDoRejestru());
    return id;
}

// Compares the document with its stored row, writes what Tryb allows and registers the
// differences. Mode 0 saves everything, mode 9 only the header, and mode 2 also reaches the lines
// but not the texts or settlements.
void TDmQORDokument::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const bool centrala = Wykazy->CzyCentrala();
    // The row as stored; modes 1 and 2 take the document's own state.
    bool zapisanyAktywny = CzyAktywny();
    int zapisanyMag = PodajMagId();
    TDateTime zapisanaData = PodajDate();
    int zapisanyPoprzedni = PodajPoprzedniDokId();
    QString zapisanyNr = PodajNrDok().trimmed();
    int zapisanyTyp = PodajTypDok();
    bool wDrodze = false;
    int zapisanyKontr = PodajKontrId();
    int zapisanyPlatnik = PodajPlatnikId();
    int zapisaneKB = PodajKBId();
    // The stored state must be read before the header is written, or the comparisons below would
    // see the new values. In other modes old and new are equal, so those comparisons find no
    // change.
    if (Tryb == 0 || Tryb == 9) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(
            u"select D.Aktywny, D.MagId, D.Data, D.NrDok, D.TypDok,\r\n"
            " (select PoprzedniDokId from Zaleznosc where DokId = D.DokId limit 1) as PoprzedniDokId,\r\n"
            " (select Tekst from TekstDok where DokId = D.DokId and Znaczenie = 119) as PoprzWDrodze,\r\n"
            " (select KontrId from DokKontr where DokId = D.DokId) as PoprzKontrId,\r\n"
            " (select KontrId from DokDodKth where DokId = D.DokId and Znaczenie = 1 limit 1) as "
            "PoprzPlatnikId,\r\n"
            " (select min(KBId) from DokKontoBankowe where DokId = D.DokId) as PoprzKBId\r\n"
            "from Dok D where D.DokId = :Dok"_s);
        q.ParamByName(u"Dok"_s).SetAsInteger(id);
        q.Open();
        if (q.IsEmpty())
            throw EQORWDError(2001);
        zapisanyAktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
        zapisanyMag = q.FieldByName(u"MagId"_s).GetAsId();
        zapisanaData = TDateTime(q.FieldByName(u"Data"_s).GetAsDateTime().Date());
        zapisanyPoprzedni = q.FieldByName(u"PoprzedniDokId"_s).GetAsId();
        zapisanyNr = q.FieldByName(u"NrDok"_s).GetAsString().trimmed();
        zapisanyTyp = q.FieldByName(u"TypDok"_s).GetAsInteger();
        // A missing text reads as empty, not as 0, so wDrodze stays false for it. It also stays
        // false in modes that do not read the row.
        wDrodze = q.FieldByName(u"PoprzWDrodze"_s).GetAsString().trimmed() == u"0"_s;
        const TMField& kontr = q.FieldByName(u"PoprzKontrId"_s);
        zapisanyKontr = kontr.GetIsNull() ? 0 : kontr.GetAsInteger();
        zapisanyPlatnik = q.FieldByName(u"PoprzPlatnikId"_s).GetAsId();
        zapisaneKB = q.FieldByName(u"PoprzKBId"_s).GetAsId();
    }
    // The stored state reads a missing contractor as 0, the document keeps it as -1: both mean none.
    auto bezKontrahenta = [](int kontrId) { return kontrId > 0 ? kontrId : 0; };
    // Tells the settlement and line saves whether the header differs from the stored one, so that
    // they can act on it even if their own data did not change.
    const bool zmienionyNaglowek =
        zapisanaData.Date() != PodajDate().Date() || zapisanyNr != PodajNrDok().trimmed() ||
        zapisanyAktywny != CzyAktywny() || zapisanyMag != PodajMagId() || zapisanyTyp != PodajTypDok() ||
        bezKontrahenta(zapisanyKontr) != bezKontrahenta(PodajKontrId()) || zapisanyPlatnik != PodajPlatnikId() ||
        zapisaneKB != PodajKBId();
    if (Tryb == 0 || Tryb == 9) {
        // The stored date goes along so that a document cannot be moved out of a closed period
        // unchecked.
        SprawdzPrzedZapisem(zapisanaData);
        UzupelnijDaty();
        UstawTekstGrupGTU();
    }
    // The warehouse's dated markers no longer hold from the old date on once the document leaves that day or
    // that warehouse; a stock-taking result (type 74) never carries them.
    if (zapisanyTyp != 74 && (zapisanaData.Date() < PodajDate().Date() || zapisanyMag != PodajMagId()))
        UsunWpisyZasobuOdDaty(Wykazy, zapisanyMag, zapisanaData);
    TQORNaglowekNowegoDok naglowek;
    WypelnijNaglowek(naglowek, false, zapisanyPoprzedni, zapisanaData);
    AktualizujNaglowekDokumentu(Wykazy, naglowek, id);
    // The ordinal is copied back only when the document had none and one was requested.
    if (naglowek.NadajKolejny)
        Pole(pKolejnyWDniu).SetAsInteger(naglowek.KolejnyWDniu);
    // Mode 9 ends here, before the dependent parts and also before the register entries.
    if (Tryb == 9)
        return;
    if (Tryb == 0) {
        if (QTeksty->GetActive())
            ZapiszTeksty(id, false);
        if (FDodatkowiKontrahenciZbudowani)
            ZapiszDodatkowychKontrahentow(id, false);
    }
    CzesciDokumentu().ZapiszRozbicieIReguly(*this, id, false);
    CzesciDokumentu().ZapiszSzczegolyPlatnosci(*this, id, false);
    if (FWaluty)
        FWaluty->Zapisz(id, false);
    if (FKursy)
        FKursy->Zapisz(id, false);
    const bool zmianaAktywnosci = CzyAktywny() != zapisanyAktywny;
    // Activating or deactivating affects settlements even if the list was never opened;
    // PodajDokumentyRozliczane supplies it in that case.
    if (Tryb == 0 && (FRozliczane || zmianaAktywnosci))
        PodajDokumentyRozliczane()->ZapiszRozliczenia(id, CzyAktywny(), zapisanyAktywny, zmienionyNaglowek, false);
    if (Tryb == 0 && FPozycje && CzyAktywny() && CzyPracaZPartiami(Wykazy))
        UzupelnijNowePartie();
    // A change of activity or warehouse also concerns the lines, so they are saved even if they
    // were not loaded before.
    if ((Tryb == 0 || Tryb == 2) && (FPozycje || zmianaAktywnosci || zapisanyMag != PodajMagId())) {
        TDmQORPozycjeDok* pozycje = PodajPozycje();
        // Applies when the stored text 119 was 0 and the state is no longer 2. Parameter 170,
        // which holds back the purchase price update in PodajSkutkiZapisu while the state is 2,
        // switches it on here. The refresh must come before the lines are written.
        if (Jest({2, 3, 9}, PodajTypDok()) && wDrodze && PodajStanTekstu119() != 2) {
            const bool cenaEw = Wykazy->PodajParametr(170)->GetAsInteger() != 0;
            OdswiezCenyZakupu(false, false, cenaEw, centrala);
        }
        // The second argument tells whether the stored document was active (6) or not (5), and the
        // third is the warehouse its lines were stored under.
        pozycje->ZapiszPozycje(id, zapisanyAktywny ? 6 : 5, zapisanyMag, zmienionyNaglowek);
    }
    baza.RejestrujZmiane(404, PodajOpisDoRejestru(), 3, id, -1, {});
    // Registers a change of one id as old value, connecting word and new value, for example 12 na
    // 30 after the opening text.
    auto rejestruj = [&](int akcja, const char* idPoczatku, const char* idSrodka, const QString& poczatek,
                         int stary, int nowy) {
        const QString sekcja = u"QorWyDok_DQorDok"_s;
        baza.RejestrujZmiane(akcja,
                             TMLgTools::GetString(sekcja, QString::fromLatin1(idPoczatku), poczatek) +
                                 QString::number(stary) +
                                 TMLgTools::GetString(sekcja, QString::fromLatin1(idSrodka), u" na "_s) +
                                 QString::number(nowy),
                             3, id, -1, {});
    };
    const int kontr = PodajKontrId();
    // One side must be a real contractor, so a change from 0 to -1, both meaning none, is not
    // registered.
    if (kontr != zapisanyKontr && (kontr > 0 || zapisanyKontr > 0))
        rejestruj(414, "TDmQORDoZmienStastr_00003", "QORDoZmienStastrAnsiStri_00003", u"KontrId z "_s,
                  zapisanyKontr, kontr);
    const int platnik = PodajPlatnikId();
    // Without a stored payer the stored contractor stands in as the old value. With contractor 12
    // and no payer stored, setting payer 30 registers 12 to 30, while setting payer 12 registers
    // nothing.
    if (zapisanyPlatnik > 0 && platnik != zapisanyPlatnik)
        rejestruj(415, "TDmQORDoZmienStastr_00005", "QORDoZmienStastrAnsiStri_00005", u"KontrId z "_s,
                  zapisanyPlatnik, platnik);
    else if (zapisanyPlatnik == -1 && platnik != -1 && platnik != zapisanyKontr)
        rejestruj(415, "TDmQORDoZmienStastr_00004", "QORDoZmienStastrAnsiStri_00004", u"KontrId z "_s,
                  zapisanyKontr, platnik);
    const int kb = PodajKBId();
    if (kb != zapisaneKB && (kb > 0 || zapisaneKB > 0))
        rejestruj(416, "TDmQORDoZmienStastr_00002", "QORDoZmienStastrAnsiStri", u"KBId z "_s, zapisaneKB, kb);
    // Activation and deactivation get their own entries, 403 and 402, in addition to the general
    // 404 above.
    if (CzyAktywny() && !zapisanyAktywny)
        baza.RejestrujZmiane(403, {}, 3, id, -1, {});
    else if (!CzyAktywny() && zapisanyAktywny)
        baza.RejestrujZmiane(402, {}, 3, id, -1, {});
}
