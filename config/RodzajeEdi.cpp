#include "config/RodzajeEdi.h"

#include <QLatin1String>
#include <algorithm>
#include <array>
#include <utility>

namespace
{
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
} // namespace

QString SkrotEdi(int rodzaj)
{
    if (rodzaj == 43 || rodzaj == 44)
        return {};
    for (const auto& [r, skrot] : Skroty)
        if (r == rodzaj)
            return QLatin1String(skrot);
    return {};
}

int RodzajZeSkrotuEdi(const QString& skrot, bool* znaleziony)
{
    const QString szukany = skrot.trimmed();
    for (const auto& [r, s] : Skroty)
        if (szukany.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) {
            if (znaleziony != nullptr)
                *znaleziony = true;
            return r;
        }
    if (znaleziony != nullptr)
        *znaleziony = false;
    return 20;
}

bool CzyRodzajEdiDostepny(int rodzaj, bool wariantQorEDI)
{
    if (rodzaj == 21 || rodzaj == 40)
        return false;
    static constexpr int NiedostepneQorEDI[] = {5, 6, 13, 14, 24, 25, 26, 27, 28, 35, 36, 42};
    return !wariantQorEDI || std::find(std::begin(NiedostepneQorEDI), std::end(NiedostepneQorEDI), rodzaj) ==
                                 std::end(NiedostepneQorEDI);
}

int DomyslnyRodzajImportuEdi(int rodzaj, bool wariantQorEDI)
{
    int wynik = rodzaj;
    switch (rodzaj) {
    case 2: wynik = 16; break;
    case 3: wynik = 18; break;
    case 8: wynik = 19; break;
    case 19: wynik = 8; break;
    case 21: wynik = 20; break;
    default: break;
    }
    return CzyRodzajEdiDostepny(wynik, wariantQorEDI) ? wynik : 0;
}
