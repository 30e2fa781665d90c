#pragma once

#include <QString>

class TDmQORWDWykazy;

// A producer is a contractor: these read and store what the goods dictionaries need of one through the
// contractor record, raising its loading error (2001) for an id without a contractor.
// The trimmed contractor code (KodKontr).
QString PodajKodProducenta(TDmQORWDWykazy* wykazy, int kontrId);
// The highest article number handed out for the producer (0 when none).
int PodajLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId);
// Stores the counter and saves the contractor.
void UstawLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId, int licznik);
