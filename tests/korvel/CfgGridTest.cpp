/*
 * Drives a TMCfgGrid with real Qt key, mouse and focus events and checks what reaches the
 * configuration's parameters. A test adds parameters to the fixture's configuration, hangs lambdas
 * on their hooks and binds them with SetConfig; it then opens a row's editor, by EdytujWiersz or
 * by typing on the grid. The edit ends by a key, a loss of focus, a click or ZatwierdzEdycje, and
 * the test compares the parameter's value, the cell's text and whether an editor is still open.
 * Arguments passed to hooks and message texts are gathered in the fixture's record, so their
 * number and order can be checked too.
 */
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace CfgGridTestNs
{
// Filled by lambdas that capture the fixture and read once the action is over; the vectors keep
// the order of the calls, so a call made twice shows as an extra element.
struct Zdarzenia {
    std::vector<QString> Komunikaty;
    std::vector<int> Rodzaje;
    std::vector<bool> Flagi;
    // Starts at a value no test expects: a handler that never ran then differs from one given -1,
    // the index of a text outside the list.
    int Indeks = -100;
};

// GoogleTest builds a new fixture for each test, so the configuration and the record start afresh.
// The grids are locals of the test bodies and go before the fixture does, so the configuration
// outlives the grid bound to it.
struct CfgGridTest : ::testing::Test {
    TMConfig Cfg{QStringLiteral("CfgTest")};
    Zdarzenia Z;
    TxTools::TObslugaMsgBox Poprzednia;

    void SetUp() override
    {
        // Messages are recorded and answered at once, so a refused value does not leave the test
        // waiting for a user. The lambda captures this fixture, so TearDown must put the former
        // handler back before the fixture is gone.
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString&, int) {
            Z.Komunikaty.push_back(t);
            return 1;
        });
    }
    void TearDown() override { TxTools::UstawObslugeMsgBox(Poprzednia); }

    // The name serves as the title too, which is what column 0 shows. Both texts are read as
    // Latin-1, so pass plain ASCII: a Polish letter from a UTF-8 source would come out as two
    // wrong characters.
    TMCfgParam* Dodaj(const char* nazwa, const char* wartosc, int styl, bool edycja = true)
    {
        TMCfgParam* p = Cfg.AddParam(QLatin1String(nazwa), QLatin1String(wartosc));
        p->SetTitle(QLatin1String(nazwa));
        p->SetEditStyle(styl);
        p->SetAllowEdit(edycja);
        return p;
    }
    // Gives null when no editor is open or it has no child of that type and name. Ask again after
    // each opening, since a pointer from an earlier editor may be to one already closed.
    template <class T> static T* Kontrolka(TMCfgGrid& g, const char* nazwa)
    {
        // Closed editors go with the event loop; only the open one counts.
        return g.Edytor() != nullptr ? g.Edytor()->findChild<T*>(QLatin1String(nazwa)) : nullptr;
    }
};

TEST_F(CfgGridTest, ShowsVisibleParametersWithTheirDisplayTexts)
{
    TMCfgParam* tekst = Dodaj("Zwykly", "abc", TMCfgParam::mesNone);
    tekst->OnDecode = [](const TMCfgParam& p, int rodzaj, QString& t, int&, double&, double&, TDateTime&) {
        if (rodzaj == TMCfgParam::mftString)
            t = p.GetValue().toUpper();
    };
    // Stands between the two visible parameters so that row and parameter numbers part: row 1 must
    // give the third parameter added, and row 2 none.
    Dodaj("Ukryty", "x", TMCfgParam::mesNone)->SetVisible(false);
    TMCfgParam* zTekstem = Dodaj("ZTekstem", "5", TMCfgParam::mesUpDown);
    // The flag tells display from editing: the cell gets "5 dni", the editor only "5", so the unit
    // never gets into the text being edited.
    zTekstem->OnGetText = [](TMCfgParam& p, QString& t, bool pokaz) {
        t = p.GetValue() + (pokaz ? QStringLiteral(" dni") : QString());
    };

    TMCfgGrid g;
    g.SetConfig(&Cfg);
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.RowToParam(1), zTekstem);
    EXPECT_EQ(g.RowToParam(2), nullptr);
    EXPECT_EQ(g.item(0, 0)->text(), "Zwykly");
    EXPECT_EQ(g.item(0, 1)->text(), "ABC") << "without a handler the cell shows the kind-0 decoding";
    EXPECT_EQ(g.item(1, 1)->text(), "5 dni");

    ASSERT_TRUE(g.EdytujWiersz(1));
    EXPECT_EQ(Kontrolka<QLineEdit>(g, "EdytorTekstu")->text(), "5") << "an edit starts with the bare value";
}

