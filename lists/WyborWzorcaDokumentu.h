#pragma once

class TDmQORWDWykazy;

// A document template chosen in the background document list (type 998, choose one, no choice of nothing);
// the document id, -1 when the user declines.
int WybierzWzorzecZWykazuWTle(TDmQORWDWykazy* wykazy);
