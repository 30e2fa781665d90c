#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/lists/ui/WykazWOknieTest.h"
#include "tests/support/BazaTest.h"

#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{
// A fixed choice among three, which the caller may impose.
class TFiltrWyboru : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TFiltrWyboru(int narzucony = -1)
        : TQORWykLadWTle_FiltrWyborZListyStalej(true, QStringLiteral("F6")), FNarzucony(narzucony)
    {
        PoKonstrukcjiFiltra();
    }
    QString PodajKlucz() const override { return QStringLiteral("Wybor"); }
    int PodajIdentyfikator() const override { return 501; }
    QString PodajNazwe() const override { return QStringLiteral("Rodzaj"); }
    TQORWykLadWTle_Filtr* Klonuj() const override
    {
        auto* f = new TFiltrWyboru(FNarzucony);
        f->Wartosc = Wartosc;
        return f;
    }
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    bool PodajWartoscNarzucona(int& id) const override
    {
        id = FNarzucony;
        return FNarzucony >= 0;
    }

    void WypelnijPozycje() override
    {
        WyczyscPozycje();
        DodajPozycje(0, QStringLiteral("wszystkie"));
        DodajPozycje(1, QStringLiteral("aktywne"));
        DodajPozycje(2, QStringLiteral("usunięte"));
    }

private:
    int FNarzucony;
};

class TWykazZFiltrami : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;
    void UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry) override
    {
        TWykazTestowy::UtworzFiltry(filtry);
        if (ZWyborem)
            filtry.Dodaj(new TFiltrWyboru(Narzucony));
        for (int i = 0; i < Dodatkowe; ++i)
            filtry.Dodaj(new TQORWykLadWTle_FiltrKontekstowy(true, [] {
                TQORPolaFiltrowane p;
                p.Dodaj(QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), true);
                return p;
            }()));
    }
    // The text filters reach the index statement, as in every real list.
    void PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& u, TQORWykLadWTle_IdentyfikatoryDoWyszukania* s,
                         QString& sql) override
    {
        TWykazTestowy::PodajSQLIndeksu(u, s, sql);
        const int i = sql.indexOf(QStringLiteral("order by"));
        QString warunki;
        DodajWarunkiFiltrowKontekstowych(
            u.PodajFiltry(), warunki, false,
            [](QString& przed, QString& po, const QString&, bool, int) {
                przed.clear();
                po.clear();
            },
            0);
        sql.insert(i, warunki);
    }
    static inline bool ZWyborem = false;
    static inline int Narzucony = -1;
    static inline int Dodatkowe = 0;
};

class PasekFiltrow : public WykazWOknieTest
{
protected:
    void SetUp() override
    {
        WykazWOknieTest::SetUp();
        if (IsSkipped())
            return;
        TWykazZFiltrami::ZWyborem = false;
        TWykazZFiltrami::Narzucony = -1;
        TWykazZFiltrami::Dodatkowe = 0;
    }
    TDmQORWDBase::TModul<TWykazZFiltrami> Lista(int ile)
    {
        return WykazWOknieTest::Lista<TWykazZFiltrami>(ile);
    }
    static TMFilterButton* Szukanie(TFmQORWykLadWTleOkno& o) { return o.ZnajdzPrzyciskSzukania(); }
};

// Typing in the search button: one reload a second after the last of three quick letters, and Enter then
// stores the text without a second reload; a cancelled edit brings the text back.
TEST_P(PasekFiltrow, SzukanieTekstuZOpoznieniem)
{
    auto lista = Lista(50);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        TMFilterButton* p = Szukanie(o);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetShortCutText(), QStringLiteral("F9"));
        EXPECT_EQ(p->GetButton()->toolTip(), QStringLiteral("Szukanie tekstu w kolumnie Nazwa"));
        const int numer = lista->PodajNumerZlecenia();
        p->DoOpenEdit(true);
        TMFilterEdit* e = p->GetEditor();
        ASSERT_TRUE(e->isVisible());
        EXPECT_TRUE(o.CzyEdycjaFiltra(e));
        for (const char* z : {"N", "4", "2"}) {
            QTest::keyClicks(e, QString::fromLatin1(z));
            QTest::qWait(200);
        }
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        QTest::qWait(700);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lista->PodajNumerZlecenia() == numer + 1; }, 3000));
        QTest::qWait(1300);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer + 1);
        EXPECT_TRUE(Kompletny(o));
        EXPECT_EQ(o.GrTabela->GetRowCount(), 1);
        // Esc in the editor cancels the edit and leaves the window open.
        p = Szukanie(o);
        p->DoOpenEdit(true);
        QTest::keyClicks(p->GetEditor(), QStringLiteral("x"));
        QTest::keyClick(p->GetEditor(), Qt::Key_Escape);
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(
            static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista->PodajFiltr(9999, false))->PodajTekstFiltra(),
            QStringLiteral("N42"));
        // Enter stores without reloading what is already shown.
        const int poEscape = lista->PodajNumerZlecenia();
        p = Szukanie(o);
        p->DoOpenEdit(false);
        QTest::keyClick(p->GetEditor(), Qt::Key_Return);
        EXPECT_EQ(lista->PodajNumerZlecenia(), poEscape);
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
}

