#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "lists/OknoWykLadWTle.h"

#include <QDateTime>

class QFrame;

class QSplitter;
class QTimer;
class TMFilterPanel;
class TMHeader;
class TMSection;
class TMTextGrid;
class TQORWykLadWTle_Abstrakcyjny;

// The one window in which every background list is browsed or chosen from. It holds no rows: each cell is
// asked of the list when painted, and a 100 ms timer polls the list's loading and moves its row count, top
// row and current row into the grid.
class TFmQORWykLadWTleOkno : public TFmQORWDDlgBase, public TOknoWykLadWTle
{
public:
    TFmQORWykLadWTleOkno(QWidget* owner, TQORWykLadWTle_Abstrakcyjny& lista);
    ~TFmQORWykLadWTleOkno() override;

    // TOknoWykLadWTle
    void WczytajUstawienia() override { WczytajUstawieniaOkna(); }
    int ShowModal() override;
    void ZapiszUstawienia() override { ZapiszUstawieniaOkna(); }

    void WczytajUstawieniaOkna();
    void ZapiszUstawieniaOkna();
    void PrzeladujWykaz(bool odswiezFiltry, int drugiKlucz = -1, int id = -1);
    void UstawTytulOkna();
    // A reload one second after the last call.
    void ZaplanujPrzeladowanie();
    void TimerWykLadWTleTimer();
    void HdTabelaSectionClick(TMSection* sekcja);

    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool CzyZnacznikiCtrl() const { return FZnacznikiCtrl; }
    bool CzyIndeksKompletny() const { return FIndeksKompletny; }

    // The filter area (its buttons and height come with the filter strip).
    QWidget* PanGora;
    QFrame* BvGora;
    QWidget* PanFiltryKontekstowe;
    TMFilterPanel* FiltPan;
    TMFilterPanel* FiltTools;
    QWidget* PanSrodek;
    // The tree panel: hidden, as no list of the system has a tree.
    QWidget* PanDrzewko;
    QSplitter* Splitter;
    QWidget* PanTabela;
    QWidget* PanDol;
    TMHeader* HdTabela;
    TMTextGrid* GrTabela;
    TMTextGrid* GrSumy;
    QTimer* TimerWykLadWTle;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void done(int wynik) override;

private:
    void UtworzKolumnyNaglowka();
    void WczytajKolumnyZRejestru(QString& sortowanie, bool& rosnaco);
    void ZapiszKolumnyWRejestrze(const QString& sortowanie, bool rosnaco);
    // The list column a grid column shows; -1 for none.
    int IdKolumny(int kolumna) const;
    int WidoczneWiersze() const;
    // Whether the window is to show the digits of the Ctrl+digit keys on the sortable headers now.
    bool CzyPokazacZnacznikiCtrl() const;
    void PokazKolumneSortowania();

    TQORWykLadWTle_Abstrakcyjny& FLista;
    bool FPierwszePokazanie = true;
    QDateTime FOpoznionePrzeladowanie;
    bool FIndeksKompletny = false;
    int FWierszeWTytule = 0;
    bool FZnacznikiCtrl = false;
};
