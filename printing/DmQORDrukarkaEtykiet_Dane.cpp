/*
 * Works out the prices, codes, dates and descriptions printed on one label, before they are sent
 * to the print server. Values come from the row at the front of DSKolejka, with gaps filled from
 * goods, country, currency and schedule records, and a value given in the row usually wins over
 * the stored one. The methods that read DSKolejka.front() do not test for an empty queue, so a row
 * must be there before they are called. PodajCenyTowaru sets the prices; the two PrzeliczCeny
 * methods change prices passed by reference, in place, so the order in which they are applied
 * matters.
 */
#include "printing/DmQORDrukarkaEtykiet.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORWaluta.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "goods/QORTowAkcyza.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace DmQORDrukarkaEtykiet_Dane_detail
{

Currency Brutto(int stawka, Currency netto)
{
    return ObliczBrutto(stawka, netto);
}

// The gross price of one piece to the grosz, times the pieces (or divided by them), to the grosz, back to
// net.
Currency PrzezBrutto(int stawka, Currency netto, Currency n, bool dziel)
{
    // Rounding the single piece first keeps the total equal to the shelf price times the pieces: a
    // gross of 1.234 becomes 1.23, and 6 pieces give 7.38, where rounding only at the end would
    // give 7.40. When dziel is set n must not be zero; callers check it with WiecejNizJeden.
    const Currency brutto = Brutto(stawka, netto).Round(2);
    const Currency wynik =
        dziel ? Currency::Div(brutto, n, 2) : Currency::MulDiv(brutto, n, Currency::FromInt(1), 2);
    return ObliczNetto(stawka, wynik);
}

// Quantities of zero, one or less count as a single piece, so prices are neither multiplied nor
// divided by them. This test is also what keeps the divisions by IleWKodzie away from zero.
bool WiecejNizJeden(Currency n)
{
    return PorownajLiczby(3, n, Currency::FromInt(1)) > 0;
}

// Accepts either kind of slash at the end. An empty folder would turn into the root path, so
// callers test for it first.
QString ZUkosnikiem(const QString& katalog)
{
    return katalog.endsWith(u'\\') || katalog.endsWith(u'/') ? katalog : katalog + u'/';
}

} // namespace DmQORDrukarkaEtykiet_Dane_detail

namespace dane = DmQORDrukarkaEtykiet_Dane_detail;

TDmQORDrukarkaEtykiet::TCeny TDmQORDrukarkaEtykiet::PodajCenyTowaru()
{
    TDmQORTowar& g = PodajTowar();
    const TWierszKolejkiEtykiet& w = DSKolejka.front();
    TCeny c;
    c.Stawka = g.PodajStawke();
    // The goods' own rate is kept apart because c.Stawka may be replaced by the row's rate below,
    // and the conversion needs both.
    const int stawkaTowaru = c.Stawka;
    c.Kod = g.PodajKod();
    c.CenaEw = g.PodajCeneEw();
    c.CenaDet = g.PodajCeneDet();
    c.CenaHurt = g.PodajCeneHurt();
    c.CenaNoc = g.PodajCeneNoc();
    c.CenaDod = g.PodajCeneDod();
    c.PrefPLU = g.PodajPrefPLU();
    if (w.StawkaVat)
        c.Stawka = *w.StawkaVat;
    // The purchase price is replaced but never converted when the row changes the VAT rate; only
    // the sale prices are.
    if (w.CenaEw)
        c.CenaEw = *w.CenaEw;
    // A price given in the row is taken as it stands, as already set for the label's rate. Only a
    // price that came from the goods is converted, and only when the two rates differ.
    auto sprzedazy = [&](Currency& cena, const std::optional<Currency>& zWiersza) {
        if (zWiersza)
            cena = *zWiersza;
        else if (stawkaTowaru != c.Stawka)
            cena = PrzeliczCeneNaInnaStawke(stawkaTowaru, c.Stawka, true, cena);
    };
    sprzedazy(c.CenaDet, w.CenaDet);
    sprzedazy(c.CenaHurt, w.CenaHurt);
    sprzedazy(c.CenaDod, w.CenaDod);
    sprzedazy(c.CenaNoc, w.CenaNoc);
    // A code of blanks counts as no code, so the goods' own code and single-piece prices stay.
    if (w.Kod && !w.Kod->trimmed().isEmpty()) {
        c.Kod = w.Kod->trimmed();
        const Currency n = w.IleWKodzie;
        if (dane::WiecejNizJeden(n)) {
            // The purchase price is multiplied directly, so 2.00 with 6 pieces in the code gives
            // 12.00, while the sale prices go through the rounded gross.
            c.CenaEw = c.CenaEw * n;
            for (Currency* cena : {&c.CenaDet, &c.CenaHurt, &c.CenaNoc, &c.CenaDod})
                *cena = dane::PrzezBrutto(c.Stawka, *cena, n, false);
        }
    }
    // The chosen price level is copied into the retail field, which leaves the other fields
    // unchanged. It runs last so that the copied price already has the row's override, VAT rate
    // and pieces applied. Level 1 and unknown levels keep the retail price.
    switch (w.PoziomCen) {
    case 2:
        c.CenaDet = c.CenaHurt;
        break;
    case 3:
        c.CenaDet = c.CenaNoc;
        break;
    case 4:
        c.CenaDet = c.CenaDod;
        break;
    default:
        break;
    }
    return c;
}

