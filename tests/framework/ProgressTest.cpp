#include "framework/DmQORWDBase.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/FmQORProgress.h"
#include "framework/ui/FmQORStatusListyUrzadzenSerKas.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBazaZajeta.h"
#include "platform/qordb/QORKolejkaPiszacych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace ProgressTest
{

// Waits in a worker for the test's go-ahead, never longer than a test may take.
void CzekajNa(const std::atomic<bool>& flaga)
{
    for (int i = 0; i < 1000 && !flaga.load(); ++i)
        QThread::msleep(10);
}

class Progress : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UstawKatalogUstawien();
        TFmQORProgress::Zainstaluj();
    }
    static void TearDownTestSuite() { UstawWykonawcePostepu({}); }
    void SetUp() override { UstawOpoznienie(QStringLiteral("0")); }
    // The texts of the message boxes shown until the guard goes, each answered OK.
    [[nodiscard]] static auto PrzechwycKomunikaty(QStringList& pokazane)
    {
        const auto poprzednia =
            TxTools::UstawObslugeMsgBox([&pokazane](const QString& tekst, const QString&, int) {
                pokazane << tekst;
                return 1;
            });
        return qScopeGuard([poprzednia] { TxTools::UstawObslugeMsgBox(poprzednia); });
    }
    static void UstawOpoznienie(const QString& wartosc)
    {
        auto instalacja = Ustawienia::Instalacji();
        if (wartosc.isNull())
            instalacja->remove(QStringLiteral("Instalacja/ProgressDelay"));
        else
            instalacja->setValue(QStringLiteral("Instalacja/ProgressDelay"), wartosc);
        instalacja->sync();
        TFmQORProgress::ZapomnijOpoznieniePostepu();
    }
};

TEST_F(Progress, OpoznienieZUstawienInstalacji)
{
    const std::pair<QString, int> przypadki[] = {
        {QString(), 4},
        {QStringLiteral("-3"), 4},
        {QStringLiteral("abc"), 4},
        {QStringLiteral("120"), 60},
        {QStringLiteral("0"), 0},
        {QStringLiteral("7"), 7},
    };
    for (const auto& [wartosc, sekundy] : przypadki) {
        UstawOpoznienie(wartosc);
        EXPECT_EQ(TFmQORProgress::WczytajOpoznieniePostepu(), sekundy) << wartosc.toStdString();
    }
}

TEST_F(Progress, PostepWidocznyWOknie)
{
    Ustawienia::Uzytkownika()->remove(QStringLiteral("Okna/Progress"));
    std::atomic<int> etap{0};
    QPoint przesuniete;
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress& okno) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return okno.Lbl1->text() == QStringLiteral("Krok 1") && okno.PrBar->isVisible() &&
                   okno.PrBar->value() == 50;
        }));
        EXPECT_EQ(okno.Lbl2->text(), QStringLiteral("towar 7"));
        EXPECT_FALSE(okno.Lbl3->isVisible());
        etap = 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.Lbl3->isVisible(); }));
        EXPECT_FALSE(okno.PrBar->isVisible());
        EXPECT_EQ(okno.Lbl3->text(), QStringLiteral("bez paska"));
        etap = 2;
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.PrBar->isVisible(); }));
        EXPECT_EQ(okno.PrBar->value(), 0);
        EXPECT_FALSE(okno.Lbl3->isVisible());
        const int szerokosc = okno.width();
        etap = 3;
        const int ekran = okno.screen()->geometry().width();
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.width() > szerokosc; }));
        EXPECT_LE(okno.frameGeometry().width(), ekran);
        EXPECT_GE(okno.x(), 0);
        etap = 4;
        // A short line never narrows it again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.Lbl1->text() == QStringLiteral("krótko"); }));
        EXPECT_GT(okno.width(), szerokosc);
        // The process remembers where its last progress window stood and stores a placement only when it
        // changed, so the window is moved off whatever an earlier one left.
        przesuniete = okno.pos() + QPoint(9, 7);
        okno.move(przesuniete);
        etap = 5;
    });
    const bool wynik = WykonajZPostepem(nullptr, true, nullptr, [&](TPostep& p) {
        p.UstawTekst1(QStringLiteral("Krok 1"));
        p.UstawTekst2(QStringLiteral("towar 7"));
        p.UstawProcent(50);
        for (int i = 0; i < 1000 && etap < 1; ++i)
            QThread::msleep(10);
        p.UstawProcent(101);
        p.UstawTekst3(QStringLiteral("bez paska"));
        for (int i = 0; i < 1000 && etap < 2; ++i)
            QThread::msleep(10);
        p.UstawProcent(0);
        for (int i = 0; i < 1000 && etap < 3; ++i)
            QThread::msleep(10);
        p.UstawTekst1(QString(300, QLatin1Char('W')));
        for (int i = 0; i < 1000 && etap < 4; ++i)
            QThread::msleep(10);
        p.UstawTekst1(QStringLiteral("krótko"));
        for (int i = 0; i < 1000 && etap < 5; ++i)
            QThread::msleep(10);
    });
    EXPECT_TRUE(wynik);
    EXPECT_EQ(etap, 5);
    EXPECT_TRUE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Okna/Progress/Left")));
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(QStringLiteral("Okna/Progress/Left")).toInt(),
              przesuniete.x());
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(QStringLiteral("Okna/Progress/Top")).toInt(), przesuniete.y());
}

