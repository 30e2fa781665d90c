#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "pricing/CzesciWpisuHZC.h"

#include <array>

class QCheckBox;
class QLabel;

// Which parts of a schedule entry a copy to the clipboard takes, or a paste overwrites. A part the entry
// or the clipboard lacks shows disabled and keeps its state.
class TFmQORHarmWpisKopiowanie : public TFmQORWDDlgBase
{
public:
    // Kind 0 a promotion, 1 a one-off price change, 2 a weekly-cyclic entry.
    TFmQORHarmWpisKopiowanie(QWidget* owner, int rodzaj, bool wklejanie, const CzesciWpisuHZC& dostepne,
                             CzesciWpisuHZC& wybrane);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblKtoreDane;
    // The entry's parts 0 to 5: CbTypWpisu, CbOdDo, CbNarzSklepy, CbCenyZak, CbCenySp, CbCykle.
    std::array<QCheckBox*, 6> Czesci{};

private:
    int Czesc(QWidget* kontrolka) const;

    const CzesciWpisuHZC& Dostepne;
    CzesciWpisuHZC& Wybrane;
    const bool Wklejanie;
};

// True on OK. The chosen set changes as the boxes are clicked, so a caller that is cancelled ignores it.
bool WybierzDaneWpisuHZC(CzesciWpisuHZC& wybrane, const CzesciWpisuHZC& dostepne, bool wklejanie, int rodzaj);
