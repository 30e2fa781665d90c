/*
 * Computes two drink fees from a goods item's integration parameters. Each free function first
 * checks the parameter that switches its fee on, then fills a new data object, runs its
 * calculation and hands the results back. The object has to be new for the sugar fee, because the
 * calculation sets the components that apply and leaves the rest at their initial zero.
 */
#include "goods/OplataCukrowa.h"

#include "framework/Liczby.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/xfTools.h"

#include <cmath>

namespace
{

constexpr double OplataStala = 0.50;
constexpr double OplataKofeina = 0.10;
constexpr double OplataZaGram = 0.05;
constexpr double GranicaGramow = 5;
constexpr double LimitStawki = 1.20;
constexpr double LimitMLMalpki = 300;
constexpr double StawkaZaLitrAlkoholu = 25;

// Compared as currency at two places, so binary noise in a double just above a limit does not
// count as exceeding it.
bool WiekszeNa2Miejscach(double a, double b)
{
    return PorownajZDokladnoscia(2, Currency::FromDouble(a), Currency::FromDouble(b)) > 0;
}

} // namespace

void TQORDaneOplatyCukrowej::ObliczCukrowa()
{
    // A started gram counts as a whole one: 5000 stored thousandths give 5, while 5001 give 6.
    const double gramy = std::ceil(IleGramCukru / 1000.0);
    // Juices and electrolyte drinks skip only the fixed fee; the part for sugar above 5 g still
    // reaches them below.
    if ((gramy > 0 || SubstancjaSlodzaca) && !Sok && !RoztworWE) {
        if (gramy <= GranicaGramow)
            StalaDo5g = OplataStala;
        else
            StalaPowyzej5g = OplataStala;
    }
    if (KofeinaLubTauryna)
        Kofeina = OplataKofeina;
    if (gramy > GranicaGramow) {
        // For 8 g this is 3 * 0.05 = 0.15, which with the fixed 0.50 makes a rate of 0.65.
        const double zmienna = TxfTools::Round((gramy - GranicaGramow) * OplataZaGram, 2);
        if (Sok)
            ZmiennaSok = zmienna;
        else if (RoztworWE)
            ZmiennaRoztworWE = zmienna;
        else
            ZmiennaZwykla = zmienna;
    }
    StawkaCukrowa = TxfTools::Round(
        StalaDo5g + StalaPowyzej5g + ZmiennaZwykla + Kofeina + ZmiennaSok + ZmiennaRoztworWE, 2);
    // For 30 g the sum is 0.50 + 1.25 = 1.75, cut to 1.20; the components keep their full values.
    if (WiekszeNa2Miejscach(StawkaCukrowa, LimitStawki))
        StawkaCukrowa = LimitStawki;
    // Hundredths of a millilitre become litres: 150000 is 1.5 l, which at 0.65 gives 0.975, left
    // unrounded.
    OplataCukrowaJM = IleMLNapoju / 100.0 / 1000.0 * StawkaCukrowa;
}

void TQORDaneOplatyCukrowej::ObliczOdMalpek()
{
    const double ml = IleMLAlkoholu / 100.0;
    if (WiekszeNa2Miejscach(ml, LimitMLMalpki)) {
        StawkaOdMalpek = 0;
        OplataOdMalpekJM = 0;
        return;
    }
    // A stored 4000 is 40%, so the rate is 0.4 * 25 = 10.00 and a 200 ml bottle carries 2.00.
    StawkaOdMalpek = TxfTools::Round(ProcentAlkoholu / 10000.0 * StawkaZaLitrAlkoholu, 2);
    OplataOdMalpekJM = ml / 1000.0 * StawkaOdMalpek;
}

double ObliczOplateCukrowa(TDmQORTowar& towar, double& naJM, double& stala)
{
    naJM = 0;
    stala = 0;
    if (PodajParamIntegracji(towar, kOplataCukrowa) == 0)
        return 0;
    TQORDaneOplatyCukrowej dane;
    dane.IleMLNapoju = PodajParamIntegracji(towar, kIleMLNapoju);
    dane.IleGramCukru = PodajParamIntegracji(towar, kIleGramCukru);
    dane.SubstancjaSlodzaca = PodajParamIntegracji(towar, kSubstancjaSlodzaca) != 0;
    dane.KofeinaLubTauryna = PodajParamIntegracji(towar, kKofeina) != 0;
    dane.Sok = PodajParamIntegracji(towar, kSok) != 0;
    dane.RoztworWE = PodajParamIntegracji(towar, kRoztworWE) != 0;
    dane.ObliczCukrowa();
    naJM = dane.OplataCukrowaJM;
    stala = dane.CzescStala();
    return dane.StawkaCukrowa;
}

double ObliczOplateOdMalpek(TDmQORTowar& towar, double& naJM)
{
    naJM = 0;
    if (PodajParamIntegracji(towar, kOplataOdMalpek) == 0)
        return 0;
    TQORDaneOplatyCukrowej dane;
    dane.IleMLAlkoholu = PodajParamIntegracji(towar, kIleMLAlkoholu);
    dane.ProcentAlkoholu = PodajParamIntegracji(towar, kProcentAlkoholu);
    dane.ObliczOdMalpek();
    naJM = dane.OplataOdMalpekJM;
    return dane.StawkaOdMalpek;
}
