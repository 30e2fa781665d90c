/*
 * Drives the log-in window as a user would, by filling its fields and pressing its button, and
 * checks both what it says and whether TQORBazaDanych ends up connected. The tests go through
 * setting up the first user, a wrong password, the window opened by Polacz, and a wait for a
 * database that another connection holds. A window is either built directly on a TQORBazaDanych or
 * reached through the handler that Zarejestruj installs. Handlers and the waiting time are static,
 * so tests that change them put them back at the end.
 */
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORCzekanieNaZapis.h"
#include "platform/qordb/QORKolejkaPiszacych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/ui/FmQORCzekanieNaZapis.h"
#include "platform/qordb/ui/FmQORLogowanie.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// Finds the field by its Qt object name, at any depth in the window. A missing field fails the
// test, but ASSERT returns only from this helper and the caller goes on.
void Wpisz(QWidget& okno, const char* pole, const QString& tekst)
{
    auto* edycja = okno.findChild<QLineEdit*>(QString::fromLatin1(pole));
    ASSERT_NE(edycja, nullptr) << pole;
    edycja->setText(tekst);
}

void Zaloguj(QWidget& okno)
{
    // click() runs the connected slots before it returns, so the whole log-in, with any wait
    // inside it, is over when the next line of the test runs.
    okno.findChild<QPushButton*>(QStringLiteral("BtnZaloguj"))->click();
}

TEST(OknoLogowania, BazaBezUzytkownikowDostajePierwszego)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("nowa.sqlite"));
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    TFmQORLogowanie okno(baza, sciezka, QStringLiteral("ADMIN"));
    // The window creates no database: that is the command line's step.
    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    Zaloguj(okno);
    EXPECT_FALSE(okno.GetTrybZakladania());
    EXPECT_TRUE(okno.GetKomunikat().contains(QStringLiteral("nie istnieje")));
    EXPECT_FALSE(QFile::exists(sciezka));

    // From here the file exists but holds no user, which is the only thing that changes between
    // the first press and the second.
    TQORBazaDanych::UtworzBaze(sciezka);
    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    // This press only switches the window to setting up a user: the password typed is not yet
    // accepted and nothing is connected.
    Zaloguj(okno);
    EXPECT_TRUE(okno.GetTrybZakladania());
    EXPECT_TRUE(okno.GetKomunikat().contains(QStringLiteral("nie ma jeszcze użytkowników")));
    EXPECT_FALSE(baza.GetPolaczenieAktywne());

    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    Wpisz(okno, "EdHasloPowtorz", QStringLiteral("tajne-2"));
    Zaloguj(okno);
    EXPECT_TRUE(okno.GetKomunikat().contains(QStringLiteral("różni się")));
    // Two passwords that differ must not leave a half-made user behind, so the database is asked
    // directly rather than trusting the message.
    EXPECT_TRUE(TQORBazaDanych::CzyBazaBezUzytkownikow(sciezka));

    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    Wpisz(okno, "EdHasloPowtorz", QStringLiteral("tajne-1"));
    Zaloguj(okno);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    ASSERT_TRUE(baza.GetPolaczenieAktywne());
    EXPECT_EQ(baza.GetIdUzytkownika(), QStringLiteral("ADMIN"));
    // The first user has to come out with right 1 already granted, as there is nobody else in the
    // database who could give it.
    EXPECT_TRUE(baza.GetUprawnienia().Contains(1));
}

TEST(OknoLogowania, ZleHasloZostajeWOknie)
{
    TestDatabase db;
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    TFmQORLogowanie okno(baza, db.Nazwa(), TestDatabase::Uzytkownik());
    Wpisz(okno, "EdHaslo", QStringLiteral("nie-to-haslo"));
    Zaloguj(okno);
    EXPECT_NE(okno.result(), QDialog::Accepted);
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_TRUE(okno.GetKomunikat().startsWith(QStringLiteral("Odmowa logowania")));
    // The rejected password must not be shown in the message, and the field is emptied so that the
    // next attempt starts afresh.
    EXPECT_FALSE(okno.GetKomunikat().contains(QStringLiteral("nie-to-haslo")));
    EXPECT_TRUE(okno.findChild<QLineEdit*>(QStringLiteral("EdHaslo"))->text().isEmpty());
}

TEST(OknoLogowania, PolaczPokazujeZarejestrowaneOkno)
{
    TestDatabase db;
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    QStringList log;
    baza.UstawObslugeLogu([&](const QString& linia) { log << linia; });
    // An empty handler means that Polacz has no window to show. It must then come back unconnected
    // with one line in the log, instead of waiting for input.
    TQORBazaDanych::UstawOknoLogowania({});
    baza.Polacz(db.Nazwa(), 3, QString(), QString(), true);
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_EQ(log.size(), 1);

    TFmQORLogowanie::Zarejestruj();
    // Polacz blocks until the window closes, so the typing has to be queued beforehand. A zero
    // timer fires once an event loop runs, here the window's own, when it is already the active
    // modal widget.
    QTimer::singleShot(0, [] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        Wpisz(*okno, "EdIdentyfikator", TestDatabase::Uzytkownik());
        Wpisz(*okno, "EdHaslo", TestDatabase::Haslo());
        Zaloguj(*okno);
    });
    baza.Polacz(db.Nazwa(), 3, QString(), QString(), true);
    EXPECT_TRUE(baza.GetPolaczenieAktywne());
    // A log-in made through the window also leaves this database as the default connection.
    EXPECT_EQ(baza.WczytajDomyslnePolaczenie(), db.Nazwa());
    TQORBazaDanych::UstawOknoLogowania({});
}

