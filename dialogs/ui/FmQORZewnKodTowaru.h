#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QLineEdit;
class QTimer;

// "Podaj kod towaru": the code by which the goods card fills a goods item from the outside goods database,
// typed or scanned with the barcode reader, which confirms by itself.
class TFmQORZewnKodTowaru : public TFmQORWDDlgBase
{
public:
    explicit TFmQORZewnKodTowaru(QWidget* owner);

    // True when the operator confirmed a code; `kod` then holds the field's text untrimmed, else stays.
    static bool PodajKod(QString& kod);
    static void Zarejestruj();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    // One poll of the barcode reader for a code delivered to this window.
    void TimerCzytnikaTimer();

    QLabel* LblKodTowaru;
    QLineEdit* EdKodTowaru;
    QTimer* TimerCzytnika;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
};
