/*
 * Tests how a list is read in the background: a thread reads the index in pages, and the window's
 * poll, here okno.Tik, takes the pages and details over into the list. A test usually creates the
 * table and the list with Utworz, starts a load with okno.Wczytaj and waits in okno.Czekaj before
 * it looks at rows. Wczytaj returns at once, so row counts mean nothing until the wait is over.
 * The WykLadWTleKontenery tests use the containers directly and need neither a database nor a
 * thread.
 */
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_IdentyfikatoryPosortowane.h"
#include "lists/QORWykLadWTle_KopalniaStron.h"
#include "lists/QORWykLadWTle_LiczbyPosortowane.h"
#include "lists/QORWykLadWTle_ListaStron.h"
#include "lists/QORWykLadWTle_Poczekalnia.h"
#include "lists/QORWykLadWTle_RekDlaDrukEksp.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/OknoTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace
{
using Wykaz = TDmQORWDBase::TModul<TWykazTestowy>;

class WykLadWTle : public BazaTest
{
protected:
    // Creates the table as well as the list, so a second call in one test needs the first list
    // gone and WykTest dropped.
    Wykaz Utworz(int ile, bool zeSklepem = false)
    {
        TWykazTestowy::UtworzTabele(Baza(), ile, zeSklepem);
        return TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), zeSklepem);
    }
};

TEST_P(WykLadWTle, PierwszeWczytanieMaNumerZeroIDajeWierszeWKolejnosciZeSzczegolami)
{
    for (bool zeSklepem : {false, true}) {
        SCOPED_TRACE(zeSklepem);
        // A page holds at most 255 rows, so 700 rows need at least three pages and the last row
        // shows that they were joined in order.
        auto lista = Utworz(700, zeSklepem);
        TOknoTestowe okno{*lista};
        okno.Wczytaj();
        EXPECT_EQ(lista->PodajNumerZlecenia(), 0);
        ASSERT_TRUE(okno.Czekaj());
        EXPECT_EQ(lista->PodajLiczbeWierszy(), 700);
        EXPECT_EQ(lista->PodajTekst(0, TWykazTestowy::KolId), QStringLiteral("1"));
        EXPECT_EQ(lista->PodajTekst(0, TWykazTestowy::KolNazwa), QStringLiteral("N000001"));
        EXPECT_EQ(lista->PodajTekst(699, TWykazTestowy::KolId), QStringLiteral("700"));
        int k = 0, id = 0;
        ASSERT_TRUE(lista->PodajKlucze(2, k, id));
        EXPECT_EQ(id, 3);
        // With shops, id 3 belongs to shop 1; without them the first key is -1.
        EXPECT_EQ(k, zeSklepem ? 1 : -1);
        EXPECT_EQ(lista->PodajNumerWiersza(true, k, id), 2);
        // The preparation runs once per load, not once per page.
        EXPECT_EQ(lista->Przygotowania, 1);
        // The thread is stopped and the list freed before the table goes, and the table has to go
        // before the next pass creates it again.
        lista->ZatrzymajWczytywanie();
        lista.reset();
        Baza().ExecSQL(QStringLiteral("drop table WykTest"));
    }
}

TEST_P(WykLadWTle, WatekNieWidziOtwartejTransakcjiOkna)
{
    auto lista = Utworz(10);
    Baza().StartTransakcji();
    // This row is left uncommitted. If the load ran inside the window's transaction it would count
    // 11 rows instead of 10.
    Baza().ExecSQL(QStringLiteral("insert into WykTest (Id, Nazwa, Kwota) values (99, 'X', 1)"));
    TOknoTestowe okno{*lista};
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    EXPECT_EQ(lista->PodajLiczbeWierszy(), 10);
    lista->ZatrzymajWczytywanie();
    Baza().WycofTransakcji();
}

