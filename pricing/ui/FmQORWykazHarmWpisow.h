#pragma once

#include "framework/DmQORListaElementow.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TDmQORListaHarmWpisow;
class TDmQORListaTowarow;
class TDmQORTowar;
class TMEditor;

// The list window of the price-change schedule entries: the purchase or sale entries (or the cyclic
// templates) filtered by the controls above the grid, each written into the list module and reloaded only
// when its value changed; adding, cloning, deleting and restoring under right 65, unless the price lists
// come from the price-list service or, in a shop, the entry came from head office.
class TFmQORWykazHarmWpisow : public TFmQORWykazZwykly
{
public:
    TFmQORWykazHarmWpisow(QWidget* owner, int tryb, TDmQORListaElementow* lista);
    ~TFmQORWykazHarmWpisow() override;

    // The list module, its shop set pointed at the window's.
    TDmQORListaHarmWpisow& PodajListe();
    // One end of the date range (`od` the start): a new date resets the time to 00:00 or 23:59; the hours or
    // minutes step by `krok`, or with `krok` 0 take the typed whole number, clamped.
    void ZmienDateFiltru(bool od, bool czescDaty, int krok, TDateTime data, const QString& tekst, bool minuty,
                         bool godziny);

    // The filter area as high as its shown rows, and the window wide enough for the longest.
    void UstawUkladFiltrow();

    // While the dates are filtered, takes the typed hour or minute of the time editor that has the focus.
    void ZamknijEdytorCzasu();

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    QString PodajKluczWykazu() override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyKlonowanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyPrzywracanieDostepne() override { return true; }
    bool CzyMoznaPrzywrocic() override;
    bool PrzywrocElement() override;
    void Odswiez(bool flaga) override;
    bool ObsluzPodwojneKlikniecie(int kolumna, int wiersz, bool ctrl) override;

    void SbFiltrTowarClick();
    void SbKasujTowarClick();
    void SbFiltrSklepyClick();
    void SbKasujSklepyClick();
    void MEdOdGodzButtonClick(bool wGore);
    void MEdOdMinButtonClick(bool wGore);
    void MEdDoGodzButtonClick(bool wGore);
    void MEdDoMinButtonClick(bool wGore);

    QLabel* LblWpisyCykliczne;
    QRadioButton* RbCenyZak;
    QRadioButton* RbCenySp;
    QComboBox* CbFiltrStatus;
    QComboBox* CbFiltrTypWpisow;
    QFrame* PanCentrala;
    QComboBox* CbFiltrZakladaBlokady;
    QComboBox* CbFiltrNarzucany;
    QLineEdit* EdFiltrSklepy;
    QToolButton* SbFiltrSklepy;
    QToolButton* SbKasujSklepy;
    QFrame* PanSklepy;
    QLineEdit* EdFiltrSklepy2;
    QToolButton* SbFiltrSklepy2;
    QToolButton* SbKasujSklepy2;
    QFrame* PanTowar;
    QLineEdit* EdFiltrTowar;
    QToolButton* SbFiltrTowar;
    QToolButton* SbKasujTowar;
    QFrame* PanDaty;
    QCheckBox* CbFiltrDaty;
    QDateEdit* DtpWaznyOd;
    TMEditor* MEdOdGodz = nullptr;
    TMEditor* MEdOdMin = nullptr;
    QDateEdit* DtpWaznyDo;
    TMEditor* MEdDoGodz = nullptr;
    TMEditor* MEdDoMin = nullptr;

private:
    // The goods record loaded with the goods filter's item once per item; false when it cannot be read.
    bool WczytajTowar();
    bool CzyWzorce();
    bool CzyCentrala();
    bool CzyPrawo();
    // The current row may take a delete (`usuniety` false) or a restore.
    bool CzyMoznaZmienicStan(bool usuniety);
    // Stores a changed value and reloads; an unchanged one only sends the focus back to the grid.
    void Zmien(int& pole, int wartosc);
    void PokazDaty();
    void PokazSklepy();
    bool CzyEdytorCzasu(QWidget* kontrolka) const;
    // The shops field that has the focus, when its filter is offered and holds shops; else null.
    QLineEdit* AktywnePoleSklepowDoSkasowania();
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

    TMacSetOfIntegers FSklepy;
    TDmQORWDBase::TModul<TDmQORTowar> FTowar;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FListaTowarow;
    QList<QLabel*> FEtykietyStanu;
    QList<QLabel*> FEtykietySklepow;
    QList<QLabel*> FEtykietySklepow2;
};
