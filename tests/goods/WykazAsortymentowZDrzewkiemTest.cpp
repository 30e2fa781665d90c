/*
 * Checks the assortment tree, both in its own list window and placed straight into a host's panel:
 * the rows and colours of its model, branches kept over reloads and between windows, choosing and
 * marking, adding, deleting, searching by typing, and moving by cut and paste or by dragging. The
 * base fixture stores a small known tree and makes the list module FLista, which holds the
 * expanded branches and the sort order that the tree shows. Tests prepare rights, settings and
 * FLista before they open a window, then act through buttons, keys, events or direct calls and
 * compare the visible rows with the database. A second fixture replaces the tree's clock, so that
 * time limits are crossed by adding to a number instead of waiting.
 */
#include "framework/OknoWykazu.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/MEditor.h"
#include "framework/ui/QORKonfKolumny.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORFormularzAsortymentu.h"
#include "goods/ui/FmQORWykazAsortymentowZDrzewkiem.h"
#include "goods/ui/FmQORWykazSlownika.h"
#include "goods/ui/ModelDrzewkaAsortymentow.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/RozmiarOkna.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

using TOknoDrzewa = TFmQORWykazAsortymentowZDrzewkiem;

// The stored tree has five assortments, three of them below Alfa, and the counts expected in the
// tests follow from it: captions say 5, and a fully opened tree has six rows with the root.
class WykazAsortymentowZDrzewkiemTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // The base may have skipped the test, and its return does not end this method; without the
        // check the deletes below would run on a database that was not prepared.
        if (IsSkipped())
            return;
        ZPrawami({7});
        // Rows of Zasob for table 1052 hold, among others, the link from an assortment to its
        // parent, with the parent's number in Sciezka. They go together with the assortments so
        // that no old link can join a new one with the same number.
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1052"_s);
        Baza().ExecSQL(u"delete from Asort"_s);
        // Alfa (Abc, Xyz (Gamma)), Beta
        Alfa = Nowy(u"Alfa"_s);
        Abc = Nowy(u"Abc"_s, Alfa);
        Xyz = Nowy(u"Xyz"_s, Alfa);
        Gamma = Nowy(u"Gamma"_s, Xyz);
        Beta = Nowy(u"Beta"_s);
        // The list is made over W() after the rights were set; tests that change rights make a new
        // one for the same reason.
        FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    }
    void TearDown() override
    {
        // The clock is set on the class and the derived fixture's clock captures that fixture, so
        // it has to be taken away before the object is gone.
        TFmQORDrzewkoAsortymentow::UstawZegar(nullptr);
        // The list module works over W(), so it is released before the base fixture is taken down.
        FLista.reset();
        FormularzeSlownikowTest::TearDown();
    }
    // Returns the number given by the save. Without a parent the assortment is a top-level one,
    // and no parent is set at all.
    int Nowy(const QString& nazwa, int rodzic = -1, bool ukryty = false)
    {
        auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &W());
        a->UstawNazwe(nazwa);
        if (rodzic >= 0)
            a->UstawRodzica(rodzic);
        a->UstawUkrytyNaPanelach(ukryty);
        return a->Zapisz();
    }
    // The window over a list module that holds the top level open, as a host may leave it.
    std::unique_ptr<TOknoDrzewa> Okno(int tryb)
    {
        // The root's number in the list of expanded branches is -1. Without it a new tree with
        // nothing stored would show the root row alone.
        FLista->Rozwiniete->Add(-1);
        return OtworzWykaz<TOknoDrzewa>(*FLista, tryb);
    }
    // The visible rows as names indented two blanks per level.
    static QStringList Wiersze(TFmQORDrzewkoAsortymentow& d)
    {
        // The root is level 0, so Alfa gets two blanks and Gamma, three levels down, gets six. The
        // indent lets one list of texts check order and nesting together.
        QStringList w;
        for (int i = 0; i < d.PodajModel()->rowCount(); ++i)
            w << QString(d.PodajPoziom(i) * 2, u' ') + d.PodajTekst(u"Nazwa"_s, i);
        return w;
    }
    // Looks through the visible rows from the top and returns the first match, or -1. An
    // assortment inside a collapsed branch has no row, and tests use -1 to show that a branch is
    // closed. The kind narrows the search to a branch, a leaf or a pseudo row when the name alone
    // is not enough.
    static int Wiersz(TFmQORDrzewkoAsortymentow& d, const QString& nazwa, int rodzaj = -1)
    {
        for (int i = 0; i < d.PodajLiczbeWierszy(); ++i)
            if (d.PodajWezel(i)->Nazwa == nazwa && (rodzaj < 0 || d.PodajWezel(i)->Rodzaj == rodzaj))
                return i;
        return -1;
    }
    static void Idz(TOknoDrzewa& okno, const QString& nazwa, int rodzaj = -1)
    {
        TFmQORDrzewkoAsortymentow& d = *okno.PodajDrzewko();
        const int w = Wiersz(d, nazwa, rodzaj);
        ASSERT_GE(w, 0) << nazwa.toStdString();
        // Setting the row from code does not count on the window to notice, so the buttons are
        // worked out again at once; tests read their state or press them next.
        d.UstawBiezacyWiersz(w);
        okno.UstawStanKontrolek();
    }
    static TMStatusButton& Przycisk(TOknoDrzewa& okno, const char* nazwa)
    {
        return FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), nazwa);
    }
    // The branch itself has to be visible, so nested branches are opened from the top down: Alfa
    // first, then Xyz.
    static void Rozwin(TFmQORDrzewkoAsortymentow& d, const QString& nazwa)
    {
        d.GrAsortymentyExpandOrCollapseTreeBranch(Wiersz(d, nazwa), true);
    }
    // The dragged assortment let go over the row, as the system's drag loop delivers it to the grid: it
    // enters, moves over the row and drops there; what the drop starts runs once that loop is over.
    static void Upusc(TFmQORDrzewkoAsortymentow& d, int wiersz)
    {
        auto* siatka = d.findChild<QTableView*>(u"GrAsortymenty"_s);
        ASSERT_NE(siatka, nullptr);
        QRect komorka;
        // The first column that is not hidden and has an area on screen gives the point to drop
        // on. A row scrolled out of view has no such cell and fails the check below.
        for (int k = 0; k < siatka->model()->columnCount() && komorka.isEmpty(); ++k)
            if (!siatka->isColumnHidden(k))
                komorka = siatka->visualRect(siatka->model()->index(wiersz, k));
        ASSERT_FALSE(komorka.isEmpty()) << wiersz;
        const QPoint punkt = komorka.center();
        // The data stays empty because the tree knows what is being moved from the earlier
        // RozpocznijPrzeciaganie, not from the event.
        QMimeData dane;
        QDragEnterEvent wejscie(punkt, Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(siatka->viewport(), &wejscie);
        QDragMoveEvent ruch(punkt, Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(siatka->viewport(), &ruch);
        QDropEvent upuszczenie(punkt, Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(siatka->viewport(), &upuszczenie);
        // The work started by the drop waits in the event queue; running it here means that a
        // question has been asked and answered by the time Upusc returns.
        QApplication::processEvents();
    }

    int Alfa = -1, Abc = -1, Xyz = -1, Gamma = -1, Beta = -1;
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> FLista;
};

TRELVO_NA_OBU_SILNIKACH(WykazAsortymentowZDrzewkiemTest);

TEST_P(WykazAsortymentowZDrzewkiemTest, TheGridIsOneModelOverTheVisibleRowsWithTheirTexts)
{
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    // The tester listens to the model during the whole test and stops the program at the first
    // broken rule, so the expanding and reloading below are checked as well as the final rows.
    QAbstractItemModelTester tester(d.PodajModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(okno->windowTitle(), u"Asortymenty / znaleziono: 5"_s);
    // The list holds the top level open and nothing more, so the three assortments below Alfa are
    // counted in the caption but have no rows yet.
    EXPECT_EQ(Wiersze(d), (QStringList{u"<wszystkie asortymenty>"_s, u"  Alfa"_s, u"  Beta"_s}));
    Rozwin(d, u"Alfa"_s);
    Rozwin(d, u"Xyz"_s);
    EXPECT_EQ(Wiersze(d), (QStringList{u"<wszystkie asortymenty>"_s, u"  Alfa"_s, u"    Abc"_s, u"    Xyz"_s,
                                       u"      Gamma"_s, u"  Beta"_s}));
    // The caption counts assortments, not the rows shown.
    EXPECT_EQ(okno->windowTitle(), u"Asortymenty / znaleziono: 5"_s);
    TModelDrzewkaAsortymentow& m = *d.PodajModel();
    // Columns are found by name, since their place in the header is not a fixed part of what is
    // tested.
    const int nazwa = d.HdAsortymenty->GetSections().Find(u"Nazwa"_s)->GetIndex();
    const int id = d.HdAsortymenty->GetSections().Find(u"AsId"_s)->GetIndex();
    const int etykiety = d.HdAsortymenty->GetSections().Find(u"BezAutoEtykiet"_s)->GetIndex();
    const int xyz = Wiersz(d, u"Xyz"_s);
    EXPECT_EQ(m.index(xyz, id).data().toString(), QString::number(Xyz));
    // The root stands for no stored assortment, so its number and its label setting are blank
    // where Xyz shows values.
    EXPECT_EQ(m.index(0, id).data().toString(), QString());
    EXPECT_EQ(m.index(xyz, etykiety).data().toString(), u"DRUKOWANE"_s);
    EXPECT_EQ(m.index(0, etykiety).data().toString(), QString());
    // Levels count from the root at 0: Alfa is 1 and Xyz is 2. Xyz can be expanded because of
    // Gamma, while Abc has nothing below it.
    EXPECT_EQ(m.index(xyz, nazwa).data(TModelDrzewkaAsortymentow::RolaPoziomu).toInt(), 2);
    EXPECT_TRUE(m.index(xyz, nazwa).data(TModelDrzewkaAsortymentow::RolaRozwijalny).toBool());
    EXPECT_FALSE(
        m.index(Wiersz(d, u"Abc"_s), nazwa).data(TModelDrzewkaAsortymentow::RolaRozwijalny).toBool());
    // Outside the marking modes there are no check boxes.
    EXPECT_FALSE(m.index(xyz, nazwa).data(Qt::CheckStateRole).isValid());
    // The selected root is grey on the dark background; the rows below the current one are tinted.
    d.UstawBiezacyWiersz(0);
    EXPECT_EQ(m.index(0, nazwa).data(Qt::ForegroundRole).value<QColor>(), QColor(175, 175, 175));
    EXPECT_EQ(m.index(0, nazwa).data(Qt::BackgroundRole).value<QColor>(), QColor(47, 79, 95));
    d.UstawBiezacyWiersz(xyz);
    const QColor gamma = m.index(Wiersz(d, u"Gamma"_s), nazwa).data(Qt::BackgroundRole).value<QColor>();
    // Either of two tints is accepted, so the check does not depend on which of them this row
    // happens to take; the same goes for the two plain backgrounds of Beta.
    EXPECT_TRUE(gamma == QColor(223, 223, 255) || gamma == QColor(223, 223, 215));
    const QColor beta = m.index(Wiersz(d, u"Beta"_s), nazwa).data(Qt::BackgroundRole).value<QColor>();
    EXPECT_TRUE(beta == QColor(Qt::white) || beta == QColor(255, 255, 215));
    // A branch's pseudo row tints with its branch; the pseudo row current tints itself alone.
    auto tlo = [&](const QString& n, int rodzaj = -1) {
        // The row is looked up at each call, because the reload below inserts pseudo rows and
        // moves the rows after them.
        return m.index(Wiersz(d, n, rodzaj), nazwa).data(Qt::BackgroundRole).value<QColor>();
    };
    const auto tonowany = [](const QColor& c) { return c == QColor(223, 223, 255) || c == QColor(223, 223, 215); };
    // The switch belongs to the list module, so the window has to reload before the pseudo rows
    // appear.
    FLista->PseudoGalezie = true;
    okno->Odswiez(true);
    d.UstawBiezacyWiersz(Wiersz(d, u"Alfa"_s, TQORAsTreeNode::Galaz));
    EXPECT_TRUE(tonowany(tlo(u"<bez podasortymentów>"_s)));
    EXPECT_TRUE(tonowany(tlo(u"Abc"_s)));
    d.UstawBiezacyWiersz(Wiersz(d, u"<bez podasortymentów>"_s));
    EXPECT_FALSE(tonowany(tlo(u"Abc"_s)));
    EXPECT_FALSE(tonowany(tlo(u"Alfa"_s, TQORAsTreeNode::Galaz)));
    d.UstawBiezacyWiersz(Wiersz(d, u"Abc"_s));
    EXPECT_FALSE(tonowany(tlo(u"<bez podasortymentów>"_s)));
}

// Days of stock another program stored past every amount (a 17-digit number in SQLite, NaN in PostgreSQL's
// numeric) or past every count of days leave the tree whole: those rows say their days cannot be shown, the
// others show theirs.
TEST_P(WykazAsortymentowZDrzewkiemTest, DaysOfStockNoCountHoldsShowAsSuchAndTheTreeShows)
{
    // Each engine gets a value that it can store but no amount can hold: 1e16 has 17 digits, and
    // PostgreSQL's numeric accepts NaN.
    const QString obcy = GetParam() == TSilnikBazy::SQLite ? u"1e16"_s : u"'NaN'"_s;
    Baza().ExecSQL(u"update Asort set Param1 = %1 where AsId = :Id"_s.arg(obcy), {{u"Id"_s, Abc}});
    // Three thousand million is a proper number, yet larger than 2147483647, the most a 32-bit
    // count can hold. It checks the second limit apart from the first.
    Baza().ExecSQL(u"update Asort set Param1 = 3000000000 where AsId = :Id"_s, {{u"Id"_s, Gamma}});
    Baza().ExecSQL(u"update Asort set Param1 = 14 where AsId = :Id"_s, {{u"Id"_s, Xyz}});
    OknaTestowe::TOdpowiedzi odpowiedzi;
    auto okno = Okno(0);
    // The front element is read only when the check fails, which means that there is one. A box
    // here would mean that a bad value stopped the loading.
    ASSERT_TRUE(odpowiedzi.Pytania.empty()) << odpowiedzi.Pytania.front().Tekst.toStdString();
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    Rozwin(d, u"Alfa"_s);
    Rozwin(d, u"Xyz"_s);
    ASSERT_EQ(Wiersze(d), (QStringList{u"<wszystkie asortymenty>"_s, u"  Alfa"_s, u"    Abc"_s, u"    Xyz"_s,
                                       u"      Gamma"_s, u"  Beta"_s}));
    QStringList dni;
    // The order covers both bad values with a good one between them and ends with Beta, whose days
    // were never set, so a value that cannot be shown stays distinct from no value.
    for (const QString& n : {u"Abc"_s, u"Xyz"_s, u"Gamma"_s, u"Beta"_s})
        dni << d.PodajTekst(u"Param1"_s, Wiersz(d, n));
    const QString napis = TLiczbaPozaZakresem::Napis();
    EXPECT_EQ(dni, (QStringList{napis, u"14"_s, napis, u"nie ustawiono"_s}));
    ZachowajZdjecie(*okno, u"drzewko_dni_zapasu_poza_zakresem"_s);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, AReloadKeepsTheBranchesAndTheCurrentRowOrItsNearestAncestor)
{
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    Rozwin(d, u"Alfa"_s);
    Rozwin(d, u"Xyz"_s);
    Idz(*okno, u"Gamma"_s);
    // A reload makes the tree anew from the database, yet both opened branches and the cursor
    // three levels down have to come back.
    okno->Odswiez(true);
    EXPECT_EQ(Wiersze(d).size(), 6);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Gamma"_s);
    // The current assortment deleted meanwhile: the cursor goes to its nearest ancestor left.
    UsunAsortyment(Baza(), Gamma);
    Baza().ExecSQL(u"delete from Zasob where Tabela = 1052 and Id = :I"_s, {{u"I"_s, Xyz}});
    // The child was deleted first and the parent after it. With both gone the cursor climbs past
    // Xyz to Alfa, and the caption falls from 5 to 3.
    UsunAsortyment(Baza(), Xyz);
    okno->Odswiez(true);
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Alfa"_s);
    EXPECT_EQ(okno->windowTitle(), u"Asortymenty / znaleziono: 3"_s);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, ATitleClickSortsByNameOrIdButNeverByACount)
{
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    EXPECT_EQ(FLista->PoleSortowania, u"Nazwa"_s);
    EXPECT_TRUE(FLista->Rosnaco);
    // A click on a count column is ignored outright: neither the field nor the direction may
    // change.
    d.HdAsortymentySectionClick(u"Towarow"_s);
    EXPECT_EQ(FLista->PoleSortowania, u"Nazwa"_s);
    EXPECT_TRUE(FLista->Rosnaco);
    // Clicking the column already sorted by turns the direction. The root stays on top and its
    // children change places.
    d.HdAsortymentySectionClick(u"Nazwa"_s);
    EXPECT_FALSE(FLista->Rosnaco);
    EXPECT_EQ(Wiersze(d), (QStringList{u"<wszystkie asortymenty>"_s, u"  Beta"_s, u"  Alfa"_s}));
    d.HdAsortymentySectionClick(u"Nazwa"_s);
    EXPECT_TRUE(FLista->Rosnaco);
    // Choosing another column changes the field and sorts rising.
    d.HdAsortymentySectionClick(u"AsId"_s);
    EXPECT_EQ(FLista->PoleSortowania, u"AsId"_s);
    EXPECT_TRUE(FLista->Rosnaco);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, OKOnTheRootDoesNothingWhenChoosingOneAndChoosesAllWhenOneOrAll)
{
    {
        auto okno = Okno(1);
        EXPECT_EQ(okno->windowTitle(), u"Wybierz asortyment / znaleziono: 5"_s);
        okno->PodajDrzewko()->UstawBiezacyWiersz(0);
        okno->UstawStanKontrolek();
        EXPECT_FALSE(Przycisk(*okno, "OK").GetEnabled());
        // The button is pressed although it is disabled, to show that the action itself refuses
        // the root as well. A modal result of 0 means that the window has not been closed.
        okno->Nacisnij(u"OK"_s);
        EXPECT_EQ(okno->PodajWynikModalny(), 0);
        EXPECT_TRUE(okno->isVisible());
        // The same window then accepts a real assortment, which shows that the refusal depended on
        // the row and not on the mode.
        Idz(*okno, u"Beta"_s);
        okno->Nacisnij(u"OK"_s);
        EXPECT_EQ(okno->PodajWynikModalny(), TDmQORListaElementow::WynikOK);
        EXPECT_EQ(FLista->PodajId(), Beta);
    }
    // In mode 2 the root row is a valid answer and closes the window with its own result, which
    // tells the caller that all were chosen.
    auto okno = Okno(2);
    okno->PodajDrzewko()->UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    // "Wszystko" never acts here: the root row is the choice of all.
    EXPECT_FALSE(Przycisk(*okno, "Wszystko").GetVisible());
    okno->Nacisnij(u"OK"_s);
    EXPECT_EQ(okno->PodajWynikModalny(), TDmQORListaElementow::WynikWszystkie);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, ChoosingManyIsTheFlatList)
{
    for (int tryb : {3, 4}) {
        // The list module decides by mode which class to create. The windows are only made here,
        // not opened, so the class is the whole check: modes 3 and 4 give the flat list, the other
        // five the tree.
        std::unique_ptr<TOknoWykazu> okno = FLista->UtworzOkno(tryb);
        EXPECT_NE(dynamic_cast<TFmQORWykazSlownika*>(okno.get()), nullptr);
    }
    for (int tryb : {0, 1, 2, 5, 6}) {
        std::unique_ptr<TOknoWykazu> okno = FLista->UtworzOkno(tryb);
        EXPECT_NE(dynamic_cast<TOknoDrzewa*>(okno.get()), nullptr);
    }
}

TEST_P(WykazAsortymentowZDrzewkiemTest, EnterMarksASubtreeAndConfirmsWhenPressedAgain)
{
    // Mode 5 is a marking mode, so check boxes, the total row and the pseudo branches appear
    // without being asked for.
    auto okno = Okno(5);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    TModelDrzewkaAsortymentow& m = *d.PodajModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(okno->windowTitle(), u"Wybierz asortymenty / znaleziono: 5"_s);
    EXPECT_TRUE(d.GrRazemKodow->isVisible());
    Rozwin(d, u"Alfa"_s);
    // Marking always shows the pseudo branches, through which a branch's own goods are marked.
    EXPECT_EQ(Wiersze(d),
              (QStringList{u"<wszystkie asortymenty>"_s, u"  Alfa"_s, u"    <bez podasortymentów>"_s,
                           u"    Abc"_s, u"    Xyz"_s, u"  Beta"_s}));
    const int nazwa = d.HdAsortymenty->GetSections().Find(u"Nazwa"_s)->GetIndex();
    Idz(*okno, u"Alfa"_s);
    OknaTestowe::Klawisz(d.GrAsortymenty, Qt::Key_Return);
    TMacSetOfCoords& z = okno->PodajZaznaczone();
    // Marking Alfa takes in its whole subtree: Alfa, Abc, Xyz and also Gamma, which has no row
    // because Xyz is still collapsed.
    EXPECT_EQ(z.GetCount(), 4);
    // Marks are kept as pairs whose first number is -1 here and whose second is the assortment's
    // number.
    for (int id : {Alfa, Abc, Xyz, Gamma})
        EXPECT_TRUE(z.Contains(-1, id)) << id;
    EXPECT_EQ(m.index(Wiersz(d, u"Alfa"_s), nazwa).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The root's box is partly checked because Beta is left out: four of the five are marked.
    EXPECT_EQ(m.index(0, nazwa).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    EXPECT_EQ(d.PodajTekstRazem(u"Nazwa"_s), u"Asortymentów 4"_s);
    if (qEnvironmentVariableIsSet("TRELVO_ZRZUT"))
        okno->grab().save(qEnvironmentVariable("TRELVO_ZRZUT"));
    // The first Enter on an unmarked row marks and leaves the window open.
    EXPECT_EQ(okno->PodajWynikModalny(), 0);
    // Enter on another row replaces the marks.
    Idz(*okno, u"Abc"_s);
    OknaTestowe::Klawisz(d.GrAsortymenty, Qt::Key_Return);
    EXPECT_EQ(z.GetCount(), 1);
    EXPECT_EQ(okno->PodajWynikModalny(), 0);
    // Abc is now the whole marking and the current row, so the same key confirms instead of
    // marking again.
    OknaTestowe::Klawisz(d.GrAsortymenty, Qt::Key_Return);
    EXPECT_EQ(okno->PodajWynikModalny(), TDmQORListaElementow::WynikOK);
}

// A tree placed in a host's panel keeps no marks of its own: it asks the host for the set through
// one callback and reports a change through another. Read only has to be enforced by the model,
// since an edit arrives there.
TEST_P(WykazAsortymentowZDrzewkiemTest, AReadOnlyHostsCheckBoxesChangeNothing)
{
    FLista->PseudoGalezie = true;
    FLista->Rozwiniete->Add(-1);
    // Without a list window around the tree the host has to load the list itself before the tree
    // is refreshed.
    FLista->Wczytaj();
    QWidget host;
    auto* panel = new QWidget(&host);
    new QVBoxLayout(panel);
    TMacSetOfCoords zaznaczone;
    zaznaczone.Add(-1, Beta);
    auto* d = new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, nullptr, panel, FLista.get());
    int zmiany = 0;
    // The tree receives a pointer to the host's set and changes it in place, so the set has to
    // live as long as the tree does.
    d->OnPodajZaznaczone = [&](TFmQORDrzewkoAsortymentow&, TMacSetOfCoords*& z) { z = &zaznaczone; };
    d->OnZmianaZaznaczenia = [&](TFmQORDrzewkoAsortymentow&) { ++zmiany; };
    d->OdswiezDrzewko();
    TModelDrzewkaAsortymentow& m = *d->PodajModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int beta = Wiersz(*d, u"Beta"_s);
    const int alfa = Wiersz(*d, u"Alfa"_s);
    EXPECT_EQ(m.index(beta, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(d->PodajTekstRazem(u"Nazwa"_s), u"Asortymentów 1"_s);
    d->UstawTylkoDoOdczytu(true);
    // The model refuses the edit by returning false; the set keeps its one mark and the host hears
    // of no change.
    EXPECT_FALSE(m.setData(m.index(alfa, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(zaznaczone.GetCount(), 1);
    EXPECT_EQ(zmiany, 0);
    d->UstawTylkoDoOdczytu(false);
    EXPECT_TRUE(m.setData(m.index(alfa, 0), int(Qt::Checked), Qt::CheckStateRole));
    // Alfa's four join Beta, which was marked before, giving 5. The host is told once for the
    // edit, not once for each assortment added.
    EXPECT_EQ(zaznaczone.GetCount(), 5);
    EXPECT_EQ(zmiany, 1);
    // Without any assortment only the root is left, its box grey.
    zaznaczone.Clear();
    Baza().ExecSQL(u"delete from Zasob where Tabela = 1052"_s);
    Baza().ExecSQL(u"delete from Asort"_s);
    // Loading replaces the rows that the tree shows, so it is locked from before the load until
    // after it and shows the new list when unlocked.
    d->Zablokuj(false);
    FLista->Wczytaj();
    d->Odblokuj();
    EXPECT_EQ(d->PodajLiczbeWierszy(), 1);
    EXPECT_EQ(m.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    // The callbacks refer to locals of this test, so the tree is deleted while those still exist.
    delete d;
}

// A host hears of a cursor move as one, and of a mouse click as a choice made, which it applies at once.
TEST_P(WykazAsortymentowZDrzewkiemTest, AHostHearsOfEveryClickAfterTheCursorMove)
{
    // The flag given to the host is true for a cursor move and false for a choice. A host may put
    // off its work on the first and has to act on the second, so the choice must come last.
    FLista->Rozwiniete->Add(-1);
    FLista->Wczytaj();
    QWidget host;
    auto* panel = new QWidget(&host);
    new QVBoxLayout(panel);
    auto* d = new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, nullptr, panel, FLista.get());
    // A failed ASSERT returns from the test at once; the guard deletes the tree in that case too,
    // before the host widget is destroyed.
    const auto usun = qScopeGuard([d] { delete d; });
    d->OdswiezDrzewko();
    host.resize(400, 300);
    host.show();
    // The clicks are aimed at real cell rectangles, so the widget needs a size and has to be laid
    // out first.
    QApplication::processEvents();
    std::vector<bool> zdarzenia;
    d->OnZmianaAsortymentu = [&](TFmQORDrzewkoAsortymentow&, bool kursor) { zdarzenia.push_back(kursor); };
    QWidget* obszar = d->GrAsortymenty->viewport();
    const auto srodek = [&](const QString& nazwa) {
        return d->GrAsortymenty->visualRect(d->PodajModel()->index(Wiersz(*d, nazwa), 0)).center() +
               QPoint(40, 0);
    };
    QTest::mouseClick(obszar, Qt::LeftButton, {}, srodek(u"Beta"_s));
    ASSERT_NE(d->PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d->PodajBiezacyWezel()->Id, Beta);
    ASSERT_FALSE(zdarzenia.empty());
    // The click moves the cursor to Beta, which is reported first, and then counts as a choice.
    // What lies between the two is left open.
    EXPECT_TRUE(zdarzenia.front());
    EXPECT_FALSE(zdarzenia.back());
    // A click on the current row moves nothing and is still a choice.
    zdarzenia.clear();
    QTest::mouseClick(obszar, Qt::LeftButton, {}, srodek(u"Beta"_s));
    // The list has to be exactly one false: no cursor move is reported when the row stays the
    // same.
    EXPECT_EQ(zdarzenia, std::vector<bool>{false});
}

TEST_P(WykazAsortymentowZDrzewkiemTest, TheTitleSearchAndTotalRowsGrowWithALargeFont)
{
    FLista->Wczytaj();
    QWidget host;
    auto* panel = new QWidget(&host);
    QFont duza = panel->font();
    duza.setPixelSize(28);
    // The font is set on the panel before the tree is made in it, so the rows have to take their
    // height from the font they inherit.
    panel->setFont(duza);
    new QVBoxLayout(panel);
    auto* d = new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, nullptr, panel, FLista.get());
    const int wysokosc = QFontMetrics(duza).height();
    // The casts give the three widgets one type, which the braced list needs. Each height must be
    // more than the text's own, so that a line of 28 pixel letters is not cut off.
    for (QWidget* w : {static_cast<QWidget*>(d->HdAsortymenty), static_cast<QWidget*>(d->GrZnajdz),
                       static_cast<QWidget*>(d->GrRazemKodow)})
        EXPECT_GT(w->height(), wysokosc) << w->objectName().toStdString();
    delete d;
}

TEST_P(WykazAsortymentowZDrzewkiemTest, AddingPlacesTheNewAssortmentUnderTheCurrentRow)
{
    // Adds an assortment through the real form. What to do with the form is registered before the
    // button is pressed, because the press returns only after the form has closed.
    auto dodaj = [&](TOknoDrzewa& okno, const QString& nazwa) {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        OknaTestowe::PodczasOkna<TFmQORFormularzAsortymentu>([nazwa](TFmQORFormularzAsortymentu& f) {
            QApplication::setActiveWindow(&f);
            WpiszIOpusc(f.EdNazwa, nazwa, f.MEdMarza);
            OknaTestowe::Klawisz(&f, Qt::Key_F2);
            // If F2 did not save and close the form, it is closed here, so the test fails on the
            // checks that follow instead of waiting for ever.
            if (f.isVisible())
                f.done(2);
        });
        okno.Nacisnij(u"Ins"_s);
    };
    FLista->PseudoGalezie = true;
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    // With the root current the new assortment gets no parent, so its node hangs straight below
    // the root.
    okno->PodajDrzewko()->UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    dodaj(*okno, u"Nowy główny"_s);
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Nowy główny"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Rodzic->Rodzaj, TQORAsTreeNode::Korzen);
    // On a leaf the leaf becomes a branch with the new assortment below it, shown expanded.
    Idz(*okno, u"Beta"_s);
    dodaj(*okno, u"Pod Betą"_s);
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Pod Betą"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Rodzic->Nazwa, u"Beta"_s);
    // Beta was stored as a leaf. Adding below it changes the kind of its node, and the new row can
    // be current only because Beta was expanded too.
    EXPECT_EQ(d.PodajBiezacyWezel()->Rodzic->Rodzaj, TQORAsTreeNode::Galaz);
    // Not on a pseudo branch.
    Idz(*okno, u"<bez podasortymentów>"_s);
    // A pseudo row stands for the goods held directly by its branch and is no assortment, so
    // nothing can be placed under it.
    EXPECT_FALSE(Przycisk(*okno, "Ins").GetEnabled());
}

// The tree has no "Wys. na SI" column to offer, and without goods counts no count column either.
TEST_P(WykazAsortymentowZDrzewkiemTest, TheColumnSettingsOfferOnlyTheColumnsTheTreeCanShow)
{
    // The old list was made under the former rights, so it is dropped and a new one is made after
    // the change.
    FLista.reset();
    ZPrawami({7, 156});
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    for (const bool ilosci : {false, true}) {
        SCOPED_TRACE(ilosci);
        // The switch is set before the window opens, since it decides whether the goods count is
        // among the columns at all.
        FLista->Ilosci = ilosci;
        auto okno = Okno(0);
        TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
        EXPECT_EQ(d.HdAsortymenty->GetSections().Find(u"WysylanychNaSI"_s), nullptr);
        std::map<QString, bool> oferowane;
        OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([&](TFmQORKonfiguracjaKolumn& k) {
            for (int i = 0; i < k.KolumnyDomyslne.PodajIlosc(); ++i) {
                const TQORKonfKolumna& c = *k.KolumnyDomyslne.PodajKolumne(i);
                // Columns that are always hidden are not a choice for the user and are left out;
                // the rest are noted with their visibility.
                if (!c.ZawszeUkryta)
                    oferowane[c.Nazwa] = c.Widoczna;
            }
            k.done(2);
        });
        d.GrAsortymenty->setFocus();
        okno->UstawStanKontrolek();
        okno->Nacisnij(u"Kolumny"_s);
        // An empty map would mean that the settings window never opened, and the zero counts below
        // would then pass without checking anything.
        ASSERT_FALSE(oferowane.empty());
        EXPECT_EQ(oferowane.count(u"WysylanychNaSI"_s), 0u);
        EXPECT_EQ(oferowane.count(u"Towarow"_s), ilosci ? 1u : 0u);
        // Param1 is offered in both passes, which shows that the missing columns were left out one
        // by one.
        EXPECT_EQ(oferowane.count(u"Param1"_s), 1u);
    }
}

TEST_P(WykazAsortymentowZDrzewkiemTest, DeletingRefusesBranchesAndAssortmentsInUse)
{
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    Rozwin(d, u"Alfa"_s);
    Idz(*okno, u"Alfa"_s);
    {
        // No answer is prepared because a branch is refused before any question: the single box is
        // the refusal itself.
        OknaTestowe::TOdpowiedzi odpowiedzi;
        okno->Nacisnij(u"Del"_s);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
                  u"Nie można usuwać asortymentów zawierających inne asortymenty"_s);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Usuwanie asortymentu"_s);
    }
    // One article of goods in Abc is enough to keep it from being deleted, though it has no
    // assortments below it.
    DodajTowar(u"T1"_s, {{u"AsId"_s, Abc}});
    Idz(*okno, u"Abc"_s);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        okno->Nacisnij(u"Del"_s);
        // Here the user is asked first and the refusal follows as a second box, unlike the branch
        // above.
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno usunąć asortyment \"Abc\"?"_s);
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 292);
    }
    EXPECT_EQ(Liczba(u"select count(*) from Asort"_s), 5);
    // Five rows are the root, Alfa, Abc, Xyz and Beta. Gamma is not among them because Xyz was
    // never opened.
    EXPECT_EQ(Wiersze(d).size(), 5);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    // The root row is not offered.
    d.UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*okno, "Del").GetEnabled());
}

TEST_P(WykazAsortymentowZDrzewkiemTest, F10SwitchesThePseudoBranchesInBrowseModeAndIsRemembered)
{
    {
        auto okno = Okno(0);
        EXPECT_TRUE(okno->PanFiltry->isVisible());
        EXPECT_FALSE(okno->CbWyswietlacGaleziePozostale->isChecked());
        OknaTestowe::Klawisz(okno->PodajDrzewko()->GrAsortymenty, Qt::Key_F10);
        EXPECT_TRUE(okno->CbWyswietlacGaleziePozostale->isChecked());
        Rozwin(*okno->PodajDrzewko(), u"Alfa"_s);
        EXPECT_GE(Wiersz(*okno->PodajDrzewko(), u"<bez podasortymentów>"_s), 0);
        // The settings are saved by hand, so the next window has something to read besides what
        // the list module holds.
        okno->ZapiszUstawienia();
    }
    // A new list module starts without the switch and without Alfa open, so whatever the next
    // window shows comes from the stored settings.
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    {
        auto okno = Okno(0);
        EXPECT_TRUE(okno->CbWyswietlacGaleziePozostale->isChecked());
        // The expanded branch came back too.
        EXPECT_GE(Wiersz(*okno->PodajDrzewko(), u"<bez podasortymentów>"_s), 0);
    }
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    // When choosing one assortment the panel with the check box is hidden, and F10 has to leave
    // the pseudo branches off as well.
    auto okno = Okno(1);
    EXPECT_FALSE(okno->PanFiltry->isVisible());
    OknaTestowe::Klawisz(okno->PodajDrzewko()->GrAsortymenty, Qt::Key_F10);
    EXPECT_FALSE(FLista->PseudoGalezie);
}

// The buttons the window inherits speak in its own words and translations: its F9 filter is plain "Kontekst".
TEST_P(WykazAsortymentowZDrzewkiemTest, InheritedButtonsTakeTheWindowsOwnTexts)
{
    // The window made here lives until the end of the whole statement, long enough for its
    // button's text to be read.
    EXPECT_EQ(Przycisk(*Okno(0), "Kontekst").GetText(), u"Kontekst"_s);
    // Each line of the test language holds the form, the key of the text and the translation,
    // parted by tabs. The two filter buttons have keys of their own, so a mixed-up key would show
    // as the wrong word below.
    const TJezykTestowy jezyk("QorWyDok_FQorWyAx\tStatBarButtons1Text_00013\tClone\n"
                              "QorWyDok_FQorWyAx\tStatBarButtons1Text_00015\tFilter\n"
                              "QorWyDok_FQorWyAx\tStatBarButtonsKontekstText\tColumn filter\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    // The window has to be made while the test language is loaded, because the first one already
    // carries the untranslated texts.
    auto okno = Okno(0);
    EXPECT_EQ(Przycisk(*okno, "Klonuj").GetText(), u"Clone"_s);
    EXPECT_EQ(Przycisk(*okno, "Kontekst").GetText(), u"Filter"_s);
    EXPECT_EQ(Przycisk(*okno, "KontekstKol").GetText(), u"Column filter"_s);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, ExpandedBranchesAreKeptPerDatabaseUnderTheModeKey)
{
    {
        auto okno = Okno(1);
        Rozwin(*okno->PodajDrzewko(), u"Alfa"_s);
        okno->ZapiszUstawienia();
    }
    // Branches are stored in the group of the window's mode, here the one ending in WN for mode 1,
    // under names that begin with the database. Entries are a count and then numbered values from
    // 0.
    const QString nazwa = Baza().GetNazwaBazy();
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(u"Wykazy/DrzewkoAsortymentow_WN"_s);
    const QString przedrostek = u"Exp_"_s + Ustawienia::CzescKlucza(nazwa) + u"_"_s;
    // An SQLite database is a path: its separators would make groups of the value's name.
    EXPECT_FALSE(przedrostek.contains(u'/'));
    // Two branches are stored: the root as entry 0, opened by Okno, and Alfa as entry 1.
    EXPECT_EQ(rejestr->value(przedrostek + u"cnt"_s).toInt(), 2);
    EXPECT_EQ(rejestr->value(przedrostek + u"1"_s).toInt(), Alfa);
    // Another database's branches are its own.
    rejestr->setValue(u"Exp_inna_cnt"_s, 1);
    rejestr->setValue(u"Exp_inna_0"_s, Xyz);
    // A count of 0 says that this database has no open branch. The numbered entries remain but
    // must not be read past the count.
    rejestr->setValue(przedrostek + u"cnt"_s, 0);
    rejestr->endGroup();
    // The settings object is released before the next window opens, so that the changed values are
    // written and can be read.
    rejestr.reset();
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    auto okno = Okno(1);
    // Abc would have a row only if Alfa were open, which neither this database's empty list nor
    // the other's entry for Xyz allows.
    EXPECT_EQ(Wiersz(*okno->PodajDrzewko(), u"Abc"_s), -1);
}

// Nothing stored leaves the branches as the list module holds them: a first window shows the root closed,
// and a database whose branches were never stored keeps none of another database's.
TEST_P(WykazAsortymentowZDrzewkiemTest, WithoutStoredBranchesTheTreeOpensAsTheListModuleHoldsIt)
{
    {
        // The window is opened without the Okno helper on purpose: that one would add the root to
        // the expanded branches, and here the list has to hold none.
        auto okno = OtworzWykaz<TOknoDrzewa>(*FLista, 0);
        EXPECT_EQ(Wiersze(*okno->PodajDrzewko()), QStringList{u"<wszystkie asortymenty>"_s});
        okno->ZapiszUstawienia();
    }
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(u"Wykazy/DrzewkoAsortymentow_PN"_s);
    const QString przedrostek = u"Exp_"_s + Ustawienia::CzescKlucza(Baza().GetNazwaBazy()) + u"_"_s;
    // Saving above wrote entries for this database. They are removed so that it looks as if its
    // branches had never been stored, while the group itself still holds another database's.
    rejestr->remove(przedrostek + u"cnt"_s);
    rejestr->remove(przedrostek + u"0"_s);
    rejestr->setValue(u"Exp_inna_cnt"_s, 1);
    rejestr->setValue(u"Exp_inna_0"_s, -1);
    rejestr->endGroup();
    rejestr.reset();
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    FLista->Rozwiniete->Add(-1);
    auto okno = OtworzWykaz<TOknoDrzewa>(*FLista, 0);
    // The root stays closed although the other database lists it as open and the list module was
    // given it as well.
    EXPECT_EQ(Wiersze(*okno->PodajDrzewko()), QStringList{u"<wszystkie asortymenty>"_s});
}

} // namespace

namespace
{

// Adds a clock that stands still until a test moves it. The tree measures both the life of the
// search text and the shortest drag with it, so the limits can be met to the millisecond.
class SzukanieIPrzenoszenieAsortymentowTest : public WykazAsortymentowZDrzewkiemTest
{
protected:
    void SetUp() override
    {
        WykazAsortymentowZDrzewkiemTest::SetUp();
        if (IsSkipped())
            return;
        // The clock reads the member at each call, so a test has only to add to FCzas. The
        // inherited TearDown takes the clock away again.
        TFmQORDrzewkoAsortymentow::UstawZegar([this] { return FCzas; });
    }
    // Letters go in one by one, as from the keyboard, because each may be accepted or dropped
    // depending on the text so far.
    static void Pisz(TFmQORDrzewkoAsortymentow& d, const QString& tekst)
    {
        for (QChar z : tekst)
            d.SzukajZnaku(z);
    }
    // Moves the cursor of a tree that has no list window around it, so there are no buttons to
    // work out again.
    static void Idz2(TFmQORDrzewkoAsortymentow& d, const QString& nazwa)
    {
        d.UstawBiezacyWiersz(Wiersz(d, nazwa));
    }
    // Counts milliseconds. The starting value does not matter, since only differences are
    // compared.
    qint64 FCzas = 1000;
};

TRELVO_NA_OBU_SILNIKACH(SzukanieIPrzenoszenieAsortymentowTest);

TEST_P(SzukanieIPrzenoszenieAsortymentowTest, TypingFindsByTheBeginningOfANameAndForgetsAfterTheTimeout)
{
    // Łódki lies below Xyz inside Alfa, so finding it later has to open two levels.
    Nowy(u"Łódki"_s, Xyz);
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    // A leading blank starts nothing; "ab" finds Abc inside the collapsed Alfa, which opens.
    Pisz(d, u" ab"_s);
    EXPECT_EQ(d.PodajSzukany(), u"ab"_s);
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    EXPECT_TRUE(d.GrZnajdz->isVisibleTo(okno.get()));
    // A letter no name continues is dropped; backspace goes back one and to the first match.
    Pisz(d, u"q"_s);
    EXPECT_EQ(d.PodajSzukany(), u"ab"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    Pisz(d, QString(QChar(8)));
    // Character 8 is backspace. With "a" left the search starts over from the top of the tree,
    // where Alfa comes before its own child Abc.
    EXPECT_EQ(d.PodajSzukany(), u"a"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Alfa"_s);
    // Next and previous never wrap.
    EXPECT_FALSE(d.SzukajAsortymentu(false, true));
    // The first argument chooses the direction: true goes on to Abc, the last name beginning with
    // "a", and false goes back. From there no next match is left, so the next button is off and
    // the previous one on.
    EXPECT_TRUE(d.SzukajAsortymentu(true, false));
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    EXPECT_FALSE(d.SzukajAsortymentu(true, true));
    okno->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*okno, "NastepnyZnaleziony").GetEnabled());
    EXPECT_TRUE(Przycisk(*okno, "PoprzedniZnaleziony").GetEnabled());
    // From a branch's "<bez podasortymentów>" row the branch is the previous match and its children follow.
    OknaTestowe::Klawisz(d.GrAsortymenty, Qt::Key_F10);
    Pisz(d, u"a"_s);
    // This finds the first pseudo row, which is Alfa's. It matches nothing itself but has a place
    // in the order: after Alfa and before Abc.
    Idz(*okno, u"<bez podasortymentów>"_s, TQORAsTreeNode::PseudoGalaz);
    EXPECT_TRUE(d.SzukajAsortymentu(true, false));
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    Idz(*okno, u"<bez podasortymentów>"_s, TQORAsTreeNode::PseudoGalaz);
    EXPECT_TRUE(d.SzukajAsortymentu(false, false));
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Alfa"_s);
    // Letters compare as the lists sort them, so a Polish capital matches a small letter.
    d.WyczyscSzukanie(true);
    Pisz(d, u"łó"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Łódki"_s);
    // The root and the pseudo rows never match.
    d.WyczyscSzukanie(true);
    Pisz(d, u"<"_s);
    // No name of an assortment begins with this sign, though the root and pseudo rows do, so the
    // letter is dropped and the text stays empty.
    EXPECT_TRUE(d.PodajSzukany().isEmpty());
    // The text lives "Timeout" seconds after the last key while the tree has the focus.
    Pisz(d, u"b"_s);
    d.GrAsortymenty->setFocus();
    // The lifetime is tested for a tree that has the focus, and losing the focus is a way of its
    // own to end the search, so the focus is made certain first.
    ASSERT_EQ(QApplication::focusWidget(), d.GrAsortymenty);
    UstawieniaWykazow::Opcje().Timeout = 10;
    // With a limit of 10 seconds the text is still there after 9900 ms and is gone after 200 more,
    // at 10100 ms. The timer's handler is called directly, so no real time passes.
    FCzas += 9900;
    d.TimerKasowaniePrzeszukiwarkiTimer();
    EXPECT_EQ(d.PodajSzukany(), u"b"_s);
    FCzas += 200;
    d.TimerKasowaniePrzeszukiwarkiTimer();
    EXPECT_TRUE(d.PodajSzukany().isEmpty());
    // Leaving the tree ends it at once.
    Pisz(d, u"b"_s);
    okno->CbWyswietlacGaleziePozostale->setFocusPolicy(Qt::StrongFocus);
    okno->CbWyswietlacGaleziePozostale->setFocus();
    // The clock did not move after the last letter, so it is the change of focus that cleared the
    // text.
    EXPECT_TRUE(d.PodajSzukany().isEmpty());
}

TEST_P(SzukanieIPrzenoszenieAsortymentowTest, AHostsReloadKeepsTheCutTheSearchTextAndTheCurrentRow)
{
    // A host like the goods list: moving through its own event, the search kept across its reloads.
    FLista->Rozwiniete->Add(-1);
    FLista->Wczytaj();
    QWidget host;
    auto* panel = new QWidget(&host);
    new QVBoxLayout(panel);
    auto* d = new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, nullptr, panel, FLista.get());
    // A tree outside the list window does not search until its host turns searching on.
    d->Szukanie = true;
    int przeniesienia = 0;
    d->OnPrzeniesiono = [&](TFmQORDrzewkoAsortymentow&) { ++przeniesienia; };
    d->OdswiezDrzewko();
    host.show();
    Pisz(*d, u"ab"_s);
    ASSERT_EQ(d->PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    ASSERT_TRUE(d->WytnijAsortyment(false));
    // The reload as a host does it, and the order matters: the cut is kept or dropped first, the
    // tree is locked, the way to the current row is noted while the old nodes exist, and only then
    // is the list loaded. The search text is fitted to the new names before unlocking. The list's
    // tracked entries are cleared last.
    auto przeladuj = [&](bool zachowajWyciecie) {
        if (zachowajWyciecie)
            d->ZakonczPrzeciaganie();
        else
            d->PrzerwijPrzeciaganie();
        d->Zablokuj(true);
        d->WypelnijIndeksSciezki();
        FLista->Wczytaj();
        d->DopasujSzukanie();
        d->Odblokuj();
        FLista->Sledzone.clear();
    };
    przeladuj(true);
    EXPECT_EQ(d->PodajWycietyAsortyment(), Abc);
    EXPECT_EQ(d->PodajSzukany(), u"ab"_s);
    ASSERT_NE(d->PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d->PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    const int nazwa = d->HdAsortymenty->GetSections().Find(u"Nazwa"_s)->GetIndex();
    // The cut row keeps its own green text through the reload, even while it is the current row.
    EXPECT_EQ(d->PodajModel()->index(d->PodajBiezacyWiersz(), nazwa).data(Qt::ForegroundRole).value<QColor>(),
              QColor(127, 255, 127));
    // Renamed meanwhile, the text is cut to what still matches.
    Baza().ExecSQL(u"update Asort set Nazwa = 'Aqq' where AsId = :I"_s, {{u"I"_s, Abc}});
    // After the rename no name begins with "ab", but Alfa and Aqq still begin with "a", so one
    // letter is taken off and not the whole text. This pass also gives up the cut.
    przeladuj(false);
    EXPECT_EQ(d->PodajWycietyAsortyment(), -1);
    EXPECT_EQ(d->PodajSzukany(), u"a"_s);
    // Moving is offered to this host through its event, which a saved move fires.
    Idz2(*d, u"Beta"_s);
    ASSERT_TRUE(d->WytnijAsortyment(false));
    Idz2(*d, u"Alfa"_s);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        // The move of Beta under Alfa is confirmed with the one prepared answer, and the host is
        // told exactly once.
        EXPECT_TRUE(d->WklejAsortyment(false));
    }
    EXPECT_EQ(przeniesienia, 1);
    // The row action outside the list window clicks the button the host names.
    TMStatusButtonBar bar(&host);
    TMStatusButton* szczegoly = bar.AddButton(u"Szczegoly"_s, u"Szczegóły"_s, QKeySequence(Qt::Key_F7));
    int klikniecia = 0;
    // The counter grows only when the button pressed is the one that the host named, so a click on
    // any other would leave it at 0.
    bar.SetOnButtonClick([&](TMStatusButton* p, bool& obsluzony) {
        klikniecia += p == szczegoly;
        obsluzony = true;
    });
    d->OnPodajPrzyciskAkcji = [&](TFmQORDrzewkoAsortymentow&, TMStatusButton*& p) { p = szczegoly; };
    d->WykonajAkcjeWiersza(Wiersz(*d, u"Beta"_s), false);
    EXPECT_EQ(klikniecia, 1);
    // The list has to stand on the row acted on by then, because the button's action works on the
    // list's current element.
    EXPECT_EQ(FLista->PodajId(), Beta);
    delete d;
}

TEST_P(SzukanieIPrzenoszenieAsortymentowTest, TargetsAndRightsDecideWhatMayBeCutAndPasted)
{
    struct TPrzypadek {
        const char* Przenoszony;
        const char* Cel;
        int Rodzaj;
        std::vector<int> Prawa;
        bool Wytnij;
        bool Wklej;
    };
    // Right 7 allows each move that makes sense, and the first cases show targets refused for the
    // shape of the tree alone. Right 134 covers sub-assortments and so fails where either end is
    // the top level. Right 133 lets Beta be cut, but does not let it be pasted under Alfa.
    const TPrzypadek przypadki[] = {
        {"Abc", "Alfa", -1, {7}, true, false},                     // its own parent
        {"Abc", "Abc", -1, {7}, true, false},                      // itself
        {"Alfa", "Gamma", -1, {7}, true, false},                   // a descendant
        {"Abc", "<bez podasortymentów>", -1, {7}, true, false},    // a pseudo row
        {"Abc", "<wszystkie asortymenty>", -1, {7}, true, true},   // sub-assortment to the top
        {"Beta", "<wszystkie asortymenty>", -1, {7}, true, false}, // top-level already
        {"Abc", "Beta", -1, {7}, true, true},
        {"Abc", "Beta", -1, {134}, true, true},                     // 134 alone pastes under one
        {"Abc", "<wszystkie asortymenty>", -1, {134}, true, false}, // but not under the root
        {"Beta", "Alfa", -1, {134}, false, false},                  // nor cuts a top-level one
        {"Beta", "Alfa", -1, {133}, true, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.Przenoszony) + " -> " + p.Cel);
        // Rights are changed before the list and the window are made, so both start with those of
        // the case.
        ZPrawami(p.Prawa);
        FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
        FLista->PseudoGalezie = true;
        FLista->Rozwiniete->Add(-1);
        // Alfa and Xyz are opened in advance because a case may name a row as deep as Gamma, and a
        // row that is not visible cannot be made current.
        FLista->Rozwiniete->Add(Alfa);
        FLista->Rozwiniete->Add(Xyz);
        auto okno = Okno(0);
        TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
        Idz(*okno, QString::fromUtf8(p.Przenoszony));
        EXPECT_EQ(Przycisk(*okno, "PrzeniesTen").GetEnabled(), p.Wytnij);
        okno->Nacisnij(u"PrzeniesTen"_s);
        // The button is pressed even when it is off. The cut assortment's number is -1 when there
        // is none, so this checks that the press had no effect.
        EXPECT_EQ(d.PodajWycietyAsortyment() >= 0, p.Wytnij);
        if (!p.Wytnij)
            continue;
        Idz(*okno, QString::fromUtf8(p.Cel));
        EXPECT_EQ(Przycisk(*okno, "PrzeniesTu").GetEnabled(), p.Wklej);
        // While something is cut, the cancel button turns into the way out of the move, and its
        // first press must not close the window.
        EXPECT_EQ(Przycisk(*okno, "Anuluj").GetText(), u"Nie przenoś"_s);
        // "Nie przenoś" drops the mark and the window stays.
        okno->Nacisnij(u"Anuluj"_s);
        EXPECT_EQ(d.PodajWycietyAsortyment(), -1);
        EXPECT_TRUE(okno->isVisible());
    }
    // With the goods managed by the outside head-office system nothing starts.
    ZPrawami({7});
    // Management from outside needs both the exchange switch and the stored setting, and the
    // groups are loaded again for the latter to count. Right 7 alone would have allowed the move.
    W().WymianaZCentrala = true;
    FPolaczenie->ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, u"1"_s);
    W().WczytajWszystkieGrupy();
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    auto okno = Okno(0);
    Idz(*okno, u"Beta"_s);
    EXPECT_FALSE(okno->PodajDrzewko()->WytnijAsortyment(true));
    // Cutting and dragging are separate ways into a move, so each has to refuse by itself.
    EXPECT_FALSE(okno->PodajDrzewko()->RozpocznijPrzeciaganie(Wiersz(*okno->PodajDrzewko(), u"Beta"_s)));
}

TEST_P(SzukanieIPrzenoszenieAsortymentowTest, ADropAsksSavesAndShowsTheMovedAssortmentUnderItsParent)
{
    // A hidden target is needed for the longer question and to see whether hiding passes down to
    // what is moved there.
    const int ukryty = Nowy(u"Ukryty"_s, -1, true);
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    Rozwin(d, u"Alfa"_s);
    const int abc = Wiersz(d, u"Abc"_s);
    ASSERT_TRUE(d.RozpocznijPrzeciaganie(abc));
    // A drop within 500 ms is a click that slipped.
    FCzas += 499;
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        Upusc(d, Wiersz(d, u"Ukryty"_s));
        // At 499 ms the drop asks nothing, but the drag is not over: the next drop works without
        // picking Abc up again.
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
    }
    FCzas += 1;
    // The clock now stands at exactly 500 ms, where a drop counts, so Alfa is refused for being
    // Abc's parent already and not for the time.
    EXPECT_FALSE(d.CzyMoznaUpuscic(Wiersz(d, u"Alfa"_s)));
    {
        // No leaves the tree as it was.
        OknaTestowe::TOdpowiedzi odpowiedzi({7});
        Upusc(d, Wiersz(d, u"Ukryty"_s));
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Przenoszenie asortymentu"_s);
        // The part about panels is there because the target is hidden; it warns that the moved
        // subtree will be hidden too.
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
                  u"Czy na pewno chcesz przenieść asortyment \"Abc\"\r\n"
                  "wraz z całą zawartością - wszystkimi jego towarami i podasortymentami\r\n"
                  "do asortymentu \"Ukryty\" ?\r\n"
                  "\r\nPonieważ asortyment docelowy jest ukryty na panelach Kasix,\r\n"
                  "przenoszony asortyment i jego podasortymenty zostaną również ukryte.\r\n"
                  "Kontynuować?\r\n"_s);
        // The link is read straight from the database: Abc still has Alfa's number as its parent,
        // so the refused question saved nothing.
        EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1052 and Id = :I and Sciezka = :R"_s,
                         {{u"I"_s, Abc}, {u"R"_s, QString::number(Alfa)}}),
                  1);
    }
    // Cut and paste: Yes saves, the subtree is hidden with its new parent, and the moved assortment is
    // current under its expanded parent.
    Idz(*okno, u"Abc"_s);
    ASSERT_TRUE(d.WytnijAsortyment(false));
    Idz(*okno, u"Ukryty"_s);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        EXPECT_TRUE(d.WklejAsortyment(false));
    }
    // The assortment is read by a module of its own, so the checks see what was stored and not
    // what the tree remembers.
    auto abcZapisany = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &W());
    abcZapisany->Wczytaj(Abc);
    EXPECT_EQ(abcZapisany->PodajRodzica(), ukryty);
    EXPECT_TRUE(abcZapisany->CzyUkrytyNaPanelach());
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    // Ukryty had no children before, so showing Abc under it means that the tree was loaded again,
    // the new branch opened and the cursor put on the moved row.
    EXPECT_EQ(d.PodajBiezacyWezel()->Id, Abc);
    EXPECT_TRUE(d.PodajBiezacyWezel()->Rodzic->Rozwiniety);
    EXPECT_EQ(d.PodajWycietyAsortyment(), -1);
    // A sub-assortment dropped on the root becomes a top-level one.
    ASSERT_TRUE(d.RozpocznijPrzeciaganie(Wiersz(d, u"Abc"_s)));
    FCzas += 600;
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    // Row 0 is the root, and 600 ms is past the limit, so this drop counts. The parent read back
    // is -1, meaning none.
    Upusc(d, 0);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_TRUE(
        odpowiedzi.Pytania[0].Tekst.endsWith(u"tak, żeby się stał jednym z głównych asortymentów?"_s));
    abcZapisany->Wczytaj(Abc);
    EXPECT_EQ(abcZapisany->PodajRodzica(), -1);
}

