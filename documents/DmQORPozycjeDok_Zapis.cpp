/*
 * Writes the lines of a document to the database as differences from what is stored there, and
 * keeps stock, lots, lot settlements, line texts and purchase prices in step. ZapiszPozycje leads:
 * it reads the stored rows once, matches them to the lines by Kolejnosc, and issues inserts,
 * updates and deletes in a fixed order. Stock and lot remainders are first summed in FZmianyStanow
 * and FZmianyPozostalo and then written as relative updates, so an old and a new effect can cancel
 * out. OdswiezCenyZakupu averages purchase prices over the stock from before the document, so it
 * has to run before that document's stock is written.
 */
#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "contractors/TowaryKontrahenta.h"
#include "documents/BlokadyTowarow.h"
#include "documents/CzesciDokumentu.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/LiniaPozycji.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/QORWeryfikacjaPozycji.h"
#include "documents/DodatkoweDanePozycji.h"
#include "framework/Liczby.h"
#include "framework/QORMarginesZmianyCen.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHash>
#include <QSet>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace DmQORPozycjeDok_Zapis_detail
{

const QString Sekcja = u"QorWyDok_DQorPoz"_s;

// A stored line of the document with its lot row and the settlements of that lot.
struct TZapisanaLinia {
    TWartosciPozycji W;
    // True when the left join found a lot row. The lot fields below hold their empty defaults
    // otherwise.
    bool JestPartia = false;
    int TypPartii = -1;
    int TowIdWPartii = -1;
    Currency Pozostalo;
    QString Cecha1;
    QString Cecha2;
    TDateTime DataWazn;
    bool JestDataWazn = false;
    int SaRozliczenia = -1; // lowest settling document, -1 when none
    Currency SumaRozliczen;
};

bool Rozne(Currency a, Currency b)
{
    // Amounts count as different from the fourth decimal place on, so a finer difference does not
    // cause a rewrite.
    return !(a - b).Round(4).IsZero();
}

// The stock a line moves: goods of kinds 0 and 1 only, by the line kind as stored.
Currency ZmianaStanuLinii(int typPoz, int typTowaru, Currency plus, Currency minus, bool liczRodzaj0 = false)
{
    if (typTowaru != 0 && typTowaru != 1)
        return {};
    plus = plus.Round(3);
    minus = minus.Round(3);
    // With plus 5 and minus 2, kinds 1 to 3 give 3, kind 4 gives -3 and kind 7 gives -2, since its
    // plus quantity is not counted. Kind 0 moves no stock unless the caller asks for it.
    // DodajZmianyStanowZBazy repeats these rules in SQL, and the two must agree or a resave would
    // shift the stock.
    switch (typPoz) {
    case 0:
        return liczRodzaj0 ? plus - minus : Currency();
    case 1:
    case 2:
    case 3:
        return plus - minus;
    case 4:
        return minus - plus;
    case 7:
        return -minus;
    default:
        return {};
    }
}

int StawkaWZapisie(int stawka)
{
    // A 16-bit rate: 65535 and -1 are the same exempt rate.
    return int(int16_t(uint16_t(stawka)));
}

// In the order of the insert's markers, so each value is found at its place: a document of thousands of lines
// would otherwise build and search a map of names for every line.
TMSqlParametryWgKolejnosci WartosciLinii(const TWartosciPozycji& p, int dokId, int nrPozycji)
{
    auto k = [](Currency c) { return QVariant::fromValue(c); };
    // These names serve both InsLinie and UpdLinie. A new column has to be added here, in both
    // statements, in LiniaZmieniona and where ZapiszPozycje reads the stored rows. Line kind,
    // price level and method are forced into their ranges on the way out.
    return {{u"DokId"_s, dokId},
            {u"Kolejnosc"_s, p.Kolejnosc},
            {u"NrPozycji"_s, nrPozycji},
            {u"TowId"_s, p.TowId},
            {u"TypPoz"_s, p.TypPoz >= 0 && p.TypPoz <= 7 ? p.TypPoz : 0},
            {u"IloscPlus"_s, k(p.IloscPlus)},
            {u"IloscMinus"_s, k(p.IloscMinus)},
            {u"PoziomCen"_s, std::clamp(p.PoziomCen, 1, 7)},
            {u"Metoda"_s, std::clamp(p.Metoda, 0, 10)},
            {u"CenaDomyslna"_s, k(p.CenaDomyslna)},
            {u"CenaPrzedRab"_s, k(p.CenaPrzedRab)},
            {u"RabatProc"_s, k(p.RabatProc)},
            {u"CenaPoRab"_s, k(p.CenaPoRab)},
            {u"Wartosc"_s, k(p.Wartosc)},
            {u"CenaDet"_s, k(p.CenaDet)},
            {u"CenaMag"_s, k(p.CenaMag)},
            {u"Stawka"_s, StawkaWZapisie(p.Stawka)},
            {u"TypTowaru"_s, p.TypTowaru},
            {u"IleWZgrzewce"_s, k(p.IleWZgrzewce)}};
}

const QString InsLinie = u"insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, "
                         u"IloscMinus, PoziomCen, Metoda,\r\n"
                         " CenaDomyslna, CenaPrzedRab, RabatProc, CenaPoRab, Wartosc, CenaDet, CenaMag, "
                         "Stawka, TypTowaru, IleWZgrzewce)\r\n"
                         "values (:DokId, :Kolejnosc, :NrPozycji, :TowId, :TypPoz, :IloscPlus, :IloscMinus, "
                         ":PoziomCen, :Metoda,\r\n"
                         " :CenaDomyslna, :CenaPrzedRab, :RabatProc, :CenaPoRab, :Wartosc, :CenaDet, "
                         ":CenaMag, :Stawka, :TypTowaru,\r\n"
                         " :IleWZgrzewce)"_s;

// The update can also clear Netto and Podatek, since amounts stored beside the old quantities and
// prices need not fit the new ones. ZapiszPozycje leaves them alone in mode 2.
QString UpdLinie(bool nullowanieNettoPodatek)
{
    return u"update PozDok set NrPozycji = :NrPozycji, TowId = :TowId, TypPoz = :TypPoz, IloscPlus = "
           u":IloscPlus,\r\n"
           " IloscMinus = :IloscMinus, PoziomCen = :PoziomCen, Metoda = :Metoda, CenaDomyslna = "
           ":CenaDomyslna,\r\n"
           " CenaPrzedRab = :CenaPrzedRab, RabatProc = :RabatProc, CenaPoRab = :CenaPoRab, Wartosc = "
           ":Wartosc,\r\n"
           " CenaDet = :CenaDet, CenaMag = :CenaMag,\r\n"_s +
           (nullowanieNettoPodatek ? u" Netto = null,\r\n Podatek = null,\r\n"_s : QString()) +
           u" Stawka = :Stawka, TypTowaru = :TypTowaru, IleWZgrzewce = :IleWZgrzewce\r\n"
           "where DokId = :DokId and Kolejnosc = :Kolejnosc"_s;
}

// True at the first of the 17 compared values that differs.
bool LiniaZmieniona(const TZapisanaLinia& z, const TWartosciPozycji& p, int nrPozycji, int nrZapisany)
{
    const TWartosciPozycji& s = z.W;
    auto stawka = [](int x) { return StawkaWZapisie(x < -1 ? -1 : std::min(x, 10000)); };
    // Price level and method are compared after the same clamping as in WartosciLinii: level 0 in
    // memory and a stored 1 are equal, because 1 is what would be written. DokId and Kolejnosc are
    // left out, as they identify the row.
    return s.TowId != p.TowId || nrZapisany != nrPozycji || s.TypPoz != p.TypPoz ||
           Rozne(s.IloscPlus, p.IloscPlus) || Rozne(s.IloscMinus, p.IloscMinus) ||
           std::clamp(s.PoziomCen, 1, 7) != std::clamp(p.PoziomCen, 1, 7) ||
           std::clamp(s.Metoda, 0, 10) != std::clamp(p.Metoda, 0, 10) ||
           Rozne(s.CenaDomyslna, p.CenaDomyslna) || Rozne(s.CenaPrzedRab, p.CenaPrzedRab) ||
           Rozne(s.RabatProc, p.RabatProc) || Rozne(s.CenaPoRab, p.CenaPoRab) ||
           Rozne(s.Wartosc, p.Wartosc) || Rozne(s.CenaDet, p.CenaDet) || Rozne(s.CenaMag, p.CenaMag) ||
           stawka(s.Stawka) != stawka(p.Stawka) ||
           (s.TypTowaru >= 0 && s.TypTowaru <= 3 ? s.TypTowaru : 0) !=
               (p.TypTowaru >= 0 && p.TypTowaru <= 3 ? p.TypTowaru : 0) ||
           Rozne(s.IleWZgrzewce, p.IleWZgrzewce);
}

} // namespace DmQORPozycjeDok_Zapis_detail

