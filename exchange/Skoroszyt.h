#pragma once

#include "exchange/DaneSkoroszytu.h"
#include "exchange/WartoscKomorki.h"

#include <QString>

// The workbook object of the import window: the file last opened and what its sheets store. Sheets, rows
// and columns are numbered from 1.
class TSkoroszyt
{
public:
    // Reads an XLS or XLSX file; raises EMException with the reader's message when it cannot. After a
    // failure the object holds no file.
    void Otworz(const QString& sciezka);
    // The same for a file's bytes (the name is only kept).
    void OtworzDane(const QByteArray& plik, const QString& nazwa = {});
    // Takes what a reader read (or what a caller built, as a generated sheet).
    void UstawDane(TDaneSkoroszytu dane, const QString& nazwa = {});
    const QString& PodajNazwePliku() const { return FNazwaPliku; }
    const QString& NazwaCzcionki() const { return FDane.Czcionka; }

    int IleArkuszy() const { return int(FDane.Arkusze.size()); }
    QString NazwaArkusza(int arkusz) const;
    // The last row and the last column that store a cell; 0 for an empty sheet.
    int IleWierszy(int arkusz) const;
    int IleKolumn(int arkusz) const;
    int IleKomorekWiersza(int arkusz, int wiersz) const;
    // The column of the k-th stored cell of the row (k from 1); 0 outside.
    int KolumnaKomorki(int arkusz, int wiersz, int k) const;
    TWartoscKomorki Wartosc(int arkusz, int wiersz, int kolumna) const;
    // The value and the number-format text of a cell in one look-up.
    TWartoscKomorki Wartosc(int arkusz, int wiersz, int kolumna, QString& formatLiczby) const;
    // The number-format text the cell is shown with; "General" for a cell without a style or not stored.
    QString FormatKomorki(int arkusz, int wiersz, int kolumna) const;
    // A value's date-time in the workbook's own date system, as days since 1899-12-30.
    double DataCzas(const TWartoscKomorki& wartosc) const;

private:
    const TDaneSkoroszytu::TWiersz* Wiersz(int arkusz, int wiersz) const;
    const TDaneSkoroszytu::TKomorka* Komorka(int arkusz, int wiersz, int kolumna) const;

    QString FNazwaPliku;
    TDaneSkoroszytu FDane;
};
