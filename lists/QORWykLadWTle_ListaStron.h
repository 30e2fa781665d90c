#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TMacSetOfCoords;
class TMacSetOfIntegers;
class TQORWykLadWTle_Abstrakcyjny;
class TQORWykLadWTle_DaneWiersza;
class TQORWykLadWTle_IdentyfikatoryDoWyszukania;
class TQORWykLadWTle_Podsumowania_Abstrakcyjne;
class TQORWykLadWTle_StronaIndeksu;

// The loaded part of a background list as the window sees it: the index pages of the current request in row
// order, numbering the rows 0..n-1. The window thread appends pages and maps rows to keys and back, keeping
// its current and top rows valid while rows arrive or go; the data-mine thread asks which page needs details,
// hands them back and walks the pages for the summaries. Every operation holds the lock.
class TQORWykLadWTle_ListaStron
{
public:
    // Called for each row of a walk; a set `przerwij` ends it.
    using TNaWiersz = std::function<void(bool& przerwij, int kolumna, int wiersz, int drugiKlucz, int id,
                                         TQORWykLadWTle_DaneWiersza* dane)>;
    // Called while a walk waits for rows or details; a set `przerwij` cancels it.
    using TNaCzekanie = std::function<void(bool& przerwij, int kolumna)>;

    explicit TQORWykLadWTle_ListaStron(TQORWykLadWTle_Abstrakcyjny& lista);
    ~TQORWykLadWTle_ListaStron();
    TQORWykLadWTle_ListaStron(const TQORWykLadWTle_ListaStron&) = delete;
    TQORWykLadWTle_ListaStron& operator=(const TQORWykLadWTle_ListaStron&) = delete;

    // --- window thread
    void DodajStrone(std::unique_ptr<TQORWykLadWTle_StronaIndeksu> strona, int& biezacy, int& gorny,
                     int& liczbaDoPokazania, int widoczne);
    void WykonajUsuniecia(int& biezacy, int& gorny, int& liczbaDoPokazania, bool& zmiana, int widoczne);
    void ZakonczIndeks(int numer, TMacSetOfCoords* wybrane, const TMacSetOfCoords* stale);
    bool UstawDoWyszukania(TQORWykLadWTle_IdentyfikatoryDoWyszukania& doWyszukania, int& biezacy, int& gorny,
                           int& liczbaDoPokazania, int widoczne);
    int PodajLiczbeWierszy(int numer) const;
    int PodajNumerWiersza(int drugiKlucz, int id, int numer) const;
    bool PodajKlucze(int wiersz, int& drugiKlucz, int& id) const;
    bool CzyPozaLista(int wiersz) const;
    void PodajKluczeWierszy(TMacSetOfCoords& pary, const TMacSetOfIntegers& wiersze) const;
    int PodajKluczeZakresu(TMacSetOfCoords& pary, int poczatek, int ile, bool wszystkie) const;
    // The numbers of the marked rows of the range; nothing when no row is marked.
    int PodajZaznaczoneWiersze(TMacSetOfIntegers& wiersze, int poczatek, int ile, bool wszystkie) const;
    // True when the walk completed, false when it was cancelled.
    bool PrzegladajWiersze(int numer, int kolumna, const TNaWiersz& naWiersz, int poczatek, int ile,
                           bool wszystkie, const TMacSetOfCoords* wybrane, const TNaCzekanie& naCzekanie);

    // --- data-mine thread
    bool PodajStroneDoSzczegolow(TQORWykLadWTle_StronaIndeksu& robocza);
    void PrzejmijSzczegoly(TQORWykLadWTle_StronaIndeksu& robocza, const unsigned char* znalezione);
    bool PodajStroneDoPodsumowan(TQORWykLadWTle_Podsumowania_Abstrakcyjne& podsumowania, int& strona,
                                 bool& kompletne);

private:
    struct TUsuniecie {
        int DrugiKlucz;
        int Id;
        int NumerZlecenia;
        int LiczbaWierszy;
        int Pojemnosc;
        std::vector<int> Pozycje;
    };

    int SzukajStrony(int wiersz) const;
    int KrokDoStrony(int strona, int wiersz) const;
    int ZnajdzStroneWiersza(int drugiKlucz, int id, int& pozycja) const;
    void UsunStrony();
    void PoprawPozycje(int& biezacy, int& gorny, int& liczbaDoPokazania, int& widoczne, bool widocznyBiezacy);
    void UstawWidoczneStrony(int gorny, int widoczne);
    // A range's first row and count (-1 count: none), as the walk and the key lists take it.
    bool Zakres(int& poczatek, int& ile, bool wszystkie) const;
    // Each loaded row of a range with its keys, in order.
    void PrzejdzZakres(int poczatek, int ile, bool wszystkie,
                       const std::function<void(int, int, int)>& naWiersz) const;

    TQORWykLadWTle_Abstrakcyjny& FLista;
    mutable std::recursive_mutex FBlokada;
    std::vector<std::unique_ptr<TQORWykLadWTle_StronaIndeksu>> FStrony;
    std::deque<TUsuniecie> FUsuniecia;
    int FLiczbaWierszy = 0;
    int FRezerwa = 0;
    int FPierwszaWidoczna = -1;
    int FOstatniaWidoczna = -1;
    int FPotrzebnaStrona = -1;
    int FZakonczonyIndeks = -1;
};
