// The lock of the local files is shared by every instance one user runs: a second program waits for it and
// then gives up with error 2929.

#include "tests/exchange/EdiTest.h"

#include "framework/QORWDError.h"
#include "tests/support/PomocnikTestu.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

namespace
{
// The other instance: run by the test below as a program of its own, it holds the lock until its input
// closes.
TEST(BlokadaPlikowLokalnych, DrugaInstancjaTrzymaBlokade)
{
    if (qEnvironmentVariableIsEmpty("TRELVO_TRZYMAJ_PLIKI"))
        GTEST_SKIP() << "uruchamiany przez test blokady jako druga instancja";
    TestDatabase db;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &db.Baza());
    ASSERT_TRUE(wykazy->ZablokujPlikiLokalne(true, u"Test"_s));
    std::cout << "TRZYMAM" << std::endl;
    std::string linia;
    std::getline(std::cin, linia);
    wykazy->ZwolnijPlikiLokalne();
}

class BlokadaPlikow : public EdiTest
{
};

INSTANTIATE_TEST_SUITE_P(Silniki, BlokadaPlikow, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

TEST_P(BlokadaPlikow, ImportCzekaNaInnaInstancjeIRezygnuje)
{
    QProcess inna;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(u"TRELVO_TRZYMAJ_PLIKI"_s, u"1"_s);
    UruchomPomocnika(inna, u"BlokadaPlikowLokalnych.DrugaInstancjaTrzymaBlokade"_s, srodowisko);
    ASSERT_TRUE(inna.waitForStarted());
    QByteArray wyjscie;
    while (!wyjscie.contains("TRZYMAM") && inna.waitForReadyRead(30000))
        wyjscie += inna.readAllStandardOutput();
    ASSERT_TRUE(wyjscie.contains("TRZYMAM")) << wyjscie.toStdString();

    auto edi = UtworzEdi();
    TDmQOREDI::TWynikImportu wynik;
    try {
        edi->ImportujZPliku({}, nullptr, false, 0, wynik);
        ADD_FAILURE() << "import przeszedł mimo blokady";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2929);
        EXPECT_EQ(e.MacMessage(), u"Brak dostępu do lokalnych plików"_s);
        EXPECT_TRUE(e.MacDescription().endsWith(u"Import EDI z pliku"_s)) << e.MacDescription().toStdString();
    }
    inna.closeWriteChannel();
    EXPECT_TRUE(inna.waitForFinished(30000));
    // Released by the other instance, the lock is free again.
    EXPECT_TRUE(Wykazy->ZablokujPlikiLokalne(false, u"Import EDI z pliku"_s));
    Wykazy->ZwolnijPlikiLokalne();
}
} // namespace