using namespace DmQORPozycjeDok_Zapis_detail;

// Kinds 5 and 6 compare with an already stored document, other kinds find no stored rows and
// insert everything; kind 6 alone takes the old stock effect back. The order matters throughout:
// old stock is read before the line rows change, lot rows are set before their remainders are
// adjusted, and the document is settled last.
void TDmQORPozycjeDok::ZapiszPozycje(int dokId, int rodzaj, int zapisanyMagId, bool zmienionyNaglowek)
{
    TDmQORDokument* dok = PodajDokument();
    if (!dok)
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int typ = dok->PodajTypDok();
    // Runs before anything is matched, because lines, lots and texts are all paired with their
    // stored rows by Kolejnosc.
    UporzadkujKolejnosci();
    const bool aktywny = dok->CzyAktywny();
    const bool partie = CzyPracaZPartiami(Wykazy);
    const int magId = dok->PodajMagId();
    const bool tryb2 = dok->Tryb == 2;
    // Changes left over from an earlier call would be added to this document's stock.
    FZmianyStanow.clear();
    FIndeksZmianStanow.clear();
    const int biezaca = FBiezaca;
    std::unique_ptr<TQORWeryfikacjaPozycji> weryfikacja;
    if (TQORWeryfikacjaPozycji::CzyWeryfikowac(Wykazy, rodzaj)) {
        weryfikacja = std::make_unique<TQORWeryfikacjaPozycji>(Wykazy);
        // The state before the save has to be captured ahead of the first write; PorownajPoZapisie
        // compares against it near the end.
        weryfikacja->ZapamietajPrzedZapisem(*this, rodzaj == 6 ? dokId : -1, aktywny, magId, zapisanyMagId);
    }
    // Pairs that do not fit their texts would be lost: the save is refused before anything is written.
    ZapiszPowiazaniaPozycji(true);
    TEtapPartii etapPartii;
    // The lot stage opened here is matched with the stored links next and written by
    // ZapiszPowiazaniaPartiiLinii after the line rows, so the same etapPartii has to be carried
    // through the whole save.
    RozpocznijEtapPartii(dokId, rodzaj, zmienionyNaglowek, etapPartii);
    // The save of the lot settlement's price correction (context 2) follows links the settlement has just
    // written: the lines leave them as they are.
    if (partie && !tryb2)
        SprawdzPowiazaniaPartii(aktywny, typ, dok->PodajOpcja1(), dok->PodajOpcja4(), magId);
    if (!tryb2)
        DopasujZapisanePowiazaniaPartii(rodzaj, etapPartii);

    QHash<int, int> linie; // key -> line index, lines with goods only
    for (int i = 0; i < int(FLinie.size()); ++i)
        if (FLinie[i]->W.TowId >= 0 && !linie.contains(FLinie[i]->W.Kolejnosc))
            linie.insert(FLinie[i]->W.Kolejnosc, i);
    const bool aktualizacja = rodzaj == 5 || rodzaj == 6;

    // Stale texts of a stored document.
    TListaTekstowPozycji zapisaneTeksty;
    // The stored texts are read once and serve twice: here to delete what is gone, and later to
    // tell inserts from updates. For a new document the list stays empty, so its texts are all
    // inserted.
    if (aktualizacja) {
        WczytajTekstyPozycji(zapisaneTeksty, Wykazy, -1, true, dokId);
        int ostatniUsuniety = -1;
        bool byl = false;
        for (const TQORTekstPoz& t : zapisaneTeksty) {
            const auto it = linie.constFind(t.Kolejnosc);
            if (it != linie.constEnd()) {
                // A line that remains loses just the texts that are blank in memory. If no texts
                // are held in memory at all, the stored ones are left as they are.
                if (FTeksty &&
                    PodajTekstPozycjiZListy(*FTeksty, t.Kolejnosc, t.Znaczenie).trimmed().isEmpty())
                    baza.ExecSQLWKolejce(
                        u"delete from TekstPoz\r\nwhere DokId = :Dok\r\nand   Kolejnosc = :Kol\r\nand   Znaczenie = :Zn"_s,
                        {{u"Dok"_s, dokId}, {u"Kol"_s, t.Kolejnosc}, {u"Zn"_s, t.Znaczenie}});
            } else if (!byl || t.Kolejnosc != ostatniUsuniety) {
                // A line that is gone loses its texts in one statement. Remembering the last key
                // avoids repeating it for each text of the same line, and byl marks that there was
                // such a key at all.
                baza.ExecSQLWKolejce(
                    u"delete from TekstPoz\r\nwhere DokId = :Dok\r\nand   Kolejnosc = :Kol"_s,
                    {{u"Dok"_s, dokId}, {u"Kol"_s, t.Kolejnosc}});
                ostatniUsuniety = t.Kolejnosc;
                byl = true;
            }
        }
    }

    // The stored lines' stock taken back: at once from another warehouse, else summed with the new effect.
    TMacSetOfIntegers towary;
    if (rodzaj == 6 && zapisanyMagId >= 0) {
        // Reads the old quantities from PozDok, so it has to come before the line updates. If the
        // document stays active in the same warehouse, the reversal waits in FZmianyStanow: an old
        // receipt of 5 and a new one of 7 end as a single +2, and an unchanged line as no update.
        DodajZmianyStanowZBazy(dokId, true);
        if (!aktywny || zapisanyMagId != magId)
            ZapiszZmianyStanow(zapisanyMagId, towary);
    }
    const bool stany = aktywny && magId >= 0;

    // The stored rows, read once.
    std::vector<TZapisanaLinia> zapisane;
    std::vector<int> zapisaneNr;
    QHash<int, int> mapaZapisanych;
    if (aktualizacja) {
        TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
        // The lock on the connection is held until the end of this block, so it covers the whole
        // reading of the cursor.
        std::lock_guard blokada(polaczenie.GetBlokada());
        auto kursor = polaczenie.Otworz(
            u"select PD.*,\r\n"
            " P.TypPartii, P.TowId as TowIdWPartii, P.Pozostalo, P.Cecha1, P.Cecha2, P.DataWazn,\r\n"
            " (select min(RozDokId) from RozliczeniePartii where PrtDokId = PD.DokId and PrtKolejnosc = "
            "PD.Kolejnosc) as SaRozliczenia,\r\n"
            " (select sum(Rozliczenie) from RozliczeniePartii where PrtDokId = PD.DokId and PrtKolejnosc = "
            "PD.Kolejnosc) as SumaRozliczen\r\n"
            "from PozDok PD left outer join Partia P on (PD.DokId = P.DokId and PD.Kolejnosc = "
            "P.Kolejnosc)\r\n"
            "where PD.DokId = :Dok\r\n"
            "order by PD.DokId, PD.Kolejnosc"_s,
            {{u"Dok"_s, dokId}});
        QHash<QString, int> kol;
        for (int i = 0; i < kursor->GetLiczbaKolumn(); ++i) {
            const QString n = kursor->GetNazwaKolumny(i).toLower();
            // The first column of a given name wins, which keeps the PozDok columns ahead of the
            // lot columns. The lot's own goods id has the alias TowIdWPartii for the same reason.
            if (!kol.contains(n))
                kol.insert(n, i);
        }
        QVariantList w;
        while (kursor->Nastepny(w)) {
            // Names passed here must be in lower case and present in the query, because kol.value
            // gives 0, the first column, for a name it does not know.
            auto v = [&](const char* nazwa) -> const QVariant& {
                return w[kol.value(QString::fromLatin1(nazwa))];
            };
            auto calk = [&](const char* nazwa, int brak) {
                const QVariant& x = v(nazwa);
                return TMField::CzyNull(x) ? brak : TMField::NaInt(x);
            };
            auto kwota = [&](const char* nazwa) {
                const QVariant& x = v(nazwa);
                return TMField::CzyNull(x) ? Currency() : TMField::NaKwote(x);
            };
            TZapisanaLinia z;
            TWartosciPozycji& p = z.W;
            p.Kolejnosc = calk("kolejnosc", 0);
            p.TowId = calk("towid", -1);
            p.TypPoz = calk("typpoz", 0);
            p.IloscPlus = kwota("iloscplus");
            p.IloscMinus = kwota("iloscminus");
            p.PoziomCen = calk("poziomcen", 1);
            p.Metoda = calk("metoda", 0);
            p.CenaDomyslna = kwota("cenadomyslna");
            p.CenaPrzedRab = kwota("cenaprzedrab");
            p.RabatProc = kwota("rabatproc");
            p.CenaPoRab = kwota("cenaporab");
            p.Wartosc = kwota("wartosc");
            p.CenaDet = kwota("cenadet");
            p.CenaMag = kwota("cenamag");
            p.Stawka = calk("stawka", 0);
            p.TypTowaru = calk("typtowaru", 0);
            p.IleWZgrzewce = kwota("ilewzgrzewce");
            // The outer join gives null lot columns for a line without a lot, so a null TypPartii
            // is read as no lot row.
            z.JestPartia = !TMField::CzyNull(v("typpartii"));
            z.TypPartii = calk("typpartii", -1);
            z.TowIdWPartii = calk("towidwpartii", -1);
            z.Pozostalo = kwota("pozostalo");
            z.Cecha1 = TMField::NaTekst(v("cecha1")).trimmed();
            z.Cecha2 = TMField::NaTekst(v("cecha2")).trimmed();
            z.JestDataWazn = !TMField::CzyNull(v("datawazn"));
            if (z.JestDataWazn)
                z.DataWazn = TMField::NaDateTime(v("datawazn"));
            z.SaRozliczenia = calk("sarozliczenia", -1);
            z.SumaRozliczen = kwota("sumarozliczen");
            if (!mapaZapisanych.contains(p.Kolejnosc))
                mapaZapisanych.insert(p.Kolejnosc, int(zapisane.size()));
            // zapisaneNr runs parallel to zapisane, so both must grow together, one entry for each
            // row.
            zapisaneNr.push_back(calk("nrpozycji", 0));
            zapisane.push_back(std::move(z));
        }
    }

    // Line rows: only what differs is written.
    std::vector<bool> dopasowane(zapisane.size(), false);
    std::vector<bool> zPartia(zapisane.size(), false);
    TMacSetOfIntegers zmienione;
    const QString updLinie = UpdLinie(!tryb2);
    for (int i = 0; i < int(FLinie.size()); ++i) {
        const TWartosciPozycji& p = FLinie[i]->W;
        if (p.TowId < 0)
            continue;
        const auto it = mapaZapisanych.constFind(p.Kolejnosc);
        if (it != mapaZapisanych.constEnd()) {
            dopasowane[*it] = true;
            // The stored number is the place in FLinie counted from 1, and lines without goods
            // take up a number although they are not written. Moving a line therefore counts as a
            // change even if its amounts are the same.
            if (LiniaZmieniona(zapisane[*it], p, i + 1, zapisaneNr[*it])) {
                baza.GetPolaczenie().WykonajWKolejce(updLinie, WartosciLinii(p, dokId, i + 1));
                // Only stored lines that changed are noted, not new ones. With lots in use the
                // list goes to RozliczDokumentPoZapisie.
                if (!tryb2)
                    zmienione.Add(p.Kolejnosc);
            }
        } else {
            baza.GetPolaczenie().WykonajWKolejce(InsLinie, WartosciLinii(p, dokId, i + 1));
        }
        // Unchanged lines count as well, because the stored effect of the whole document has been
        // taken back and has to be balanced.
        if (stany)
            DodajZmianeStanu(p.TowId, ZmianaStanuLinii(p.TypPoz, p.TypTowaru, p.IloscPlus, p.IloscMinus));
    }

    // Lots the lines define.
    for (int i = 0; i < int(FLinie.size()); ++i) {
        const TLinia& l = *FLinie[i];
        // Lines without extra data, without a lot type or without goods define no lot. If such a
        // line had one before, zPartia stays false and the lot row is removed later.
        if (!l.D || l.D->TypPartii == -1 || l.W.TowId < 0)
            continue;
        Currency q = l.W.IloscPlus.Round(3) - l.W.IloscMinus.Round(3);
        const QVariantMap wartosci{{u"DokId"_s, dokId},
                                   {u"Kolejnosc"_s, l.W.Kolejnosc},
                                   {u"TypPartii"_s, l.D->TypPartii},
                                   {u"TowId"_s, l.W.TowId},
                                   {u"Cecha1"_s, l.D->Cecha1.trimmed()},
                                   {u"Cecha2"_s, l.D->Cecha2.trimmed()},
                                   {u"DataWazn"_s, l.D->DataWazn.Value() < 0.1
                                                       ? QVariant()
                                                       : QVariant(l.D->DataWazn.Date().ToQDateTime())}};
        const auto it = mapaZapisanych.constFind(l.W.Kolejnosc);
        // A lot row is inserted for a new line, and also for a stored line that had no lot until
        // now.
        bool wstaw = it == mapaZapisanych.constEnd();
        if (!wstaw) {
            zPartia[*it] = true;
            const TZapisanaLinia& z = zapisane[*it];
            if (!z.JestPartia) {
                wstaw = true;
            } else {
                // A settlement is stored as the signed change it made to the remainder (an issue is
                // negative), so the remainder is the quantity plus their sum.
                if (z.SaRozliczenia >= 0)
                    q = (q + z.SumaRozliczen).Round(4);
                const bool maData = l.D->DataWazn.Value() >= 0.1;
                // Expiry dates are compared by day, so a different time of day does not rewrite
                // the lot.
                const bool zmiana = z.TypPartii != l.D->TypPartii || z.TowIdWPartii != l.W.TowId ||
                                    Rozne(z.Pozostalo, q) || z.Cecha1 != l.D->Cecha1.trimmed() ||
                                    z.Cecha2 != l.D->Cecha2.trimmed() || z.JestDataWazn != maData ||
                                    (maData && z.DataWazn.Date() != l.D->DataWazn.Date());
                if (zmiana) {
                    QVariantMap u = wartosci;
                    u.insert(u"Pozostalo"_s, QVariant::fromValue(q));
                    baza.ExecSQLWKolejce(u"update Partia set TypPartii = :TypPartii, TowId = :TowId, "
                                         u"Pozostalo = :Pozostalo,\r\n"
                                         " Cecha1 = :Cecha1, Cecha2 = :Cecha2, DataWazn = :DataWazn\r\n"
                                         "where DokId = :DokId and Kolejnosc = :Kolejnosc"_s,
                                         u);
                }
            }
        }
        if (wstaw) {
            QVariantMap u = wartosci;
            u.insert(u"Pozostalo"_s, QVariant::fromValue(q));
            baza.ExecSQLWKolejce(
                u"insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo, Cecha1, Cecha2, "
                u"DataWazn)\r\n"
                "values (:DokId, :Kolejnosc, :TypPartii, :TowId, :Pozostalo, :Cecha1, :Cecha2, :DataWazn)"_s,
                u);
        }
    }

    // Settlements of other lines' lots: the old ones taken back, the new ones applied, by relative updates.
    FZmianyPozostalo.clear();
    // The old settlement rows are deleted before the new ones go in, because the delete covers the
    // whole document. A settlement that went from -4 to -6 adds +4 and then -6, so its lot
    // receives one change of -2.
    if (!mapaZapisanych.isEmpty() && CofnijRozliczeniaPartii(dokId))
        baza.ExecSQLWKolejce(u"delete from RozliczeniePartii where RozDokId = :Dok"_s, {{u"Dok"_s, dokId}});
    for (const auto& l : FLinie) {
        if (!l->D || l->D->PodajLiczbeRozliczen() == 0 || l->W.TowId < 0)
            continue;
        for (int r = 0; r < l->D->PodajLiczbeRozliczen(); ++r) {
            const Currency ilosc = l->D->PodajIloscRozliczenia(r).Round(4);
            const int prtDok = l->D->PodajPrtDokIdRozliczenia(r);
            const int prtKol = l->D->PodajPrtKolejnoscRozliczenia(r);
            DodajZmianePozostalo(prtDok, prtKol, ilosc);
            baza.ExecSQLWKolejce(u"insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, "
                                 u"PrtKolejnosc, Rozliczenie)\r\n"
                                 "values (:Dok, :Kol, :PrtDok, :PrtKol, :Ilosc)"_s,
                                 {{u"Dok"_s, dokId},
                                  {u"Kol"_s, l->W.Kolejnosc},
                                  {u"PrtDok"_s, prtDok},
                                  {u"PrtKol"_s, prtKol},
                                  {u"Ilosc"_s, QVariant::fromValue(ilosc)}});
        }
    }
    // The documents that own the touched lots are gathered here and stamped as changed, although
    // their own lines were not edited.
    std::set<int> dokumentyPartii;
    ZapiszZmianyPozostalo(dokumentyPartii);
    OznaczZmianeDokumentow(dokumentyPartii);

    // What no longer exists. A lot another document settled cannot go.
    for (size_t i = 0; i < zapisane.size(); ++i) {
        const TZapisanaLinia& z = zapisane[i];
        // Left over are lots whose line is gone or no longer defines one. The exception names the
        // settling document and the goods; statements of this save have been issued by then, so
        // the caller has to give up the whole save.
        if (zPartia[i] || !z.JestPartia)
            continue;
        if (z.SaRozliczenia >= 0)
            throw EQORWDError(
                2045, nullptr,
                TMLgTools::GetString(Sekcja, u"str_00001"_s, u"id dokumentu rozliczającego: "_s) +
                    QString::number(z.SaRozliczenia) +
                    TMLgTools::GetString(Sekcja, u"str_00002"_s, u", id towaru: "_s) +
                    QString::number(z.TowIdWPartii));
        baza.ExecSQLWKolejce(u"delete from Partia where DokId = :DokId and Kolejnosc = :Kolejnosc"_s,
                             {{u"DokId"_s, dokId}, {u"Kolejnosc"_s, z.W.Kolejnosc}});
    }
    // PozDok comes last, so the rows that depend on a line are removed before the line itself. The
    // outer loop runs over the tables, which finishes one table for all removed lines before the
    // next begins.
    for (const char* tabela : {"RegulaPozDok", "RegulaPozDokSzczeg", "PozAkcyza", "RozPrtMag", "PozDok"}) {
        const QString sql = u"delete from "_s + QString::fromLatin1(tabela) +
                            u" where DokId = :DokId and Kolejnosc = :Kolejnosc"_s;
        for (size_t i = 0; i < zapisane.size(); ++i)
            if (!dopasowane[i])
                baza.ExecSQLWKolejce(sql, {{u"DokId"_s, dokId}, {u"Kolejnosc"_s, zapisane[i].W.Kolejnosc}});
    }

    // Texts of the lines, compared with what is stored.
    if (FTeksty) {
        int kolejnosc = 0;
        int znaczenie = 0;
        QString tekst;
        for (int i = 0; PodajTekstPozycjiWgIndeksu(*FTeksty, i, kolejnosc, znaczenie, tekst); ++i) {
            // Texts of lines without goods are skipped, since those lines have no row in PozDok.
            if (!linie.contains(kolejnosc) || tekst.isEmpty())
                continue;
            bool jest = false;
            // The jest flag separates a missing row from a stored empty text: the first needs an
            // insert, the second an update.
            const QString zapisany = PodajTekstPozycjiZListy(zapisaneTeksty, kolejnosc, znaczenie, &jest);
            const QVariantMap w{
                {u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}, {u"Zn"_s, znaczenie}, {u"Tekst"_s, tekst}};
            if (!jest)
                baza.ExecSQLWKolejce(u"insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst)\r\n"
                                     "values (:Dok, :Kol, :Zn, :Tekst)\r\n"_s,
                                     w);
            else if (zapisany != tekst)
                baza.ExecSQLWKolejce(u"update TekstPoz set Tekst = :Tekst\r\n"
                                     "where DokId = :Dok\r\n"
                                     "and   Kolejnosc = :Kol\r\n"
                                     "and   Znaczenie = :Zn\r\n"_s,
                                     w);
        }
    }

    if (!tryb2)
        ZapiszPowiazaniaPartiiLinii(etapPartii);

    // Writes the net of the stored effect and the new one. If the warehouse changed, the old part
    // has already been written to the old warehouse and only the new effect is left here.
    if (stany || !FZmianyStanow.isEmpty())
        ZapiszZmianyStanow(magId, towary);
    OznaczZmianeTowarow(towary);
    // The check compares what this save meant to store; the lot settlement that follows gives the lines the
    // warehouse prices of their lots on purpose, and those are not the save's to check.
    if (weryfikacja)
        weryfikacja->PorownajPoZapisie(dokId);
    // Settles the document against its lots once lines, lots and stock are in place. Mode 2 is a
    // save that belongs to such a settlement, so it does not start another. Without lots a null
    // pointer is passed instead of the changed lines.
    if (!tryb2)
        CzesciDokumentu().RozliczDokumentPoZapisie(*dok, dokId, magId, typ, partie ? &zmienione : nullptr);
    FZmianyStanow.clear();
    FIndeksZmianStanow.clear();
    // The list of goods known to have a stock row is valid for one save. Setting the warehouse to
    // -1 makes ZapiszZmianyStanow check for the row again next time.
    FZeStanem.clear();
    FMagazynZeStanem = -1;
    // Goes back to the line that was current before the save, or to the last line if there are
    // fewer now; an empty document ends at -1.
    FBiezaca = biezaca < int(FLinie.size()) ? biezaca : int(FLinie.size()) - 1;
}