// Expects prices as PodajCenyTowaru returns them and turns them into prices per kilogram or litre.
// Goods without a positive content amount keep their prices unchanged.
void TDmQORDrukarkaEtykiet::PrzeliczCenyNaJednostke(Currency& det, Currency& hurt, Currency& noc,
                                                    Currency& dod)
{
    const TDmQORTowar& towar = PodajTowar();
    if (towar.PodajIleWCalosci() <= Currency())
        return;
    const TWierszKolejkiEtykiet& w = DSKolejka.front();
    // The same condition under which PodajCenyTowaru multiplied the prices. They are brought back
    // to one piece first, for example 12.00 for 6 pieces to 2.00, because the content amount is
    // that of a single piece; the two conditions must change together.
    const bool zKodu = w.Kod && !w.Kod->trimmed().isEmpty() && dane::WiecejNizJeden(w.IleWKodzie);
    for (Currency* cena : {&det, &hurt, &noc, &dod}) {
        if (zKodu)
            *cena = *cena / w.IleWKodzie;
        towar.PrzeliczNaKgLubLitr(*cena);
    }
}

// Divides through the gross price: 7.38 gross for 6 pieces gives 1.23 gross, which is then turned
// back to net. The rate passed must be the one the prices were set at, or the net result will not
// match the label.
void TDmQORDrukarkaEtykiet::PrzeliczCenyNaSztuke(Currency& det, Currency& hurt, Currency& noc, Currency& dod,
                                                 int stawka)
{
    const Currency n = DSKolejka.front().IleWKodzie;
    if (!dane::WiecejNizJeden(n))
        return;
    for (Currency* cena : {&det, &hurt, &noc, &dod})
        *cena = dane::PrzezBrutto(stawka, *cena, n, true);
}

// Loads the goods into a separate record, so the one held for the current row is not disturbed.
// The result stays empty when the goods have no additional codes.
TDmQORDrukarkaEtykiet::TKodDodatkowy TDmQORDrukarkaEtykiet::PodajKodDodatkowy(int towId)
{
    TKodDodatkowy k;
    auto towar = Utworz<TDmQORTowar>(nullptr, PodajWykazy());
    towar->Wczytaj(towId);
    const int liczba = towar->PodajLiczbeKodowDod();
    if (liczba <= 0)
        return k;
    int i = DSKolejka.front().KodDodatkowyIdx;
    // A negative index means the last additional code: with 3 codes, -1 becomes 2.
    if (i < 0)
        i = liczba - 1;
    // An index beyond the list gives an empty result instead of an error.
    if (i < liczba) {
        k.Kod = towar->PodajKodDod(i);
        k.Skrot = towar->PodajSkrotKoduDod(i);
        k.PLU = towar->PodajPrefPLUKoduDod(i);
    }
    return k;
}

