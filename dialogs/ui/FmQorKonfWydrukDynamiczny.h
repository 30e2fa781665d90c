#pragma once

#include "dialogs/UstawieniaWydrukuDynamicznego.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MPrintBand.h"

class QComboBox;
class TDmQORWDWykazy;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

// "Ustawienia wydruk dynamiczny": the fonts, row heights, orientation, grey rows and version band of one
// dynamic print-out, stored for the user only on OK.
class TFmQorKonfWydrukDynamiczny : public TFmQORWDDlgBase
{
public:
    explicit TFmQorKonfWydrukDynamiczny(QWidget* owner);

    // Loads the print-out's settings (kind 1 is the key form "WydrukDynamiczny\<name>") and shows the window;
    // true when they were stored with OK.
    // The band previews print through the lists the caller passes; without them they stay disabled.
    static bool Pokaz(const QString& nazwa, int rodzaj, TDmQORWDWykazy* wykazy = nullptr);

    void UstawWykazy(TDmQORWDWykazy* wykazy);
    // Shows the sample band with the font and line row of one kind through the print preview.
    void PokazPodgladPasma(const TUstawieniaWydrukuDynamicznego::TCzcionka& c);

    void PokazUstawienia();
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TUstawieniaWydrukuDynamicznego Ustawienia;

    QTabWidget* PGKonfiguracja;
    QToolButton* SBGrKonfigFont;
    QToolButton* SBTxtKonfigFont;
    QToolButton* SBPodglad;
    QToolButton* SBTxtPodglad;
    QLineEdit* EdWysokoscWiersza;
    QLineEdit* EdTxtWysokoscWiersza;
    QComboBox* CbOrientacja;
    QComboBox* CbKolorujCo2Wiersz;
    QComboBox* CbWersja;

    TMPrintBand BLiniaRap{QStringLiteral("BLiniaRap")};

private:
    struct TOpisCzcionki {
        QLabel* Czcionka;
        QLabel* Rozmiar;
        QLabel* Kolor;
        QLabel* Pogrubienie;
        QLabel* Pochylenie;
        QLabel* Podkreslenie;
        QLabel* Przekreslenie;
    };
    QWidget* Strona(const char* nazwa, const char* przedrostek, QToolButton*& przycisk, QLineEdit*& wysokosc,
                    QToolButton*& podglad, TOpisCzcionki& opis);
    void ZbudujPasmo();
    void PokazCzcionke(const TOpisCzcionki& opis, const TUstawieniaWydrukuDynamicznego::TCzcionka& c);
    void WybierzCzcionke(TUstawieniaWydrukuDynamicznego::TCzcionka& c);

    TOpisCzcionki OpisGr{};
    TOpisCzcionki OpisTxt{};
    TDmQORWDWykazy* Wykazy = nullptr;
};
