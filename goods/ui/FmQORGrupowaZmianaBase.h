#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class TQORGrupowaZmianaTowarow;

// The dialog base of the goods group changes: the counts of marked and unlocked goods above the member's own
// controls, and "Wykonaj" that asks the frame's question and the service password before closing with OK. The
// state and the run are the frame's (`TQORGrupowaZmianaTowarow`); the member moves its value in and out.
class TFmQORGrupowaZmianaBase : public TFmQORWDDlgBase
{
public:
    // `bezBlokady` is the member's wording of the unlocked count.
    TFmQORGrupowaZmianaBase(QWidget* owner, TQORGrupowaZmianaTowarow& zmiana, const QString& bezBlokady,
                            const QString& przyciskOk = QStringLiteral("Ok"),
                            const QString& tekstAnuluj = QStringLiteral("Anuluj"));

    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // The modal show between the window placement read and written under `klucz`: the counts, the data in
    // every control; true when confirmed.
    bool Pokaz(const QString& klucz);

    // A read-only count as the group changes' forms show their counts.
    static QLineEdit* Licznik(QWidget* rodzic, const char* nazwa);

    QLabel* LblTowarow;
    QLineEdit* MEdTowarow;
    QLabel* LblBezBlokady;
    QLineEdit* MEdBezBlokady;

protected:
    // The grid below the counts, from row 2, for the member's controls.
    QGridLayout* PodajUklad() const { return FUklad; }
    // Asked after Yes, before the password; false keeps the dialog open.
    virtual bool CzyMoznaWykonac() { return true; }

    TQORGrupowaZmianaTowarow& Zmiana;

private:
    QGridLayout* FUklad;
    QString FPrzyciskOk;
};
