/*
 * Works out the net and VAT amounts of a document line and sets its quantities, prices and value.
 * A quantity setter fills the record it gets from Kopia, notes in Metoda which inputs it was
 * given, derives the remaining figures and hands the record to ZapiszWartosci.
 * PodajWartosciPozycji turns the document's price settings into a mode, and
 * PodajWartosciPozycjiWTrybie reads Metoda back to decide whether the amounts come from the stored
 * value or from quantity times price. The setters and the calculation must therefore agree on what
 * Wartosc means for each Metoda: for method 8 it is the price of one pack, not of the line.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/LiniaPozycji.h"
#include "framework/Liczby.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MField.h"

#include <algorithm>
#include <iterator>

namespace DmQORPozycjeDok_Wartosci_detail
{

// A kind from 0 to 8 packs two choices. The remainder by 3 picks the price (0 after discount, 1
// retail, 2 warehouse) and the quotient picks the quantity (0 PodajIlosc, 1 plus, 2 minus). Kind
// 7, for example, is 2 * 3 + 1: the minus quantity at the retail price.
bool RodzajDokumentu(int rodzaj)
{
    return rodzaj == 0 || rodzaj == 3 || rodzaj == 6;
}
bool RodzajDetaliczny(int rodzaj)
{
    return rodzaj == 1 || rodzaj == 4 || rodzaj == 7;
}
bool RodzajMagazynowy(int rodzaj)
{
    return rodzaj == 2 || rodzaj == 5 || rodzaj == 8;
}

} // namespace DmQORPozycjeDok_Wartosci_detail

using namespace DmQORPozycjeDok_Wartosci_detail;

// The mode is built from two flags: 2 when the VAT flag of that price group is set, plus 1 when
// the prices are gross. Warehouse kinds have no gross flag, so they run in mode 0 or 2.
void TDmQORPozycjeDok::PodajWartosciPozycji(Currency& netto, Currency& podatek, int rodzajCeny)
{
    int tryb = 0;
    if (RodzajDetaliczny(rodzajCeny))
        tryb = (CzyVatWCenachDetalicznych() ? 2 : 0) + (CzyCenyDetBrutto() ? 1 : 0);
    else if (RodzajMagazynowy(rodzajCeny))
        tryb = CzyVatWCenachMagazynowych() ? 2 : 0;
    else
        tryb = (CzyVatWCenachDokumentu() ? 2 : 0) + (CzyCenyDokumentuBrutto() ? 1 : 0);
    PodajWartosciPozycjiWTrybie(netto, podatek, tryb, rodzajCeny);
}

void TDmQORPozycjeDok::PodajWartosciPozycjiWTrybie(Currency& netto, Currency& podatek, int tryb,
                                                   int rodzajCeny, bool zmienCene, Currency cena,
                                                   bool zmienWartosc, Currency wartosc)
{
    TLiczba6 n;
    TLiczba6 v;
    PodajWartosciPozycjiWTrybie(n, v, tryb, rodzajCeny, zmienCene, cena, zmienWartosc, wartosc);
    netto = n.DoCurrency();
    podatek = v.DoCurrency();
}

// For document kinds in modes 2 and 3 the method decides the source: 2, 4, 5 and 9 start from the
// line value, 8 from the pack price, the others from quantity times price. So zmienWartosc has no
// effect in modes 0 and 1 or for retail and warehouse kinds, and zmienCene has none where the
// value is the source.
void TDmQORPozycjeDok::PodajWartosciPozycjiWTrybie(TLiczba6& netto, TLiczba6& podatek, int tryb,
                                                   int rodzajCeny, bool zmienCene, Currency cena,
                                                   bool zmienWartosc, Currency wartosc)
{
    const bool partie = Wykazy && Wykazy->CzyPracaZPartiami();
    const int typDok = PodajTypDok(false, 14);
    const int metoda = PodajMetode();
    // Amounts are rounded to 2 places, but to 6 when working with lots for warehouse kinds and for
    // method 7 on document type 16 at price level 6.
    int d = 2;
    if (partie && (RodzajMagazynowy(rodzajCeny) ||
                   (RodzajDokumentu(rodzajCeny) && metoda == 7 && typDok == 16 && PodajPoziomCen() == 6)))
        d = 6;
    Currency zapisaneNetto;
    Currency zapisanyPodatek;
    // With lots, a stored net and VAT for kind 2 win over everything else: the mode and a
    // substituted price or value are not looked at.
    if (partie && rodzajCeny == 2 && PodajZapisaneNettoIPodatek(zapisaneNetto, zapisanyPodatek)) {
        netto = zapisaneNetto;
        podatek = zapisanyPodatek;
        return;
    }
    const int r0 = PodajStawke();
    int r = r0;
    int narzucona = 0;
    // A rate imposed by the document replaces the line's own rate for document kinds alone. r0
    // keeps the line's rate, because some methods still build the gross amount with it.
    if (RodzajDokumentu(rodzajCeny) && PodajStawkeDokumentu(narzucona))
        r = narzucona;

    Currency q;
    Currency p;
    switch (rodzajCeny) {
    case 0:
        q = PodajIlosc();
        p = PodajCenePoRab();
        break;
    case 1:
        q = PodajIlosc();
        p = PodajCeneDet();
        break;
    case 2:
        q = PodajIlosc();
        p = PodajCeneMag();
        break;
    case 3:
        q = PodajIloscPlus();
        p = PodajCenePoRab();
        break;
    case 4:
        q = PodajIloscPlus();
        p = PodajCeneDet();
        break;
    case 5:
        q = PodajIloscPlus();
        p = partie && metoda == 7 && typDok == 16 ? PodajCenePrzedRab() : PodajCeneMag();
        break;
    case 6:
        q = PodajIloscMinus();
        p = PodajCenePoRab();
        break;
    case 7:
        q = PodajIloscMinus();
        p = PodajCeneDet();
        break;
    // Takes kind 8, and also any number outside 0 to 7.
    default:
        q = PodajIloscMinus();
        p = PodajCeneMag();
        break;
    }
    Currency v = PodajWartosc();
    if (zmienCene)
        p = cena;
    if (zmienWartosc)
        v = wartosc;
    auto zaokr = [d](TLiczba6 x) { return x.Round(d); };
    auto iloczyn = [d](TLiczba6 a, TLiczba6 b) { return TLiczba6::Iloczyn(a, b, d); };

    // Modes 0 and 1 leave the whole calculation to ObliczWartoscNettoIVat, so the line value and
    // the method play no part in them.
    if (tryb == 0 || tryb == 1) {
        ObliczWartoscNettoIVat(netto, podatek, r, q, p, tryb == 1, d == 2);
        return;
    }
    const bool brutto = tryb == 3;
    // From the value: a gross sum G or a net sum gives the VAT, the net is what remains.
    auto zBrutto = [&](TLiczba6 g, int stawka) {
        podatek = ObliczVatOdBrutto(stawka, g, d);
        netto = g - podatek;
    };
    auto zNetto = [&](TLiczba6 n, int stawka) {
        netto = n;
        podatek = ObliczVatOdNetto(stawka, n, d);
    };
    if (RodzajDokumentu(rodzajCeny)) {
        if (metoda == 2 || metoda == 4 || metoda == 5) {
            // The gross is built at the line's own rate and split below at the rate in force. A
            // net value of 100.00 at 23% gives 123.00 gross, and an imposed rate of 8% then takes
            // 9.11 of it as VAT and leaves 113.89 net.
            TLiczba6 b = brutto ? ObliczBrutto(r0, TLiczba6(v), d) : zaokr(v);
            const Currency plus = PodajIloscPlus();
            const Currency minus = PodajIloscMinus();
            if (rodzajCeny == 3 || rodzajCeny == 6) {
                const Currency swoja = rodzajCeny == 3 ? plus : minus;
                const Currency druga = rodzajCeny == 3 ? minus : plus;
                if (swoja.IsZero()) {
                    netto = podatek = TLiczba6();
                    return;
                }
                // One value covers both quantities, so each side gets its share by quantity. With
                // a value of 100.00, plus 3 and minus 1, kind 3 gets 75.00 and kind 6 gets 25.00.
                // If the other side is zero, the whole value stays here.
                if (!druga.IsZero())
                    b = TLiczba6::MulDiv(b, swoja, swoja + druga, d);
            }
            if (brutto)
                zBrutto(b, r);
            else
                zNetto(b, r);
            return;
        }
        if (metoda == 9) {
            bool ujemna = v < Currency();
            // In method 9 the sign of the value picks the side. A value of -50.00 gives 0 for kind
            // 3, 50.00 for kind 6 and -50.00 for kind 0; a value of 0 counts as the plus side.
            if ((!ujemna && rodzajCeny == 6) || (ujemna && rodzajCeny == 3)) {
                netto = podatek = TLiczba6();
                return;
            }
            const TLiczba6 x = ujemna ? -v : v;
            if (brutto)
                zBrutto(ObliczBrutto(r, x, d), r);
            else
                zNetto(zaokr(x), r);
            if (ujemna && rodzajCeny == 0) {
                netto = -netto;
                podatek = -podatek;
            }
            return;
        }
        const Currency wielkosc = PodajIleWZgrzewce();
        if (metoda == 8 && v > Currency() && wielkosc > Currency()) {
            // The value is the price of one pack here, so the quantity is turned back into packs:
            // 24 pieces in packs of 12 are 2 packs, and at 30.00 a pack the line is worth 60.00.
            const Currency opakowania = PomnozPodziel(q, Currency::FromInt(1), wielkosc, 3);
            if (brutto) {
                const TLiczba6 cenaBrutto = ObliczBrutto(r0, TLiczba6(v), d);
                zBrutto(iloczyn(cenaBrutto, opakowania), r0);
            } else {
                zNetto(iloczyn(zaokr(v), opakowania), r);
            }
            return;
        }
    }
    if (brutto) {
        const TLiczba6 cenaBrutto = ObliczBrutto(r, TLiczba6(p), d);
        zBrutto(iloczyn(cenaBrutto, q), r);
        return;
    }
    // Warehouse prices keep their further decimals unless FZaokraglacCenyMag is set. With d = 2, a
    // price of 1.2345 times 100 gives 123.45 unrounded, but 123.00 once the price is cut to 1.23.
    const TLiczba6 cenaNetto = RodzajMagazynowy(rodzajCeny) && !FZaokraglacCenyMag ? TLiczba6(p) : zaokr(p);
    zNetto(iloczyn(cenaNetto, q), r);
}

// --- Setters ---------------------------------------------------------------------------------------------

namespace DmQORPozycjeDok_Wartosci_detail
{

// The discount of a setter: checked into its range, negative (a mark-up) only where the document allows it.
struct TRabat {
    TRabat(bool narzut, Currency rabat) : Modyfikator(narzut, false) { Modyfikator.UstawWartosc(rabat); }
    Currency Wartosc() const { return Modyfikator.PodajWartosc(); }
    TQORRabatKontrahenta Modyfikator;
};

void UstawIlosci(TWartosciPozycji& k, Currency plus, Currency minus)
{
    k.IloscPlus = plus;
    k.IloscMinus = minus;
}

Currency Ilosc(const TWartosciPozycji& k)
{
    // Each side is rounded to 3 places before the subtraction, as the stock code does, while
    // UstawIlosci stores the quantities as given.
    return k.IloscPlus.Round(3) - k.IloscMinus.Round(3);
}

Currency Nieujemna(Currency c)
{
    return c < Currency() ? Currency() : c;
}

} // namespace DmQORPozycjeDok_Wartosci_detail

void TDmQORPozycjeDok::UstawPoziomCenICeneDomyslna(int poziom, Currency cena)
{
    TWartosciPozycji& k = Kopia();
    k.PoziomCen = poziom;
    k.CenaDomyslna = cena;
    ZapiszWartosci(k);
}

void TDmQORPozycjeDok::UstawIlosciICene(Currency cena, Currency iloscPlus, Currency iloscMinus)
{
    TWartosciPozycji& k = Kopia();
    k.IleWZgrzewce = Currency();
    UstawIlosci(k, iloscPlus, iloscMinus);
    k.Metoda = 0;
    k.CenaPrzedRab = cena;
    k.RabatProc = Currency();
    k.CenaPoRab = cena;
    k.Wartosc = ObliczWartosc(Ilosc(k), cena);
    ZapiszWartosci(k);
}

// The price after discount is the input here; the price before discount is worked back from it,
// rounded to 4 places, and the checked discount.
void TDmQORPozycjeDok::UstawIlosciICeny(Currency cenaPoRab, Currency iloscPlus, Currency rabat,
                                        Currency iloscMinus)
{
    const TRabat r(CzyNarzutZamiastRabatu(), rabat);
    TWartosciPozycji& k = Kopia();
    k.IleWZgrzewce = Currency();
    UstawIlosci(k, iloscPlus, iloscMinus);
    k.Metoda = 1;
    k.RabatProc = r.Wartosc();
    k.CenaPoRab = cenaPoRab;
    k.Wartosc = ObliczWartosc(Ilosc(k), cenaPoRab);
    k.CenaPrzedRab = r.Modyfikator.WyliczCenePrzedRabatem(cenaPoRab.Round(4));
    ZapiszWartosci(k);
}

void TDmQORPozycjeDok::UstawIlosciIWartosci(Currency wartoscPlus, Currency iloscPlus, Currency rabat,
                                            Currency wartoscMinus, Currency iloscMinus)
{
    const TRabat r(CzyNarzutZamiastRabatu(), rabat);
    TWartosciPozycji& k = Kopia();
    k.IleWZgrzewce = Currency();
    UstawIlosci(k, iloscPlus, iloscMinus);
    k.Metoda = 2;
    k.RabatProc = r.Wartosc();
    Currency q;
    Currency w;
    // The unit price is an average over the sides that have a quantity and a value of the same
    // sign; a plus side with both negative counts by its absolute amounts. Plus 3 for 30.00 and
    // minus 1 for 12.00 give 42.00 / 4 = 10.50, while Wartosc stays the difference, 18.00.
    if (iloscPlus > Currency() && wartoscPlus > Currency()) {
        q = iloscPlus;
        w = wartoscPlus;
    } else if (iloscPlus < Currency() && wartoscPlus < Currency()) {
        q = -iloscPlus;
        w = -wartoscPlus;
    }
    if (iloscMinus > Currency() && wartoscMinus > Currency()) {
        q += iloscMinus;
        w += wartoscMinus;
    }
    const Currency cena = PodzielIZaokraglij(4, w, q);
    k.Wartosc = wartoscPlus - wartoscMinus;
    k.CenaPoRab = cena;
    k.CenaPrzedRab = r.Modyfikator.WyliczCenePrzedRabatem(cena);
    ZapiszWartosci(k);
}

// Quantities come in packs and are stored in pieces. A pack price of 30.00, size 12 and 2 packs
// give 24 pieces at 2.50 each, with Wartosc left at 30.00 for method 8 to multiply by the packs.
void TDmQORPozycjeDok::UstawIlosciWOpakowaniach(Currency cenaOpakowania, Currency wielkosc,
                                                Currency opakowaniaPlus, Currency rabat,
                                                Currency opakowaniaMinus)
{
    const TRabat r(CzyNarzutZamiastRabatu(), rabat);
    TWartosciPozycji& k = Kopia();
    const Currency s = wielkosc.Round(3);
    k.IleWZgrzewce = s;
    UstawIlosci(k, PomnozPodziel(opakowaniaPlus, s, Currency::FromInt(1), 3),
                PomnozPodziel(opakowaniaMinus, s, Currency::FromInt(1), 3));
    k.Metoda = 8;
    k.RabatProc = r.Wartosc();
    const Currency cena = PodzielIZaokraglij(4, cenaOpakowania, s);
    k.Wartosc = cenaOpakowania;
    k.CenaPoRab = cena;
    k.CenaPrzedRab = r.Modyfikator.WyliczCenePrzedRabatem(cena);
    ZapiszWartosci(k);
}

// One of the three figures is derived from the other two: variant 1 finds the price before
// discount, variant 2 the discount, and any other variant the price after discount. The argument
// for the derived figure is ignored.
void TDmQORPozycjeDok::UstawCenyZRabatem(int wariant, Currency cenaPrzed, Currency cenaPo, Currency rabat,
                                         Currency iloscPlus, Currency wielkosc, Currency iloscMinus)
{
    TRabat r(CzyNarzutZamiastRabatu(), rabat);
    const int stawka = CzyCenySpBrutto() ? PodajStawke() : 0;
    if (wariant == 1) {
        cenaPrzed = r.Modyfikator.PodniesCeneNetto(stawka, cenaPo);
    } else if (wariant == 2) {
        const Currency grosz = Currency::FromRaw(100);
        // Both prices are rounded to 2 places and lifted to at least grosz, so the discount is
        // never worked out from a zero or negative price.
        r.Modyfikator.WyliczZCen(nullptr, std::max(cenaPrzed.Round(2), grosz),
                                 std::max(cenaPo.Round(2), grosz));
    } else {
        cenaPo = r.Modyfikator.ObnizCeneNetto(stawka, cenaPrzed);
    }
    TWartosciPozycji& k = Kopia();
    k.IleWZgrzewce = Nieujemna(wielkosc);
    UstawIlosci(k, iloscPlus, iloscMinus);
    k.Metoda = 3;
    k.CenaPrzedRab = cenaPrzed;
    k.RabatProc = r.Wartosc();
    k.CenaPoRab = cenaPo;
    k.Wartosc = ObliczWartosc(Ilosc(k), cenaPo);
    ZapiszWartosci(k);
}

void TDmQORPozycjeDok::UstawCenePrzedRabatem(Currency cenaPrzed, Currency iloscPlus, Currency rabat,
                                             Currency wielkosc, Currency iloscMinus)
{
    UstawCenyZRabatem(0, cenaPrzed, Currency(), rabat, iloscPlus, wielkosc, iloscMinus);
}

// The value is stored as given and not recomputed from the price, and method 4 makes the
// calculation start from it.
void TDmQORPozycjeDok::UstawCeneIWartosc(Currency cenaPrzed, Currency wartosc, Currency iloscPlus,
                                         Currency wielkosc, Currency iloscMinus)
{
    const int stawka = CzyCenySpBrutto() ? PodajStawke() : 0;
    TWartosciPozycji& k = Kopia();
    k.IleWZgrzewce = Nieujemna(wielkosc);
    UstawIlosci(k, iloscPlus, iloscMinus);
    k.Metoda = 4;
    k.CenaPrzedRab = cenaPrzed;
    k.RabatProc = Currency();
    k.CenaPoRab = ZaokraglijNettoPrzezBrutto(stawka, cenaPrzed);
    k.Wartosc = wartosc;
    ZapiszWartosci(k);
}

void TDmQORPozycjeDok::UstawObieCeny(Currency cenaPrzed, Currency iloscPlus, Currency iloscMinus,
                                     Currency cenaPo)
{
    TWartosciPozycji& k = Kopia();
    k.IleWZgrzewce = Currency();
    UstawIlosci(k, iloscPlus, iloscMinus);
    k.Metoda = 6;
    k.RabatProc = Currency();
    k.CenaPrzedRab = cenaPrzed;
    k.CenaPoRab = cenaPo;
    // A negative price after discount counts as zero in the value, although CenaPoRab keeps it as
    // given.
    k.Wartosc = ObliczWartosc(Ilosc(k), Nieujemna(cenaPo));
    ZapiszWartosci(k);
}

void TDmQORPozycjeDok::UstawObieCenyPrzychodu(Currency cenaPrzed, Currency iloscPlus, Currency cenaPo)
{
    UstawObieCeny(cenaPrzed, iloscPlus, Currency(), cenaPo);
}

// Moves the current position: on a match it stays on the line found, otherwise on the last line.
bool TDmQORPozycjeDok::CzyJestTowar(int towId)
{
    for (int i = 0; i < PodajLiczbePozycji(); ++i) {
        UstawPozycje(i);
        if (PodajTowId() == towId)
            return true;
    }
    return false;
}

void TDmQORPozycjeDok::UstawTowar(TDmQORTowar& towar, int magId)
{
    TWartosciPozycji& k = Kopia();
    k.TypTowaru = towar.PodajTypTowaru();
    k.Stawka = towar.PodajStawke();
    k.CenaDet = towar.PodajCeneDet();
    // Without a warehouse the line keeps the CenaMag it already had.
    if (magId >= 0)
        k.CenaMag = towar.PodajCeneMag(magId);
    ZapiszWartosci(k);
    // Without text 46 a line under split payment never enters the split-payment VAT breakdown.
    static constexpr int TypyMPP[] = {2, 4, 5, 26, 33, 34, 35, 49};
    if (std::ranges::find(TypyMPP, PodajTypDok()) != std::end(TypyMPP))
        UstawTekstPozycji(46, towar.CzyPodlegaMPP() ? QStringLiteral("1") : QString());
    const QString gtu = towar.PodajGrupeGTU();
    if (PodajDokument() && PodajDokument()->CzyWymagaGrupGTU() && !gtu.trimmed().isEmpty())
        UstawTekstPozycji(54, gtu);
}
