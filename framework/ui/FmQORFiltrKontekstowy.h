#pragma once

#include "framework/ui/FmQORWDBase.h"

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TFmQORFiltryKontekstowe;
class TMEditor;
class TQORFiltrKontekstowy;
class TQORPolaFiltrowane;

// One row of the list-filtering dialog: a text search, or one or two number comparisons, over the columns
// shown under it. The row works on a filter of its own; the dialog hands it to the list only on OK.
class TFmQORFiltrKontekstowy : public TFmQORWDBase
{
public:
    TFmQORFiltrKontekstowy(TFmQORFiltryKontekstowe* dialog, int rodzaj, TQORPolaFiltrowane& tekstoweListy,
                           TQORPolaFiltrowane& liczboweListy, const TQORFiltrKontekstowy* zrodlo);
    ~TFmQORFiltrKontekstowy() override;

    void UstawWidocznoscKontrolek(bool wymusFokus);
    QWidget* PodajPierwszaKontrolke() const;
    QWidget* PodajOstatniaKontrolke() const;
    bool CzyKontrolkaFiltru(QWidget* kontrolka) const;
    void UstawOpisPrzyciskuWyboru(bool maFokus);
    bool WybierzTypIKolumny();
    void SbGdzieClick();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;

    TQORFiltrKontekstowy& Filtr() const { return *FFiltr; }

    QLabel* LblOpisTekst;
    QLineEdit* EdTekst = nullptr;
    QLabel* LblOpisZakres;
    QComboBox* CbWar1;
    QLabel* LblWartMin;
    TMEditor* MEdWar1;
    QComboBox* CbDrugi;
    QComboBox* CbWar2;
    QLabel* LblWartMax;
    TMEditor* MEdWar2;
    QLabel* LblGdzie;
    QFrame* PanGdzie;
    QLineEdit* EdGdzie;
    QToolButton* SbGdzie;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    bool CzyRozszerzone() const;
    void PolozKursorZaTekstem();

    std::unique_ptr<TQORFiltrKontekstowy> FFiltr;
    TFmQORFiltryKontekstowe* FDialog;
    TQORPolaFiltrowane& FTekstoweListy;
    TQORPolaFiltrowane& FLiczboweListy;
};
