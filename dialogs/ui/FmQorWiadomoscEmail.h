#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// What the mail module lets the user see of a message before an SMTP send; only the subject and the text
// come back changed.
struct TWiadomoscEmail {
    QString Odbiorcy;
    QString Nadawca;
    QStringList Zalaczniki;
    QString Temat;
    QString Tresc;
};

// The last look at a message: sender, recipients and attachments shown, subject and text editable.
class TFmQorWiadomoscEmail : public TFmQORWDDlgBase
{
public:
    TFmQorWiadomoscEmail(QWidget* owner, TWiadomoscEmail& wiadomosc);

    // True when the message is to be sent.
    static bool EdytujWiadomosc(TWiadomoscEmail& wiadomosc);

    void WypelnijKontrolki();
    void PrzepiszDoWiadomosci();
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblNadawca;
    QLabel* LblOdbiorca;
    QLineEdit* EdTemat;
    QPlainTextEdit* MTresc;
    QListWidget* FLBZalaczniki;

private:
    TWiadomoscEmail& Wiadomosc;
};
