#pragma once

#include "dialogs/UstawieniaWydrukuDynamicznego.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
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
    static bool Pokaz(const QString& nazwa, int rodzaj);

    void PokazUstawienia();
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TUstawieniaWydrukuDynamicznego Ustawienia;

    QTabWidget* PGKonfiguracja;
    QToolButton* SBGrKonfigFont;
    QToolButton* SBTxtKonfigFont;
    QLineEdit* EdWysokoscWiersza;
    QLineEdit* EdTxtWysokoscWiersza;
    QComboBox* CbOrientacja;
    QComboBox* CbKolorujCo2Wiersz;
    QComboBox* CbWersja;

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
                    TOpisCzcionki& opis);
    void PokazCzcionke(const TOpisCzcionki& opis, const TUstawieniaWydrukuDynamicznego::TCzcionka& c);
    void WybierzCzcionke(TUstawieniaWydrukuDynamicznego::TCzcionka& c);

    TOpisCzcionki OpisGr{};
    TOpisCzcionki OpisTxt{};
};
