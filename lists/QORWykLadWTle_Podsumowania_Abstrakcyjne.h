#pragma once

#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>

class TKMQuery;
class TQORWykLadWTle_StronaIndeksu;

// The base of a background list's summaries: which columns are summed, for which load request, over all rows
// or only the marked pairs, and the batch of one page's pairs the data mine is adding now. Concrete summaries
// add their totals.
class TQORWykLadWTle_Podsumowania_Abstrakcyjne
{
public:
    static constexpr int RozmiarPaczki = 255;

    TQORWykLadWTle_Podsumowania_Abstrakcyjne(const TMacSetOfIntegers& kolumny, int numerZlecenia,
                                             const TMacSetOfCoords* zaznaczone);
    virtual ~TQORWykLadWTle_Podsumowania_Abstrakcyjne();

    bool CzyKolumna(int id) const { return FKolumny.Contains(id); }
    // True, with the number of marked pairs, when only marked pairs count.
    bool CzyTylkoZaznaczone(int& ile) const;
    // The batch becomes the page's pairs that count; true when it holds any.
    bool WypelnijPaczke(const TQORWykLadWTle_StronaIndeksu& strona);
    int PodajDrugiKlucz(int n) const;
    int PodajIdentyfikator(int n) const;
    bool CzySaZeSklepem() const;
    bool CzySaBezSklepu() const;
    QString PodajWarunekZeSklepem(const QString& poleKlucza, const QString& poleId) const;
    QString PodajWarunekBezSklepu(const QString& poleId) const;
    // The same condition over parameters that PowiazIdentyfikatoryBezSklepu binds to the ids: a full batch
    // is then one text, prepared once for every page.
    QString PodajWarunekParametrowBezSklepu(const QString& poleId) const;
    void PowiazIdentyfikatoryBezSklepu(TKMQuery& zapytanie) const;
    int PodajNumerZlecenia() const { return FNumerZlecenia; }

private:
    TMacSetOfIntegers FKolumny;
    int FNumerZlecenia;
    std::unique_ptr<TMacSetOfCoords> FZaznaczone;
    int FLiczbaWPaczce = 0;
    // The last parameter condition, kept since full batches repeat it.
    mutable QString FWarunekParametrow;
    mutable QString FPoleWarunkuParametrow;
    mutable int FIleWWarunkuParametrow = -1;
    int FDrugieKlucze[RozmiarPaczki];
    int FIdentyfikatory[RozmiarPaczki];
};