// Typing in the grid replaces the search and goes on in the editor; a letter within half a second of a
// keypad mark starts no search.
TEST_P(PasekFiltrow, PisanieWTabeli)
{
    auto lista = Lista(20);
    lista->PodajDzialanieOkna().UstawWyborWielu();
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        o.activateWindow();
        o.GrTabela->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.GrTabela->hasFocus(); }, 2000));
        o.GrTabela->SetRow(2);
        o.GrTabela->selectRow(2);
        QTest::keyClick(o.GrTabela, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_TRUE(lista->CzyWierszZaznaczony(2));
        QTest::keyClick(o.GrTabela, Qt::Key_A);
        EXPECT_FALSE(Szukanie(o)->GetEditor()->isVisible());
        QTest::qWait(600);
        QTest::keyClick(o.GrTabela, Qt::Key_N);
        TMFilterEdit* e = Szukanie(o)->GetEditor();
        ASSERT_TRUE(e->isVisible());
        EXPECT_EQ(e->text(), QStringLiteral("n"));
        QTest::keyClicks(e, QStringLiteral("1"));
        EXPECT_EQ(e->text(), QStringLiteral("n1"));
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
}

// A choice filter's menu, a click on a choice already held reloads nothing, the close box at the neutral
// value neither; a fixed filter has no close box and ignores clicks; every change is stored at once.
TEST_P(PasekFiltrow, WyborZamknieciePrzyciskNarzuconyIZapis)
{
    TWykazZFiltrami::ZWyborem = true;
    auto lista = Lista(10);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        ASSERT_EQ(o.FiltPan->GetCount(), 2);
        TMFilterButton* p = o.FiltPan->GetButton(1);
        EXPECT_EQ(p->GetText(), QStringLiteral("wszystkie"));
        EXPECT_FALSE(p->GetCloseBox());
        const int numer = lista->PodajNumerZlecenia();
        o.FiltPanBtnMenuItemClick(p, 0);
        o.FiltPanFilterButtonClose(p);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        o.FiltPanBtnMenuItemClick(p, 2);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer + 1);
        p = o.FiltPan->GetButton(1);
        EXPECT_EQ(p->GetText(), QStringLiteral("usunięte"));
        EXPECT_TRUE(p->GetCloseBox());
        // The filter's shortcut is carried by a hidden status button.
        TMStatusButton* skrot = o.PodajStatBar()->FindButton(QStringLiteral("Filtr_1"));
        ASSERT_NE(skrot, nullptr);
        EXPECT_EQ(skrot->GetShortCut(), QKeySequence(Qt::Key_F6));
        EXPECT_FALSE(skrot->GetVisible());
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();

    TWykazZFiltrami::Narzucony = 1;
    auto narzucona = Lista(10);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        TMFilterButton* p = o.FiltPan->GetButton(1);
        EXPECT_EQ(p->GetText(), QStringLiteral("aktywne"));
        EXPECT_FALSE(p->GetCloseBox());
        const int numer = narzucona->PodajNumerZlecenia();
        o.FiltPanBtnMenuItemClick(p, 2);
        o.FiltPanFilterButtonClick(p);
        EXPECT_EQ(narzucona->PodajNumerZlecenia(), numer);
        o.UstawWynikModalny(2);
    });
    narzucona->PokazOkno();
}

// The filter area is one to three rows of buttons high, however many buttons there are.
TEST_P(PasekFiltrow, WysokoscObszaru)
{
    TWykazZFiltrami::Dodatkowe = 40;
    auto duzo = Lista(5);
    int jeden = 0;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        EXPECT_GE(o.FiltPan->NeedsHeightForFilterButtons(0), o.FiltPan->NeedsHeightForFilterButtons(4));
        EXPECT_EQ(o.PanGora->height(), o.FiltPan->NeedsHeightForFilterButtons(3) + o.BvGora->height());
        jeden = o.FiltPan->NeedsHeightForFilterButtons(1);
        o.grab().save(QStringLiteral("/tmp/PasekFiltrow_duzo.png"));
        o.UstawWynikModalny(2);
    });
    duzo->PokazOkno();
    TWykazZFiltrami::Dodatkowe = 0;

    auto lista = Lista(5);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        EXPECT_EQ(o.PanGora->height(), jeden + o.BvGora->height());
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
}

TRELVO_NA_OBU_SILNIKACH(PasekFiltrow);
} // namespace
