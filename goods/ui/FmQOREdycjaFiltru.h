#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class TDmQORParametr;

// The values of one goods parameter that a group's filter accepts: ticked entries of a list parameter, or
// the low and high end of a range parameter.
class TFmQOREdycjaFiltru : public TFmQORWDDlgBase
{
public:
    TFmQOREdycjaFiltru(QWidget* owner, TDmQORParametr& parametr);

    void UstawWyglad();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* PanParametr;
    QFrame* PanZakres;
    QLabel* LblOd;
    QLineEdit* EdOd;
    QLabel* LblDo;
    QLineEdit* EdDo;
    QFrame* PanLista;
    QListWidget* GrWartosci = nullptr;

    TDmQORParametr& Parametr;
    TMacSetOfIntegers Wybrane;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zaznacz(int wiersz, bool zaznaczony);
    void PokazZaznaczenia();
    bool FWypelnianie = false;
};

// Runs the dialog; the set is first put right for the parameter (even when the dialog is then cancelled)
// and on OK takes the choice.
bool WybierzWartosciFiltru(TMacSetOfIntegers& wybor, TDmQORParametr& parametr);
