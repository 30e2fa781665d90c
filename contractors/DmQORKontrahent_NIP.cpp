/*
 * Looks for other active contractors sharing this one's NIP, letting the server match and count
 * them while the client picks which one to report.
 */
#include "contractors/DmQORKontrahent.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPorownanieNIP.h"

using namespace Qt::StringLiterals;

bool TDmQORKontrahent::ZnajdzKontrahentowZTymSamymNIP(int& id, QString& nazwa, int& liczba)
{
    // The incoming name is a preference, saved here because the same argument returns the result.
    const QString preferowana = nazwa.trimmed();
    id = -1;
    nazwa.clear();
    liczba = 0;
    const QString nip = PodajNIP().trimmed();
    const QString klucz = TQORPorownanieNIP::Cyfry(nip);
    // A NIP without a digit is nobody's, so it is no other contractor's either.
    if (klucz.isEmpty())
        return false;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    const bool nowy = CzyNowy();
    // An unchanged NIP, ignoring case and outer spaces, skips the query, so duplicates already
    // stored are not reported again.
    if (!nowy && Pole(kNIP).GetPreviousString().trimmed().toUpper() == nip.toUpper())
        return false;
    // Compared by the server so that only the duplicates come back; the digits alone find them by index.
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select KontrId, Nazwa from Kontrahent\r\n"
             "where Aktywny <> 0\r\n"
             "and   NIP <> ''\r\n"
             "and   SetNumberOnly(NIP) = :Klucz\r\n"
             "and   TenSamNIP(NIP, :NIP) = 1\r\n"_s +
             (nowy ? QString() : u"and   KontrId <> :Id\r\n"_s) + u"order by KontrId\r\n"_s);
    q.ParamByName(u"Klucz"_s).SetAsString(klucz);
    q.ParamByName(u"NIP"_s).SetAsString(nip);
    // The SQL contains :Id only for a saved contractor, which must not match itself.
    if (!nowy)
        q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString nazwaWiersza = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
        // The lowest KontrId stands unless a later name equals the preferred one: for "Abc", rows
        // 3 "X", 7 "ABC", 9 "Y" give id 7 and liczba 3.
        if (liczba == 0 || (!nazwaWiersza.isEmpty() && nazwaWiersza.compare(preferowana, Qt::CaseInsensitive) == 0)) {
            id = q.FieldByName(u"KontrId"_s).GetAsInteger();
            nazwa = nazwaWiersza;
        }
        ++liczba;
    }
    return liczba > 0;
}
