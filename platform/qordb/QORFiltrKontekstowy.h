#pragma once

#include "platform/qordb/QORPolaFiltrowane.h"

#include <memory>
#include <vector>

// One context filter of a list: a text search (kind 0) or a number search (kind 1) over chosen columns.
// The list module owns its filters; the filter panel and dialog edit them.
class TQORFiltrKontekstowy
{
public:
    using TLista = std::vector<std::unique_ptr<TQORFiltrKontekstowy>>;

    explicit TQORFiltrKontekstowy(int rodzaj = 0) : Rodzaj(rodzaj) {}

    static int IleFiltrow(const TLista& lista) { return static_cast<int>(lista.size()); }
    static void WyczyscFiltry(TLista& lista) { lista.clear(); }

    int Rodzaj;
    TQORPolaFiltrowane PolaTekstowe;
    TQORPolaFiltrowane PolaLiczbowe;
};
