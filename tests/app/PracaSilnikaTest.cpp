#include "app/engine/QorAktual.h"
#include "app/ui/LProgressView.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MException.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/app/WierszePostepu.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace PracaSilnikaTest_detail
{

// A run whose body only reports progress, as a long pre-count does, until it
// is stopped.
class TPracaPostepu : public TQorAktual
{
public:
    using TQorAktual::TQorAktual;
    QString Wynik;

protected:
    void run() override
    {
        try {
            DodajKomunikat(1, QStringLiteral("Wstępne przeglądanie pliku"), 1000, 2);
            for (int i = 0; i < 50'000'000; ++i)
                PokazPostep(i);
            Wynik = QStringLiteral("koniec");
        } catch (const EMException& e) {
            Wynik = e.MacMessage();
        }
        UstawStan(StanKoniec);
    }
};

// A run that reports every position of a long walk and then a line, as an export's walk ends.
class TPracaPozycji : public TQorAktual
{
public:
    using TQorAktual::TQorAktual;
    static constexpr int Ile = 200'000;

protected:
    void run() override
    {
        for (int i = 1; i <= Ile; ++i)
            PokazPostep(i);
        DodajKomunikat(1, QStringLiteral("zamykanie pliku eksportu"), 100, 4);
        UstawStan(StanKoniec);
    }
};

// The steps of a small import's start: the pre-count walks the file by bytes, then the count of records
// and the record number follow, each a line of its own.
class TPracaKrokow : public TQorAktual
{
public:
    using TQorAktual::TQorAktual;
    static constexpr int Bajty = 50477;
    static constexpr int Rekordy = 300;

protected:
    void run() override
    {
        DodajKomunikat(1, QStringLiteral("Wstępne przeglądanie pliku"), Bajty, 2);
        for (int i = 1; i <= Bajty; i += 97)
            PokazPostep(i);
        PokazPostep(Bajty);
        DodajKomunikat(2, {}, 100, 0);
        DodajKomunikat(1, QStringLiteral("Liczba rekordów do przetworzenia "), 100, 3);
        DodajKomunikat(3, {}, Rekordy, 4);
        DodajKomunikat(1, QStringLiteral("Numer aktualnego rekordu "), 100, 3);
        for (int i = 1; i <= Rekordy; ++i)
            PokazPostep(i);
        DodajKomunikat(1, QStringLiteral("zamykanie pliku importu"), 100, 4);
        DodajKomunikat(2, {}, 100, 0);
        UstawStan(StanKoniec);
    }
};

struct Uruchomienie {
    QTemporaryDir katalog;
    TObslugaTestowa obsluga;
    TOpcjeUruchomienia opcje;
    std::unique_ptr<TQorAktual> praca;

    void ImportTowarow(bool wsadowy)
    {
        opcje.KatalogProgramu = katalog.path();
        const QString plik = katalog.filePath(QStringLiteral("towary.txt"));
        ZapiszBajty(plik, "1;a\r\n");
        praca = std::make_unique<TQorAktual>(nullptr, nullptr, obsluga, opcje);
        ASSERT_TRUE(praca->OtworzPodanyPlikImportu(TQorAktual::PlikZSeparatorem, 1, plik));
        praca->UruchomImport(1, TQorAktual::PlikZSeparatorem, QStringLiteral(";"), {"000", "001"}, wsadowy,
                             {});
    }
};

} // namespace PracaSilnikaTest_detail

using namespace PracaSilnikaTest_detail;

TEST(PracaSilnika, AFailedRunEndsFinishedWithItsErrorPathLogged)
{
    for (bool wsadowy : {false, true}) {
        Uruchomienie u;
        u.ImportTowarow(wsadowy);
        TQorAktual& p = *u.praca;
        EXPECT_EQ(p.PodajStan(), TQorAktual::StanKoniec);
        EXPECT_EQ(p.PodajBladPracy(), QStringLiteral("Brak połączenia z bazą danych."));
        const QStringList log = u.obsluga.Linie();
        // The end says the run was stopped before it gives the counters.
        const QStringList poczatek = {"łączenie z bazą Qorvana",  "Błąd", "zamykanie pliku importu", "Ok",
                                      "Przerwano z powodu błędu", "Liczba dodanych towarów ", "0"};
        EXPECT_EQ(log.mid(0, poczatek.size()), poczatek);
        EXPECT_TRUE(log.contains(QStringLiteral("Liczba dodanych artykułów")));
        EXPECT_EQ(log.last(), QStringLiteral("Brak połączenia z bazą danych."));
        if (wsadowy) {
            EXPECT_TRUE(u.obsluga.Komunikaty.empty());
            EXPECT_TRUE(u.obsluga.Pytania.isEmpty());
        } else {
            ASSERT_GE(u.obsluga.Komunikaty.size(), 4u);
            EXPECT_EQ(u.obsluga.Komunikaty[0].Tekst, QStringLiteral("łączenie z bazą Qorvana"));
            EXPECT_EQ(u.obsluga.Komunikaty[1].Stan, 1);
            EXPECT_EQ(u.obsluga.Pytania, QStringList{QStringLiteral("BŁĄD: Brak połączenia z bazą danych.")});
        }
        // The run closed its files: the skipped-records file takes no more lines.
        p.ZapiszPominietyTowar(QStringLiteral("po pracy"), true);
        EXPECT_EQ(p.PodajLiczniki().PominieteTowary, 0);
    }
}

