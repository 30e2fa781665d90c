#pragma once

#include <QString>

#include <array>
#include <cstddef>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The first TAB of [od, koniec), or koniec. Most fields of a line are empty or short: their first characters
// are looked at one by one, as a call to the library's search costs more than they take; past them a long
// field is searched eight characters at a time.
inline const char16_t* NastepnyTabulator(const char16_t* od, const char16_t* const koniec)
{
    for (int i = 0; i < 8; ++i, ++od)
        if (od == koniec || *od == u'\t')
            return od;
#ifdef __SSE2__
    const __m128i tab = _mm_set1_epi16(u'\t');
    for (; koniec - od >= 8; od += 8) {
        const __m128i znaki = _mm_loadu_si128(reinterpret_cast<const __m128i*>(od));
        if (const int maska = _mm_movemask_epi8(_mm_cmpeq_epi16(znaki, tab)); maska != 0)
            return od + __builtin_ctz(unsigned(maska)) / 2;
    }
#endif
    while (od != koniec && *od != u'\t')
        ++od;
    return od;
}

// The fields of a tab-separated line at the given places (in rising order), each empty where the line is
// shorter, as splitting the whole line would give them: a read ahead wants a few fields of each line of a
// batch, and cutting out every field costs an allocation each.
template <std::size_t N>
std::array<QString, N> PolaLinii(const QString& linia, const int (&numery)[N])
{
    std::array<QString, N> pola;
    const char16_t* pole = reinterpret_cast<const char16_t*>(linia.constData());
    const char16_t* const koniec = pole + linia.size();
    int numer = 0;
    std::size_t nastepne = 0;
    while (nastepne < N) {
        const char16_t* const tab = NastepnyTabulator(pole, koniec);
        if (numer == numery[nastepne])
            pola[nastepne++] = QString(reinterpret_cast<const QChar*>(pole), tab - pole);
        if (tab == koniec)
            break;
        pole = tab + 1;
        ++numer;
    }
    return pola;
}
