/*
 * Tests the window that compares goods across shops: a goods grid on the left and, level with it,
 * a shop grid with one column per shop or per group of shops. Cell values come from a worker; a
 * timer step queues requests for the rows in view and takes in the responses, and a cell reads "?"
 * until its value is there. The fixture builds a head office module, a goods list on it and the
 * window on that list, and tears them down in reverse. Tests mostly run the timer step by hand, so
 * that they need not wait for the timer.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/ui/FmQORFiltrKthParam.h"
#include "framework/OknoEdycjiElementu.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "framework/ui/WydrukWykazu.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/QORPGSKwerenda.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"
#include "tests/support/JezykTestowy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariant>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace
{

using TOknoPorownania = TFmQORWykazTowPorownanieGrupSklepow;

// Holds the modules under the window and the helpers that fill the database, open the window and
// wait for its cells. A test inserts its shops, parameters and goods before it calls Okno, because
// the columns and rows are read when the window is prepared.
class PorownanieGrupSklepowTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip raised in the base SetUp leaves only that function, so this one has to return by
        // itself before it touches anything the base did not prepare.
        if (IsSkipped())
            return;
        ZarejestrujOknaTowarow();
        ZPrawami({13, 26, 154, 296, 297});
        FOdpowiedzi = std::make_unique<OknaTestowe::TOdpowiedzi>();
    }
    void TearDown() override
    {
        // The window stands on the list and the list on the head office module, so they are
        // released in that order. The recorder of message boxes goes after them, which lets it
        // still catch a message shown while the window closes.
        FOkno.reset();
        FLista.reset();
        FCentrala.reset();
        FOdpowiedzi.reset();
        FormularzeSlownikowTest::TearDown();
    }
    // Adds a contractor and a shop row under the same id and returns that id. The name is "Sklep "
    // plus the short name, so an empty short name leaves just the word "Sklep" with a trailing
    // space.
    int Sklep(const QString& skrot, int numer)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values (:N, :S)"_s,
                       {{u"N"_s, u"Sklep "_s + skrot}, {u"S"_s, skrot}});
        const int id = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:S, :N)"_s,
                       {{u"S"_s, id}, {u"N"_s, numer}});
        return id;
    }
    // A shop parameter with its values in order; `sklepy`[i] hold the value i.
    int Parametr(const QString& nazwa, const QStringList& wartosci,
                 const std::vector<std::vector<int>>& sklepy)
    {
        // The running counter gives each parameter the next place in the order, so parameters are
        // listed as the test created them.
        Baza().ExecSQL(u"insert into KthParam (Nazwa, Kolejnosc, Wymagany) values (:N, :K, 0)"_s,
                       {{u"N"_s, nazwa}, {u"K"_s, FKolejnoscParametrow++}});
        const int id = Baza().PobierzAutoId();
        for (int i = 0; i < wartosci.size(); ++i) {
            Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst) values (:P, :K, :T)"_s,
                           {{u"P"_s, id}, {u"K"_s, i}, {u"T"_s, wartosci[i]}});
            // The ids of the values pile up over all calls in the order of insertion; a test with
            // one parameter can therefore use FWartosci[0] for its first value.
            FWartosci.push_back(Baza().PobierzAutoId());
            // The list of shops may be shorter than the list of values; the values left over exist
            // but belong to no shop.
            if (size_t(i) < sklepy.size())
                for (int sklep : sklepy[size_t(i)])
                    Baza().ExecSQL(u"insert into KthWartosc (KontrId, KPWId) values (:K, :W)"_s,
                                   {{u"K"_s, sklep}, {u"W"_s, FWartosci.back()}});
        }
        return id;
    }
    // Chooses a grouping as a user would. Position 0 means no grouping and the parameters follow
    // from 1. Setting the index alone is not enough here: AkceptujKontrolke is the step that makes
    // the window act on the choice.
    void Grupuj(TOknoPorownania& okno, int pozycja)
    {
        okno.CbGrupowanie->setCurrentIndex(pozycja);
        okno.AkceptujKontrolke(okno.CbGrupowanie);
    }
    // Collects, column by column, the text of the single row of the find strip that belongs to the
    // shop grid: the shop's number, or the count of shops when grouped.
    std::vector<QString> WierszSzukania(TOknoPorownania& okno)
    {
        std::vector<QString> teksty;
        for (int k = 0; k < okno.HdSklepy->GetSections().GetCount(); ++k) {
            QString t;
            okno.GrZnajdzSklepyGetText(k, 0, t);
            teksty.push_back(t);
        }
        return teksty;
    }
    // The comparison window of a head office's goods list, as the list's kind 2 opens it.
    TOknoPorownania& Okno(bool pokaz, int tryb = 0)
    {
        // The installation is marked as a head office just while the module below is created and
        // loads its groups. The mark is removed straight after, so that it does not leak into
        // other tests; each change is synced so that other settings objects see it.
        auto instalacja = Ustawienia::Instalacji();
        instalacja->setValue(u"Instalacja/CentralaSieci"_s, true);
        instalacja->sync();
        FCentrala = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        FCentrala->WczytajWszystkieGrupy();
        instalacja->remove(u"Instalacja/CentralaSieci"_s);
        instalacja->sync();
        // This replaces the list, as the lines above replace the head office module, so a test
        // that opens several windows in a loop resets FOkno at the end of each pass, before the
        // modules under it are exchanged.
        FLista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, FCentrala.get());
        FLista->TrybOkna = 2;
        std::unique_ptr<TOknoWykazu> okno = FLista->UtworzOkno(tryb);
        // The list creates the window as its general type. FOkno takes over the ownership under
        // the concrete type, which the tests need to reach the shop grid and its controls.
        FOkno.reset(dynamic_cast<TOknoPorownania*>(okno.release()));
        EXPECT_NE(FOkno, nullptr);
        // Preparing comes before showing, and it is what fills the shop columns and the data
        // kinds. The height of 1000 leaves room for the 30 rows that some tests want on one
        // screen.
        if (pokaz) {
            FOkno->Przygotuj(true);
            FOkno->resize(1300, 1000);
            FOkno->show();
            QApplication::processEvents();
        }
        return *FOkno;
    }
    // Runs the timer's step until no visible cell waits for its value.
    bool Wczytaj(TOknoPorownania& okno)
    {
        // Ten seconds bound the wait, so a worker that stops answering fails the test instead of
        // hanging it.
        QDeadlineTimer limit(10000);
        while (!limit.hasExpired()) {
            okno.ObsluzOdpowiedzi(false);
            bool pelne = true;
            const int gora = okno.GrDane->GetTopRow();
            // The range ends at the last row of the list when the page is longer than the list.
            // With no rows or no columns nothing is waited for, and the first pass returns true.
            const int koniec =
                std::min(okno.PodajListe()->PodajIlosc(), gora + okno.GrDane->GetVisibleRowCount());
            for (int w = gora; w < koniec; ++w)
                for (int k = 0; k < int(okno.PodajKolumnySklepow().GetCount()); ++k) {
                    QString t;
                    okno.GrSklepyGetText(k, w, t);
                    // One waiting cell is enough to go round again. A failed cell reads "!" and
                    // counts as done, so this helper also ends when requests fail.
                    pelne = pelne && t != u"?"_s;
                }
            if (pelne)
                return true;
            // Gives the worker a chance to run before the next step asks for its responses.
            QThread::yieldCurrentThread();
        }
        return false;
    }
    // Finds the row by the id of the goods, so a test need not know how the list is sorted. It
    // moves the list's current position to that row and leaves it there.
    QString Komorka(TOknoPorownania& okno, int towId, int kolumna)
    {
        EXPECT_TRUE(FLista->ZnajdzElement(towId, -1));
        QString t;
        okno.GrSklepyGetText(kolumna, FLista->PodajPozycje(), t);
        return t;
    }

    std::unique_ptr<OknaTestowe::TOdpowiedzi> FOdpowiedzi;
    int FKolejnoscParametrow = 0;
    // Ids of the parameter values created by Parametr, from which the names of the grouped columns
    // are formed.
    std::vector<int> FWartosci;
    // Declared from the bottom layer up: members are destroyed in reverse, so the window goes
    // before the list and the list before the module, as in TearDown.
    TDmQORWDBase::TModul<TDmQORWDWykazy> FCentrala;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FLista;
    std::unique_ptr<TOknoPorownania> FOkno;
};

TRELVO_NA_OBU_SILNIKACH(PorownanieGrupSklepowTest);

TEST_P(PorownanieGrupSklepowTest, AWindowClosedUnshownStartsNothing)
{
    // The window is created but neither prepared nor shown, so it still has its placeholder column
    // and a single entry in the box of data kinds.
    TOknoPorownania& okno = Okno(false);
    EXPECT_FALSE(okno.CzyWatekDziala());
    EXPECT_FALSE(okno.TimerSklepy->isActive());
    ASSERT_EQ(okno.HdSklepy->GetSections().GetCount(), 1);
    EXPECT_EQ(okno.HdSklepy->GetSections().GetItem(0)->GetName(), u"KolumnaTestowa"_s);
    EXPECT_EQ(okno.CbPole->count(), 1);
    // Destroying it here checks that closing also works when no worker was ever started.
    FOkno.reset();
}

TEST_P(PorownanieGrupSklepowTest, OneColumnPerShopInNumberOrderAndTheUsersWidthsStayUntilAShopIsRenamed)
{
    // The shops are inserted with the numbers 7, 3 and 12, so the expected column order 3, 7, 12
    // can come neither from the ids nor from the order of insertion.
    const int b = Sklep(u"Beta"_s, 7);
    const int a = Sklep(u"Alfa"_s, 3);
    const int c = Sklep(QString(), 12);
    TOknoPorownania& okno = Okno(true);
    TMSections& s = okno.HdSklepy->GetSections();
    ASSERT_EQ(s.GetCount(), 3);
    EXPECT_EQ(s.GetItem(0)->GetName(), u"SklepId"_s + QString::number(a));
    EXPECT_EQ(s.GetItem(1)->GetTitle(), u"Beta"_s);
    // A shop without a short name shows its name.
    EXPECT_EQ(s.GetItem(2)->GetTitle(), u"Sklep"_s);
    EXPECT_EQ(okno.PodajKolumnySklepow().Get(c), 2);
    QString t;
    okno.GrZnajdzSklepyGetText(1, 0, t);
    EXPECT_EQ(t, u"sklep nr 7"_s);
    // Ten data kinds replace the single entry that an unprepared window has.
    EXPECT_EQ(okno.CbPole->count(), 10);
    EXPECT_TRUE(okno.CzyWatekDziala());

    // Titles centred over left-aligned cells; a width kept within 10 and 1000, a drag too.
    EXPECT_EQ(s.GetItem(0)->GetTitleAlignment(), Qt::AlignCenter);
    EXPECT_EQ(s.GetItem(0)->GetAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_FALSE(s.GetItem(0)->GetClickable());
    // A width set by code is cut to 1000. Resizing the header section, as a drag does, is raised
    // from 4 to 10, and both the section object and the header itself must report the corrected
    // width.
    s.GetItem(0)->SetWidth(2000);
    EXPECT_EQ(s.GetItem(0)->GetWidth(), 1000);
    okno.HdSklepy->resizeSection(0, 4);
    EXPECT_EQ(s.GetItem(0)->GetWidth(), 10);
    EXPECT_EQ(okno.HdSklepy->sectionSize(0), 10);
    // The width 177 survives a refresh that finds the same shops. After the rename the columns are
    // built anew, so the width falls back to 100 together with the new title.
    s.GetItem(1)->SetWidth(177);
    okno.Odswiez(true);
    EXPECT_EQ(s.GetItem(1)->GetWidth(), 177);
    Baza().ExecSQL(u"update Kontrahent set Skrot = 'Gamma' where KontrId = :K"_s, {{u"K"_s, b}});
    okno.Odswiez(true);
    EXPECT_EQ(s.GetItem(1)->GetTitle(), u"Gamma"_s);
    EXPECT_EQ(s.GetItem(1)->GetWidth(), 100);
}

TEST_P(PorownanieGrupSklepowTest, TheWorkerFillsEveryVisibleCellWithItsOwnShopsValueAndClosingStopsIt)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int b = Sklep(u"Beta"_s, 2);
    std::vector<int> towary;
    // The names run from T100 to T129, so all have the same length and sort as text in the order
    // of their numbers.
    for (int i = 0; i < 30; ++i)
        towary.push_back(
            DodajTowar(u"T"_s + QString::number(100 + i), {{u"CKU"_s, u"C"_s + QString::number(i)}}));
    // Shop A locks the suppliers of every third goods item, shop B of every fifth.
    for (int i = 0; i < 30; ++i)
        for (const auto& [sklep, co] : {std::pair{a, 3}, std::pair{b, 5}})
            Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId, BlokDostawcow) values (:S, :T, :B)"_s,
                           {{u"S"_s, sklep}, {u"T"_s, towary[size_t(i)]}, {u"B"_s, i % co == 0 ? 1 : 0}});
    TOknoPorownania& okno = Okno(true);
    // All 30 rows are on the screen.
    ASSERT_GE(okno.GrDane->GetVisibleRowCount(), 30);
    ASSERT_EQ(okno.PodajTypyDanych().PodajBiezacyTyp(), 0);
    ASSERT_TRUE(Wczytaj(okno));
    // The two patterns differ on purpose: item 3 is locked in shop A alone, item 5 in shop B alone
    // and item 15 in both, so a value put into the wrong column or row shows up.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const int kolA = okno.PodajKolumnySklepow().Get(a);
        const int kolB = okno.PodajKolumnySklepow().Get(b);
        EXPECT_EQ(Komorka(okno, towary[size_t(i)], kolA), i % 3 == 0 ? u"blokada"_s : QString());
        EXPECT_EQ(Komorka(okno, towary[size_t(i)], kolB), i % 5 == 0 ? u"blokada"_s : QString());
    }
    // Another data kind starts over.
    okno.CbPole->setCurrentIndex(9);
    okno.AkceptujKontrolke(okno.CbPole);
    // The position in the box and the data kind are separate numberings: position 9 holds kind 14.
    EXPECT_EQ(okno.PodajTypyDanych().PodajBiezacyTyp(), 14);
    QString t;
    // No step has run since the change, so the value of the former kind must be gone and the cell
    // must wait again.
    okno.GrSklepyGetText(0, 0, t);
    EXPECT_EQ(t, u"?"_s);
    ASSERT_TRUE(Wczytaj(okno));
    // An ordinary close, with its events processed, must stop both the worker and the timer while
    // the window object still exists.
    okno.close();
    QApplication::processEvents();
    EXPECT_FALSE(okno.CzyWatekDziala());
    EXPECT_FALSE(okno.TimerSklepy->isActive());
}

// Painting never reaches the database and a response repaints its own shop's column; the rows loaded are
// those around the shop grid's own top row.
TEST_P(PorownanieGrupSklepowTest, AResponseRepaintsItsShopsColumnAloneAndLoadingFollowsTheShopGrid)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int b = Sklep(u"Beta"_s, 2);
    for (int i = 0; i < 200; ++i)
        DodajTowar(u"T"_s + QString::number(1000 + i));
    TOknoPorownania& okno = Okno(true);
    // With the timer stopped, just the steps called by the test load anything.
    okno.TimerSklepy->stop();
    // The shop grid alone scrolled: the goods grid follows only when events run.
    okno.GrSklepy->verticalScrollBar()->setValue(120);
    ASSERT_EQ(okno.GrSklepy->GetTopRow(), 120);
    ASSERT_EQ(okno.GrDane->GetTopRow(), 0);
    QDeadlineTimer limit(10000);
    QString t;
    // Row 121 lies far outside the goods grid's page, which still starts at 0, so its value can
    // arrive only if loading follows the shop grid.
    while (!limit.hasExpired()) {
        okno.ObsluzOdpowiedzi(false);
        okno.GrSklepyGetText(1, 121, t);
        if (t != u"?"_s)
            break;
        QThread::yieldCurrentThread();
    }
    EXPECT_NE(t, u"?"_s);
    // Now the events run and the goods grid catches up. The page is then loaded completely and
    // painted, so no leftover repaint can blur the count below.
    QApplication::processEvents();
    ASSERT_TRUE(Wczytaj(okno));
    QApplication::processEvents();

    std::set<int> malowane;
    // The original handler is kept and called from the new one, so painting works as before while
    // the set notes which columns asked for their text.
    const auto tekst = okno.GrSklepy->OnGetText;
    okno.GrSklepy->OnGetText = [&](int k, int w, QString& t) {
        malowane.insert(k);
        tekst(k, w, t);
    };
    // A response made by hand is put where the worker leaves its own. It names shop b and the top
    // visible row, so the next step should repaint the column of b and no other.
    auto odpowiedz = std::make_unique<TQORPGSKwerenda>();
    odpowiedz->Dodaj(okno.PodajTypyDanych().PodajBiezacyTyp(), b,
                     okno.PodajIdTowaruWiersza(okno.GrSklepy->GetTopRow()));
    okno.PodajOdpowiedzi().Put(std::move(odpowiedz));
    okno.ObsluzOdpowiedzi(false);
    QApplication::processEvents();
    EXPECT_EQ(malowane, (std::set<int>{okno.PodajKolumnySklepow().Get(b)}));
    // Confirms that the two shops have different columns; otherwise the check above would prove
    // nothing.
    EXPECT_NE(okno.PodajKolumnySklepow().Get(a), okno.PodajKolumnySklepow().Get(b));
}

// Disconnecting stops the worker first: no request of it runs on a connection that is gone.
TEST_P(PorownanieGrupSklepowTest, DisconnectingStopsTheWorkerFirst)
{
    Sklep(u"Alfa"_s, 1);
    DodajTowar(u"T100"_s, {{u"CKU"_s, u"C0"_s}});
    TOknoPorownania& okno = Okno(true);
    ASSERT_TRUE(okno.CzyWatekDziala());
    // No events are processed after this call, so the worker and the timer have to be stopped
    // before it returns.
    FPolaczenie->Odlacz();
    EXPECT_FALSE(okno.CzyWatekDziala());
    EXPECT_FALSE(okno.TimerSklepy->isActive());
}

TEST_P(PorownanieGrupSklepowTest, TheCaptionNamesTheComparisonAndTheDataKindsPositionIsStored)
{
    Sklep(u"Alfa"_s, 1);
    struct TPrzypadek {
        QVariant Zapisana;
        int Pozycja;
    };
    // A stored position is used as it is, text that is no number falls back to 0, and 99 is cut to
    // 9, the last of the ten positions.
    const TPrzypadek przypadki[] = {
        {QVariant(3), 3},
        {QVariant(u"abc"_s), 0},
        {QVariant(99), 9},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Pozycja);
        {
            // The block lets go of the settings object before the window opens. The whole group is
            // removed first, so that the position 5 saved by the previous pass does not survive
            // into this one.
            auto r = Ustawienia::Uzytkownika();
            r->remove(u"Wykazy/TowaryNaGrupachSklepow"_s);
            r->setValue(u"Wykazy/TowaryNaGrupachSklepow/TypDanychDlaSklepow"_s, p.Zapisana);
        }
        TOknoPorownania& okno = Okno(true);
        EXPECT_EQ(okno.windowTitle(), u"Porównanie towarów na grupach sklepów"_s);
        EXPECT_EQ(okno.PodajTypyDanych().PodajIndeks(), p.Pozycja);
        EXPECT_EQ(okno.CbPole->currentIndex(), p.Pozycja);
        // Position 5 differs from all the starting positions above, so reading 5 back shows that
        // the value was really saved.
        okno.CbPole->setCurrentIndex(5);
        okno.AkceptujKontrolke(okno.CbPole);
        okno.ZapiszUstawienia();
        FOkno.reset();
        EXPECT_EQ(
            Ustawienia::Uzytkownika()->value(u"Wykazy/TowaryNaGrupachSklepow/TypDanychDlaSklepow"_s).toInt(),
            5);
    }
}

// The caption names the warehouses summed in this window's own words, which a translation may change apart
// from the goods list's.
TEST_P(PorownanieGrupSklepowTest, TheCaptionCountsTheWarehousesSummedInItsOwnTexts)
{
    TOknoPorownania& okno = Okno(true);
    TQORBuforTowarow& bufor = *FCentrala->PodajBuforTowarow();
    // The buffer belongs to the head office module and outlives the lambda's local set, so the
    // selection is cleared again when the test ends.
    const auto przywroc = qScopeGuard([&] { bufor.UstawMagazynyStanow(nullptr); });
    auto tytul = [&](int ile) {
        TMacSetOfIntegers magazyny;
        for (int m = 1; m <= ile; ++m)
            magazyny.Add(m + 100);
        bufor.UstawMagazynyStanow(&magazyny);
        okno.UstawTytulOkna(true);
        return okno.windowTitle();
    };
    const QString nazwa = u"Porównanie towarów na grupach sklepów"_s;
    // Polish needs two plural forms: 2 takes "wybrane", while 5 and 12 take "wybranych". The case
    // of 12 makes sure that a last digit of 2 alone does not decide.
    EXPECT_EQ(tytul(2), nazwa + u" / mag: 2 wybrane"_s);
    EXPECT_EQ(tytul(5), nazwa + u" / mag: 5 wybranych"_s);
    EXPECT_EQ(tytul(12), nazwa + u" / mag: 12 wybranych"_s);
    EXPECT_EQ(tytul(1), nazwa + u" / mag: ???"_s);
    // Texts 3 and 4 replace the lead-in for one and for several warehouses, texts 5 and 6 the two
    // plural forms. The caption for 2 thus becomes " / n: 2 A" and for 5 " / n: 5 B".
    const TJezykTestowy jezyk("QorWyDok_FQorWyTP\tstr_00003\t / 1: \n"
                              "QorWyDok_FQorWyTP\tstr_00004\t / n: \n"
                              "QorWyDok_FQorWyTP\tstr_00005\t A\n"
                              "QorWyDok_FQorWyTP\tstr_00006\t B\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    EXPECT_EQ(tytul(2), nazwa + u" / n: 2 A"_s);
    EXPECT_EQ(tytul(5), nazwa + u" / n: 5 B"_s);
    EXPECT_EQ(tytul(1), nazwa + u" / 1: ???"_s);
}

TEST_P(PorownanieGrupSklepowTest, BothGridsScrollTogether)
{
    Sklep(u"Alfa"_s, 1);
    for (int i = 0; i < 200; ++i)
        DodajTowar(u"T"_s + QString::number(1000 + i));
    TOknoPorownania& okno = Okno(true);
    ASSERT_EQ(okno.GrSklepy->GetRowCount(), 200);
    // First the goods grid is moved and the shop grid must follow to row 50, then the other way
    // round to row 20. The events have to run in between, because the grids are brought level
    // through them.
    okno.GrDane->SetTopRow(50);
    QApplication::processEvents();
    EXPECT_EQ(okno.PodajGornyWierszSklepow(), 50);
    okno.GrSklepy->verticalScrollBar()->setValue(20);
    QApplication::processEvents();
    EXPECT_EQ(okno.GrDane->GetTopRow(), 20);
    // One vertical scroll bar serves both grids, the shops'; the wheel over the goods still scrolls them.
    EXPECT_FALSE(okno.GrDane->verticalScrollBar()->isVisible());
    EXPECT_TRUE(okno.GrSklepy->verticalScrollBar()->isVisible());
    const QPoint punkt = okno.GrDane->viewport()->rect().center();
    // An angle of -120 is one notch of the wheel towards the user, which scrolls down. The event
    // goes to the goods grid's viewport, although the visible scroll bar belongs to the shop grid.
    QWheelEvent kolko(punkt, okno.GrDane->viewport()->mapToGlobal(punkt), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(okno.GrDane->viewport(), &kolko);
    QApplication::processEvents();
    EXPECT_GT(okno.GrDane->GetTopRow(), 20);
    EXPECT_EQ(okno.PodajGornyWierszSklepow(), okno.GrDane->GetTopRow());
    // The rows of both grids stand level.
    EXPECT_EQ(okno.GrDane->mapTo(&okno, QPoint(0, 0)).y(), okno.GrSklepy->mapTo(&okno, QPoint(0, 0)).y());
}

// A refresh leaves the shop grid on the goods grid's rows and top row, also when loading the goods fails.
TEST_P(PorownanieGrupSklepowTest, ARefreshKeepsBothGridsLevelAlsoWhenLoadingFails)
{
    Sklep(u"Alfa"_s, 1);
    for (int i = 0; i < 200; ++i)
        DodajTowar(u"T"_s + QString::number(1000 + i));
    TOknoPorownania& okno = Okno(true);
    okno.GrDane->SetTopRow(50);
    QApplication::processEvents();
    okno.Odswiez(true);
    QApplication::processEvents();
    EXPECT_EQ(okno.PodajGornyWierszSklepow(), okno.GrDane->GetTopRow());
    EXPECT_EQ(okno.GrSklepy->GetRowCount(), 200);

    // Renaming the table makes the query for the goods fail while the connection stays usable. The
    // guard below gives the name back even if a check ends the test early.
    Baza().ExecSQL(u"alter table Towar rename to TowarPrzeniesiony"_s);
    const auto przywroc =
        qScopeGuard([&] { Baza().ExecSQL(u"alter table TowarPrzeniesiony rename to Towar"_s); });
    // The error must reach the caller, yet the grids must be left consistent. The row count is
    // compared with what the list now reports, not with 200, because a failed load may have
    // changed it.
    EXPECT_ANY_THROW(okno.Odswiez(true));
    EXPECT_EQ(okno.GrSklepy->GetRowCount(), okno.PodajListe()->PodajIlosc());
    EXPECT_EQ(okno.PodajGornyWierszSklepow(), okno.GrDane->GetTopRow());
    EXPECT_TRUE(okno.TimerSklepy->isActive());
}

TEST_P(PorownanieGrupSklepowTest, GroupedColumnsCountTheirShopsAndLeaveOutShopsWithoutAValue)
{
    // Groups of 1, 3, 5, 12 and 22 shops, a value no shop holds, and a shop without a value.
    const int liczby[] = {1, 3, 5, 12, 22};
    std::vector<std::vector<int>> grupy;
    int numer = 1;
    // The numbers run on across the groups, so the 43 shops get 1 to 43. With the shop without a
    // value there are 44 columns before grouping.
    for (int n : liczby) {
        grupy.emplace_back();
        for (int i = 0; i < n; ++i, ++numer)
            grupy.back().push_back(Sklep(u"S"_s + QString::number(numer), numer));
    }
    const int bezWartosci = Sklep(u"Bez"_s, 99);
    // The sixth value gets no shops, and "C " carries a trailing space that the column title must
    // drop.
    const int region = Parametr(u"Region"_s, {u"A"_s, u"B"_s, u"C "_s, u"D"_s, u"E"_s, u"Pusta"_s}, grupy);
    TOknoPorownania& okno = Okno(true);
    ASSERT_EQ(okno.CbGrupowanie->count(), 2);
    EXPECT_EQ(okno.CbGrupowanie->itemText(0), u"<bez grupowania>"_s);
    EXPECT_EQ(okno.HdSklepy->GetSections().GetCount(), 44);

    Grupuj(okno, 1);
    EXPECT_EQ(okno.PodajIdParametruGrupowania(), region);
    TMSections& s = okno.HdSklepy->GetSections();
    // Five columns remain: neither the value without shops nor the shop without a value gets one.
    ASSERT_EQ(s.GetCount(), 5);
    EXPECT_EQ(s.GetItem(0)->GetName(), u"KPWId"_s + QString::number(FWartosci[0]));
    EXPECT_EQ(s.GetItem(2)->GetTitle(), u"C"_s);
    // The word follows the Polish plural: one "sklep", 3 and 22 "sklepy", 5 and 12 "sklepów".
    EXPECT_EQ(WierszSzukania(okno), (std::vector<QString>{u"1 sklep"_s, u"3 sklepy"_s, u"5 sklepów"_s,
                                                          u"12 sklepów"_s, u"22 sklepy"_s}));
    EXPECT_FALSE(okno.PodajKolumnySklepow().Contains(bezWartosci));
    // The map leads from a shop to its column also when grouped: the eighth shop of the fourth
    // group is found in column 3.
    EXPECT_EQ(okno.PodajKolumnySklepow().Get(grupy[3][7]), 3);
    EXPECT_EQ(okno.PodajSklepyKolumny(1).size(), 3);

    // Choosing what is in force already refreshes nothing: the user's width stays either way.
    s.GetItem(0)->SetWidth(150);
    // Grouping 1 is already in force, so the columns must not be rebuilt and the width 150 stays.
    Grupuj(okno, 1);
    EXPECT_EQ(s.GetItem(0)->GetWidth(), 150);
    Grupuj(okno, 0);
    EXPECT_EQ(okno.PodajIdParametruGrupowania(), -1);
    EXPECT_EQ(s.GetCount(), 44);
    EXPECT_EQ(WierszSzukania(okno)[0], u"sklep nr 1"_s);
}

TEST_P(PorownanieGrupSklepowTest, F11FiltersTheShopsThroughTheirParameters)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int b = Sklep(u"Beta"_s, 2);
    Parametr(u"Typ"_s, {u"Duży"_s, u"Mały"_s}, {{a}, {b}});
    TOknoPorownania& okno = Okno(true);
    EXPECT_EQ(okno.HdSklepy->GetSections().GetCount(), 2);
    EXPECT_NE(okno.EdFiltrParametrySklepow->styleSheet(), u"color: red"_s);
    // The action is set up before the button is clicked, because the filter opens as a modal
    // window and the click does not return until it is closed.
    OknaTestowe::PodczasOkna<TFmQORFiltrKthParam>([&](TFmQORFiltrKthParam& f) {
        // Only nodes with a parent are values; the top level holds the parameters. Clearing "Mały"
        // leaves "Duży" checked, so shop a passes and shop b drops out.
        for (QTreeWidgetItemIterator it(f.GrTree); *it; ++it)
            if ((*it)->parent() != nullptr && (*it)->text(0) == u"Mały"_s)
                (*it)->setCheckState(0, Qt::Unchecked);
        f.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    okno.PodajStatBar()->ButtonByName(u"FiltrParametrySklepow"_s).DoClick();
    ASSERT_EQ(okno.HdSklepy->GetSections().GetCount(), 1);
    EXPECT_EQ(okno.HdSklepy->GetSections().GetItem(0)->GetTitle(), u"Alfa"_s);
    EXPECT_FALSE(okno.PodajKolumnySklepow().Contains(b));
    // The red text marks a filter in force; the same field was checked not to be red before.
    EXPECT_EQ(okno.EdFiltrParametrySklepow->styleSheet(), u"color: red"_s);
    EXPECT_FALSE(okno.EdFiltrParametrySklepow->text().isEmpty());
}

TEST_P(PorownanieGrupSklepowTest, SpaceInTheShopGridMarksOnlyInTheMarkingModes)
{
    Sklep(u"Alfa"_s, 1);
    Sklep(u"Beta"_s, 2);
    const int t1 = DodajTowar(u"T1"_s);
    DodajTowar(u"T2"_s);
    // Mode 5 is a marking mode and mode 0 is not, so the same key press must mark the goods in one
    // and change nothing in the other.
    for (const int tryb : {0, 5}) {
        SCOPED_TRACE(tryb);
        TOknoPorownania& okno = Okno(true, tryb);
        okno.activateWindow();
        // The row of t1 is looked up and made current in both grids before the key is sent, since
        // the key acts on the current row.
        ASSERT_TRUE(FLista->ZnajdzElement(t1, -1));
        okno.GrDane->SetRow(FLista->PodajPozycje());
        okno.GrSklepy->SetCell(0, okno.GrDane->GetRow());
        okno.GrSklepy->setFocus();
        QApplication::processEvents();
        QTest::keyClick(okno.GrSklepy, Qt::Key_Space);
        EXPECT_EQ(okno.PodajZaznaczone().Contains(-1, t1), tryb == 5);
        // A marked row's text is black, any other grey; outside the marking modes all are grey.
        const int wiersz = okno.GrDane->GetRow();
        QColor tlo, tekst;
        // Three kinds of cell are compared: another column of the current row, the current cell
        // itself in column 0, and a cell of the other row.
        okno.GrSklepyGetColors(1, wiersz, tlo, tekst);
        EXPECT_EQ(tekst, tryb == 5 ? QColor(0, 0, 0) : QColor(128, 128, 128));
        EXPECT_EQ(tlo, QColor(223, 192, 192));
        okno.GrSklepyGetColors(0, wiersz, tlo, tekst);
        EXPECT_EQ(tekst, tryb == 5 ? QColor(255, 255, 255) : QColor(192, 192, 192));
        EXPECT_EQ(tlo, QColor(0, 0, 128));
        // With just two rows, 1 minus the current row gives the other one, which stays unmarked in
        // both modes.
        okno.GrSklepyGetColors(1, 1 - wiersz, tlo, tekst);
        EXPECT_EQ(tekst, QColor(128, 128, 128));
        EXPECT_EQ(tlo, QColor(255, 224, 224));
        okno.GrSklepy->setFocus();
        QApplication::processEvents();
        // The second press takes the mark off again in mode 5. In mode 0 there was none to begin
        // with.
        QTest::keyClick(okno.GrSklepy, Qt::Key_Space);
        EXPECT_FALSE(okno.PodajZaznaczone().Contains(-1, t1));
        FOkno.reset();
    }
}

TEST_P(PorownanieGrupSklepowTest, RightAtTheGoodsLastColumnEntersTheShopsAndLeftReturns)
{
    Sklep(u"Alfa"_s, 1);
    Sklep(u"Beta"_s, 2);
    DodajTowar(u"T1"_s);
    TOknoPorownania& okno = Okno(true);
    okno.activateWindow();
    TMHeader& naglowek = *okno.Header;
    // The last visible section is used rather than the last one of all, because hidden columns
    // cannot hold the cursor.
    const int ostatnia = naglowek.GetVisibleSection(naglowek.GetVisibleCount() - 1);
    okno.GrDane->setFocus();
    okno.GrDane->setCurrentIndex(okno.GrDane->model()->index(0, ostatnia));
    QApplication::processEvents();
    QTest::keyClick(okno.GrDane, Qt::Key_Right);
    EXPECT_EQ(okno.PodajAktywnaKontrolke(), okno.GrSklepy);
    EXPECT_EQ(okno.GrSklepy->GetColumn(), 0);
    // For the window the shop grid counts as data too, so keys that work only on the data keep
    // working there.
    EXPECT_TRUE(okno.CzyFokusNaDanych());
    // Right inside the shops moves among them; Left at their first column goes back.
    QTest::keyClick(okno.GrSklepy, Qt::Key_Right);
    EXPECT_EQ(okno.GrSklepy->GetColumn(), 1);
    QTest::keyClick(okno.GrSklepy, Qt::Key_Left);
    EXPECT_EQ(okno.PodajAktywnaKontrolke(), okno.GrSklepy);
    // The cursor must return to the column it left, not to the first column of the goods grid.
    QTest::keyClick(okno.GrSklepy, Qt::Key_Left);
    EXPECT_EQ(okno.PodajAktywnaKontrolke(), okno.GrDane);
    EXPECT_EQ(okno.GrDane->currentIndex().column(), ostatnia);
}

// The goods card as the window opens it: it only notes the shops it was given.
class KartaSklepow : public TOknoEdycjiElementu
{
public:
    // Keeps references to the item and to the test's list, so both have to outlive the card.
    KartaSklepow(TDmQORElement& e, QList<int>& sklepy) : E(e), Sklepy(sklepy) {}
    void UstawBezZapisu(bool) override {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    void DostosujWszystkieKontrolki() override {}
    bool CzyMoznaEdytowac() override { return true; }
    // Returns at once without showing anything, so the test goes on as if the user had closed the
    // card.
    int ShowModal() override
    {
        // The cast is valid because the tests register this card for TDmQORTowar alone.
        Sklepy = static_cast<TDmQORTowar&>(E).WybraneSklepy;
        return 2;
    }
    TDmQORElement& E;
    QList<int>& Sklepy;
};

// The same card noting which goods item it was opened for.
class KartaTowaru : public KartaSklepow
{
public:
    KartaTowaru(TDmQORElement& e, QList<int>& sklepy, int& id) : KartaSklepow(e, sklepy), Id(id) {}
    // Replaces the base version without calling it, so the list of shops is left untouched here
    // and only the id is noted.
    int ShowModal() override
    {
        Id = E.PodajId();
        return 2;
    }
    int& Id;
};

TEST_P(PorownanieGrupSklepowTest, TheGoodsCardReceivesTheColumnsShopsUnderParameter607)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int b = Sklep(u"Beta"_s, 2);
    const int c = Sklep(u"Gamma"_s, 3);
    // Shops a and c share the first value and b has the second, so the first grouped column stands
    // for two shops that are not neighbours.
    Parametr(u"Typ"_s, {u"Duży"_s, u"Mały"_s}, {{a, c}, {b}});
    DodajTowar(u"T1"_s);
    QList<int> sklepy;
    TDmQORElement::ZarejestrujFormularz<TDmQORTowar>(
        [&sklepy](TDmQORElement& e) { return std::make_unique<KartaSklepow>(e, sklepy); });
    // The registered factory holds a reference to the local list, so it has to be withdrawn before
    // that list is gone.
    const auto wyrejestruj = qScopeGuard([] { TDmQORElement::ZarejestrujFormularz<TDmQORTowar>({}); });
    TOknoPorownania& okno = Okno(true);
    okno.activateWindow();
    auto posortowane = [](QList<int> l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    struct TPrzypadek {
        bool Parametr;
        int Grupowanie;
        QList<int> Oczekiwane;
    };
    // With the parameter off the card gets all shops, whatever the grouping. With it on it gets
    // those of the current column: column 1 is shop b without grouping, and column 0 is a and c
    // with grouping.
    const TPrzypadek przypadki[] = {
        {false, 0, {a, b, c}},
        {true, 0, {b}},
        {true, 1, {a, c}},
        {false, 1, {a, b, c}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Parametr * 10 + p.Grupowanie);
        FCentrala->PodajParametr(607)->SetValue(p.Parametr ? u"1"_s : u"0"_s);
        Grupuj(okno, p.Grupowanie);
        okno.GrSklepy->setFocus();
        okno.GrSklepy->SetCell(p.Grupowanie == 0 ? 1 : 0, 0);
        QApplication::processEvents();
        // Emptied before each card, so that the shops of the previous case cannot satisfy the
        // check.
        sklepy.clear();
        okno.PokazSzczegoly();
        EXPECT_EQ(posortowane(sklepy), posortowane(p.Oczekiwane));
    }
}

// The shop grid and the loading step look up the goods of other rows; the goods the window acts on stay
// those of the goods grid's current row.
TEST_P(PorownanieGrupSklepowTest, TheGoodsActedOnStayTheCurrentRowsWhateverTheShopGridLookedUp)
{
    Sklep(u"Alfa"_s, 1);
    std::vector<int> towary;
    for (int i = 0; i < 40; ++i)
        towary.push_back(DodajTowar(u"T"_s + QString::number(100 + i)));
    int wczytany = -1;
    QList<int> sklepy;
    TDmQORElement::ZarejestrujFormularz<TDmQORTowar>(
        [&](TDmQORElement& e) { return std::make_unique<KartaTowaru>(e, sklepy, wczytany); });
    const auto wyrejestruj = qScopeGuard([] { TDmQORElement::ZarejestrujFormularz<TDmQORTowar>({}); });
    TOknoPorownania& okno = Okno(true);
    // The timer is stopped so that its own step cannot move the list between the checks.
    okno.TimerSklepy->stop();
    okno.GrDane->SetRow(3);
    ASSERT_EQ(okno.PodajListe()->PodajPozycje(), 3);
    const int biezacy = okno.PodajListe()->PodajId();
    // Each step reaches for goods outside the current row 3: the loading step, a text in row 20, a
    // colour in row 25 and an id in row 30. If one of them left the list on the row it looked up,
    // the card would open for the wrong goods.
    const std::function<void()> kroki[] = {
        [&] { okno.ObsluzOdpowiedzi(false); },
        [&] {
            QString t;
            okno.GrSklepyGetText(0, 20, t);
        },
        [&] {
            QColor tlo, tekst;
            okno.GrSklepyGetColors(0, 25, tlo, tekst);
        },
        [&] { okno.PodajIdTowaruWiersza(30); },
    };
    for (size_t i = 0; i < std::size(kroki); ++i) {
        SCOPED_TRACE(i);
        kroki[i]();
        EXPECT_EQ(okno.PodajListe()->PodajPozycje(), 3);
        // Reset to an impossible id, so that a card that does not open is not mistaken for a right
        // one.
        wczytany = -1;
        okno.PokazSzczegoly();
        EXPECT_EQ(wczytany, biezacy);
    }
}

// The shop grid is the goods grid's second half: moving in it moves the goods row, typing in it finds
// as typing in the goods grid does, and a double click on it opens the card of its row.
TEST_P(PorownanieGrupSklepowTest, TheShopGridMovesFindsAndOpensAsTheGoodsGridDoes)
{
    Sklep(u"Alfa"_s, 1);
    std::vector<int> towary;
    for (int i = 0; i < 10; ++i)
        towary.push_back(DodajTowar(u"K"_s + QString::number(100 + i)));
    int wczytany = -1;
    QList<int> sklepy;
    TDmQORElement::ZarejestrujFormularz<TDmQORTowar>(
        [&](TDmQORElement& e) { return std::make_unique<KartaTowaru>(e, sklepy, wczytany); });
    const auto wyrejestruj = qScopeGuard([] { TDmQORElement::ZarejestrujFormularz<TDmQORTowar>({}); });
    TOknoPorownania& okno = Okno(true);
    okno.activateWindow();
    okno.TimerSklepy->stop();
    okno.GrDane->SetRow(0);
    okno.GrSklepy->setFocus();
    okno.GrSklepy->SetCell(0, 0);
    QApplication::processEvents();
    // Two presses from row 0 lead to row 2, and the goods grid and the list's own position must
    // both follow.
    QTest::keyClick(okno.GrSklepy, Qt::Key_Down);
    QTest::keyClick(okno.GrSklepy, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(okno.GrSklepy->GetRow(), 2);
    EXPECT_EQ(okno.GrDane->GetRow(), 2);
    EXPECT_EQ(okno.PodajListe()->PodajPozycje(), 2);
    // Row 5 is away from the current row 2, so the click has to move the goods row and the double
    // click has to open the card of exactly that row.
    const QRect komorka = okno.GrSklepy->visualRect(okno.GrSklepy->model()->index(5, 0));
    QTest::mouseClick(okno.GrSklepy->viewport(), Qt::LeftButton, {}, komorka.center());
    QApplication::processEvents();
    EXPECT_EQ(okno.GrDane->GetRow(), 5);
    wczytany = -1;
    QTest::mouseDClick(okno.GrSklepy->viewport(), Qt::LeftButton, {}, komorka.center());
    QApplication::processEvents();
    ASSERT_TRUE(FLista->ZnajdzElement(wczytany, -1));
    EXPECT_EQ(FLista->PodajPozycje(), 5);
    // The option is shared by all windows, so the guard puts it back. The window reads it only
    // when its header is adjusted, hence the call after it.
    UstawieniaWykazow::Opcje().WyszukiwanieWSortowanejKolumnie = true;
    const auto bezSzukania =
        qScopeGuard([] { UstawieniaWykazow::Opcje().WyszukiwanieWSortowanejKolumnie = false; });
    okno.DostosujKontrolke(okno.Header);
    okno.GrDane->setFocus();
    // Keys right after a refresh of the marks start no search.
    QTest::qWait(600);
    QTest::keyClicks(okno.GrDane, u"K10"_s);
    // The result from the goods grid serves as the pattern for the shop grid, so the test does not
    // depend on how much of the typed text the search keeps.
    const QString wDanych = okno.TekstSzukania;
    ASSERT_FALSE(wDanych.isEmpty());
    // The text has to be cleared before the second round, or the old search would pass for the new
    // one.
    okno.WyczyscSzukanie(false);
    okno.GrSklepy->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(okno.GrSklepy, u"K10"_s);
    EXPECT_EQ(okno.TekstSzukania, wDanych);
}

TEST_P(PorownanieGrupSklepowTest, ItsOwnColumnsAndButtonsAndTheKeysTheyShare)
{
    // The window is not shown: its columns, buttons and shortcuts must be in place from its
    // creation.
    TOknoPorownania& okno = Okno(false);
    TMSections& s = okno.Header->GetSections();
    EXPECT_EQ(s.GetCount(), 39);
    EXPECT_FALSE(s.Find(u"Skrot"_s)->GetVisible());
    EXPECT_EQ(s.Find(u"Opis2"_s)->GetTitle(), u"Opis2"_s);
    EXPECT_NE(s.Find(u"ObslugaPartii"_s), nullptr);
    EXPECT_EQ(s.Find(u"BlokDostawcow"_s), nullptr);
    TMStatusButtonBar& bar = *okno.PodajStatBar();
    for (const char* nazwa : {"TowarXls", "FiltrUkrycNaKasie", "FiltrTurnelo"})
        EXPECT_EQ(bar.FindButton(QString::fromLatin1(nazwa)), nullptr) << nazwa;
    EXPECT_EQ(bar.ButtonByName(u"Kontekst"_s).GetText(), u"Kontekst - nazwa"_s);
    EXPECT_EQ(bar.FindShortCut(QKeyCombination(Qt::Key_F11)), bar.FindButton(u"FiltrParametrySklepow"_s));
    EXPECT_EQ(bar.FindShortCut(Qt::ALT | Qt::Key_G), bar.FindButton(u"GrupowanieSklepow"_s));
    EXPECT_EQ(bar.FindShortCut(QKeyCombination(Qt::Key_F12)), bar.FindButton(u"FiltrPole"_s));
    // Ctrl+F7 runs the first enabled button that carries it: the column context, else the producer filter.
    EXPECT_EQ(bar.FindShortCut(Qt::CTRL | Qt::Key_F7), bar.FindButton(u"KontekstKol"_s));
    // Disabling the first holder of the shortcut lets the search go on to the next button that
    // carries it.
    bar.ButtonByName(u"KontekstKol"_s).SetEnabled(false);
    EXPECT_EQ(bar.FindShortCut(Qt::CTRL | Qt::Key_F7), bar.FindButton(u"FiltrProducent"_s));
    // Alt+W reaches no filter here, though the check filter's label shows it.
    EXPECT_EQ(bar.FindShortCut(Qt::ALT | Qt::Key_W), nullptr);
}

// The goods list window's translation of a caption or title stands where this window's catalogue has none,
// and this window's own entry wins over it.
TEST_P(PorownanieGrupSklepowTest, CaptionsKeepTheGoodsListsTranslationUnlessThisWindowHasItsOwn)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    {
        // The block closes the file, so the whole catalogue is on disk before it is loaded.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // FQorWyTw entries belong to the goods list and FQorWyTP entries to this window. Button 19
        // and column 4 occur in both, which tells the two sources apart: the expected texts are
        // "Reload" and "Barcode", not "Refresh" and "Code".
        f.write(u"QorWyDok_FQorWyTw\tStatBarButtons1Text_00012\tPrint\n"
                "QorWyDok_FQorWyTw\tStatBarButtons1Text_00019\tRefresh\n"
                "QorWyDok_FQorWyTw\tHeaderSections1Title_00002\tName\n"
                "QorWyDok_FQorWyTw\tHeaderSections1Title_00004\tCode\n"
                "QorWyDok_FQorWyTP\tStatBarButtons1Text_00019\tReload\n"
                "QorWyDok_FQorWyTP\tHeaderSections1Title_00004\tBarcode\n"_s.toUtf8());
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    const auto jezyk = qScopeGuard([] { TMLgTools::UnloadLanguage(); });
    TOknoPorownania& okno = Okno(false);
    TMStatusButtonBar& bar = *okno.PodajStatBar();
    // Three cases follow: a text that only the goods list translates, one that both translate, and
    // one that neither does and that keeps its built-in wording.
    EXPECT_EQ(bar.ButtonByName(u"Drukuj"_s).GetText(), u"Print"_s);
    EXPECT_EQ(bar.ButtonByName(u"Odswiez"_s).GetText(), u"Reload"_s);
    EXPECT_EQ(bar.ButtonByName(u"Kontekst"_s).GetText(), u"Kontekst - nazwa"_s);
    TMSections& s = okno.Header->GetSections();
    EXPECT_EQ(s.Find(u"Nazwa"_s)->GetTitle(), u"Name"_s);
    EXPECT_EQ(s.Find(u"Kod"_s)->GetTitle(), u"Barcode"_s);
    EXPECT_EQ(s.Find(u"Opis1"_s)->GetTitle(), u"Opis1"_s);
}

TEST_P(PorownanieGrupSklepowTest, TheWindowFitsA1280By800ScreenWithItsFourFilterLines)
{
    Sklep(u"Alfa"_s, 1);
    TOknoPorownania& okno = Okno(true);
    okno.resize(1280, 800);
    QApplication::processEvents();
    // The minimum size is checked as well, because a window cannot be made smaller than its layout
    // demands.
    EXPECT_LE(okno.minimumSizeHint().width(), 1280);
    EXPECT_LE(okno.minimumSizeHint().height(), 800);
    const QRect okienko = okno.rect();
    for (QWidget* w :
         std::initializer_list<QWidget*>{okno.EdFiltrParametrySklepow, okno.SbFiltrParametrySklepow,
                                         okno.CbGrupowanie, okno.CbPole, okno.GrSklepy}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
        // The position is converted to the window's coordinates, so a control nested in a panel
        // and cut off at the window's edge would be noticed.
        EXPECT_TRUE(okienko.contains(QRect(w->mapTo(&okno, QPoint(0, 0)), w->size())));
    }
    // The shop filter stands on the fourth line, below the grouping on the second.
    EXPECT_GT(okno.EdFiltrParametrySklepow->mapTo(&okno, QPoint(0, 0)).y(),
              okno.CbGrupowanie->mapTo(&okno, QPoint(0, 0)).y());
}

// The print module as a test sees it: the shop columns' types and widths, and every shop cell's value.
struct TEksportTestowy {
    struct TKomorka {
        QString Tekst;
        double Liczba = 0;
        int Typ = -1;
    };
    QList<int> Typy;
    QList<int> Szerokosci;
    std::vector<std::vector<TKomorka>> Wiersze;
    // Registers itself in place of the printing module. The callback holds a pointer to this
    // object, so the destructor withdraws it, and a test creates the object before it prints.
    TEksportTestowy()
    {
        WydrukWykazu::Zarejestruj(
            [this](TDmQORWDWykazy*, const QString&, const QString&, const WydrukWykazu::TWywolania& w,
                   int ile, int cel, const QString&) {
                TQORListaDanychKolumnyTabeli dane, dodatkowe;
                TQORListaKolumnTabeli kolumny, kolumnyDodatkowe;
                // The window's own columns and the added shop columns are asked for in separate
                // lists; only the added ones are recorded. The lists live in the callback for as
                // long as its cells are read.
                w.PrzygotujKolumnyWydruku(dane, kolumny, cel);
                w.UzupelnijKolumnyWydruku(dodatkowe, kolumnyDodatkowe);
                // Each export starts afresh, so after several of them only the last one's data
                // remains.
                Typy.clear();
                Szerokosci.clear();
                Wiersze.clear();
                for (int i = 0; i < dodatkowe.PodajIlosc(); ++i)
                    Typy << dodatkowe.PodajDane(i)->Typ;
                for (int i = 0; i < kolumnyDodatkowe.PodajIlosc(); ++i)
                    Szerokosci << kolumnyDodatkowe.PodajKolumne(i)->Szerokosc;
                for (int r = 0; r < ile; ++r) {
                    // The window gives values for its current row, so the move has to come before
                    // the cells are read.
                    w.PrzejdzDoWierszaWydruku(r);
                    Wiersze.emplace_back();
                    for (int i = 0; i < kolumnyDodatkowe.PodajIlosc(); ++i) {
                        TQORDaneKolumnyTabeli& d = *kolumnyDodatkowe.PodajKolumne(i)->PodajDane(0);
                        TKomorka k;
                        TDateTime data;
                        int calkowita = 0;
                        w.PodajDaneKomorkiWydruku(d, k.Tekst, data, k.Liczba, calkowita);
                        // The type is read after the value, since the call may change it for this
                        // cell: a range of prices is reported as text, a single price as an
                        // amount.
                        k.Typ = d.Typ;
                        Wiersze.back().push_back(k);
                    }
                }
                return QString();
            },
            [](TDmQORWDWykazy*, bool) {});
    }
    ~TEksportTestowy() { WydrukWykazu::Zarejestruj({}, {}); }
};

TEST_P(PorownanieGrupSklepowTest, ExportFillsEveryRowAndGivesARangeOfPricesAsItsTextAndOnePriceAsItsValue)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int b = Sklep(u"Beta"_s, 2);
    const int c = Sklep(u"Gamma"_s, 3);
    Parametr(u"Region"_s, {u"Północ"_s, u"Południe"_s}, {{a, b}, {c}});
    // More rows than a screen, so that the fill has to reach beyond the visible ones.
    std::vector<int> towary;
    for (int i = 0; i < 120; ++i)
        towary.push_back(
            DodajTowar(u"T"_s + QString::number(1000 + i), {{u"CKU"_s, u"C"_s + QString::number(i)}}));
    // Only the last item gets prices. The first group holds 12.50 and 13.00 and has to show a
    // range, the second holds the single value 7.25.
    for (const auto& [sklep, cena] : {std::pair{a, 12.50}, std::pair{b, 13.00}, std::pair{c, 7.25}})
        Baza().ExecSQL(
            u"insert into SklepFlagi (SklepId, TowId, BlokCenyZak, NarzCenaZak) values (:S, :T, 1, :C)"_s,
            {{u"S"_s, sklep}, {u"T"_s, towary.back()}, {u"C"_s, cena}});
    TEksportTestowy eksport;
    TOknoPorownania& okno = Okno(true);
    Grupuj(okno, 1);
    // The widths are exported as shares of their sum: 100 and 300 out of 400 become 25 and 75.
    okno.HdSklepy->GetSections().GetItem(0)->SetWidth(100);
    okno.HdSklepy->GetSections().GetItem(1)->SetWidth(300);
    struct TPrzypadek {
        int Pozycja;
        int Typ;
    };
    // Locks print as text, purchase prices as amounts, the stock as quantities.
    for (const TPrzypadek& p : {TPrzypadek{0, 0}, {9, 3}, {4, 4}}) {
        SCOPED_TRACE(p.Pozycja);
        okno.CbPole->setCurrentIndex(p.Pozycja);
        okno.AkceptujKontrolke(okno.CbPole);
        okno.DrukujListe(false, 1, nullptr);
        EXPECT_EQ(eksport.Typy, (QList<int>{p.Typ, p.Typ}));
        EXPECT_EQ(eksport.Szerokosci, (QList<int>{25, 75}));
        ASSERT_EQ(eksport.Wiersze.size(), 120u);
        // After the export the window must be out of its printing state, with the worker and the
        // timer running again.
        EXPECT_FALSE(okno.CzyWydruk());
        EXPECT_TRUE(okno.CzyWatekDziala());
        EXPECT_TRUE(okno.TimerSklepy->isActive());
    }
    // Every row was filled, not only those around the screen.
    for (const auto& wiersz : eksport.Wiersze)
        for (const auto& k : wiersz)
            EXPECT_NE(k.Tekst, u"?"_s);
    // The data kept is from the last case above, position 4, which is the one with the purchase
    // prices.
    ASSERT_TRUE(FLista->ZnajdzElement(towary.back(), -1));
    const auto& ostatni = eksport.Wiersze[size_t(FLista->PodajPozycje())];
    // Two different prices give the text "12,50..13,00" with type 0, whereas one price keeps type
    // 4 and its number.
    EXPECT_EQ(ostatni[0].Tekst, u"12,50..13,00"_s);
    EXPECT_EQ(ostatni[0].Typ, 0);
    EXPECT_EQ(ostatni[1].Typ, 4);
    EXPECT_DOUBLE_EQ(ostatni[1].Liczba, 7.25);
    ASSERT_TRUE(FLista->ZnajdzElement(towary.front(), -1));
    // Goods without a price give an empty text, not a zero and not a waiting mark.
    EXPECT_EQ(eksport.Wiersze[size_t(FLista->PodajPozycje())][1].Tekst, QString());
}

TEST_P(PorownanieGrupSklepowTest,
       RefreshingGroupingAndTheCardWhileTheWorkerLoadsLeaveEveryCellItsOwnShopsValue)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int b = Sklep(u"Beta"_s, 2);
    // Each value has a single shop, so a grouped column must show the same value as that shop's
    // own column, and the checks below hold in both layouts.
    Parametr(u"Typ"_s, {u"Duży"_s, u"Mały"_s}, {{a}, {b}});
    std::vector<int> towary;
    for (int i = 0; i < 30; ++i)
        towary.push_back(
            DodajTowar(u"T"_s + QString::number(100 + i), {{u"CKU"_s, u"C"_s + QString::number(i)}}));
    for (int i = 0; i < 30; ++i)
        for (const auto& [sklep, co] : {std::pair{a, 3}, std::pair{b, 5}})
            Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId, BlokDostawcow) values (:S, :T, :B)"_s,
                           {{u"S"_s, sklep}, {u"T"_s, towary[size_t(i)]}, {u"B"_s, i % co == 0 ? 1 : 0}});
    int karty = 0;
    QList<int> sklepy;
    // Counts the cards opened, so that the end of the test can tell that no step lost or doubled
    // one.
    TDmQORElement::ZarejestrujFormularz<TDmQORTowar>([&](TDmQORElement& e) {
        ++karty;
        return std::make_unique<KartaSklepow>(e, sklepy);
    });
    const auto wyrejestruj = qScopeGuard([] { TDmQORElement::ZarejestrujFormularz<TDmQORTowar>({}); });
    TOknoPorownania& okno = Okno(true);
    // Steps 1 and 4 turn the grouping on and the others turn it off, so the columns change while
    // responses for the former layout may still be on their way.
    for (int krok = 0; krok < 6; ++krok) {
        SCOPED_TRACE(krok);
        // Each step starts the worker on a fresh page and acts before it is done.
        Grupuj(okno, krok % 3 == 1 ? 1 : 0);
        okno.ObsluzOdpowiedzi(false);
        okno.Odswiez(true);
        okno.ObsluzOdpowiedzi(false);
        okno.PokazSzczegoly();
        ASSERT_TRUE(Wczytaj(okno));
        for (int i = 0; i < 30; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Komorka(okno, towary[size_t(i)], okno.PodajKolumnySklepow().Get(a)),
                      i % 3 == 0 ? u"blokada"_s : QString());
            EXPECT_EQ(Komorka(okno, towary[size_t(i)], okno.PodajKolumnySklepow().Get(b)),
                      i % 5 == 0 ? u"blokada"_s : QString());
        }
    }
    EXPECT_EQ(karty, 6);
}

TEST_P(PorownanieGrupSklepowTest, AFailingRequestShowsItsCellsAsExclamationMarksCentred)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int t = DodajTowar(u"T1"_s, {{u"CKU"_s, u"C1"_s}});
    TOknoPorownania& okno = Okno(true);
    // The first load succeeds, so the failure below comes from the changed data kind and not from
    // the set-up.
    ASSERT_TRUE(Wczytaj(okno));
    // A data kind whose statement the database refuses: its table is gone.
    Baza().ExecSQL(u"drop table SklepFlagi"_s);
    okno.CbPole->setCurrentIndex(1);
    okno.AkceptujKontrolke(okno.CbPole);
    // The wait still ends, because a failed cell changes from "?" to "!" and no longer counts as
    // waiting.
    ASSERT_TRUE(Wczytaj(okno));
    EXPECT_EQ(Komorka(okno, t, okno.PodajKolumnySklepow().Get(a)), u"!"_s);
    Qt::Alignment wyrownanie;
    okno.GrSklepy->OnGetAlignment(0, FLista->PodajPozycje(), wyrownanie);
    EXPECT_EQ(wyrownanie & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_P(PorownanieGrupSklepowTest, AltGDropsTheGroupingDownOnlyWhileTheFocusIsOnTheDataAndF12TheDataKinds)
{
    Sklep(u"Alfa"_s, 1);
    TOknoPorownania& okno = Okno(true);
    okno.activateWindow();
    TMStatusButtonBar& bar = *okno.PodajStatBar();
    // While a text filter has the focus, the grouping button must refuse the key so that the field
    // can use it.
    okno.EdFiltrTpT->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(okno.ObsluzPrzycisk(&bar.ButtonByName(u"GrupowanieSklepow"_s), true, true));
    okno.GrDane->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(okno.ObsluzPrzycisk(&bar.ButtonByName(u"GrupowanieSklepow"_s), true, true));
    EXPECT_TRUE(okno.CbGrupowanie->view()->isVisible());
    // The list is closed before the next button is tried, as an open popup would take the input.
    okno.CbGrupowanie->hidePopup();
    // The same button and focus, with only the last argument changed, must not be handled.
    EXPECT_FALSE(okno.ObsluzPrzycisk(&bar.ButtonByName(u"FiltrPole"_s), true, false));
    EXPECT_TRUE(okno.ObsluzPrzycisk(&bar.ButtonByName(u"FiltrPole"_s), true, true));
    EXPECT_TRUE(okno.CbPole->view()->isVisible());
    okno.CbPole->hidePopup();
}

// The worker's connection let go under it: the next request cannot reach the database and ends the worker.
// Every case closes the window at the end; `odnow` reconnects and refreshes first, `zamknijOdRazu` closes
// before any tick has seen the worker end.
TEST_P(PorownanieGrupSklepowTest, AWorkerEndedByALostConnectionIsShownOnceAndTheWindowGoesOn)
{
    const int a = Sklep(u"Alfa"_s, 1);
    std::vector<int> towary;
    for (int i = 0; i < 200; ++i) {
        towary.push_back(
            DodajTowar(u"T"_s + QString::number(1000 + i), {{u"CKU"_s, u"C"_s + QString::number(i)}}));
        Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId, BlokDostawcow) values (:S, :T, :B)"_s,
                       {{u"S"_s, a}, {u"T"_s, towary.back()}, {u"B"_s, i % 3 == 0 ? 1 : 0}});
    }
    // The expected text for the item with index i: every third one is locked.
    const auto wartosc = [](int i) { return i % 3 == 0 ? u"blokada"_s : QString(); };
    for (const bool zamknijOdRazu : {false, true}) {
        SCOPED_TRACE(zamknijOdRazu);
        // The old recorder is released before the new one is made; a plain assignment would create
        // the new one while the old one still exists.
        FOdpowiedzi.reset();
        FOdpowiedzi = std::make_unique<OknaTestowe::TOdpowiedzi>();
        if (!FPolaczenie->GetPolaczenieAktywne()) {
            ASSERT_EQ(FPolaczenie->Zaloguj(Db().Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo()),
                      QString());
        }
        TOknoPorownania& okno = Okno(true);
        const int widoczne = okno.GrDane->GetVisibleRowCount();
        // The last page lies beyond the rows the first one loads around itself.
        ASSERT_LT(2 * widoczne + widoczne / 2, 200 - widoczne);
        // The first page is loaded while the connection is good, so that later checks can tell
        // whether these values survive its loss.
        ASSERT_TRUE(Wczytaj(okno));
        const int kolumna = okno.PodajKolumnySklepow().Get(a);
        EXPECT_EQ(Komorka(okno, towary[0], kolumna), wartosc(0));
        {
            // With the busy lock no request is running while the connection goes.
            ASSERT_TRUE(okno.Zajmij(true, 0));
            // The lock taken above is held just for the disconnection and let go right after, so
            // the worker cannot be in the middle of a request.
            FPolaczenie->Odlacz();
            okno.Zwolnij(0);
        }
        // Disconnecting stopped the worker first; a refresh starts it again, on the connection that is gone.
        EXPECT_FALSE(okno.CzyWatekDziala());
        okno.ObsluzOdpowiedzi(true);
        okno.GrDane->SetTopRow(200 - widoczne);
        QApplication::processEvents();
        const int gora = okno.GrDane->GetTopRow();
        // Repeats the distance check with the row really reached: the page must not be among the
        // rows loaded already, or no request would be sent and the worker would not end.
        ASSERT_GT(gora, 2 * widoczne);
        ASSERT_EQ(okno.PodajGornyWierszSklepow(), gora);
        // One tick queues the new page's requests; the first of them ends the worker.
        okno.ObsluzOdpowiedzi(false);
        QDeadlineTimer limit(10000);
        while (okno.CzyWatekDziala() && !limit.hasExpired())
            QThread::yieldCurrentThread();
        ASSERT_FALSE(okno.CzyWatekDziala());
        // The worker has ended but no tick has run since, so no message may have been shown yet.
        EXPECT_TRUE(FOdpowiedzi->Pytania.empty());
        if (!zamknijOdRazu) {
            // Several ticks see the same ended worker, and the error must still be shown only
            // once.
            for (int takt = 0; takt < 5; ++takt)
                okno.ObsluzOdpowiedzi(false);
            ASSERT_EQ(FOdpowiedzi->Pytania.size(), 1u);
            EXPECT_TRUE(FOdpowiedzi->Pytania[0].Tekst.contains(u"Brak połączenia z bazą danych."_s))
                << FOdpowiedzi->Pytania[0].Tekst.toStdString();
            // Only a refresh starts the worker again; the page waits, the loaded values stay.
            EXPECT_FALSE(okno.CzyWatekDziala());
            QString t;
            okno.GrSklepyGetText(kolumna, 200 - 1, t);
            EXPECT_EQ(t, u"?"_s);
            EXPECT_EQ(Komorka(okno, towary[0], kolumna), wartosc(0));
            okno.GrDane->setFocus();
            // Moving through the goods must keep working without a worker, with the shop grid
            // following to the next row.
            okno.GrDane->SetRow(gora);
            QTest::keyClick(okno.GrDane, Qt::Key_Down);
            EXPECT_EQ(okno.GrSklepy->GetRow(), gora + 1);

            ASSERT_EQ(FPolaczenie->Zaloguj(Db().Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo()),
                      QString());
            // The refresh after the new login is what starts the worker again; the login alone is
            // not relied on.
            okno.Odswiez(true);
            EXPECT_TRUE(okno.CzyWatekDziala());
            okno.GrDane->SetTopRow(gora);
            QApplication::processEvents();
            ASSERT_TRUE(Wczytaj(okno));
            for (int w = gora; w < 200; ++w) {
                SCOPED_TRACE(w);
                QString tekst;
                okno.GrSklepyGetText(kolumna, w, tekst);
                // The row is traced back to its index through the id of the goods, because the
                // expected value depends on the order of creation and not on the order in the
                // list.
                const int towId = okno.PodajIdTowaruWiersza(w);
                const auto i = std::find(towary.begin(), towary.end(), towId) - towary.begin();
                EXPECT_EQ(tekst, wartosc(int(i)));
            }
        }
        // Closing shows the error that no tick has shown yet, and only that.
        okno.close();
        QApplication::processEvents();
        EXPECT_FALSE(okno.CzyWatekDziala());
        FOkno.reset();
        // In one pass a tick has shown the error and closing adds nothing; in the other closing
        // shows it. Both ways give exactly one message.
        EXPECT_EQ(FOdpowiedzi->Pytania.size(), 1u);
    }
    // The pass that closes at once leaves the connection down, so it is restored before the
    // fixture is torn down.
    if (!FPolaczenie->GetPolaczenieAktywne()) {
        EXPECT_EQ(FPolaczenie->Zaloguj(Db().Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo()),
                  QString());
    }
}

TEST_P(PorownanieGrupSklepowTest, TheShopGridSelectsRowsAsTheGoodsGridDoesInEachMode)
{
    Sklep(u"Alfa"_s, 1);
    DodajTowar(u"T1"_s, {{u"CKU"_s, u"C1"_s}});
    for (const int tryb : {0, 3, 4, 5}) {
        SCOPED_TRACE(tryb);
        TOknoPorownania& okno = Okno(true, tryb);
        // Modes 3 and 4 allow several rows to be selected, the others just one. Both grids must
        // agree, since they show the same rows.
        const auto wybor = tryb == 3 || tryb == 4 ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection;
        EXPECT_EQ(okno.GrDane->selectionMode(), wybor);
        EXPECT_EQ(okno.GrSklepy->selectionMode(), wybor);
        FOkno.reset();
    }
}

TEST_P(PorownanieGrupSklepowTest, TheFindStaysActiveWhileTheGoodsGridHoldsTheFocusOfAnInactiveWindow)
{
    Sklep(u"Alfa"_s, 1);
    DodajTowar(u"T1"_s, {{u"CKU"_s, u"C1"_s}});
    TOknoPorownania& okno = Okno(true);
    QApplication::setActiveWindow(&okno);
    okno.GrDane->setFocus();
    QApplication::processEvents();
    QWidget inne;
    inne.show();
    // Another window becomes active, so the goods grid loses the real focus but remains the
    // control that its own window remembers as active.
    QApplication::setActiveWindow(&inne);
    QApplication::processEvents();
    ASSERT_EQ(okno.PodajAktywnaKontrolke(), okno.GrDane);
    ASSERT_FALSE(okno.GrDane->hasFocus());
    // The qualified call reaches the base version, which goes by the real focus and says no. The
    // window's own version must say yes in the same state.
    EXPECT_FALSE(okno.TFmQORWykazZwykly::CzySzukanieAktywne(true));
    EXPECT_TRUE(okno.CzySzukanieAktywne(true));
}
// The panes of the window keep their minimum widths however narrow it gets, and a wider window widens the
// shop panel alone.
TEST_P(PorownanieGrupSklepowTest, ResizingKeepsEveryPaneWithinItsMinimumAndWidensTheShopPanelAlone)
{
    Sklep(u"Alfa"_s, 1);
    TOknoPorownania& okno = Okno(true);
    QWidget* asortymenty = okno.PanAsortymenty;
    okno.resize(1280, 800);
    QApplication::processEvents();
    // The picture is written only when the environment variable names a folder; otherwise the test
    // leaves no file behind.
    if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
        okno.grab().save(katalog + u"/porownanie_grup_sklepow.png"_s);
    // The goods panel opens at its designed width.
    const int dane = okno.PanDane->width();
    EXPECT_EQ(dane, 550);
    const int drzewo = asortymenty->width();
    const int sklepy = okno.PanSklepy->width();
    // The window grows by 400 from 1280 to 1680, and the whole gain has to go to the shop panel
    // while the goods panel and the tree keep their widths.
    okno.resize(1680, 800);
    QApplication::processEvents();
    EXPECT_EQ(okno.PanDane->width(), dane);
    EXPECT_EQ(asortymenty->width(), drzewo);
    EXPECT_EQ(okno.PanSklepy->width(), sklepy + 400);
    // Now the window shrinks to the least width its layout accepts, which is where a pane could be
    // squeezed too far or pushed out.
    okno.resize(okno.minimumSizeHint().width(), 800);
    QApplication::processEvents();
    for (QWidget* w :
         {asortymenty, static_cast<QWidget*>(okno.PanDane), static_cast<QWidget*>(okno.PanSklepy)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_GE(w->width(), w->minimumSizeHint().width());
        EXPECT_GE(w->width(), w->minimumWidth());
        // The right edge of each pane is taken in window coordinates, so a pane that keeps its
        // width but slides past the edge would fail.
        EXPECT_LE(w->mapTo(&okno, QPoint(w->width(), 0)).x(), okno.width());
    }
}

} // namespace
