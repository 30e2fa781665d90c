/*
 * Drives the document list window against a test database and checks its settlement count, negated
 * amounts, search button and the check of marked rows. Each test builds the lookup module first,
 * then the fixed filters, then the list made from both, and the window last. Where the list opens
 * the window itself, the test hands its steps to PodczasOkna beforehand, because PokazOkno returns
 * only after those steps have closed the window. Rows and counts arrive after the window is up, so
 * the tests poll with a time limit instead of reading once.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// Counts the events of one kind that reach the watched object.
class TLicznikZdarzen : public QObject
{
public:
    // Keeps a reference to the caller's counter, so that variable must outlive the filter object.
    TLicznikZdarzen(QEvent::Type rodzaj, int& licznik) : FRodzaj(rodzaj), FLicznik(licznik) {}
    bool eventFilter(QObject*, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == FRodzaj)
            ++FLicznik;
        // False passes the event on, so the watched widget still handles it and counting changes
        // nothing on screen.
        return false;
    }

private:
    QEvent::Type FRodzaj;
    int& FLicznik;
};

class OknoListyDokumentow : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be asked for
        // here before anything relies on the database.
        if (IsSkipped())
            return;
        // Settings left by an earlier run or test could change the filters and columns the list
        // starts with, so they are dropped before any list is made.
        Ustawienia::Uzytkownika()->remove(u"WykLadWTle"_s);
        ZarejestrujListyUi();
    }
};

TRELVO_NA_OBU_SILNIKACH(OknoListyDokumentow);

TEST_P(OknoListyDokumentow, RozliczeniaZobowiazanWOknie)
{
    // Two supplier invoices still to pay and one paid: the settlements list of payables shows the two.
    for (int id : {1, 2, 3})
        Baza().ExecSQL(u"insert into Dok (DokId, TypDok, NrDok, Data, DoZaplaty, Zaplacono, Razem) values "
                       "(:id, 31, :nr, '2024-03-01 00:00:00.000', 100, :z, 100)"_s,
                       {{u"id"_s, id}, {u"nr"_s, u"FZ/%1"_s.arg(id)}, {u"z"_s, id == 3 ? 100 : 0}});
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    TQORWykLadWTle_DokFiltryStale s;
    s.UstawDomyslne(wykazy.get());
    s.Wariant = 17;
    s.TypyDok.Dodaj(31);
    s.PokazBlokady = false;
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), s);
    lista->UstawZakresDat(TDateTime(), TDateTime());
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        auto* grid = o.findChild<TMTextGrid*>(u"GrTabela"_s);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return o.windowTitle() == u"Zobowiązania sklepu wobec dostawców / znaleziono 2"_s; },
            20000))
            << o.windowTitle().toStdString();
        EXPECT_EQ(grid->GetRowCount(), 2);
        // The amounts to pay show negated, as payables.
        const TMSection* doZaplaty = o.HdTabela->GetSections().Find(u"DoZaplaty"_s);
        ASSERT_NE(doZaplaty, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QString t;
                o.GrTabela->OnGetText(doZaplaty->GetIndex(), 0, t);
                return t == u"-100,00"_s;
            },
            20000));
        ZachowajZdjecie(o, u"OknoListyDokumentow"_s);
        // Cancel ends the window opened by PokazOkno below, which is why that call is expected to
        // answer false.
        o.PodajStatBar()->FindButton(u"Anuluj"_s)->click();
    });
    EXPECT_FALSE(lista->PokazOkno());
}

// The text search's button ("F9") has no caption of its own: its magnifier says what it is for.
TEST_P(OknoListyDokumentow, PrzyciskSzukaniaTekstuPokazujeLupe)
{
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    TQORWykLadWTle_DokFiltryStale s;
    s.UstawDomyslne(wykazy.get());
    s.Wariant = 17;
    s.TypyDok.Dodaj(31);
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), s);
    TFmQORWykLadWTleOkno okno(nullptr, *lista);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    TMFilterButton* szukanie = nullptr;
    for (TMFilterButton* b : okno.findChildren<TMFilterButton*>())
        if (b->GetShortCutText() == u"F9"_s)
            szukanie = b;
    ASSERT_NE(szukanie, nullptr);
    EXPECT_TRUE(szukanie->GetCaption().isEmpty());
    EXPECT_FALSE(szukanie->GetButton()->icon().isNull());
    EXPECT_TRUE(szukanie->GetButton()->toolTip().startsWith(u"Szukanie tekstu w"_s))
        << szukanie->GetButton()->toolTip().toStdString();
}

TEST_P(OknoListyDokumentow, OdznaczoneDokumentySaWidocznePrzedWyjasnieniem)
{
    // A receipt cannot be settled by a payment: the check unmarks it and the grid shows so before the box.
    Baza().ExecSQL(u"insert into Dok (DokId, TypDok, NrDok, Data, DoZaplaty, Zaplacono, Razem) values "
                   "(1, 33, 'FV/1', '2024-03-01 00:00:00.000', 100, 0, 100), "
                   "(2, 21, 'PAR/1', '2024-03-01 00:00:00.000', 100, 0, 100)"_s);
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    TQORWykLadWTle_DokFiltryStale s;
    s.UstawDomyslne(wykazy.get());
    s.Wariant = 17;
    s.TypyDokDoWyboru.Dodaj(33);
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), s);
    TFmQORWykLadWTleOkno okno(nullptr, *lista);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    int malowania = 0;
    TLicznikZdarzen licznik(QEvent::Paint, malowania);
    // A scroll area is painted through its viewport, so a filter on the grid object itself would
    // miss these paint events.
    okno.GrTabela->viewport()->installEventFilter(&licznik);
    for (int id : {1, 2})
        lista->PodajZaznaczone().Add(-1, id);
    // Stays -1 if the message box is never asked for. The check for more than zero therefore fails
    // both when no box came and when nothing had been painted before it.
    int przedPytaniem = -1;
    const TxTools::TObslugaMsgBox poprzedni =
        TxTools::UstawObslugeMsgBox([&](const QString&, const QString&, int) {
            przedPytaniem = malowania;
            return int(TxTools::idOK);
        });
    EXPECT_TRUE(lista->SprawdzZaznaczenie(&okno));
    // The replacement handler refers to this test's local variables, so the previous one must be
    // back before they go out of scope.
    TxTools::UstawObslugeMsgBox(poprzedni);
    EXPECT_GT(przedPytaniem, 0);
    // Document 2 is the receipt and loses its mark. The invoice keeps its own, so the check above
    // can still answer true.
    EXPECT_FALSE(lista->PodajZaznaczone().Contains(-1, 2));
}
} // namespace
