#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <QVariantMap>

class TDmQORWDWykazy;
class TQORBazaDanych;

// Keys of a natural person's events and codes of consent text versions share one form: the time to the
// second as 14 digits, a two-digit sequence within that second and the shop number of the database as four
// digits, so that they sort in time order as text.

// The 14 digits of the time (yyyymmddhhnnss).
QString TekstCzasuKlucza(TDateTime czas);
// The shop number of the database as four digits, "0000" where the database is no shop.
QString TekstSklepuKlucza(const TDmQORWDWykazy* wykazy);

// A new key for an event of the contractor, never one the contractor's events hold already: the sequence
// follows the newest key of the second, and a second whose sequence is used up passes to the next second.
QString UtworzKluczZdarzenia(TDmQORWDWykazy* wykazy, int kontrId);
// Inserts an event row (the map without KontrId and Kiedy; Zmiana is the server time) under a new key and
// gives the key. A key another connection took meanwhile is passed over for the next free one. An event of a
// contractor whose id the open transaction took (no other connection knows him) goes without waiting for the
// server, where the connection queues a batch's writes.
QString WstawZdarzenieOsoby(TDmQORWDWykazy* wykazy, int kontrId, const QVariantMap& kolumny);
// While one lives on its thread (a contractor's save), an event of a contractor in the second of the key
// the thread last wrote for it takes the next number without looking the contractor's keys up again, as long
// as the connection's transaction goes on and it wrote no other event since. A key another session committed
// meanwhile is met as it always is: the insert does nothing and the next number is looked up.
class TKluczeJednegoZapisu
{
public:
    TKluczeJednegoZapisu();
    ~TKluczeJednegoZapisu();
    TKluczeJednegoZapisu(const TKluczeJednegoZapisu&) = delete;
    TKluczeJednegoZapisu& operator=(const TKluczeJednegoZapisu&) = delete;
};
// A 20-character key split for display: its time and shop number; false for any other text.
bool RozbierzKluczZdarzenia(const QString& klucz, TDateTime& czas, int& sklep);
// Below 0, 0 or above 0 as a orders before, equal to or after b (trimmed, letter case ignored).
int PorownajKluczeZdarzen(const QString& a, const QString& b);
