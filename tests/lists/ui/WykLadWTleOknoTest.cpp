#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
class WykLadWTleOkno : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(QStringLiteral("WykLadWTle"));
        ZarejestrujListyUi();
    }
    TDmQORWDBase::TModul<TWykazTestowy> Lista(int ile)
    {
        Baza().ExecSQL(QStringLiteral("drop table if exists WykTest"));
        TWykazTestowy::UtworzTabele(Baza(), 0, false);
        Baza().ExecSQL(
            QStringLiteral("insert into WykTest (Id, Nazwa, Kwota) with recursive n(i) as (select 1 "
                           "union all select i + 1 from n where i < %1) select i, 'N' || i, i from n")
                .arg(ile));
        return TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), false);
    }
    static QString Komorka(TMTextGrid* g, int wiersz, int kolumna)
    {
        return g->model()->data(g->model()->index(wiersz, kolumna)).toString();
    }
    static bool Wczytane(TFmQORWykLadWTleOkno& o, int ile)
    {
        return QTest::qWaitFor(
            [&] { return o.windowTitle() == QStringLiteral("Wykaz testowy (%1)").arg(ile); }, 20000);
    }
};

TEST_P(WykLadWTleOkno, PrzegladanieSortowanieIZapisKolumn)
{
    auto lista = Lista(100);
    int widzetow10 = 0;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        auto* grid = o.findChild<TMTextGrid*>(QStringLiteral("GrTabela"));
        ASSERT_NE(grid, nullptr);
        EXPECT_NE(o.findChild<TMHeader*>(QStringLiteral("HdTabela")), nullptr);
        EXPECT_NE(o.findChild<TMTextGrid*>(QStringLiteral("GrSumy")), nullptr);
        EXPECT_NE(o.findChild<QWidget*>(QStringLiteral("PanGora")), nullptr);
        EXPECT_NE(o.findChild<QWidget*>(QStringLiteral("StatBar")), nullptr);
        EXPECT_TRUE(Wczytane(o, 100));
        EXPECT_EQ(grid->GetRowCount(), 100);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Komorka(grid, 0, 1) == QStringLiteral("N1"); }, 5000));
        widzetow10 = int(o.findChildren<QWidget*>().size());
        o.grab().save(QStringLiteral("/tmp/WykLadWTleOkno.png"));
        // A click on the sorted column's header turns its order round.
        o.HdTabelaSectionClick(o.HdTabela->GetSections().Find(QStringLiteral("Id")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Komorka(grid, 0, 0) == QStringLiteral("100"); }, 10000));
        o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(lista->PokazOkno());
    auto s = Ustawienia::Uzytkownika();
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Columns/Sort")).toString(), QStringLiteral("Id"));
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Columns/Order")).toInt(), 0);
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Columns/Nazwa/Index")).toInt(), 1);

    // As many widgets for 100,000 rows as for 100, and the stored order comes back.
    auto duza = Lista(100000);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        auto* grid = o.findChild<TMTextGrid*>(QStringLiteral("GrTabela"));
        EXPECT_TRUE(Wczytane(o, 100000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Komorka(grid, 0, 0) == QStringLiteral("100000"); }, 10000));
        EXPECT_EQ(int(o.findChildren<QWidget*>().size()), widzetow10);
        o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(duza->PokazOkno());
}

TEST_P(WykLadWTleOkno, WyborJednegoIOpoznionePrzeladowanie)
{
    auto lista = Lista(30);
    lista->PodajDzialanieOkna().UstawWyborJednego(false);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Wczytane(o, 30));
        const int numer = lista->PodajNumerZlecenia();
        o.ZaplanujPrzeladowanie();
        QTest::qWait(500);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista->PodajNumerZlecenia() == numer + 1; }, 3000));
        EXPECT_TRUE(Wczytane(o, 30));
        o.GrTabela->SetRow(4);
        o.PodajStatBar()->FindButton(QStringLiteral("OK"))->click();
    });
    EXPECT_TRUE(lista->PokazOkno());
    EXPECT_EQ(lista->PodajDzialanieOkna().WybranyId, 5);
}

TRELVO_NA_OBU_SILNIKACH(WykLadWTleOkno);
} // namespace
