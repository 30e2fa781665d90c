/*
 * Checks how a queue of label rows turns into traffic with the label server, which the fixture
 * replaces with a fake that records the exchanges in Przewod. Some tests run the whole queue
 * through Drukuj; others connect with Polacz, set the run's fields by hand and call KrokWydruku
 * tick by tick, so that the state between ticks can be examined. The fixture also collects
 * messages, log entries, pauses and started programs, and supplies scripted answers. These records
 * pile up within a test, so a later phase either clears them or counts on from the earlier total.
 */
#include "tests/printing/EtykietyTest.h"

#include "framework/QORWDError.h"
#include "platform/korvel/Ustawienia.h"

#include <QSettings>

namespace
{

using WydrukEtykietTest = EtykietyTest;

QStringList Bez(const QStringList& przewod, const QString& poczatek)
{
    QStringList wynik;
    for (const QString& w : przewod)
        if (!w.startsWith(poczatek))
            wynik << w;
    return wynik;
}

// The commands and the page-setting pokes of a run, the label variables left out.
QStringList Strony(const QStringList& polecenia)
{
    QStringList wynik;
    // The equals sign belongs to the prefix: without it "poke ilosc" would also let through label
    // variables such as ilosc_towaru.
    for (const QString& w : polecenia)
        if (w.startsWith(u"execute"_s) || w.startsWith(u"poke format="_s) || w.startsWith(u"poke ilosc="_s) ||
            w.startsWith(u"poke drukarka="_s) || w.startsWith(u"poke blad="_s) ||
            w.startsWith(u"poke ostrzezenie="_s))
            wynik << w;
    return wynik;
}

TEST_P(WydrukEtykietTest, ARunSendsThePrinterTheFormatOncePerPageAndEachRowItsVariables)
{
    const int chleb = Towar(u"20001"_s, u"Chleb"_s, "3.00");
    const int maslo = Towar(u"20002"_s, u"Masło"_s, "5.00");
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    // The blanks and the doubled closing backslash are deliberate: the path sent must be trimmed
    // and have a single backslash before the file name.
    d.Katalog = u" C:\\Etykiety\\\\ "_s;
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 2));
    d.DodajDoKolejki(false, nullptr, Zadanie(maslo, 1));
    // Changed after two rows are queued, yet those two still print with Cena, so a row takes its
    // format when it is queued and not when it is printed.
    d.Format = u"Promocja"_s;
    // The document is a bare non-null address with no object behind it, so nothing on this path
    // may dereference it. The count of 0 goes out as one label, which makes the total 2 + 1 + 1 =
    // 4.
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 0, reinterpret_cast<TDmQORDokument*>(0x10)));
    ASSERT_TRUE(d.Drukuj(true));
    EXPECT_EQ(Strony(Serwer->Polecenia()),
              (QStringList{u"poke drukarka=LPT1"_s, u"poke blad="_s, u"poke ostrzezenie="_s,
                           u"poke format=C:\\Etykiety\\Cena.lbx"_s, u"poke ilosc=2"_s, u"execute maluj"_s,
                           u"poke ilosc=1"_s, u"execute maluj"_s, u"poke format=C:\\Etykiety\\Promocja.lbx"_s,
                           u"poke ilosc=1"_s, u"execute maluj"_s}));
    // The server is asked whether it is free before the format and before each row.
    const QStringList przewod = Bez(Serwer->Przewod, u"poke "_s);
    EXPECT_EQ(przewod.mid(0, 5), (QStringList{u"connect"_s, u"request zajety"_s, u"request blad"_s,
                                              u"request ostrzezenie"_s, u"request zajety"_s}));
    EXPECT_TRUE(d.DSKolejka.empty());
    EXPECT_EQ(d.IleWKolejce, 0);
    EXPECT_EQ(Postep.Linia1, u"Wydruk etykiet na serwerze 'LBX_SYS'"_s);
    EXPECT_EQ(Postep.Linia2, u"Wydrukowano etykiet: 4"_s);
}