// The code is passed by reference and may come back changed, so callers must print the value left
// in kod, not their earlier copy. The letters do not follow the order of the kind numbers: 2 gives
// A and 1 gives B.
int TDmQORDrukarkaEtykiet::PodajTypKoduKreskowego(QString& kod, QString& litera)
{
    const int parametr = PodajWykazy()->PodajParametr(18)->GetAsInteger();
    const int rodzaj = TDmQORListaKodowWazonych::PodajRodzajKoduEtykiety(kod, parametr == 1 || parametr == 3);
    switch (rodzaj) {
    case 2:
        litera = u"A"_s;
        break;
    case 1:
        litera = u"B"_s;
        break;
    case 3:
        litera = u"C"_s;
        break;
    default:
        litera = u"E"_s;
        break;
    }
    return rodzaj;
}

void TDmQORDrukarkaEtykiet::PodajProducenta(QString& skrot, QString& kod)
{
    // Cleared first, so goods without a producer do not keep the texts of an earlier label.
    skrot.clear();
    kod.clear();
    const int id = PodajTowar().PodajProducenta();
    if (id < 0)
        return;
    TDmQORKontrahent& k = KontrahentProducenta(id);
    skrot = k.PodajSkrot();
    kod = k.PodajKod();
}

TDmQORDrukarkaEtykiet::TDaneDostawy TDmQORDrukarkaEtykiet::PodajDaneDostawy()
{
    const TWierszKolejkiEtykiet& w = DSKolejka.front();
    TDaneDostawy d;
    d.NrDok = w.NrDok.value_or(QString()).trimmed();
    d.NrFakt = w.NrFakt.value_or(QString()).trimmed();
    if (w.DataDok) {
        // The time of day is cut off: 45000.75 becomes 45000, and a shelf life of 30 days then
        // gives 45030. A term of zero or less sets no expiry date.
        d.DataDok = TDateTime(std::floor(w.DataDok->Value()));
        const int termin = PodajTowar().PodajTermWazn();
        if (termin > 0)
            d.TermWazn = TDateTime(d.DataDok.Value() + termin);
    }
    // Comes after the calculated date on purpose, so an expiry date given in the row replaces it,
    // even when there is no document date.
    if (w.TermWazn)
        d.TermWazn = TDateTime(std::floor(w.TermWazn->Value()));
    d.NazwaDostawcy = w.NazwaDostawcy.value_or(QString()).trimmed();
    d.KodDostawcy = w.KodDostawcy.value_or(QString()).trimmed();
    if (w.IloscTowaru && *w.IloscTowaru > Currency())
        d.Ilosc = w.IloscTowaru->Round(3);
    d.Opis1 = w.OpisPartii1.trimmed();
    d.Opis2 = w.OpisPartii2.trimmed();
    d.Opis3 = w.OpisPartii3.trimmed();
    return d;
}

