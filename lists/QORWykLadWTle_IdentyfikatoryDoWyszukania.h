#pragma once

#include <QString>
#include <mutex>

// The rows a reload is to find again, in priority order, each with the distance from the window's top row at
// which it is to be shown. Shared by the window thread and the page mine's thread; every operation holds the
// lock for its whole run.
class TQORWykLadWTle_IdentyfikatoryDoWyszukania
{
public:
    static constexpr int Pojemnosc = 500;

    void Wyczysc();
    // Ignored once 500 entries are held.
    void Dodaj(int drugiKlucz, int id, int przesuniecie);
    // The first entry of the pair among the first `limit` ones (all for a negative limit); -1 when absent.
    int Znajdz(int drugiKlucz, int id, int& przesuniecie, int limit = -1) const;
    bool CzyNiepusta() const;
    int PodajLiczbe() const;
    bool CzySaZeSklepem() const;
    bool CzySaBezSklepu() const;
    QString PodajWarunekZeSklepem(const QString& poleKlucza, const QString& poleId) const;
    QString PodajWarunekBezSklepu(const QString& poleId) const;

private:
    mutable std::mutex FBlokada;
    int FLiczba = 0;
    int FDrugieKlucze[Pojemnosc];
    int FIdentyfikatory[Pojemnosc];
    int FPrzesuniecia[Pojemnosc];
};
