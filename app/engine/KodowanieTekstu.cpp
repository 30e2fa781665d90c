#include "app/engine/KodowanieTekstu.h"

#include "framework/Kodowanie.h"

#include <algorithm>
#include <array>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace KodowanieTekstu_detail
{

// Byte to character of one 8-bit page, built once from the framework's
// conversion: every byte is carried to Windows-1250 and read from there, so
// the engine and the framework can never disagree on a letter.
using TStrona = std::array<char16_t, 256>;

TStrona ZbudujStrone(int strona)
{
    TStrona s{};
    for (int b = 0; b < 256; ++b) {
        QByteArray bajt(1, char(b));
        if (b >= 0x80)
            Kodowanie::KonwertujKodowanie(bajt, strona, TKodowanieTekstu::StronaWindows);
        // A zero byte would end the text of the framework's conversion.
        const QString znak = b == 0 ? QString(QChar(0)) : QString::fromUtf8(Kodowanie::AnsiNaUtf8(bajt));
        s[size_t(b)] = znak.isEmpty() ? char16_t(b) : znak.at(0).unicode();
    }
    return s;
}

const TStrona& Strona(int strona)
{
    static const std::array<TStrona, Kodowanie::LiczbaStron> strony = [] {
        std::array<TStrona, Kodowanie::LiczbaStron> s;
        for (int i = 0; i < Kodowanie::LiczbaStron; ++i)
            if (i != Kodowanie::StronaUtf8)
                s[size_t(i)] = ZbudujStrone(i);
        return s;
    }();
    if (strona < 0 || strona >= Kodowanie::LiczbaStron || strona == Kodowanie::StronaUtf8)
        strona = TKodowanieTekstu::StronaWindows;
    return strony[size_t(strona)];
}

// Whether the page gives every byte below 0x80 as the character of the same number, as every page here does:
// such bytes are then widened sixteen at a time.
bool AsciiJakJest(int strona)
{
    static const std::array<bool, Kodowanie::LiczbaStron> jakJest = [] {
        std::array<bool, Kodowanie::LiczbaStron> t{};
        for (int i = 0; i < Kodowanie::LiczbaStron; ++i) {
            const TStrona& s = Strona(i);
            t[size_t(i)] = true;
            for (int b = 0; b < 0x80; ++b)
                t[size_t(i)] = t[size_t(i)] && s[size_t(b)] == char16_t(b);
        }
        return t;
    }();
    return strona >= 0 && strona < Kodowanie::LiczbaStron ? jakJest[size_t(strona)] : jakJest[0];
}

// The bytes above 0x7F each page gives a letter of its own for: those its conversion changes.
using TLitery = std::array<bool, 256>;

const TLitery& Litery(int strona)
{
    static const std::array<TLitery, Kodowanie::LiczbaStron> litery = [] {
        std::array<TLitery, Kodowanie::LiczbaStron> l{};
        for (int i = 0; i < Kodowanie::LiczbaStron; ++i)
            for (int b = 0x80; b < 256; ++b) {
                QByteArray bajt(1, char(b));
                Kodowanie::KonwertujKodowanie(bajt, i, TKodowanieTekstu::StronaWindows);
                l[size_t(i)][size_t(b)] = bajt != QByteArray(1, char(b));
            }
        return l;
    }();
    return litery[size_t(strona)];
}

} // namespace KodowanieTekstu_detail

bool TKodowanieTekstu::SpozaStrony(QByteArrayView bajty, int strona)
{
    if (strona <= StronaWindows || strona >= Kodowanie::LiczbaStron || strona == StronaUtf8)
        return false;
    const auto& litery = KodowanieTekstu_detail::Litery(strona);
    return std::any_of(bajty.begin(), bajty.end(),
                       [&](char b) { return uchar(b) >= 0x80 && !litery[size_t(uchar(b))]; });
}

QString TKodowanieTekstu::Dekoduj(QByteArrayView bajty, int strona)
{
    if (strona == StronaUtf8)
        return QString::fromUtf8(bajty);
    const auto& s = KodowanieTekstu_detail::Strona(strona);
    QString wynik(bajty.size(), Qt::Uninitialized);
    char16_t* cel = reinterpret_cast<char16_t*>(wynik.data());
    const char* bajt = bajty.data();
    const char* const koniec = bajt + bajty.size();
#ifdef __SSE2__
    if (KodowanieTekstu_detail::AsciiJakJest(strona)) {
        const __m128i zera = _mm_setzero_si128();
        for (; koniec - bajt >= 16; bajt += 16, cel += 16) {
            const __m128i szesnascie = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bajt));
            if (_mm_movemask_epi8(szesnascie) != 0) {
                for (int i = 0; i < 16; ++i)
                    cel[i] = s[uchar(bajt[i])];
                continue;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cel), _mm_unpacklo_epi8(szesnascie, zera));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + 8), _mm_unpackhi_epi8(szesnascie, zera));
        }
    }
#endif
    for (; bajt != koniec; ++bajt)
        *cel++ = s[uchar(*bajt)];
    return wynik;
}

QByteArray TKodowanieTekstu::Koduj(QStringView tekst, int strona)
{
    if (strona == StronaUtf8)
        return tekst.toUtf8();
    QByteArray wynik = Kodowanie::TekstNaAnsi(tekst);
    Kodowanie::KonwertujKodowanie(wynik, StronaWindows, strona);
    return wynik;
}