TEST_P(WykLadWTle, PustyIndeksKonczySieZeroWierszami)
{
    auto lista = Utworz(0);
    TOknoTestowe okno{*lista};
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    EXPECT_EQ(lista->PodajLiczbeWierszy(), 0);
    EXPECT_EQ(okno.Biezacy, -1);
    EXPECT_EQ(lista->PodajTekst(0, TWykazTestowy::KolId), QString());
}

TEST_P(WykLadWTle, BladPoleceniaWidacRazPrzyNastepnymTikuANastepneWczytanieDziala)
{
    auto lista = Utworz(30);
    QStringList komunikaty;
    // The handler refers to the local komunikaty, so the previous one has to be put back before
    // the test ends.
    auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& t, const QString&, int) {
        komunikaty << t;
        return 1;
    });
    lista->BlednyIndeks = true;
    TOknoTestowe okno{*lista};
    okno.Wczytaj();
    QElapsedTimer zegar;
    zegar.start();
    // The message comes from the poll, so the loop itself has to tick; the 10 seconds keep a lost
    // error from hanging the test.
    while (komunikaty.isEmpty() && zegar.elapsed() < 10000) {
        okno.Tik();
        QThread::msleep(10);
    }
    // Further ticks must not report the same error again.
    for (int i = 0; i < 5; ++i)
        okno.Tik();
    EXPECT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(lista->PodajLiczbeWierszy(), 0);
    lista->BlednyIndeks = false;
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    EXPECT_EQ(lista->PodajLiczbeWierszy(), 30);
    EXPECT_EQ(komunikaty.size(), 1);
    TxTools::UstawObslugeMsgBox(poprzednia);
}

TEST_P(WykLadWTle, ZamkniecieIPrzeladowaniePrzerywajaDlugiIndeks)
{
    auto lista = Utworz(30);
    lista->DlugiIndeks = true;
    TOknoTestowe okno{*lista};
    okno.Wczytaj();
    // Gives the thread time to get into the long statement, so that the next load has something to
    // break off.
    QThread::msleep(300);
    okno.Tik();
    EXPECT_TRUE(lista->CzyWczytuje());
    // A newer load drops the long statement without a restart of the thread.
    lista->DlugiIndeks = false;
    QElapsedTimer zegar;
    zegar.start();
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj(5000));
    EXPECT_LT(zegar.elapsed(), 5000);
    EXPECT_EQ(lista->PodajLiczbeWierszy(), 30);
    lista->DlugiIndeks = true;
    okno.Wczytaj();
    QThread::msleep(300);
    zegar.restart();
    // Stopping has to break off the running statement and end the thread, not wait for the result.
    lista->ZatrzymajWczytywanie();
    EXPECT_LT(zegar.elapsed(), 3000);
    EXPECT_FALSE(lista->PodajKopalnieStron().CzyDziala());
}

TEST_P(WykLadWTle, NoweWczytanieZatrzymujeStareNaNastepnejStronieBezNowegoWatku)
{
    auto lista = Utworz(3000);
    // Slows the reading so that the second request arrives while the first is still under way.
    lista->Opoznienie = 300;
    TOknoTestowe okno{*lista};
    okno.Wczytaj();
    QElapsedTimer zegar;
    zegar.start();
    // Waits for the first page without ticking. The request that follows then comes in the middle
    // of the first reading, neither before it nor after its end.
    while (lista->PodajKopalnieStron().PodajLiczbeStron() < 1 && zegar.elapsed() < 10000)
        QThread::msleep(5);
    lista->PodajUstawienia().UstawSortowanie(TWykazTestowy::KolId, false);
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    // Stopped before Przeczytane and WatkiKopalni are looked at, because the thread writes to them
    // while it reads.
    lista->ZatrzymajWczytywanie();
    EXPECT_EQ(lista->PodajNumerZlecenia(), 1);
    EXPECT_EQ(lista->PodajLiczbeWierszy(), 3000);
    EXPECT_EQ(lista->PodajTekst(0, TWykazTestowy::KolId), QStringLiteral("3000"));
    // The old result was read only up to the page after the newer request came.
    const auto& ids = lista->Przeczytane;
    // The first load reads ids upward from 1 and the second downward from 3000, so the leading run
    // with ids[i] = i + 1 is what the old load read. The rest must be the whole second result,
    // 3000 ids.
    size_t stare = 0;
    while (stare < ids.size() && ids[stare] == int(stare) + 1)
        ++stare;
    EXPECT_LT(stare, 2000u);
    EXPECT_EQ(ids.size() - stare, 3000u);
    EXPECT_EQ(lista->WatkiKopalni.size(), 1u);
}

