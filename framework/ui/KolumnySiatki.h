#pragma once

#include <QString>
#include <Qt>
#include <functional>
#include <span>

class TMHeader;

// One column of a window's grid as the window's form declares it: its name, its default title and the key
// of the title in the window's text section (none: the title is not translated), its width, the alignment of
// its cells and whether a click on its title reaches the window.
struct TKolumnaSiatki {
    const char16_t* Nazwa;
    const char16_t* Tytul;
    const char16_t* IdTytulu;
    int Szerokosc;
    Qt::Alignment Wyrownanie;
    bool Klikalna = false;
};

// How a header takes the columns.
struct TUkladKolumn {
    // A column is at least as wide as its title, so that no title is cut.
    bool WgTytulu = false;
    // Every title passes its clicks, whatever the column says.
    bool Klikalne = false;
    // The alignment of every title; none aligns a title as its cells.
    Qt::Alignment WyrownanieTytulu = {};
    // Columns left out (a price without the right to see it).
    std::function<bool(const TKolumnaSiatki&)> Pomin = nullptr;
};

// Fills the header with the columns, titles translated from the text section `sekcja`.
void DodajKolumnySiatki(TMHeader& naglowek, const QString& sekcja, std::span<const TKolumnaSiatki> kolumny,
                        const TUkladKolumn& uklad);
// The position of the column named `nazwa` in the declaration; -1 when none.
int IndeksKolumnySiatki(std::span<const TKolumnaSiatki> kolumny, const QString& nazwa);
// The header's pictures: the digits of the Ctrl+digit keys on the shown columns that take clicks (1 to 9, 0
// on the tenth) and the order arrow on the sort column (10 ascending, 11 descending). Gives the sort column's
// index, -1 when no column is it.
int UstawObrazkiNaglowka(TMHeader& naglowek, const QString& poleSortowania, bool rosnaco);
