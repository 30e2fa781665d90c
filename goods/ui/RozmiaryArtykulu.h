#pragma once

#include <functional>

class TDmQORArtykul;
class TDmQORListaTowarow;
class TDmQORParametr;
class TMacSetOfIntegers;

// New sizes of a saved article in one run: the category, producer and assortment come from the article's
// goods (or are asked), one new goods item is prepared per listed size, the first window sets the shared
// parameter values and the name fragment, the second marks the sizes to create, and the marked ones are
// saved in their order; a goods item that cannot be saved goes to its card. Gives the number of goods saved.
int DodajRozmiaryArtykulu(TDmQORArtykul& artykul);

// The second window: one row per prepared goods item of `towary` with its size, code and name ending, which
// the operator marks and corrects; true when closed with OK and a row marked, `zaznaczone` holding the marked
// positions. Auxiliary dialogs register it; tests register a fake.
using TWyborNowychRozmiarow = std::function<bool(TDmQORArtykul& artykul, TDmQORListaTowarow& towary,
                                                 TDmQORParametr* rozmiar, TMacSetOfIntegers& zaznaczone)>;
void UstawWybierzNoweRozmiary(TWyborNowychRozmiarow wybor);
