#pragma once

#include "framework/DmQORWDBase.h"

#include <memory>

class TKMQuery;

// The VAT breakdown of one document: one row per rate, highest first and exempt (-1) last, with the net
// amount and VAT at the document's prices and at retail prices. Amounts are held to 6 decimals and stored
// to 4. A row index outside the rows and a rate outside -1..10000 given to `DodajDoStawki` raise EQORWDError.
class TDmQORRozbicieDok : public TDmQORWDBase
{
public:
    TDmQORRozbicieDok(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORRozbicieDok() override;

    int PodajLiczbeStawek();
    int PodajStawke(int indeks);
    double PodajNetto(int indeks);
    double PodajPodatek(int indeks);
    double PodajNettoDet(int indeks);
    double PodajPodatekDet(int indeks);
    void UstawNetto(int indeks, double wartosc);
    void UstawPodatek(int indeks, double wartosc);
    void UstawNettoDet(int indeks, double wartosc);
    void UstawPodatekDet(int indeks, double wartosc);

    void Wczytaj(int dokId);
    void WczytajKopieSklepu(int sklepId, int sklepDokId);
    // Writes the rows under the document in the caller's transaction; `nowy` skips deleting the stored rows.
    void Zapisz(int dokId, bool nowy);

    // The row of the rate, a zeroed row added in its place when missing; -1 for a rate outside -1..10000.
    int PodajIndeksStawki(int stawka);
    void Wyczysc();
    // Adds to the rate's row: the document's amounts at 2 decimals with `dwaMiejsca`, else 6; retail at 2.
    void DodajDoStawki(int stawka, bool dwaMiejsca, double netto, double podatek, double nettoDet,
                       double podatekDet);
    void PodajSumy(double& netto, double& podatek, double& nettoDet, double& podatekDet, bool dwaMiejsca);

    const std::unique_ptr<TKMQuery> QSumy;

private:
    double Kwota(int indeks, int pole);
    void UstawKwote(int indeks, int pole, double wartosc);
    void UstawWiersz(int indeks);
};
