#pragma once

#include <QFont>
#include <QStringList>

class TMPrintStyle;

// Layout of texts in tenths of a millimetre: fonts are measured on a device of 254 dots per inch, where one
// dot is one unit, so the layout is the same on screen, printer and PDF.
namespace MPrintMetrics
{
constexpr int Rozdzielczosc = 254;
QFont Czcionka(const TMPrintStyle* style);
int WysokoscLinii(const TMPrintStyle* style);
// The text broken into the lines that fit the width (units, or characters in text mode).
QStringList Linie(const QString& text, const TMPrintStyle* style, int width, bool wrap, bool textMode);
} // namespace MPrintMetrics
