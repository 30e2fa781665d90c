#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <functional>

class QPlainTextEdit;
class TFmQORStatusListyUrzadzenSerKas;

using TPodajTekstStatusu = std::function<void(TFmQORStatusListyUrzadzenSerKas* okno, QString& tekst)>;

// A read-only status text that its caller supplies and the user may refresh; the progress window shows the
// last database operations in it.
class TFmQORStatusListyUrzadzenSerKas : public TFmQORWDDlgBase
{
public:
    TFmQORStatusListyUrzadzenSerKas(QWidget* owner, TPodajTekstStatusu podajTekst);
    ~TFmQORStatusListyUrzadzenSerKas() override;

    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QPlainTextEdit* MemStatus;

private:
    TPodajTekstStatusu PodajTekst;
};

// The window of this kind that is open now, or null.
extern TFmQORStatusListyUrzadzenSerKas* FmQORStatusListyUrzadzenSerKas;

// Shows the status text modally, keeping the window's place and size under "Okna\StatusOperacji".
void PokazStatus(const QString& tytul, TPodajTekstStatusu podajTekst);
