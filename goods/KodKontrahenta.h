#pragma once

#include <QString>

#include <functional>

class TDmQORWDWykazy;

// The goods modules come before the contractors in the build, yet building goods codes reads a producer's
// contractor code: the contractor module registers the reader at start (tests register their own).
// The reader raises the contractor record's loading error (2001) for an id without a contractor.
using TKodKontrahenta = std::function<QString(TDmQORWDWykazy* wykazy, int kontrId)>;
void ZarejestrujKodKontrahenta(TKodKontrahenta czytnik);
// The trimmed contractor code; empty when no reader is registered.
QString PodajKodKontrahenta(TDmQORWDWykazy* wykazy, int kontrId);
