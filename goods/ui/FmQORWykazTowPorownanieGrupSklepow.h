#pragma once

#include "framework/DmQORWDBase.h"
#include "goods/QORPGSBufor.h"
#include "goods/QORPGSTypyDanych.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "platform/korvel/MThread.h"
#include "platform/korvel/MacIntegerIndex.h"

#include <vector>

class QComboBox;
class QFrame;
class QSplitter;
class QTimer;
class TDmQORListaKontrahentow;
class TDmQORMagazyn;
class TMHeader;
class TMTextGrid;
class TMacSetOfIntegers;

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
    // The shop grid keeps the goods grid's rows, current row and top row, and the reverse.
    void SynchronizujSiatki(QWidget* siatka) override;
    bool CzySynchronizowacPrzewijanie(int& zrodlo, QWidget* siatka) override;
    void SynchronizujPrzewijanie(int zrodlo) override;
    int PodajGornyWierszSklepow() const;
    // Both find rows stay, so that the two grids' rows stand level.
    bool CzyUkrywacWyszukiwarke() override { return false; }

    // The loading step of the timer: answers taken into the buffer, requests for what the rows around the
    // visible ones lack.
    void ObsluzOdpowiedzi(bool restart);
    // -1 for a row outside the list.
    int PodajIdTowaruWiersza(int wiersz);
    int SpiszTowaryWierszy(TMacSetOfIntegers& towary, int pierwszy, int ile);
    bool CzyWatekDziala() const { return ThrSklepy.GetAlive(); }
    const TMacIntegerIndex& PodajKolumnySklepow() const { return FKolumnaSklepu; }
    TQORPGSTypyDanych& PodajTypyDanych() { return FTypyDanych; }
    void GrSklepyGetText(int kolumna, int wiersz, QString& tekst);
    void GrZnajdzSklepyGetText(int kolumna, int wiersz, QString& tekst);

    QSplitter* SplitTowary;
    QFrame* PanSklepy;
    TMHeader* HdSklepy;
    TMTextGrid* GrZnajdzSklepy;
    TMTextGrid* GrSklepy;
    QComboBox* CbPole = nullptr;
    QTimer* TimerSklepy;
    TMThread ThrSklepy;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void ThrSklepyProcedure(TMThread& watek);
    void ZatrzymajWczytywanie();
    void ZbudujKolumnySklepow();

    bool FPierwszePokazanie = true;
    TQORPGSBufor FBufor;
    TDmQORWDBase::TModul<TDmQORMagazyn> FMagazynTytulu;
    TQORPGSBufor::TKolejka QReq;
    TQORPGSBufor::TKolejka QRsp;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FListaSklepow;
    TQORPGSTypyDanych FTypyDanych;
    TMacIntegerIndex FKolumnaSklepu;
    std::vector<int> FIdSklepow;
    TMacIntegerIndex FNrSklepu;
};
