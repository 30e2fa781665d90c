#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>

class QModelIndex;
class QTableView;
class TMacListOfIntegers;
class TMStatusButton;
class TMStatusButtonBar;

// The standard field list: which fields of an own-format input file a run
// applies. Every change goes straight into the caller's flag list; the
// window keeps nothing of its own but the catalogue of its kind.
class TFrm_PolaStd : public QDialog
{
public:
    // rodzaj: 0 goods, any other value contractors.
    TFrm_PolaStd(QWidget* owner, TMacListOfIntegers& flagi, int rodzaj);

    // The database settings that make goods rows 072 and 073 available: the
    // online-shop link and parameter 79 (StratyMiesaWgSprzedazy).
    void UstawWarunkiWierszy(bool jestSklepInternetowy, int stratyMiesaWgSprzedazy);
    // Saves every option of the main window into the group "TRELVO"; "Zapisz" calls it.
    std::function<void()> ZapiszOpcje;

    // Captions by field code, for the field-list editor.
    const QStringList& PodajNazwyPol() const;
    int PodajRodzaj() const { return FRodzaj; }

    // Cells of row r (the field code) and column c (0 caption, 1 flag).
    QString GridPolGetText(int r, int c) const;
    bool GridPolGetEditStyle(int r, int c) const;
    // Whether the box of row r is ticked, and whether it can be pressed.
    bool GridPolGetCheckState(int r, bool& wlaczony) const;
    void GridPolButtonClick(int r, int c);
    QColor GridPolGetColors(int r, int c) const;
    void GridPolNavigation(const QModelIndex& biezacy);
    void GridPolCellClick(const QModelIndex& komorka);
    void MStatusButtonBar1ButtonClick(TMStatusButton* przycisk, bool& obsluzony);
    void FormShow();

    QTableView* GridPol;
    TMStatusButtonBar* MStatusButtonBar1;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    bool CzyWierszDostepny(int r) const;
    int Flaga(int r) const;

    TMacListOfIntegers& FFlagi;
    int FRodzaj;
    bool FJestSklepInternetowy = false;
    int FStratyMiesaWgSprzedazy = 0;
};
