#pragma once

#include "app/ui/FmAWDDlgBase.h"

class QFrame;
class QLabel;

// The information dialog: the suite's series line, two lines naming the program, its version and who
// makes it, with a way to the maker's web site.
class TFmFKInfo : public TFmAWDDlgBase
{
public:
    explicit TFmFKInfo(QWidget* owner = nullptr);

    // Sizes in points; a line smaller than 12 points moves down so the text stays centred in its place.
    void Wypelnij(const QString& linia1, const QString& linia2, const QString& wersja, int rozmiar1,
                  int rozmiar2);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void LblWWWClick();

    QFrame* PanInfo;
    QLabel* ProgramIcon;
    QLabel* LblGrupaProgramow;
    QLabel* LblProgram1;
    QLabel* LblProgram2;
    QLabel* LblWersja;
    QLabel* LblFirma;
    QLabel* LblAdres;
    QLabel* LblTel;
    QLabel* LblWWW = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Each line as large as its text needs in the font it got, never smaller than its laid-out place nor
    // over the line above it; the panel and the window grow to hold them.
    void UlozEtykiety();
};

// Creates the dialog, fills it, shows it modally and frees it.
void PokazInformacjeOProgramie(const QString& linia1, const QString& linia2, const QString& wersja,
                               int rozmiar1, int rozmiar2);
