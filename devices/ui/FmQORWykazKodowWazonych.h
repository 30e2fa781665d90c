#pragma once

#include "framework/ui/FmQORWykazZwykly.h"

// The formats of the in-store weighed barcodes: browsing and choosing them, adding and deleting (after a
// question) with right 1; the definitions are deleted, never restored.
class TFmQORWykazKodowWazonych : public TFmQORWykazZwykly
{
public:
    TFmQORWykazKodowWazonych(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    QString PodajKluczWykazu() override { return QStringLiteral("KodyWazone"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;

private:
    bool CzyPrawo();
};
