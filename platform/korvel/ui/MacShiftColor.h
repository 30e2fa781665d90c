#pragma once

#include <QColor>

// A colour moved `krok` per cent of the way toward `cel`; lists mark their hot and selected rows with it, so
// the marks follow whatever colour the row stands on.
inline QColor MacShiftColor(const QColor& kolor, const QColor& cel, int krok)
{
    auto kanal = [krok](int z, int c) { return z + (c - z) * krok / 100; };
    return QColor(kanal(kolor.red(), cel.red()), kanal(kolor.green(), cel.green()), kanal(kolor.blue(), cel.blue()));
}
