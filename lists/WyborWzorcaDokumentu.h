#pragma once

#include <QString>

class TDmQORWDWykazy;

// One document of the type chosen in the background document list (choose one, no choice of nothing), under
// the title when one is given; the document id, -1 when the user declines.
int WybierzDokumentZWykazuWTle(TDmQORWDWykazy* wykazy, int typDok, const QString& tytul = {});

// A document template (type 998) chosen that way.
int WybierzWzorzecZWykazuWTle(TDmQORWDWykazy* wykazy);
