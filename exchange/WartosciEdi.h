#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQOREDI;
class TWpisHarmonogramuEdi;

// Values as EDI texts carry them. Numbers always take a point as the decimal separator and no grouping,
// whatever the workstation's settings, so a file reads the same on every machine.
QString KodFormyPlatnosciEdi(TDmQOREDI& edi, int kod);
QString PoziomCenEdi(int poziom);
// Hundredths of a percent; -1 (exempt) as "zw".
QString StawkaVatEdi(int stawka);
QString IloscEdi(Currency ilosc);
// Rounded to 2 decimals first, so the text always holds two whatever `miejsca` (2..5) asks.
QString KwotaEdi(int miejsca, Currency kwota);
QString KursEdi(Currency kurs);
// The code of the currency of that id; error 2001 when there is none.
QString KodWalutyEdi(TDmQOREDI& edi, int walId);
// The shop numbers of the entry's shops in ascending order joined by "."; "0" for an entry naming no shop,
// empty when none of its shops has a row.
QString SklepyWpisuEdi(TDmQOREDI& edi, TWpisHarmonogramuEdi& wpis);
QString DataEdi(TDateTime data);
QString CzasEdi(TDateTime czas);

// A free text made safe for a header value or a field group: a line break would end the line, a NUL would end
// its encoding and a brace would end the group or open another, so control characters (but the tab) become
// blanks and braces are dropped. A clean text is returned unchanged.
QString WartoscPolaEdi(const QString& tekst);
// One field group, name then the value made safe as above in braces. The chained and the plain spelling of
// a line are the same text, so every group of every line is written this way.
QString GrupaEdi(QStringView nazwa, const QString& wartosc);
