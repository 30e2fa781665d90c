#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaWalut;

// The currency list: browsing and choosing currencies, adding, deleting and restoring them for a user who
// may edit currencies (right 1), with the status filter above the grid.
class TFmQORWykazWalut : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazWalut(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaWalut& Waluty() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("Waluty"); }
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
};
