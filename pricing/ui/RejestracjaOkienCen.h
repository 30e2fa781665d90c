#pragma once

// The pricing windows the records open: the schedule entry's edit window. The program's start-up calls it
// once.
void ZarejestrujOknaCen();

class TDmQORWDWykazy;

// The goods card's schedule: the background list of entries holding the goods (`wykazWTle`, the new list
// style), else the entry list window, both in browse mode.
void PokazHarmonogramTowaru(TDmQORWDWykazy* wykazy, int towId, bool wykazWTle);
