/*
 * Maps EDI document kinds to codes and descriptions and back, and answers questions about which
 * kinds belong to which group. Code and description lookups scan constant tables and return the
 * first match, so the functions share no changing state. Reading accepts more than writing: some
 * codes and aliases lead to a kind but are not given back for it. The default import kind is
 * worked out first and then passed through the availability check, so those two functions have to
 * stay in step.
 */
#include "config/RodzajeEdi.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"

#include <QLatin1String>
#include <algorithm>
#include <array>
#include <utility>

namespace
{
// The size is written out and has to equal the number of entries. A larger one would leave pairs
// of 0 and a null code at the end, and a blank text would then match kind 0 instead of counting as
// unknown.
const std::array<std::pair<int, const char*>, 44> Skroty{{
    {0, "PZ"},           {1, "MP"},
    {2, "ZD"},           {3, "ROZB"},
    {4, "WYM"},          {5, "DOST_PRAS"},
    {6, "ROZL_PRAS"},    {7, "KONTRAKT_DOST"},
    {8, "ZAM"},          {9, "ZWZ"},
    {10, "ZW_PAR"},      {11, "MW_ZAK"},
    {12, "MW_SP"},       {13, "WZR_ZAK"},
    {14, "WZR_SP"},      {15, "ZO_ZAK"},
    {16, "ZO_SP"},       {17, "ROZB_WYD_ZAK"},
    {18, "ROZB_WYD_SP"}, {19, "ZAM_ODB"},
    {20, "FW"},          {21, "FW_KOR"},
    {22, "FAKT_KLI"},    {23, "PRO_FORMA"},
    {24, "NOTA_KSG"},    {25, "SP_DET"},
    {26, "MM"},          {27, "RM"},
    {28, "PRZEC"},       {29, "PW"},
    {30, "RW"},          {31, "STRATA"},
    {32, "IMP_Z_KAS"},   {33, "HZC_ZMIANA"},
    {34, "HZC_PROMOCJA"}, {35, "FW_WE"},
    {36, "CENTR_KONTRAKT_DOST"}, {37, "CENNIK_DOST"},
    {38, "CENNIK_PROD"}, {39, "KALK_ZAM_ODB"},
    {41, "KONTRAKT_DOST_ILOSC"}, {42, "CENTR_KNTR_DST_ILSC"},
    // Codes that are read but never written.
    {43, "FAKT_DOST"},   {44, "FAKT_DOST_CENTR_MW"},
}};

// Codes read as another kind's code.
const std::array<std::pair<int, const char*>, 4> Zamienniki{{{9, "WZ"}, {12, "MW"}, {16, "ZO"}, {18, "KOR_WZ"}}};

// A null IdTlumaczenia marks a description that is used as written, without looking up a
// translation.
struct TOpisRodzaju {
    int Rodzaj;
    const char16_t* Opis;
    const char* IdTlumaczenia;
};
// The identifiers do not follow the kind numbers (kind 8 has 00010, kind 16 has 00037), so one
// cannot be worked out from the other.
const TOpisRodzaju Opisy[] = {
    {0, u"PZ", "SkrotEdireturn"},
    {1, u"MP", "SkrotEdireturn_00001"},
    {2, u"zwrot do dostawcy", "SkrotEdireturn_00002"},
    {3, u"rozbieżność z dostawy", "SkrotEdireturn_00003"},
    {4, u"wymiana towaru", "SkrotEdireturn_00004"},
    {5, u"dostawa prasy", "SkrotEdireturn_00005"},
    {6, u"rozliczenie dostaw prasy", "SkrotEdireturn_00006"},
    {7, u"kontrakt z dostawcą", "SkrotEdireturn_00007"},
    {8, u"zamówienie do dostawcy", "SkrotEdireturn_00010"},
    {9, u"WZ", "SkrotEdireturn_00011"},
    {10, u"zwrot do paragonu", "SkrotEdireturn_00012"},
    {11, u"MW w cenach zakupu", "SkrotEdireturn_00013"},
    {12, u"MW w cenach sprzedaży", "SkrotEdireturn_00014"},
    {13, u"Wzorzec dok. w cenach zakupu", "SkrotEdireturn_00015"},
    {14, u"Wzorzec dok. w cenach sprzedaży", "SkrotEdireturn_00016"},
    {15, u"zwrot od odbiorcy w cenach zakupu", "SkrotEdireturn_00017"},
    {16, u"zwrot od odbiorcy w c. sprzedaży", "SkrotEdireturn_00037"},
    {17, u"rozbieżność z wydania w c. zakupu", "SkrotEdireturn_00018"},
    {18, u"rozbieżność z wydania w c. sprzedaży", "SkrotEdireturn_00019"},
    {19, u"zamówienie od odbiorcy", "SkrotEdireturn_00020"},
    {20, u"faktura własna", "SkrotEdireturn_00021"},
    {21, u"faktura korygująca dla odbiorcy", "SkrotEdireturn_00023"},
    {22, u"faktura do paragonu", "SkrotEdireturn_00024"},
    {23, u"faktura pro-forma", "SkrotEdireturn_00025"},
    {24, u"nota księgowa", "SkrotEdireturn_00026"},
    {25, u"paragon Talvoprint", "SkrotEdireturn_00027"},
    {26, u"MM", "SkrotEdireturn_00028"},
    {27, u"remanent", "SkrotEdireturn_00029"},
    {28, u"przecena", "SkrotEdireturn_00030"},
    {29, u"PW", "SkrotEdireturn_00031"},
    {30, u"RW", "SkrotEdireturn_00036"},
    {31, u"dokument straty", "SkrotEdireturn_00032"},
    {32, u"import sprzedaży z kasy", "SkrotEdireturn_00033"},
    {33, u"HZC: jednorazowa zmiana cen", "SkrotEdireturn_00034"},
    {34, u"HZC: tymczasowa zm. cen (promocja)", "SkrotEdireturn_00035"},
    {35, u"faktura własna (WE)", nullptr},
    {36, u"centralny kontrakt dostawcy", "SkrotEdireturn_00009"},
    {37, u"cennik dostawcy", "SkrotEdireturn_00008"},
    {38, u"cennik producenta", nullptr},
    {39, u"kalkulacja zamówienia odbiorcy", nullptr},
    {41, u"kontrakt z dostawcą - ilościowy", nullptr},
    {42, u"centralny kontrakt z dostawcą - ilościowy", nullptr},
};

// Taking the array by reference lets the compiler deduce its length, so a list can grow without a
// count to update.
template <size_t N> bool Nalezy(const int (&rodzaje)[N], int rodzaj)
{
    return std::find(std::begin(rodzaje), std::end(rodzaje), rodzaj) != std::end(rodzaje);
}
} // namespace

