#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>
#include <vector>

class TMacSetOfIntegers;

// Quantities of one stock-taking line on one lot: the start state (meaning 3), the end state (4) and the two
// parts of the end state recorded apart (7, 8). An action is -1 undecided, 0 unchanged, 1 update the stored
// link, 2 insert one.
struct TQORStanRemPozycja {
    int Kolejnosc = 0;
    Currency IloscPoczatkowa;
    Currency IloscKoncowa;
    Currency Czesc1;
    Currency Czesc2;
    bool Uzyta = false;
    int AkcjaStanu = -1;
    int AkcjaCzesci1 = -1;
    int AkcjaCzesci2 = -1;
};

// Keeps the end state of an entry consistent: never negative, its parts within it, none on a lot without id.
void UporzadkujStanKoncowy(TQORStanRemPozycja& pozycja, int pmId);

// One lot of a goods item in the stock-taking states; PMId -1 for a lot not stored yet.
class TQORStanRemPartia
{
public:
    TQORStanRemPartia(int kolejnyWDniu, int pmId, Currency cenaZak, int stawka, TDateTime data);

    int PodajLiczbePozycji() const { return int(Pozycje.size()); }
    TQORStanRemPozycja* PodajPozycje(int indeks);
    TQORStanRemPozycja* ZnajdzPozycje(int kolejnosc);
    TQORStanRemPozycja* DodajPozycje(int kolejnosc);
    // Only while the lot has none.
    void UstawPMId(int pmId);
    void WyczyscPozycje() { Pozycje.clear(); }

    std::vector<std::unique_ptr<TQORStanRemPozycja>> Pozycje;
    TDateTime Data;
    int KolejnyWDniu;
    int PMId;
    QString NrPartii;
    int Stawka;
    Currency CenaZak;
    // The price of a lot not stored yet is final.
    bool CenaUstalona = false;
};

// The lots of one goods item, newest first (Data, KolejnyWDniu, PMId descending; a lot without id before the
// stored lots of its day and order).
class TQORStanRemTowar
{
public:
    int PodajLiczbePartii() const { return int(Partie.size()); }
    TQORStanRemPartia* PodajPartie(int indeks);
    TQORStanRemPartia* ZnajdzPartie(int pmId);
    TQORStanRemPartia* DodajPartie(int kolejnyWDniu, int pmId, Currency cenaZak, int stawka, TDateTime data);
    void UsunPartie(int indeks);
    void WyczyscIlosci(bool poczatkowe, bool koncowe, bool uzyte);
    void SpiszPMId(TMacSetOfIntegers& zbior) const;
    // Merges the lots without id that match the held lot of the id into it; true when one was merged.
    bool PolaczNowePartie(int pmId);
    // The lot without id takes the id; the matching lots without id after it are merged into it.
    void NadajPMIdNowymPartiom(TQORStanRemPartia* partia, int pmId);

    std::vector<std::unique_ptr<TQORStanRemPartia>> Partie;
    int TowId = -1;
    // The goods item's lots are settled when documents are saved; only such goods get lots.
    bool PartieWOkresieOtwartym = true;

private:
    void Polacz(TQORStanRemPartia& cel, int indeksScalanej);
};
