#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "lists/OknoWykLadWTle.h"

#include <QDateTime>
#include <QPoint>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QKeyEvent;
class QMenu;
class TMacSetOfIntegers;
class TPocztaWykazu;
class TQORDaneKolumnyTabeli;
class TQORListaDanychKolumnyTabeli;
class TQORListaKolumnTabeli;
class TQORWykLadWTle_RekDlaDrukEksp;

class QSplitter;
class QTimer;
class TMAdvFilterPanel;
class TMFilterButton;
class TMHeader;
class TMSection;
class TMTextGrid;
class TQORWykLadWTle_Abstrakcyjny;
class TQORWykLadWTle_Filtr;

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
    void PrzerysujSiatke() override;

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
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool FormCloseQuery() override;

    // Whether the control (none: the active one) belongs to a tree panel; no list of the system has one.
    virtual bool CzyKontrolkaDrzewka(QWidget* /*kontrolka*/ = nullptr) const { return false; }
    virtual void UstawMenuPodreczne(int wiersz, int kolumna);

    // Row queries: false or -1 unless the grid is the active control.
    bool CzyTabelaAktywna(QWidget* kontrolka = nullptr) const;
    bool PodajBiezacyWiersz(int& wiersz) const;
    bool PodajWybranyWiersz(int& wiersz) const;
    int PodajWybraneWiersze(TMacSetOfIntegers& wiersze) const;
    bool CzyEdycjaFiltra(QWidget* kontrolka = nullptr) const;

    // Marks changed: repaints the row (negative: the grid) and the buttons.
    void OdswiezZaznaczenie(int wiersz);
    void WykonajDomyslnaAkcje(int wiersz, bool ctrl);
    void GrTabelaKeyDown(QKeyEvent* klawisz, bool& obsluzony);
    void GrTabelaButtonClick(int wiersz, bool zaznaczony);
    void GrTabelaCellClick(int kolumna, Qt::KeyboardModifiers shift, Qt::MouseButton przycisk, bool podwojne,
                           const QPoint& ekran, int wiersz);
    void ZnajdzId();

    // The filter bar.
    void PokazMenedzeraFiltrow();
    void UstawPrzyciskiFiltrow(bool odswiezFiltry, bool bezStanu);
    void UstawWysokoscFiltrow();
    TMFilterButton* ZnajdzPrzyciskSzukania() const;
    void FiltPanFilterButtonClick(TMFilterButton* przycisk);
    void FiltPanBtnMenuItemClick(TMFilterButton* przycisk, int id);
    void FiltPanFilterButtonClose(TMFilterButton* przycisk);
    void FiltPanFilterButtonEdit(TMFilterButton* przycisk, int zdarzenie, QString& tekst);
    bool FiltPanGetNextFilterEditOnKey(int& pozycja, int klawisz);
    // A character typed in the grid; whether the text search took it.
    bool GrTabelaKeyPress(const QString& znak);

    void PokazMenuPodreczne(int wiersz, int kolumna, const QPoint& ekran);
    // 0 asks whether printing is offered, 1 whether it may run now.
    bool CzyDrukowanieDozwolone(int pytanie);
    void PokazMenuDrukowania(TMStatusButton* przycisk);
    void DrukujLubEksportuj(int rodzaj);

    QMenu* PopMen;
    QAction* PMISzczegoly;
    QAction* PMIDodaj;
    QAction* PMIKlonuj;
    QAction* PMIUsun;
    QAction* PMIPrzywroc;
    QAction* PMIKopiujTekstKomorki;
    QMenu* PopMenDrukuj;
    QAction* PMIDrukujNaDrukarce;
    QAction* PMIDrukujDoExcel;
    QAction* PMIDrukujDoPliku;
    QAction* PMIDrukujDoOpenOffice;
    QAction* PMIDrukujWgSzablonu;
    QAction* PMIDrukujEksportPdfNaEmail;
    QAction* PMIDrukujEksportXlsNaEmail;
    bool CzyZnacznikiCtrl() const { return FZnacznikiCtrl; }
    bool CzyIndeksKompletny() const { return FIndeksKompletny; }

    // The filter area (its buttons and height come with the filter strip).
    QWidget* PanGora;
    QFrame* BvGora;
    QWidget* PanFiltryKontekstowe;
    TMAdvFilterPanel* FiltPan;
    TMAdvFilterPanel* FiltTools;
    QWidget* PanSrodek;
    // The tree panel: hidden, as no list of the system has a tree.
    QWidget* PanDrzewko;
    QSplitter* Splitter;
    QWidget* PanTabela;
    QWidget* PanDol;
    TMHeader* HdTabela;
    TMTextGrid* GrTabela = nullptr;
    TMTextGrid* GrSumy;
    QTimer* TimerWykLadWTle;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void done(int wynik) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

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
    void UstawPrzyciskiDodatkowe(TMStatusButtonBar* bar);
    void UtworzPanelFiltrow();
    // The active filter a button stands for; null for a position that names none.
    TQORWykLadWTle_Filtr* FiltrPrzycisku(const TMFilterButton* przycisk) const;
    void PoZmianieFiltra(int pozycja);
    int LiczbaPrzyciskowFiltrow() const;
    QString SkrotPrzyciskuFiltra(int przycisk) const;
    // A filter button's shortcut pressed: the button whose shortcut text is the key's is clicked.
    void KliknijPrzyciskFiltra(int przycisk, const QString& klawisz);
    bool WykonajAkcjeDodatkowa(int akcja);
    // The cursor one row down, as the marking keys leave it.
    void WierszNizej();
    void PrzesunDoWiersza(int wiersz);
    void PrzeladujPoDodaniu(bool dodano, int drugiKlucz, int id);
    void PMIAkcja(int akcja);
    void ZdefiniujKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny);
    void PowiazPoleWydruku(TQORDaneKolumnyTabeli& pole);
    void PrzejdzDoWierszaWydruku(int numer);
    void PodajWartoscPolaWydruku(TQORDaneKolumnyTabeli& pole, QString& tekst, QDateTime& data, double& liczba,
                                 int& calkowita);

    TQORWykLadWTle_Abstrakcyjny& FLista;
    bool FPierwszePokazanie = true;
    QDateTime FOpoznionePrzeladowanie;
    bool FIndeksKompletny = false;
    int FWierszeWTytule = 0;
    bool FZnacznikiCtrl = false;
    QDateTime FOstatniaZmianaZaznaczenia;
    // Index i: the hidden button carrying filter button i's shortcut, or null.
    std::vector<TMStatusButton*> FPrzyciskiFiltrow;
    std::vector<TMStatusButton*> FPrzyciskiAkcji;
    std::unique_ptr<TPocztaWykazu> FPoczta;
    std::unique_ptr<TMacSetOfIntegers> FWydrukWiersze;
    std::unique_ptr<TQORWykLadWTle_RekDlaDrukEksp> FRekordWydruku;
    // Data field name -> list column id, for the print module's bound fields.
    std::vector<std::pair<QString, int>> FPolaWydruku;
    int FMenuDrugiKlucz = -1;
    int FMenuId = -1;
    bool FMenuUsuniety = false;
    QString FMenuTekst;
    int FSzukanyDrugiKlucz = -1;
    int FSzukanyId = -1;
};