QString SkrotEdi(int rodzaj)
{
    // The table holds codes for these two kinds so that they can be read; without this check they
    // would be returned here as well. ZbudujKatalog relies on the empty answer to skip kinds.
    if (rodzaj == 43 || rodzaj == 44)
        return {};
    for (const auto& [r, skrot] : Skroty)
        if (r == rodzaj)
            return QLatin1String(skrot);
    return {};
}

QString SkrotEdi(int rodzaj, bool opis)
{
    if (!opis)
        return SkrotEdi(rodzaj);
    if (rodzaj == 43 || rodzaj == 44)
        return {};
    for (const TOpisRodzaju& o : Opisy)
        if (o.Rodzaj == rodzaj) {
            const QString tekst = QString::fromUtf16(o.Opis);
            return o.IdTlumaczenia != nullptr ? TMLgTools::GetString(QStringLiteral("QorWyDok_DQorEdi"),
                                                                     QLatin1String(o.IdTlumaczenia), tekst)
                                              : tekst;
        }
    return {};
}

int RodzajZeSkrotuEdi(const QString& skrot, bool* znaleziony)
{
    // Files written on DOS-era systems may end the value with an end-of-file mark or another control code.
    const QString szukany = TxTools::Trim(skrot);
    for (const auto& [r, s] : Skroty)
        if (szukany.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) {
            if (znaleziony != nullptr)
                *znaleziony = true;
            return r;
        }
    // Aliases do not survive a round trip: "WZ" reads as 9, but SkrotEdi(9) gives "ZWZ".
    for (const auto& [r, s] : Zamienniki)
        if (szukany.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) {
            if (znaleziony != nullptr)
                *znaleziony = true;
            return r;
        }
    if (znaleziony != nullptr)
        *znaleziony = false;
    // The code "FW" gives 20 too, so a caller that must tell it from an unknown text has to pass
    // znaleziony.
    return 20;
}

bool CzyRodzajEdiDostepny(int rodzaj, bool wariantQorEDI)
{
    // These two are refused in both variants, before the narrower list is looked at. The number is
    // not checked against the table, so 99 would count as available.
    if (rodzaj == 21 || rodzaj == 40)
        return false;
    static constexpr int NiedostepneQorEDI[] = {5, 6, 13, 14, 24, 25, 26, 27, 28, 35, 36, 42};
    return !wariantQorEDI || std::find(std::begin(NiedostepneQorEDI), std::end(NiedostepneQorEDI), rodzaj) ==
                                 std::end(NiedostepneQorEDI);
}

int DomyslnyRodzajImportuEdi(int rodzaj, bool wariantQorEDI)
{
    // Some kinds turn into their counterpart on the receiving side: an order to a supplier (8)
    // arrives as an order from a customer (19), and the reverse.
    int wynik = rodzaj;
    switch (rodzaj) {
    case 2: wynik = 16; break;
    case 3: wynik = 18; break;
    case 8: wynik = 19; break;
    case 19: wynik = 8; break;
    case 21: wynik = 20; break;
    default: break;
    }
    // The result is checked, not the input. Kind 21 may not be chosen itself but becomes 20 and
    // passes, while kind 5 stays 5 and gives 0 in the QorEDI variant.
    return CzyRodzajEdiDostepny(wynik, wariantQorEDI) ? wynik : 0;
}

bool CzyRodzajOdDostawcy(int rodzaj)
{
    // Kind 39 is left out between 38 and 41 because it concerns a customer's order.
    static constexpr int Rodzaje[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 36, 37, 38, 41, 42};
    return Nalezy(Rodzaje, rodzaj);
}

bool CzyRodzajHarmonogramu(int rodzaj)
{
    // The same pair is written out in the Qorvana settings, which have no export switches for it,
    // and in the negative-quantity list below; a new schedule kind has to be considered in each
    // place.
    return rodzaj == 33 || rodzaj == 34;
}

bool CzyRodzajDopuszczaIlosciUjemne(int rodzaj)
{
    static constexpr int Rodzaje[] = {3, 17, 18, 32, 33, 34};
    return Nalezy(Rodzaje, rodzaj);
}