// --- Stock ---------------------------------------------------------------------------------------------

void TDmQORPozycjeDok::DodajZmianeStanu(int towId, Currency zmiana)
{
    if (zmiana.IsZero())
        return;
    // The index leads to the entry in the list, which keeps the goods in the order they first
    // appeared. A sum that falls back to zero keeps its entry and is skipped when written.
    const auto it = FIndeksZmianStanow.constFind(towId);
    if (it != FIndeksZmianStanow.constEnd()) {
        Currency& s = FZmianyStanow[*it].second;
        s = (s + zmiana).Round(3);
    } else {
        FIndeksZmianStanow.insert(towId, int(FZmianyStanow.size()));
        FZmianyStanow.append({towId, zmiana.Round(3)});
    }
}

// Sums the stock effect of the stored lines, or its opposite when odwrotnie is set. The query
// picks the line kinds and goods kinds that move stock, following ZmianaStanuLinii without its
// option for kind 0.
void TDmQORPozycjeDok::DodajZmianyStanowZBazy(int dokId, bool odwrotnie)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    auto kursor = polaczenie.Otworz(u"select TowId, TypPoz, IloscPlus - IloscMinus as Ilosc, IloscMinus\r\n"
                                    "from PozDok\r\n"
                                    "where DokId = :Dok\r\n"
                                    "and   ((TypPoz in (1, 2, 3, 4)\r\n"
                                    "        and IloscPlus <> IloscMinus) or\r\n"
                                    "       (TypPoz = 7 and IloscMinus <> 0))\r\n"
                                    "and   TypTowaru in (0, 1)\r\n"
                                    "order by DokId, Kolejnosc"_s,
                                    {{u"Dok"_s, dokId}});
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const int typPoz = TMField::NaInt(w[1]);
        const Currency ilosc = TMField::NaKwote(w[2]).Round(3);
        const Currency minus = TMField::NaKwote(w[3]).Round(3);
        // Kind 4 works against the sign of its quantity and kind 7 counts the minus quantity
        // alone. A stored kind 4 line with plus 5 gives -5, and +5 when it is taken back.
        Currency q = typPoz == 4 ? -ilosc : (typPoz == 7 ? -minus : ilosc);
        DodajZmianeStanu(TMField::NaInt(w[0]), odwrotnie ? -q : q);
    }
}

