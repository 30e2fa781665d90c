#pragma once

#include "contractors/ui/FmQORWykazZeStatusem.h"

// The list of loyalty accounts with their activity filter (F6); "Szczegóły" opens an account, nothing is
// added, cloned or deleted here. The parent-account choosers open it to pick one account.
class TFmQORWykazKontLojalnosciowych : public TFmQORWykazZeStatusem
{
public:
    TFmQORWykazKontLojalnosciowych(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    bool CzyBiezacyAktywny() override;
    QString PodajKluczWykazu() override { return QStringLiteral("KontaLoj"); }
    // "Ins" and "Del" only mark and unmark all rows in the marking modes; "Klonuj" never shows.
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
};
