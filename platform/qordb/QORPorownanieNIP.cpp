/*
 * Reduces each tax id to its digits and its leading letters and compares the two parts. The SQL
 * function hands its arguments to the same comparison that C++ callers use, so a statement and the
 * program give one answer. Nothing is kept between calls.
 */
#include "platform/qordb/QORPorownanieNIP.h"

#include <sqlite3.h>

#include <algorithm>

namespace QORPorownanieNIP_detail
{

bool CzyCyfra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString Tekst(sqlite3_value* v)
{
    // SQLite converts a number to text here, so an id stored as an integer compares too.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void FunkcjaTenSamNIP(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    // Without this check a null would read as empty text and yield 0 instead of null.
    if (sqlite3_value_type(arg[0]) == SQLITE_NULL || sqlite3_value_type(arg[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, TQORPorownanieNIP::CzyTenSam(Tekst(arg[0]), Tekst(arg[1])) ? 1 : 0);
}

} // namespace QORPorownanieNIP_detail

QString TQORPorownanieNIP::Cyfry(const QString& nip)
{
    QString cyfry;
    cyfry.reserve(nip.size());
    for (QChar c : nip)
        if (QORPorownanieNIP_detail::CzyCyfra(c))
            cyfry += c;
    return cyfry;
}

QString TQORPorownanieNIP::Litery(const QString& nip)
{
    QString litery;
    for (QChar c : nip) {
        // Letters after a digit don't count: "526PL" gives none and so fits any country.
        if (QORPorownanieNIP_detail::CzyCyfra(c))
            break;
        if (c >= u'a' && c <= u'z')
            litery += QChar(c.unicode() - u'a' + u'A');
        else if (c >= u'A' && c <= u'Z')
            litery += c;
    }
    return litery;
}

bool TQORPorownanieNIP::CzyMaCyfre(QStringView nip)
{
    return std::any_of(nip.cbegin(), nip.cend(), QORPorownanieNIP_detail::CzyCyfra);
}

bool TQORPorownanieNIP::CzyTenSam(const QString& a, const QString& b)
{
    const QString cyfry = Cyfry(a);
    // Not transitive: "123456789" matches both "AT123456789" and "DE123456789", which don't match
    // each other.
    return !cyfry.isEmpty() && cyfry == Cyfry(b) && CzyZgodneLitery(Litery(a), Litery(b));
}

bool TQORPorownanieNIP::ZarejestrujWSQLite(sqlite3* baza)
{
    // The deterministic flag requires a result that depends on the two arguments alone.
    return sqlite3_create_function_v2(baza, "TenSamNIP", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      QORPorownanieNIP_detail::FunkcjaTenSamNIP, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
