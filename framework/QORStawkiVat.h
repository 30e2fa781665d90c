#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

class TQORBazaDanych;

// The set of VAT rates in use, kept in table Vat. Rates are held once each
// and presented highest first: index 0 is the highest rate, the exempt rate
// -1 comes last.
class TQORStawkiVat
{
public:
    TQORStawkiVat();

    int PodajLiczbe() const;
    int PodajStawke(int indeks) const;
    // Clamped to -1 .. 10000; a rate already held stays once.
    void DodajStawke(int stawka);
    void UsunStawke(int indeks);
    void Wyczysc();
    bool CzyZawiera(int stawka) const;
    // -1 when the rate is not held.
    int PodajIndeks(int stawka) const;
    void Przypisz(const TQORStawkiVat& inne);
    bool CzyRowne(const TQORStawkiVat& inne) const;

    // Adds the rates of table Vat to those already held; rows outside
    // -1 .. 10000 are skipped.
    void WczytajZBazy(TQORBazaDanych& baza);
    // Replaces the rows of table Vat with the set and registers the change, in
    // the caller's transaction or, when none is open, in one of its own.
    void ZapiszDoBazy(TQORBazaDanych& baza) const;

private:
    TMacSetOfIntegers FStawki;
};
