#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

class QLabel;
class QFrame;
class TDmQORKontrahent;
class TMHeader;
class TMTextGrid;

// "Ustaw użytkowników": the back-office users assigned to a shop, chosen and removed in the record's table;
// OK hands the shown users to the record, whose save writes the links.
class TFmQORSklepPowUz : public TFmQORFormularzElementu
{
public:
    TFmQORSklepPowUz(QWidget* owner, TDmQORKontrahent& kontrahent);

    static void Pokaz(TDmQORKontrahent& kontrahent);

    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("SklepUzytko"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    QLabel* Label1;
    QFrame* Panel1;
    TMHeader* MHeader1;
    TMTextGrid* GRSklepUz;

private:
    TDmQORKontrahent& Kontrahent;
};
