/*
 * Reads a cell value by its kind: numbers and truth values from Wartosc, texts and errors from
 * Napis.
 */
#include "exchange/WartoscKomorki.h"

QString TWartoscKomorki::ToString() const
{
    switch (Rodzaj) {
    case Liczba:
        return QString::number(Wartosc, 'g', 15);
    case Logiczna:
        return Wartosc != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Tekst:
    case Blad:
        return Napis;
    default:
        return {};
    }
}

bool TWartoscKomorki::AsNumber(double& liczba) const
{
    // For other kinds, truth values included, `liczba` stays untouched.
    if (Rodzaj != Liczba)
        return false;
    liczba = Wartosc;
    return true;
}
