#include "contractors/NumerKontaDoPorownania.h"

QString NumerKontaDoPorownania(const QString& numer)
{
    QString wynik;
    wynik.reserve(numer.size());
    for (const QChar c : numer)
        if (!c.isSpace() && c != u'-')
            wynik.append(c.toUpper());
    if (wynik.size() > 2 && wynik.at(0).isLetter() && wynik.at(1).isLetter() && wynik.at(2).isDigit())
        wynik.remove(0, 2);
    return wynik;
}
