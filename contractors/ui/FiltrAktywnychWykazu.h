#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;
class TFmQORWykazZwykly;
class TMStatusButton;
class TMStatusButtonBar;

// The status filter of the money dictionaries' list windows (active, deleted, all), on the window's filter
// panel: a bold "F6", a label and the combo box the hidden F6 button opens from the grid. It reads and
// writes the list's filter while the list lets the window change it.
class TFiltrAktywnychWykazu
{
public:
    // `nazwa` completes the controls' names (LblFiltr<nazwa>1, LblFiltr<nazwa>2, CbFiltr<nazwa>).
    TFiltrAktywnychWykazu(TFmQORWykazZwykly& okno, const QString& nazwa, const QString& etykieta,
                          const QString& pozycje, int& filtr, const bool& dostepny);

    // Each true when the control was the combo box (or the button F6) and has been dealt with.
    bool Dostosuj(QWidget* kontrolka);
    bool Akceptuj(QWidget* kontrolka);
    void ModyfikujPrzyciski(TMStatusButtonBar* bar);
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool akcjaDozwolona, bool& obsluzony);

    QLabel* Lbl1;
    QLabel* Lbl2;
    QComboBox* Cb;
    // Whether F6 opens the filter only from the data grid; some lists open it from any control.
    bool TylkoZSiatki = true;
    // Whether the combo box is left alone while the window takes in every control at once before an action,
    // so that OK never reloads the list under the user's choice.
    bool PomijanyPrzyAkceptacjiWszystkich = false;

private:
    TFmQORWykazZwykly& FOkno;
    int& FFiltr;
    const bool& FDostepny;
};
