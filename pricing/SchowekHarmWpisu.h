#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "pricing/CzesciWpisuHZC.h"

#include <QString>
#include <QStringList>

class TDmQORHarmWpis;
class TDmQORWDWykazy;

// An entry pair as plain text on the clipboard: a marker line, then "KEY:value" lines. Goods and shops
// travel by their ids alone; "BAZA" names the database the text came from.
inline constexpr const char* ZnacznikSchowkaHZC = "QOR7_WpisHZC";

// The header of a pasted text; a date of 0 is absent.
struct TQORHarmWpisWSchowkuSkrot {
    QString Baza;
    bool MaTyp = false;
    bool Cykliczny = false;
    bool Zakup = false;
    bool Sprzedaz = false;
    bool Promocja = false;
    TDateTime ZakOd, ZakDo, SpOd, SpDo, CyklOd, CyklDo;
    bool MaNarzucany = false;
    bool Narzucany = false;
    bool MaBlokady = false;
    bool Blokady = false;
    bool MaSklepy = false;
    int IloscSklepow = 0;
    bool MaZakTowary = false;
    int IloscZakTowarow = 0;
    bool MaSpTowary = false;
    int IloscSpTowarow = 0;
    bool MaCykle = false;
    int IloscCykli = 0;
};

// Splits at the first colon, both sides trimmed; false without a colon or with an empty key.
bool PodzielLinieSchowka(const QString& linia, QString& klucz, QString& wartosc);
// The price in ten-thousandths as a whole number: 12.3456 is "123456".
QString ZakodujCeneSchowka(Currency cena);
// 0 for a text that is no number or not above 0.
Currency OdczytajCeneSchowka(const QString& tekst);
// The compact date and time to the minute (12 characters), or the date alone (8).
QString ZakodujDateSchowka(bool tylkoData, TDateTime data);
// 0 for a text that is no date.
TDateTime OdczytajDateSchowka(const QString& tekst);
// "id;retail;wholesale;additional;night", the prices optional; false for fewer than two fields or a bad id.
bool OdczytajTowarSchowka(const QString& wartosc, int& towId, Currency (&ceny)[4]);
// "start" or "start;end", minutes of the week 0..10079.
bool OdczytajCyklSchowka(const QString& wartosc, int& od, int& do_);
// False unless the first line is the marker (any case); the dates completed as a paste uses them.
bool OdczytajNaglowekSchowka(TQORHarmWpisWSchowkuSkrot& naglowek, const QStringList& linie);

// What the copy takes from the window besides the chosen parts.
struct TWpisDoSchowka {
    QString Baza;
    bool Cykliczny = false;
    bool Zakup = false;
    bool Sprzedaz = false;
    bool Promocja = false;
    bool CentralaSieci = false;
    bool CentralaNaModemach = false;
    TDmQORHarmWpis* WpisZakupu = nullptr;
    TDmQORHarmWpis* WpisSprzedazy = nullptr;
    // The window's own entry: its options and shops travel.
    TDmQORHarmWpis* Wpis = nullptr;
};

// The parts a copy offers.
CzesciWpisuHZC CzesciDoSkopiowania(const TWpisDoSchowka& wpis);
// The lines of the chosen parts, each ended by CR LF.
QString UtworzTekstSchowka(const TWpisDoSchowka& wpis, CzesciWpisuHZC czesci);
// The parts a paste of this text offers in a window (cyclic or not) of this database.
CzesciWpisuHZC CzesciDoWklejenia(const TQORHarmWpisWSchowkuSkrot& naglowek, bool cykliczny,
                                 bool centralaSieci, bool centralaNaModemach);

// The "SKLEP_" ids that are shops of this database replace the shops of both entries, also when none is.
void WklejSklepy(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& zakupu, TDmQORHarmWpis& sprzedazy,
                 const QStringList& linie);
// Every purchase line of the entry gives way to the text's lines of goods the goods buffer knows.
void WklejTowaryZakupu(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& wpis,
                       const QStringList& linie);
void WklejTowarySprzedazy(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& wpis,
                          const QStringList& linie);
// The entry's cycles give way to the text's; one overlapping a cycle already added is skipped.
void WklejCykle(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& wpis, const QStringList& linie);
