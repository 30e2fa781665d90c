#pragma once

#include <QString>

class TDmQORWDWykazy;

// What the lot unit needs of a goods item: its main code (for lot numbers) and its lot-handling profile
// number. The goods buffer answers when it holds the goods item, held only while it is read; else the row.
QString PodajKodGlownyTowaru(TDmQORWDWykazy* wykazy, int towId);
int PodajNumerProfiluTowaru(TDmQORWDWykazy* wykazy, int towId);
