/*
 * Drives the contractor parameter list window by key presses and checks what comes of them in the
 * KthParam table, the status bar buttons and the message boxes. A test inserts its rows with
 * Parametr, opens the window on one group with Otworz, picks a row with NaWiersz and sends a key
 * to the grid. The fixture answers every message box with No and keeps its text and flags in
 * Pytania and Flagi. Window, list, module and connection each lean on the next, so they are always
 * dropped in that order.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/DmQORListaKthParam.h"
#include "contractors/ui/FmQORWykazKthParam.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

class WykazKthParamTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself.
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        ZarejestrujOknaKontrahentow();
        // The handler captures this fixture, so it must not outlive it. The one it replaces is
        // kept in Poprzednia for TearDown to put back.
        Poprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                Pytania << tytul + u": "_s + tekst;
                Flagi << flagi;
                return int(TxTools::idNo);
            });
    }
    void TearDown() override
    {
        // The window holds a plain pointer to the list, the list was given the module, and the
        // module runs on the connection, so each goes before what it uses.
        Okno.reset();
        Lista.reset();
        WykazyPrawa.reset();
        Polaczenie.reset();
        TxTools::UstawObslugeMsgBox(Poprzednia);
        TUslugiFormularzaKontrahenta::Przywroc();
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        KontrahentBazaTest::TearDown();
    }
    int Parametr(const QString& nazwa, int kolejnosc, int grupa = 0)
    {
        // The group is stored in the Wymagany column. Otworz with the same number lists the row,
        // and a list of another group leaves it out.
        Baza().ExecSQL(u"insert into KthParam (Nazwa, Kolejnosc, Wymagany) values (:N, :K, :G)"_s,
                       {{u"N"_s, nazwa}, {u"K"_s, kolejnosc}, {u"G"_s, grupa}});
        // Reads the id of the insert just made, so no other insert may come between the two.
        return Baza().PobierzAutoId();
    }
    // The configuration module of a new connection of the user holding exactly these of rights 1 and 294.
    TDmQORWDWykazy* ZPrawami(std::initializer_list<int> prawa)
    {
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (1, 294)"_s);
        for (int p : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"R"_s, p}});
        // Whatever still uses the old connection goes before that connection is replaced. An
        // earlier window or module pointer is invalid after this call.
        Okno.reset();
        Lista.reset();
        WykazyPrawa.reset();
        Polaczenie = Db().NowePolaczenie();
        WykazyPrawa = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Polaczenie.get());
        // WykazyPrawa keeps ownership; the pointer is good until the next ZPrawami or TearDown.
        return WykazyPrawa.get();
    }
    TFmQORWykazKthParam& Otworz(int grupa, const QString& sortowanie = u"Kolejnosc"_s, bool rosnaco = true,
                                TDmQORWDWykazy* wykazy = nullptr)
    {
        // The window goes first, because replacing the list under it would leave it pointing at a
        // destroyed object. References returned by earlier calls end here.
        Okno.reset();
        // The window keeps its sort per user; each opening here starts from the one asked for.
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        Lista = TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, grupa, wykazy ? wykazy : Wykazy());
        Okno = std::make_unique<TFmQORWykazKthParam>(nullptr, Lista.get(), 0);
        Okno->Przygotuj(true);
        // As a click on a column title sorts it.
        Lista->UstawPoleSortowania(sortowanie);
        Lista->UstawKierunekSortowania(rosnaco);
        Okno->Odswiez(true);
        Okno->show();
        QApplication::setActiveWindow(Okno.get());
        Okno->GrDane->setFocus();
        // Comes last, so the button states are worked out with the rows loaded and the grid
        // focused.
        Okno->UstawStanKontrolek();
        return *Okno;
    }
    TMStatusButton& Przycisk(const char* nazwa)
    {
        return Okno->PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    void NaWiersz(int wiersz)
    {
        // The position is changed on the list itself, not by a click in the grid, so the buttons
        // are brought up to date by hand.
        Lista->UstawPozycje(wiersz);
        Okno->UstawStanKontrolek();
    }
    // Gives the stored order numbers in the sequence of the ids passed in, not in the sequence the
    // window shows.
    QList<int> Kolejnosc(const std::vector<int>& idy)
    {
        QList<int> k;
        for (int id : idy)
            k << Liczba(u"select Kolejnosc from KthParam where KthParId = :I"_s, {{u"I"_s, id}});
        return k;
    }

    // Declared from the connection up to the window, so that destruction in reverse order also
    // takes the window first.
    std::unique_ptr<TQORBazaDanych> Polaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> WykazyPrawa;
    TDmQORWDBase::TModul<TDmQORListaKthParam> Lista;
    std::unique_ptr<TFmQORWykazKthParam> Okno;
    QStringList Pytania;
    QList<int> Flagi;
    TxTools::TObslugaMsgBox Poprzednia;
};

TRELVO_NA_OBU_SILNIKACH(WykazKthParamTest);

// Starts from the gapped numbers 5, 9, 12, 20, 31. Moving the third row up swaps it with the
// second and renumbers all five, so by id the result is 0, 2, 1, 3, 4. Moving it down again gives
// 0 to 4.
TEST_P(WykazKthParamTest, MovingRenumbersTheOrderFromZeroWhileSortedByIt)
{
    std::vector<int> idy;
    for (int k : {5, 9, 12, 20, 31})
        idy.push_back(Parametr(u"P%1"_s.arg(k), k));
    TFmQORWykazKthParam& o = Otworz(0);
    EXPECT_EQ(o.windowTitle(), u"Parametry sklepów / znaleziono: 5"_s);
    NaWiersz(0);
    EXPECT_TRUE(Przycisk("WGore").GetVisible());
    // At either end of the list the button that would lead out of it stays visible but is
    // disabled.
    EXPECT_FALSE(Przycisk("WGore").GetEnabled());
    EXPECT_TRUE(Przycisk("WDol").GetEnabled());
    NaWiersz(4);
    EXPECT_TRUE(Przycisk("WGore").GetEnabled());
    EXPECT_FALSE(Przycisk("WDol").GetEnabled());

    NaWiersz(2);
    QTest::keyClick(o.GrDane, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Kolejnosc(idy), (QList<int>{0, 2, 1, 3, 4}));
    ASSERT_EQ(Lista->PodajId(), idy[2]) << "the moved parameter stays current";
    QTest::keyClick(o.GrDane, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Kolejnosc(idy), (QList<int>{0, 1, 2, 3, 4}));

    // Another order hides both and their keys do nothing.
    for (auto [pole, rosnaco] : {std::pair{u"Nazwa"_s, true}, std::pair{u"Kolejnosc"_s, false}}) {
        // The second pair sorts by Kolejnosc itself, only descending, and that hides the buttons
        // too.
        Otworz(0, pole, rosnaco);
        // A middle row could move either way, so an unchanged order cannot come from standing at
        // the edge.
        NaWiersz(2);
        EXPECT_FALSE(Przycisk("WGore").GetVisible()) << pole.toStdString();
        EXPECT_FALSE(Przycisk("WDol").GetVisible()) << pole.toStdString();
        QTest::keyClick(Okno->GrDane, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(Kolejnosc(idy), (QList<int>{0, 1, 2, 3, 4})) << pole.toStdString();
    }
}

TEST_P(WykazKthParamTest, DeletingAsksWithNoAsTheDefaultAndNamesTheKind)
{
    const int id = Parametr(u"Karta"_s, 0, 1);
    TFmQORWykazKthParam& o = Otworz(1);
    EXPECT_EQ(o.windowTitle(), u"Parametry stałych klientów / znaleziono: 1"_s);
    NaWiersz(0);
    QTest::keyClick(o.GrDane, Qt::Key_Delete);
    EXPECT_EQ(
        Pytania,
        QStringList{
            u"Parametry stałych klientów: Czy na pewno chcesz usunąć ten parametr stałych klientów?"_s});
    EXPECT_EQ(Flagi, QList<int>{292});
    // The handler answered No, so the row must still be there.
    EXPECT_EQ(Liczba(u"select count(*) from KthParam where KthParId = :I"_s, {{u"I"_s, id}}), 1);

    Parametr(u"Inny"_s, 0, 7);
    // Pytania keeps growing over the whole test and is emptied before the second question.
    Pytania.clear();
    TFmQORWykazKthParam& inny = Otworz(7);
    EXPECT_EQ(inny.windowTitle(), u"Parametry ??? / znaleziono: 1"_s);
    NaWiersz(0);
    QTest::keyClick(inny.GrDane, Qt::Key_Delete);
    EXPECT_EQ(Pytania, QStringList{u"Parametry ???: Czy na pewno chcesz usunąć ten parametr ????"_s});
}

TEST_P(WykazKthParamTest, AParameterWithoutValuesOpensNoContractorList)
{
    Parametr(u"Pusty"_s, 0);
    TFmQORWykazKthParam& o = Otworz(0);
    NaWiersz(0);
    ASSERT_TRUE(Przycisk("Ustaw").GetEnabled());
    bool otwarto = false;
    // A modal window would run its own event loop inside keyClick and hold the test there. The
    // timer, queued beforehand, fires in that loop, notes the window and closes it.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w != &o) {
            otwarto = true;
            w->close();
        }
    });
    QTest::keyClick(o.GrDane, Qt::Key_F5);
    // With no modal window the timer is still waiting; it has to fire here, while the locals it
    // captured by reference exist.
    QApplication::processEvents();
    EXPECT_FALSE(otwarto);
    EXPECT_EQ(Pytania,
              QStringList{u"Grupowe ustawianie wartości: Wybrany parametr ma pustą listę wartości."_s});
    EXPECT_EQ(Flagi, QList<int>{48});
}

// Right 1 guards adding, deleting and moving, right 294 the group setting, each whatever the other.
TEST_P(WykazKthParamTest, RightsOneAndTwoNinetyFourEnableTheirButtonsOnly)
{
    for (int k : {1, 2, 3})
        Parametr(u"P%1"_s.arg(k), k);
    const struct {
        const char* Opis;
        std::initializer_list<int> Prawa;
        bool Zmiany, Ustawianie;
    } przypadki[] = {
        {"both rights", {1, 294}, true, true},
        {"right 1 only", {1}, true, false},
        {"right 294 only", {294}, false, true},
        {"neither", {}, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TDmQORWDWykazy* wykazy = ZPrawami(p.Prawa);
        Otworz(0, u"Kolejnosc"_s, true, wykazy);
        // The middle of three rows can move both up and down, so only the right decides whether
        // those buttons are enabled.
        NaWiersz(1);
        for (const char* nazwa : {"Ins", "Del", "WGore", "WDol"})
            EXPECT_EQ(Przycisk(nazwa).GetEnabled(), p.Zmiany) << nazwa;
        EXPECT_EQ(Przycisk("Ustaw").GetEnabled(), p.Ustawianie);
    }
    // The form's order: the group setting before printing, the context filter after the refresh.
    QStringList kolejnosc;
    // Uses the window left open by the last case.
    for (int i = 0; i < Okno->PodajStatBar()->GetCount(); ++i)
        kolejnosc << Okno->PodajStatBar()->GetButton(i)->GetName();
    const QStringList widoczne{u"Ustaw"_s,       u"Drukuj"_s,    u"Ins"_s,     u"Klonuj"_s,
                               u"Del"_s,         u"Szczegoly"_s, u"Odswiez"_s, u"Kontekst"_s,
                               u"KontekstKol"_s, u"Kolumny"_s,   u"WGore"_s,   u"WDol"_s};
    // Keeps only the names listed above, in the bar's order. The comparison thus fails on a
    // missing button as well as on a misplaced one, while other buttons on the bar do not matter.
    QStringList wybrane;
    for (const QString& n : kolejnosc)
        if (widoczne.contains(n))
            wybrane << n;
    EXPECT_EQ(wybrane, widoczne);
}

} // namespace