// A caption set once, while the window still waits out the delay, is what
// the window shows when it appears.
TEST_F(Progress, TekstSprzedOpoznieniaWidocznyPoPokazaniu)
{
    QTest::qWait(1100);
    UstawOpoznienie(QStringLiteral("1"));
    std::atomic<bool> sprawdzone{false};
    QString pokazany;
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress& okno) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !okno.Lbl1->text().isEmpty(); }));
        pokazany = okno.Lbl1->text();
        sprawdzone = true;
    });
    EXPECT_TRUE(WykonajZPostepem(nullptr, true, nullptr, [&](TPostep& p) {
        p.UstawTekst1(QStringLiteral("Ładowanie listy"));
        CzekajNa(sprawdzone);
    }));
    EXPECT_EQ(pokazany, QStringLiteral("Ładowanie listy"));
}

TEST_F(Progress, KrotkaOperacjaBezOknaANastepnaPokazujeSieOdRazu)
{
    QTest::qWait(1100);
    UstawOpoznienie(QStringLiteral("120"));
    Ustawienia::Uzytkownika()->remove(QStringLiteral("Okna/Progress"));
    bool pokazane = false;
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress&) { pokazane = true; }, 300);
    EXPECT_TRUE(WykonajZPostepem(nullptr, true, nullptr,
                                 [](TPostep& p) { p.UstawTekst1(QStringLiteral("szybko")); }));
    QTest::qWait(350);
    EXPECT_FALSE(pokazane);
    EXPECT_FALSE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Okna/Progress/Left")));

    // A window that closed less than a second ago makes the next one show at once, whatever the delay.
    UstawOpoznienie(QStringLiteral("0"));
    std::atomic<bool> widoczne{false};
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress&) { widoczne = true; });
    EXPECT_TRUE(WykonajZPostepem(nullptr, true, nullptr, [&](TPostep&) { CzekajNa(widoczne); }));
    UstawOpoznienie(QStringLiteral("60"));
    std::atomic<bool> znowu{false};
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress&) { znowu = true; });
    EXPECT_TRUE(WykonajZPostepem(nullptr, true, nullptr, [&](TPostep&) { CzekajNa(znowu); }));
    EXPECT_TRUE(znowu);
}

TEST_F(Progress, PrzerwanieDajeFalszNawetGdyOperacjaKonczySama)
{
    std::atomic<bool> przerwana{false};
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress& okno) {
        TMStatusButton& przerwij = okno.PodajStatBar()->ButtonByName(QStringLiteral("Przerwij"));
        EXPECT_TRUE(przerwij.GetVisible());
        EXPECT_EQ(przerwij.GetShortCut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        // The close box does nothing while the operation runs.
        okno.close();
        EXPECT_TRUE(okno.isVisible());
        OknaTestowe::Klawisz(&okno, Qt::Key_P, Qt::ControlModifier);
        EXPECT_FALSE(przerwij.GetEnabled());
    });
    const bool wynik = WykonajZPostepem(nullptr, true, nullptr, [&](TPostep& p) {
        for (int i = 0; i < 1000 && !p.CzyPrzerwac(); ++i)
            QThread::msleep(10);
        przerwana = p.CzyPrzerwac();
    });
    EXPECT_FALSE(wynik);
    EXPECT_TRUE(przerwana);

    // Without the right to stop, the button is not there and its key does nothing.
    std::atomic<bool> dalej{false};
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress& okno) {
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(QStringLiteral("Przerwij")).GetVisible());
        OknaTestowe::Klawisz(&okno, Qt::Key_P, Qt::ControlModifier);
        dalej = true;
    });
    przerwana = false;
    EXPECT_TRUE(WykonajZPostepem(nullptr, false, nullptr, [&](TPostep& p) {
        CzekajNa(dalej);
        QThread::msleep(200);
        przerwana = p.CzyPrzerwac();
    }));
    EXPECT_FALSE(przerwana);
}

