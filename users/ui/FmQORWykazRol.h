#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

class TDmQORListaRol;

// The roles of one type with the status filter: adding (user roles only), deleting and restoring under the
// logged-in user's rights and as long as head office imposes no roles of the type. The standard roles 1 to 8
// are never deleted, and a role comes back only while no active role of its type has its name.
class TFmQORWykazRol : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazRol(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaRol& Role() const;

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("Role"); }
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    bool PrzywrocElement() override;

private:
    bool CzyPrawo(int kod);
};
