#pragma once

#include <QString>

class TMTextGrid;

// The text of a grid's cell as the window gives it through the grid's OnGetText; false for a negative column
// or row and for an empty text, so a click outside the cells or on an empty one asks nothing further.
bool PodajTekstKomorki(TMTextGrid* siatka, int kolumna, int wiersz, QString& tekst);
