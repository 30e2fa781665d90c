#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"

#include <QStringList>
#include <map>
#include <memory>

class QMenu;
class QScrollArea;
class TFmQORWykLadWTleFiltr;
class TQORWykLadWTle_Abstrakcyjny;
class TQORWykLadWTle_Filtr;

// "Filtry": the manager of a background list's filters. It works on a copy of the list's active filters,
// one panel per filter, and hands the copy back to the list only on "Zastosuj".
class TFmQORWykLadWTleFiltry : public TFmQORWDDlgBase
{
public:
    TFmQORWykLadWTleFiltry(QWidget* owner, int indeksFokusu, int dodatkowy,
                           TQORWykLadWTle_Abstrakcyjny& lista);
    ~TFmQORWykLadWTleFiltry() override;

    bool UsunFiltr(int indeks);
    bool PrzesunFiltr(int indeks, bool wDol);
    int DodajFiltr(int rodzaj);
    void WczytajFiltry();
    void UstawDomyslneFiltry();
    void ZastosujFiltry();
    // Lays the panels out; with `poZmianie` only when the scroll box's size changed since.
    void UlozPanele(bool poZmianie = false);
    int PodajAktywnyFiltr();
    void PokazFiltr(int indeks, bool otworz, bool bezPorownania, int dodatkowy);
    int PodajIndeksPanelu(const TFmQORWykLadWTleFiltr* panel) const;
    TFmQORWykLadWTleFiltr* PodajPanel(int indeks) const;
    int UtworzMenuFiltrow();
    // The first focus, once the dialog is on screen: the caller's filter, opened, or the first one.
    void UstawPierwszyFokus();

    const TQORWykLadWTle_ListaFiltrow& PodajFiltryRobocze() const { return FRobocze; }
    TQORWykLadWTle_Abstrakcyjny& PodajListe() const { return FLista; }

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QScrollArea* SBox = nullptr;
    QMenu* MenuFiltrow = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UsunPanele();
    void UsunPanel(const TQORWykLadWTle_Filtr* filtr);
    void Przygotuj();
    void UstawKolejnoscTab();

    TQORWykLadWTle_Abstrakcyjny& FLista;
    QStringList FSkroty;
    TQORWykLadWTle_ListaFiltrow FDostepne;
    TQORWykLadWTle_ListaFiltrow FRobocze;
    // Panels are windows, which the filters of the core library cannot hold: the manager keeps them.
    std::map<const TQORWykLadWTle_Filtr*, std::unique_ptr<TFmQORWykLadWTleFiltr>> FPanele;
    int FIndeksFokusu;
    int FDodatkowy;
    bool FPierwszePokazanie = true;
    int FSzerokosc = -1;
    int FWysokosc = -1;
};

// Shows the manager for the list; true when its changes were applied to the list's active filters.
bool PokazOknoFiltrow(TQORWykLadWTle_Abstrakcyjny& lista, int indeksFokusu, int dodatkowy);
// The panel of a filter of a kind the manager knows.
std::unique_ptr<TFmQORWykLadWTleFiltr> UtworzPanelFiltra(TQORWykLadWTle_Filtr& filtr,
                                                         TFmQORWykLadWTleFiltry& menedzer);
