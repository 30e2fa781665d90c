#pragma once

#include "framework/ui/FmQORWykazElementow.h"
#include "framework/ui/SzukanieWKolumnie.h"

#include <QColor>
#include <QString>
#include <memory>

class QFrame;
class QTimer;
class TMDataGrid;
class TMHeader;
class TMSection;
class TMTextGrid;

// The list window of almost every list: a grid over the list module's query whose columns are the sections
// of `Header`, sorting by a click on a title or Ctrl and a digit, marks by check box and keypad keys in the
// marking modes, the column settings, row pictures and colours, print columns from the shown sections, and
// find-as-you-type in the sorted column. A concrete list adds only its sections and hooks.
class TFmQORWykazZwykly : public TFmQORWykazElementow
{
public:
    TFmQORWykazZwykly(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazZwykly() override;

    // Where the text of the skipped characters comes from (the configuration's parameter 57); the
    // configuration module registers it. Without it no character is skipped.
    using TZrodloZnakowPomijanych = std::function<QString(TDmQORWDWykazy* wykazy)>;
    static void UstawZrodloZnakowPomijanych(TZrodloZnakowPomijanych zrodlo);

    // The text of a cell at a position among the shown sections; false for an empty text or a position
    // outside them. Moves the list to the row.
    bool PodajTekstKomorki(int kolumna, int wiersz, QString& tekst);

    void UstawStanKontrolek() override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void WyczyscSzukanie(bool pelne) override;
    void WczytajPolozenie(const QString& klucz) override;
    void ZapiszPolozenie(const QString& klucz) override;
    void PrzyZamykaniuOkna() override;
    void PrzygotujKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny,
                                 int cel) override;
    void PowiazKolumneZPolem(TQORDaneKolumnyTabeli& kolumna) override;
    void PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data, double& liczba,
                             int& calkowita) override;
    bool RozpocznijPrzewijanie() override;
    void ZakonczPrzewijanie() override;
    void ZaznaczWszystkie() override;
    void OdznaczWszystkie() override;
    void OdwrocZaznaczenie() override;
    void ZaznaczTylkoBiezacy() override;
    bool CzyFokusNaDanych() override;
    void UstawFokusNaDanych() override;
    void Odswiez(bool flaga) override;
    void OdswiezStan(bool zmiana) override;

    virtual void OdswiezSzukanie();
    virtual bool CzySzukanieAktywne(bool sprawdzFokus);
    virtual bool CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int cel);
    virtual bool CzyDanePodsumowania(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int cel);
    virtual void ZapamietajKontrolkeDanych();
    virtual bool CzyKolumnaSzukania(const QString& nazwaPola) { return false; }
    virtual bool CzyUkrywacWyszukiwarke() { return true; }
    virtual const SzukanieWKolumnie::TZnakiPomijane& PodajZnakiPomijane();
    virtual void UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony) {}
    virtual void UstawObrazki();
    virtual void PoZmianieKomorki() {}
    virtual bool ObsluzPodwojneKlikniecie(int kolumna, int wiersz, bool ctrl) { return false; }
    virtual bool CzyKolumnaTrwala(const QString& nazwa) { return true; }
    virtual void SynchronizujSiatki(QWidget* siatka) {}
    virtual bool CzySynchronizowacPrzewijanie(int& zrodlo, QWidget* siatka)
    {
        zrodlo = 0;
        return false;
    }
    virtual void SynchronizujPrzewijanie(int zrodlo) {}
    // After a navigation step in a grid of the window, with the grid's kind of step (TMDataGrid::nk...) and
    // the cell before and after it.
    virtual void PoNawigacji(QWidget* siatka, int rodzaj, int staraKolumna, int staryWiersz, int nowaKolumna,
                             int nowyWiersz)
    {
    }
    virtual void OdswiezWiersz(int wiersz);
    // A fresh window whose sections are this window's default columns in the column settings; the list's
    // own window unless the window builds its columns otherwise.
    virtual std::unique_ptr<TOknoWykazu> UtworzWzorKolumn();

    // Handlers of the grids and the timer.
    void HeaderSectionClick(TMSection* sekcja, Qt::MouseButton przycisk, Qt::KeyboardModifiers shift);
    void GrDaneKeyDown(QKeyEvent* klawisz, bool& obsluzony);
    void GrDaneKeyPress(QChar znak, bool& obsluzony);
    bool GrDaneCanProcessKeyDown(int klawisz);
    void GrDaneExit();
    void GrDaneSelectCell(int kolumna, int wiersz);
    void GrDaneNavigation(int rodzaj, int staraKolumna, int staryWiersz, int nowaKolumna, int nowyWiersz);
    void GrDaneButtonClick(int wiersz, bool zaznaczony);
    void GrDaneCellClick(int kolumna, int wiersz, QPoint punkt, Qt::MouseButton przycisk,
                         Qt::KeyboardModifiers shift, bool podwojne);
    void GrDaneGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst);
    void GrDaneGetCheckState(int wiersz, bool& zaznaczony, bool& zmienny);
    void GrZnajdzGetText(int kolumna, int wiersz, QString& tekst);
    void GrZnajdzGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst);
    void TimerKasowaniePrzeszukiwarkiTimer();

    QFrame* PanWszystko;
    QFrame* PanDane;
    TMHeader* Header;
    TMTextGrid* GrZnajdz;
    TMDataGrid* GrDane;
    QTimer* TimerKasowaniePrzeszukiwarki;

    int KolumnaSzukania = -1;
    QString TekstSzukania;
    // Milliseconds since the epoch; 0 when cleared.
    qint64 CzasSzukania = 0;
    qint64 CzasOdswiezeniaStanu = 0;
    bool KursorWidoczny = false;
    bool TrwaSzukanie = false;
    bool ZnakiPomijaneGotowe = false;
    QString PoleZnakowPomijanych;
    SzukanieWKolumnie::TZnakiPomijane ZnakiPomijane;
    QWidget* KontrolkaDanych;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    // Sorts by the section (a left click on its title).
    void Sortuj(TMSection* sekcja);
    // The grid's row changes by the marking keys; then the state of the marks is shown.
    void PoZaznaczeniu(const std::function<void()>& operacja);
    void SzukajZnaku(QChar znak);
    // Gives the list's standard status-bar buttons their texts from the window's own section, under the ids
    // made from their names ("StatBarButtonsOKText"; the column context "StatBarButtonsKontekstText_00001").
    void PrzetlumaczPrzyciskiWykazu(const QString& sekcja);
};