TDmQORDrukarkaEtykiet::TDaneAkcyzy TDmQORDrukarkaEtykiet::PodajDaneAkcyzy(TDmQORTowar& towar, int indeks)
{
    TDaneAkcyzy a;
    a.KodCN = towar.PodajKodCN();
    // Without an excise entry at this index only the goods' CN code is returned; with one, the
    // entry's own code takes its place.
    TQORTowAkcyza* pozycja = towar.PodajAkcyze(indeks);
    if (pozycja == nullptr)
        return a;
    a.KodCN = pozycja->PodajKodCN();
    if (pozycja->GrAkcId() > 0) {
        auto grupa = Utworz<TDmQORGrupaAkcyzowa>(nullptr, PodajWykazy());
        // A group deleted since the item named it is not found in the list: the label gets the item's CN
        // code and no group data, and the print goes on.
        try {
            grupa->Wczytaj(pozycja->GrAkcId());
        } catch (const EQORWDError& e) {
            if (e.MacCode() != 2001)
                throw;
            return a;
        }
        auto liczba = [](double v) { return FormatujKurs(true, Currency::FromDouble(v)); };
        a.Grupa = u"["_s + grupa->PodajKod() + u"]"_s + grupa->PodajNazwe();
        // At most one of the three content fields is filled, and the others stay empty. Kind 1 is
        // shown multiplied by 100, so 0.4 is printed as 40.
        switch (grupa->PodajSklad()) {
        case 1:
            a.Sklad1 = liczba(pozycja->Sklad() * 100);
            break;
        case 2:
            a.Sklad2 = liczba(pozycja->Sklad());
            break;
        case 3:
            a.Sklad3 = liczba(pozycja->Sklad());
            break;
        default:
            break;
        }
        const int wzor = grupa->PodajWzor();
        if (wzor == 1 || wzor == 2)
            a.CenaMax = liczba(pozycja->CenaMax());
        a.IleAkcJM = liczba(pozycja->IleAkcJM());
        a.AkcJM = grupa->PodajAkcJM();
    }
    return a;
}

TDmQORDrukarkaEtykiet::TDanePartii TDmQORDrukarkaEtykiet::PodajDanePartii()
{
    const TWierszKolejkiEtykiet& w = DSKolejka.front();
    TDanePartii p;
    if (!w.Partia) {
        // A row without a batch still gets a rate text, that of the exempt rate, while the other
        // fields keep their defaults and PMId stays -1.
        p.Stawka = FormatujStawkeVat(StawkaZwolniona, true);
        return p;
    }
    const TQORPartiaDlaEtykiety& z = *w.Partia;
    p.PMId = z.PMId;
    p.NrPartii = z.NrPartii;
    p.NrDostawy = z.NrDostawy;
    p.DataDostawy = z.Data;
    p.DataWaznosci = z.DataWazn;
    p.CenaZak = z.CenaZak;
    p.Stawka = FormatujStawkeVat(z.Stawka, true);
    p.Dostarczono = z.Dostarczono.Round(3);
    p.Pozostalo = z.Pozostalo.Round(3);
    p.Opis1 = z.Opis1;
    p.Opis2 = z.Opis2;
    p.Opis3 = z.Opis3;
    p.Opis4 = z.Opis4;
    return p;
}

TDmQORDrukarkaEtykiet::TZdjecieIKraj TDmQORDrukarkaEtykiet::PodajZdjecieIKraj(TDmQORTowar* towar)
{
    TZdjecieIKraj z;
    if (towar == nullptr)
        return z;
    QString katalog;
    const QString plik = towar->PodajZdjecie();
    // The call must stand first in the condition, since it fills katalog before the emptiness
    // test. The path is only put together here; whether the file exists is not checked.
    if (PodajWykazy()->PodajKatalogZdjec(0, &katalog) && !katalog.isEmpty() && !plik.isEmpty())
        z.Zdjecie = dane::ZUkosnikiem(katalog) + plik;
    const int krajId = towar->PodajKrajIdPochodzenia();
    if (krajId > 0) {
        auto kraj = Utworz<TDmQORKraj>(nullptr, PodajWykazy());
        kraj->Wczytaj(krajId);
        z.NazwaKraju = kraj->PodajNazwa();
        z.KodKraju = kraj->PodajKod();
        QString flagi;
        const QString flaga = kraj->PodajZdjecieFlagi();
        if (PodajWykazy()->PodajKatalogZdjec(1, &flagi) && !flagi.isEmpty() && !flaga.isEmpty())
            z.Flaga = dane::ZUkosnikiem(flagi) + flaga;
        z.Polska = TxTools::Compare(z.KodKraju.trimmed(), u"PL"_s, true) == 0;
    }
    return z;
}

