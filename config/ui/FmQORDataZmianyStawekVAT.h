#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/DateTime.h"

class QDateEdit;
class QLabel;
class QRadioButton;
class TDmQORWDWykazy;

// The day of a group change of VAT rates: documents dated before it take the old rates for new lines. The
// mechanism is either off or on with a date; the date stays, shown in a disabled picker, while it is off.
class TFmQORDataZmianyStawekVAT : public TFmQORWDDlgBase
{
public:
    TFmQORDataZmianyStawekVAT(QWidget* owner, TDateTime wartosc, TDmQORWDWykazy* wykazy);

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblOpis1;
    QLabel* LblOpis2;
    QLabel* LblOpis3;
    QLabel* LblOpis4;
    QLabel* LblOpis5;
    QRadioButton* RbOFF;
    QRadioButton* RbON;
    QDateEdit* DtpData;

    TDmQORWDWykazy* Wykazy;
    bool Wlaczony = false;
    TDateTime Data;
};

// Runs the dialog on the stored value; with OK the value becomes the date while the mechanism is on and the
// zero date-time while it is off. Cancel leaves it as it was. True when closed with OK.
bool EdytujDateZmianyStawekVAT(TDmQORWDWykazy* wykazy, TDateTime& wartosc);
// Makes the dialog the one the configuration module opens for its VAT-change date.
void ZarejestrujDialogDatyZmianyStawekVAT();
