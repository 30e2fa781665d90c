#pragma once

#include <QString>

struct sqlite3;

// Whether two tax ids (NIP) are one taxpayer's, the one rule of every look-up of contractors by NIP, in C++
// and in the statements alike. Only the digits are compared, so a NIP is found however it was written, with
// or without its country's letters, dashes and blanks ("PL 526-000-12-46" is "5260001246"). But a text with
// no digit ("brak", "b/d") is nobody's NIP, and two NIPs that both begin with letters and whose letters
// differ ("AT123456789", "DE123456789") are different countries' taxpayers.
class TQORPorownanieNIP
{
public:
    // The decimal digits of the text, in their order.
    static QString Cyfry(const QString& nip);
    // Whether the text has a digit at all, without copying them: one without is nobody's NIP.
    static bool CzyMaCyfre(QStringView nip);
    // The letters written before the first digit, in capitals; what stands between them is passed over.
    static QString Litery(const QString& nip);
    static bool CzyTenSam(const QString& a, const QString& b);
    // The digits alone, the other rule: a check that holds one given tax id against another, the receipt's
    // against the invoice's payer's or the EDI issuer's against the chosen card's, finds them agreeing when
    // their digits do, none on either side too.
    static bool CzyTeSameCyfry(const QString& a, const QString& b) { return Cyfry(a) == Cyfry(b); }
    // The letters' half of the rule alone, for a caller that compares the digits itself.
    static bool CzyZgodneLitery(const QString& literyA, const QString& literyB)
    {
        return literyA.isEmpty() || literyB.isEmpty() || literyA == literyB;
    }
    // TenSamNIP(a, b) for the statements: 1 for one taxpayer, else 0; null when either is null. PostgreSQL
    // gets the same function with the schema's functions. False when SQLite refused it.
    static bool ZarejestrujWSQLite(sqlite3* baza);
};
