#pragma once

#include <QString>
#include <bitset>

class TDmQORWDWykazy;

// The goods field groups 0..47 a chain's head office manages for its shops (configuration group "ReplTow").
constexpr int LiczbaPolReplikacjiTowaru = 48;
using TQORReplPolaTow = std::bitset<LiczbaPolReplikacjiTowaru>;

// With `nazwa` the group's parameter name, else its title; outside 0..47 an empty name and the title "???".
QString PodajNazwePolaReplikacjiTowaru(int grupa, bool nazwa);
// With `domyslny` the group's default mode; otherwise the stored mode 0, 1 or 2, 0 for a missing parameter and
// the default for any other stored value.
int PodajTrybPolaReplikacjiTowaru(int grupa, TDmQORWDWykazy* wykazy, bool domyslny);
// The groups in mode 1 (head office manages goods with a change lock) and in mode 2 (all goods).
void RozdzielPolaReplikowane(TDmQORWDWykazy* wykazy, TQORReplPolaTow& zBlokada, TQORReplPolaTow& wszystkie);
