/*
 * Tests the filter bar of the list window, the filter manager opened from it and the multi-choice
 * windows that filters open. Static switches on the test list decide which filters the next list
 * is created with, so they must be set before Lista is called. A test registers its steps with
 * PodczasOkna and then makes the blocking call that opens the window; the steps must close it or
 * the call does not return. Reloads are counted through the list's order number, read before and
 * after an action. Filter changes pass from the window or the manager into the list's stored
 * settings, which a list made later starts from.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "framework/QORListaWartosciDoWyboru.h"
#include "framework/ui/FmQorMultiwybor.h"
#include "framework/ui/MEditor.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatnosci.h"
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"
#include "lists/QORWykLadWTle_Filtr_DokWielowyborOpcja.h"
#include "lists/QORWykLadWTle_Filtr_HZCWaznyOdDo.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/ui/FmQORWykLadWTleFiltr.h"
#include "lists/ui/FmQORWykLadWTleFiltrKontekstowy.h"
#include "lists/ui/FmQORWykLadWTleFiltrWyborZListy.h"
#include "lists/ui/FmQORWykLadWTleFiltrZPrzyciskiemPodwojny.h"
#include "lists/ui/FmQORWykLadWTleFiltrZakres.h"
#include "lists/ui/FmQORWykLadWTleFiltry.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/lists/ui/WykazWOknieTest.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
// A fixed choice among three, which the caller may impose.
class TFiltrWyboru : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    // The default of -1 means that nothing is imposed. A value from 0 to 2 fixes the filter on
    // that choice.
    explicit TFiltrWyboru(int narzucony = -1)
        : TQORWykLadWTle_FiltrWyborZListyStalej(true, QStringLiteral("F6")), FNarzucony(narzucony)
    {
        // Called from this body because the overrides of this class are in effect by now; a
        // virtual call made while the base was still being constructed would not reach them. For a
        // TFiltrStaly it still sees this class's versions, not the derived ones.
        PoKonstrukcjiFiltra();
    }
    QString PodajKlucz() const override { return QStringLiteral("Wybor"); }
    int PodajIdentyfikator() const override { return 501; }
    QString PodajNazwe() const override { return QStringLiteral("Rodzaj"); }
    TQORWykLadWTle_Filtr* Klonuj() const override
    {
        // The constructor takes only the imposed value, so the current choice has to be carried
        // over by hand. Without that line a copy would forget what the user picked.
        auto* f = new TFiltrWyboru(FNarzucony);
        f->Wartosc = Wartosc;
        return f;
    }
    bool PodajWartoscDomyslna(int& id) const override
    {
        // Choice 0, "wszystkie", is the neutral value: at it the button shows no close box.
        id = 0;
        return true;
    }
    bool PodajWartoscNarzucona(int& id) const override
    {
        // The id is written even when nothing is imposed, so the caller must go by the result.
        // With FNarzucony 1 it gets 1 and true; with -1 it gets -1 and false.
        id = FNarzucony;
        return FNarzucony >= 0;
    }

    void WypelnijPozycje() override
    {
        // Clearing first keeps a repeated fill from doubling the entries. The ids 0, 1 and 2 equal
        // the positions in the menu and the combo box, which the tests rely on when they pick by
        // index.
        WyczyscPozycje();
        DodajPozycje(0, QStringLiteral("wszystkie"));
        DodajPozycje(1, QStringLiteral("aktywne"));
        DodajPozycje(2, QStringLiteral("usunięte"));
    }

private:
    int FNarzucony;
};

// A filter the list must keep, as the document date is.
class TFiltrStaly : public TFiltrWyboru
{
public:
    QString PodajKlucz() const override { return QStringLiteral("Staly"); }
    int PodajIdentyfikator() const override { return 502; }
    QString PodajNazwe() const override { return QStringLiteral("Data dokumentu"); }
    bool CzyMoznaUsunac() const override { return false; }
    // Needs its own override, since the inherited one would build a TFiltrWyboru with the key
    // "Wybor" and id 501, and the copy would no longer be the filter that must stay.
    TQORWykLadWTle_Filtr* Klonuj() const override { return new TFiltrStaly; }
};

// A test list whose filters are chosen by static switches, because the fixture's Lista takes only
// a row count and leaves no room for other arguments. The switches are read when the filters are
// created, so changing one later does not touch the filters already made.
class TWykazZFiltrami : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;
    void UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry) override
    {
        // The order of the additions fixes the button and panel indexes the tests use. With only
        // ZWyborem set, the text filter is at 0 and the choice filter at 1; with only ZeStalym
        // set, the fixed filter takes 1.
        if (BezTekstowych)
            filtry.UsunWszystkie();
        else
            TWykazTestowy::UtworzFiltry(filtry);
        if (ZeStalym)
            filtry.Dodaj(new TFiltrStaly);
        if (ZWaznoscia)
            filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCWaznyOdDo(true, false));
        if (ZWyborem)
            filtry.Dodaj(new TFiltrWyboru(Narzucony));
        // Each round adds one more text filter searching the column Nazwa. The field set is built
        // by a lambda called on the spot, so every filter gets a set of its own. With Dodatkowe at
        // 40 and the usual text filter the list has 41 filters.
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
        // Conditions have to stand before the sorting clause, so its position is looked up and the
        // text inserted there. The search is case-sensitive: the base statement must spell "order
        // by" in lower case.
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
    // These live as long as the test program, not as long as a list, so a value set by one test is
    // still there for the next unless SetUp puts it back.
    static inline bool ZWyborem = false;
    static inline bool ZeStalym = false;
    static inline bool ZWaznoscia = false;
    static inline bool BezTekstowych = false;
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
        // Put back here and not at the end of each test, so a test that stops at a failed
        // assertion cannot pass its switches on to the next one.
        TWykazZFiltrami::ZWyborem = false;
        TWykazZFiltrami::Narzucony = -1;
        TWykazZFiltrami::Dodatkowe = 0;
        TWykazZFiltrami::ZeStalym = false;
        TWykazZFiltrami::ZWaznoscia = false;
        TWykazZFiltrami::BezTekstowych = false;
    }
    TDmQORWDBase::TModul<TWykazZFiltrami> Lista(int ile)
    {
        // The qualified name is needed: this method hides the base template of the same name, so
        // an unqualified call would find only the version without template arguments.
        return WykazWOknieTest::Lista<TWykazZFiltrami>(ile);
    }
    // The tests ask for the button again after a reload or a finished edit instead of going on
    // with the pointer they had.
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
        // The order number grows by one with each reload, so comparing it with this starting value
        // tells how many reloads an action caused.
        const int numer = lista->PodajNumerZlecenia();
        p->DoOpenEdit(true);
        TMFilterEdit* e = p->GetEditor();
        ASSERT_TRUE(e->isVisible());
        EXPECT_TRUE(o.CzyEdycjaFiltra(e));
        // The letters come 200 ms apart, well inside the one-second delay, so each has to start
        // the wait afresh.
        for (const char* z : {"N", "4", "2"}) {
            QTest::keyClicks(e, QString::fromLatin1(z));
            QTest::qWait(200);
        }
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        // By now 900 ms have passed since the last letter but at least 1300 ms since the first. A
        // delay counted from the first letter would already have reloaded, so the unchanged number
        // shows it is counted from the last.
        QTest::qWait(700);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lista->PodajNumerZlecenia() == numer + 1; }, 3000));
        // Longer than the delay, so a second reload still waiting from one of the earlier letters
        // would show up in the number.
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
        // The cast is unchecked and the result is used at once, so 9999 has to be the id of a text
        // filter that is on the list.
        EXPECT_EQ(
            static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista->PodajFiltr(9999, false))->PodajTekstFiltra(),
            QStringLiteral("N42"));
        // Enter stores without reloading what is already shown.
        const int poEscape = lista->PodajNumerZlecenia();
        // The number was read again after the cancelled edit, so a reload caused by Esc would not
        // be blamed on Enter.
        p = Szukanie(o);
        p->DoOpenEdit(false);
        QTest::keyClick(p->GetEditor(), Qt::Key_Return);
        EXPECT_EQ(lista->PodajNumerZlecenia(), poEscape);
        // Closes the window. PokazOkno below waits for this, so a test that left it out would hang
        // there.
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
}

// Typing in the grid replaces the search and goes on in the editor; a letter within half a second of a
// keypad mark starts no search.
TEST_P(PasekFiltrow, PisanieWTabeli)
{
    auto lista = Lista(20);
    // Set before the window opens, since the keypad mark tested below needs a list that allows
    // several rows to be chosen.
    lista->PodajDzialanieOkna().UstawWyborWielu();
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        o.activateWindow();
        o.GrTabela->setFocus();
        // Activation and focus are granted by the window system with some delay, and keys sent to
        // a grid without focus would not show how the window treats typing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.GrTabela->hasFocus(); }, 2000));
        o.GrTabela->SetRow(2);
        o.GrTabela->selectRow(2);
        QTest::keyClick(o.GrTabela, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_TRUE(lista->CzyWierszZaznaczony(2));
        // Sent right after the mark, so it falls within the half second in which letters are
        // ignored and the editor must stay hidden.
        QTest::keyClick(o.GrTabela, Qt::Key_A);
        EXPECT_FALSE(Szukanie(o)->GetEditor()->isVisible());
        // 600 ms outlasts the half-second block, so the next letter has to start a search.
        QTest::qWait(600);
        QTest::keyClick(o.GrTabela, Qt::Key_N);
        TMFilterEdit* e = Szukanie(o)->GetEditor();
        ASSERT_TRUE(e->isVisible());
        // The letter that opened the editor must not be lost. The next one has to be added after
        // it, giving "n1"; if the first were left selected, typing would replace it and leave "1".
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
        // Choice 0 is already held and is also the neutral value, so neither picking it again nor
        // closing the filter changes anything, and the order number must stay.
        o.FiltPanBtnMenuItemClick(p, 0);
        o.FiltPanFilterButtonClose(p);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        o.FiltPanBtnMenuItemClick(p, 2);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer + 1);
        // Fetched again after the change, before its new text and close box are read.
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

    // The first window left choice 2 in the stored settings. The new list must still show choice
    // 1, so an imposed value wins over a stored one.
    TWykazZFiltrami::Narzucony = 1;
    auto narzucona = Lista(10);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        TMFilterButton* p = o.FiltPan->GetButton(1);
        EXPECT_EQ(p->GetText(), QStringLiteral("aktywne"));
        EXPECT_FALSE(p->GetCloseBox());
        const int numer = narzucona->PodajNumerZlecenia();
        // Tries both ways a user could change the value, the menu and the button itself. The
        // single comparison below covers the two.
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
    // Carries the height of one row out of the first window, so the later window with few filters
    // can be compared with it.
    int jeden = 0;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // Zero rows asked for gives at least the height of four, so it does not act as a limit
        // here. It also proves that 41 buttons need more than the three rows the area may take,
        // without which the next check would show nothing.
        EXPECT_GE(o.FiltPan->NeedsHeightForFilterButtons(0), o.FiltPan->NeedsHeightForFilterButtons(4));
        EXPECT_EQ(o.PanGora->height(), o.FiltPan->NeedsHeightForFilterButtons(3) + o.BvGora->height());
        jeden = o.FiltPan->NeedsHeightForFilterButtons(1);
        // The rows past the third are not shown: no button is cut at the panel's edge.
        QApplication::processEvents();
        // Some buttons must be visible but not all, and each visible one has to lie wholly inside
        // the panel. A fourth row cut in half would fail the rectangle check.
        int pokazane = 0;
        for (int i = 0; i < o.FiltPan->GetCount(); ++i)
            if (TMFilterButton* b = o.FiltPan->GetButton(i); b->isVisible()) {
                ++pokazane;
                EXPECT_TRUE(o.FiltPan->rect().contains(b->geometry())) << i;
            }
        EXPECT_GT(pokazane, 0);
        EXPECT_LT(pokazane, o.FiltPan->GetCount());
        ZachowajZdjecie(o, QStringLiteral("PasekFiltrow_duzo"));
        o.UstawWynikModalny(2);
    });
    duzo->PokazOkno();
    // The switch is still 40 from the first half and has to go back to zero before the next list
    // creates its filters.
    TWykazZFiltrami::Dodatkowe = 0;

    auto lista = Lista(5);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        EXPECT_EQ(o.PanGora->height(), jeden + o.BvGora->height());
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();

    // Without any filter only the bevel is left, and F12 opens no manager.
    TWykazZFiltrami::BezTekstowych = true;
    // Every switch that adds a filter is off at this point, so removing the text filters leaves
    // the list with none.
    auto bez = Lista(5);
    bool menedzer = false;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        EXPECT_EQ(o.PanGora->height(), o.BvGora->height());
        // Registered although no manager should come: the steps only raise the flag and close it
        // if it does, so a wrong opening fails the test instead of blocking it. The 500 limits how
        // long it is waited for.
        OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>(
            [&](TFmQORWykLadWTleFiltry& m) {
                menedzer = true;
                m.UstawWynikModalny(2);
            },
            500);
        o.PodajStatBar()->FindButton(QStringLiteral("PokazFiltry"))->DoClick();
        // Outlasts the 500 ms given to the manager, so one that opened late would still be noticed
        // before the list window closes.
        QTest::qWait(600);
        o.UstawWynikModalny(2);
    });
    bez->PokazOkno();
    EXPECT_FALSE(menedzer);
}

// The manager from the window (F12): "Zastosuj" hands its working filters to the list, which stores them and
// reloads, so a new list starts with them; "Rezygnacja" leaves the list's filters as they were.
TEST_P(PasekFiltrow, MenedzerZastosujIRezygnacja)
{
    auto lista = Lista(10);
    // Cancel has to come first. It leaves one filter, which the second round expects to start
    // from; applying first would leave two and break the count in the next round.
    for (const bool zastosuj : {false, true}) {
        SCOPED_TRACE(zastosuj);
        OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&, zastosuj](TFmQORWykLadWTleOkno& o) {
            EXPECT_TRUE(Kompletny(o));
            const int numer = lista->PodajNumerZlecenia();
            // Must be registered before the button is clicked, because the click returns only when
            // the manager is closed. That is also why the list can be checked straight after it.
            OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([zastosuj](TFmQORWykLadWTleFiltry& m) {
                EXPECT_EQ(m.PodajFiltryRobocze().PodajLiczbe(), 1);
                EXPECT_EQ(m.DodajFiltr(9998), 1);
                EXPECT_NE(m.PodajPanel(1), nullptr);
                ZachowajZdjecie(m, QStringLiteral("MenedzerFiltrow"));
                m.PodajStatBar()
                    ->FindButton(zastosuj ? QStringLiteral("OK") : QStringLiteral("Anuluj"))
                    ->DoClick();
            });
            o.PodajStatBar()->FindButton(QStringLiteral("PokazFiltry"))->DoClick();
            EXPECT_EQ(lista->PodajUstawienia().PodajFiltry().PodajLiczbe(), zastosuj ? 2 : 1);
            EXPECT_EQ(lista->PodajNumerZlecenia(), zastosuj ? numer + 1 : numer);
            o.UstawWynikModalny(2);
        });
        lista->PokazOkno();
    }
    // Nothing adds filter 9998 to this list in code, so finding it proves that it came from the
    // settings stored by the applied round.
    auto nowa = Lista(10);
    EXPECT_NE(nowa->PodajFiltr(9998, false), nullptr);
}

// The manager's refusals: a shortcut another filter holds, a filter the list must keep, a second text filter
// unless confirmed, and nothing left to add.
TEST_P(PasekFiltrow, MenedzerOdmowy)
{
    TWykazZFiltrami::ZeStalym = true;
    auto lista = Lista(5);
    // Answers are used up in the order of the questions: OK for the taken shortcut, OK for the
    // filter that must stay, No and then Yes for the second text filter. Moving a step below means
    // moving its answer too.
    OknaTestowe::TOdpowiedzi odpowiedzi({TxTools::idOK, TxTools::idOK, TxTools::idNo, TxTools::idYes});
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        ASSERT_EQ(m.PodajFiltryRobocze().PodajLiczbe(), 2);
        TFmQORWykLadWTleFiltr* staly = m.PodajPanel(1);
        ASSERT_NE(staly, nullptr);
        // F9 is the text filter's: refused, and the combo shows the old choice again.
        staly->CbSkrot->setCurrentIndex(staly->CbSkrot->findText(QStringLiteral("F9")));
        m.ZmianaKontrolki(staly->CbSkrot);
        // F6 comes from the TFiltrWyboru constructor, which the fixed filter inherits. Both the
        // combo and the working filter are checked, as a refusal must leave the two in agreement.
        EXPECT_EQ(staly->CbSkrot->currentText(), QStringLiteral("F6"));
        EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(m.PodajFiltryRobocze().Podaj(1)->PodajSkrot(0)),
                  QStringLiteral("F6"));
        EXPECT_FALSE(m.UsunFiltr(1));
        // The same call is made twice with different answers: after No it returns -1 and adds
        // nothing, after Yes it returns 2, the index of the new third filter.
        EXPECT_EQ(m.DodajFiltr(9999), -1);
        EXPECT_EQ(m.DodajFiltr(9999), 2);
        // Filter 502 is already there and is refused without a question, which is why only four
        // questions are counted at the end.
        EXPECT_EQ(m.DodajFiltr(502), -1);
        m.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->DoClick();
    });
    EXPECT_FALSE(PokazOknoFiltrow(*lista, -1, -1));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 4u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              QStringLiteral("Wybrany skrót jest już wykorzystany na liście filtrów tego wykazu"));
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Skrót wykorzystany"));
    EXPECT_EQ(odpowiedzi.Pytania[1].Tekst,
              QStringLiteral("Filtr \"Data dokumentu\" powinien pozostać w oknie wykazu."));
    EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, QStringLiteral("Nie można usunąć stałego filtra"));
    EXPECT_EQ(
        odpowiedzi.Pytania[2].Tekst,
        QStringLiteral(
            "Już jest przynajmniej jeden filtr \"Tekst\"\r\nCzy na pewno jest potrzebny jeszcze jeden?"));
    EXPECT_EQ(odpowiedzi.Pytania[2].Flagi, 292);
    // The manager had three filters when it was cancelled. Two here means that they were only its
    // working copy.
    EXPECT_EQ(lista->PodajUstawienia().PodajFiltry().PodajLiczbe(), 2);

    // ZeStalym is still set, so this list holds the fixed filter alone and the add button has
    // nothing left to offer.
    TWykazZFiltrami::BezTekstowych = true;
    auto bezTekstu = Lista(5);
    OknaTestowe::TOdpowiedzi brak;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        m.PodajStatBar()->FindButton(QStringLiteral("DodajFiltr"))->DoClick();
        m.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->DoClick();
    });
    PokazOknoFiltrow(*bezTekstu, -1, -1);
    ASSERT_EQ(brak.Pytania.size(), 1u);
    EXPECT_EQ(brak.Pytania[0].Tekst, QStringLiteral("Wszystkie dostępne filtry są już na liście"));
    EXPECT_EQ(brak.Pytania[0].Tytul, QStringLiteral("Brak dostępnych filtrów"));
}

// The manager's panels: pictures on the arrows, the shortcut in the highlight colour, Tab in the filters'
// order after a move, the add menu in the status bar's font, and the focus after a far index and a removal.
TEST_P(PasekFiltrow, MenedzerPaneleIFokus)
{
    auto lista = Lista(5);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        ASSERT_EQ(m.DodajFiltr(9998), 1);
        TFmQORWykLadWTleFiltr* tekst = m.PodajPanel(0);
        TFmQORWykLadWTleFiltr* zakres = m.PodajPanel(1);
        ASSERT_TRUE(tekst && zakres);
        for (QToolButton* b : {tekst->SbWyzej, tekst->SbNizej, tekst->SbUsunFiltr})
            EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        const QPalette paleta = tekst->CbSkrot->palette();
        EXPECT_EQ(paleta.color(QPalette::Text), paleta.color(QPalette::Highlight));

        // Moves the range filter from index 1 to the top, so the panels change places and the Tab
        // order has to follow.
        EXPECT_TRUE(m.PrzesunFiltr(1, false));
        ASSERT_EQ(m.PodajPanel(0), zakres);
        QWidget* w = zakres;
        bool doDrugiego = false;
        // Walks the focus chain from the first panel until it enters the second. It gives up on
        // coming back to the start or on meeting a visible Tab stop outside both panels, since Tab
        // would then leave the filters too early. The limit of 100 guards against an endless walk.
        for (int i = 0; i < 100 && !doDrugiego; ++i) {
            w = w->nextInFocusChain();
            if (w == zakres)
                break;
            doDrugiego = tekst->isAncestorOf(w);
            if (!doDrugiego && !zakres->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
                w->isVisibleTo(&m))
                break;
        }
        EXPECT_TRUE(doDrugiego);

        // The menu has to be built before its font can be compared.
        ASSERT_GT(m.UtworzMenuFiltrow(), 0);
        EXPECT_EQ(m.MenuFiltrow->font(), m.PodajStatBar()->font());

        // Index 99 lies far past the two filters and must end up at the last one, 1. Once that
        // filter is removed, the active index has to fall back to 0.
        m.PokazFiltr(99, false, true, 0);
        EXPECT_EQ(m.PodajAktywnyFiltr(), 1);
        EXPECT_TRUE(m.UsunFiltr(1));
        EXPECT_EQ(m.PodajAktywnyFiltr(), 0);
        ZachowajZdjecie(m, QStringLiteral("MenedzerPanele"));
        m.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->DoClick();
    });
    EXPECT_FALSE(PokazOknoFiltrow(*lista, -1, -1));
}

// "Przywróć domyślne" (Ctrl+F3, "Tak") and Ctrl+Del with a panel's control holding the focus: the panels go
// while the focus is in one of them. The manager stays open with the focus in a panel that stays, and no
// focus on the way went to a control of a panel being taken away.
TEST_P(PasekFiltrow, MenedzerDomyslneIUsuniecieZFokusemWPanelu)
{
    auto lista = Lista(5);
    OknaTestowe::TOdpowiedzi odpowiedzi({TxTools::idYes});
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        // Clicks Cancel on every way out of these steps. A failed assertion returns from the
        // lambda early, and without the guard the manager would stay open and the call that showed
        // it would not return.
        const auto koniec = qScopeGuard([&m] { m.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->DoClick(); });
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        // A QPointer turns null when its widget is destroyed, so a focus that went to a control
        // later taken away can be recognised afterwards without touching the dead object.
        std::vector<QPointer<QWidget>> fokusy;
        const auto polaczenie = QObject::connect(qApp, &QApplication::focusChanged, &m, [&fokusy](QWidget*, QWidget* nowa) {
            if (nowa != nullptr)
                fokusy.emplace_back(nowa);
        });
        const auto wszystkieZyja = [&fokusy] {
            return std::all_of(fokusy.begin(), fokusy.end(), [](const QPointer<QWidget>& w) { return !w.isNull(); });
        };
        for (const Qt::Key klawisz : {Qt::Key_F3, Qt::Key_Delete}) {
            SCOPED_TRACE(klawisz);
            ASSERT_EQ(m.DodajFiltr(9998), 1);
            // Puts the focus into the panel that is about to go, which is the situation under
            // test. The assertion after it makes sure this really happened.
            m.PokazFiltr(1, true, true, 0);
            ASSERT_TRUE(m.PodajPanel(1)->isAncestorOf(QApplication::focusWidget()));
            // Drops the focus moves made while preparing, so only those caused by the key are
            // judged.
            fokusy.clear();
            OknaTestowe::Klawisz(&m, klawisz, Qt::ControlModifier);
            EXPECT_EQ(m.PodajFiltryRobocze().PodajLiczbe(), 1);
            EXPECT_EQ(m.PodajAktywnyFiltr(), 0);
            EXPECT_TRUE(wszystkieZyja());
        }
        // The slot writes to fokusy, which is destroyed before the guard declared above it clicks
        // Cancel. The connection therefore has to end here, before that click can move the focus.
        QObject::disconnect(polaczenie);
        // Two rounds but one question: only restoring the defaults asks, while removing a single
        // filter with Ctrl+Del does not.
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Czy na pewno przywrócić domyślne ustawienia filtrów?"));
        ZachowajZdjecie(m, QStringLiteral("MenedzerPoDomyslnych"));
    });
    EXPECT_FALSE(PokazOknoFiltrow(*lista, -1, -1));
}

// What is typed reaches the statement as a value: a quote, "%" and "_" are letters to look for.
TEST_P(PasekFiltrow, ZnakiSpecjalneWSzukaniu)
{
    auto lista = Lista(4);
    int id = 1;
    // Rows 1 to 4 take the names in this order. Each searched sign occurs in exactly one of them;
    // used as a wildcard, "%" or "_" would match all four, and a quote put straight into the
    // statement would break it. "ab" holds none of the signs.
    for (const char* nazwa : {"O'Brien", "50%", "a_b", "ab"})
        Baza().ExecSQL(QStringLiteral("update WykTest set Nazwa = :n where Id = :i"),
                       {{QStringLiteral("n"), QString::fromLatin1(nazwa)}, {QStringLiteral("i"), id++}});
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        for (const QString& znak : {QStringLiteral("'"), QStringLiteral("%"), QStringLiteral("_")}) {
            SCOPED_TRACE(znak.toStdString());
            TMFilterButton* p = Szukanie(o);
            p->DoOpenEdit(true);
            QTest::keyClicks(p->GetEditor(), znak);
            QTest::keyClick(p->GetEditor(), Qt::Key_Return);
            // The reload comes a second after the typing.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return o.CzyIndeksKompletny() && o.GrTabela->GetRowCount() == 1; }, 5000));
        }
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
}

// The text filter's panel picks its columns in the multi-choice list, asked with its key and captions;
// choosing none shows "<nie wybrano>".
TEST_P(PasekFiltrow, KolumnyWPaneluTekstu)
{
    auto lista = Lista(3);
    QStringList zapytano;
    // Stands in for the multi-choice window: it notes the texts it was asked with, marks chosen
    // entries with "+", clears every choice and answers true as if OK had been pressed.
    TQORListaWartosciDoWyboru::ZarejestrujOkno([&](TQORListaWartosciDoWyboru& l) {
        zapytano << l.KluczRejestru << l.Tytul << l.TytulKolumny;
        for (int i = 0; i < l.PodajLiczbe(); ++i) {
            zapytano << l.Podaj(i).Tekst + (l.Podaj(i).Wybrana ? QStringLiteral("+") : QString());
            l.UstawWybrana(i, false);
        }
        return true;
    });
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        auto* panel = dynamic_cast<TFmQORWykLadWTleFiltrKontekstowy*>(m.PodajPanel(0));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->EdKolumny->text(), QStringLiteral("<1> Nazwa"));
        panel->SbKolumny->click();
        EXPECT_EQ(panel->EdKolumny->text(), QStringLiteral("<nie wybrano>"));
        m.PodajStatBar()->FindButton(QStringLiteral("OK"))->DoClick();
    });
    EXPECT_TRUE(PokazOknoFiltrow(*lista, -1, -1));
    TQORListaWartosciDoWyboru::ZarejestrujOkno({});
    EXPECT_EQ(zapytano, (QStringList{QStringLiteral("KolumnyWyszukiwaniaKontekstowego"),
                                     QStringLiteral("Wybierz przeszukiwane kolumny"),
                                     QStringLiteral("Kolumny"), QStringLiteral("Nazwa+")}));
    // With no column chosen the text filter shows no button.
    EXPECT_EQ(static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista->PodajFiltr(9999, false))
                  ->PodajPola()
                  .GetIleWybranych(),
              0);
}

// The range panel's two bound editors share its value column: equal widths at its two ends, with the "do"
// between them in the middle, a label's width clear of each editor.
TEST_P(PasekFiltrow, PanelZakresuDzieliKolumneWartosci)
{
    auto lista = Lista(3);
    // Asked for with true so that the range filter is on the list when the manager opens; the list
    // does not start with it.
    ASSERT_NE(lista->PodajFiltr(9998, true), nullptr);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        TFmQORWykLadWTleFiltrZakres* p = nullptr;
        for (int i = 0; i < m.PodajFiltryRobocze().PodajLiczbe() && !p; ++i)
            p = dynamic_cast<TFmQORWykLadWTleFiltrZakres*>(m.PodajPanel(i));
        ASSERT_NE(p, nullptr);
        // The value column runs from the left edge of the column editor to the right edge of the
        // button beside it, and the two bounds have to fill the same span.
        const int od = p->EdKolumny->x();
        const int koniec = p->SbKolumny->x() + p->SbKolumny->width();
        const int slowo = p->LblDo->width();
        EXPECT_EQ(p->MEdWar1->x(), od);
        EXPECT_EQ(p->MEdWar2->x() + p->MEdWar2->width(), koniec);
        EXPECT_EQ(p->MEdWar1->width(), p->MEdWar2->width());
        // Centres the word in the column. With a column from 100 to 400 and a word 20 wide, the
        // label starts at 100 + (300 - 20) / 2 = 240 and ends at 260, around the middle at 250.
        EXPECT_EQ(p->LblDo->x(), od + (koniec - od - slowo) / 2);
        EXPECT_GE(p->LblDo->x() - (p->MEdWar1->x() + p->MEdWar1->width()), slowo);
        EXPECT_GE(p->MEdWar2->x() - (p->LblDo->x() + slowo), slowo);
        ZachowajZdjecie(m, QStringLiteral("MenedzerZakres"));
        m.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->DoClick();
    });
    EXPECT_FALSE(PokazOknoFiltrow(*lista, -1, -1));
}

// A bound picked on the window's button is stored at once: a list made afterwards starts with it, and the
// manager's two-row panel shows both bounds with the clear button only where a bound is set.
TEST_P(PasekFiltrow, GranicaZapisanaIPanelPodwojny)
{
    TWykazZFiltrami::ZWaznoscia = true;
    const TDateTime maj = TDateTime::FromQDateTime(QDate(2026, 5, 15), QTime(0, 0));
    // Replaces the date picker with one that always picks 15 May 2026 and confirms, so the click
    // below sets a bound without opening a window.
    TQORWykLadWTle_Filtr_HZCWaznyOdDo::ZarejestrujWyborDaty(
        [&](TDateTime& data, bool& zaznaczona, bool, const QString&, bool, bool, bool) {
            data = maj;
            zaznaczona = true;
            return true;
        });
    auto lista = Lista(5);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        TMFilterButton* doBtn = nullptr;
        // Looked up by caption because the validity filter has a button for each bound, and their
        // indexes depend on the filters before them.
        for (int i = 0; i < o.FiltPan->GetCount(); ++i)
            if (o.FiltPan->GetButton(i)->GetCaption() == QStringLiteral("Do"))
                doBtn = o.FiltPan->GetButton(i);
        ASSERT_NE(doBtn, nullptr);
        const int numer = lista->PodajNumerZlecenia();
        o.FiltPanFilterButtonClick(doBtn);
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer + 1);
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
    auto nowa = Lista(5);
    auto* f = static_cast<TQORWykLadWTle_Filtr_HZCWaznyOdDo*>(nowa->PodajFiltr(19111, false));
    ASSERT_NE(f, nullptr);
    // Bound 1 is the "Do" end that was clicked and bound 0 the "Od" end, which has to stay unset.
    EXPECT_TRUE(f->CzyGranicaUstawiona(1));
    EXPECT_FALSE(f->CzyGranicaUstawiona(0));

    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny* p = nullptr;
        for (int i = 0; i < m.PodajFiltryRobocze().PodajLiczbe() && !p; ++i)
            p = dynamic_cast<TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny*>(m.PodajPanel(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->LblOpis->text(), QStringLiteral("Od:"));
        EXPECT_EQ(p->LblOpis2->text(), QStringLiteral("Do:"));
        // f belongs to the list nowa, so this compares the manager's working copy with the list's
        // own filter.
        EXPECT_EQ(p->Edytka2->text(), f->PodajTekstGranicy(1));
        EXPECT_FALSE(p->SbKasuj->isEnabled());
        EXPECT_TRUE(p->SbKasuj2->isEnabled());
        EXPECT_EQ(p->SbKasuj->x(), p->SbKasuj2->x());
        // Clears the bound only in the working copy. The button switches off at once, but after
        // Cancel the list's filter must still have its bound, as the last line checks.
        p->SbKasuj2->click();
        EXPECT_FALSE(p->SbKasuj2->isEnabled());
        ZachowajZdjecie(m, QStringLiteral("MenedzerPodwojny"));
        m.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->DoClick();
    });
    EXPECT_FALSE(PokazOknoFiltrow(*nowa, -1, -1));
    EXPECT_TRUE(f->CzyGranicaUstawiona(1));
}

// The choice filter's panel lists its choices; the one taken reaches the list's filter on "Zastosuj".
TEST_P(PasekFiltrow, PanelWyboruZListy)
{
    TWykazZFiltrami::ZWyborem = true;
    auto lista = Lista(3);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleFiltry>([&](TFmQORWykLadWTleFiltry& m) {
        TFmQORWykLadWTleFiltrWyborZListy* p = nullptr;
        for (int i = 0; i < m.PodajFiltryRobocze().PodajLiczbe() && !p; ++i)
            p = dynamic_cast<TFmQORWykLadWTleFiltrWyborZListy*>(m.PodajPanel(i));
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->CbLista->count(), 3);
        EXPECT_EQ(p->CbLista->currentText(), QStringLiteral("wszystkie"));
        p->CbLista->setCurrentIndex(2);
        // Called directly after the index is set, so that the manager takes the new choice from
        // the combo into its working filter before OK is clicked.
        m.ZmianaKontrolki(p->CbLista);
        m.PodajStatBar()->FindButton(QStringLiteral("OK"))->DoClick();
    });
    EXPECT_TRUE(PokazOknoFiltrow(*lista, -1, -1));
    EXPECT_EQ(
        TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(lista->PodajUstawienia().PodajFiltry(), 501, -1),
        2);
}

// The payment-form chooser refuses an empty choice and stays open; it works on the filter's own list, so
// leaving it with Cancel keeps the marks changed in it (here none, which restricts nothing).
TEST_P(PasekFiltrow, WyborFormPlatnosciOdrzucaPustyAAnulowanieZostawiaZmienioneZaznaczenia)
{
    TFmQorMultiwybor::Zarejestruj();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    TQORWykLadWTle_Filtr_DokFormyPlatnosci filtr(false);
    filtr.WypelnijFormy(wykazy.get());
    ASSERT_GE(filtr.PodajListe().PodajLiczbe(), 3);
    // Leaves entry 1 alone marked out of at least three, so the filter starts with a real
    // restriction and its text must change once the marks are gone.
    for (int i = 0; i < filtr.PodajListe().PodajLiczbe(); ++i)
        filtr.PodajListe().UstawWybrana(i, i == 1);
    const QString przed = filtr.PodajTekstWartosci();
    QStringList pytania;
    auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        pytania << tytul + u'|' + tekst;
        return int(TxTools::idOK);
    });
    // Starts at -1 so that 0, the result of a window still open, cannot be mistaken for steps that
    // never ran.
    int wynik = -1;
    OknaTestowe::PodczasOkna<TFmQorMultiwybor>([&](TFmQorMultiwybor& okno) {
        okno.PodajStatBar()->ButtonByName(QStringLiteral("Zadna")).DoClick();
        // OK with nothing marked must be refused. The modal result is read before Cancel, since
        // afterwards it would no longer tell whether OK had closed the window.
        okno.PodajStatBar()->ButtonByName(QStringLiteral("Ok")).DoClick();
        wynik = okno.PodajWynikModalny();
        okno.PodajStatBar()->ButtonByName(QStringLiteral("Anuluj")).DoClick();
    });
    EXPECT_FALSE(filtr.KliknijPrzycisk(0));
    // Put back before the checks, as the replacement handler writes to the local pytania.
    TxTools::UstawObslugeMsgBox(poprzednia);
    EXPECT_EQ(wynik, 0) << "the empty choice keeps the chooser open";
    EXPECT_EQ(pytania, QStringList{QStringLiteral("Nie zaznaczono ani jednego elementu.|Nic nie wybrano.\n"
                                                  "Proszę zaznaczyć przynajmniej jeden składnik.")});
    EXPECT_NE(filtr.PodajTekstWartosci(), przed);
    EXPECT_EQ(filtr.PodajListe().PodajLiczbeWybranych(), 0) << "Cancel leaves the marks the window cleared";
    EXPECT_FALSE(filtr.CzyPrzyciskAktywny(1));
}

// The type and option-set choosers offer "Zapisz" for the user's default choice and refuse an empty one, on
// "Zapisz" as on OK.
TEST_P(PasekFiltrow, WyborTypowIOpcjiZapisujeDomyslneIOdrzucaPusty)
{
    TFmQorMultiwybor::Zarejestruj();
    TQORWykLadWTle_DokFiltryStale stale;
    stale.Wariant = 17;
    for (int t : {31, 43})
        stale.TypyDok.Dodaj(t);
    TQORWykLadWTle_Filtr_DokTypy typy(true, QStringLiteral("WyborTypow"));
    typy.UstawDlaFiltrowStalych(stale);
    TQORWykLadWTle_Filtr_DokWielowyborOpcja opcje(false, QStringLiteral("WyborOpcji"), QString(),
                                                  QStringLiteral("Rodzaj"), 2);
    for (int i = 0; i < 3; ++i)
        opcje.DodajWartosc(i, QStringLiteral("v%1").arg(i), nullptr, false);
    // One row for each chooser. Filtr points at a filter owned by the test, Podklucz and Wartosc
    // name the setting that "Zapisz" writes, Wszystkie is the filter's text once everything is
    // marked, and Okno is the key for the window's placement.
    struct Przypadek {
        TQORWykLadWTle_FiltrZPrzyciskiem* Filtr;
        QString Podklucz;
        QString Wartosc;
        QString Wszystkie;
        QString Okno;
    };
    for (const Przypadek& p : {Przypadek{&typy, QStringLiteral("WyborTypow"), QStringLiteral("Wartosc-3"),
                                         QStringLiteral("<wszystkie>"), QStringLiteral("DokTypy")},
                               Przypadek{&opcje, QStringLiteral("WyborOpcji"), QStringLiteral("Wartosc2"),
                                         QStringLiteral("Wybrano 3 z 3"), QStringLiteral("DokOpcjaWielowybor2")}}) {
        SCOPED_TRACE(p.Podklucz.toStdString());
        QStringList pytania;
        auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString&, const QString& tytul, int) {
            pytania << tytul;
            return int(TxTools::idOK);
        });
        bool zapiszWidoczny = false;
        int poPustym = -1;
        OknaTestowe::PodczasOkna<TFmQorMultiwybor>([&](TFmQorMultiwybor& okno) {
            zapiszWidoczny = !okno.PodajStatBar()->ButtonByName(QStringLiteral("Zapisz")).isHidden();
            // With nothing marked, "Zapisz" and OK are both tried and each must bring its own
            // refusal. The result is read after the two, and only then is everything marked, saved
            // and accepted.
            okno.PodajStatBar()->ButtonByName(QStringLiteral("Zadna")).DoClick();
            okno.PodajStatBar()->ButtonByName(QStringLiteral("Zapisz")).DoClick();
            okno.PodajStatBar()->ButtonByName(QStringLiteral("Ok")).DoClick();
            poPustym = okno.PodajWynikModalny();
            okno.PodajStatBar()->ButtonByName(QStringLiteral("Wszystkie")).DoClick();
            okno.PodajStatBar()->ButtonByName(QStringLiteral("Zapisz")).DoClick();
            okno.PodajStatBar()->ButtonByName(QStringLiteral("Ok")).DoClick();
        });
        // Opens the chooser and returns when the steps above have closed it, so the values they
        // recorded can be checked from here on.
        EXPECT_TRUE(p.Filtr->KliknijPrzycisk(0));
        TxTools::UstawObslugeMsgBox(poprzednia);
        EXPECT_TRUE(zapiszWidoczny);
        EXPECT_EQ(poPustym, 0) << "the empty choice keeps the chooser open";
        // Exactly two equal titles: one refusal from "Zapisz" and one from OK. The later clicks
        // with everything marked must add none.
        EXPECT_EQ(pytania, QStringList(2, QStringLiteral("Nie zaznaczono ani jednego elementu.")));
        EXPECT_EQ(p.Filtr->PodajTekstWartosci(), p.Wszystkie);
        auto rejestr = Ustawienia::Uzytkownika();
        EXPECT_EQ(rejestr->value(Ustawienia::Klucz(p.Podklucz) + u'/' + p.Wartosc).toInt(), 1);
        // The chooser keeps its placement under the list's name.
        EXPECT_TRUE(rejestr->contains(Ustawienia::Klucz(p.Okno) + QStringLiteral("/Left")));
    }
}

// A TEST_P body runs only after its fixture is instantiated with parameters, so without this line
// none of the tests above would be run.
TRELVO_NA_OBU_SILNIKACH(PasekFiltrow);
} // namespace
