#pragma once

#include <QString>
#include <vector>

class TMacSetOfCoords;
class TQORWykLadWTle_Abstrakcyjny;
class TQORWykLadWTle_DaneWiersza;

// One page of a background list's sorted index: the keys of up to 255 consecutive rows of one load request,
// a copy of them sorted by (second key, id) for searching, and the rows' details once they are loaded.
class TQORWykLadWTle_StronaIndeksu
{
public:
    static constexpr int NajwiekszaPojemnosc = 255;

    TQORWykLadWTle_StronaIndeksu(TQORWykLadWTle_Abstrakcyjny* lista, int numerZlecenia, int pojemnosc);
    ~TQORWykLadWTle_StronaIndeksu();
    TQORWykLadWTle_StronaIndeksu(const TQORWykLadWTle_StronaIndeksu&) = delete;
    TQORWykLadWTle_StronaIndeksu& operator=(const TQORWykLadWTle_StronaIndeksu&) = delete;

    int PodajDrugiKlucz(int pozycja) const;
    int PodajIdentyfikator(int pozycja) const;
    // The new row's position, -1 when the page is full.
    int Dodaj(int drugiKlucz, int id);
    // The rows behind move up with their details; the sorted copy waits for Sortuj.
    bool Usun(int pozycja);
    void Sortuj();
    // The row's position, -1 when absent.
    int Znajdz(int drugiKlucz, int id) const;
    void PodajPary(TMacSetOfCoords& pary) const;
    bool CzySaZeSklepem() const;
    bool CzySaBezSklepu() const;
    QString PodajWarunekZeSklepem(const QString& poleKlucza, const QString& poleId) const;
    QString PodajWarunekBezSklepu(const QString& poleId) const;

    void UtworzDaneWierszy();
    void UsunDaneWierszy();
    bool CzyMaDaneWierszy() const { return !FDaneWierszy.empty(); }
    TQORWykLadWTle_DaneWiersza* PodajDaneWiersza(int pozycja) const;
    // Rows, sorted copy and numbering of another page of the same capacity; the own details are freed.
    void PrzepiszZ(const TQORWykLadWTle_StronaIndeksu& strona);
    // Takes over the other page's details, leaving it without.
    void PrzejmijDaneWierszy(TQORWykLadWTle_StronaIndeksu& strona);

    int PodajNumerZlecenia() const { return FNumerZlecenia; }
    int PodajPojemnosc() const { return FPojemnosc; }
    int PodajLiczbeWierszy() const { return FLiczba; }
    int PodajPierwszyWiersz() const { return FPierwszyWiersz; }
    void UstawPierwszyWiersz(int wiersz) { FPierwszyWiersz = wiersz; }
    int PodajPozycjeCelu() const { return FPozycjaCelu; }
    void UstawPozycjeCelu(int pozycja) { FPozycjaCelu = pozycja; }
    bool CzyPelna() const { return FLiczba >= FPojemnosc; }

    // The waiting room's queue.
    TQORWykLadWTle_StronaIndeksu* Nastepna = nullptr;

private:
    TQORWykLadWTle_Abstrakcyjny* FLista;
    std::vector<TQORWykLadWTle_DaneWiersza*> FDaneWierszy;
    int FNumerZlecenia;
    int FPojemnosc;
    int FPozycjaCelu = -1;
    int FLiczba = 0;
    int FPierwszyWiersz = 0;
    std::vector<int> FDrugieKlucze;
    std::vector<int> FIdentyfikatory;
    std::vector<int> FSortDrugieKlucze;
    std::vector<int> FSortIdentyfikatory;
    std::vector<int> FSortPozycje;
};