// Applies the collected changes to one warehouse and then empties the collection, so the changes
// for a second warehouse start from nothing. Goods whose changes cancelled out are neither updated
// nor added to towary.
void TDmQORPozycjeDok::ZapiszZmianyStanow(int magId, TMacSetOfIntegers& towary)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (const auto& [towId, zmiana] : FZmianyStanow) {
        if (zmiana.Round(3).IsZero())
            continue;
        towary.Add(towId);
        // A goods item without a stock row in the warehouse gets one, as the goods record makes them, so that
        // the change is not lost. Rows the purchase-price refresh has just read need no check.
        if (magId != FMagazynZeStanem || !FZeStanem.contains(towId))
            baza.ExecSQLWKolejce(
                u"insert into Istw (MagId, TowId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax)\r\n"
                "select CAST(:MagId AS INTEGER), TowId, 0.0, 0.0, CenaEw, 0.0, 0.0\r\n"
                "from Towar\r\n"
                "where TowId = :TowId\r\n"
                "and   not exists (select 1 from Istw where MagId = :MagId and TowId = :TowId)"_s,
                {{u"MagId"_s, magId}, {u"TowId"_s, towId}});
        // The change is added to whatever the row holds at that moment, so the stock need not be
        // read first and changes made by other documents are kept.
        baza.ExecSQLWKolejce(u"update Istw set\r\n"
                             " StanMag = StanMag + :ZmianaStanu\r\n"
                             "where MagId = :MagId and TowId = :TowId"_s,
                             {{u"ZmianaStanu"_s, QVariant::fromValue(zmiana.Round(3))},
                              {u"MagId"_s, magId},
                              {u"TowId"_s, towId}});
    }
    FZmianyStanow.clear();
    FIndeksZmianStanow.clear();
}