// The window shows the error that ended the operation and the call returns false, whether the window was
// on screen yet or not; a stop that unwound the operation shows nothing.
TEST_F(Progress, BladOperacjiPokazujeOknoIWynikFalse)
{
    QStringList pokazane;
    const auto przywroc = PrzechwycKomunikaty(pokazane);
    for (const char* opoznienie : {"60", "0"}) {
        SCOPED_TRACE(opoznienie);
        pokazane.clear();
        UstawOpoznienie(QString::fromLatin1(opoznienie));
        std::atomic<bool> widoczne{false};
        if (QString::fromLatin1(opoznienie) == QStringLiteral("0"))
            OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress&) { widoczne = true; });
        else
            widoczne = true;
        bool wynik = true;
        EXPECT_NO_THROW(wynik = WykonajZPostepem(nullptr, true, nullptr, [&](TPostep&) {
                            CzekajNa(widoczne);
                            throw EMException(QStringLiteral("Błąd operacji"));
                        }));
        EXPECT_FALSE(wynik);
        ASSERT_EQ(pokazane.size(), 1);
        EXPECT_TRUE(pokazane[0].contains(QStringLiteral("Błąd operacji")));
    }
    pokazane.clear();
    EXPECT_FALSE(WykonajZPostepem(nullptr, true, nullptr, [](TPostep&) { throw EQORPrzerwanie(); }));
    EXPECT_TRUE(pokazane.isEmpty());
}

TEST_F(Progress, KodWWatkuOknaIZagniezdzonePostepy)
{
    std::atomic<QThread*> watekZewnetrzny{nullptr};
    std::atomic<QThread*> watekWewnetrzny{nullptr};
    std::atomic<QThread*> watekKodu{nullptr};
    std::atomic<bool> dwaOkna{false};
    // Counted from a timer, which runs in whichever window's loop is innermost.
    QTimer licznik;
    QObject::connect(&licznik, &QTimer::timeout, [&] {
        int ile = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            ile += dynamic_cast<TFmQORProgress*>(w) != nullptr && w->isVisible();
        if (ile >= 2)
            dwaOkna = true;
    });
    licznik.start(10);
    bool wynikWewnetrzny = false;
    const auto poprzednia =
        TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 1; });
    const auto przywroc = qScopeGuard([&] { TxTools::UstawObslugeMsgBox(poprzednia); });
    EXPECT_FALSE(WykonajZPostepem(nullptr, true, nullptr, [&](TPostep& zewnetrzny) {
        watekZewnetrzny = QThread::currentThread();
        zewnetrzny.WykonajWWatkuOkna([&] { watekKodu = QThread::currentThread(); });
        wynikWewnetrzny = WykonajZPostepem(nullptr, true, nullptr, [&](TPostep&) {
            watekWewnetrzny = QThread::currentThread();
            CzekajNa(dwaOkna);
        });
        // An error of code run in the window thread comes back to the operation.
        zewnetrzny.WykonajWWatkuOkna([] { throw EMException(QStringLiteral("w wątku okna")); });
    }));
    EXPECT_TRUE(dwaOkna);
    EXPECT_TRUE(wynikWewnetrzny);
    EXPECT_EQ(watekKodu.load(), QApplication::instance()->thread());
    EXPECT_NE(watekZewnetrzny.load(), nullptr);
    EXPECT_NE(watekZewnetrzny.load(), QApplication::instance()->thread());
    EXPECT_NE(watekWewnetrzny.load(), nullptr);
    EXPECT_NE(watekWewnetrzny.load(), watekZewnetrzny.load());
    EXPECT_NE(watekWewnetrzny.load(), QApplication::instance()->thread());
}

