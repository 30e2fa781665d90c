// The crawl's seed, loaded and opened as the program does it: a record read from its list is not changed,
// and a card of a stored record left at once with Esc, or after a window it opens was only looked at, asks
// nothing: there is nothing to lose. Both engines, offscreen.

#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/support/BazaTest.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace
{

using BudowyModulow::Nazwa;
using BudowyModulow::TModulListy;
using BudowyModulow::TModulRekordu;

class KartyBezZmian : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(FRoboczy.path());
        static const bool zarejestrowane = [] {
            ZarejestrujUslugiProgramu();
            return true;
        }();
        ASSERT_TRUE(zarejestrowane);
        const QString import = ZasiewCrawl::Importuj(Db(), FRoboczy.path());
        ASSERT_TRUE(import.isEmpty()) << import.toStdString();
        FOkno = std::make_unique<Tfrm_main>(
            QStringList{u"-cpar=\"Baza=%1;Id=%2;Haslo=%3\""_s.arg(Db().Nazwa(), TestDatabase::Uzytkownik(),
                                                                  TestDatabase::Haslo())},
            FProgram.path());
        // The main window logs in as it is first shown.
        FOkno->show();
        QApplication::processEvents();
        ASSERT_TRUE(FOkno->Wykazy) << "the main window did not connect";
        for (const QString& blad : ZasiewCrawl::Dodaj(*FOkno->Wykazy))
            ADD_FAILURE() << "a seed record was refused: " << blad.toStdString();
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Pytania << tekst;
            return TxTools::idYes;
        });
    }
    void TearDown() override
    {
        if (FOkno) {
            FListy.clear();
            TxTools::UstawObslugeMsgBox(FPoprzednia);
            FOkno.reset();
            QDir::setCurrent(FPoprzedniKatalog);
        }
        BazaTest::TearDown();
    }

    // Runs `otworz`, which shows a window modally, and `wOknie` on each window shown modally above `nad`
    // while it runs, the first one first; false when none showed.
    static bool WOknie(const std::function<void()>& otworz, const std::function<void(TFmQORWDDlgBase&)>& wOknie,
                       QWidget* nad = nullptr)
    {
        bool pokazane = false;
        QTimer czekaj;
        czekaj.setInterval(5);
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            auto* okno = dynamic_cast<TFmQORWDDlgBase*>(QApplication::activeModalWidget());
            if (okno == nullptr || okno == nad)
                return;
            czekaj.stop();
            pokazane = true;
            okno->activateWindow();
            QTest::qWaitForWindowActive(okno);
            QApplication::processEvents();
            wOknie(*okno);
        });
        czekaj.start();
        otworz();
        return pokazane;
    }

    // Esc pressed where the focus is; a window Esc did not close is closed, and so reported.
    static bool Esc(TFmQORWDDlgBase& okno)
    {
        // Back in front, as a window is once the one it opened has closed.
        okno.activateWindow();
        QTest::qWaitForWindowActive(&okno);
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus != nullptr && okno.isAncestorOf(fokus) ? fokus : &okno, Qt::Key_Escape);
        QApplication::processEvents();
        const bool zamkniete = !okno.isVisible();
        if (!zamkniete)
            okno.QDialog::done(2);
        return zamkniete;
    }

    // The first stored record of each registered list, read as its list reads it, by the record's kind; the
    // lists stay in FListy, which their records may lean on.
    std::vector<std::pair<std::type_index, TModulRekordu>> PierwszeRekordy()
    {
        std::vector<std::pair<std::type_index, TModulRekordu>> rekordy;
        for (const std::type_index& rodzaj : RodzajeOkien::Wykazow()) {
            const auto it = BudowyModulow::Budowy().find(rodzaj);
            if (it == BudowyModulow::Budowy().end() || !it->second.Lista)
                continue;
            TModulListy lista = it->second.Lista(*FOkno->Wykazy);
            lista->Wczytaj();
            if (lista->PodajIlosc() == 0)
                continue;
            lista->UstawPozycje(0);
            TModulRekordu rekord = lista->UtworzElement(nullptr);
            if (!rekord)
                continue;
            rekord->Wczytaj(lista->PodajId());
            rekordy.emplace_back(std::type_index(typeid(*rekord)), std::move(rekord));
            FListy.push_back(std::move(lista));
        }
        return rekordy;
    }

    QTemporaryDir FProgram;
    QTemporaryDir FRoboczy;
    QString FPoprzedniKatalog;
    std::unique_ptr<Tfrm_main> FOkno;
    std::vector<TModulListy> FListy;
    TxTools::TObslugaMsgBox FPoprzednia;
    QStringList Pytania;
};

