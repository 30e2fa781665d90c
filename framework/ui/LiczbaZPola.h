#pragma once

#include <QString>

// A whole number typed into a field, blanks around ignored; the default when the text is no number.
inline int LiczbaZPola(const QString& tekst, int domyslna)
{
    bool ok = false;
    const int liczba = tekst.trimmed().toInt(&ok);
    return ok ? liczba : domyslna;
}
