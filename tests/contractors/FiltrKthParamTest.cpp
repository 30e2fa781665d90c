/*
 * Drives the drop-down that filters by parameter values, against a database the fixture fills with
 * three parameters of kind 0 and one of kind 1. The first tests open the dialog through Pokaz,
 * which queues the clicks to run while the window is up, then check the filter the dialog keeps,
 * its description and what it stores in the user settings. Ticks carry over from one confirmed
 * showing to the next on the same dialog object, so the order of Pokaz calls within a test
 * matters. The later tests call the dialog's handlers or send it mouse and hover events directly.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/ui/FmQORFiltrKthParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The parameters cover the cases the dialog must tell apart: Region has four values, Jedyny one,
// Pusty none, and Klient is of kind 1 and must not be listed.
class FiltrKthParamTest : public KontrahentBazaTest
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip raised in the base SetUp leaves only that function, so without this check the
        // inserts below would run although the set-up was skipped.
        if (IsSkipped())
            return;
        // Messages are collected instead of shown, so a refused OK does not hold the test on a
        // message box; 1 is returned as the answer.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Komunikaty << tekst;
            return 1;
        });
        Region = Dodaj(u"Region"_s, {u"Północ"_s, u"Południe"_s, u"Wschód"_s, u"Zachód"_s});
        Jeden = Dodaj(u"Jedyny"_s, {u"Tak"_s});
        Pusty = Dodaj(u"Pusty"_s, {});
        Dodaj(u"Klient"_s, {u"a"_s, u"b"_s}, 1);
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        KontrahentBazaTest::TearDown();
    }

    // Values straight in the tables: a parameter may have none, which its record would refuse to save.
    int Dodaj(const QString& nazwa, const QStringList& wartosci, int rodzaj = 0)
    {
        // The running counter gives the parameters the orders 0 to 3 as they are added, which is
        // why the tree shows Region on top-level row 0, Jedyny on 1 and Pusty on 2.
        Baza().ExecSQL(u"insert into KthParam (Nazwa, Kolejnosc, Wymagany) values (:N, :K, :W)"_s,
                       {{u"N"_s, nazwa}, {u"K"_s, Kolejnosc++}, {u"W"_s, rodzaj}});
        const int id = Baza().PobierzAutoId();
        for (int i = 0; i < wartosci.size(); ++i)
            Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst) values (:P, :K, :T)"_s,
                           {{u"P"_s, id}, {u"K"_s, i}, {u"T"_s, wartosci[i]}});
        return id;
    }
    // Shows the dialog, flips the boxes of the values given, and confirms or cancels; the parameters' rows
    // as the dialog opened land in `Teksty`.
    bool Pokaz(TFmQORFiltrKthParam& okno, const std::vector<int>& przelacz, const char* przycisk = "OK")
    {
        // Registered before the window opens, because Pokaz below does not return until the window
        // is closed. The lambda may use the arguments by reference, since it runs inside that
        // call.
        OknaTestowe::PodczasOkna<TFmQORFiltrKthParam>([&, przycisk](TFmQORFiltrKthParam& o) {
            Teksty.clear();
            for (int i = 0; i < o.GrTree->topLevelItemCount(); ++i)
                Teksty << o.GrTree->topLevelItem(i)->text(0);
            // Boxes are flipped, not set, so the result depends on the previous showing: with
            // values 2 and 3 of Region unticked, passing value 2 ticks it again and leaves three
            // of four.
            for (int id : przelacz)
                for (QTreeWidgetItemIterator it(o.GrTree); *it; ++it)
                    if ((*it)->parent() != nullptr && Id(o, *it) == id)
                        (*it)->setCheckState(0, (*it)->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            o.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
            // An OK that was refused leaves the window open; cancelling it here ends the modal
            // call, which then returns false.
            if (o.isVisible())
                o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        return okno.Pokaz(10, 10, QRect(300, 10, 20, 20), 260);
    }
    static int Id(TFmQORFiltrKthParam& o, QTreeWidgetItem* e)
    {
        // Position is the link between tree and data: the top-level row number is the index into
        // PodajParametry and the child number the index into IdWartosci. The item must be a value
        // row, since its parent is dereferenced.
        const auto& p = o.PodajParametry()[size_t(o.GrTree->indexOfTopLevelItem(e->parent()))];
        return p.IdWartosci[size_t(e->parent()->indexOfChild(e))];
    }
    std::vector<int> Wartosci(int parametr)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
        p->Wczytaj(parametr);
        std::vector<int> w;
        for (int i = 0; i < p->PodajLiczbeWartosci(); ++i)
            w.push_back(p->PodajIdWartosci(i));
        return w;
    }

    int Kolejnosc = 0;
    int Region = -1, Jeden = -1, Pusty = -1;
    QStringList Komunikaty, Teksty;
};

TRELVO_NA_OBU_SILNIKACH(FiltrKthParamTest);

TEST_P(FiltrKthParamTest, OnlyParametersWithSomeButNotAllValuesChosenRestrict)
{
    TFmQORFiltrKthParam okno(nullptr, Wykazy(), 0);
    ASSERT_EQ(okno.PodajParametry().size(), 3u) << "kind 0 only";
    const std::vector<int> region = Wartosci(Region);
    bool aktywny = true;
    EXPECT_EQ(okno.PodajOpisFiltru(aktywny), u"<bez filtrowania>"_s);
    EXPECT_FALSE(aktywny);

    // Everything ticked is no filter.
    EXPECT_TRUE(Pokaz(okno, {}));
    EXPECT_EQ(Teksty, (QStringList{u"Region (wszystkie)"_s, u"Jedyny (wszystkie)"_s, u"Pusty (wszystkie)"_s}));
    EXPECT_EQ(okno.PodajFiltr().GetCount(), 0);

    // Two values of four: 16 characters joined, so the texts themselves.
    EXPECT_TRUE(Pokaz(okno, {region[2], region[3]}));
    EXPECT_EQ(okno.PodajOpisFiltru(aktywny), u"Północ, Południe"_s);
    EXPECT_TRUE(aktywny);
    TMacIntegerIndex indeks;
    okno.WypelnijIndeksFiltru(indeks);
    EXPECT_EQ(indeks.GetCount(), 2);
    EXPECT_EQ(indeks.Get(region[0]), Region);

    // Three of four: 24 characters joined, so the name and the count.
    EXPECT_TRUE(Pokaz(okno, {region[2]}));
    EXPECT_EQ(Teksty.value(0), u"Region (2 z 4)"_s) << "the tree opens with the filter in force";
    EXPECT_EQ(okno.PodajOpisFiltru(aktywny), u"Region: 3/4"_s);

    // A cancelled showing keeps the filter; ticks of it are lost.
    EXPECT_FALSE(Pokaz(okno, {region[0]}, "Anuluj"));
    EXPECT_EQ(okno.PodajOpisFiltru(aktywny), u"Region: 3/4"_s);
}

TEST_P(FiltrKthParamTest, ParameterWithNothingTickedStopsTheConfirmationAndAOneValueParameterNeverRestricts)
{
    TFmQORFiltrKthParam okno(nullptr, Wykazy(), 0);
    const int tak = Wartosci(Jeden)[0];
    // Unticking the only value stops OK; the test's fallback cancels.
    EXPECT_FALSE(Pokaz(okno, {tak}));
    EXPECT_EQ(Komunikaty, QStringList{u"Nie wybrano ani jednej wartości parametru Jedyny.\t\n"_s});
    // The refused OK also makes the offending parameter the current row, here Jedyny on row 1.
    // Pusty, with nothing to tick, brings no message.
    EXPECT_EQ(okno.GrTree->currentItem(), okno.GrTree->topLevelItem(1));
    EXPECT_EQ(okno.PodajFiltr().GetCount(), 0);
    EXPECT_EQ(okno.GrTree->topLevelItem(2)->data(0, Qt::CheckStateRole), QVariant()) << "no box without values";
    // Parameter rows carry the suite's picture of a list parameter, at 16 by 16.
    EXPECT_EQ(okno.GrTree->iconSize(), QSize(16, 16));
    EXPECT_EQ(okno.GrTree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage(),
              QIcon(Wykazy()->PodajObrazElementu(u"ParametrLista"_s)).pixmap(16, 16).toImage());
}

TEST_P(FiltrKthParamTest, StoredFilterIsRewrittenOnlyWhenItChanged)
{
    const std::vector<int> region = Wartosci(Region);
    const QString klucz = u"Wykazy\\Kontrahenci"_s;
    {
        // The first dialog is gone by the end of this block, so the second one below can get its
        // filter only from the settings.
        TFmQORFiltrKthParam okno(nullptr, Wykazy(), 0);
        EXPECT_TRUE(Pokaz(okno, {region[1], region[3]}));
        okno.ZapiszFiltrWRejestrze(klucz);
    }
    auto rejestr = Ustawienia::Uzytkownika();
    // The group ends in the database name, percent-encoded except for blanks. A slash or backslash
    // in the name, as in a file path, would otherwise open nested groups in QSettings.
    const QString baza = QString::fromLatin1(QUrl::toPercentEncoding(Baza().GetNazwaBazy().trimmed(), " "));
    rejestr->beginGroup(u"Wykazy/Kontrahenci/FiltrSklepy/"_s + baza);
    EXPECT_EQ(rejestr->childKeys(), (QStringList{u"KPWId_0"_s, u"KPWId_1"_s}));
    // A foreign value under the key goes at the next change, and stays while nothing changes.
    rejestr->setValue(u"Obcy"_s, -5);
    rejestr->sync();

    TFmQORFiltrKthParam drugie(nullptr, Wykazy(), 0);
    drugie.WczytajFiltrZRejestru(klucz);
    bool aktywny = false;
    EXPECT_EQ(drugie.PodajOpisFiltru(aktywny), u"Północ, Wschód"_s);
    drugie.ZapiszFiltrWRejestrze(klucz);
    rejestr->sync();
    EXPECT_TRUE(rejestr->childKeys().contains(u"Obcy"_s));
    // Unticking Wschód leaves Północ alone. The changed filter replaces the whole group, so
    // KPWId_1 and Obcy both disappear and KPWId_0 remains.
    EXPECT_TRUE(Pokaz(drugie, {region[2]}));
    drugie.ZapiszFiltrWRejestrze(klucz);
    rejestr->sync();
    EXPECT_EQ(rejestr->childKeys(), QStringList{u"KPWId_0"_s});

    // A filter the system refuses to store reaches the list window, which shows it.
    TUstawieniaUzytkownikaBezZapisu bezZapisu;
    EXPECT_THROW(drugie.ZapiszFiltrWRejestrze(klucz), EMException);
}

TEST_P(FiltrKthParamTest, EnterAndDoubleClickActivateTheRowShownAndKeepTheFocus)
{
    struct TOkno : TFmQORFiltrKthParam {
        using TFmQORFiltrKthParam::TFmQORFiltrKthParam;
        void AktywujWiersz(int wiersz, bool ctrl) override { Aktywowane.push_back({wiersz, ctrl}); }
        std::vector<std::pair<int, bool>> Aktywowane;
    } okno(nullptr, Wykazy(), 0);
    okno.DostosujWszystkieKontrolki();
    // Rows count the values shown: "Region" is row 0, its second value row 2.
    okno.GrTree->setCurrentItem(okno.GrTree->topLevelItem(0)->child(1));
    bool dalej = true;
    okno.ObsluzEnter(okno.GrTree, dalej, true);
    EXPECT_FALSE(dalej);
    emit okno.GrTree->itemDoubleClicked(okno.GrTree->topLevelItem(1), 0);
    // Rows run Region 0, its values 1 to 4, Jedyny 5, so the double click on the second top-level
    // item reports 5. The flag is true just for the Enter that was passed Ctrl.
    EXPECT_EQ(okno.Aktywowane, (std::vector<std::pair<int, bool>>{{2, true}, {5, false}}));
}

TEST_P(FiltrKthParamTest, OnlyASecondClickOnTheDropDownButtonConfirms)
{
    TFmQORFiltrKthParam okno(nullptr, Wykazy(), 0);
    auto mysz = [&okno](QEvent::Type typ, QPoint globalny) {
        QMouseEvent z(typ, okno.mapFromGlobal(globalny), globalny, Qt::LeftButton,
                      typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&okno, &z);
    };
    bool otwarte = true;
    OknaTestowe::PodczasOkna<TFmQORFiltrKthParam>([&](TFmQORFiltrKthParam& o) {
        // A click elsewhere outside, and a press on the button released elsewhere, leave it open.
        mysz(QEvent::MouseButtonPress, QPoint(900, 700));
        mysz(QEvent::MouseButtonRelease, QPoint(900, 700));
        mysz(QEvent::MouseButtonPress, QPoint(305, 15));
        mysz(QEvent::MouseButtonRelease, QPoint(600, 15));
        // Saved before the second pair of events, since that pair closes the window. The button
        // spans x 300 to 319 and y 10 to 29, so a release at (600, 15) misses it while one at
        // (306, 16) hits.
        otwarte = o.isVisible() && o.PodajWynikModalny() == 0;
        mysz(QEvent::MouseButtonPress, QPoint(305, 15));
        mysz(QEvent::MouseButtonRelease, QPoint(306, 16));
    });
    EXPECT_TRUE(okno.Pokaz(10, 10, QRect(300, 10, 20, 20), 260));
    EXPECT_TRUE(otwarte);
}

TEST_P(FiltrKthParamTest, TheRowUnderTheMouseIsWhite)
{
    TFmQORFiltrKthParam okno(nullptr, Wykazy(), 0);
    okno.DostosujWszystkieKontrolki();
    okno.GrTree->setCurrentItem(okno.GrTree->topLevelItem(0));
    okno.show();
    QApplication::processEvents();
    // A value row is used because the current item is the parameter row above it; the white can
    // then come from the hover alone.
    QTreeWidgetItem* wartosc = okno.GrTree->topLevelItem(0)->child(2);
    const QRect r = okno.GrTree->visualItemRect(wartosc);
    auto tlo = [&] {
        return QColor(okno.GrTree->viewport()->grab().toImage().pixel(r.right() - 2, r.center().y()));
    };
    EXPECT_EQ(tlo(), okno.palette().color(QPalette::Window)) << "the tree stands on the dialog's colour";
    QHoverEvent nad(QEvent::HoverMove, QPointF(r.center()), QPointF(r.center()), QPointF(-1, -1));
    QApplication::sendEvent(okno.GrTree->viewport(), &nad);
    EXPECT_EQ(tlo(), QColor(Qt::white));
}

} // namespace
