#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaKrajow;

// The country list: browsing and choosing countries, adding, cloning, deleting and restoring them while
// the list is editable and the user holds right 1, with the status filter above the grid.
class TFmQORWykazKrajow : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazKrajow(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaKrajow& Kraje() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("Kraje"); }
    bool CzyDodawanieDostepne() override { return Edytowalny; }
    bool CzyKlonowanieDostepne() override { return Edytowalny; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return Edytowalny; }
    bool CzyMoznaUsunac() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;

    const bool Edytowalny;

private:
    bool CzyPrawo();
};
