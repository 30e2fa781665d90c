#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;

// What the tax-number search needs of the configuration: the check mode ("KontrolaPoprawnosciNIP": 1 warn,
// 2 block, anything else no check) and the check itself, which tells whether the number is valid and
// whether it could be checked at all.
struct TKontrolaNIP {
    int Tryb = 0;
    std::function<bool(const QString& nip, bool& sprawdzono)> Sprawdz;
};

// The text of a context search: a part of a name, the start of a PKWiU code, a part of a document number,
// a free text under the caller's caption, or a tax number; optionally only its digits count.
class TFmQORFiltrNazwyTowaru : public TFmQORWDDlgBase
{
public:
    explicit TFmQORFiltrNazwyTowaru(QWidget* owner);

    void DostosujFormularz(const QString& uwaga, bool pokazOpcje, bool tylkoCyfry);
    bool SprawdzNIP();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QFrame* PanTekst;
    QLabel* LblFragment;
    QLineEdit* EdFragment;
    QFrame* PanTylkoCyfry;
    QLabel* LblTylkoCyfrySkrot;
    QCheckBox* CbTylkoCyfry;
    QFrame* PanUwaga;
    QLabel* LblUwaga;

    int RodzajWyszukiwania = 0;
    QString TekstNaglowka;
    const TKontrolaNIP* KontrolaNIP = nullptr;
};

bool PokazWyszukiwanieKontekstowe(QString& tekst, bool& tylkoCyfry, const QString& kluczListy,
                                  const TKontrolaNIP* kontrolaNIP, bool pokazOpcje, const QString& uwaga,
                                  const QString& tekstNaglowka, int rodzaj);