TEST_P(WydrukEtykietTest, AFullPageIsPrintedAndTheRestOfTheRowGoesOnTheNextPage)
{
    const int chleb = Towar(u"20001"_s, u"Chleb"_s, "3.00");
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.Buforowanie = 10;
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 5));
    d.Polacz(true);
    // Drops the traffic of the connection, so that the lists below hold only what the step itself
    // sends.
    Serwer->Przewod.clear();
    // As a run finds it: seven labels already on the page in the same format.
    d.StanWydruku = 0;
    d.NaStronie = 7;
    // Equal to the full path the row resolves to, so the first step has no reason to send the
    // format again.
    d.WyslanyFormat = u"C:\\Etykiety\\Cena.lbx"_s;
    d.CzyWymuszony = true;
    bool koniec = false;
    d.KrokWydruku(Postep, koniec);
    EXPECT_FALSE(koniec);
    // Ten labels fit and seven are there, so 3 of the row's 5 are painted, the page is printed and
    // 2 stay in the queue.
    EXPECT_EQ(Strony(Serwer->Polecenia()),
              (QStringList{u"poke ilosc=3"_s, u"execute maluj"_s, u"execute drukuj"_s}));
    ASSERT_EQ(d.DSKolejka.size(), 1u);
    EXPECT_EQ(d.DSKolejka.front().IleEtykiet, 2);
    EXPECT_EQ(d.NaStronie, 0);
    Serwer->Przewod.clear();
    d.KrokWydruku(Postep, koniec);
    // Printing the page also forgets the format, which is therefore sent again although it is the
    // same. Two labels do not fill a page of ten, so no "execute drukuj" follows.
    EXPECT_EQ(Strony(Serwer->Polecenia()),
              (QStringList{u"poke format=C:\\Etykiety\\Cena.lbx"_s, u"poke ilosc=2"_s, u"execute maluj"_s}));
    EXPECT_TRUE(d.DSKolejka.empty());

    // Without page handling no page is ever printed.
    d.Buforowanie = 0;
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 30));
    d.StanWydruku = 0;
    Serwer->Przewod.clear();
    // The bound turns a run that does not report its end into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 5 && !koniec; ++i)
        d.KrokWydruku(Postep, koniec);
    EXPECT_TRUE(koniec);
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 1);
    EXPECT_EQ(Serwer->Ile(u"execute drukuj"_s), 0);
}

TEST_P(WydrukEtykietTest, ABusyServerEndsTheTickWithItsTextAndAnErrorAsksWhetherToGoOn)
{
    const int chleb = Towar(u"20001"_s, u"Chleb"_s, "3.00");
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 1));
    d.Polacz(true);
    d.StanWydruku = 0;
    d.CzyWymuszony = true;
    // Kolejne holds answers that are used up one by one, so the server is busy for this tick only
    // and free at the next.
    Serwer->Kolejne[u"zajety"_s] = {u" Drukowanie strony "_s};
    bool koniec = false;
    d.KrokWydruku(Postep, koniec);
    EXPECT_FALSE(koniec);
    EXPECT_EQ(Postep.Linia3, u"Drukowanie strony"_s);
    // The one command comes from Polacz; a busy tick sends nothing, and only shows the server's
    // trimmed text in the third line.
    EXPECT_EQ(Serwer->Polecenia(), QStringList{u"poke drukarka=LPT1"_s});

    // Free again, with an error: the operator says No and the run ends without a label, the row kept.
    Serwer->Kolejne[u"blad"_s] = {u"Brak papieru"_s};
    Odpowiedzi = {TxTools::idNo};
    EXPECT_THROW(d.KrokWydruku(Postep, koniec), EQORPrzerwanie);
    EXPECT_EQ(Komunikaty, QStringList{u"Brak papieru\r\nCzy kontynuować?|Wydruk etykiety|20"_s});
    // The error is cleared on the server even though the run is broken off, so the same error does
    // not meet the next attempt.
    EXPECT_EQ(Serwer->Polecenia().last(), u"poke blad="_s);
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 0);
    EXPECT_EQ(d.DSKolejka.size(), 1u);

    // Requests the server does not answer count as empty: free, no error, no warning; the label goes out.
    for (const QString& element : {u"zajety"_s, u"blad"_s, u"ostrzezenie"_s})
        Serwer->OdrzucaneRequest.insert(element);
    Komunikaty.clear();
    // Goes on with the row the interruption left in the queue, with no field of the printer reset
    // in between.
    EXPECT_NO_THROW(d.KrokWydruku(Postep, koniec));
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 1);
    EXPECT_TRUE(Komunikaty.isEmpty());
    EXPECT_TRUE(d.DSKolejka.empty());
}

