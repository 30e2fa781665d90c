#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// Whether goods or assortments are held by rules of the loyalty and promotion system, so that deleting goods
// or moving them to another assortment can warn. Rules of types 10 to 18 are the points rules.

// True when an active, not deleted other rule not ended before today holds the goods; `tekst` gets up to
// five names, newest first.
bool PodajRegulyTowaru(TDmQORWDWykazy* wykazy, int towId, QString& tekst);
// The same for points rules.
bool PodajRegulyPunktoweTowaru(TDmQORWDWykazy* wykazy, int towId, QString& tekst);
// Whether a rule of an asked kind holds any of the assortments; false without a query when neither is asked.
bool CzyAsortymentyWRegulach(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& asortymenty, bool punktowe,
                             bool inne);
// The newest opening balance of points (documents of type 89), else (unless `bezZastepczej`) the points
// system's start date; 0 when neither.
TDateTime PodajDateBOPunktow(TDmQORWDWykazy* wykazy, int& kolejnyWDniu, bool bezZastepczej);
