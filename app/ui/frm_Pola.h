#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>

class QHeaderView;
class QModelIndex;
class QToolButton;
class TMStatusButton;
class TMStatusButtonBar;
class TSiatkaEdycji;

// The field list of a delimited, fixed-width or dBase input file: one entry per column in file order,
// its three-digit field code followed by the column's width or field name. Edits work on a copy; only
// "Akceptuj" hands it back to the caller's list.
class Tfrm_Pola : public QDialog
{
public:
    // nazwyPol: the catalogue captions of the kind by field code (from the standard field list); rodzaj 0
    // goods, 1 contractors. The caller's list is not owned and must outlive the window.
    Tfrm_Pola(QWidget* owner, const QStringList& nazwyPol, QStringList& lista, int rodzaj);
    ~Tfrm_Pola() override;

    // The meaning of the second column: "Szerokosc" (fixed-width files) or "Nazwa" (dBase tables); at
    // most one is active, none for delimited files.
    void UstawSekcje(const QString& nazwa, bool aktywna);
    bool CzySekcjaAktywna(const QString& nazwa) const;
    // The field list's grid held at `szerokosc` pixels, or at what its columns need where that is more.
    void UstawStalaSzerokoscListy(int szerokosc);
    void UstawJestSklepInternetowy(bool jest) { FJestSklepInternetowy = jest; }
    // Saves every option of the main window into the group "TRELVO"; "Akceptuj" calls it.
    std::function<void()> ZapiszOpcje;

    const QStringList& PodajKopie() const { return FKopia; }
    int PodajLiczbeWyboru() const { return int(FNazwy.size()); }

    void FormShow();
    QString GridWyboruGetText(int r) const;
    QColor GridWyboruGetColors(int r) const;
    void GridWyboruCellClick(const QModelIndex& komorka);
    void GridWyboruSelectCell(int r);
    void GridWyboruEnter();
    // Column 0 the caption of the entry's code, column 1 its width or name, cut to 20 (goods) or 10.
    QString GridUzytkownikaGetText(int r, int c);
    bool GridUzytkownikaGetEditStyle(int c) const;
    void GridUzytkownikaAcceptText(int r, const QString& tekst);
    void GridUzytkownikaNavigation(const QModelIndex& biezacy);
    void GridUzytkownikaEnter();
    void SBDodajClick();
    void SBNieInterpretowaneClick();
    void SBUsunClick();
    void SBWGoreClick();
    void SBWDolClick();
    void MStatusButtonBarPolaButtonClick(TMStatusButton* przycisk, bool& obsluzony);

    TSiatkaEdycji* GridWyboru;
    TSiatkaEdycji* GridUzytkownika;
    QHeaderView* HeaderNazwaLewy;
    QHeaderView* HeaderNazwaISzerokosc;
    QToolButton* SBDodaj;
    QToolButton* SBNieInterpretowane;
    QToolButton* SBUsun;
    QToolButton* SBWGore;
    QToolButton* SBWDol;
    TMStatusButtonBar* MStatusButtonBarPola;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    class TModelWyboru;
    class TModelUzytkownika;

    bool CzyMoznaDodac(int r) const;
    void UstawPrzyciskiListy();
    void Zamien(int r, int s);
    void OdswiezListe();
    // Each grid's columns as wide as their texts need in the grids' font, each grid as wide as its columns.
    void DopasujSzerokosci();

    QStringList FNazwy;
    QStringList& FLista;
    QStringList FKopia;
    int FRodzaj;
    bool FJestSklepInternetowy = false;
    bool FSzerokosc = false;
    bool FNazwa = false;
    int FStalaSzerokoscListy = 0;
    TModelWyboru* FModelWyboru;
    TModelUzytkownika* FModelUzytkownika;
};