TRELVO_NA_OBU_SILNIKACH(KartyBezZmian);

TEST_P(KartyBezZmian, AStoredRecordLoadedIsUnchangedAndItsCardLeftWithEscAsksNothing)
{
    const std::set<std::type_index> karty = [] {
        const std::vector<std::type_index> f = RodzajeOkien::Formularzy();
        return std::set<std::type_index>(f.begin(), f.end());
    }();
    std::set<std::type_index> otwarte;
    for (auto& [rodzaj, rekord] : PierwszeRekordy()) {
        const std::string nazwa = Nazwa(rodzaj);
        SCOPED_TRACE(nazwa);
        EXPECT_FALSE(rekord->CzyZmieniony()) << nazwa << " counts itself changed as soon as it is loaded";
        if (!karty.count(rodzaj) || !otwarte.insert(rodzaj).second)
            continue;
        Pytania.clear();
        bool zamkniete = false;
        EXPECT_TRUE(WOknie([&] { rekord->Edytuj(); }, [&](TFmQORWDDlgBase& okno) { zamkniete = Esc(okno); }));
        EXPECT_TRUE(zamkniete);
        // A schedule entry's "Anuluj" asks whenever the window may save the entry, changed or not.
        if (rodzaj != std::type_index(typeid(TDmQORHarmWpis))) {
            EXPECT_TRUE(Pytania.isEmpty()) << nazwa << ": " << Pytania.join(u" | "_s).toStdString();
        }
    }
    // The seed stores a record of most kinds: a table that reached only a few would prove little.
    EXPECT_GE(otwarte.size(), karty.size() / 2);
}

// The producer's goods (Ctrl+F8) opened from his card and closed with Esc change nothing of the card.
TEST_P(KartyBezZmian, TheProducersGoodsOnlyLookedAtLeaveHisCardUnchanged)
{
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, FOkno->Wykazy.get());
    kontrahent->Wczytaj(ZasiewCrawl::StalyKlient(*FOkno->Wykazy->PodajBazeDanych()));
    kontrahent->UstawProducent(true);
    kontrahent->Wczytaj(kontrahent->Zapisz());
    ASSERT_FALSE(kontrahent->CzyZmieniony());
    bool towary = false;
    bool zamkniete = false;
    Pytania.clear();
    WOknie([&] { kontrahent->Edytuj(); },
           [&](TFmQORWDDlgBase& karta) {
               auto* strony = karta.findChild<QTabWidget*>(u"PgCtrl"_s);
               auto* producent = karta.findChild<QWidget*>(u"TsProducent"_s);
               ASSERT_TRUE(strony && producent);
               strony->setCurrentWidget(producent);
               QApplication::processEvents();
               QWidget* fokus = QApplication::focusWidget();
               towary = WOknie([&] { QTest::keyClick(fokus ? fokus : &karta, Qt::Key_F8, Qt::ControlModifier); },
                               [&](TFmQORWDDlgBase& lista) { EXPECT_TRUE(Esc(lista)); }, &karta);
               zamkniete = Esc(karta);
           });
    EXPECT_TRUE(towary) << "Ctrl+F8 showed no goods of the producer";
    EXPECT_TRUE(zamkniete);
    EXPECT_TRUE(Pytania.isEmpty()) << Pytania.join(u" | "_s).toStdString();
}

} // namespace
