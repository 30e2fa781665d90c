#include "framework/ui/KonwencjePolskie.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/RozmiarOkna.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class RozmiarKartyTowaru : public TowarTest
{
};

TRELVO_NA_OBU_SILNIKACH(RozmiarKartyTowaru);

// On a screen of 1280×800 the card opens showing every page of its tabs and every button of its status bar
// whole: the buttons the card is too narrow for wrap onto further rows, no scroll bar hides any.
TEST_P(RozmiarKartyTowaru, OpensShowingItsWidestTabAndItsWholeStatusBar)
{
    T().Wczytaj(Zapisany(u"5901234123457"_s));
    TFmQORFormularzTowaru k(nullptr, &T());
    k.WczytajUstawienia();
    k.DostosujWszystkieKontrolki();
    k.show();
    QApplication::processEvents();
    auto* bar = k.findChild<TMStatusButtonBar*>();
    ASSERT_NE(bar, nullptr);
    // Every button the card has at once, as a user with every right and option meets them: more than a
    // row of the card holds.
    for (int i = 0; i < bar->GetCount(); ++i)
        bar->GetButton(i)->SetVisible(true);
    QApplication::processEvents();
    EXPECT_GT(bar->sizeHint().width(), k.width());
    EXPECT_LE(k.width(), 1280);
    EXPECT_LE(k.height(), 800);
    EXPECT_EQ(k.findChild<QScrollArea*>(u"StatBarObszar"_s), nullptr);
    // Its dates as the program's other windows show them, not in the machine's format.
    for (const QDateEdit* data : k.findChildren<QDateEdit*>())
        EXPECT_EQ(data->displayFormat(), TKonwencjePolskie::FormatDaty) << data->objectName().toStdString();
    SprawdzPasekPrzyciskow(k);
    auto* pg = k.findChild<QTabWidget*>(u"PgCtrl"_s);
    ASSERT_NE(pg, nullptr);
    PrzejdzZakladki(k, *pg, u"karta"_s, [](QWidget& strona) {
        for (QWidget* w : strona.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) {
                EXPECT_TRUE(strona.rect().contains(w->geometry()))
                    << strona.objectName().toStdString() << " " << w->objectName().toStdString();
            }
    });
}

// The excise components of a set, one block of captions and fields each, show every caption whole and no
// control over another in whatever font the machine draws "Arial" in, also beside a long unit name.
TEST_P(RozmiarKartyTowaru, ExciseBlocksShowTheirCaptionsWhole)
{
    // A group of each composition kind, so that every caption of the composition column shows.
    QList<int> grupy;
    for (int sklad : {1, 2, 3}) {
        Baza().ExecSQL(u"insert into GrupaAkcyzowa (Kod, Nazwa, AkcJM, DodJM, OpcjeWzoru) values (:K, :N, 'hl', '', :O)"_s,
                       {{u"K"_s, u"G%1"_s.arg(sklad)}, {u"N"_s, u"Grupa %1"_s.arg(sklad)},
                        {u"O"_s, ZakodujOpcjeWzoru(1, sklad)}});
        grupy << Baza().PobierzAutoId();
    }
    T().Nowy();
    // The factor's caption names the goods' unit, which may be long.
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('opakowanie zbiorcze', 0)"_s);
    T().UstawJMId(Baza().PobierzAutoId());
    T().UstawAkcyzowy(3);
    for (int id : grupy)
        T().DodajAkcyze(id);
    TFmQORFormularzTowaru k(nullptr, &T());
    k.WczytajUstawienia();
    k.DostosujWszystkieKontrolki();
    k.show();
    auto* pg = k.findChild<QTabWidget*>(u"PgCtrl"_s);
    ASSERT_NE(pg, nullptr);
    pg->setCurrentWidget(k.findChild<QWidget*>(u"TsAkcyza"_s));
    QApplication::processEvents();
    auto* sbox = k.findChild<QWidget*>(u"SBox"_s);
    ASSERT_NE(sbox, nullptr);
    EXPECT_EQ(k.findChild<QLabel*>(u"LblSklad_3"_s)->text(), u"Wartość opałowa:"_s);
    EXPECT_EQ(k.findChild<QLabel*>(u"LblIleAkcJM_2"_s)->text(), u"Przelicznik: 1 opakowanie zbiorcze ="_s);
    SprawdzKontrolki(*sbox);
    QList<QWidget*> widoczne;
    for (QWidget* w : sbox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(sbox))
            widoczne << w;
    for (int i = 0; i < widoczne.size(); ++i)
        for (int j = i + 1; j < widoczne.size(); ++j)
            EXPECT_FALSE(widoczne[i]->geometry().intersects(widoczne[j]->geometry()))
                << widoczne[i]->objectName().toStdString() << " over " << widoczne[j]->objectName().toStdString();
    ZachowajZdjecie(k, u"akcyza_"_s + qEnvironmentVariable("TRELVO_CZCIONKA_TESTU", u"domyslna"_s));
}

} // namespace
