/*
 * Flattens the expanded part of the assortment tree into a list of rows for a grid, and answers
 * questions about a row by its index. The rows point at the tree's nodes without owning them, so
 * they must be rebuilt after nodes are removed or branches are expanded or collapsed. A path taken
 * from a row before a rebuild can be given to the rebuild to find that place again.
 */
#include "goods/QORAsIdxNode.h"

#include "goods/QORAsTreeNode.h"
#include "platform/korvel/MacListOfIntegers.h"

namespace QORAsIdxNode_detail
{

// State of one pre-order walk, shared by all levels of the recursion.
struct TBudowa {
    TWierszeDrzewka& Wiersze;
    const TMacListOfIntegers* Sciezka;
    bool Pasek = false;
    // Where the next look-up in the path begins: below the last match, so the path is met top-down.
    int Szukaj = 0;
    int Wynik = 0;

    void Dodaj(TQORAsTreeNode* wezel, int poziom)
    {
        Wiersze.push_back({wezel, poziom, Pasek});
        // Flipped after each row, and once more before a pseudo-branch. A branch on false leaves
        // true behind; the extra flip gives its pseudo-branch false too, and the next child gets
        // true.
        Pasek = !Pasek;
        if (Sciezka != nullptr) {
            // The path holds the deepest id first, so the search runs from its end. With 7, 3, -1
            // the root matches index 2, node 3 index 1 and node 7 index 0. Moving past each match
            // lets a pseudo-branch, which repeats its branch's id, match only a second entry of
            // that id.
            for (int i = Szukaj; i >= 0; --i) {
                if (Sciezka->GetValues(i) == wezel->Id) {
                    Wynik = int(Wiersze.size()) - 1;
                    Szukaj = i - 1;
                    break;
                }
            }
        }
        if (!wezel->Rozwiniety ||
            (wezel->Rodzaj != TQORAsTreeNode::Korzen && wezel->Rodzaj != TQORAsTreeNode::Galaz))
            return;
        for (int k = 0; k < wezel->PodajLiczbeDzieci(); ++k) {
            TQORAsTreeNode* dziecko = wezel->PodajDziecko(k);
            if (dziecko->Rodzaj == TQORAsTreeNode::PseudoGalaz)
                Pasek = !Pasek;
            Dodaj(dziecko, poziom + 1);
        }
    }
};

bool WZakresie(const TWierszeDrzewka& wiersze, int indeks)
{
    return indeks >= 0 && indeks < int(wiersze.size());
}

} // namespace QORAsIdxNode_detail

namespace wiersze_ = QORAsIdxNode_detail;

void WyczyscWiersze(TWierszeDrzewka& wiersze)
{
    wiersze.clear();
}

TQORAsTreeNode* PodajWezelWiersza(const TWierszeDrzewka& wiersze, int indeks)
{
    return wiersze_::WZakresie(wiersze, indeks) ? wiersze[indeks].Wezel : nullptr;
}

int PodajPoziomWiersza(const TWierszeDrzewka& wiersze, int indeks)
{
    return wiersze_::WZakresie(wiersze, indeks) ? wiersze[indeks].Poziom : 0;
}

bool PodajPasekWiersza(const TWierszeDrzewka& wiersze, int indeks)
{
    return wiersze_::WZakresie(wiersze, indeks) && wiersze[indeks].Pasek;
}

void PodajSciezkeWiersza(const TWierszeDrzewka& wiersze, TMacListOfIntegers& sciezka, int indeks)
{
    sciezka.Clear();
    for (const TQORAsTreeNode* w = PodajWezelWiersza(wiersze, indeks); w != nullptr; w = w->Rodzic)
        sciezka.Add(w->Id);
}

int ZbudujWiersze(TWierszeDrzewka& wiersze, TQORAsTreeNode* korzen, const TMacListOfIntegers* sciezka)
{
    WyczyscWiersze(wiersze);
    if (korzen == nullptr)
        return 0;
    wiersze_::TBudowa budowa{wiersze, sciezka};
    budowa.Szukaj = sciezka != nullptr ? sciezka->GetCount() - 1 : -1;
    budowa.Dodaj(korzen, 0);
    return budowa.Wynik;
}
