#pragma once

#include "contractors/ui/FiltrAktywnychWykazu.h"
#include "framework/ui/FmQORWykazZwykly.h"

class TDmQORListaWalut;

// The currency list: browsing and choosing currencies, adding, deleting and restoring them for a user who
// may edit currencies (right 1), with the status filter above the grid.
class TFmQORWykazWalut : public TFmQORWykazZwykly
{
public:
    TFmQORWykazWalut(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaWalut& Waluty() const;

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    QString PodajKluczWykazu() override { return QStringLiteral("Waluty"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    bool PrzywrocElement() override;

    TFiltrAktywnychWykazu FiltrAktywne;

private:
    bool CzyPrawo();
};