void TDmQORPozycjeDok::OznaczZmianeTowarow(const TMacSetOfIntegers& towary)
{
    for (int i = 0; i < towary.GetCount(); ++i)
        PodajBazeDanych()->ExecSQLWKolejce(u"update Towar set Zmiana = getdate() where TowId = :TowId"_s,
                                           {{u"TowId"_s, towary.GetValues(i)}});
}

// --- Purchase prices ---------------------------------------------------------------------------------------

void TDmQORPozycjeDok::AktualizujCenyZakupu(int magId, bool cenaZakupuDozwolona, bool pomijajUjemne,
                                            bool centrala, bool liczPozycjeRodzaju0)
{
    const int t = PodajTowId();
    if (FOdswiezanieCen) {
        // The refresh positions on each goods item's first line and has read its lines and stock already.
        const auto linie = FOdswiezanieCen->Linie.find(t);
        const auto stan = FOdswiezanieCen->Stany.constFind(t);
        const TStanTowaru brak;
        if (linie != FOdswiezanieCen->Linie.end())
            AktualizujCenyZakupuLinii(linie->second, magId, cenaZakupuDozwolona, pomijajUjemne, centrala,
                                      liczPozycjeRodzaju0,
                                      stan != FOdswiezanieCen->Stany.constEnd() ? &*stan : &brak);
        return;
    }
    std::vector<int> linieTowaru;
    // Without a running refresh the search starts at the current line, so the caller has to stand
    // on the first line of the goods item; earlier lines of it would be left out of the average.
    for (int i = std::max(FBiezaca, 0); i < int(FLinie.size()); ++i)
        if (FLinie[i]->W.TowId == t)
            linieTowaru.push_back(i);
    AktualizujCenyZakupuLinii(linieTowaru, magId, cenaZakupuDozwolona, pomijajUjemne, centrala,
                              liczPozycjeRodzaju0, nullptr);
}

