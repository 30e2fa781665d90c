#pragma once

#include "contractors/ui/FiltrAktywnychWykazu.h"
#include "framework/ui/FmQORWykazZwykly.h"

class TDmQORListaKrajow;

// The country list: browsing and choosing countries, adding, cloning, deleting and restoring them while
// the list is editable and the user holds right 1, with the status filter above the grid.
class TFmQORWykazKrajow : public TFmQORWykazZwykly
{
public:
    TFmQORWykazKrajow(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaKrajow& Kraje() const;

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    QString PodajKluczWykazu() override { return QStringLiteral("Kraje"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override { return Edytowalny; }
    bool CzyKlonowanieDostepne() override { return Edytowalny; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return Edytowalny; }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    bool PrzywrocElement() override;

    const bool Edytowalny;
    TFiltrAktywnychWykazu FiltrAktywni;

private:
    bool CzyPrawo();
};