TDmQORDrukarkaEtykiet::TDaneWaluty TDmQORDrukarkaEtykiet::PodajDaneWaluty()
{
    const TWierszKolejkiEtykiet& w = DSKolejka.front();
    TDaneWaluty d;
    // Without a currency id the row's own name, code, rate and date are used as given. With an id
    // they are ignored and read from the currency record.
    if (!w.WalutaId) {
        d.Nazwa = w.WalutaNazwa;
        d.DataKursu = w.WalutaDataKursu;
        d.Kurs = w.WalutaKurs;
        d.Kod = w.WalutaKod;
        return d;
    }
    auto waluta = Utworz<TDmQORWaluta>(nullptr, PodajWykazy());
    waluta->Wczytaj(*w.WalutaId);
    d.Nazwa = waluta->PodajNazwa();
    d.Kod = waluta->PodajKod();
    QString tabela;
    // The rate is looked up by the database server's time, so the workstation's clock has no
    // influence. The table name is required by the call but not used.
    waluta->PodajKursPrzedData(d.Kurs, tabela, d.DataKursu, PodajBazeDanych()->PobierzCzasSerwera());
    return d;
}

void TDmQORDrukarkaEtykiet::PodajStareCeny(int towId, TStareCeny& ceny)
{
    ceny.NazwaSp.clear();
    ceny.NazwaZak.clear();
    // Only names and dates are reset. For a goods id of zero or less the method returns here,
    // leaving the price fields as the caller passed them.
    ceny.OdSp = ceny.DoSp = ceny.OdZak = ceny.DoZak = TDateTime();
    if (towId <= 0)
        return;
    const TWierszKolejkiEtykiet& w = DSKolejka.front();
    auto wpis = Utworz<TDmQORHarmWpis>(nullptr, PodajWykazy());
    auto towar = Utworz<TDmQORTowar>(nullptr, PodajWykazy());
    towar->Wczytaj(towId);
    const TQORTowStareCeny& stare = towar->PodajStareCeny();
    if (stare.HarmId >= 0) {
        ceny.Det = stare.CenaDet;
        ceny.Hurt = stare.CenaHurt;
        ceny.Noc = stare.CenaNoc;
        ceny.Dod = stare.CenaDod;
        wpis->Wczytaj(stare.HarmId);
        ceny.NazwaSp = wpis->PodajNazwe();
        ceny.OdSp = wpis->PodajWaznyOd();
        ceny.DoSp = wpis->PodajWaznyDo();
    } else {
        // With no stored old prices the current ones are shown, under the schedule name and dates
        // carried by the row.
        ceny.NazwaSp = w.NazwaHZC;
        ceny.OdSp = w.WaznyOdHZCSp.value_or(TDateTime());
        ceny.DoSp = w.WaznyDoHZCSp.value_or(TDateTime());
        ceny.Det = towar->PodajCeneDet();
        ceny.Hurt = towar->PodajCeneHurt();
        ceny.Noc = towar->PodajCeneNoc();
        ceny.Dod = towar->PodajCeneDod();
    }
    const TQORTowStaraCenaZak& staraZak = towar->PodajStaraCeneZak();
    // Purchase prices are decided separately from sale prices, so one may come from a stored entry
    // and the other from the row. The wpis record is loaded again here, which is possible because
    // the sale name and dates have already been copied out.
    if (staraZak.HarmId >= 0) {
        ceny.Zak = staraZak.CenaEw;
        wpis->Wczytaj(staraZak.HarmId);
        ceny.NazwaZak = wpis->PodajNazwe();
        ceny.OdZak = wpis->PodajWaznyOd();
        ceny.DoZak = wpis->PodajWaznyDo();
    } else {
        ceny.NazwaZak = w.NazwaHZC;
        ceny.OdZak = w.WaznyOdHZCZak.value_or(TDateTime());
        ceny.DoZak = w.WaznyDoHZCZak.value_or(TDateTime());
        ceny.Zak = towar->PodajCeneEw();
    }
}
