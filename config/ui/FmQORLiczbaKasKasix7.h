#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <functional>

class QLabel;
class QToolButton;
class TDmQORWDWykazy;

// How many point-of-sale stations of one kind (Kasix 7 or Dromix) work as independent tills exchanging files
// with the back office; the rest of the kind work online on the database. OK stores the new number into the
// kind's configuration parameter, in memory only: saving the configuration is the module's business.
class TFmQORLiczbaKasKasix7 : public TFmQORWDDlgBase
{
public:
    TFmQORLiczbaKasKasix7(QWidget* owner, bool kasix7, TDmQORWDWykazy* wykazy);

    void DostosujWszystkieKontrolki() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void UstawTekstyDromix();
    void SbJakoKasyClick();
    void SbJakoDrukarkiClick();

    // The confirmation of a service operation asked before the number changes; it raises to refuse. The
    // program that logs operators in sets it; without one the change goes ahead.
    using TWeryfikacjaSerwisowa = std::function<void(TDmQORWDWykazy&)>;
    static void UstawWeryfikacjeSerwisowa(TWeryfikacjaSerwisowa weryfikacja);

    QLabel* LblJakoDrukarki1;
    QLabel* LblJakoDrukarki2;
    QLabel* PanJakoDrukarki;
    QLabel* LblJakoKasy1;
    QLabel* LblJakoKasy2;
    QLabel* PanJakoKasy;
    QToolButton* SbJakoKasy;
    QToolButton* SbJakoDrukarki;
    QLabel* LblDrukarek;
    QLabel* PanDrukarek;
    QLabel* LblKas;
    QLabel* PanKas;
    QLabel* LblUwaga[6];

    TDmQORWDWykazy* Wykazy;
    bool Kasix7;
    int Kasix7Poczatkowo = 0;
    int Kasix7Obecnie = 0;
    int DromixPoczatkowo = 0;
    int DromixObecnie = 0;

private:
    int Wszystkie() const;
    int& Obecnie() { return Kasix7 ? Kasix7Obecnie : DromixObecnie; }
    int Poczatkowo() const { return Kasix7 ? Kasix7Poczatkowo : DromixPoczatkowo; }
};

// Runs the window for Kasix 7 (true) or Dromix (false); true when closed with OK, the parameter then changed.
bool PokazTrybPracyStanowisk(TDmQORWDWykazy* wykazy, bool kasix7);
// Makes the window the one the configuration module opens from parameters 727 and 728.
void ZarejestrujDialogTrybuPracyStanowisk();
