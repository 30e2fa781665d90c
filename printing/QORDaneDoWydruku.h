#pragma once

#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "printing/DfGrPrintBuf.h"

#include <QColor>
#include <QString>
#include <map>
#include <memory>

// The key of a cell; rows from 0.
struct TQORKtoraKomorka {
    TQORKtoraKomorka(int kolumna, int wiersz) : Kolumna(kolumna), Wiersz(wiersz) {}
    int Kolumna;
    int Wiersz;
};

// Orders cells by row, then by column.
struct QORCompareKtoraKomorka {
    bool operator()(const TQORKtoraKomorka& a, const TQORKtoraKomorka& b) const
    {
        return a.Wiersz != b.Wiersz ? a.Wiersz < b.Wiersz : a.Kolumna < b.Kolumna;
    }
};

// One table of a grid print: its column descriptions, cell texts, row sets and layout flags, and the bands
// the grid print fills from its template.
class TQORDaneDoWydruku
{
public:
    template <class T> using TKomorki = std::map<TQORKtoraKomorka, T, QORCompareKtoraKomorka>;

    TQORDaneDoWydruku() { Wyczysc(); }
    TQORDaneDoWydruku(const TQORDaneDoWydruku&) = delete;
    TQORDaneDoWydruku& operator=(const TQORDaneDoWydruku&) = delete;

    void Wyczysc();
    void UstawTekst(int kolumna, int wiersz, const QString& tekst);
    QString PodajTekst(int kolumna, int wiersz) const;
    QString PodajTekstTxt(int kolumna, int wiersz) const;
    bool CzySaTekstyTxt() const { return !TekstyTxt.empty(); }
    // White first; true with the cell's colour when it has one.
    bool PodajKolor(int kolumna, int wiersz, QColor& kolor) const;
    void UtworzPasmoOpisu();

    TKomorki<QString> Teksty;
    TKomorki<QString> TekstyTxt;
    TKomorki<QColor> Kolory;
    // Rows whose values go into the emphasis fields in graphic output.
    TMacSetOfIntegers WierszeWyroznione{100};
    // Rows printed without the closing frame row.
    TMacSetOfIntegers WierszeBezRamki{100};
    DfGrPrintBuf Kolumny;
    int LiczbaWierszy = 0;
    bool PokazLp = true;
    bool DrukujNaglowek = true;
    bool PokazOdstep = true;
    bool PokazRamkeNaglowka = true;
    bool DopasujDoSzerokosci = true;
    bool RysujPierwszaWartosc = false;
    int SzerokoscPierwszejKolumny = -1;
    bool DrukujOpis = false;
    QString Opis;
    std::unique_ptr<TMPrintBand> PasmoLinii;
    std::unique_ptr<TMPrintBand> PasmoLiniiTxt;
    std::unique_ptr<TMPrintBand> PasmoOpisu;
};