// Recomputes the purchase prices of all goods on the document. It groups the lines by goods, reads
// their stock in one query, and calls AktualizujCenyZakupu once for each goods item with
// FOdswiezanieCen pointing at the data already read. Goods in zablokowane keep their CenaEw, but
// their warehouse price can still change.
void TDmQORPozycjeDok::OdswiezCenyZakupu(int magId, bool liczPozycjeRodzaju0, bool centrala,
                                         bool pomijajUjemne, bool aktualizujCeneEw,
                                         const TMacSetOfIntegers* zablokowane)
{
    // Each goods item once, on its lines in line order.
    std::vector<int> kolejnoscTowarow;
    TOdswiezanieCen odswiezanie;
    std::unordered_map<int, std::vector<int>>& linieTowarow = odswiezanie.Linie;
    TMacSetOfIntegers towary;
    for (int i = 0; i < int(FLinie.size()); ++i) {
        auto [it, nowy] = linieTowarow.try_emplace(FLinie[i]->W.TowId);
        if (nowy) {
            // The hash map has no useful order, so the order of first appearance is kept
            // separately and the goods are processed in line order.
            kolejnoscTowarow.push_back(FLinie[i]->W.TowId);
            towary.Add(FLinie[i]->W.TowId);
        }
        it->second.push_back(i);
    }
    if (towary.GetCount() == 0)
        return;
    // The stock before this document, of all its goods in one read: one query instead of one per goods item.
    QHash<int, TStanTowaru>& stany = odswiezanie.Stany;
    FZeStanem.clear();
    FMagazynZeStanem = magId;
    {
        QString sql = u"select T.TowId, T.CenaEw, I.StanMag, I.CenaMag\r\n"
                      "from Towar T left outer join Istw I on (T.TowId = I.TowId and I.MagId = :Mag)\r\n"
                      "where T.TowId >= :Od and T.TowId <= :Do\r\n"_s;
        QVariantMap parametry{{u"Mag"_s, magId},
                              {u"Od"_s, towary.GetValues(0)},
                              {u"Do"_s, towary.GetValues(towary.GetCount() - 1)}};
        OgraniczDoTowarow(sql, parametry, towary, u"T.TowId"_s);
        TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
        std::lock_guard blokada(polaczenie.GetBlokada());
        auto kursor = polaczenie.Otworz(sql, parametry);
        QVariantList w;
        while (kursor->Nastepny(w)) {
            const int towId = TMField::NaInt(w[0]);
            if (!towary.Contains(towId))
                continue;
            stany.insert(towId, {Cena(TMField::NaKwote(w[1])), TMField::NaKwote(w[2]).Round(3),
                                 Cena(TMField::NaKwote(w[3])), true});
            // A null stock means the outer join found no stock row. Goods left out of FZeStanem
            // get the row created in ZapiszZmianyStanow.
            if (!TMField::CzyNull(w[2]))
                FZeStanem.insert(towId);
        }
    }
    const int biezaca = FBiezaca;
    // The pointer leads to a local variable, so it must be cleared on each way out, including an
    // exception; otherwise a later AktualizujCenyZakupu would read data that no longer exists.
    FOdswiezanieCen = &odswiezanie;
    try {
        for (int towId : kolejnoscTowarow) {
            FBiezaca = linieTowarow[towId].front();
            AktualizujCenyZakupu(magId, aktualizujCeneEw && !(zablokowane && zablokowane->Contains(towId)),
                                 pomijajUjemne, centrala, liczPozycjeRodzaju0);
        }
    } catch (...) {
        FOdswiezanieCen = nullptr;
        FBiezaca = biezaca;
        throw;
    }
    FOdswiezanieCen = nullptr;
    FBiezaca = biezaca;
}

