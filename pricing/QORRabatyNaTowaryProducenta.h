#pragma once

#include "platform/korvel/Currency.h"

#include <map>
#include <set>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// One contractor's extra discounts on every goods item of chosen producers: a recipient's (kind 0, table
// OdbProd) or a supplier's (kind 1, table DostProd). The save writes the producers the record changed or took
// away since the read, so those another program set meanwhile stay.
class TQORRabatyNaTowaryProducenta
{
public:
    TQORRabatyNaTowaryProducenta(TDmQORWDWykazy* wykazy, int kontrId, int rodzaj);
    ~TQORRabatyNaTowaryProducenta();

    void Wczytaj();
    bool PodajRabatProducenta(int prodId, Currency& rabat) const;
    int PodajProducentow(TMacSetOfIntegers& producenci) const;
    // A discount of 0 stays as a producer with 0.
    void UstawRabatProducenta(int prodId, Currency rabat);
    void UsunProducenta(int prodId);
    void Wyczysc();
    void Kopiuj(const TQORRabatyNaTowaryProducenta& zrodlo);
    bool CzySaZmiany() const;
    // Within the caller's transaction when one is open, else in one of its own.
    void Zapisz();

    int KontrId;
    bool Wlaczony = true;

private:
    TDmQORWDWykazy* Wykazy;
    const int Rodzaj;
    std::map<int, Currency> Wiersze;
    // As read, and the producers a save wrote since: written again at every save, so that one a caller's
    // rolled-back transaction undid is stored by the next.
    std::map<int, Currency> Wczytane;
    std::set<int> Zapisane;
    bool Zmiany = false;
};
