#pragma once

#include <QString>
#include <bitset>

class TDmQORWDWykazy;

// The goods field groups 0..47 a chain's head office manages for its shops (configuration group "ReplTow").
constexpr int LiczbaPolReplikacjiTowaru = 48;
using TQORReplPolaTow = std::bitset<LiczbaPolReplikacjiTowaru>;

// With `klucz` the group's parameter name, else its title; outside 0..47 an empty name and the title "???".
QString OpisReplPolaTow(int grupa, bool klucz);
// With `domyslny` the group's default mode; otherwise the stored mode 0, 1 or 2, 0 for a missing parameter and
// the default for any other stored value.
int PodajTrybReplikacjiPola(int grupa, TDmQORWDWykazy* wykazy, bool domyslny);
// The groups in mode 1 (head office manages goods with a change lock) and in mode 2 (all goods).
void RozdzielPolaReplikowane(TDmQORWDWykazy* wykazy, TQORReplPolaTow& zBlokada, TQORReplPolaTow& wszystkie);

// The fields 0..39 that all goods of one article share (configuration group "ArtPola").
constexpr int LiczbaWspolnychPolArtykulu = 40;
using TQORWspolnePolaArtykulu = std::bitset<LiczbaWspolnychPolArtykulu>;

// With `klucz` the field's parameter name, else its title; fields 24, 37 and any outside 0..39 have an empty
// name and the title "???".
QString OpisArtPola(int pole, bool klucz);
// With `domyslny` the built-in default (every field but 24 and 37); otherwise the stored switch, false for a
// field without a parameter.
bool CzyWspolnePoleArtykulu(int pole, TDmQORWDWykazy* wykazy, bool domyslny);
TQORWspolnePolaArtykulu PodajWspolnePolaArtykulu(TDmQORWDWykazy* wykazy);