TEST_F(CfgGridTest, TypedTextWithoutHandlerReachesTheEncoderAsText)
{
    TMCfgParam* p = Dodaj("Liczba", "1", TMCfgParam::mesNone);
    // The limit counts the leading space: of the five keys " 4567" the last is refused, leaving "
    // 456", which the encoder trims to "456".
    p->SetEditLimit(4);
    p->OnEncode = [this](TMCfgParam& par, int rodzaj, const QString& t, int, double, double, TDateTime) {
        Z.Rodzaje.push_back(rodzaj);
        par.SetValue(t.trimmed());
    };
    TMCfgGrid g;
    g.SetConfig(&Cfg);
    ASSERT_TRUE(g.EdytujWiersz(0));
    auto* e = Kontrolka<QLineEdit>(g, "EdytorTekstu");
    EXPECT_EQ(e->maxLength(), 4);
    e->clear();
    QTest::keyClicks(e, QStringLiteral(" 4567"));
    EXPECT_EQ(e->text(), " 456");
    QTest::keyClick(e, Qt::Key_Return);
    // Comparing the whole vector also demands a single call: Enter closes the editor, and the loss
    // of focus that follows must not encode the text again.
    EXPECT_EQ(Z.Rodzaje, std::vector<int>{TMCfgParam::mftString});
    EXPECT_EQ(p->GetValue(), "456");
    EXPECT_EQ(g.Edytor(), nullptr);
    EXPECT_EQ(g.item(0, 1)->text(), "456");
}

// A typed value stays when the user leaves it by Tab or by a click elsewhere, as Enter keeps it; Esc drops
// it.
TEST_F(CfgGridTest, TypedTextIsTakenWhenTheEditorIsLeft)
{
    TMCfgParam* a = Dodaj("A", "1", TMCfgParam::mesNone);
    TMCfgParam* b = Dodaj("B", "2", TMCfgParam::mesNone);
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* g = new TMCfgGrid(&okno);
    auto* dalej = new QLineEdit(&okno);
    uklad->addWidget(g);
    uklad->addWidget(dalej);
    g->SetConfig(&Cfg);
    okno.show();
    // Qt gives keyboard focus only within the active window; without this the checks of
    // focusWidget and of leaving the editor would have nothing to work on.
    QApplication::setActiveWindow(&okno);
    g->setFocus();

    ASSERT_TRUE(g->EdytujWiersz(0));
    // EdytujWiersz opens on the present value and typing adds to its end, so "1" becomes "15"; a
    // key typed on the grid itself starts a new text instead.
    QTest::keyClicks(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), QStringLiteral("5"));
    QTest::keyClick(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), Qt::Key_Tab);
    // Lets work queued by the change of focus run before the outcome is checked.
    QApplication::processEvents();
    EXPECT_EQ(a->GetValue(), "15");
    EXPECT_EQ(g->Edytor(), nullptr);
    // Tab goes on as it does on the grid itself, which steps through its cells.
    EXPECT_EQ(QApplication::focusWidget(), g);

    ASSERT_TRUE(g->EdytujWiersz(1));
    QTest::keyClicks(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), QStringLiteral("7"));
    // Stands for a click on another control: the focus leaves the editor without any key reaching
    // it.
    dalej->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(b->GetValue(), "27");
    EXPECT_EQ(g->Edytor(), nullptr);

    ASSERT_TRUE(g->EdytujWiersz(1));
    QTest::keyClicks(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), QStringLiteral("9"));
    QTest::keyClick(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), Qt::Key_Escape);
    QApplication::processEvents();
    // The field held "279" when Esc came, so the value taken by the previous edit must still be
    // there.
    EXPECT_EQ(b->GetValue(), "27");
}