// An error of code run in the window thread is shown at once, over the progress window while it is still up,
// and stops the operation, which goes no further; the call returns false. Before the window showed, it is
// shown at once as well, and no window follows.
TEST_F(Progress, BladKoduWWatkuOknaKonczyOperacje)
{
    QStringList pokazane;
    QList<bool> zOknem;
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        pokazane << tekst;
        bool widoczne = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            widoczne = widoczne || (dynamic_cast<TFmQORProgress*>(w) != nullptr && w->isVisible());
        zOknem << widoczne;
        return 1;
    });
    const auto przywroc = qScopeGuard([&] { TxTools::UstawObslugeMsgBox(poprzednia); });
    for (const char* opoznienie : {"60", "0"}) {
        SCOPED_TRACE(opoznienie);
        const bool okno = QString::fromLatin1(opoznienie) == QStringLiteral("0");
        pokazane.clear();
        zOknem.clear();
        // A window closed less than a second before makes the next one show at once.
        if (!okno)
            QThread::msleep(1100);
        UstawOpoznienie(QString::fromLatin1(opoznienie));
        std::atomic<bool> widoczne{!okno};
        if (okno)
            OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress&) { widoczne = true; });
        bool dalej = false;
        EXPECT_FALSE(WykonajZPostepem(nullptr, true, nullptr, [&](TPostep& p) {
            CzekajNa(widoczne);
            p.WykonajWWatkuOkna([] { throw EMException(QStringLiteral("w wątku okna")); });
            dalej = true;
        }));
        EXPECT_FALSE(dalej);
        ASSERT_EQ(pokazane.size(), 1);
        EXPECT_TRUE(pokazane[0].contains(QStringLiteral("w wątku okna")));
        EXPECT_EQ(zOknem[0], okno) << "the error was shown after the progress window had closed";
    }
}

TEST_F(Progress, PodwojneCtrlDPokazujeOstatnieOperacje)
{
    TestDatabase baza;
    QStringList dziennik;
    baza.Baza().UstawObslugeLogu([&](const QString& tekst) { dziennik.append(tekst); });
    // The progress window reaches the connection through the configuration module's base.
    QObject wykazy;
    auto* wskaznik = reinterpret_cast<TDmQORWDWykazy*>(&wykazy);
    TDmQORWDBase modul(nullptr, &baza.Baza(), wskaznik);

    std::atomic<bool> koniec{false};
    QString tekstZrzutu;
    bool zamknieteMimoZakonczenia = true;
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress& okno) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.Lbl1->text() == QStringLiteral("Import"); }));
        OknaTestowe::Klawisz(&okno, Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(FmQORStatusListyUrzadzenSerKas, nullptr);
        OknaTestowe::PodczasOkna<TFmQORStatusListyUrzadzenSerKas>(
            [&](TFmQORStatusListyUrzadzenSerKas& status) {
                EXPECT_EQ(status.windowTitle(), QStringLiteral("Ostatnie operacje bazodanowe"));
                tekstZrzutu = status.MemStatus->toPlainText();
                // The operation has ended, yet the progress window waits for this one.
                koniec = true;
                QTest::qWait(400);
                zamknieteMimoZakonczenia = !okno.isVisible();
                OknaTestowe::Klawisz(&status, Qt::Key_Escape);
            });
        OknaTestowe::Klawisz(&okno, Qt::Key_D, Qt::ControlModifier);
    });
    EXPECT_TRUE(WykonajZPostepem(wskaznik, true, nullptr, [&](TPostep& p) {
        p.UstawTekst1(QStringLiteral("Import"));
        CzekajNa(koniec);
    }));
    EXPECT_FALSE(zamknieteMimoZakonczenia);
    EXPECT_EQ(tekstZrzutu, baza.Baza().KontekstDump());
    ASSERT_FALSE(dziennik.isEmpty());
    EXPECT_TRUE(dziennik.last().startsWith(
        QStringLiteral("Zrzut ostatnich operacji bazodanowych podczas wykonywania:\r\n \"Import\"\r\n")));
    EXPECT_EQ(FmQORStatusListyUrzadzenSerKas, nullptr);
}

