/*
 * Keeps a lot's extra texts in a small unsorted list searched from the front. Setting a text looks
 * its kind up first, which keeps one entry per kind.
 */
#include "documents/SzczegolyPartii.h"

#include <algorithm>

namespace
{
auto Znajdz(TListaSzczegolowPartii& lista, int typDanych)
{
    return std::find_if(lista.begin(), lista.end(), [&](const TSzczegolPartii& s) { return s.TypDanych == typDanych; });
}

} // namespace

void WyczyscListeSzczegolow(TListaSzczegolowPartii& lista)
{
    lista.clear();
}

void UstawSzczegolNaLiscie(TListaSzczegolowPartii& lista, int typDanych, const QString& tekst)
{
    const QString przyciety = tekst.trimmed();
    auto it = Znajdz(lista, typDanych);
    if (it != lista.end()) {
        // A blank text removes the entry, so setting "" is the way to delete a kind.
        if (przyciety.isEmpty())
            lista.erase(it);
        else
            it->Tekst = przyciety;
    } else if (!przyciety.isEmpty()) {
        lista.push_back({typDanych, tekst});
    }
}

QString PodajSzczegolZListy(const TListaSzczegolowPartii& lista, int typDanych)
{
    for (const TSzczegolPartii& s : lista)
        if (s.TypDanych == typDanych)
            return s.Tekst;
    return {};
}

// Callers should test the result and not the kind, because 0 is also the kind of the copy marker.
bool PodajSzczegolZListyWgIndeksu(const TListaSzczegolowPartii& lista, int indeks, int& typDanych, QString& tekst)
{
    if (indeks < 0 || indeks >= int(lista.size())) {
        typDanych = 0;
        tekst.clear();
        return false;
    }
    typDanych = lista[indeks].TypDanych;
    tekst = lista[indeks].Tekst;
    return true;
}
