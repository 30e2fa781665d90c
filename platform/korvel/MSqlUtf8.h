#pragma once

#include "platform/korvel/xTools.h"

#include <QByteArrayView>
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

// Sets the length of a text no one else holds within the room it has, as QString::resize does there, without
// its call.
inline void MSqlDlugoscTekstu(QString& tekst, qsizetype n)
{
    QString::DataPointer& p = tekst.data_ptr();
    p.size = n;
    p.data()[n] = u'\0';
}

// A cell's text as TxTools::TekstZUtf8 reads it, on both engines. ASCII and the two-byte characters of the
// Polish letters, most of the texts a record holds, are widened into a text made to the bytes' count and cut
// to the characters found; any other byte (a longer
// character, a broken sequence) goes to the library's reading of the whole text, and a text that opens with
// the byte-order mark's first byte to the general one, which drops the mark. `zapas`, a text the cell held
// before and no one else holds, lends its room where the bytes fit it and it is not much larger: a list read
// again row after row holds the same columns' texts in the same cells, and each would otherwise be freed and
// made anew.
inline QString MSqlTekstKomorki(QByteArrayView bajty, QString* zapas = nullptr)
{
    const qsizetype n = bajty.size();
    // Most of a record's text cells are empty: they share one empty text, the very one the library makes.
    if (n == 0) {
        static const QString pusty = QString::fromUtf8(QByteArrayView("", 0));
        return bajty.isNull() ? QString() : pusty;
    }
    const auto* z = reinterpret_cast<const uchar*>(bajty.data());
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 osiem;
        std::memcpy(&osiem, z + i, sizeof osiem);
        if ((osiem & 0x8080808080808080ull) != 0)
            break;
    }
    while (i < n && z[i] < 0x80)
        ++i;
    if (i < n && (z[i] < 0xC2 || z[i] > 0xDF))
        return z[0] != 0xEF ? QString::fromUtf8(bajty) : TxTools::TekstZUtf8(bajty);
    QString tekst;
    if (const QString::DataPointer* p = zapas ? &zapas->data_ptr() : nullptr;
        p && !p->needsDetach() && p->size + p->freeSpaceAtEnd() >= n &&
        p->constAllocatedCapacity() <= 2 * n + 32) {
        tekst = std::move(*zapas);
        MSqlDlugoscTekstu(tekst, n);
    } else {
        tekst = QString(n, Qt::Uninitialized);
    }
    char16_t* const d = reinterpret_cast<char16_t*>(tekst.data());
    for (qsizetype k = 0; k < i; ++k)
        d[k] = char16_t(z[k]);
    if (i == n)
        return tekst;
    qsizetype j = i;
    while (i < n) {
        const uchar c = z[i];
        if (c < 0x80) {
            d[j++] = char16_t(c);
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (z[i + 1] & 0xC0) == 0x80) {
            d[j++] = char16_t(((c & 0x1F) << 6) | (z[i + 1] & 0x3F));
            i += 2;
        } else {
            return QString::fromUtf8(bajty);
        }
    }
    MSqlDlugoscTekstu(tekst, j);
    return tekst;
}
