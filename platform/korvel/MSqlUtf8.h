#pragma once

#include <QChar>
#include <QString>
#include <bit>
#include <cstring>

// A bound text's UTF-8 as QString::toUtf8 gives it, its NULs left out as TMSqlPolaczenie::TekstParametru
// leaves them, written at `d`, which has room for 3 * tekst.size() bytes (each UTF-16 unit gives three bytes
// at most, a pair of them four). Returns the end of what it wrote, or nullptr for a surrogate without its
// pair, which the caller converts the library's way. Every text value of a record passes here on both
// engines: most of their characters are ASCII, copied four at a time while none is a NUL.
inline char* MSqlUtf8BezNul(const QString& tekst, char* d)
{
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.constData());
    const char16_t* const koniecTekstu = z + tekst.size();
    for (; z < koniecTekstu; ++z) {
        if constexpr (std::endian::native == std::endian::little) {
            while (koniecTekstu - z >= 4) {
                quint64 cztery;
                std::memcpy(&cztery, z, sizeof cztery);
                constexpr quint64 Jedynki = 0x0001000100010001ull;
                constexpr quint64 Wysokie = 0x8000800080008000ull;
                if ((cztery & 0xff80ff80ff80ff80ull) != 0 || ((cztery - Jedynki) & ~cztery & Wysokie) != 0)
                    break;
                d[0] = char(cztery);
                d[1] = char(cztery >> 16);
                d[2] = char(cztery >> 32);
                d[3] = char(cztery >> 48);
                d += 4;
                z += 4;
            }
            if (z == koniecTekstu)
                break;
        }
        const char16_t c = *z;
        if (c < 0x80) {
            if (c != 0)
                *d++ = char(c);
        } else if (c < 0x800) {
            *d++ = char(0xc0 | (c >> 6));
            *d++ = char(0x80 | (c & 0x3f));
        } else if (!QChar::isSurrogate(c)) {
            *d++ = char(0xe0 | (c >> 12));
            *d++ = char(0x80 | ((c >> 6) & 0x3f));
            *d++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && z + 1 < koniecTekstu && QChar::isLowSurrogate(z[1])) {
            const char32_t u = QChar::surrogateToUcs4(c, z[1]);
            ++z;
            *d++ = char(0xf0 | (u >> 18));
            *d++ = char(0x80 | ((u >> 12) & 0x3f));
            *d++ = char(0x80 | ((u >> 6) & 0x3f));
            *d++ = char(0x80 | (u & 0x3f));
        } else {
            return nullptr;
        }
    }
    return d;
}