TEST_P(WykLadWTle, BrakujaceSzczegolyUsuwajaWierszeIPrzesuwajaKursor)
{
    auto lista = Utworz(100);
    // These ids are in the index but have no details. Both rows are taken out, which leaves 98,
    // and row 2 moves from id 3 to id 5.
    lista->Ukryte = {3, 4};
    TOknoTestowe okno{*lista};
    okno.Biezacy = 10;
    okno.Gorny = 5;
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    // Rows are removed during the poll when their details turn out not to exist, so some ticks are
    // given beyond the end of the index.
    for (int i = 0; i < 10; ++i)
        okno.Tik();
    EXPECT_EQ(lista->PodajLiczbeWierszy(), 98);
    EXPECT_EQ(lista->PodajTekst(2, TWykazTestowy::KolId), QStringLiteral("5"));
}

TEST_P(WykLadWTle, PoPrzeladowaniuWierszPodKursoremWracaNaToSamoMiejsce)
{
    auto lista = Utworz(1000);
    TOknoTestowe okno{*lista};
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    // Row 605 holds id 606 and stands 5 rows below the top. In the reversed order the same id is
    // at row 1000 - 606 = 394, and the top has to follow to 389.
    okno.Gorny = 600;
    okno.Biezacy = 605;
    // Sorted the other way, row 606 comes in a later page at another number.
    lista->PodajUstawienia().UstawSortowanie(TWykazTestowy::KolId, false);
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    EXPECT_EQ(lista->PodajTekst(okno.Biezacy, TWykazTestowy::KolId), QStringLiteral("606"));
    EXPECT_EQ(okno.Biezacy - okno.Gorny, 5);
    // Gone meanwhile: the nearest surviving row below takes its place.
    Baza().ExecSQL(QStringLiteral("delete from WykTest where Id = 606"));
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    // In descending order 605 is the row just below the deleted 606.
    EXPECT_EQ(lista->PodajTekst(okno.Biezacy, TWykazTestowy::KolId), QStringLiteral("605"));
    EXPECT_EQ(okno.Biezacy - okno.Gorny, 5);
}

TEST_P(WykLadWTle, WydrukCzekaNaIndeksAWierszaNieczytelnegoNieOddajePusto)
{
    auto lista = Utworz(700);
    TOknoTestowe okno{*lista};
    okno.Wczytaj();
    {
        // Asked while loading without the poll: not read, and output stops naming the row.
        TQORWykLadWTle_RekDlaDrukEksp rekord(*lista);
        // Pages are taken over by the poll and nothing ticks here, so row 650 cannot be there yet.
        // The exception text counts rows from 1 and therefore names 651.
        EXPECT_FALSE(rekord.UstawWiersz(650));
        EXPECT_EQ(rekord.PodajTekst(TWykazTestowy::KolNazwa), QString());
        try {
            rekord.WymagajWiersza(650);
            ADD_FAILURE() << "brak błędu";
        } catch (const EMException& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("651"))) << e.what();
        }
    }
    // With the poll passed in, UstawWiersz can keep the load going until the row arrives. Row 700
    // is one past the end, so it returns false once the index is known to be complete.
    TQORWykLadWTle_RekDlaDrukEksp rekord(*lista, [&okno] { okno.Tik(); });
    ASSERT_TRUE(rekord.UstawWiersz(650));
    EXPECT_EQ(rekord.PodajTekst(TWykazTestowy::KolNazwa), QStringLiteral("N000651"));
    EXPECT_FALSE(rekord.UstawWiersz(700));
    lista->ZatrzymajWczytywanie();
}

