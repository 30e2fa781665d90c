#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TQORKomplet;

// One goods set: its name and the seller's hint. A renamed set may carry its goods over to the new name;
// without the right to edit sets the window only shows it.
class TFmQORKomplet : public TFmQORWDDlgBase
{
public:
    TFmQORKomplet(QWidget* owner, TQORKomplet& komplet);

    // True when the window closed by a successful save.
    static bool EdytujKompletWOknie(TQORKomplet& komplet);
    static void Zarejestruj();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void EdNazwaChange();

    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblTekst;
    QPlainTextEdit* MemTekst;

private:
    void Zapisz();

    TQORKomplet& Komplet;
    bool Prawo;
};
