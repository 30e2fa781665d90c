#pragma once

#include <vector>

class TMacListOfIntegers;
class TQORAsTreeNode;

// A visible row of the assortment tree panel: its node, its depth (0 for the root) and the stripe that
// alternates from row to row for the grid's shading.
struct TQORAsIdxNode {
    TQORAsTreeNode* Wezel = nullptr;
    int Poziom = 0;
    bool Pasek = false;
};
using TWierszeDrzewka = std::vector<TQORAsIdxNode>;

void WyczyscWiersze(TWierszeDrzewka& wiersze);
// Null, 0 and false outside the rows.
TQORAsTreeNode* PodajWezelWiersza(const TWierszeDrzewka& wiersze, int indeks);
int PodajPoziomWiersza(const TWierszeDrzewka& wiersze, int indeks);
bool PodajPasekWiersza(const TWierszeDrzewka& wiersze, int indeks);
// The ids from the row's node up to and including the root (-1 last); empty outside the rows.
void PodajSciezkeWiersza(const TWierszeDrzewka& wiersze, TMacListOfIntegers& sciezka, int indeks);
// The root and its visible descendants in pre-order (children of expanded branches only), a pseudo-branch
// row sharing its branch's stripe. Gives the row of the deepest visible node of the path, 0 when none.
int ZbudujWiersze(TWierszeDrzewka& wiersze, TQORAsTreeNode* korzen, const TMacListOfIntegers* sciezka);