// A closed editor goes out of sight at once and gives the focus back to the grid, whether Esc dropped its
// text or Enter took it; a printable key or Paste on a row not being edited opens its editor with that text,
// as the other grids do, and a parameter that takes no typing opens none.
TEST_F(CfgGridTest, TypingOpensTheEditorAndAClosedEditorLeavesTheFocusInTheGrid)
{
    TMCfgParam* a = Dodaj("A", "1", TMCfgParam::mesNone);
    TMCfgParam* b = Dodaj("B", "2", TMCfgParam::mesUpDown);
    Dodaj("Zablokowany", "3", TMCfgParam::mesButton, false);
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* g = new TMCfgGrid(&okno);
    uklad->addWidget(g);
    uklad->addWidget(new QLineEdit(&okno));
    g->SetConfig(&Cfg);
    okno.show();
    QApplication::setActiveWindow(&okno);
    // Closed editors may still be children of the grid until the event loop deletes them, so
    // visible fields are counted, not all; no events are processed before the count, which proves
    // the hiding is immediate.
    const auto widoczne = [&] {
        int n = 0;
        for (const QLineEdit* e : g->findChildren<QLineEdit*>())
            n += e->isVisible();
        return n;
    };

    g->setFocus();
    g->setCurrentCell(0, 1);
    QTest::keyClicks(g, QStringLiteral("4"));
    ASSERT_NE(g->Edytor(), nullptr);
    // The key replaces the cell's "1"; it is not added to make "14".
    EXPECT_EQ(Kontrolka<QLineEdit>(*g, "EdytorTekstu")->text(), "4");
    QTest::keyClicks(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), QStringLiteral("2"));
    QTest::keyClick(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), Qt::Key_Escape);
    EXPECT_EQ(a->GetValue(), "1");
    EXPECT_EQ(widoczne(), 0);
    EXPECT_EQ(QApplication::focusWidget(), g);

    // The line break at the end, as copied cells often carry, must not reach the editor, while the
    // space inside the number stays.
    QGuiApplication::clipboard()->setText(QStringLiteral("1 234\n"));
    g->setCurrentCell(1, 1);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(g->Edytor(), nullptr);
    EXPECT_EQ(Kontrolka<QLineEdit>(*g, "EdytorTekstu")->text(), "1 234");
    QTest::keyClick(Kontrolka<QLineEdit>(*g, "EdytorTekstu"), Qt::Key_Return);
    EXPECT_EQ(b->GetValue(), "1 234");
    EXPECT_EQ(widoczne(), 0);
    EXPECT_EQ(QApplication::focusWidget(), g);

    g->setCurrentCell(2, 1);
    QTest::keyClicks(g, QStringLiteral("x"));
    EXPECT_EQ(g->Edytor(), nullptr);
}

// A host that binds its configuration again on every focus change, as the windows that refresh their state
// then do: the editor a key opens stays with its text while the rows stay, and goes when they change.
TEST_F(CfgGridTest, BindingTheSameRowsAgainKeepsTheOpenEditor)
{
    TMCfgParam* a = Dodaj("A", "1", TMCfgParam::mesNone);
    TMCfgParam* b = Dodaj("B", "2", TMCfgParam::mesNone);
    TMCfgGrid g;
    g.SetConfig(&Cfg);
    g.show();
    QApplication::setActiveWindow(&g);
    // Opening an editor moves the focus, so this binds the configuration again in the middle of
    // the opening, the very moment at which a careless rebuild of the rows would close the editor.
    const QMetaObject::Connection gospodarz =
        QObject::connect(qApp, &QApplication::focusChanged, &g, [&] { g.SetConfig(&Cfg); });

    g.setFocus();
    g.setCurrentCell(1, 1);
    QTest::keyClicks(&g, QStringLiteral("7"));
    ASSERT_NE(Kontrolka<QLineEdit>(g, "EdytorTekstu"), nullptr) << "the editor closed as it took the focus";
    QTest::keyClicks(Kontrolka<QLineEdit>(g, "EdytorTekstu"), QStringLiteral("5"));
    QTest::keyClick(Kontrolka<QLineEdit>(g, "EdytorTekstu"), Qt::Key_Return);
    EXPECT_EQ(b->GetValue(), "75");
    EXPECT_EQ(g.item(1, 1)->text(), "75");

    ASSERT_TRUE(g.EdytujWiersz(1));
    // Hiding A moves B from row 1 to row 0, so an editor left open on row 1 would belong to no
    // row.
    a->SetVisible(false);
    g.SetConfig(&Cfg);
    EXPECT_EQ(g.Edytor(), nullptr) << "the rows changed under the editor";
    EXPECT_EQ(g.rowCount(), 1);
    // Destroying the focused grid can change the focus once more, and the lambda would then call
    // SetConfig on a grid partly destroyed.
    QObject::disconnect(gospodarz);
}

