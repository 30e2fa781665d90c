#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <functional>

class QLabel;
class QToolButton;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// Asks which stock-taking device to import from: the mobile application (modal result 6) or the hardware
// collector (7); Esc cancels.
class TFmQORCzyImportowacZInwMobilnego : public TFmQORWDDlgBase
{
public:
    explicit TFmQORCzyImportowacZInwMobilnego(QWidget* owner);

    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SbMobilnyClick();
    void SbSprzetowyClick();

    QLabel* LblPytanie;
    QLabel* LblMobilny;
    QToolButton* SbMobilny;
    QLabel* LblSprzetowy;
    QToolButton* SbSprzetowy;
};

// False when the operator cancelled; otherwise `mobilny` tells the source. Parameter 589 fixes it (1 the
// mobile application, 2 the collector); else the collector unless the database holds mobile data, when
// the dialog asks.
bool CzyImportZInwMobilnego(TDmQORWDWykazy* wykazy, bool& mobilny);

// The document type under which the mobile application's counts arrive.
constexpr int TypDanychInwMobilnego = 981;

// Shows the list of the mobile application's documents once under its title; the picked id or -1. The new
// background document list installs itself here; without it the document list of the old kind serves.
using TWyborDanychInwMobilnego = std::function<int(TDmQORWDWykazy* wykazy, const QString& tytul)>;
void UstawWyborDanychInwMobilnego(TWyborDanychInwMobilnego wybor);

// The chosen document of the mobile application, or -1. One already imported (in `zaimportowane`) is
// taken only after a question; No shows the list again.
int WybierzDaneZInwMobilnego(TDmQORWDWykazy* wykazy, bool dlaWpisuHZC,
                             const TMacSetOfIntegers* zaimportowane);
