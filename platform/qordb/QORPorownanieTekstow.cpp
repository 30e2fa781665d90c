#include "platform/qordb/QORPorownanieTekstow.h"

#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORPolaczenieSQLite.h"

#include <array>
#include <sqlite3.h>

namespace QORPorownanieTekstow_detail
{

// Characters in the order of the table; each listed character takes the next value from 1 on. The letters
// stand in upper case; their lower-case forms take the same value. Every character from 1 to 127 is listed,
// so the values stay below 128: PostgreSQL maps the characters onto code points 1 to 127, which sort by
// byte before any other character, and other characters sort by their code points in both engines.
const char16_t* const Kolejnosc =
    u"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18"
    u"\x19\x1a\x1b\x1c\x1d\x1e\x1f !\"#$%&'()*+,-./0123456789:;<=>?@"
    u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ[\\]^_`{|}~\x7f";

struct TTablica {
    std::array<int, 0x180> Wartosci{};
    QString Z;
    QString Na;
    TTablica()
    {
        int wartosc = 0;
        for (const char16_t* z = Kolejnosc; *z != 0; ++z) {
            ++wartosc;
            const QChar znak(*z);
            Wartosci[znak.unicode()] = wartosc;
            Z += znak;
            Na += QChar(char16_t(wartosc));
            const QChar male = znak.toLower();
            if (male != znak) {
                Wartosci[male.unicode()] = wartosc;
                Z += male;
                Na += QChar(char16_t(wartosc));
            }
        }
    }
};

const TTablica& Tablica()
{
    static const TTablica tablica;
    return tablica;
}

// A literal of PostgreSQL with every character escaped, so no character of it can end the literal.
QString LiteralUnicode(const QString& tekst)
{
    QString wynik = QStringLiteral("U&'");
    for (QChar z : tekst)
        wynik += QStringLiteral("\\%1").arg(int(z.unicode()), 4, 16, QLatin1Char('0'));
    return wynik + QLatin1Char('\'');
}

// Next code point of UTF-8 text; bad bytes stand for themselves.
char32_t NastepnyZnak(const unsigned char*& p, const unsigned char* koniec)
{
    const unsigned char b = *p++;
    int dalsze = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t znak = dalsze == 3 ? b & 0x07 : dalsze == 2 ? b & 0x0F : dalsze == 1 ? b & 0x1F : b;
    for (; dalsze > 0 && p < koniec && (*p & 0xC0) == 0x80; --dalsze)
        znak = (znak << 6) | (*p++ & 0x3F);
    return znak;
}

int PorownajUtf8(void*, int dlugoscA, const void* a, int dlugoscB, const void* b)
{
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    const unsigned char* ka = pa + dlugoscA;
    const unsigned char* kb = pb + dlugoscB;
    while (pa < ka && pb < kb) {
        const int wa = TQORPorownanieTekstow::WartoscZnaku(NastepnyZnak(pa, ka));
        const int wb = TQORPorownanieTekstow::WartoscZnaku(NastepnyZnak(pb, kb));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return pa < ka ? 1 : pb < kb ? -1 : 0;
}

} // namespace QORPorownanieTekstow_detail

int TQORPorownanieTekstow::WartoscZnaku(char32_t znak)
{
    const auto& t = QORPorownanieTekstow_detail::Tablica().Wartosci;
    if (znak < t.size() && t[znak] != 0)
        return t[znak];
    return int(znak) + 0x100;
}

int TQORPorownanieTekstow::Porownaj(const QString& a, const QString& b)
{
    // Lists sort 100,000 names that share long beginnings, so equal characters are passed over without
    // looking up their values and the table is found once per comparison, not once per character.
    const auto& t = QORPorownanieTekstow_detail::Tablica().Wartosci;
    const auto wartosc = [&t](char16_t znak) {
        return znak < t.size() && t[znak] != 0 ? t[znak] : int(znak) + 0x100;
    };
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t za = pa[i].unicode();
        const char16_t zb = pb[i].unicode();
        if (za == zb)
            continue;
        const int wa = wartosc(za);
        const int wb = wartosc(zb);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

QString TQORPorownanieTekstow::WyrazenieSortowania(const TQORBazaDanych& baza, const QString& kolumna)
{
    if (dynamic_cast<const TQORPolaczenieSQLite*>(&baza.GetPolaczenie()) != nullptr)
        return kolumna + QStringLiteral(" COLLATE QORPL");
    const auto& t = QORPorownanieTekstow_detail::Tablica();
    return QStringLiteral("translate(%1, %2, %3) COLLATE \"C\"")
        .arg(kolumna, QORPorownanieTekstow_detail::LiteralUnicode(t.Z),
             QORPorownanieTekstow_detail::LiteralUnicode(t.Na));
}

bool TQORPorownanieTekstow::CzyRownoscBezWielkosciLiter(const QString& tekst)
{
    const auto& t = QORPorownanieTekstow_detail::Tablica().Wartosci;
    for (const QChar z : tekst) {
        const char16_t znak = z.unicode();
        const bool wTablicy = znak < t.size() && t[znak] != 0;
        if (!wTablicy && (z.toLower() != z || z.toUpper() != z || z.toCaseFolded() != z))
            return false;
    }
    return true;
}

void TQORPorownanieTekstow::ZarejestrujWSQLite(sqlite3* baza)
{
    sqlite3_create_collation_v2(baza, "QORPL", SQLITE_UTF8, nullptr,
                                QORPorownanieTekstow_detail::PorownajUtf8, nullptr);
}

int TQORBuforTowarow::WartoscZnakuDoPorownania(QChar znak)
{
    return TQORPorownanieTekstow::WartoscZnaku(znak.unicode());
}
