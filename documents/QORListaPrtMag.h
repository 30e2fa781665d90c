#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// One lot as the list holds it: the amounts as stored, so that sorting sees them unrounded.
struct TWierszPrtMag {
    int TowId = -1;
    int PMId = -1;
    int MagId = -1;
    QString Magazyn;
    int Status = 0;
    TDateTime Data;
    int KolejnyWDniu = 0;
    int NrPozycji = -1;
    int KontrId = -1;
    QString NrDostawy;
    QString NrPartii;
    TDateTime DataWazn;
    Currency CenaZak;
    int Stawka = 0;
    Currency Dostarczono;
    Currency Pozostalo;
    Currency Rezerwacja;
    TDateTime Zmiana;
};

// The warehouse lots of one goods item, or of any goods item carrying one lot number, filtered by status,
// warehouse and number, with the lots already linked to a document line optionally hidden, in the order of one
// of fifteen columns. Callers set the filters directly, read and walk the lots by index.
class TQORListaPrtMag
{
public:
    TQORListaPrtMag(TDmQORWDWykazy* wykazy, int towId);

    void Wczytaj(int kolumna, bool rosnaco);
    // Lots of any goods item with the lot-number filter; the goods id becomes that of a lot found.
    void WczytajWgNumeruPartii(int kolumna, bool rosnaco);
    // Column 0 leaves the order as it is.
    void Sortuj(int kolumna, bool rosnaco);
    // 0 when the current row comes before the key row, 1 when equal, 2 when after, in the list's direction;
    // ties fall to PMId, then MagId.
    int PorownajZKluczem(const TWierszPrtMag& wiersz, const TWierszPrtMag& klucz) const;

    int PodajLiczbe() const { return int(FWiersze.size()); }
    // -1 outside the list.
    int PodajPMId(int indeks) const;
    int PodajMagId(int indeks) const;
    const TWierszPrtMag* PodajWiersz(int indeks) const;
    // Row readers: outside the list each gives its default (empty, 0, or -1 for the rate).
    QString PodajMagazyn(int indeks) const;
    int PodajStatus(int indeks) const;
    TDateTime PodajDate(int indeks) const;
    QString PodajNrDostawy(int indeks) const;
    QString PodajNrPartii(int indeks) const;
    TDateTime PodajDateWaznosci(int indeks) const;
    // 4 decimals, never negative.
    Currency PodajCeneZak(int indeks) const;
    int16_t PodajStawke(int indeks) const;
    // 3 decimals, never negative.
    Currency PodajDostarczono(int indeks) const;
    // 3 decimals, negatives kept.
    Currency PodajPozostalo(int indeks) const;
    Currency PodajRezerwacje(int indeks) const;
    Currency PodajDostepne(int indeks) const;
    TDateTime PodajZmiane(int indeks) const;
    // The text of the cell of the column kind (PodajNumerKolumnyPartii) in the row; empty for an unknown kind.
    QString PodajTekstKolumny(int kolumna, int indeks) const;
    // Shows the list in the lot chooser placed on the lot (-1: none in particular); nothing without a
    // registered window. The list outlives the window, whatever happens in it.
    void PokazWOknieWyboru(int pmId);

    TDmQORWDWykazy* const Wykazy;
    int TowId;
    // Below 0 every warehouse.
    int FiltrMagazynu = -1;
    bool MoznaZmienicMagazyn = true;
    // Blank means none.
    QString FiltrNumeruPartii;
    bool MoznaZmienicStatus = true;
    // 0 with free quantity, 1 with stock or reservation, 2 active, 3 deleted, other all.
    int FiltrStatusu = 2;
    // PMIds of the lots already linked to the line; not owned.
    const TMacSetOfIntegers* PartiePozycji = nullptr;
    bool UkryjPartiePozycji = true;
    int KolumnaSortowania = 0;
    bool Rosnaco = false;

private:
    void Czytaj(const QString& warunek, const QVariantMap& parametry);

    std::vector<TWierszPrtMag> FWiersze;
};

// The list's column of a header section of the lot chooser; 0 for any other name.
int PodajNumerKolumnyPartii(const QString& nazwa);

// The lot chooser as the window library supplies it; the list drives it through these steps.
class TOknoWyboruPartii
{
public:
    virtual ~TOknoWyboruPartii() = default;
    virtual void WczytajUstawienia(const QString& klucz) = 0;
    virtual void DostosujWszystkieKontrolki() = 0;
    // Reloads the list by date and moves to the lot, keeping the current row for -1 or a lot not listed.
    virtual void UstawNaPartii(int pmId) = 0;
    virtual void PokazModalnie() = 0;
    virtual void ZapiszUstawienia(const QString& klucz) = 0;
};
using TFabrykaOknaWyboruPartii = std::function<std::unique_ptr<TOknoWyboruPartii>(TQORListaPrtMag& lista)>;
// Registered by the window library; an empty one removes it.
void UstawOknoWyboruPartii(TFabrykaOknaWyboruPartii fabryka);
