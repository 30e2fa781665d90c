#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaZgod;

// The consents list: browsing and choosing consents, adding, deleting and restoring them for a user with
// right 260, with the activity filter (F6) above the grid.
class TFmQORWykazZgod : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazZgod(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaZgod& Zgody() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("Zgody"); }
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
