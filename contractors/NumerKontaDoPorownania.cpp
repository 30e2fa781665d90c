/*
 * Builds the comparison form in one pass, skipping spaces and raising letters to capitals.
 */
#include "contractors/NumerKontaDoPorownania.h"

QString NumerKontaDoPorownania(const QString& numer)
{
    QString wynik;
    wynik.reserve(numer.size());
    for (const QChar c : numer)
        if (c != u' ')
            wynik.append(c.toUpper());
    return wynik;
}
