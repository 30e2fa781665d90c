#pragma once

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The ordinary goods of `zrodlo` (goods type 0 and kind 0: no packaging, service, prepaid, set or recipe)
// put into `wynik`, which is cleared first; their number.
int WybierzZwykleTowary(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wynik, const TMacSetOfIntegers& zrodlo);
