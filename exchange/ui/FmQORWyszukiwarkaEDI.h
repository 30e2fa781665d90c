#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// "Szukaj towarów o nazwie": the text, whether a name begins with it or contains it, and whose names the
// comparison of EDI lines searches. The focus stays in the text: F11 and F12 switch the choices.
class TFmQORWyszukiwarkaEDI : public TFmQORWDDlgBase
{
public:
    explicit TFmQORWyszukiwarkaEDI(QWidget* owner);

    // True on OK with a text (blanks count); the criteria then follow the choice, else stay as given.
    static bool PokazFm(QString& tekst, bool& poczatek, bool& nazwyEDI, bool& nazwyBazy);

    // Takes the choices out of the tab order and gives the text the focus once the click is done.
    void PrzeniesFokus();
    void WMPrzeniesFokus();

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblJakSzukacS;
    QLabel* LblJakSzukac;
    QRadioButton* RbPoczatek;
    QRadioButton* RbFragment;
    QLabel* LblGdzieSzukacS;
    QLabel* LblGdzieSzukac;
    QRadioButton* RbEDI;
    QRadioButton* RbBaza;
    QRadioButton* RbOba;
    QLabel* Lblfragment;
    QLineEdit* EdFragment;
    QLabel* LblUwaga1;
    QLabel* LblUwaga2;

protected:
    bool event(QEvent* zdarzenie) override;
};
