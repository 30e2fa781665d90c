#pragma once

#include <QString>

#include <initializer_list>

// The sort columns of a money dictionary list (currencies, countries), each with what follows its direction
// in the order clause; "%1" in the tie-breaks stands for the chosen direction, since some lists break ties
// in that direction too.
struct TPoleSortowaniaSlownika {
    const char16_t* Pole;
    const char16_t* Dalej;
};
using TPolaSortowaniaSlownika = std::initializer_list<TPoleSortowaniaSlownika>;

// The column's own form, or an empty text when the list does not sort by it.
QString ZnajdzPoleSortowaniaSlownika(TPolaSortowaniaSlownika pola, const QString& nazwa);
// "order by <column> asc|desc<tie-breaks>" for a known column, else the default clause.
QString KlauzulaSortowaniaSlownika(TPolaSortowaniaSlownika pola, const QString& pole, bool rosnaco,
                                   const QString& domyslna);
