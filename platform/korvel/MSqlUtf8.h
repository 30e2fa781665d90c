#pragma once

#include <QChar>
#include <QString>
#include <bit>
#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// A bound text's UTF-8 as QString::toUtf8 gives it, its NULs left out as TMSqlPolaczenie::TekstParametru
// leaves them, written at `d`, which has room for 3 * tekst.size() bytes (each UTF-16 unit gives three bytes
// at most, a pair of them four). Returns the end of what it wrote, or nullptr for a surrogate without its
// pair, which the caller converts the library's way. Every text value of a record passes here on both
// engines: most of their characters are ASCII, copied sixteen (or four) at a time while none is a NUL.
inline char* MSqlUtf8BezNul(const QString& tekst, char* d)
{
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.constData());
    const char16_t* const koniecTekstu = z + tekst.size();
    for (; z < koniecTekstu; ++z) {
#if defined(__SSE2__) && defined(__x86_64__)
        // Sixteen units in 1..0x7f are packed into their sixteen bytes by one instruction.
        while (koniecTekstu - z >= 16) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i poza = _mm_set1_epi16(short(0xff80));
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + 8));
            const __m128i asciiA =
                _mm_andnot_si128(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(_mm_and_si128(a, poza), zero));
            const __m128i asciiB =
                _mm_andnot_si128(_mm_cmpeq_epi16(b, zero), _mm_cmpeq_epi16(_mm_and_si128(b, poza), zero));
            // A bit for each unit: whether it is copied as it is.
            const unsigned ascii = unsigned(_mm_movemask_epi8(_mm_packs_epi16(asciiA, asciiB)));
            // All sixteen bytes are written: those after the copied units lie within the room of the units
            // not yet written (three bytes each), written over by them or left past the text's end.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(a, b));
            if (ascii != 0xffff) {
                // The copied units before the first other one are kept; that one goes the general way.
                const int ile = std::countr_one(ascii);
                d += ile;
                z += ile;
                break;
            }
            d += 16;
            z += 16;
        }
        if (z == koniecTekstu)
            break;
#endif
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
