#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class TMEditor;

// The loss percentage of goods cloning: what the operation does, how many goods were marked and the whole
// percentage by which each clone's retail price is lowered.
class TFmQORKlonowanieTowarow : public TFmQORWDDlgBase
{
public:
    TFmQORKlonowanieTowarow(QWidget* owner, int liczbaTowarow, int procentStraty);

    // True on OK, with the percentage in `procent`; on cancel `procent` stays as it was.
    static bool PodajProcentStraty(int* procent, int liczbaTowarow);
    // Registers the dialog as the goods list's loss-percentage question.
    static void Zarejestruj();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    int PodajProcent() const { return ProcentStraty; }

    QLabel* LblTowarow;
    TMEditor* EdProcent;

private:
    int LiczbaTowarow;
    int ProcentStraty;
};
