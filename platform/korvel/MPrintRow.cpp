#include "platform/korvel/MPrintRow.h"

#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintMetrics.h"

void TMPrintRow::AdjustToFields(const TMPrintBand& band, TMPrintField* const* fields, int count,
                                bool onlyGrow, bool textMode)
{
    int potrzeba = 0;
    for (int i = 0; i < count; ++i) {
        const TMPrintField* pole = fields[i];
        if (!pole || band.FindRow(pole->Row) != this)
            continue;
        const int linie = int(pole->ComputeTrueLines(band, textMode).size());
        if (textMode) {
            potrzeba = std::max(potrzeba, linie);
        } else {
            const TMPrintStyle* styl = band.FindStyle(pole->Style);
            potrzeba = std::max(potrzeba, linie * MPrintMetrics::WysokoscLinii(styl) +
                                              2 * (styl ? styl->GetMargin() : 0));
        }
    }
    int& wysokosc = textMode ? TextLines : Height;
    if (!onlyGrow || potrzeba > wysokosc)
        wysokosc = potrzeba;
}