TEST_F(CfgGridTest, DropListIsPreparedAndPassesTheChosenIndex)
{
    TMCfgParam* p = Dodaj("Lista", "0", TMCfgParam::mesDrop, false);
    p->OnPrepareDropList = [](TMCfgParam& par) {
        par.GetDropList() = QStringList{QStringLiteral("nie"), QStringLiteral("tak"), QStringLiteral("może")};
    };
    p->OnSetText = [this](TMCfgParam& par, const QString& t, int indeks) {
        Z.Indeks = indeks;
        par.SetValue(t);
    };
    TMCfgGrid g;
    g.SetConfig(&Cfg);
    ASSERT_TRUE(g.EdytujWiersz(0));
    auto* lista = Kontrolka<QComboBox>(g, "ListaRozwijana");
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->isEditable()) << "typed only with AllowEdit";
    ASSERT_EQ(lista->count(), 3);
    lista->setCurrentIndex(2);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit lista->activated(2);
    EXPECT_EQ(Z.Indeks, 2);
    EXPECT_EQ(p->GetValue(), "może");

    // An editable list hands a typed text with the index of the item it names, or one outside the list.
    p->SetAllowEdit(true);
    // Opened anew so that the editor is built with the changed AllowEdit.
    ASSERT_TRUE(g.EdytujWiersz(0));
    lista = Kontrolka<QComboBox>(g, "ListaRozwijana");
    ASSERT_TRUE(lista->isEditable());
    lista->setEditText(QStringLiteral("inne"));
    ASSERT_TRUE(g.ZatwierdzEdycje());
    EXPECT_EQ(Z.Indeks, -1);
    ASSERT_TRUE(g.EdytujWiersz(0));
    Kontrolka<QComboBox>(g, "ListaRozwijana")->setEditText(QStringLiteral("tak"));
    ASSERT_TRUE(g.ZatwierdzEdycje());
    EXPECT_EQ(Z.Indeks, 1);
}

