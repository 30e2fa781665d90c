#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLineEdit;
class QRadioButton;

// "Szukaj towarów o nazwie": the text and where the goods identification looks for it.
class TFmQORWyszukiwarkaEDI : public TFmQORWDDlgBase
{
public:
    explicit TFmQORWyszukiwarkaEDI(QWidget* owner);
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLineEdit* EdTekst;
    QRadioButton* RbOdPoczatku;
    QRadioButton* RbZawiera;
    QRadioButton* RbWPliku;
    QRadioButton* RbWBazie;
    QRadioButton* RbWObu;
};

// True on OK with a text; the flags then follow the choice.
bool PokazWyszukiwarkeEDI(QString& tekst, bool& odPoczatku, bool& wPliku, bool& wBazie);