TRELVO_NA_OBU_SILNIKACH(WykLadWTle);

TEST(WykLadWTleKontenery, RozmiarStronyIPojemnosc)
{
    TQORWykLadWTle_Poczekalnia poczekalnia;
    for (auto [dany, oczekiwany] :
         {std::pair(300, 255), std::pair(0, 1), std::pair(-5, 1), std::pair(250, 250)}) {
        // The size is brought into the range 1 to 255 on the way through the waiting room: 300
        // becomes 255, and 0 and -5 become 1.
        TQORWykLadWTle_Poczekalnia::TZlecenie z;
        z.Numer = 1;
        z.RozmiarStrony = dany;
        poczekalnia.UstawZlecenie(z);
        poczekalnia.PobierzZlecenie(z);
        EXPECT_EQ(z.RozmiarStrony, oczekiwany) << dany;
    }
    // A capacity of 0 is raised to 1. Dodaj returns the position of the new row, or -1 when the
    // page is full.
    TQORWykLadWTle_StronaIndeksu strona(nullptr, 0, 0);
    EXPECT_EQ(strona.PodajPojemnosc(), 1);
    EXPECT_EQ(strona.Dodaj(-1, 5), 0);
    EXPECT_EQ(strona.Dodaj(-1, 6), -1);
    EXPECT_EQ(strona.PodajLiczbeWierszy(), 1);
}

TEST(WykLadWTleKontenery, UsuniecieCeluIWierszaPrzedNim)
{
    TQORWykLadWTle_StronaIndeksu strona(nullptr, 0, 10);
    for (int i = 0; i < 5; ++i)
        strona.Dodaj(-1, 10 + i);
    // The target is position 3, id 13. Removing position 1 shifts it to 2, and removing position 2
    // then removes the target itself, which leaves -1 for no target.
    strona.UstawPozycjeCelu(3);
    strona.Usun(1);
    EXPECT_EQ(strona.PodajPozycjeCelu(), 2);
    strona.Usun(2);
    EXPECT_EQ(strona.PodajPozycjeCelu(), -1);
    strona.Sortuj();
    // Ids 10, 12 and 14 are left, so 14 is at position 2. Znajdz is used on a page that has been
    // sorted.
    EXPECT_EQ(strona.Znajdz(-1, 14), 2);
    EXPECT_EQ(strona.Znajdz(-1, 11), -1);
}

TEST(WykLadWTleKontenery, ListaDoWyszukaniaPrzyjmujeNajwyzej500)
{
    TQORWykLadWTle_IdentyfikatoryDoWyszukania lista;
    for (int i = 0; i < 501; ++i)
        lista.Dodaj(-1, i, i % 7);
    EXPECT_EQ(lista.PodajLiczbe(), 500);
    int przesuniecie = -1;
    // Id 500 was the 501st entry and was not taken in.
    EXPECT_EQ(lista.Znajdz(-1, 500, przesuniecie), -1);
    EXPECT_EQ(lista.Znajdz(-1, 10, przesuniecie), 10);
    EXPECT_EQ(przesuniecie, 3);
    // The last argument cuts the search short: the entry at position 10 is out of reach with 5.
    // The offset found above was 10 % 7 = 3.
    EXPECT_EQ(lista.Znajdz(-1, 10, przesuniecie, 5), -1);
}

