#pragma once

#include "contractors/ui/KontaLojFormularza.h"
#include "framework/DmQORWDBase.h"

class TDmQORKontoLoj;

// A loyalty account record as the contractor window sees it; owns the record when it was made for the
// window, borrows it when it is a row of the contractor's list.
class TKontoLojKlienta : public TKontoLojFormularza
{
public:
    explicit TKontoLojKlienta(TDmQORWDBase::TModul<TDmQORKontoLoj> konto);
    explicit TKontoLojKlienta(TDmQORKontoLoj& konto);
    ~TKontoLojKlienta() override;

    TDmQORKontoLoj& Konto() const { return *FKonto; }
    // The owned record for a list that takes it over; null when borrowed.
    TDmQORWDBase::TModul<TDmQORKontoLoj> Oddaj();

    int PodajId() const override;
    void UstawIdKontrahenta(int kontrId) override;
    int PodajIdKontrahenta() const override;
    bool CzyAktywne() const override;
    void UstawAktywne(bool aktywne) override;
    QString PodajNazwe() const override;
    void UstawNazwe(const QString& nazwa) override;
    Currency PodajStan() const override;
    int PodajKontoMatke() const override;
    void UstawKontoMatke(int kontoId) override;
    void UstawWlasciciela(TDmQORKontrahent* kontrahent) override;
    int PodajLiczbeKart() const override;
    int PodajIdKarty(int wiersz) const override;
    QString PodajKodKarty(int wiersz) const override;
    int PodajTypKarty(int wiersz) const override;
    TDateTime PodajWaznaOd(int wiersz) const override;
    TDateTime PodajWaznaDo(int wiersz) const override;
    TDateTime PodajUniewazniono(int wiersz) const override;
    QString PodajPosiadacza(int wiersz) const override;
    QString PodajBiezacaKarte(int& wazne, int& niewazne) const override;
    bool UsunNowaKarte(int wiersz) override;

private:
    TDmQORWDBase::TModul<TDmQORKontoLoj> FWlasne;
    TDmQORKontoLoj* FKonto;
};

// Fills the contractor window's loyalty services and its save checks with the loyalty accounts.
void ZarejestrujKontaLojKlientow();
