/*
 * Checks how the bar code module takes its settings from the installation store and how it closes
 * the two label servers it talks to over DDE. Tests build the module on the fixture's Wykazy, so
 * its DDE clients end at the one scripted server. Replies go into Serwer and Odpowiedzi, then a
 * closing method runs, and the checks read the wire and the logged messages. Connecting by hand
 * writes to the wire as well, so it is cleared before the part under test.
 */
#include "tests/printing/EtykietyTest.h"

#include "platform/korvel/Ustawienia.h"
#include "printing/DmQORKodyKreskowe.h"

#include <QSettings>

namespace
{

using KodyKreskoweTest = EtykietyTest;

TEST_P(KodyKreskoweTest, TheSettingsAreReadFromTheInstallation)
{
    // With nothing stored the kind is 1, and a stored 5 gives 2. SpecLPT counts only when
    // RodzajSpec is absent: 0 gives kind 2 and 7 gives 1, while RodzajSpec 0 beside SpecLPT 0
    // gives 0.
    struct TPrzypadek {
        const char* Nazwa;
        std::map<QString, QVariant> Wartosci;
        int RodzajSpec;
        QString SterownikSys;
        TMBaudRate Szybkosc;
    } przypadki[] = {
        {"no key", {}, 1, u"LBX_SYS"_s, br4800},
        {"kind 5", {{u"RodzajSpec"_s, 5}}, 2, u"LBX_SYS"_s, br4800},
        {"parallel port alone", {{u"SpecLPT"_s, 7}}, 1, u"LBX_SYS"_s, br4800},
        {"no parallel port", {{u"SpecLPT"_s, 0}}, 2, u"LBX_SYS"_s, br4800},
        {"the kind wins", {{u"SpecLPT"_s, 0}, {u"RodzajSpec"_s, 0}}, 0, u"LBX_SYS"_s, br4800},
        {"a program name", {{u"SterownikSys"_s, u" serwer_1.exe "_s}}, 1, u"SERWER_1EXE"_s, br4800},
        {"a speed", {{u"BaudRate"_s, u"19200"_s}}, 1, u"LBX_SYS"_s, br19200},
        {"a speed that names nothing", {{u"BaudRate"_s, u"szybko"_s}}, 1, u"LBX_SYS"_s, br4800},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        auto s = Ustawienia::Instalacji();
        // Keys of the row before would otherwise leak into this one; the "no key" row needs the
        // group empty.
        s->remove(u"WydrukEtykiet"_s);
        for (const auto& [nazwa, wartosc] : p.Wartosci)
            s->setValue(u"WydrukEtykiet/"_s + nazwa, wartosc);
        s->sync();
        auto kk = TDmQORWDBase::Utworz<TDmQORKodyKreskowe>(nullptr, Wykazy.get());
        // Gives the field a known value before the read: rows with no speed, or with "szybko",
        // expect 4800 afterwards, and "19200" replaces it.
        kk->BaudRate = br4800;
        kk->WczytajUstawienia();
        EXPECT_EQ(kk->RodzajSpec, p.RodzajSpec);
        EXPECT_EQ(kk->SterownikSys, p.SterownikSys);
        EXPECT_EQ(kk->BaudRate, p.Szybkosc);
    }
    Ustawienia::Instalacji()->remove(u"WydrukEtykiet"_s);
}

TEST_P(KodyKreskoweTest, EndingAServerAsksAboutTheLabelsLeftOnItsPage)
{
    // Only a positive count raises the question. Yes prints and then closes, No empties the buffer
    // and then closes, Cancel sends no command. The count is read trimmed, and "", "-3" and "dużo"
    // go the same way as "0".
    struct TPrzypadek {
        const char* WBuforze;
        int Odpowiedz;
        QStringList Polecenia;
    } przypadki[] = {
        {" 12 ", TxTools::idYes, {u"execute drukuj"_s, u"execute zamknij"_s}},
        {" 12 ", TxTools::idNo, {u"execute zeruj"_s, u"execute zamknij"_s}},
        {" 12 ", TxTools::idCancel, {}},
        {"0", TxTools::idYes, {u"execute zamknij"_s}},
        {"", TxTools::idYes, {u"execute zamknij"_s}},
        {"-3", TxTools::idYes, {u"execute zamknij"_s}},
        {"dużo", TxTools::idYes, {u"execute zamknij"_s}},
    };
    QString pytanie;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.WBuforze);
        auto kk = TDmQORWDBase::Utworz<TDmQORKodyKreskowe>(nullptr, Wykazy.get());
        kk->DDEClientSys().SetConnected(true);
        Serwer->Przewod.clear();
        Komunikaty.clear();
        Serwer->Stale[u"ile_w_buf"_s] = QString::fromUtf8(p.WBuforze);
        Odpowiedzi = {p.Odpowiedz};
        kk->ZakonczSerwerSys();
        EXPECT_EQ(Serwer->Polecenia(), p.Polecenia);
        EXPECT_EQ(Komunikaty.size(), QString::fromUtf8(p.WBuforze).trimmed() == u"12"_s ? 1 : 0);
        // Holds for the Cancel row too: the link is dropped even when no command went out.
        EXPECT_EQ(Serwer->Przewod.last(), u"disconnect"_s);
        EXPECT_FALSE(kk->Zamykanie);
        if (!Komunikaty.isEmpty())
            pytanie = Komunikaty.first();
    }
    EXPECT_TRUE(pytanie.startsWith(u"W buforze serwera wydruku etykiet na drukarkach systemowych\r\n"
                                   "są jeszcze niewydrukowane etykiety !\r\n"_s));
    EXPECT_TRUE(pytanie.endsWith(u"|Zamykanie serwera etykiet|35"_s));

    // Nothing connected: nothing asked or sent when the module goes.
    Serwer->Przewod.clear();
    Komunikaty.clear();
    TDmQORWDBase::Utworz<TDmQORKodyKreskowe>(nullptr, Wykazy.get()).reset();
    EXPECT_TRUE(Serwer->Przewod.isEmpty());
    EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_P(KodyKreskoweTest, AServerErrorIsClearedBeforeItIsShownAndTheServerIsStillClosed)
{
    auto kk = TDmQORWDBase::Utworz<TDmQORKodyKreskowe>(nullptr, Wykazy.get());
    kk->DDEClientSpec().SetConnected(true);
    Serwer->Przewod.clear();
    Serwer->Stale[u"ile_w_buf"_s] = u"3"_s;
    // Queued, not standing, so the error is answered once; a second request for it falls through
    // to the empty standing reply.
    Serwer->Kolejne[u"blad"_s] = {u" Zacięcie papieru "_s};
    Serwer->Kolejne[u"ostrzezenie"_s] = {u"Mało taśmy"_s};
    Odpowiedzi = {TxTools::idYes};
    kk->ZakonczSerwerSpec();
    // The operator answered Yes, yet there is no "execute drukuj": the error keeps the print order
    // back but not the closing. A poke with nothing after the equals sign is the clearing.
    EXPECT_EQ(Serwer->Polecenia(),
              (QStringList{u"poke blad="_s, u"poke ostrzezenie="_s, u"execute zamknij"_s}));
    ASSERT_EQ(Komunikaty.size(), 3);
    EXPECT_TRUE(Komunikaty[1].contains(u"Zacięcie papieru"_s)) << Komunikaty[1].toStdString();
    EXPECT_EQ(Komunikaty[2], u"Mało taśmy|Wydruk etykiety|48"_s);
    EXPECT_EQ(Postep.Linia1, u"Zamykanie serwera wydruku etykiet na drukarce specjalizowanej"_s);
}

// A server that refuses the questions about its error, warning and load is taken as free and without either:
// the command still goes out.
TEST_P(KodyKreskoweTest, ARefusedQuestionToTheServerCountsAsAnEmptyReply)
{
    auto kk = TDmQORWDBase::Utworz<TDmQORKodyKreskowe>(nullptr, Wykazy.get());
    kk->DDEClientSys().SetConnected(true);
    Serwer->Przewod.clear();
    Serwer->Stale[u"ile_w_buf"_s] = u"0"_s;
    Serwer->OdrzucaneRequest = {u"blad"_s, u"ostrzezenie"_s, u"zajety"_s};
    kk->ZakonczSerwerSys();
    Serwer->OdrzucaneRequest.clear();
    EXPECT_EQ(Serwer->Polecenia(), QStringList{u"execute zamknij"_s});
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
    // The name is trimmed, put in capitals and loses its dot.
    EXPECT_EQ(TDmQORKodyKreskowe::OczyscNazweSterownika(u" lbx_sys.exe "_s), u"LBX_SYSEXE"_s);
}

TRELVO_NA_OBU_SILNIKACH(KodyKreskoweTest);

} // namespace
