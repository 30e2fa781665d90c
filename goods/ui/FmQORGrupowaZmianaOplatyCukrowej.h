#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <array>

class QCheckBox;
class QLabel;
class TMEditor;
class TQORGrupowaZmianaOplatyCukrowej;

// The drink fees' dialog: one row per integer parameter, each led by its change box; a value control is
// enabled while its box is ticked, and Ok waits for a tick.
class TFmQORGrupowaZmianaOplatyCukrowej : public TFmQORWDDlgBase
{
public:
    TFmQORGrupowaZmianaOplatyCukrowej(QWidget* owner, TQORGrupowaZmianaOplatyCukrowej& zmiana);

    // True on OK; false without a window when no change is given.
    static bool Pokaz(TQORGrupowaZmianaOplatyCukrowej* zmiana);
    static void Zarejestruj();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // By meaning: the change box, the value control (a check box or an editor) and the labels of its row.
    std::array<QCheckBox*, 10> CbZmiana{};
    std::array<QWidget*, 10> Wartosc{};
    std::array<std::vector<QLabel*>, 10> Etykiety;

private:
    int Znaczenie(QWidget* kontrolka, bool zmiana) const;

    TQORGrupowaZmianaOplatyCukrowej& FZmiana;
};