TEST_P(WydrukEtykietTest, AServerThatNeverAnswersIsTriedSevenTimesAfterItsStart)
{
    Ustawienia::Instalacji()->setValue(u"Instalacja/Binaria"_s, u"/opt/trelvo/"_s);
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.Sterownik = u" lbx_sys.exe "_s;
    d.DodajDoKolejki(false, nullptr, Zadanie(Towar(u"20001"_s, u"Chleb"_s, "3.00"), 1));
    Serwer->Odpowiada = false;
    try {
        d.Drukuj(true);
        // Reached only when Drukuj returns normally; the code and the description can be checked
        // only on the caught error.
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& blad) {
        EXPECT_EQ(blad.MacCode(), 2070);
        EXPECT_TRUE(blad.MacDescription().contains(u"/opt/trelvo/LBX_SYSEXE"_s))
            << blad.MacDescription().toStdString();
    }
    EXPECT_EQ(Uruchomione, QStringList{u"/opt/trelvo/LBX_SYSEXE"_s});
    // One attempt before the program is started, then seven after it.
    EXPECT_EQ(Serwer->Ile(u"connect"_s), 1 + 7);
    // Six pauses of 500 lie between seven tries, none after the last. The parentheses matter:
    // braces would make a list of the two numbers 6 and 500.
    EXPECT_EQ(Pauzy, QList<int>(6, 500));
    EXPECT_FALSE(d.Zajety);
    EXPECT_EQ(d.DSKolejka.size(), 1u);

    // A program that does not start is not reported by itself: the tries run all the same.
    Serwer->Przewod.clear();
    Pauzy.clear();
    Uruchamia = false;
    EXPECT_THROW(d.Drukuj(true), EQORWDError);
    EXPECT_EQ(Serwer->Ile(u"connect"_s), 1 + 7);
    EXPECT_EQ(Pauzy, QList<int>(6, 500));

    // Without a start allowed the printer just stays unconnected.
    EXPECT_NO_THROW(d.Polacz(false));
    EXPECT_FALSE(d.DDEClient().GetConnected());
    // The value is kept in the installation settings and not in the fixture, so it is removed
    // before other tests read it.
    Ustawienia::Instalacji()->remove(u"Instalacja/Binaria"_s);
}

TEST_P(WydrukEtykietTest, AStrictVariableStopsTheRunAndAQuietOneIsLoggedOncePerConnection)
{
    const int chleb = Towar(u"20001"_s, u"Chleb"_s, "3.00");
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 1));
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 1, reinterpret_cast<TDmQORDokument*>(0x10)));
    // Both rows meet this refusal, but both labels are still printed and the log gets a single
    // entry.
    Serwer->OdrzucanePoke.insert(u"opis_1"_s);
    ASSERT_TRUE(d.Drukuj(true));
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 2);
    EXPECT_EQ(Log, QStringList{u"Serwer wydruku etykiet 'LBX_SYS': błąd ustawiania zmiennej 'opis_1'\r\n"
                               "Komunikat: Odrzucono opis_1"_s});

    Log.clear();
    d.Rozlacz(false);
    d.DodajDoKolejki(false, nullptr, Zadanie(chleb, 1));
    // The refusal of opis_1 still stands, but nazwa is sent earlier and stops the run first, so
    // only nazwa is logged.
    Serwer->OdrzucanePoke.insert(u"nazwa"_s);
    // True although the run failed: the error has already been shown to the operator, as the one
    // message counted below.
    ASSERT_TRUE(d.Drukuj(true));
    // Przewod was not cleared, so 2 is still the first run's count and no further label was
    // painted.
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 2);
    EXPECT_FALSE(d.DDEClient().GetConnected());
    EXPECT_EQ(Log, QStringList{u"Serwer wydruku etykiet 'LBX_SYS': błąd ustawiania zmiennej 'nazwa'\r\n"
                               "Komunikat: Odrzucono nazwa"_s});
    EXPECT_EQ(d.DSKolejka.size(), 1u);
    EXPECT_EQ(Komunikaty.size(), 1);

    // With no window to show it, the error reaches the caller rather than a print reported as done.
    UstawWykonawceKrokow({});
    EXPECT_THROW(d.Drukuj(true), EMException);
    EXPECT_FALSE(d.Zajety);
    EXPECT_EQ(d.DSKolejka.size(), 1u);
}

TEST_P(WydrukEtykietTest, ClosingEmptiesThePageAndEndsTheServer)
{
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.Polacz(true);
    Serwer->Kolejne[u"zajety"_s] = {u"zajęty"_s};
    d.Rozlacz(true);
    EXPECT_EQ(Serwer->Polecenia(),
              (QStringList{u"poke drukarka=LPT1"_s, u"poke blad="_s, u"poke ostrzezenie="_s,
                           u"execute zeruj"_s, u"execute zamknij"_s}));
    EXPECT_EQ(Serwer->Przewod.last(), u"disconnect"_s);
    EXPECT_EQ(Postep.Linia1, u"Zamykanie serwera wydruku etykiet 'LBX_SYS'"_s);

    // A server that stays busy: the operator stops the window and the printer is disconnected all the same.
    d.Polacz(true);
    Serwer->Przewod.clear();
    // Stale gives the same answer to each request, unlike Kolejne, so the page cannot be emptied
    // and "execute zeruj" must not go out.
    Serwer->Stale[u"zajety"_s] = u"zajęty"_s;
    LimitTaktow = 5;
    d.Rozlacz(true);
    EXPECT_EQ(Serwer->Ile(u"execute zeruj"_s), 0);
    Postep.Przerwij = true;
    d.Polacz(true);
    d.Rozlacz(true);
    EXPECT_EQ(Serwer->Przewod.last(), u"disconnect"_s);
    EXPECT_FALSE(d.DDEClient().GetConnected());
    EXPECT_FALSE(d.Zajety);
}

TRELVO_NA_OBU_SILNIKACH(WydrukEtykietTest);

} // namespace
