#pragma once

#include <QString>
#include <vector>

// Extra texts of a lot, one per kind (TypDanych: 0 copy marker, 101..104 descriptions, 1101..1104 the first
// delivery), in the order they were added. No entry holds a text that is blank after trimming.
struct TSzczegolPartii {
    int TypDanych = 0;
    QString Tekst;
};
using TListaSzczegolowPartii = std::vector<TSzczegolPartii>;

inline constexpr int SzczegolKopiaPartii = 0;
inline constexpr int SzczegolOpisPartii1 = 101;
inline constexpr int SzczegolOrygData = 1101;

void WyczyscListeSzczegolow(TListaSzczegolowPartii& lista);
// An existing kind takes the trimmed text and goes when that is empty; a new kind is added with the text as
// given, unless it is blank.
void UstawSzczegolNaLiscie(TListaSzczegolowPartii& lista, int typDanych, const QString& tekst);
QString PodajSzczegolZListy(const TListaSzczegolowPartii& lista, int typDanych);
// False, kind 0 and "" outside the list.
bool PodajSzczegolZListyWgIndeksu(const TListaSzczegolowPartii& lista, int indeks, int& typDanych, QString& tekst);
