#pragma once

#include <QString>

// A text as a record's column keeps it: without outer blanks and at most the column's length, so a cut never
// leaves a trailing blank.
inline QString PrzycietyTekst(const QString& tekst, int dlugosc)
{
    return tekst.trimmed().left(dlugosc).trimmed();
}
