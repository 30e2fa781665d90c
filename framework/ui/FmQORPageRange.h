#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QLineEdit;

// Asks for the pages of a print-out or an export and, for a print, the number of copies. Pages are 0-based
// inside and shown 1-based.
class TFmQORPageRange : public TFmQORWDDlgBase
{
public:
    TFmQORPageRange(QWidget* owner, int odStrony, int doStrony, int liczbaStron, bool eksport, int ileKopii);

    void UstawOdStrony(int n);
    void UstawDoStrony(int n);
    void UstawIleKopii(int n);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblOdStrony;
    QLineEdit* EdOdStrony;
    QLabel* LblDoStrony;
    QLineEdit* EdDoStrony;
    QLabel* LblIleKopii;
    QLineEdit* EdIleKopii;

    int OdStrony = 0;
    int DoStrony = 0;
    int LiczbaStron = 1;
    int IleKopii = 1;
    bool Eksport = false;

private:
    QLineEdit* OstatniePole() const;
};

// Shows the dialog; on OK the pages and copies come back through the arguments.
bool PokazZakresStron(int& odStrony, int& doStrony, int liczbaStron, int& ileKopii, bool eksport);
