/*
 * Adds up the values of a document's lines into its totals, its breakdown by VAT rate and its
 * numbered amounts, and maintains the goods groups kept as line texts. The recalculation chooses
 * price modes from the document type, walks the lines into rounded running sums, corrects VAT per
 * rate, and collects all results before setting the first one. An interruption or an excessive
 * total therefore leaves the document's totals as they were. Full runs end by refreshing the goods
 * groups. The methods that walk the lines do so through UstawPozycje, so they move the current
 * line.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/CzesciDokumentu.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/LiniaPozycji.h"
#include "documents/ZbiorTypow.h"
#include "framework/Liczba6.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <mutex>
#include <set>

namespace DmQORPozycjeDok_Sumy_detail
{

// Net and tax travel together, so that a change of sign applies to both.
struct TPara {
    TLiczba6 Netto;
    TLiczba6 Podatek;
    TPara Odwrocona() const { return {-Netto, -Podatek}; }
};

// A running sum: every addition is rounded at once.
struct TSuma {
    TLiczba6 Netto;
    TLiczba6 Podatek;
    void Dodaj(TPara p, int miejsca)
    {
        Netto = (Netto + p.Netto).Round(miejsca);
        Podatek = (Podatek + p.Podatek).Round(miejsca);
    }
};

// The rows of a breakdown, in descending order of the rate.
class TRozbicie
{
public:
    // Starts from stored rows when a recalculation continues; if two rows had the same rate, the
    // later would replace the earlier.
    explicit TRozbicie(const QList<TWierszRozbicia>& wiersze = {})
    {
        for (const TWierszRozbicia& w : wiersze)
            FWiersze[w.Stawka] = w;
    }
    // The row for a rate appears at its first addition, which is why the rate is set each time.
    // Document values use miejscaDok places, while the Det values are kept at two.
    void Dodaj(int stawka, TPara dok, TPara det, int miejscaDok)
    {
        TWierszRozbicia& w = FWiersze[stawka];
        w.Stawka = stawka;
        w.Netto = (w.Netto + dok.Netto).Round(miejscaDok);
        w.Podatek = (w.Podatek + dok.Podatek).Round(miejscaDok);
        w.NettoDet = (w.NettoDet + det.Netto).Round(2);
        w.PodatekDet = (w.PodatekDet + det.Podatek).Round(2);
    }
    std::map<int, TWierszRozbicia, std::greater<int>>& Wiersze() { return FWiersze; }
    QList<TWierszRozbicia> Lista() const
    {
        QList<TWierszRozbicia> l;
        for (const auto& [s, w] : FWiersze)
            l.append(w);
        return l;
    }

private:
    std::map<int, TWierszRozbicia, std::greater<int>> FWiersze;
};

// Packs two choices into one number: 2 stands for VAT computed from values and 1 for gross prices,
// so both together give 3.
int Tryb(bool wartosc, bool brutto)
{
    return (wartosc ? 2 : 0) + (brutto ? 1 : 0);
}

// VAT recomputed from the rate's sum: from the net in mode 2, from the gross in mode 3.
void PrzeliczStawke(int tryb, int stawka, TLiczba6& n, TLiczba6& v, int miejsca)
{
    // Modes 0 and 1 match neither branch and keep the sum of the lines' own VAT.
    if (tryb == 2) {
        v = ObliczVatOdNetto(stawka, n, miejsca);
    } else if (tryb == 3) {
        // The gross is held fixed and the net takes the difference. With n 100.00 and v 22.99 the
        // gross is 122.99; if the VAT comes out as 23.00, n becomes 99.99.
        const TLiczba6 g = n + v;
        v = ObliczVatOdBrutto(stawka, g, miejsca);
        n = g - v;
    }
}

} // namespace DmQORPozycjeDok_Sumy_detail

using namespace DmQORPozycjeDok_Sumy_detail;

// With tylkoMagazynowe only warehouse sums and the amounts based on them are written. A
// pierwszaPozycja above 0 continues an earlier run: the breakdown starts from the stored rows, and
// most other fields grow by the new lines. Throws EQORPrzerwanie when interrupted and EQORWDError
// when a value exceeds the limit, in both cases before any total is set.
void TDmQORPozycjeDok::PrzeliczSumy(bool tylkoMagazynowe, TPostep* postep, int pierwszaPozycja, int procentOd,
                                    int procentDo, QList<TWierszRozbicia>* rozbicieMPP)
{
    TDmQORDokument* dok = PodajDokument();
    if (!dok)
        return;
    const bool pelny = !tylkoMagazynowe;
    const int T = dok->PodajTypDok();
    const int parametr585 = Wykazy->PodajParametr(585)->GetAsInteger();
    const bool przeliczDet = parametr585 != 0;
    // Types 2, 3, 4, 26, 27 and 50 with CzyOpcja2 keep the lines' VAT in the document values even
    // when the parameter asks for recalculation; the Det values are still recalculated.
    const bool przeliczDok = parametr585 != 0 && !(TypWsrod(T, {2, 3, 4, 26, 27, 50}) && dok->CzyOpcja2());
    FZaokraglacCenyMag = Wykazy->PodajParametr(566)->GetAsInteger() != 0;
    const bool spBrutto = CzyCenySpBrutto();
    const bool zakBrutto = CzyCenyZakBrutto();
    const bool partie = Wykazy->CzyPracaZPartiami();
    const int poziom = dok->PodajPoziomCen();
    const int opcja1 = dok->PodajOpcja1Bin();
    const bool opcja3 = dok->CzyOpcja3();
    const bool opcja4 = dok->CzyOpcja4();

    // Which prices the document shows, and whether VAT at sale (Vs) and purchase (Vz) prices comes from
    // values.
    bool sprzedaz = false;
    // Types not named below keep these defaults: purchase prices, with VAT from values in both
    // modes.
    bool vs = true;
    bool vz = true;
    if (TypWsrod(T, {1, 2, 3, 4, 26, 27, 30, 47, 50, 81, 82, 85, 86, 87, 91, 114, 127, 128})) {
        vs = opcja3;
    } else if (TypWsrod(T, {5,  8,  20, 21, 22, 24, 28, 33, 34, 35,  36, 37,
                            38, 40, 48, 49, 59, 60, 66, 75, 76, 119, 125})) {
        sprzedaz = true;
    } else if (TypWsrod(T, {6, 7, 80})) {
        sprzedaz = opcja1 == 0;
        vs = opcja1 == 0 || opcja3;
    } else if (TypWsrod(T, {14, 16, 17})) {
        sprzedaz = poziom >= 1 && poziom <= 4;
        vs = vz = opcja4;
    } else if (T == 18) {
        sprzedaz = true;
        vs = opcja4;
        vz = false;
    } else if (T == 19) {
        sprzedaz = true;
        vs = vz = false;
    } else if (T == 100) {
        vs = vz = opcja4;
    }
    // Type 18 without opcja4 and with gross sale prices has vs and vz false, which gives trybDok
    // 1, trybDet 1 and trybMag 0. The warehouse mode is 0 or 2, never a gross one.
    const int trybDok = sprzedaz ? Tryb(vs, spBrutto) : Tryb(vz, zakBrutto);
    const int trybDet = Tryb(vs, spBrutto);
    const int trybMag = vz ? 2 : 0;
    // With lots the warehouse sums, and the document sums of a stock-taking at purchase prices, keep six
    // decimals until they are stored with four.
    const int md = partie && (T == 16 || T == 17) && poziom == 6 ? 6 : 2;
    const int mm = partie ? 6 : 2;

    // Keeps the range at least one percent wide and within 0 to 100: 40 and 30 become 40 and 41,
    // and 120 and 50 become 99 and 100.
    procentOd = std::clamp(procentOd, 0, 99);
    procentDo = procentDo < procentOd + 1 ? procentOd + 1 : std::min(procentDo, 100);
    int pokazany = procentOd;
    if (postep)
        postep->UstawProcent(procentOd);

    // Only the main breakdown is reloaded. The other sums start at zero and cover just the new
    // lines, which is why ustaw adds the old field values to them.
    const bool kontynuacja = pierwszaPozycja > 0;
    TRozbicie rozbicie(pelny && !kontynuacja ? QList<TWierszRozbicia>()
                                             : CzesciDokumentu().PodajRozbicie(*dok));
    TRozbicie uslugi;
    TRozbicie mpp;
    TSuma mag, magUslugi, sA, sB, sC, sD, sE, sF;
    TLiczba6 opak1, opak2, opakMag;
    // Line values rewritten for type 100, applied only once every total is known to fit.
    QList<std::pair<int, Currency>> noweWartosci;
    const bool typStanu = T == 16 || T == 17;

    for (int i = std::max(pierwszaPozycja, 0); i < PodajLiczbePozycji(); ++i) {
        const int n = PodajLiczbePozycji();
        const int p = procentOd + (procentDo - procentOd) * i / n;
        // Interruption is checked only when the shown percent changes, so at most about a hundred
        // times however long the document is. In a range of 0 to 100 with 200 lines, line index 50
        // gives 25.
        if (postep && p != pokazany) {
            if (postep->CzyPrzerwac())
                throw EQORPrzerwanie();
            postep->UstawProcent(p);
            pokazany = p;
        }
        UstawPozycje(i);
        // In a type 100 document lines of type 4 are subtracted, so all their pairs are negated
        // before being added.
        const bool odwroc = T == 100 && PodajTypPoz() == 4;
        // Reads the current line's net and tax in the given mode; rodzaj selects which of the
        // line's values is taken.
        auto para = [&](int tryb, int rodzaj) {
            TPara x;
            PodajWartosciPozycjiWTrybie(x.Netto, x.Podatek, tryb, rodzaj);
            return x;
        };
        TPara dokP, detP;
        if (pelny) {
            // Types 16 and 17 take value kinds 3, 4 and 5 for their main sums; kinds 0, 1 and 2
            // are read again further down for the split by sign.
            dokP = para(trybDok, typStanu ? 3 : 0);
            detP = para(trybDet, typStanu ? 4 : 1);
        }
        TPara magP = para(trybMag, typStanu ? 5 : 2);
        // Taken before the reversal below, so the line keeps its value with its own sign while the
        // totals subtract it.
        if (T == 100 && pelny && dok->CzyOpcja2() && PodajMetode() == 1)
            noweWartosci.append({i, dokP.Netto.DoCurrency()});
        if (odwroc) {
            dokP = dokP.Odwrocona();
            detP = detP.Odwrocona();
            magP = magP.Odwrocona();
        }
        const int stawka = PodajStawke();
        const bool towarUslugowy = PodajTypTowaru() == 2;
        if (pelny) {
            int narzucona = 0;
            // When the document imposes a rate, the document values go to the row of that rate and
            // the Det values stay under the goods' own rate. The empty pair adds zero to the other
            // half of each row.
            if (PodajStawkeDokumentu(narzucona)) {
                rozbicie.Dodaj(narzucona, dokP, {}, md);
                rozbicie.Dodaj(stawka, {}, detP, md);
            } else {
                rozbicie.Dodaj(stawka, dokP, detP, md);
            }
            if (towarUslugowy)
                uslugi.Dodaj(stawka, dokP, detP, md);
        }
        auto znak = [odwroc](TPara x) { return odwroc ? x.Odwrocona() : x; };
        if (typStanu) {
            if (pelny) {
                // The sign of the net decides the side for net and tax together, and the negative
                // side is summed as positive amounts. Lines of 30 and -12 give sA 30 and sB 12, so
                // amount 1 becomes 18 and amount 7 becomes 30.
                const TPara k0 = znak(para(trybDok, 0));
                const TPara k1 = znak(para(trybDet, 1));
                (k0.Netto >= TLiczba6() ? sA : sB).Dodaj(k0.Netto >= TLiczba6() ? k0 : k0.Odwrocona(), md);
                (k1.Netto >= TLiczba6() ? sC : sD).Dodaj(k1.Netto >= TLiczba6() ? k1 : k1.Odwrocona(), 2);
            }
            const TPara k2 = znak(para(trybMag, 2));
            (k2.Netto >= TLiczba6() ? sE : sF).Dodaj(k2.Netto >= TLiczba6() ? k2 : k2.Odwrocona(), mm);
        } else if (T == 1 || T == 30) {
            if (pelny) {
                sA.Dodaj(znak(para(trybDok, 3)), md);
                sB.Dodaj(znak(para(trybDok, 6)), md);
            }
        } else if (TypWsrod(T, {25, 78, 88, 115})) {
            // Lines with a zero or negative quantity are left out of these amounts, though they
            // still count in the main totals.
            if (pelny && PodajIlosc() > Currency()) {
                sA.Dodaj(dokP, md);
                sC.Dodaj(detP, 2);
            }
        } else if (T == 82) {
            if (pelny) {
                sA.Dodaj(znak(para(trybDok, 3)), md);
                sC.Dodaj(znak(para(trybDet, 4)), 2);
            }
            sE.Dodaj(znak(para(trybMag, 5)), mm);
        } else if (T == 20 && PodajTypTowaru() == 1) {
            if (pelny) {
                // Positive and negative lines are gathered apart as gross amounts: net -10.00 with
                // tax -2.30 adds 12.30 to opak2. A line with zero net enters neither.
                if (dokP.Netto > TLiczba6())
                    opak1 = (opak1 + dokP.Netto + dokP.Podatek).Round(md);
                else if (dokP.Netto < TLiczba6())
                    opak2 = (opak2 - dokP.Netto - dokP.Podatek).Round(md);
            }
            opakMag = (opakMag + magP.Netto).Round(mm);
        }
        if (pelny && TypWsrod(T, {4, 5, 33, 34, 35, 49, 2, 26, 81, 91}) &&
            PodajTekstPozycji(46) == QStringLiteral("1"))
            mpp.Dodaj(stawka, dokP, detP, 2);
        mag.Dodaj(magP, mm);
        if (towarUslugowy)
            magUslugi.Dodaj(magP, mm);
    }

    // Per rate: VAT recomputed from the rate's sum where the document computes it from values.
    TSuma suma, sumaDet, sumaUslug, sumaDetUslug;
    TLiczba6 podatekMPP;
    // Corrects each rate's row in place and sums the corrected rows, so the stored breakdown and
    // the totals agree. With tylkoDokument the Det part of the row is left as gathered.
    auto przebieg = [&](TRozbicie& r, TSuma& s, TSuma& sd, bool tylkoDokument) {
        for (auto& [st, w] : r.Wiersze()) {
            TLiczba6 n = w.Netto.Round(md);
            TLiczba6 v = w.Podatek.Round(md);
            TLiczba6 nd = w.NettoDet.Round(2);
            TLiczba6 vd = w.PodatekDet.Round(2);
            // The correction works on the sum of a rate and not on single lines, because line
            // roundings would otherwise add up in the total.
            if (przeliczDok)
                PrzeliczStawke(trybDok, st, n, v, md);
            if (przeliczDet && !tylkoDokument)
                PrzeliczStawke(trybDet, st, nd, vd, 2);
            w.Netto = n;
            w.Podatek = v;
            if (!tylkoDokument) {
                w.NettoDet = nd;
                w.PodatekDet = vd;
            }
            s.Dodaj({n, v}, md);
            sd.Dodaj({nd, vd}, 2);
        }
    };
    if (pelny) {
        przebieg(rozbicie, suma, sumaDet, false);
        przebieg(uslugi, sumaUslug, sumaDetUslug, false);
        TSuma smpp, smppDet;
        przebieg(mpp, smpp, smppDet, true);
        podatekMPP = smpp.Podatek;
    }

    // Every value is known before any is written: a total beyond what a field holds changes nothing.
    QList<std::pair<int, Currency>> pola; // Kwota number (1..12) or a negative field code, and the value
    enum {
        fNetto = -1,
        fPodatek = -2,
        fNettoDet = -3,
        fPodatekDet = -4,
        fNettoUslugi = -5,
        fPodatekUslugi = -6,
        fNettoDetUslugi = -7,
        fPodatekDetUslugi = -8,
        fNettoMag = -9,
        fPodatekMag = -10,
        fNettoMagUslugi = -11,
        fPodatekMagUslugi = -12
    };
    // Supplies the old value for a continued run. The four main totals fall to the default, but
    // ustaw never asks for them, since they are passed with dodaj false.
    auto stara = [&](int pole) -> Currency {
        switch (pole) {
        case fNettoUslugi:
            return dok->PodajNettoUslugi();
        case fPodatekUslugi:
            return dok->PodajPodatekUslugi();
        case fNettoDetUslugi:
            return dok->PodajNettoDetUslugi();
        case fPodatekDetUslugi:
            return dok->PodajPodatekDetUslugi();
        case fNettoMag:
            return dok->PodajNettoMag();
        case fPodatekMag:
            return dok->PodajPodatekMag();
        case fNettoMagUslugi:
            return dok->PodajNettoMagUslugi();
        case fPodatekMagUslugi:
            return dok->PodajPodatekMagUslugi();
        default:
            return pole > 0 ? dok->PodajKwota(pole) : Currency();
        }
    };
    // With a first line above 0 most fields add to what the document holds; a field holds four decimals.
    auto ustaw = [&](int pole, TLiczba6 x, bool dodaj = true) {
        // In a continued run a field holding 120.00 with 30.00 from the new lines becomes 150.00.
        // The sum is made in six decimals and turned into Currency only here.
        pola.append({pole, (TLiczba6(kontynuacja && dodaj ? stara(pole) : Currency()) + x).DoCurrency()});
    };
    if (pelny) {
        // These four replace the old values even in a continued run, because the reloaded
        // breakdown already contains the earlier lines; adding would count them twice.
        ustaw(fNetto, suma.Netto, false);
        ustaw(fPodatek, suma.Podatek, false);
        ustaw(fNettoDet, sumaDet.Netto, false);
        ustaw(fPodatekDet, sumaDet.Podatek, false);
        ustaw(fNettoUslugi, sumaUslug.Netto);
        ustaw(fPodatekUslugi, sumaUslug.Podatek);
        ustaw(fNettoDetUslugi, sumaDetUslug.Netto);
        ustaw(fPodatekDetUslugi, sumaDetUslug.Podatek);
        if (typStanu) {
            ustaw(1, sA.Netto - sB.Netto);
            ustaw(2, sA.Podatek - sB.Podatek);
            ustaw(3, sC.Netto - sD.Netto);
            ustaw(4, sC.Podatek - sD.Podatek);
            ustaw(7, sA.Netto);
            ustaw(8, sA.Podatek);
            ustaw(9, sC.Netto);
            ustaw(10, sC.Podatek);
        } else if (T == 1 || T == 30) {
            ustaw(1, sA.Netto);
            ustaw(2, sA.Podatek);
            ustaw(3, sB.Netto);
            ustaw(4, sB.Podatek);
        } else if (TypWsrod(T, {25, 78, 88, 115, 82})) {
            ustaw(1, sA.Netto);
            ustaw(2, sA.Podatek);
            ustaw(3, sC.Netto);
            ustaw(4, sC.Podatek);
        } else if (T == 20) {
            ustaw(1, opak1);
            ustaw(2, opak2);
        } else if (TypWsrod(T, {4, 5, 33, 34, 35, 49})) {
            // Amount 6 takes the tax gathered in mpp, and types 2, 26, 81 and 91 store the same
            // sum negated.
            ustaw(6, podatekMPP);
        } else if (TypWsrod(T, {2, 26, 81, 91})) {
            ustaw(6, -podatekMPP);
        }
    }
    ustaw(fNettoMag, mag.Netto);
    ustaw(fPodatekMag, mag.Podatek);
    ustaw(fNettoMagUslugi, magUslugi.Netto);
    ustaw(fPodatekMagUslugi, magUslugi.Podatek);
    if (typStanu) {
        ustaw(5, sE.Netto - sF.Netto);
        ustaw(6, sE.Podatek - sF.Podatek);
        ustaw(11, sE.Netto);
        ustaw(12, sE.Podatek);
    } else if (T == 82) {
        ustaw(5, sE.Netto);
        ustaw(6, sE.Podatek);
    } else if (T == 20) {
        ustaw(11, opakMag);
    }
    // The stock-taking at purchase prices with lots shows the warehouse values as its document values.
    if (typStanu && partie && poziom == 6) {
        // The values are looked up by field number, with the last entry for a number winning.
        QHash<int, Currency> kwoty;
        for (const auto& [pole, x] : pola)
            kwoty[pole] = x;
        // Copies amounts 5, 6, 11 and 12 over 1, 2, 7 and 8. The copies are appended behind the
        // earlier entries for the same numbers and win because the setters run in list order.
        for (auto [z, na] : {std::pair(5, 1), std::pair(6, 2), std::pair(11, 7), std::pair(12, 8)})
            if (kwoty.contains(z))
                pola.append({na, kwoty.value(z)});
    }
    // Both lists are tested in full before the first setter, so one excessive value stops the
    // whole write.
    for (const auto& [pole, x] : pola)
        if (x.Abs() > LimitZapisu)
            throw EQORWDError(2006);
    for (const auto& [i, x] : noweWartosci)
        if (x.Abs() > LimitZapisu)
            throw EQORWDError(2006);

    for (const auto& [pole, x] : pola) {
        switch (pole) {
        case fNetto:
            dok->UstawNetto(x);
            break;
        case fPodatek:
            dok->UstawPodatek(x);
            break;
        case fNettoDet:
            dok->UstawNettoDet(x);
            break;
        case fPodatekDet:
            dok->UstawPodatekDet(x);
            break;
        case fNettoUslugi:
            dok->UstawNettoUslugi(x);
            break;
        case fPodatekUslugi:
            dok->UstawPodatekUslugi(x);
            break;
        case fNettoDetUslugi:
            dok->UstawNettoDetUslugi(x);
            break;
        case fPodatekDetUslugi:
            dok->UstawPodatekDetUslugi(x);
            break;
        case fNettoMag:
            dok->UstawNettoMag(x);
            break;
        case fPodatekMag:
            dok->UstawPodatekMag(x);
            break;
        case fNettoMagUslugi:
            dok->UstawNettoMagUslugi(x);
            break;
        case fPodatekMagUslugi:
            dok->UstawPodatekMagUslugi(x);
            break;
        default:
            dok->UstawKwota(pole, x);
            break;
        }
    }
    const int biezaca = PodajNumerPozycji();
    // Line values are written only now, after the limits have been checked for all of them.
    for (const auto& [i, x] : noweWartosci) {
        UstawPozycje(i);
        B().Wartosc = x;
    }
    if (biezaca >= 0)
        UstawPozycje(biezaca);
    // A warehouse-only run leaves the stored breakdown, rozbicieMPP and the goods groups
    // untouched.
    if (pelny) {
        CzesciDokumentu().UstawRozbicie(*dok, rozbicie.Lista());
        if (rozbicieMPP)
            *rozbicieMPP = mpp.Lista();
        OdswiezGrupyGTU();
    }
}

// Joins the distinct non-empty values of line text 54 with commas. The set sorts them and drops
// repeats, so lines with B, A, B and an empty text give "A,B"; without any group the result is
// empty.
QString TDmQORPozycjeDok::PodajGrupyGTU()
{
    std::set<QString> grupy;
    for (int i = 0; i < PodajLiczbePozycji(); ++i) {
        UstawPozycje(i);
        const QString g = PodajTekstPozycji(54);
        if (!g.isEmpty())
            grupy.insert(g);
    }
    return QStringList(grupy.begin(), grupy.end()).join(u',');
}

// Rewrites line text 54, which PodajGrupyGTU reads, from the goods table. Does nothing when the
// document needs no groups or has no lines.
void TDmQORPozycjeDok::OdswiezGrupyGTU()
{
    TDmQORDokument* dok = PodajDokument();
    if (!dok || !dok->CzyWymagaGrupGTU() || PodajLiczbePozycji() == 0)
        return;
    // The goods' groups are read once for the document's goods.
    QHash<int, QString> grupy;
    {
        TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
        std::lock_guard blokada(polaczenie.GetBlokada());
        for (int i = 0; i < PodajLiczbePozycji(); ++i) {
            UstawPozycje(i);
            const int towId = PodajTowId();
            if (grupy.contains(towId))
                continue;
            auto kursor = polaczenie.Otworz(QStringLiteral("select GrupaGTU from Towar where TowId = :Tow"),
                                            {{QStringLiteral("Tow"), towId}});
            QVariantList w;
            // Goods without a row are stored with an empty group, so they are not queried again
            // for further lines.
            grupy.insert(towId, kursor->Nastepny(w) ? TMField::NaTekst(w[0]).trimmed() : QString());
        }
    }
    for (int i = 0; i < PodajLiczbePozycji(); ++i) {
        UstawPozycje(i);
        // Overwrites the earlier text even when the group is empty, so a group no longer set on
        // the goods disappears from the line.
        UstawTekstPozycji(54, grupy.value(PodajTowId()));
    }
}

// Reads line text 51 as a number rounded to ten places. Empty or unparsable text gives 0, so a
// caller cannot tell these from a written zero.
double TDmQORPozycjeDok::PodajIloscZTekstuPozycji()
{
    const QString t = PodajTekstPozycji(51);
    if (t.isEmpty())
        return 0;
    return TxfTools::Round(TxfTools::TryFromString(t).value_or(0), 10);
}
