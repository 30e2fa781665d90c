/*
 * Sizes a band's row to its tallest field: each field's line count becomes text lines or tenths of
 * a millimetre, and the largest is written back.
 */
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
        potrzeba = std::max(potrzeba, FieldHeight(band, *pole, textMode));
    }
    int& wysokosc = textMode ? TextLines : Height;
    // With onlyGrow false the row may also shrink, down to 0 when no given field starts in it.
    if (!onlyGrow || potrzeba > wysokosc)
        wysokosc = potrzeba;
}

int TMPrintRow::FieldHeight(const TMPrintBand& band, const TMPrintField& field, bool textMode)
{
    const int linie = int(field.ComputeTrueLines(band, textMode).size());
    if (textMode)
        return linie;
    const TMPrintStyle* styl = band.FindStyle(field.Style);
    // The margin counts above and below: 2 lines of 40 with margin 5 give 90.
    return linie * MPrintMetrics::WysokoscLinii(styl) + 2 * (styl ? styl->GetMargin() : 0);
}
