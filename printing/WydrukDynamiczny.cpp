/*
 * Applies the settings of a dynamic print-out to its graphic and text bands and gives out its
 * three switches. ZastosujUstawieniaWydruku hands the work to the function registered through
 * UstawZastosowanieUstawienWydruku, or sets the defaults while there is none.
 */
#include "printing/WydrukDynamiczny.h"

#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/PunktyRejestracji.h"

namespace
{
TZastosujUstawieniaWydruku& Zastosowanie()
{
    static TZastosujUstawieniaWydruku z;
    return z;
}
// The registered check looks at the function when it is called, so it answers true once one has
// been set, even after start-up.
const bool Zgloszony = PunktyRejestracji::Zglos(QStringLiteral("UstawZastosowanieUstawienWydruku"),
                                                [] { return bool(Zastosowanie()); });

// Every style gets the font size, but only the row "VSLinia" gets the height; a band without it
// keeps its heights.
void UstawPasmo(TMPrintBand& pasmo, double czcionka, int wysokosc)
{
    for (int i = 0; i < pasmo.StyleCount(); ++i)
        pasmo.Style(i).FontSize = czcionka;
    if (TMPrintRow* linia = pasmo.FindRow(QStringLiteral("VSLinia")))
        linia->SetHeight(wysokosc);
}
} // namespace

void UstawZastosowanieUstawienWydruku(TZastosujUstawieniaWydruku zastosuj)
{
    Zastosowanie() = std::move(zastosuj);
}

void UstawieniaWydrukuDomyslne(TMPrintBand& pasmoGraf, bool& co2Wiersz, bool& wersja, bool& poziomo,
                               TMPrintBand& pasmoTxt)
{
    UstawPasmo(pasmoGraf, 8, 45);
    UstawPasmo(pasmoTxt, 12, 52);
    co2Wiersz = false;
    wersja = false;
    poziomo = true;
}

void ZastosujUstawieniaWydruku(const QString& nazwa, int rodzaj, TMPrintBand& pasmoGraf, bool& co2Wiersz,
                               bool& wersja, bool& poziomo, TMPrintBand& pasmoTxt)
{
    if (Zastosowanie())
        Zastosowanie()(nazwa, rodzaj, pasmoGraf, co2Wiersz, wersja, poziomo, pasmoTxt);
    else
        UstawieniaWydrukuDomyslne(pasmoGraf, co2Wiersz, wersja, poziomo, pasmoTxt);
}
