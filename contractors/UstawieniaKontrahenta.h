#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// Settings of a contractor packed into texts: six document settings in Rezerwa1, the supplier's delivery
// block and article counter in Rezerwa2, the settlement period of description 102 and the eight-character
// date ("YYYYMMDD") of the date descriptions. The contractor import and export use them directly.

struct TUstawieniaRezerwy1 {
    int KwotyZakupu = 2;        // 0 net, 1 gross, 2 as configured
    int CenyZakupu = 2;         // 0 after discount, 1 before discount, 2 as configured
    int PrzeliczanieVat = 2;    // 0 no, 1 yes, 2 as configured
    int KwotySprzedazy = 2;     // 0 net, 1 gross, 2 as configured
    int MetodaWprowadzania = 2; // 0 by price, 1 by value, 2 as configured
    int PoziomCen = 1;          // 1 retail, 2 wholesale, 3 night, 4 additional
};

QString ZlozTekstRezerwy1(const TUstawieniaRezerwy1& u);
TUstawieniaRezerwy1 OdczytajTekstRezerwy1(const QString& tekst);
// The settings as writing them and reading the text back gives them, without the text.
TUstawieniaRezerwy1 ZapisaneUstawieniaRezerwy1(const TUstawieniaRezerwy1& u);

QString ZlozTekstRezerwy2(bool blokada, int licznik);
// A counter that is no number, or is negative, reads as 0.
void OdczytajTekstRezerwy2(const QString& tekst, bool& blokada, int& licznik);

// Kind 0 off, 1 days, 2 months; a negative length is written as 0.
QString ZlozOkresRozliczeniowy(int rodzaj, int dlugosc);
void OdczytajOkresRozliczeniowy(const QString& tekst, int& rodzaj, int& dlugosc);

// Empty for a date without its day part; otherwise "YYYYMMDD".
QString FormatujDate8(TDateTime data);
// 0 for an empty or unreadable text; the day without its time otherwise.
TDateTime OdczytajDate8(const QString& tekst);
