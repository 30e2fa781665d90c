#pragma once

#include "framework/DmQORWDBase.h"
#include "goods/QORPGSBufor.h"
#include "goods/QORPGSTypyDanych.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "platform/korvel/MThread.h"
#include "platform/korvel/MacIntegerIndex.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TQORBazaDanych;
class TFmQORFiltrKthParam;
class QSplitter;
class QTimer;
class TDmQORListaKontrahentow;
class TDmQORMagazyn;
class TMHeader;
class TMTextGrid;
class TMacSetOfIntegers;
class TKMQuery;
class TPostep;
class QKeyEvent;

namespace FmQORWykazTowPorownanieGrupSklepow_detail
{
// A text of the window translated in its own section.
QString Tekst(const QString& id, const QString& domyslny);
} // namespace FmQORWykazTowPorownanieGrupSklepow_detail

// The goods list beside one column per shop of the chain, each cell a value of the chosen data kind in that
// shop (a lock, an imposed price, the stock). The values of the rows around the visible ones are loaded in
// the background by a worker, a request of one shop and up to 255 goods at a time, and painted from the
// buffer only.
class TFmQORWykazTowPorownanieGrupSklepow : public TFmQORWykazTowarow
{
public:
    TFmQORWykazTowPorownanieGrupSklepow(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazTowPorownanieGrupSklepow() override;

    // Makes it the goods list's window of the list kind 2.
    static void Zarejestruj();

    void Przygotuj(bool wczytaj) override;
    void Odswiez(bool flaga) override;
    void PrzyZamykaniuOkna() override;
    QString PodajKluczWykazu() override { return QStringLiteral("TowaryNaGrupachSklepow"); }
    void UstawTytulOkna(bool wczytano) override;
    void WczytajUstawieniaDodatkowe(const QString& klucz) override;
    void ZapiszUstawieniaDodatkowe(const QString& klucz) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod) override;
    bool CzyFokusNaDanych() override;
    void ZapamietajKontrolkeDanych() override;
    void UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony) override;
    bool PokazSzczegoly() override;
    int PodajKoniecFiltrow() override;
    bool CzyStalaSzerokoscFiltruArtykulu() override { return true; }
    void PodajDostepneWydruki(bool& drukarka, bool& arkusz, bool& plik, bool& biuro, bool& pdfEmail,
                              bool& szablon, bool& arkuszEmail) override;
    bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz) override;
    void UzupelnijKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny) override;
    void PodajDaneKomorkiWydruku(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data,
                                 double& liczba, int& calkowita) override;
    void PrzedWydrukiem() override;
    void PoWydruku() override;
    void ZaznaczWszystkie() override;
    void OdznaczWszystkie() override;
    void OdwrocZaznaczenie() override;
    void ZaznaczTylkoBiezacy() override;
    void OdswiezWiersz(int wiersz) override;
    // The shop grid's find row and marks follow the goods grid's.
    void OdswiezSzukanie() override;
    void WyczyscSzukanie(bool pelne) override;
    void OdswiezStan(bool zmiana) override;
    // The shop grid keeps the goods grid's rows, current row and top row, and the reverse.
    void SynchronizujSiatki(QWidget* siatka) override;
    bool CzySynchronizowacPrzewijanie(int& zrodlo, QWidget* siatka) override;
    void SynchronizujPrzewijanie(int zrodlo) override;
    int PodajGornyWierszSklepow() const;
    // Both find rows stay, so that the two grids' rows stand level.
    bool CzyUkrywacWyszukiwarke() override { return false; }
    // The find caret blinks wherever the focus is: with the goods grid the active control but without the
    // focus, the shop grid is not the active control either.
    bool CzySzukanieAktywne(bool) override { return true; }

    // The loading step of the timer: answers taken into the buffer, requests for what the rows around the
    // visible ones lack.
    void ObsluzOdpowiedzi(bool restart);
    // -1 for a row outside the list.
    int PodajIdTowaruWiersza(int wiersz);
    int SpiszTowaryWierszy(TMacSetOfIntegers& towary, int pierwszy, int ile);
    bool CzyWatekDziala() const { return ThrSklepy.GetAlive(); }
    // The worker's queues, for the measurements that stand in for it.
    TQORPGSBufor::TKolejka& PodajZlecenia() { return QReq; }
    TQORPGSBufor::TKolejka& PodajOdpowiedzi() { return QRsp; }
    const TMacIntegerIndex& PodajKolumnySklepow() const { return FKolumnaSklepu; }
    TQORPGSTypyDanych& PodajTypyDanych() { return FTypyDanych; }
    void GrSklepyGetText(int kolumna, int wiersz, QString& tekst);
    void GrSklepyGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst);
    void GrSklepyKeyDown(QKeyEvent* klawisz, bool& obsluzony);
    // The shop grid's row moved: the goods grid takes it.
    void GrSklepySelectCell();
    void GrZnajdzSklepyGetText(int kolumna, int wiersz, QString& tekst);
    void SbFiltrParametrySklepowClick();
    // The print fill: every goods row's values for every shop with a column, loaded request by request.
    void WypelnijBuforDoWydruku(TPostep& postep);
    void WczytajDlaWiersza(int wiersz, const TMacSetOfIntegers& sklepy, std::unique_ptr<TKMQuery>& zapytanie);
    bool CzyWydruk() const { return FWydruk; }

    int PodajIdParametruGrupowania() const { return FIdParametruGrupowania; }
    // The shops shown in a column of the shop grid.
    QList<int> PodajSklepyKolumny(int kolumna) const;
    // The same as the cells visit them; none for a column of no shop.
    const std::vector<int>& SklepyKolumny(int kolumna) const;
    // The shops a goods card opened now would receive.
    QList<int> PodajWybraneSklepy();

    QLabel* LblFiltrParametrySklepow1;
    QLabel* LblFiltrParametrySklepow2;
    QLineEdit* EdFiltrParametrySklepow;
    QToolButton* SbFiltrParametrySklepow;
    QLabel* LblGrupowanie1;
    QLabel* LblGrupowanie2;
    QComboBox* CbGrupowanie;
    QLabel* LblPole1 = nullptr;
    QSplitter* SplitTowary;
    QFrame* PanSklepy;
    TMHeader* HdSklepy = nullptr;
    TMTextGrid* GrZnajdzSklepy = nullptr;
    TMTextGrid* GrSklepy = nullptr;
    QComboBox* CbPole = nullptr;
    QTimer* TimerSklepy;
    TMThread ThrSklepy;

    // The panes' widths within their bounds: the tree's and the goods' at least their minimum and never so
    // wide that the shops' panel loses its own; the shops' panel takes the rest.
    void PanWszystkoResize();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Runs a look at rows of the goods list other than the current one, which stays current.
    void PrzegladajWiersze(const std::function<void(TDmQORListaElementow&)>& krok);
    void ThrSklepyProcedure(TMThread& watek);
    void ZatrzymajWczytywanie();
    void ZbudujKolumnySklepow();
    // Takes one request off the queue, runs it and queues its answer; false when none waited.
    bool WykonajKwerende(std::unique_ptr<TKMQuery>& zapytanie);
    void ZbudujFiltrySklepow();
    void UstawKolumnyIPrzyciski();
    void UlozPanelFiltrow();
    // The goods ids of the rows around `wiersz`, as the screen loads them, queued for whatever lacks.
    void ZlecWokolWiersza(int wiersz);
    // Right or Left at a grid's edge: true when the other grid took the cursor.
    bool PrzejdzMiedzySiatkami(QWidget* siatka, int klawisz);

    bool FKoloryGrSklepy = false;
    bool FPierwszePokazanie = true;
    // The connection the worker reads through, which stops the worker before it disconnects.
    TQORBazaDanych* FBazaWatku = nullptr;
    int FNumerPrzedOdlaczeniem = -1;
    bool FWydruk = false;
    // The rows around each row the print fill loads: the screen's count, taken before the fill.
    int FWierszeWydruku = 1;
    std::unique_ptr<TFmQORFiltrKthParam> FFiltrParametrowSklepow;
    int FIdParametruGrupowania = -1;
    TQORPGSBufor FBufor;
    TDmQORWDBase::TModul<TDmQORMagazyn> FMagazynTytulu;
    TQORPGSBufor::TKolejka QReq;
    TQORPGSBufor::TKolejka QRsp;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FListaSklepow;
    TQORPGSTypyDanych FTypyDanych;
    TMacIntegerIndex FKolumnaSklepu;
    // Each column's shops, from FKolumnaSklepu: what a painted cell visits.
    std::vector<std::vector<int>> FSklepyKolumn;
    TMacIntegerIndex FKolumnaGrupy;
    std::vector<int> FIdSklepow;
    std::vector<int> FIdGrup;
    TMacIntegerIndex FNrSklepu;
    TMacIntegerIndex FLiczbaSklepowGrupy;
};
