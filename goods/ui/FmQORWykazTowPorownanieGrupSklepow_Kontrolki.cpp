/*
 * Keeps two side-by-side grids, goods in GrDane and shops in GrSklepy, working as one list, and
 * ties the shop filter, grouping and data kind boxes to the window's state. A choice in a box is
 * stored first and then reloaded through Odswiez; DostosujKontrolke carries the state back to the
 * controls. Keys, marks and row moves made in the shop grid are handed to the goods grid's
 * handlers, so the goods list stays the one source of the current row. FKolumnaSklepu, shop to
 * column, decides which shops a column or an opened goods card stands for.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/ui/FmQORFiltrKthParam.h"
#include "framework/DmQORElement.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/ZnakKlawisza.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowPorownanieGrupSklepow_detail
{

// The shops' parameter that makes the goods card show the compared shops only.
constexpr int ParametrSklepowKarty = 607;

// The last shown section of a header, -1 when none is shown.
int OstatniaWidoczna(TMHeader& naglowek)
{
    // Positions count the shown sections only, so with 5 shown the last one is asked for at
    // position 4, and its section number may be higher.
    const int ile = naglowek.GetVisibleCount();
    return ile > 0 ? naglowek.GetVisibleSection(ile - 1) : -1;
}

} // namespace FmQORWykazTowPorownanieGrupSklepow_detail

using namespace FmQORWykazTowPorownanieGrupSklepow_detail;

// Brings one control in line with the window's state. Apart from null, a control goes through its
// own branch first and then through the inherited method as well.
void TFmQORWykazTowPorownanieGrupSklepow::DostosujKontrolke(QWidget* kontrolka)
{
    // The inherited construction adjusts its controls before this window's exist.
    if (kontrolka == nullptr) {
        // Null has to leave here: it would equal a member not created yet, such as GrSklepy, and
        // that branch would dereference it.
        TFmQORWykazTowarow::DostosujKontrolke(kontrolka);
        return;
    }
    if (kontrolka == GrSklepy) {
        // The goods grid's style in the same mode, so that both select rows alike.
        GrSklepy->SetStyle(PodajTryb() == 3 || PodajTryb() == 4 ? 2 : 1);
        GrSklepy->Repaint();
    } else if (kontrolka == GrZnajdzSklepy) {
        GrZnajdzSklepy->show();
        GrZnajdzSklepy->viewport()->update();
    } else if (kontrolka == EdFiltrParametrySklepow) {
        // PodajOpisFiltru answers twice, with the text and through `aktywny`, which turns the text
        // red.
        bool aktywny = false;
        EdFiltrParametrySklepow->setText(FFiltrParametrowSklepow->PodajOpisFiltru(aktywny));
        EdFiltrParametrySklepow->setStyleSheet(aktywny ? u"color: red"_s : u"color: black"_s);
    } else if (kontrolka == CbGrupowanie) {
        const auto& parametry = FFiltrParametrowSklepow->PodajParametry();
        // The box holds one entry more than there are parameters, for the leading no-grouping
        // entry: 3 parameters make 4 entries. It is refilled only when that count differs.
        if (CbGrupowanie->count() != int(parametry.size()) + 1) {
            CbGrupowanie->clear();
            CbGrupowanie->addItem(Tekst(u"CbGrupowItemsAdd"_s, u"<bez grupowania>"_s));
            for (const TFmQORFiltrKthParam::TParametr& p : parametry)
                CbGrupowanie->addItem(p.Nazwa.trimmed());
        }
        // Position 0 means no grouping, so the parameter at index 2 is selected at position 3.
        int pozycja = 0;
        for (size_t i = 0; i < parametry.size(); ++i)
            if (FIdParametruGrupowania >= 0 && parametry[i].Id == FIdParametruGrupowania)
                pozycja = int(i) + 1;
        // The grouping parameter was not found in the list: the field is reset to -1 so that it
        // agrees with the no-grouping entry about to be selected.
        if (pozycja == 0)
            FIdParametruGrupowania = -1;
        CbGrupowanie->setCurrentIndex(pozycja);
    } else if (kontrolka == CbPole && CbPole != nullptr) {
        CbPole->setCurrentIndex(FTypyDanych.PodajIndeks());
    }
    TFmQORWykazTowarow::DostosujKontrolke(kontrolka);
}

// Takes the user's choice from a box into the window's state and refreshes the list. The grouping
// and data kind boxes are settled here and do not reach the inherited method.
void TFmQORWykazTowPorownanieGrupSklepow::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbGrupowanie) {
        const auto& parametry = FFiltrParametrowSklepow->PodajParametry();
        // Undoes the shift made by the no-grouping entry: entry 3 gives index 2, entry 0 gives -1
        // and so the id -1.
        const int indeks = CbGrupowanie->currentIndex() - 1;
        const int id = indeks >= 0 && indeks < int(parametry.size()) ? parametry[size_t(indeks)].Id : -1;
        // Choosing the same grouping again costs no refresh, only the focus goes back to the data.
        if (id == FIdParametruGrupowania) {
            UstawFokusNaDanych();
            return;
        }
        FIdParametruGrupowania = id;
        Odswiez(true);
        return;
    }
    if (kontrolka == CbPole && CbPole != nullptr) {
        UstawFokusNaDanych();
        // The index is read back after setting and compared with the old one, so the refresh
        // depends on what FTypyDanych holds and not on what the box shows.
        const int przed = FTypyDanych.PodajIndeks();
        FTypyDanych.UstawIndeks(CbPole->currentIndex());
        if (FTypyDanych.PodajIndeks() == przed)
            UstawFokusNaDanych();
        else
            Odswiez(false);
        return;
    }
    TFmQORWykazTowarow::AkceptujKontrolke(kontrolka);
}

// Turns a press of a named status button into the use of its control. A button recognised here but
// not allowed now answers false without asking the inherited method.
bool TFmQORWykazTowPorownanieGrupSklepow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                         bool akcjaDozwolona)
{
    if (przycisk->HasName(u"FiltrParametrySklepow"_s)) {
        if (!akcjaDozwolona)
            return false;
        KliknijPrzycisk(SbFiltrParametrySklepow);
        return true;
    }
    if (przycisk->HasName(u"GrupowanieSklepow"_s)) {
        // Unlike its two neighbours, this button depends on the focus being in either grid and not
        // on `akcjaDozwolona`.
        if (!CzyFokusNaDanych())
            return false;
        PokazKontrolke(CbGrupowanie);
        CbGrupowanie->showPopup();
        return true;
    }
    if (przycisk->HasName(u"FiltrPole"_s)) {
        if (!akcjaDozwolona)
            return false;
        PokazKontrolke(CbPole);
        CbPole->showPopup();
        return true;
    }
    return TFmQORWykazTowarow::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORWykazTowPorownanieGrupSklepow::SbFiltrParametrySklepowClick()
{
    // The filter opens under the edit and spans up to the button's right edge. With the edit at x
    // 100 and a 20 wide button starting at 300, the width is 220 and the button's rectangle starts
    // at 100 + 220 - 20 = 300.
    const QPoint punkt = EdFiltrParametrySklepow->mapToGlobal(QPoint(0, EdFiltrParametrySklepow->height()));
    const QPoint prawy = SbFiltrParametrySklepow->mapToGlobal(QPoint(SbFiltrParametrySklepow->width(), 0));
    const int szerokosc = prawy.x() - punkt.x();
    const QRect przycisk(QPoint(punkt.x() + szerokosc - SbFiltrParametrySklepow->width(),
                                punkt.y() - SbFiltrParametrySklepow->height()),
                         SbFiltrParametrySklepow->size());
    // Only an accepted filter rewrites the description and refreshes the list.
    if (FFiltrParametrowSklepow->Pokaz(punkt.x(), punkt.y(), przycisk, szerokosc)) {
        DostosujKontrolke(EdFiltrParametrySklepow);
        Odswiez(true);
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the shop grid is presented as Enter in the goods grid, so both act alike.
    TFmQORWykazTowarow::ObsluzEnter(kontrolka == GrSklepy ? GrDane : kontrolka, przejdzDalej, ctrl);
}

void TFmQORWykazTowPorownanieGrupSklepow::ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod)
{
    TFmQORWykazTowarow::ObsluzWyjscieZSiatki(mozna, siatka, naprzod);
    // Set after the inherited call, whose answer it must override for the shop grid.
    if (siatka == GrSklepy)
        mozna = false;
}

bool TFmQORWykazTowPorownanieGrupSklepow::CzyFokusNaDanych()
{
    return PodajAktywnaKontrolke() == GrSklepy || TFmQORWykazTowarow::CzyFokusNaDanych();
}

void TFmQORWykazTowPorownanieGrupSklepow::ZapamietajKontrolkeDanych()
{
    if (PodajAktywnaKontrolke() == GrSklepy)
        KontrolkaDanych = GrSklepy;
    TFmQORWykazTowarow::ZapamietajKontrolkeDanych();
}

// Tries four uses of a key in turn: marking, crossing to the goods grid, the goods grid's own key
// handling, and a typed search character. Each later one runs only while `obsluzony` is still
// false.
void TFmQORWykazTowPorownanieGrupSklepow::GrSklepyKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    // Without the keypad flag removed, a keypad arrow would not count as unmodified below and
    // could not cross between the grids.
    const Qt::KeyboardModifiers m = klawisz->modifiers() & ~Qt::KeypadModifier;
    const int k = klawisz->key();
    // Space switches the mark with or without modifiers, Enter only together with Ctrl or Alt.
    const bool przelacz = k == Qt::Key_Space || ((k == Qt::Key_Return || k == Qt::Key_Enter) &&
                                                 (m & (Qt::ControlModifier | Qt::AltModifier)));
    if (!GrSklepy->GetEditing() && CzyTrybZaznaczania() && CzyMoznaZaznaczac() && przelacz) {
        // The mark goes to the goods grid's row, which the shop grid's row follows.
        if (GrDane->GetRow() >= 0 && GrDane->GetRow() < PodajListe()->PodajIlosc())
            PodajListe()->UstawPozycje(GrDane->GetRow());
        // The new mark is the reverse of the current row's, so the list must already stand on the
        // grid's row here.
        GrDaneButtonClick(GrDane->GetRow(), !CzyBiezacyZaznaczony());
        GrSklepy->viewport()->update();
        obsluzony = true;
    }
    if (!obsluzony && m == Qt::NoModifier)
        obsluzony = PrzejdzMiedzySiatkami(GrSklepy, k);
    if (!obsluzony)
        GrDaneKeyDown(klawisz, obsluzony);
    // A typed character finds in the goods as in the goods grid, never among the shops' values.
    const QChar znak = ZnakKlawisza(klawisz);
    // A space counts as typed text only when the goods grid has no use for it as a key.
    if (!obsluzony && !GrSklepy->GetEditing() && !znak.isNull() &&
        (znak != u' ' || !GrDaneCanProcessKeyDown(Qt::Key_Space))) {
        bool zuzyty = true;
        GrDaneKeyPress(znak, zuzyty);
        // Any other character is finished with here even if the search did not use it; a space
        // only if it was used.
        obsluzony = zuzyty || znak != u' ';
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::GrSklepySelectCell()
{
    // A row change made by the search itself must not wipe the text being searched for.
    if (!TrwaSzukanie)
        WyczyscSzukanie(false);
    // The goods grid takes the row first, so that the steps after it work on the new row.
    SynchronizujSiatki(GrSklepy);
    PoZmianieKomorki();
    UstawStanKontrolek();
}

// Left crosses only from the first shown shop column and Right only from the last shown goods
// column, each landing on the adjoining column. Home and End cross from any column, to the far end
// of the other grid.
bool TFmQORWykazTowPorownanieGrupSklepow::PrzejdzMiedzySiatkami(QWidget* siatka, int klawisz)
{
    if (siatka == GrSklepy) {
        const int pozycja = HdSklepy->GetVisiblePosition(GrSklepy->GetColumn());
        if ((klawisz == Qt::Key_Left && pozycja == 0) || klawisz == Qt::Key_Home) {
            const int kolumna =
                klawisz == Qt::Key_Home ? Header->GetVisibleSection(0) : OstatniaWidoczna(*Header);
            PokazKontrolke(GrDane);
            if (kolumna >= 0) {
                // With no current row, -1, the cursor goes to row 0.
                const QModelIndex cel = GrDane->model()->index(std::max(0, GrDane->GetRow()), kolumna);
                GrDane->setCurrentIndex(cel);
                GrDane->scrollTo(cel);
            }
            return true;
        }
        return false;
    }
    if (siatka != GrDane || GrDane->model() == nullptr)
        return false;
    const int ostatnia = OstatniaWidoczna(*Header);
    // The validity check matters: an invalid index has column -1, which would equal the -1 of a
    // header with nothing shown.
    const bool wOstatniej = GrDane->currentIndex().isValid() && GrDane->currentIndex().column() == ostatnia;
    if ((klawisz == Qt::Key_Right && wOstatniej) || klawisz == Qt::Key_End) {
        const int kolumna =
            klawisz == Qt::Key_End ? OstatniaWidoczna(*HdSklepy) : HdSklepy->GetVisibleSection(0);
        // With no shop column shown there is nowhere to go, and the key stays with the goods grid.
        if (kolumna < 0)
            return false;
        PokazKontrolke(GrSklepy);
        GrSklepy->SetCell(kolumna, std::max(0, GrDane->GetRow()));
        return true;
    }
    return false;
}

// Colours a cell of either grid; FKoloryGrSklepy tells which one is being painted. The cursor's
// cell is dark blue, other cells take a pale tint that deepens on the selected row.
void TFmQORWykazTowPorownanieGrupSklepow::UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst,
                                                      bool zaznaczony)
{
    const bool sklepy = FKoloryGrSklepy;
    TMSections& sekcje = (sklepy ? HdSklepy : Header)->GetSections();
    bool oznaczony = false;
    // The shop grid looks up the painted row's goods id among the marked ones, while the goods
    // grid asks about the list's current row.
    if (CzyTrybZaznaczania())
        oznaczony =
            sklepy ? PodajZaznaczone().Contains(-1, PodajIdTowaruWiersza(wiersz)) : CzyBiezacyZaznaczony();
    QWidget* siatka = sklepy ? static_cast<QWidget*>(GrSklepy) : GrDane;
    const int biezaca = sklepy ? GrSklepy->GetColumn() : GrDane->currentIndex().column();
    // Only the active grid shows a cursor cell, so the two never show one at the same time.
    const bool naKomorce =
        zaznaczony && PodajAktywnaKontrolke() == siatka && kolumna == biezaca && kolumna < sekcje.GetCount();
    const bool wyrozniony = !sklepy && PodajWyroznienieKomorki(kolumna) != 0;
    if (!sklepy)
        TFmQORWykazTowarow::UstalKolory(kolumna, wiersz, tlo, tekst, zaznaczony);
    const bool stany = FTypyDanych.PodajBiezacyTyp() == 14;
    if (naKomorce) {
        tekst = wyrozniony  ? QColor(255, 223, 223)
                : oznaczony ? QColor(255, 255, 255)
                            : QColor(192, 192, 192);
        tlo = QColor(0, 0, 128);
        return;
    }
    // Highlighting wins over a mark: red, then black for marked, then grey. In the shop grid
    // `wyrozniony` is false, leaving black or grey.
    tekst = wyrozniony ? QColor(255, 0, 0) : oznaczony ? QColor(0, 0, 0) : QColor(128, 128, 128);
    if (!sklepy)
        tlo = zaznaczony ? QColor(192, 192, 223) : QColor(224, 224, 255);
    else if (stany)
        tlo = zaznaczony ? QColor(192, 223, 192) : QColor(224, 255, 224);
    else
        tlo = zaznaczony ? QColor(223, 192, 192) : QColor(255, 224, 224);
}

void TFmQORWykazTowPorownanieGrupSklepow::GrSklepyGetColors(int kolumna, int wiersz, QColor& tlo,
                                                            QColor& tekst)
{
    // While printing, the colours stay as they were passed in.
    if (FWydruk)
        return;
    FKoloryGrSklepy = true;
    // Resets the flag however the method ends; left set, the goods grid would next be painted as
    // the shop grid.
    const auto koniec = qScopeGuard([this] { FKoloryGrSklepy = false; });
    UstalKolory(kolumna, wiersz, tlo, tekst, wiersz == GrSklepy->GetRow());
}

const std::vector<int>& TFmQORWykazTowPorownanieGrupSklepow::SklepyKolumny(int kolumna) const
{
    // Gives the returned reference something lasting to point to when the column is out of range.
    static const std::vector<int> zadnych;
    return kolumna >= 0 && size_t(kolumna) < FSklepyKolumn.size() ? FSklepyKolumn[size_t(kolumna)] : zadnych;
}

QList<int> TFmQORWykazTowPorownanieGrupSklepow::PodajSklepyKolumny(int kolumna) const
{
    QList<int> sklepy;
    // Without grouping a column is one shop and its number indexes FIdSklepow directly. With
    // grouping several shops can share a column, so the whole map is searched for it.
    if (FIdParametruGrupowania < 0) {
        if (kolumna >= 0 && kolumna < int(FIdSklepow.size()))
            sklepy << FIdSklepow[size_t(kolumna)];
        return sklepy;
    }
    for (const auto& [sklep, k] : FKolumnaSklepu.Values())
        if (k == kolumna)
            sklepy << sklep;
    return sklepy;
}

// Narrows to the current column only when the parameter is on and the shop grid is the active
// control; otherwise gives every shop that has a column.
QList<int> TFmQORWykazTowPorownanieGrupSklepow::PodajWybraneSklepy()
{
    if (PodajWykazy()->PodajParametr(ParametrSklepowKarty)->GetAsInteger() != 0 &&
        PodajAktywnaKontrolke() == GrSklepy && GrSklepy->GetColumn() >= 0)
        return PodajSklepyKolumny(GrSklepy->GetColumn());
    QList<int> sklepy;
    for (const auto& [sklep, kolumna] : FKolumnaSklepu.Values())
        sklepy << sklep;
    return sklepy;
}

bool TFmQORWykazTowPorownanieGrupSklepow::PokazSzczegoly()
{
    Zajmij(true, 0);
    // Releases the window on each way out, including the early return when no element was created.
    const auto zwolnij = qScopeGuard([this] { Zwolnij(0); });
    TDmQORListaElementow& lista = *PodajListe();
    auto element = lista.UtworzElement(nullptr);
    if (!element)
        return false;
    // With an empty id nothing is loaded and the element is edited as created.
    if (!lista.CzyIdPuste())
        element->Wczytaj(lista.PodajId());
    // The shops are handed over before Edytuj opens the card, while the active control still tells
    // which grid the user was in.
    if (auto* towar = dynamic_cast<TDmQORTowar*>(element.get()))
        towar->WybraneSklepy = PodajWybraneSklepy();
    return element->Edytuj();
}

// The shop grid colours its text by the same marks, so after the inherited change it has to be
// repainted too; the three methods below do the same.
void TFmQORWykazTowPorownanieGrupSklepow::ZaznaczWszystkie()
{
    TFmQORWykazTowarow::ZaznaczWszystkie();
    DostosujKontrolke(GrSklepy);
}

void TFmQORWykazTowPorownanieGrupSklepow::OdznaczWszystkie()
{
    TFmQORWykazTowarow::OdznaczWszystkie();
    DostosujKontrolke(GrSklepy);
}

void TFmQORWykazTowPorownanieGrupSklepow::OdwrocZaznaczenie()
{
    TFmQORWykazTowarow::OdwrocZaznaczenie();
    DostosujKontrolke(GrSklepy);
}

void TFmQORWykazTowPorownanieGrupSklepow::ZaznaczTylkoBiezacy()
{
    TFmQORWykazTowarow::ZaznaczTylkoBiezacy();
    DostosujKontrolke(GrSklepy);
}

void TFmQORWykazTowPorownanieGrupSklepow::OdswiezWiersz(int wiersz)
{
    TFmQORWykazTowarow::OdswiezWiersz(wiersz);
    // Null until the shop grid is created; a refresh before then concerns the goods grid alone.
    if (GrSklepy != nullptr)
        GrSklepy->InvalidateRows(wiersz, wiersz);
}

void TFmQORWykazTowPorownanieGrupSklepow::OdswiezSzukanie()
{
    TFmQORWykazTowarow::OdswiezSzukanie();
    if (GrZnajdzSklepy != nullptr)
        DostosujKontrolke(GrZnajdzSklepy);
}

void TFmQORWykazTowPorownanieGrupSklepow::WyczyscSzukanie(bool pelne)
{
    // Remembered beforehand, because the inherited call may clear the text; with no text before,
    // the shop find row needs no repaint.
    const bool bylTekst = !TekstSzukania.isEmpty();
    TFmQORWykazTowarow::WyczyscSzukanie(pelne);
    if (bylTekst && GrZnajdzSklepy != nullptr)
        GrZnajdzSklepy->Repaint();
}

void TFmQORWykazTowPorownanieGrupSklepow::OdswiezStan(bool zmiana)
{
    TFmQORWykazTowarow::OdswiezStan(zmiana);
    // The shop grid is repainted only when the caller reports a change.
    if (zmiana && GrSklepy != nullptr)
        DostosujKontrolke(GrSklepy);
}

int TFmQORWykazTowPorownanieGrupSklepow::PodajKoniecFiltrow()
{
    if (LblPole1 == nullptr)
        return TFmQORWykazTowarow::PodajKoniecFiltrow();
    // The filters end 10 scaled units left of the data kind label, measured in PanAsortyment's
    // coordinates: at no scaling, a label at x 500 gives 490.
    return LblPole1->mapTo(PanAsortyment, QPoint(0, 0)).x() - TQORBazaDanych::SkalujOdleglosc(10);
}
