#pragma once

#include <QString>
#include <array>
#include <cstdint>

class TDmQORWDWykazy;

// Which groups of contractor data a chain's head office imposes on its shops: options 0..68, stored as the
// parameters of configuration group "ReplKth" (names, captions and defaults live in the configuration
// module's table of those parameters).
constexpr int LiczbaOpcjiReplikacjiKth = 69;

// The options that are on: option i is bit i % 8 of byte i / 8.
struct TQORReplPolaKth {
    std::array<std::uint8_t, 9> Bajty{};

    bool Zawiera(int indeks) const
    {
        return indeks >= 0 && indeks < LiczbaOpcjiReplikacjiKth && (Bajty[indeks / 8] >> (indeks % 8)) & 1;
    }
    bool operator==(const TQORReplPolaKth&) const = default;
};

// The parameter name, or the (translated) caption; outside 0..68 an empty name and the caption "???".
QString PodajNazweOpcjiReplikacjiKth(int indeks, bool nazwaParametru);
// The text naming value 0 or 1 of the option.
QString PodajOpisUstawieniaReplikacjiKth(int indeks, bool wartosc);
// With `domyslna` the option's default, without the configuration; otherwise whether the module's group
// holds the option's parameter with a value other than 0.
bool CzyOpcjaReplikacjiKthWlaczona(int indeks, TDmQORWDWykazy* wykazy, bool domyslna);
// In a shop's database the group is read again first, so a change replicated from the head office counts at
// once; callers keep the set for the length of a window or an operation.
TQORReplPolaKth PodajOpcjeReplikacjiKontrahentow(TDmQORWDWykazy* wykazy);
void WyczyscOpcjeReplikacjiKth(TQORReplPolaKth& opcje);
// An index outside 0..68 changes nothing.
void DodajOpcjeReplikacjiKth(TQORReplPolaKth& opcje, int indeks);
