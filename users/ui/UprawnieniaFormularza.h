#pragma once

#include <QList>

class TDmQORWDWykazy;

// The permission rows of the user and role windows, in the order whose indentation shows which permission
// belongs under which. The lot permissions are rows only where goods lots are worked with, the till-discount
// special-rule permissions only where those rules are on.
void SpiszUprawnieniaFormularza(TDmQORWDWykazy* wykazy, QList<int>& kody);
// The indent in pixels of a code from 12 to 305; any other code leaves `wciecie` as given.
void PodajWciecieUprawnienia(int kod, int& wciecie);
