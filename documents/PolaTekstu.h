#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// Document texts that link to another document as "id;date;text", the date written as yyyyMMdd.

// Splits the three fields, blanks around each ignored; true when the id is 0 or more, the date is read and
// the text is not empty. A missing or unreadable field keeps its default (-1, 0, empty).
bool RozbierzPolaTekstu(const QString& tekst, int& id, TDateTime& data, QString& pole);
// The third field, given only when a third ";" closes it.
QString PodajTrzeciePoleTekstu(const QString& tekst);
// An SQL expression of what follows the first ";" of the column (with `poDacie`, also the eight-character
// date and its ";"), at most 255 characters.
QString WyrazenieSQLPolaTekstu(bool poDacie, const QString& kolumna);
