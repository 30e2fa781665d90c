#pragma once

#include "framework/DmQORWDBase.h"
#include "goods/ui/FmQORFormularzSlownika.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <functional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class TDmQORArtykul;
class TDmQORListaTowarow;
class TMDataGrid;
class TMHeader;
class TMSection;
class TPostep;

// The edit window of one article: its name above the grid of its sizes (the goods items of the article),
// a configurable, sortable view of the article's goods list. From the grid a size opens in its goods card,
// leaves the article or becomes its main goods item, and sizes are added. Membership changes reach the goods
// at once; the name and the main goods item are stored when the article is saved.
class TFmQORFormularzArtykulu : public TFmQORFormularzSlownika
{
public:
    // The choice of the description parameters the goods lists show as columns; true when one was changed.
    using TParametryWWykazie = std::function<bool(TDmQORWDWykazy& wykazy)>;

    TFmQORFormularzArtykulu(QWidget* owner, TDmQORArtykul* artykul);
    ~TFmQORFormularzArtykulu() override;

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Artykul"); }
    void DostosujFormularz() override;
    bool CzyMoznaZastosowac(bool& zmieniony) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SprawdzPoprawnosc() override;
    // The record's reload starts its goods anew, so the grid is read again with it.
    void WczytajPonownie() override;
    void WczytajUstawieniaFormularza(const QString& klucz) override;
    void ZapiszUstawieniaFormularza(const QString& klucz) override;

    TDmQORArtykul* PodajArtykul() { return FArtykul; }
    // The article's goods, the rows of the grid.
    TDmQORListaTowarow* PodajListeTowarow() { return FTowary.get(); }
    // The goods chooser, made on first use, its category-and-parameter filter switched on each time.
    TDmQORListaTowarow* PodajListeWyboru();
    void OdswiezRozmiary();
    void WczytajRozmiary(TPostep& postep);
    // The column groups of the shown columns and the user's rights; true when the goods list's set changed.
    bool UstalGrupyKolumn();
    void PokazSzczegolyWiersza(int wiersz);
    void EdytujRozmiar();
    void DodajNowyClick();
    void DodajZListyClick();
    void HdRozmiarySectionClick(TMSection* sekcja);
    void GrRozmiaryKeyDown(QKeyEvent* klawisz, bool& obsluzony);

    // Auxiliary dialogs register it; tests register a fake.
    static void UstawParametryWWykazieTowarow(TParametryWWykazie dialog);

    bool CzyKolumnySI = false;
    bool CzyZCentrali = false;
    QLineEdit* EdArtNazwa;
    TMHeader* HdRozmiary;
    TMDataGrid* GrRozmiary;
    QMenu* PopMenDodaj;
    QAction* DodajNowy;
    QAction* DodajZListy;

private:
    // Errors of a menu item or of the grid's events are shown; a declined question ends without a message.
    void Wykonaj(const std::function<void()>& akcja);
    // The grid's row and the goods id on it; -1 without one.
    int BiezacyTowar();
    bool MaRozmiary();
    bool UsunRozmiar();
    bool UstalGlowny();
    bool Kolumny();

    TDmQORArtykul* FArtykul;
    TMacSetOfIntegers FIdyTowarow;
    QString FTytulPostepu;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FTowary;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FListaWyboru;
};
