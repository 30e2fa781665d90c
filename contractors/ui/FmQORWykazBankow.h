#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaBankow;

// The bank list: browsing and choosing banks; adding, deleting and restoring them for a user with right 1,
// unless head office imposes banks on this shop. Deleting is offered whatever the row's status, so Del always
// reads "Usuń" and a deleted bank comes back through the popup's "&Przywróć".
class TFmQORWykazBankow : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazBankow(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaBankow& Banki() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("Banki"); }
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    bool CzyKolumnaSzukania(const QString& pole) override;

    bool NarzuconeZCentrali = false;
};
