#pragma once

#include "documents/QORRoKorTowar.h"
#include "platform/korvel/DateTime.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

class TDmQORWDWykazy;

// The working state of one settlement run of a corrected invoice by lots: per goods item (sorted by goods id)
// the invoice's lines before and after the correction with what they sold from each lot, and the warehouse
// document's quantities still to be put on lots. The run fills it, matches issues with lines and lots, and
// finally rewrites the warehouse document's stock movements from it.
class TQORRozliczenieFaktKorPartiami
{
public:
    explicit TQORRozliczenieFaktKorPartiami(TDmQORWDWykazy* wykazy);

    int PodajLiczbeTowarow() const { return int(FTowary.size()); }
    TQORRoKorTowar* PodajTowar(int indeks) const;
    void WyczyscTowary();
    // Binary search between the indexes `dol` and `gora`; none with `pozycja` where the goods belongs.
    TQORRoKorTowar* SzukajTowaru(int towId, int& pozycja, int gora, int dol) const;
    TQORRoKorTowar* ZnajdzTowar(int towId) const;
    // An existing record keeps its flag and day.
    TQORRoKorTowar* ZnajdzLubDodajTowar(int towId, bool mozeDodawac, TDateTime dzien);
    // None when the goods or the line is absent; nothing is created.
    TQORRoKorPozycja* ZnajdzPozycje(int towId, int kolejnosc) const;

    // The document's lines of goods held here into state 0 (before) or 1 (after), and its lot sales on the
    // warehouse's lots, within what each line leaves free.
    void WczytajPozycjeKorekty(int dokId, int magId, int stan);
    // Puts issues that stand on lots onto the lines' lot sales: returns (`ujemne`) as sold before, issues
    // (`dodatnie`) as sold after.
    void PrzypiszSprzedazZWydan(bool ujemne, bool dodatnie);
    // Sold before becomes sold after as far as the quantity after leaves room.
    void PrzeniesSprzedazPrzedNaPo();
    // Issues on no lot go onto the lots the paired lines sold, first where the correction changed the sale.
    void RozdzielWydaniaNaPartie();
    // Rewrites the warehouse document's stock movements (meaning 0) from the issues and recomputes their lots;
    // the (document id, line) pairs touched go into `dotkniete` when given.
    void SkorygujRozliczeniaDokumentuMagazynowego(int dokId, std::set<std::pair<int, int>>* dotkniete);

    TDmQORWDWykazy* const Wykazy;

private:
    std::vector<std::unique_ptr<TQORRoKorTowar>> FTowary;
};
