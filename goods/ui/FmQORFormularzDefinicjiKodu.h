#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

class QLineEdit;
class TDmQORDefinicjaKodu;
class TMHeader;
class TMTextGrid;

// The edit window of one barcode definition: its name and its ordered components, with the pattern and the
// length they give.
class TFmQORFormularzDefinicjiKodu : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzDefinicjiKodu(QWidget* owner, TDmQORDefinicjaKodu* definicja);

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("DefinicjaKodu"); }
    void DostosujFormularz() override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void SprawdzPoprawnosc() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;

    void GrSkladnikiAcceptText(int kolumna, int wiersz, const QString& tekst, int indeks);
    // The spin buttons of a length cell: within 1 to 29.
    void GrSkladnikiButtonClick(int wiersz, bool wGore);
    void DodajNowySkladnik();

    QLineEdit* EdNazwa;
    QLineEdit* EdDefinicja;
    QLineEdit* EdDlugosc;
    TMHeader* HSkladniki;
    TMTextGrid* GrSkladniki;

private:
    QString Kolumna(int kolumna) const;
    int Skladnikow();

    TDmQORDefinicjaKodu* FDefinicja;
    bool FNarzucone = false;
};