// Another program keeps the database locked while the log-in writes its session: the window that says what
// the log-in waits for comes up over the log-in window, the windows keep painting, and its "Anuluj" ends the
// wait at once. Either way the log-in window stays, with what happened and what to do in Polish, whole.
TEST(OknoLogowania, AWaitForABusyDatabaseSaysWhatItWaitsForAndAnulujEndsItAtOnce)
{
    TestDatabase db;
    const QString plik = QFileInfo(db.Nazwa()).canonicalFilePath();
    TFmQORCzekanieNaZapis::Zarejestruj();
    // A minute is far above the 5 seconds allowed below, so a quick return can only come from the
    // button and not from the time running out.
    const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(60000);
    TQORPolaczenieSQLite inny(db.Nazwa(), false);
    // This open transaction is what stands in the way of the log-in; it is held until
    // WycofTransakcji near the end.
    inny.StartTransakcji();
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    TFmQORLogowanie okno(baza, db.Nazwa(), TestDatabase::Uzytkownik());
    okno.show();

    QString opis;
    // Stays 0 if the callback never runs, which is how the test tells later that no wait window
    // appeared.
    int kontrolki = 0;
    // Set up before the button is pressed, because Zaloguj does not return while the wait lasts.
    // The label is copied here since the window may be gone afterwards.
    OknaTestowe::PodczasOkna<TFmQORCzekanieNaZapis>([&](TFmQORCzekanieNaZapis& czekanie) {
        opis = czekanie.findChild<QLabel*>(QStringLiteral("LbOpis"))->text();
        kontrolki = SprawdzKontrolki(czekanie);
        ZachowajZdjecie(czekanie, QStringLiteral("FmQORCzekanieNaZapis"));
        czekanie.findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click();
    });
    QElapsedTimer zegar;
    zegar.start();
    Wpisz(okno, "EdHaslo", TestDatabase::Haslo());
    Zaloguj(okno);
    EXPECT_LT(zegar.elapsed(), 5000) << "the wait ran on after Anuluj";
    EXPECT_GT(kontrolki, 0) << "no wait window came up";
    EXPECT_TRUE(opis.startsWith(QStringLiteral("Inny program zapisuje teraz w bazie danych %1.").arg(plik)))
        << opis.toStdString();
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_EQ(okno.GetKomunikat().toStdString(),
              QStringLiteral("Nie zalogowano do bazy danych %1: przerwano oczekiwanie na zapis początku sesji, bo w "
                             "bazie zapisuje inny program. Zaloguj się ponownie, gdy tamten program skończy zapis.")
                  .arg(plik)
                  .toStdString());
    SprawdzKontrolki(okno);
    ZachowajZdjecie(okno, QStringLiteral("FmQORLogowanie_przerwane"));

    // Left to its time, the wait ends with the same advice, and the window comes up no more.
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(1000);
    Wpisz(okno, "EdHaslo", TestDatabase::Haslo());
    Zaloguj(okno);
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    // One arg() call fills both places marked %1, the name at the start and the one inside the
    // fuser command.
    EXPECT_EQ(okno.GetKomunikat().toStdString(),
              QStringLiteral("Nie zalogowano do bazy danych %1: jest zajęta przez inny program i przez 1 s nie można "
                             "było zapisać w niej początku sesji. Zaczekaj, aż tamten program skończy zapis, albo go "
                             "zamknij (programy, które mają tę bazę otwartą, wypisze polecenie „fuser %1”), i spróbuj "
                             "ponownie.")
                  .arg(plik)
                  .toStdString());
    SprawdzKontrolki(okno);
    ZachowajZdjecie(okno, QStringLiteral("FmQORLogowanie_zajeta"));
    // topLevelWidgets() also lists hidden windows, so a wait window that still exists is accepted
    // as long as it is not visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TFmQORCzekanieNaZapis*>(w) != nullptr && w->isVisible());

    // Free again, the same window logs in.
    inny.WycofTransakcji();
    // Uses the same okno and baza as the two failed attempts, which shows that neither was left in
    // a state that blocks a later log-in.
    Wpisz(okno, "EdHaslo", TestDatabase::Haslo());
    Zaloguj(okno);
    EXPECT_TRUE(baza.GetPolaczenieAktywne()) << okno.GetKomunikat().toStdString();
    // The waiting time and the main thread's wait handler would otherwise carry over into the
    // tests that run after this one.
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);
    TQORCzekanieNaZapis::UstawDlaGlownegoWatku(nullptr);
}

} // namespace
