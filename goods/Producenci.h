#pragma once

#include <QString>

#include <functional>

class TDmQORWDWykazy;

// Producers are contractors, and the contractor module comes after the goods modules in the build; what the
// goods dictionaries need of a producer comes through readers the contractor module registers at start
// (tests register their own). Each raises the contractor record's loading error (2001) for an id without a
// contractor.
struct TProducenci {
    std::function<QString(TDmQORWDWykazy* wykazy, int kontrId)> PodajKod;
    // The highest article number handed out for the producer (0 when none).
    std::function<int(TDmQORWDWykazy* wykazy, int kontrId)> PodajLicznikArtykulow;
    // Stores the counter and saves the contractor.
    std::function<void(TDmQORWDWykazy* wykazy, int kontrId, int licznik)> UstawLicznikArtykulow;
};
void ZarejestrujProducentow(TProducenci producenci);
// The trimmed contractor code; empty when nothing is registered.
QString PodajKodProducenta(TDmQORWDWykazy* wykazy, int kontrId);
int PodajLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId);
void UstawLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId, int licznik);
