#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QLineEdit;

// "Podaj hasło konta FTP": a new FTP password typed twice, hidden. The dialog neither reads nor keeps a
// password; the caller stores it in the contractor's connection definition.
class TFmQORPWD : public TFmQORWDDlgBase
{
public:
    // Long enough for the passphrases servers accept; the two fields are compared and handed back as typed.
    static constexpr int MaksDlugosc = 128;

    explicit TFmQORPWD(QWidget* owner);

    // True on OK, and then `haslo` holds the password exactly as typed; on cancel `haslo` is untouched.
    static bool Pokaz(QString& haslo);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblHaslo1;
    QLineEdit* EdHaslo1;
    QLabel* LblHaslo2;
    QLineEdit* EdHaslo2;
    QLabel* Image;

private:
    bool CzyZgodne() const;
};
