#pragma once

#include <QString>
#include <functional>

class TMPrintBand;

// The stored settings of a dynamic print-out applied to its two line bands (fonts and row heights), giving
// out whether it prints every second line grey, the version band and landscape. Kind 1 keeps them under
// "WydrukDynamiczny\<name>", kind 0 under "<name>\WydrukDynamiczny". The configuration dialogs register the
// real one; till then the defaults apply.
using TZastosujUstawieniaWydruku =
    std::function<void(const QString& nazwa, int rodzaj, TMPrintBand& pasmoGraf, bool& co2Wiersz,
                       bool& wersja, bool& poziomo, TMPrintBand& pasmoTxt)>;
void UstawZastosowanieUstawienWydruku(TZastosujUstawieniaWydruku zastosuj);
void ZastosujUstawieniaWydruku(const QString& nazwa, int rodzaj, TMPrintBand& pasmoGraf, bool& co2Wiersz,
                               bool& wersja, bool& poziomo, TMPrintBand& pasmoTxt);
// The defaults alone: graphic font 8 with rows of 45, text font 12 with rows of 52, landscape, no version
// band and no grey lines.
void UstawieniaWydrukuDomyslne(TMPrintBand& pasmoGraf, bool& co2Wiersz, bool& wersja, bool& poziomo,
                               TMPrintBand& pasmoTxt);
