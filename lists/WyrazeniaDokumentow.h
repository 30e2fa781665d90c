#pragma once

#include <QString>

// Select-list item: the field of the first following document of the type, under the alias.
QString PodajSQLPolaNastepnego(int typ, const QString& pole, const QString& alias, bool dlaSklepow);
// Subquery of one field of the document's contractor (or payer): its id, or a field read from the stored
// document text of the meaning (-1: the contractor's own field). A natural-person mode of 0 keeps only
// non-persons, 1 also persons, -1 leaves the condition out.
QString PodajSQLDanychKontrahenta(const QString& pole, bool dlaSklepow, bool platnik, int znaczenie,
                                  int osoby);
