#pragma once

#include "platform/qordb/QORPorownanieTekstow.h"

#include <QString>

// -1, 0 or 1 as a is below, equal to or above b: the comparisons by which lots and their movements are sorted.
template <typename T>
int PorownajWartosci(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// Trimmed texts in the order the lists sort them, letter case aside.
inline int PorownajTekstyPartii(const QString& a, const QString& b)
{
    return PorownajWartosci(TQORPorownanieTekstow::Porownaj(a.trimmed(), b.trimmed()), 0);
}
