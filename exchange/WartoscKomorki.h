#pragma once

#include <QString>

// The value of one stored cell as a workbook keeps it: a formula's value is its saved result, marked as a
// formula's; the workbook is never recalculated.
struct TWartoscKomorki {
    enum TRodzaj : unsigned char { Pusta, Liczba, Tekst, Logiczna, Blad };

    TRodzaj Rodzaj = Pusta;
    bool Formula = false;
    double Wartosc = 0;
    // The text of a text value, or of an error ("#DIV/0!").
    QString Napis;

    // Plain text: numbers in the shortest form of up to 15 digits, "TRUE"/"FALSE", an error's text; empty
    // for an empty cell.
    QString ToString() const;
    // The number of a numeric value; false for any other.
    bool AsNumber(double& liczba) const;
};
