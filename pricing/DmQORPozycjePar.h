#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"

#include <QString>
#include <memory>

class TDmQORParagon;
class TKMQuery;

// The lines of one receipt (PozPar), walked by position. Saving rewrites them all, numbered from 1.
class TDmQORPozycjePar : public TDmQORWDBase
{
public:
    TDmQORPozycjePar(QObject* owner, TDmQORParagon& paragon);
    ~TDmQORPozycjePar() override;

    void OtworzPusty();
    void Wczytaj();
    void Zapisz(int parId);
    bool CzySaZmiany();
    int PodajLiczbePozycji();
    int PodajNumerPozycji();
    // Raises 2025 out of range.
    void UstawPozycje(int n);
    // -1 when not stored.
    int PodajTowId();
    // 0 outside 0..3.
    int PodajTypPozPar();
    int PodajStawke();
    Currency PodajIlosc();
    Currency PodajRabatKwot();
    Currency PodajWartoscBrutto();

    const std::unique_ptr<TKMQuery> QLinie;

private:
    TDmQORParagon& FParagon;
};