TEST_P(SzukanieIPrzenoszenieAsortymentowTest, AFailedSaveRollsBackAndShowsTheStoredTree)
{
    // The assortments were stamped long before the window opened, so no stamp tells it of the change below:
    // only the failed save does.
    Baza().ZapiszWartoscKonfiguracji(
        u"ZmianyKonfiguracji"_s, u"Asortymenty"_s,
        TdtTools::ToString(Baza().PobierzCzasSerwera() - 1.0, TdtTools::dtfCompact));
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    Rozwin(d, u"Alfa"_s);
    Idz(*okno, u"Xyz"_s);
    ASSERT_TRUE(d.WytnijAsortyment(false));
    Idz(*okno, u"Beta"_s);
    // The assortment goes away while the user reads the question.
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString&, const QString&, int) {
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1052 and Id = :I"_s, {{u"I"_s, Gamma}});
        Baza().ExecSQL(u"delete from Asort where AsId = :I"_s, {{u"I"_s, Gamma}});
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1052 and Id = :I"_s, {{u"I"_s, Xyz}});
        Baza().ExecSQL(u"delete from Asort where AsId = :I"_s, {{u"I"_s, Xyz}});
        return 6;
    });
    // The error is not swallowed: it reaches the caller of the paste with its code, after the tree
    // has put itself in order.
    EXPECT_EQ(KodBledu([&] { d.WklejAsortyment(false); }), 2001);
    // The former handler goes back at once, since this one would delete again at the next
    // question.
    TxTools::UstawObslugeMsgBox(poprzednia);
    // A tree left locked by the error would stop following its list, and a cut left behind would
    // point at an assortment that no longer exists.
    EXPECT_FALSE(d.CzyZablokowany());
    EXPECT_EQ(d.PodajWycietyAsortyment(), -1);
    // The tree shows what is stored: Xyz is gone, Beta has no sub-assortment.
    EXPECT_EQ(Wiersz(d, u"Xyz"_s), -1);
    EXPECT_EQ(okno->windowTitle(), u"Asortymenty / znaleziono: 3"_s);
    // No parent link to Beta may remain, so the whole save was undone and not just its last step.
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1052 and Sciezka = :B"_s,
                     {{u"B"_s, QString::number(Beta)}}),
              0);
}

