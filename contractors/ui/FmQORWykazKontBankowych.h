#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaKontBankowych;

// The firm's own bank accounts: browsing and choosing them; adding, deleting and restoring for a user with
// right 1, unless head office imposes them on this shop. The default account cannot be deleted, and deleting
// an account contractors use as "nasze konto" asks again.
class TFmQORWykazKontBankowych : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazKontBankowych(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaKontBankowych& Konta() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("KontaBankowe"); }
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    bool CzyKolumnaSzukania(const QString& pole) override;
    bool UsunElement() override;

    bool NarzuconeZCentrali = false;
};
