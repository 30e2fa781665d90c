#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORKraj;
class TDmQORListaWalut;
class TMHeader;
class TMTextGrid;

// The edit window of one country: its name, code and currency, its flag from the flag pictures' folder and
// its VAT rates in a one-column grid, whose last row ("<nowa>") takes a new rate. Changes need right 1 and
// an editable record.
class TFmQORFormularzKraju : public TFmQORFormularzElementu
{
public:
    // The picture window: shows the flag file of a kind of pictures, to choose another (`wybor`) or only to
    // enlarge it; true with the chosen bare file name (empty for none) when a choice was confirmed.
    using TPokazZdjecie = std::function<bool(TDmQORWDWykazy* wykazy, QString& plik, bool wybor, int rodzaj)>;
    static void UstawPokazZdjecie(TPokazZdjecie pokaz);

    TFmQORFormularzKraju(QWidget* owner, TDmQORKraj* kraj);
    ~TFmQORFormularzKraju() override;

    TDmQORKraj& PodajKraj() const;
    bool CzyMoznaZapisac() override;
    bool CzyMoznaZmienicFlage();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void UstawIkone() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Kraj"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    void SbWalutaClick();
    void SbZdjecieClick();
    void GrStawkiGetText(int kolumna, int wiersz, QString& tekst);
    void GrStawkiGetEditText(int kolumna, int wiersz, QString& tekst);
    int GrStawkiGetEditStyle(int kolumna, int wiersz);
    void GrStawkiAcceptText(int kolumna, int wiersz, const QString& tekst);
    // Moves the grid's cursor once the grid has finished the edit that called for it.
    void PrzejdzDoStawki(int wiersz);
    void UstawWierszStawki(int wiersz);

    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblKod;
    QLineEdit* EdKod;
    QLabel* LblWaluta;
    QLineEdit* EdWaluta;
    QToolButton* SbWaluta;
    QLabel* LblZdjecie;
    QToolButton* SbZdjecie;
    QWidget* PanDolny;
    QLabel* LblStawki;
    QWidget* PanStawki;
    TMHeader* HdStawki;
    TMTextGrid* GrStawki;

    TDmQORWDBase::TModul<TDmQORListaWalut> ListaWalut;
    // -1 not known yet, 0 no, 1 head office imposes the countries' flags.
    int FlagiNarzucone = -1;

private:
    bool CzyKatalogFlag(QString* katalog = nullptr);
};
