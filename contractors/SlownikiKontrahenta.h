#pragma once

#include <QString>

class TMacSetOfIntegers;

// Small fixed vocabularies of contractors that windows, lists and dialogs show.

// The form in which a consent was declared; 0 and any unknown code: "inny sposób".
QString PodajOpisFormyZgody(int kod);
// The pick-list entry at a position (1..7, then 8 and 9 unless the automatic forms are left out, then 0);
// false with code 0 and an empty text past either end.
bool PodajFormeZgody(int pozycja, bool bezAutomatycznych, int& kod, QString& opis);
// Kinds 0..8 of a recipient's default document; empty for any other code.
QString PodajNazweTypuDokOdbiorcy(int kod, bool krotka);
QString PodajNazwePochodzenia(int kod);
// Clears the set and puts in the description codes of the logistics data, 63 to 77.
void PodajZnaczeniaDanychLogistycznych(TMacSetOfIntegers& znaczenia);
// The default digit of a position of the contractor's options (description 118).
int PodajDomyslnaOpcje(int pozycja);
// "tymczasowy", "stały", "umowa", "centrala zatwierdzony", "centrala umowa"; empty for other values.
QString NazwaRodzajuWspolpracy(int staly);
