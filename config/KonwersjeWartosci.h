#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// Conversions for settings that hold minutes or seconds, and the cut of a text to a column's width.

// The time of day of a minute count, clamped to 00:00 .. 23:59.
TDateTime ZamienMinutyNaGodzineDnia(int minuty);
// A span of minutes (negative counts as 0); may exceed one day.
TDateTime ZamienMinutyNaCzas(int minuty);
// Hours and minutes of the time of day, seconds dropped.
int ZamienCzasNaMinuty(TDateTime czas);
// A span of seconds (negative counts as 0); may exceed one day.
TDateTime ZamienSekundyNaCzas(int sekundy);
// Hours, minutes and seconds of the time of day.
int ZamienCzasNaSekundy(TDateTime czas);
// Leading blanks removed, then at most `dlugosc` characters (a negative length counts as 0).
QString PrzytnijTekst(const QString& tekst, int dlugosc);
