#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaFormPlatnosciKASIX;

// The till's payment forms in their order: adding, deleting, restoring and moving a form up or down need
// right 1; the status filter is reached with F6 only.
class TFmQORWykazFormPlatnosciKASIX : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazFormPlatnosciKASIX(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaFormPlatnosciKASIX& PodajListeForm() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("FormyPlatnosciKASIX"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // Swaps the current form with its neighbour and reloads; nothing at the list's ends.
    void Przesun(bool wGore);

private:
    bool CzyPrawo();
    int BiezacyWiersz();
};
