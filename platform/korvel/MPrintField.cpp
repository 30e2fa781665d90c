#include "platform/korvel/MPrintField.h"

#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintMetrics.h"

QStringList TMPrintField::ComputeTrueLines(const TMPrintBand& band, bool textMode) const
{
    const QRect prostokat = band.FieldRect(*this, textMode);
    return MPrintMetrics::Linie(Text, band.FindStyle(Style), prostokat.width(), WordWrap, textMode);
}