TEST(PracaSilnika, StopQuestionDeclinedThenConfirmed)
{
    // Only the goods and contractor imports are an update; every other run, the assortment import
    // included, asks about an export.
    for (bool asortymenty : {false, true}) {
        SCOPED_TRACE(asortymenty);
        TObslugaTestowa obsluga;
        TPracaPostepu praca(nullptr, nullptr, obsluga);
        int pytanie = 0;
        obsluga.Odpowiedz = [&](const QString&, const QString&, int flagi) {
            EXPECT_EQ(flagi, 292);
            return ++pytanie == 1 ? 7 : 6;
        };
        // The operator presses "Przerwij" whenever a position shows while running.
        obsluga.PoKomunikacie = [&](const TObslugaTestowa::TKomunikat& k) {
            if (k.Nr == 3 && praca.PodajStan() == TQorAktual::StanPraca)
                praca.UstawStan(TQorAktual::StanPrzerwij);
        };
        if (asortymenty) {
            praca.UruchomImportAsortymentow();
        } else {
            praca.UstawStan(TQorAktual::StanPraca);
            praca.start();
            obsluga.Czekaj(praca, {});
        }
        EXPECT_EQ(praca.Wynik, QStringLiteral("Przerwa na życzenie użytkownika"));
        EXPECT_TRUE(praca.CzyPrzerwanoNaZyczenie());
        EXPECT_EQ(
            obsluga.Pytania,
            QStringList(2, asortymenty
                               ? QStringLiteral("Przerwano...: Czy na pewno chcesz przerwać eksport?")
                               : QStringLiteral("Przerwano...: Czy na pewno chcesz przerwać aktualizację?")));
        EXPECT_EQ(praca.PodajStan(), TQorAktual::StanKoniec);
        // Position updates travel as the latest value, not one event each.
        EXPECT_LT(obsluga.Komunikaty.size(), 100000u);
    }
}

TEST(PracaSilnika, ImportAndExportConnectPrepareTheirBuffersAndLoadTheGoodsBufferOnce)
{
    TestDatabase db;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &db.Baza());
    QTemporaryDir katalog;
    bool buforZaladowany = false;
    TOpcjeUruchomienia opcje;
    opcje.KatalogProgramu = katalog.path();
    opcje.BuforTowarowZaladowany = &buforZaladowany;

    TObslugaTestowa pierwsza;
    {
        TQorAktual praca(&db.Baza(), wykazy.get(), pierwsza, opcje);
        const QString plik = katalog.filePath(QStringLiteral("towary.txt"));
        ZapiszBajty(plik, "1\r\n");
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikZSeparatorem, 1, plik));
        praca.UruchomImport(1, TQorAktual::PlikZSeparatorem, QStringLiteral(";"), {"000"}, true, {});
        EXPECT_EQ(praca.PodajStan(), TQorAktual::StanKoniec);
        EXPECT_EQ(praca.PodajBladPracy(), QString());
        EXPECT_EQ(praca.PodajLiczniki().PominieteTowary, 1);
    }
    EXPECT_TRUE(buforZaladowany);
    EXPECT_EQ(pierwsza.Linie().mid(0, 6),
              QStringList({"łączenie z bazą Qorvana", "Ok", "przygotowanie bufora towarów", "Ok",
                           "przygotowanie bufora NIP-ów 0", "Ok"}));

    // The goods buffer loads once while the program runs.
    TObslugaTestowa druga;
    druga.Pliki << katalog.filePath(QStringLiteral("eksport.txt"));
    TQorAktual eksport(&db.Baza(), wykazy.get(), druga, opcje);
    ASSERT_TRUE(eksport.OtworzPlikEksportuTowarow());
    eksport.UruchomEksport(1);
    EXPECT_EQ(eksport.PodajBladPracy(), QString());
    EXPECT_EQ(druga.Linie().mid(0, 3),
              QStringList({"łączenie z bazą Qorvana", "Ok", "eksport bazy towarów 0"}));
}

TEST(PracaSilnika, PositionsAreThinnedButTheLastOneShowsBeforeTheNextLine)
{
    TObslugaTestowa obsluga;
    TPracaPozycji praca(nullptr, nullptr, obsluga);
    praca.UstawStan(TQorAktual::StanPraca);
    praca.start();
    obsluga.Czekaj(praca, {});
    std::vector<int> pozycje;
    int ostatniaPrzedLinia = -1;
    for (const auto& k : obsluga.Komunikaty) {
        if (k.Nr == 3 && k.Stan == 2)
            pozycje.push_back(k.Wartosc);
        else if (k.Nr == 1 && ostatniaPrzedLinia < 0)
            ostatniaPrzedLinia = pozycje.empty() ? 0 : pozycje.back();
    }
    EXPECT_EQ(ostatniaPrzedLinia, TPracaPozycji::Ile);
    EXPECT_TRUE(std::is_sorted(pozycje.begin(), pozycje.end()));
    // A window woken once a record would spend the walk's time on the wake-ups.
    EXPECT_LT(pozycje.size(), 1000u);
}

// A window that shows its lines only after the run has posted them all (a busy desktop, a short file): each
// step's row keeps what the step posted; the byte count of the pre-count shows nowhere else.
TEST(PracaSilnika, EachStepsRowShowsItsOwnValueEvenWhenTheWindowLagsBehind)
{
    TObslugaTestowa obsluga;
    TPracaKrokow praca(nullptr, nullptr, obsluga);
    praca.UstawStan(TQorAktual::StanPraca);
    praca.start();
    // Nothing reaches the window while the run goes on.
    praca.wait();
    obsluga.Czekaj(praca, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(WierszePostepu(obsluga), (QStringList{QStringLiteral("Wstępne przeglądanie pliku|Ok"),
                                                    QStringLiteral("Liczba rekordów do przetworzenia |300"),
                                                    QStringLiteral("Numer aktualnego rekordu |300"),
                                                    QStringLiteral("zamykanie pliku importu|Ok")}));
}
