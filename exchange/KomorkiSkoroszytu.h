#pragma once

#include <QString>

class TSkoroszyt;
struct TWartoscKomorki;

// The rules by which the import reads a workbook's cells as text and names its columns and cells.
class TKomorkiSkoroszytu
{
public:
    // Reading modes; the cell's own format may replace the caller's by a date or a percent.
    enum TTryb { Tekst = 0, Liczba = 1, Data = 2, Procent = 3 };

    // The text of cell (wiersz, kolumna) of a sheet, numbered from 1; empty for a row or column below 1.
    // In the text mode a text is converted from code page `kodowanie` to Windows-1250. With `maksZnakow` 0 or
    // more a text is cut to that many characters before its conversion, so a cell read on every row of a long
    // sheet costs what its field takes, not what the cell holds.
    static QString PodajTekstKomorki(const TSkoroszyt& skoroszyt, int arkusz, int wiersz, int kolumna,
                                     int tryb, int kodowanie, qsizetype maksZnakow = -1);
    // The plain text of a value; a formula whose saved result is the division-by-zero error reads "0.00".
    static QString PodajTekstWartosci(const TWartoscKomorki& wartosc);
    // True for the eight number formats that are read as dates.
    static bool CzyFormatDaty(const QString& formatLiczby);
    // The date in the short form of the regional settings, and the long time when the day has one.
    static QString TekstDatyCzasu(double dataCzas);

    // The number of a column named by letters ("A" 1, "AA" 27), read without regard to case and blanks at
    // both ends. False for an empty text and for any character outside A to Z; a number past the 32-bit
    // range stays at its maximum instead of wrapping.
    static bool PodajNumerKolumny(const QString& identyfikator, int& numer);
    // Column and row of a reference such as "B12": its letters and digits wherever they stand. False for an
    // empty text, one without letters or digits, and a row that does not fit in 32 bits.
    static bool PodajAdresKomorki(const QString& adres, int& kolumna, int& wiersz);
    // The letters of a column number: 1 "A", 27 "AA".
    static QString LiteryKolumny(int kolumna);
};