// Walks the lines of one goods item, carrying the stock in s and the warehouse price in m from
// line to line, while n keeps the latest purchase price. Prices are then written only where they
// differ from the stored ones. A null stan makes it read the database itself.
void TDmQORPozycjeDok::AktualizujCenyZakupuLinii(const std::vector<int>& linieTowaru, int magId,
                                                 bool cenaZakupuDozwolona, bool pomijajUjemne, bool centrala,
                                                 bool liczPozycjeRodzaju0, const TStanTowaru* stan)
{
    if (linieTowaru.empty())
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int t = FLinie[linieTowaru.front()]->W.TowId;
    Currency n;
    bool wczytany = false;
    Currency e, s, m, m0;
    // Called at the first line that really needs the stock, so goods without such a line cost no
    // query. m0 keeps the starting price for the comparison at the end.
    auto wczytaj = [&] {
        if (stan) {
            e = stan->CenaEw;
            s = stan->StanMag;
            m = stan->CenaMag;
        } else {
            TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
            std::lock_guard blokada(polaczenie.GetBlokada());
            auto kursor = polaczenie.Otworz(
                u"select T.CenaEw, I.StanMag, I.CenaMag\r\n"
                "from Towar T left outer join Istw I on (T.TowId = I.TowId and I.MagId = :Mag)\r\n"
                "where T.TowId = :Tow"_s,
                {{u"Mag"_s, magId}, {u"Tow"_s, t}});
            QVariantList w;
            if (kursor->Nastepny(w)) {
                e = Cena(TMField::NaKwote(w[0]));
                s = TMField::NaKwote(w[1]).Round(3);
                m = Cena(TMField::NaKwote(w[2]));
            }
        }
        m0 = m;
        wczytany = true;
    };
    for (int i : linieTowaru) {
        const TWartosciPozycji& p = FLinie[i]->W;
        const int typTowaru = p.TypTowaru >= 0 && p.TypTowaru <= 3 ? p.TypTowaru : 0;
        // The quantity counts for goods of every kind here; their stock is decided below.
        Currency q = ZmianaStanuLinii(p.TypPoz, 0, p.IloscPlus, p.IloscMinus, liczPozycjeRodzaju0);
        const Currency cena = Cena(p.CenaPoRab);
        if (q.IsZero() || cena <= Currency())
            continue;
        // The last incoming line with a price wins, so two receipts at 3.00 and 3.20 leave 3.20 as
        // the purchase price.
        if (cenaZakupuDozwolona && q > Currency())
            n = cena;
        if (typTowaru == 0 || typTowaru == 1) {
            // A line of kind 0 may set the purchase price above, but it moves no stock and so
            // stays out of the average.
            if (p.TypPoz == 0)
                q = Currency();
            if (q.IsZero() || (q < Currency() && pomijajUjemne))
                continue;
        } else if (!(cenaZakupuDozwolona && q > Currency())) {
            continue;
        }
        if (!wczytany)
            wczytaj();
        // Goods of kinds 2 and 3 are not averaged over stock: the warehouse price simply becomes
        // that of the latest incoming line.
        if (typTowaru == 2 || typTowaru == 3) {
            m = cena;
            continue;
        }
        const Currency s1 = (s + q).Round(3);
        // An average needs stock both before and after the line; without it the line's own price
        // is taken. Otherwise 10 pieces at 2.00 plus 5 at 3.50 are worth 37.50, which over 15
        // pieces gives 2.50. A return of 4 at 3.00 from 10 at 2.00 leaves 8.00 over 6 pieces, or
        // 1.3333.
        if (s <= Currency() || s1 <= Currency()) {
            m = cena;
        } else {
            Currency v0 = ObliczWartosc(m, s);
            if (v0 < Currency())
                v0 = Currency();
            Currency v = ObliczWartosc(cena, q) + v0;
            if (v < Currency())
                v = Currency();
            m = PodzielIZaokraglij(4, v, s1);
        }
        // The next line of the same goods starts from this stock and the new average, so the order
        // of the lines affects the result.
        s = s1;
    }
    const bool zmianaMag = wczytany && !(m - m0).Round(4).IsZero();
    bool zmianaEw = false;
    if (n > Currency()) {
        // The stored purchase price is fetched here only if the stock was never needed. When the
        // goods are not found, e is set equal to n, so no change is reported or written.
        if (!wczytany && stan) {
            e = stan->JestTowar ? stan->CenaEw : n;
        } else if (!wczytany) {
            TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
            std::lock_guard blokada(polaczenie.GetBlokada());
            auto kursor =
                polaczenie.Otworz(u"select CenaEw from Towar where TowId = :Tow"_s, {{u"Tow"_s, t}});
            QVariantList w;
            e = kursor->Nastepny(w) ? Cena(TMField::NaKwote(w[0])) : n;
        }
        zmianaEw = !(e - n).Round(4).IsZero();
    }
    auto cenaTekst = [](Currency c) { return TxfTools::ToString(c, 0, 4); };
    if (zmianaMag) {
        // Checked before anything is logged or written for these goods, so a price over the limit
        // leaves both their prices untouched.
        if (m.Abs() > LimitZapisu)
            throw EQORWDError(2006);
        const QString tekst = TMLgTools::GetString(Sekcja, u"str_00003"_s, u"MagId = "_s) +
                              QString::number(magId) +
                              TMLgTools::GetString(Sekcja, u"str_00004"_s, u", z "_s) + cenaTekst(m0) +
                              TMLgTools::GetString(Sekcja, u"str_00005"_s, u" na "_s) + cenaTekst(m) +
                              TMLgTools::GetString(Sekcja, u"str_00006"_s, u" netto"_s);
        // The change is logged with the old and the new price at 4 places, ahead of the update;
        // entry 212 is for the warehouse price and 211 for CenaEw.
        baza.RejestrujZmiane(212, tekst, 9, t, -1, {});
        baza.ExecSQLWKolejce(u"update ISTW set CenaMag = :Cena\r\nwhere MagId = :Mag and TowId = :Tow"_s,
                             {{u"Cena"_s, QVariant::fromValue(m)}, {u"Mag"_s, magId}, {u"Tow"_s, t}});
    }
    if (zmianaEw) {
        const QString tekst = TMLgTools::GetString(Sekcja, u"str_00007"_s, u"z "_s) + cenaTekst(e) +
                              TMLgTools::GetString(Sekcja, u"str_00005"_s, u" na "_s) + cenaTekst(n) +
                              TMLgTools::GetString(Sekcja, u"str_00006"_s, u" netto"_s);
        baza.RejestrujZmiane(211, tekst, 9, t, -1, {});
    }
    // Either change stamps the goods, but ZmianaTylkoCen is set just for a new CenaEw. In the head
    // office that case also stamps the goods in SklepFlagi.
    if (zmianaMag || zmianaEw) {
        if (zmianaEw)
            baza.ExecSQLWKolejce(u"update Towar set\r\n CenaEw = :Cena,\r\n Zmiana = getdate()\r\n"
                                 ", ZmianaTylkoCen = getdate()\r\nwhere TowId = :Tow"_s,
                                 {{u"Cena"_s, QVariant::fromValue(n)}, {u"Tow"_s, t}});
        else
            baza.ExecSQLWKolejce(u"update Towar set\r\n Zmiana = getdate()\r\nwhere TowId = :Tow"_s,
                                 {{u"Tow"_s, t}});
        if (zmianaEw && centrala)
            baza.ExecSQLWKolejce(u"update SklepFlagi set ZmianaTylkoCen = getdate()\r\nwhere TowId = :Tow"_s,
                                 {{u"Tow"_s, t}});
    }
}

// Gives the distinct goods of the lines, so the result can be smaller than the number of lines.
// With tylkoNiezapisane it takes just the lines flagged BezDokId.
int TDmQORPozycjeDok::ZbierzTowary(TMacSetOfIntegers& towary, bool tylkoNiezapisane)
{
    towary.Clear();
    for (const auto& l : FLinie)
        if (!tylkoNiezapisane || l->W.BezDokId)
            towary.Add(l->W.TowId);
    return towary.GetCount();
}