TEST_P(SzukanieIPrzenoszenieAsortymentowTest, DraggingScrollsAndOpensABranchOnTheDragTimersTicks)
{
    // Forty more top-level rows in a window 300 pixels high make sure that there is something to
    // scroll.
    for (int i = 0; i < 40; ++i)
        Nowy(u"Pozycja %1"_s.arg(i, 2, 10, QChar(u'0')));
    auto okno = Okno(0);
    okno->resize(600, 300);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    QScrollBar* pasek = d.GrAsortymenty->verticalScrollBar();
    pasek->setValue(pasek->maximum());
    // The eight ticks scroll five rows in all, so with more than ten rows above, the top is not
    // reached and cannot cut the count short.
    ASSERT_GT(pasek->value(), 10);
    ASSERT_TRUE(d.RozpocznijPrzeciaganie(Wiersz(d, u"Beta"_s)));
    // Above the grid: a row at once, the next after four ticks of 100 ms, then one every tick.
    QList<int> przewiniecia;
    int poprzednia = pasek->value();
    for (int tik = 0; tik < 8; ++tik) {
        // The point lies five pixels above the grid. Each call stands for one tick of the drag
        // timer, so the clock does not have to move.
        d.KrokPrzeciagania(QPoint(10, -5));
        przewiniecia << poprzednia - pasek->value();
        poprzednia = pasek->value();
    }
    // The position before minus the position after is positive when scrolling up. The first tick
    // moves one row, the next three none, and from the fifth on each moves one.
    EXPECT_EQ(przewiniecia, (QList<int>{1, 0, 0, 0, 1, 1, 1, 1}));
    // Resting on a collapsed branch's name opens it seven ticks after the mouse came onto it; resting on
    // another column of its row opens nothing.
    pasek->setValue(0);
    const QModelIndex alfa = d.PodajModel()->index(Wiersz(d, u"Alfa"_s), 0);
    const int id = d.HdAsortymenty->GetSections().IndexOf(d.HdAsortymenty->GetSections().Find(u"AsId"_s));
    ASSERT_FALSE(d.HdAsortymenty->isSectionHidden(id));
    const QPoint naId = d.GrAsortymenty->visualRect(alfa.siblingAtColumn(id)).center();
    // Ten ticks are more than the name needs to open the branch, so time cannot be the reason that
    // it stays closed here.
    for (int tik = 0; tik < 10; ++tik)
        d.KrokPrzeciagania(naId);
    EXPECT_FALSE(d.PodajListe()->PodajKorzen()->ZnajdzWezel(Alfa)->Rozwiniety);
    const QPoint naNazwie = d.GrAsortymenty->visualRect(alfa).center();
    // The first tick is the mouse coming onto the name and the other six are waiting, so the
    // branch is still closed after all seven. The eighth call is the seventh tick after arrival
    // and opens it.
    for (int tik = 0; tik < 7; ++tik) {
        d.KrokPrzeciagania(naNazwie);
        EXPECT_FALSE(d.PodajListe()->PodajKorzen()->ZnajdzWezel(Alfa)->Rozwiniety) << tik;
    }
    d.KrokPrzeciagania(naNazwie);
    EXPECT_TRUE(d.PodajListe()->PodajKorzen()->ZnajdzWezel(Alfa)->Rozwiniety);
}

} // namespace
