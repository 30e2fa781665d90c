#pragma once

#include "lists/QORFastInfo_DaneDok.h"

#include "platform/korvel/MacIntegerIndex.h"

#include <QString>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TMacSetOfCoords;
class TMacSetOfIntegers;
class TQOR_FastInfo_Dokumenty;

// The fast data of the own documents (shop number -1) or of one shop's replicas, by id.
class TQOR_FastInfo_Dokumenty1Sklepu
{
public:
    TQOR_FastInfo_Dokumenty1Sklepu(TQOR_FastInfo_Dokumenty& wlasciciel, int nrSklepu);

    // Loads the ids not loaded yet, 255 a statement; the number of the ids now available.
    int WczytajBrakujace(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& idy);
    // One statement for at most 255 ids; the rows read.
    int Wczytaj(TDmQORWDWykazy* wykazy, const std::vector<int>& idy);
    const TQORFastInfo_DaneDok* Podaj(int id) const;
    void PodajIdentyfikatory(TMacSetOfIntegers& idy) const;
    void PodajPary(TMacSetOfCoords& pary) const;
    int PodajLiczbeRekordow() const { return int(FRekordy.size()); }
    const TQORFastInfo_DaneDok& PodajRekord(int n) const { return *FRekordy[size_t(n)]; }
    int PodajNrSklepu() const { return FNrSklepu; }
    // The statement for the ids with the owner's column set.
    QString PodajSQL(TDmQORWDWykazy* wykazy, const std::vector<int>& idy) const;

private:
    // One statement of the given text, PodajSQL's for the ids.
    int Wczytaj(TDmQORWDWykazy* wykazy, const std::vector<int>& idy, const QString& sql);

    TQOR_FastInfo_Dokumenty& FWlasciciel;
    int FNrSklepu;
    std::vector<std::unique_ptr<TQORFastInfo_DaneDok>> FRekordy;
    TMacIntegerIndex FIndeks;
};
