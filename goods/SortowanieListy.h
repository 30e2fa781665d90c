#pragma once

#include <QString>

#include <initializer_list>

// The sort columns of a dictionary list, each with what follows its direction in the order clause (the
// tie-breaks). Lists accept a column in any letter case and keep it in the form given here.
struct TPoleSortowania {
    const char16_t* Pole;
    const char16_t* Dalej = u"";
};
using TPolaSortowania = std::initializer_list<TPoleSortowania>;

// The column's own form, or an empty text when the list does not sort by it.
QString ZnajdzPoleSortowania(TPolaSortowania pola, const QString& nazwa);
// "order by <column> asc|desc<tie-breaks>" for a known column, else the default clause.
QString KlauzulaSortowania(TPolaSortowania pola, const QString& pole, bool rosnaco, const QString& domyslna);
