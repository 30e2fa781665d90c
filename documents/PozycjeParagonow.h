#pragma once

#include "platform/korvel/Currency.h"

#include <map>
#include <memory>

class TDmQORDokument;

// One position of a source receipt: its quantity and what other documents already took of it.
struct TQORDanePozyjiParagonu {
    TQORDanePozyjiParagonu(int kolejnosc, int towId, Currency ilosc, Currency wykorzystano)
        : Kolejnosc(kolejnosc), TowId(towId), Ilosc(ilosc), Wykorzystano(wykorzystano)
    {
    }
    int Kolejnosc;
    int TowId;
    Currency Ilosc;
    Currency Wykorzystano;
};

// The positions of one source: a till receipt (Paragon, PozPar) or a document (Dok, PozDok).
class TQORPowiazaniePozycjiParagonu
{
public:
    // Reads the positions and adds up what the active documents linked to them took, as seen by the target.
    void Wczytaj(int id, bool zParagonu, TDmQORDokument& dokument);
    // What is left of the position (not rounded); 0 and false for a position the source lacks.
    bool PodajDostepnaIlosc(int kolejnosc, Currency& ilosc) const;
    void Wyczysc() { Pozycje.clear(); }

    int Id = -1;
    bool ZParagonu = false;
    std::map<int, std::unique_ptr<TQORDanePozyjiParagonu>> Pozycje;
};

// The sources loaded for one target document, each read once until cleared. A receipt is keyed by minus its
// id, a document by its id, so the two never mix.
class TQORPozycjeParagonow
{
public:
    explicit TQORPozycjeParagonow(TDmQORDokument* dokument) : Dokument(dokument) {}

    void Doczytaj(int id, bool zParagonu);
    // True for a source not loaded, or one with some quantity left.
    bool CzyJestDostepnaIlosc(int id, bool zParagonu) const;
    // True when some position of a loaded source was taken.
    bool CzyJestWykorzystanaIlosc(int id, bool zParagonu) const;
    bool PodajDostepnaIlosc(int id, bool zParagonu, int kolejnosc, Currency& ilosc) const;
    void Wyczysc() { Zrodla.clear(); }

    std::map<int, std::unique_ptr<TQORPowiazaniePozycjiParagonu>> Zrodla;
    TDmQORDokument* Dokument;

private:
    const TQORPowiazaniePozycjiParagonu* Zrodlo(int id, bool zParagonu) const;
};
