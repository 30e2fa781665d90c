#pragma once

#include <QString>

#include <array>
#include <cstddef>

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
        // A plain scan: the library's search costs more per call than these short fields take to walk.
        const char16_t* tab = pole;
        while (tab != koniec && *tab != u'\t')
            ++tab;
        if (numer == numery[nastepne])
            pola[nastepne++] = QString(reinterpret_cast<const QChar*>(pole), tab - pole);
        if (tab == koniec)
            break;
        pole = tab + 1;
        ++numer;
    }
    return pola;
}
