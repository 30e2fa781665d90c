#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/Currency.h"

class QLabel;
class QRadioButton;
class TDmQORWDWykazy;

// "Nowy kod towaru": a code met on an imported EDI line, unknown to the database, may replace the goods
// item's main code or join its extra codes. The options that would change a code already on the devices,
// or give packaging and services an extra code, are not offered.
class TFmQORZmianaKodu : public TFmQORWDDlgBase
{
public:
    explicit TFmQORZmianaKodu(QWidget* owner);

    // True when the operator closed with OK, whichever option; the goods item is then read into the goods
    // buffer again.
    static bool ZmienKodTowaru(TDmQORWDWykazy* wykazy, int towId, const QString& kod, Currency iloscWKodzie);
    static void Zarejestruj();

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* PanNowyKod;
    QLabel* PanTowar;
    QLabel* PanStatus;
    QLabel* PanStaryKod;
    QRadioButton* RbGlownyNadpisac;
    QRadioButton* RbGlownyDoDodatkowych;
    QRadioButton* RbNowyDoDodatkowych;
    QRadioButton* RbNieZmieniac;
    QLabel* LblGlownyNadpisac;
    QLabel* LblGlownyDoDodatkowych;
    QLabel* LblNowyDoDodatkowych;
    QLabel* LblNieZmieniac;

private:
    int Opcja(QWidget* kontrolka) const;
    void Wybierz(int opcja);

    QWidget* OstatniaOpcja = nullptr;
};