// Finds the goods on the document whose purchase price is locked, and works only where a positive
// shop number is set. With sprawdzMargines a locked goods item is reported only if at least one of
// its lines has a price outside the allowed margin around CenaEw.
int TDmQORPozycjeDok::PodajTowaryZBlokadaCenZakupu(TMacSetOfIntegers& towary, bool sprawdzMargines)
{
    const bool brutto = CzyCenyZakBrutto();
    TQORMarginesZmianyCen margines;
    towary.Clear();
    int numerSklepu = 0;
    if (!Wykazy->PodajNumerSklepu(numerSklepu, false) || numerSklepu <= 0)
        return 0;
    TMacSetOfIntegers wszystkie;
    if (ZbierzTowary(wszystkie, false) == 0)
        return 0;
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (sprawdzMargines) {
        // The head office stores the allowed excess as the band's own fraction (0.05 for 5%).
        TQORPoleceniaCentraliDlaSklepu polecenia(Wykazy);
        polecenia.Wczytaj();
        margines.UstawWartosc(Currency::FromDouble(polecenia.MarginesProcBlokCenyZak));
        margines.UstawKwote(Currency::FromDouble(polecenia.MarginesPLNBlokCenyZak));
    }
    QString sql = u"/* Wyszukiwanie na dokumencie towarow z blokadami cen zakupu */\r\n"
                  "select TowId, CenaEw from Towar\r\n"
                  "where CKU <> '' and BlokCenyZak <> 0\r\n"_s;
    QVariantMap parametry;
    // The restriction adds its conditions to the where clause, so the order by can be appended
    // only after it.
    OgraniczDoTowarow(sql, parametry, wszystkie);
    sql += u"order by TowId"_s;
    QHash<int, Currency> zablokowane;
    {
        TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
        std::lock_guard blokada(polaczenie.GetBlokada());
        auto kursor = polaczenie.Otworz(sql, parametry);
        QVariantList w;
        while (kursor->Nastepny(w))
            zablokowane.insert(TMField::NaInt(w[0]), Cena(TMField::NaKwote(w[1])));
    }
    for (const auto& l : FLinie) {
        const auto it = zablokowane.constFind(l->W.TowId);
        if (it == zablokowane.constEnd())
            continue;
        if (!sprawdzMargines ||
            !margines.CzyCenaWMarginesie(false, true, *it, Cena(l->W.CenaPoRab), l->W.Stawka, brutto))
            towary.Add(l->W.TowId);
    }
    return towary.GetCount();
}

int TDmQORPozycjeDok::PodajTowaryZBlokadaDostawcow(TMacSetOfIntegers& towary, int kontrId)
{
    towary.Clear();
    TMacSetOfIntegers wszystkie;
    if (ZbierzTowary(wszystkie, false) == 0)
        return 0;
    PobierzTowaryZBlokadaDostawcow(Wykazy, towary, &wszystkie);
    // Goods that this contractor already supplies are taken off the list. A negative kontrId skips
    // the step and leaves the full list.
    if (kontrId >= 0 && towary.GetCount() > 0) {
        TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
        std::lock_guard blokada(polaczenie.GetBlokada());
        auto kursor = polaczenie.Otworz(u"select TowId from Dostawca where KontrId = :Kontr"_s,
                                        {{u"Kontr"_s, kontrId}});
        QVariantList w;
        while (kursor->Nastepny(w))
            towary.Remove(TMField::NaInt(w[0]));
    }
    return towary.GetCount();
}

void TDmQORPozycjeDok::DopiszTowaryDostawcy()
{
    TDmQORDokument* dok = PodajDokument();
    if (!dok || dok->PodajKontrId() < 0)
        return;
    TMacSetOfIntegers zablokowane;
    // With -1 the blocked goods are left out even if this contractor is already their supplier, so
    // none of them is passed on to DodajTowarDostawcy.
    PodajTowaryZBlokadaDostawcow(zablokowane, -1);
    TMacSetOfIntegers towary;
    for (const auto& l : FLinie)
        if ((l->W.TypTowaru == 0 || l->W.TypTowaru == 1) && !zablokowane.Contains(l->W.TowId))
            towary.Add(l->W.TowId);
    DodajTowarDostawcy(Wykazy, dok->PodajKontrId(), towary, -1);
}

void TDmQORPozycjeDok::DopiszTowaryOdbiorcy()
{
    TDmQORDokument* dok = PodajDokument();
    if (!dok || dok->PodajKontrId() < 0)
        return;
    TMacSetOfIntegers towary;
    // Takes goods of kinds 0 and 1 as DopiszTowaryDostawcy does, but the supplier block has no say
    // for recipients.
    for (const auto& l : FLinie)
        if (l->W.TypTowaru == 0 || l->W.TypTowaru == 1)
            towary.Add(l->W.TowId);
    DodajTowarOdbiorcy(Wykazy, dok->PodajKontrId(), towary);
}

// --- Lot remainders ----------------------------------------------------------------------------------------

void TDmQORPozycjeDok::DodajZmianePozostalo(int dokId, int kolejnosc, Currency zmiana)
{
    if (zmiana.IsZero())
        return;
    const auto klucz = std::pair(dokId, kolejnosc);
    const Currency nowa = (FZmianyPozostalo[klucz] + zmiana).Round(4);
    // An entry that returns to zero is removed, so a settlement saved again unchanged neither
    // updates the lot nor stamps the document that owns it.
    if (nowa.IsZero())
        FZmianyPozostalo.erase(klucz);
    else
        FZmianyPozostalo[klucz] = nowa;
}

// A stored settlement is the signed change it made to the lot's remainder; taking it back subtracts it.
bool TDmQORPozycjeDok::CofnijRozliczeniaPartii(int dokId)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    auto kursor = polaczenie.Otworz(u"select PrtDokId, PrtKolejnosc, Rozliczenie from RozliczeniePartii\r\n"
                                    "where RozDokId = :Dok\r\n"
                                    "order by RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc"_s,
                                    {{u"Dok"_s, dokId}});
    QVariantList w;
    // Tells the caller whether there are settlement rows to delete. The reversed amounts stay in
    // FZmianyPozostalo, waiting for the new settlements to be added to them.
    bool byly = false;
    while (kursor->Nastepny(w)) {
        byly = true;
        DodajZmianePozostalo(TMField::NaInt(w[0]), TMField::NaInt(w[1]),
                             Currency() - TMField::NaKwote(w[2]).Round(4));
    }
    return byly;
}

// Adds each collected change to the lot's remainder and empties the collection. The ids of the
// lots' documents go into the caller's set, where a document with several changed lots appears
// once and so is stamped once.
void TDmQORPozycjeDok::ZapiszZmianyPozostalo(std::set<int>& dokumenty)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    for (const auto& [klucz, x] : FZmianyPozostalo) {
        dokumenty.insert(klucz.first);
        baza.ExecSQLWKolejce(u"update Partia set Pozostalo = Pozostalo + :Zmiana\r\n"
                             "where DokId = :DokId and Kolejnosc = :Kolejnosc"_s,
                             {{u"Zmiana"_s, QVariant::fromValue(x)},
                              {u"DokId"_s, klucz.first},
                              {u"Kolejnosc"_s, klucz.second}});
    }
    FZmianyPozostalo.clear();
}

void TDmQORPozycjeDok::OznaczZmianeDokumentow(const std::set<int>& dokumenty)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    for (int d : dokumenty)
        baza.ExecSQLWKolejce(u"update Dok set Zmiana = getdate() where DokId = :DokId"_s, {{u"DokId"_s, d}});
}
