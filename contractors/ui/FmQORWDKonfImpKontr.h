#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TDmQORWDWykazy;
class TQORKonfImpKontr;

// The register-import settings of the database: the search order, capitals, the winning source and the
// access data of the business register and the statistics office (shown masked, stored enciphered).
class TFmQORWDKonfImpKontr : public TFmQORWDDlgBase
{
public:
    TFmQORWDKonfImpKontr(QWidget* owner, TDmQORWDWykazy* wykazy);
    ~TFmQORWDKonfImpKontr() override;

    void DostosujWszystkieKontrolki() override;
    void AkceptujWszystkieKontrolki() override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QComboBox* CbKolejnoscSzukania;
    QCheckBox* CbImportDuzymiLiterami;
    QComboBox* CbPriorytetImpDanychKth;
    QLineEdit* EdToken;
    QLineEdit* EdKluczUzytkGUS;

    std::unique_ptr<TQORKonfImpKontr> Konfiguracja;
};

// Shows the window; on OK the settings are stored. True when stored.
bool EdytujKonfiguracjeImportuKontr(TDmQORWDWykazy* wykazy, QWidget* owner = nullptr);
