/*
 * Drives the goods card's parameter panel the way a user would and checks that the values land in
 * the goods item. The test stores a list parameter and a numeric range parameter, attaches both to
 * a category, gives a new item that category and opens its card. The panel then builds one row per
 * parameter, and leaving the editor or picking from the list passes the value on to the item.
 */
#include "goods/ui/PanelParametrowKarty.h"
#include "framework/ui/FmQORParametr.h"
#include "framework/ui/FmQORParametry.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "tests/goods/KartaTowaruTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace
{

class PanelParametrowKartyTest : public KartaTowaruTest
{
};

TRELVO_NA_OBU_SILNIKACH(PanelParametrowKartyTest);

// The card's parameters in the shared parameter strip: what the user types in a row reaches the goods item.
TEST_P(PanelParametrowKartyTest, AValueTypedInACardRowReachesTheGoodsRecord)
{
    // The panel factory is registered before the card is made, so that the card can build its
    // panel from it.
    TPanelParametrow::Zarejestruj([](QWidget* rodzic) { return new TPanelParametrowKarty(rodzic); });
    auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
    p->UstawNazwe(u"Kolor"_s);
    p->DodajWartosc(u"czerwony"_s);
    p->DodajWartosc(u"zielony"_s);
    const int kolor = p->Zapisz();
    auto z = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
    z->UstawNazwe(u"Waga"_s);
    z->UstawZakres(true);
    z->UstawWartMin(5);
    z->UstawWartMax(9);
    const int waga = z->Zapisz();
    auto kat = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &Wykazy());
    kat->UstawNazwe(u"Odzież"_s);
    kat->PodajListeParametrow()->DodajWierszElementu(kolor);
    kat->PodajListeParametrow()->DodajWierszElementu(waga);
    const int katId = kat->Zapisz();
    T().Nowy();
    T().UstawKatId(katId);
    auto k = Karta();
    k->show();
    QApplication::setActiveWindow(k.get());
    // The card names its panel; the class has no meta-object of its own for findChild to tell it by.
    auto* panel = dynamic_cast<TPanelParametrowKarty*>(k->findChild<QWidget*>(u"PanelParametrow"_s));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->PodajLiczbeParametrow(), 2);
    EXPECT_EQ(panel->PodajIdParametru(1), waga);
    auto* edytor = panel->findChild<TMEditor*>(u"MEdWartosc"_s);
    auto* lista = panel->findChild<QComboBox*>(u"CbWartosc"_s);
    ASSERT_TRUE(edytor != nullptr && lista != nullptr);
    EXPECT_TRUE(edytor->isEnabled());
    // The row object is remembered so that the last checks can tell a kept row from one rebuilt
    // with the same content.
    auto* pierwszy = panel->PodajPanel()->PodajParametr(0);
    edytor->setFocus();
    edytor->selectAll();
    edytor->setText(u"8"_s);
    // Moving the focus away ends the edit, which is what hands the 8 over; it lies within the
    // range 5 to 9.
    lista->setFocus();
    EXPECT_EQ(T().PodajWartoscParametru(waga), 8);
    lista->setCurrentIndex(1);
    // Qt emits activated only for a choice by the user, so the test sends it itself after setting
    // the index. Index 1 is the second value added, and the item stores that position.
    emit lista->activated(1);
    EXPECT_EQ(T().PodajWartoscParametru(kolor), 1);
    // Showing the card again keeps the rows.
    k->DostosujWszystkieKontrolki();
    EXPECT_EQ(panel->PodajPanel()->PodajParametr(0), pierwszy);
    EXPECT_EQ(edytor->text(), u"8"_s);
    // The card goes first, while the factory its panel came from is still registered.
    k.reset();
    TPanelParametrow::Zarejestruj(nullptr);
}

} // namespace
