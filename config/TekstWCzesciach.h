#pragma once

#include <QString>
#include <QStringList>

class TMConfig;
class TQORBazaDanych;

// A dictionary of names kept in one configuration group: the names joined with ";", cut into numbered
// pieces (one parameter each, "<prefix>0", "<prefix>1", ...), since a parameter's value is short. While more
// than 256 characters remain a piece takes the next 255; the last piece holds the rest.

// The pieces joined in the order of their numbers ("10" after "9"), whatever order the group gave them in;
// parameters without a number follow in stored order.
QString PolaczCzesciTekstu(const TMConfig& grupa, const QString& przedrostek);
// Replaces the group's parameters with the pieces of the text; none for an empty text.
void PodzielTekstNaCzesci(TMConfig& grupa, const QString& przedrostek, const QString& tekst);
// The names of a stored dictionary: the joined text split at ";", each name trimmed.
QStringList WczytajNazwyZCzesci(const TQORBazaDanych& baza, const QString& grupa, const QString& przedrostek);
void ZapiszNazwyWCzesciach(const TQORBazaDanych& baza, const QString& grupa, const QString& przedrostek,
                           const QString& tekst);
