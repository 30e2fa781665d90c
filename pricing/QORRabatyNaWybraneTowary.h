#pragma once

#include "platform/korvel/Currency.h"

#include <map>
#include <optional>
#include <set>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// One contractor's extra discounts and fixed prices on chosen goods (table Odbiorca), held sorted by goods
// id until the contractor is saved. On one goods item a discount and a fixed price exclude each other.
// A feature switched off is neither read nor written, so its stored values survive a save.
class TQORRabatyNaWybraneTowary
{
public:
    TQORRabatyNaWybraneTowary(TDmQORWDWykazy* wykazy, int kontrId);
    ~TQORRabatyNaWybraneTowary();

    void Wczytaj();
    bool PodajRabatTowaru(int towId, Currency& rabat) const;
    bool PodajStalaCene(int towId, Currency& cena) const;
    int PodajTowary(TMacSetOfIntegers& towary) const;
    void UstawRabatTowaru(int towId, Currency rabat);
    // EQORWDError 2006 beyond the price limit.
    void UstawStalaCene(int towId, Currency cena);
    void UsunTowar(int towId);
    void WyczyscTowar(int towId);
    void Wyczysc();
    void Kopiuj(const TQORRabatyNaWybraneTowary& zrodlo);
    bool CzySaZmiany() const;
    // Within the caller's transaction when one is open, else in one of its own.
    void Zapisz();

    int KontrId;
    bool RabatyWlaczone = false;
    bool StaleCenyWlaczone = false;

private:
    struct TWiersz {
        std::optional<Currency> RabatTow;
        std::optional<Currency> StalaCena;
        bool operator==(const TWiersz&) const = default;
    };

    TDmQORWDWykazy* Wykazy;
    std::map<int, TWiersz> Wiersze;
    // As read, and the goods a save wrote since: a save writes the goods the record changed or took away
    // and those it wrote before (a caller's rolled-back transaction may have undone them), so the rows
    // another program set meanwhile stay.
    std::map<int, TWiersz> Wczytane;
    std::set<int> Zapisane;
    bool Zmiany = false;
};
