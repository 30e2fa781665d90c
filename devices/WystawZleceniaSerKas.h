#pragma once

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;
class TMConfig;
class TMacSetOfIntegers;

// Issues one order of the kind per device, in one transaction with its change registrations, after the
// operator decides about waiting orders of that kind (Yes invalidates them, No keeps them, Cancel stops with
// the silent abort before anything is written). `zlecenia` gets the new orders' ids in the order of the set.
void WystawZleceniaSerKas(TDmQORWDWykazy* wykazy, int rodzaj, const TMacSetOfIntegers& kasy,
                          QStringList& zlecenia, const TMConfig* konfiguracja, int parametr,
                          const QString& parametrTekst);
