#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QFileDialog;
class QPlainTextEdit;

// A long read-only text in a scrolling box, optionally with an OK button that confirms what the caller
// asks, and optionally saved by appending it to a text file.
class TFmQORMemo : public TFmQORWDDlgBase
{
public:
    explicit TFmQORMemo(QWidget* owner);

    // True when closed with OK. The OK button is there only with `potwierdzenie`, "Zapisz" only with
    // `zapisz`; `tylkoPionowy` leaves the text box only its vertical scroll bar.
    static bool PokazText(const QString& tekst, const QString& tytul, bool potwierdzenie, bool zapisz,
                          bool stalaSzerokosc, const QString& tekstOK, bool tylkoPionowy);

    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    // Appends the text and CR LF to the file chosen in the save dialog.
    void Zapisz();

    QPlainTextEdit* Memo;
    QFileDialog* SaveDlg;
};
