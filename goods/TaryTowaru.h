#pragma once

#include <QString>

class TDmQORWDWykazy;

// The list of tare values of a goods item, ";"-separated in the description field that parameter 235 names
// (1 to 4); empty when the tare choice is off, no such goods item or an empty field. No query runs while
// the choice is off.
QString PodajListeTarTowaru(TDmQORWDWykazy* wykazy, int towId);