TEST_F(CfgGridTest, ArrowsButtonAndCalendarRaiseTheirEvents)
{
    TMCfgParam* liczba = Dodaj("Liczba", "5", TMCfgParam::mesUpDown);
    // For arrows the flag comes in as the direction, true for down: one click up and two down take
    // 5 to 15, 5 and -5. For a plain button the handler sets it instead, to accept the new value.
    liczba->OnBtnClick = [this](TMCfgParam& p, bool& wDol) {
        Z.Flagi.push_back(wDol);
        p.SetAsInteger(p.GetAsInteger() + (wDol ? -10 : 10));
    };
    TMCfgParam* przycisk = Dodaj("Przycisk", "a", TMCfgParam::mesButton, false);
    przycisk->OnBtnClick = [](TMCfgParam& p, bool& zaakceptowano) {
        p.SetValue(p.GetValue() + QLatin1Char('b'));
        zaakceptowano = true;
    };
    TMCfgParam* data = Dodaj("Data", "20240105", TMCfgParam::mesCalendar, false);
    TDateTime otwarcie;
    // The record arrives with the date read from the value, 5 January 2024, and what the hook
    // writes into it decides the day selected and the earliest day allowed.
    data->OnPrepareCalendar = [&](TMCfgParam&, TMCfgParam::TCalendarRecord& k) {
        otwarcie = k.Date;
        k.Date = TDateTime::EncodeDate(2024, 2, 1);
        k.MinDate = TDateTime::EncodeDate(2024, 1, 10);
    };
    data->OnSetDateTime = [](TMCfgParam& p, TDateTime d) { p.SetValue(d.ToQDate().toString("yyyyMMdd")); };

    TMCfgGrid g;
    g.SetConfig(&Cfg);
    ASSERT_TRUE(g.EdytujWiersz(0));
    QTest::mouseClick(Kontrolka<QToolButton>(g, "StrzalkaWGore"), Qt::LeftButton);
    QTest::mouseClick(Kontrolka<QToolButton>(g, "StrzalkaWDol"), Qt::LeftButton);
    QTest::mouseClick(Kontrolka<QToolButton>(g, "StrzalkaWDol"), Qt::LeftButton);
    EXPECT_EQ(Z.Flagi, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(liczba->GetValue(), "-5");
    EXPECT_EQ(Kontrolka<QLineEdit>(g, "EdytorTekstu")->text(), "-5");

    ASSERT_TRUE(g.EdytujWiersz(1));
    // A locked parameter with a button still opens an editor: only typing is barred, and the
    // button may change the value.
    EXPECT_TRUE(Kontrolka<QLineEdit>(g, "EdytorTekstu")->isReadOnly());
    QTest::mouseClick(Kontrolka<QToolButton>(g, "Przycisk"), Qt::LeftButton);
    EXPECT_EQ(przycisk->GetValue(), "ab");
    EXPECT_EQ(g.item(1, 1)->text(), "ab");

    ASSERT_TRUE(g.EdytujWiersz(2));
    QTest::mouseClick(Kontrolka<QToolButton>(g, "PrzyciskKalendarza"), Qt::LeftButton);
    auto* kalendarz = Kontrolka<QCalendarWidget>(g, "Kalendarz");
    ASSERT_NE(kalendarz, nullptr);
    EXPECT_EQ(otwarcie, TDateTime::EncodeDate(2024, 1, 5));
    EXPECT_EQ(kalendarz->selectedDate(), QDate(2024, 2, 1));
    EXPECT_EQ(kalendarz->minimumDate(), QDate(2024, 1, 10));
    emit kalendarz->clicked(QDate(2024, 3, 9));
    EXPECT_EQ(data->GetValue(), "20240309");
}

TEST_F(CfgGridTest, LockedParameterIsReadOnlyAndAHandlerErrorKeepsTheValue)
{
    Dodaj("Zablokowany", "7", TMCfgParam::mesNone, false);
    TMCfgParam* p = Dodaj("Odmowa", "7", TMCfgParam::mesNone);
    p->OnSetText = [](TMCfgParam&, const QString& t, int) {
        throw EMException(QStringLiteral("Tekst '%1' nie jest liczbą").arg(t));
    };
    TMCfgGrid g;
    g.SetConfig(&Cfg);
    // With neither typing allowed nor a button, list or calendar to use, there is nothing to open,
    // so the call returns false.
    EXPECT_FALSE(g.EdytujWiersz(0));
    EXPECT_EQ(g.Edytor(), nullptr);

    ASSERT_TRUE(g.EdytujWiersz(1));
    auto* e = Kontrolka<QLineEdit>(g, "EdytorTekstu");
    e->setText(QStringLiteral("x"));
    // The handler's exception does not get out of the grid: it turns into one message and a false
    // result, with the old value kept.
    EXPECT_FALSE(g.ZatwierdzEdycje());
    ASSERT_EQ(Z.Komunikaty.size(), 1u);
    EXPECT_TRUE(Z.Komunikaty[0].contains(QStringLiteral("Tekst 'x' nie jest liczbą")))
        << Z.Komunikaty[0].toStdString();
    EXPECT_EQ(p->GetValue(), "7");
    EXPECT_NE(g.Edytor(), nullptr) << "the editor stays open on the refused text";

    g.resize(420, 160);
    // Renders the grid without showing it, while the refused editor is still open, so painting is
    // exercised in that state too.
    const QImage obraz = g.grab().toImage();
    EXPECT_FALSE(obraz.isNull());
}

} // namespace CfgGridTestNs