// Another program keeps the SQLite file locked while the operation writes: the window says in line 2 what the
// operation waits for, gives line 2 back once the wait is over, and "Przerwij" ends the next wait at once,
// the operation failing as on a database that stayed locked.
TEST_F(Progress, CzekanieNaZapisInnegoProgramuWidoczneIPrzerywane)
{
    TestDatabase db;
    const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(60000);
    // The file with its folder: another folder may hold a database of the same name.
    const QString plik = QFileInfo(db.Nazwa()).canonicalFilePath();
    const QString czekam =
        QStringLiteral("Czekam na zapis w bazie danych %1, w której zapisuje inny program: ").arg(plik);
    auto inny = std::make_unique<TQORPolaczenieSQLite>(db.Nazwa(), false);
    inny->StartTransakcji();
    QString wCzasie, po;
    OknaTestowe::PodczasOkna<TFmQORProgress>([&](TFmQORProgress& okno) {
        // The whole line, however long the folder, is the line's tip.
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.Lbl2->toolTip().startsWith(czekam); }, 20000));
        wCzasie = okno.Lbl2->text();
        SprawdzKontrolki(okno);
        ZachowajZdjecie(okno, QStringLiteral("FmQORProgress_czekanie"));
        inny->WycofTransakcji();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return okno.Lbl1->text() == QStringLiteral("drugi zapis"); }, 20000));
        po = okno.Lbl2->text();
        inny->StartTransakcji();
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.Lbl2->toolTip().startsWith(czekam); }, 20000));
        OknaTestowe::Klawisz(&okno, Qt::Key_P, Qt::ControlModifier);
    });
    QElapsedTimer zegar;
    zegar.start();
    // The window tells of the ended wait, and the run reports it did not end by itself.
    QStringList pokazane;
    const auto przywroc = PrzechwycKomunikaty(pokazane);
    std::atomic<bool> zapisane{false};
    EXPECT_FALSE(WykonajZPostepem(nullptr, true, nullptr, [&](TPostep& p) {
        p.UstawTekst2(QStringLiteral("towar 1"));
        db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Pierwszy')"));
        p.UstawTekst1(QStringLiteral("drugi zapis"));
        QThread::msleep(300);
        db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Drugi')"));
        zapisane = true;
    }));
    EXPECT_FALSE(zapisane) << "the stopped wait wrote";
    inny.reset();
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);
    EXPECT_LT(zegar.elapsed(), 30000);
    ASSERT_EQ(pokazane.size(), 1);
    EXPECT_TRUE(pokazane[0].contains(EQORBazaZajeta(db.Nazwa(), true, QString()).MacMessage()))
        << pokazane[0].toStdString();
    EXPECT_TRUE(wCzasie.endsWith(QStringLiteral(" s (najdłużej 60 s)."))) << wCzasie.toStdString();
    EXPECT_EQ(po, QStringLiteral("towar 1"));
}

TEST_F(Progress, KrokiNaZegarzeOkna)
{
    int kroki = 0;
    EXPECT_TRUE(TFmQORProgress::WykonajZPostepemWTimerze(
        nullptr, true, 1,
        [&](TPostep& p, bool& koniec) {
            EXPECT_EQ(QThread::currentThread(), QApplication::instance()->thread());
            p.UstawProcent(++kroki * 10);
            koniec = kroki == 3;
        },
        nullptr));
    EXPECT_EQ(kroki, 3);

    // A stop reaches the steps through CzyPrzerwac; the run then reports it was stopped.
    kroki = 0;
    OknaTestowe::PodczasOkna<TFmQORProgress>(
        [](TFmQORProgress& okno) { OknaTestowe::Klawisz(&okno, Qt::Key_P, Qt::ControlModifier); });
    EXPECT_FALSE(TFmQORProgress::WykonajZPostepemWTimerze(
        nullptr, true, 20,
        [&](TPostep& p, bool& koniec) {
            ++kroki;
            koniec = p.CzyPrzerwac() || kroki > 500;
        },
        nullptr));
    EXPECT_LT(kroki, 500);
}

TEST(ProgressBezOkna, OperacjaBiegnieWWatkuWywolujacego)
{
    UstawWykonawcePostepu({});
    QThread* watek = nullptr;
    EXPECT_TRUE(WykonajZPostepem(nullptr, true, nullptr, [&](TPostep& p) {
        watek = QThread::currentThread();
        p.UstawTekst1(QStringLiteral("bez okna"));
        EXPECT_FALSE(p.CzyPrzerwac());
    }));
    EXPECT_EQ(watek, QThread::currentThread());
    EXPECT_TRUE(WykonajZPostepem(nullptr, true, nullptr, {}));
}

} // namespace ProgressTest