TEST(WykLadWTleKontenery, ZbiorPosortowanyBezDuplikatowIKrokZero)
{
    // A step of 0 must not keep the set from growing. The repeated (2, 5) is not stored again.
    TQORWykLadWTle_IdentyfikatoryPosortowane zbior(0);
    zbior.Dodaj(2, 5);
    zbior.Dodaj(-1, 7);
    zbior.Dodaj(2, 5);
    EXPECT_EQ(zbior.PodajLiczbe(), 2);
    EXPECT_TRUE(zbior.CzyZawiera(-1, 7));
    EXPECT_FALSE(zbior.CzyBezDrugiegoKlucza());
    QString tekst;
    TQORWykLadWTle_IdentyfikatoryPosortowane pusty(256);
    // An empty set returns false but still appends a condition that is meant to match no row, so a
    // statement built with it does not turn into one without a restriction.
    EXPECT_FALSE(pusty.PodajWarunekZeSklepem(tekst, QStringLiteral("K"), QStringLiteral("I")));
    EXPECT_EQ(tekst, QStringLiteral("and   K = -1 and   I = -1\r\n"));
    TQORWykLadWTle_LiczbyPosortowane liczby(16);
    tekst.clear();
    // Unlike the set of pairs above, an empty set of numbers leaves the text alone, so the caller
    // has to act on the false.
    EXPECT_FALSE(liczby.PodajWarunekIn(tekst, QStringLiteral("F")));
    EXPECT_TRUE(tekst.isEmpty());
    // The line break follows the 16th number, so 17 numbers are the fewest that show it.
    for (int i = 1; i <= 17; ++i)
        liczby.Dodaj(i);
    EXPECT_TRUE(liczby.PodajWarunekIn(tekst, QStringLiteral("F")));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("16,\r\n 17)\r\n")));
}

// The condition texts in real statements: line breaks every 4 pairs and 16 ids, groups of 255.
TEST_P(WykLadWTle, WarunkiDzialajaWPoleceniach)
{
    TWykazTestowy::UtworzTabele(Baza(), 600, true);
    const auto Ile = [this](const QString& warunek) {
        // The constant condition lets texts that begin with "and" be appended directly.
        return Otworz(QStringLiteral("select count(*) as Ile from WykTest where 1 = 1\r\n") + warunek)
            ->FieldByName(QStringLiteral("Ile"))
            .GetAsInteger();
    };
    TQORWykLadWTle_IdentyfikatoryPosortowane zbior(256);
    TQORWykLadWTle_StronaIndeksu strona(nullptr, 0, 255);
    for (int id = 1; id <= 600; ++id) {
        // Repeats the shops that the table gives its rows, or the pairs would not match. Every
        // third id belongs to shop 0 or 1: 3 to shop 1, 6 to shop 0.
        const int k = id % 3 == 0 ? id % 2 : -1;
        zbior.Dodaj(k, id);
        if (id <= 255)
            strona.Dodaj(k, id);
    }
    QString tekst;
    EXPECT_TRUE(zbior.PodajWarunekBezSklepu(tekst, QStringLiteral("Id")));
    // Of 600 ids, 400 have no shop, so the text needs more than one group of 255. The remaining
    // 200 are counted by the shop condition.
    EXPECT_EQ(Ile(tekst), 400);
    tekst.clear();
    EXPECT_TRUE(zbior.PodajWarunekZeSklepem(tekst, QStringLiteral("Sklep"), QStringLiteral("Id")));
    EXPECT_EQ(Ile(tekst), 200);
    // The page returns its condition without a leading "and", which is added here. Of its 255 ids,
    // 85 are divisible by 3 and 170 are not.
    EXPECT_EQ(Ile(QStringLiteral("and   ") +
                  strona.PodajWarunekZeSklepem(QStringLiteral("Sklep"), QStringLiteral("Id"))),
              85);
    const QString bez = strona.PodajWarunekBezSklepu(QStringLiteral("Id"));
    EXPECT_EQ(Ile(QStringLiteral("and   ") + bez), 170);
    // Ids divisible by 3 are left out, so 23 is the 16th id in the list and 25 the first on the
    // next line.
    EXPECT_TRUE(bez.contains(QStringLiteral("23,\r\n 25")));
}
} // namespace
