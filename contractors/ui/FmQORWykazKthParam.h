#pragma once

#include "framework/ui/FmQORWykazZwykly.h"

#include <QString>

class TDmQORListaKthParam;

// The contractor parameters of one kind (shops or regular customers): adding, editing and deleting them under
// right 1, moving one up or down while the list is sorted by its order, and setting one value of the current
// parameter on many contractors under right 294.
class TFmQORWykazKthParam : public TFmQORWykazZwykly
{
public:
    TFmQORWykazKthParam(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaKthParam& Parametry() const;

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    QString PodajKluczWykazu() override { return QStringLiteral("WykazKthParam"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;

    // "sklepów", "stałych klientów", "???" for any other kind.
    QString TekstRodzaju(const char* id, const char* idKlientow) const;

private:
    bool CzyPrawo(int numer) const;
    bool CzyMoznaPrzesunac(bool wDol);
    bool CzyMoznaUstawic();
    void UstawWartoscGrupowo();
};
