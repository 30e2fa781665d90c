#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class TDmQORTowar;

// A goods item's note, read or written, with buttons that put HTML tags around the selection or the whole
// text. OK stores the note with the goods (at once for a saved goods item, with its first save otherwise).
class TFmQORNotatkiTxt : public TFmQORWDDlgBase
{
public:
    static constexpr int MaksZnakow = 25500;

    TFmQORNotatkiTxt(QWidget* owner, TDmQORTowar& towar, const QString& tekst, bool tylkoDoOdczytu);

    // The caller's text takes the edited note only when the window closed with OK; after Cancel it keeps
    // its own, so the card does not save edits the user threw away.
    static void PokazNotatki(TDmQORTowar& towar, QString& tekst, bool tylkoDoOdczytu);
    static void Zarejestruj();

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void PokazLiczbeZnakow();

    QFrame* PanTlo;
    QPlainTextEdit* NotatkiTxt;
    QFrame* PanLiczZnaki;
    QLabel* lblLiczZnaki;

private:
    void OtoczZaznaczenie(const QString& poczatek, const QString& koniec);
    void Zapisz();

    TDmQORTowar& Towar;
    bool TylkoDoOdczytu;
};
