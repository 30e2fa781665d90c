#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaTypowOsob;

// The person types: browsing and choosing them, adding, deleting and restoring them for a user with right
// 260, with the activity filter (F6) above the grid.
class TFmQORWykazTypowOsob : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazTypowOsob(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaTypowOsob& Typy() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("TypyOsob"); }
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;

private:
    bool CzyPrawo();
};
