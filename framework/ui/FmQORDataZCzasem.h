#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/DateTime.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class TMEditor;

// Asks for one date, or a date with hour and minute, optionally with a box that says whether a value is
// set at all. A value below 0.1 counts as empty.
class TFmQORDataZCzasem : public TFmQORWDDlgBase
{
public:
    TFmQORDataZCzasem(QWidget* owner, const QString& tytul, bool koniecDnia, bool poczatekDnia, bool zCzasem,
                      bool opcjonalna, bool zaznaczona, TDateTime wartosc);

    bool CzyEnterZatwierdza(QWidget* kontrolka) const;

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void MEdGodzButtonClick(bool wGore);
    void MEdMinButtonClick(bool wGore);

    QLabel* LblDataCzas;
    QCheckBox* CbDataCzas;
    QDateEdit* DtpData;
    TMEditor* MEdGodz;
    QLabel* LblSep;
    TMEditor* MEdMin;

    bool OdPoczatkuDnia = false;
    bool DoKoncaDnia = false;
    TDateTime Wartosc;

private:
    void UstawCzas(int godzina, int minuta);
    bool CzyAktywny(QWidget* kontrolka) const;
};

// Runs the dialog; true when it closed with "Ustaw". An optional value left unticked clears `ustawiona`
// and leaves the value as it was.
bool WybierzDateICzas(TDateTime& wartosc, bool& ustawiona, bool opcjonalna, const QString& tytul, bool koniecDnia,
                      bool poczatekDnia, bool zCzasem);
