/*
 * Checks the buffer behind a window that compares goods across shops, from the request for values
 * to the text and alignment of a cell. ZlecWczytanie makes a waiting entry for each value it can
 * queue and puts requests in a queue; a worker's part, played here by Odpowiedz or by Wczytaj,
 * fills the entries, and PrzyjmijOdpowiedz takes them back. PodajTekst and PodajWyrownanie then
 * join the entries of a column's shops into one cell. The first tests need no database; those of
 * the fixture run the real queries.
 */
#include "config/DmQORWDWykazy.h"
#include "goods/QORPGSBufor.h"
#include "goods/QORPGSDana.h"
#include "goods/QORPGSDanaBlokada.h"
#include "goods/QORPGSDanaNarzCena.h"
#include "goods/QORPGSDanaStanMag.h"
#include "goods/QORPGSKwerenda.h"
#include "goods/QORPGSTypyDanych.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Gives the run of consecutive ids from od, so Zbior(100, 11) is 100 to 110. The overload below
// takes the ids themselves in braces: Zbior({7}) holds only 7.
TMacSetOfIntegers Zbior(int od, int ile)
{
    TMacSetOfIntegers z;
    for (int i = 0; i < ile; ++i)
        z.Add(od + i);
    return z;
}

TMacSetOfIntegers Zbior(std::initializer_list<int> wartosci)
{
    TMacSetOfIntegers z;
    for (int w : wartosci)
        z.Add(w);
    return z;
}

// Takes every queued request and answers it as the worker would, with `ustaw` filling each entry.
void Odpowiedz(TQORPGSBufor& bufor, TQORPGSBufor::TKolejka& kolejka,
               const std::function<void(TQORPGSDana&)>& ustaw = {})
{
    std::unique_ptr<TQORPGSKwerenda> k;
    while (kolejka.GetAny(k)) {
        for (int i = 0; i < k->PodajLiczbe(); ++i) {
            TQORPGSDana& d = *k->PodajDana(i);
            // An entry that ustaw leaves alone counts as answered without a value; if its state
            // were left waiting, its cell would show a question mark.
            d.FStan = TQORPGSDana::StanBezWartosci;
            if (ustaw)
                ustaw(d);
        }
        int sklep = -1;
        bufor.PrzyjmijOdpowiedz(*k, sklep);
    }
}

// Every shop of the set in column 0.
TMacIntegerIndex JednaKolumna(const TMacSetOfIntegers& sklepy)
{
    TMacIntegerIndex kolumny;
    for (int s : sklepy.Values())
        kolumny.Add(s, 0);
    return kolumny;
}

TEST(BuforPorownania, BlocksSplitAtTwentyOneAndMergeBelowTenWithTheKeysInOrder)
{
    TQORPGSBufor bufor;
    TQORPGSBufor::TKolejka kolejka;
    // Goods ids out of order in two calls: the key order comes from the blocks.
    ASSERT_TRUE(bufor.ZlecWczytanie(kolejka, 6, Zbior({7}), Zbior(100, 11)));
    ASSERT_TRUE(bufor.ZlecWczytanie(kolejka, 6, Zbior({7}), Zbior(90, 10)));
    // The eleven keys 100 to 110 fill one block, and 90 to 99 go in before them. The twenty-first
    // key splits the block into 10 and 11.
    EXPECT_EQ(bufor.PodajRozmiaryBlokow(), (std::vector<int>{10, 11}));
    for (int t = 90; t < 111; ++t)
        ASSERT_NE(bufor.ZnajdzDanaPGS(6, 7, t), nullptr) << t;
    EXPECT_EQ(bufor.ZnajdzDanaPGS(6, 7, 111), nullptr);
    EXPECT_EQ(bufor.ZnajdzDanaPGS(6, 8, 100), nullptr);
    EXPECT_EQ(bufor.ZnajdzDanaPGS(7, 7, 100), nullptr);

    struct TKrok {
        int Towar;
        std::vector<int> Bloki;
    };
    const TKrok kroki[] = {
        {90, {9, 11}},  {91, {8, 11}}, {92, {7, 11}}, {93, {6, 11}}, {94, {5, 11}}, {95, {4, 11}},
        {100, {4, 10}}, {101, {4, 9}}, {102, {4, 8}}, {103, {4, 7}}, {104, {4, 6}}, {105, {9}},
    };
    // Two neighbours merge once they hold fewer than ten keys together. After 104 goes they hold 4
    // + 6 = 10 and stay apart; after 105 it is 4 + 5 = 9 and one block is left, with 96 to 99 and
    // 106 to 110.
    for (const TKrok& k : kroki) {
        bufor.Usun(6, 7, k.Towar);
        EXPECT_EQ(bufor.PodajRozmiaryBlokow(), k.Bloki) << k.Towar;
    }
    for (int t : {96, 97, 98, 99, 106, 107, 108, 109, 110})
        EXPECT_NE(bufor.ZnajdzDanaPGS(6, 7, t), nullptr) << t;
    EXPECT_EQ(bufor.PodajLiczbeDanych(), 9);
}

TEST(BuforPorownania, TheEntryAfterTheLastOfTheCapacityReusesTheLeastRecentlyUsedOne)
{
    TQORPGSBufor bufor;
    TQORPGSBufor::TKolejka kolejka;
    const int pojemnosc = TQORPGSRingBuffer::Pojemnosc;
    // 5000 goods make 20 requests of at most 255, which the queue of 32 can hold, but two rounds
    // would not fit, so it is emptied after each. The steps reach the capacity exactly only while
    // it is a multiple of 5000.
    for (int od = 1; od <= pojemnosc; od += 5000) {
        ASSERT_TRUE(bufor.ZlecWczytanie(kolejka, 14, Zbior({3}), Zbior(od, 5000)));
        Odpowiedz(bufor, kolejka);
    }
    ASSERT_EQ(bufor.PodajLiczbeDanych(), pojemnosc);
    // Asking again for values the full buffer holds makes no room and queues nothing.
    ASSERT_TRUE(bufor.ZlecWczytanie(kolejka, 14, Zbior({3}), Zbior(pojemnosc - 9, 10)));
    EXPECT_EQ(kolejka.GetCount(), 0);
    EXPECT_EQ(bufor.PodajLiczbeDanych(), pojemnosc);
    EXPECT_NE(bufor.ZnajdzDanaPGS(14, 3, 1), nullptr);
    // Goods 1 was painted a moment ago; goods 2 is now the least recently used.
    QString tekst;
    bufor.PodajTekst(tekst, 14, 1, 0, JednaKolumna(Zbior({3})));
    // A lookup must not count as use: goods 2 is found here and is still the one given up below.
    // Only the pointer is kept, to show that the new entry takes over the same object.
    const TQORPGSDana* najstarsza = bufor.ZnajdzDanaPGS(14, 3, 2);
    ASSERT_TRUE(bufor.ZlecWczytanie(kolejka, 14, Zbior({3}), Zbior({pojemnosc + 1})));
    EXPECT_EQ(bufor.PodajLiczbeDanych(), pojemnosc);
    EXPECT_NE(bufor.ZnajdzDanaPGS(14, 3, 1), nullptr);
    EXPECT_EQ(bufor.ZnajdzDanaPGS(14, 3, 2), nullptr);
    EXPECT_EQ(bufor.ZnajdzDanaPGS(14, 3, pojemnosc + 1), najstarsza);
    EXPECT_EQ(bufor.ZnajdzDanaPGS(14, 3, pojemnosc + 1)->FStan, TQORPGSDana::StanOczekuje);
    // Goods 2 has lost its entry, so its cell is back to waiting.
    bufor.PodajTekst(tekst, 14, 2, 0, JednaKolumna(Zbior({3})));
    EXPECT_EQ(tekst, u"?"_s);
}

TEST(BuforPorownania, RequestsHoldOneShopAndUpTo255GoodsAndTheQueueStopsAt32)
{
    TQORPGSBufor bufor;
    TQORPGSBufor::TKolejka kolejka;
    // 256 goods are one more than a request holds, so each shop gets a request of 255 and one of
    // 1, and shops are never mixed in a request.
    ASSERT_TRUE(bufor.ZlecWczytanie(kolejka, 0, Zbior({5, 6}), Zbior(1, 256)));
    std::vector<std::pair<int, int>> kwerendy;
    std::unique_ptr<TQORPGSKwerenda> k;
    while (kolejka.GetAny(k))
        kwerendy.emplace_back(k->PodajDana(0)->FIdSklepu, k->PodajLiczbe());
    EXPECT_EQ(kwerendy, (std::vector<std::pair<int, int>>{{5, 255}, {5, 1}, {6, 255}, {6, 1}}));
    // Everything asked for is there already.
    EXPECT_TRUE(bufor.ZlecWczytanie(kolejka, 0, Zbior({5, 6}), Zbior(1, 256)));
    EXPECT_EQ(kolejka.GetCount(), 0);

    TQORPGSBufor drugi;
    // One goods item in 40 shops needs 40 requests. The call stops at 32 and answers false, and
    // the eight shops that were not queued get no entry; otherwise a later call would take them as
    // already asked for and they would wait for ever.
    EXPECT_FALSE(drugi.ZlecWczytanie(kolejka, 0, Zbior(1, 40), Zbior({1})));
    EXPECT_EQ(kolejka.GetCount(), 32);
    EXPECT_EQ(drugi.PodajLiczbeDanych(), 32);
    EXPECT_FALSE(drugi.ZlecWczytanie(kolejka, 0, Zbior(1, 40), Zbior({1})));
    EXPECT_EQ(drugi.PodajLiczbeDanych(), 32);
    kolejka.Clear();
    // The first 32 shops keep their entries although their requests were dropped, so only the
    // remaining eight are queued now.
    EXPECT_TRUE(drugi.ZlecWczytanie(kolejka, 0, Zbior(1, 40), Zbior({1})));
    EXPECT_EQ(drugi.PodajLiczbeDanych(), 40);
}

TEST(BuforPorownania, ACellSumsTheShopsOfItsColumnAndShowsWhatIsMissingCentred)
{
    struct TSklep {
        int Stan;
        bool Blokada;
        bool ZKarty;
        double Cena;
        double Ilosc;
    };
    constexpr int Czeka = TQORPGSDana::StanOczekuje, Blad = TQORPGSDana::StanBlad,
                  Brak = TQORPGSDana::StanBezWartosci, Jest = TQORPGSDana::StanZWartoscia;
    struct TPrzypadek {
        const char* Opis;
        int Typ;
        std::vector<TSklep> Sklepy;
        QString Tekst;
        int Wyrownanie;
    };
    auto blokady = [](int zablokowane, int zKarty, int wolne) {
        std::vector<TSklep> s;
        for (int i = 0; i < zablokowane; ++i)
            s.push_back({Jest, true, false, 0, 0});
        for (int i = 0; i < zKarty; ++i)
            s.push_back({Jest, false, true, 0, 0});
        for (int i = 0; i < wolne; ++i)
            s.push_back({Jest, false, false, 0, 0});
        return s;
    };
    // A failed or waiting shop decides the whole cell, even beside a shop that has its value.
    // Shops without a price are passed over, and the others show lowest..highest, or one price
    // when these agree. Stock is added up. Locks are counted with the card's included, 2 + 1 = 3,
    // and the noun follows Polish plurals: 3 and 22 take blokady, 12 takes blokad. A column of one
    // shop shows no number.
    const TPrzypadek przypadki[] = {
        {"a price range",
         6,
         {{Jest, 0, 0, 12.50, 0}, {Jest, 0, 0, 12.50, 0}, {Jest, 0, 0, 13.00, 0}},
         u"12,50..13,00"_s,
         1},
        {"one price",
         6,
         {{Jest, 0, 0, 12.50, 0}, {Jest, 0, 0, 12.50, 0}, {Jest, 0, 0, 12.50, 0}},
         u"12,50"_s,
         1},
        {"a shop without a price", 7, {{Brak, 0, 0, 0, 0}, {Jest, 0, 0, 9.99, 0}}, u"9,99"_s, 1},
        {"no price at all", 7, {{Brak, 0, 0, 0, 0}}, QString(), 1},
        {"locks with one from the card", 0, blokady(2, 1, 2), u"3 blokady (1 z karty)"_s, 0},
        {"12 locks", 1, blokady(12, 0, 1), u"12 blokad"_s, 0},
        {"22 locks", 2, blokady(22, 0, 0), u"22 blokady"_s, 0},
        {"one lock among several", 3, blokady(1, 0, 3), u"1 blokad"_s, 0},
        {"one shop locked", 0, blokady(1, 0, 0), u"blokada"_s, 0},
        {"one shop from the card", 0, blokady(0, 1, 0), u"blokada (z karty)"_s, 0},
        {"one free shop", 0, blokady(0, 0, 1), QString(), 0},
        {"stock summed", 14, {{Jest, 0, 0, 0, 1.25}, {Jest, 0, 0, 0, 2.5}}, u"3,75"_s, 1},
        {"a shop not loaded yet", 14, {{Jest, 0, 0, 0, 1}, {Czeka, 0, 0, 0, 0}}, u"?"_s, 2},
        {"a failed query", 6, {{Blad, 0, 0, 0, 0}, {Jest, 0, 0, 1, 0}}, u"!"_s, 2},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TQORPGSBufor bufor;
        TQORPGSBufor::TKolejka kolejka;
        const TMacSetOfIntegers sklepy = Zbior(1, int(p.Sklepy.size()));
        ASSERT_TRUE(bufor.ZlecWczytanie(kolejka, p.Typ, sklepy, Zbior({50})));
        Odpowiedz(bufor, kolejka, [&](TQORPGSDana& d) {
            // The shops were numbered from 1 by Zbior, so the shop's id less one is its place in
            // the case.
            const TSklep& s = p.Sklepy[size_t(d.FIdSklepu - 1)];
            d.FStan = s.Stan;
            // The buffer creates the entry class that fits the data kind, so the cast picks the
            // field to fill; the other numbers of the case are ignored.
            if (auto* b = dynamic_cast<TQORPGSDanaBlokada*>(&d)) {
                b->FZablokowany = s.Blokada;
                b->FZKarty = s.ZKarty;
            } else if (auto* c = dynamic_cast<TQORPGSDanaNarzCena*>(&d)) {
                c->FCena = Currency::FromDouble(s.Cena);
            } else if (auto* m = dynamic_cast<TQORPGSDanaStanMag*>(&d)) {
                m->FIlosc = Currency::FromDouble(s.Ilosc);
            }
        });
        TMacIntegerIndex kolumny = JednaKolumna(sklepy);
        // Shop 99 was never requested. It gives column 1 a shop without an entry, while column 2
        // has no shop at all.
        kolumny.Add(99, 1);
        QString tekst;
        bufor.PodajTekst(tekst, p.Typ, 50, 0, kolumny);
        EXPECT_EQ(tekst, p.Tekst);
        // -7 is no alignment, so a call that sets nothing shows up. For the column without a shop
        // that is the expected result: the caller's value stays.
        int wyrownanie = -7;
        bufor.PodajWyrownanie(wyrownanie, p.Typ, 50, 0, kolumny);
        EXPECT_EQ(wyrownanie, p.Wyrownanie);
        // A column whose shop is not in the buffer waits; a column of no shop stays empty.
        bufor.PodajTekst(tekst, p.Typ, 50, 1, kolumny);
        EXPECT_EQ(tekst, u"?"_s);
        bufor.PodajTekst(tekst, p.Typ, 50, 2, kolumny);
        EXPECT_EQ(tekst, QString());
        wyrownanie = -7;
        bufor.PodajWyrownanie(wyrownanie, p.Typ, 50, 2, kolumny);
        EXPECT_EQ(wyrownanie, -7);
    }
}

TEST(BuforPorownania, TheDataKindsOfTheWindowAndTheirPositions)
{
    TQORPGSTypyDanych typy;
    EXPECT_EQ(typy.PodajIndeks(), -1);
    // With these arguments the list leaves out kinds 4, 7, 9, 11 and 13, so a position is not a
    // kind: position 9 holds kind 14. UtworzDanaPGS below still makes the omitted kinds.
    typy.Wypelnij(false, true);
    std::vector<int> kolejne;
    for (int i = 0; i < typy.PodajLiczbe(); ++i)
        kolejne.push_back(typy.PodajTyp(i));
    EXPECT_EQ(kolejne, (std::vector<int>{0, 1, 2, 3, 5, 6, 8, 10, 12, 14}));
    // A position outside the list answers kind 6, not an error, while the name there is empty.
    // Setting such an index moves it to the nearest end: 99 becomes 9 and -3 becomes 0.
    EXPECT_EQ(typy.PodajTyp(-1), 6);
    EXPECT_EQ(typy.PodajTyp(10), 6);
    EXPECT_EQ(typy.PodajNazwe(9), u"Stan w magazynach sklepów"_s);
    EXPECT_EQ(typy.PodajNazwe(10), QString());
    typy.UstawIndeks(99);
    EXPECT_EQ(typy.PodajIndeks(), 9);
    typy.UstawIndeks(-3);
    EXPECT_EQ(typy.PodajBiezacyTyp(), 0);
    for (int typ = 4; typ <= 13; ++typ)
        EXPECT_EQ(UtworzDanaPGS(typ, 1, 1)->PodajTyp(), typ);
    EXPECT_EQ(UtworzDanaPGS(15, 1, 1), nullptr);
    EXPECT_EQ(PodajNazweTypuDanych(15), QString());
}

class BuforPorownaniaBazyTest : public SlownikiTest
{
protected:
    // Runs the buffer's requests for the goods in the shop on the test's connection, as the worker does.
    QString Wczytaj(int typ, const TMacSetOfIntegers& towary, int sklep = 1)
    {
        // FBufor outlives the call, and values it already holds are not requested again. Reading
        // the same goods afresh therefore needs Wyczysc() first; without it no query runs and the
        // previous FSql comes back.
        TQORPGSBufor::TKolejka kolejka;
        EXPECT_TRUE(FBufor.ZlecWczytanie(kolejka, typ, Zbior({sklep}), towary));
        std::unique_ptr<TQORPGSKwerenda> k;
        TKMQuery zapytanie;
        Baza().PowiazQuery(zapytanie);
        while (kolejka.GetAny(k)) {
            k->Wykonaj(Wykazy(), zapytanie);
            FSql = zapytanie.GetSQL();
            // Set by PrzyjmijOdpowiedz; nothing here reads it.
            int s = -1;
            FBufor.PrzyjmijOdpowiedz(*k, s);
        }
        return FSql;
    }
    QString Tekst(int typ, int towar, int sklep = 1)
    {
        QString tekst;
        FBufor.PodajTekst(tekst, typ, towar, 0, JednaKolumna(Zbior({sklep})));
        return tekst;
    }
    // Adds the goods' flags row for shop 1. The column names go into the statement as text and the
    // values as parameters :P0, :P1 and so on, so wartosci needs a value for each name in kolumny,
    // in the same order.
    void Flagi(int towar, const QString& kolumny, const QVariantList& wartosci)
    {
        QVariantMap p{{u"T"_s, towar}};
        QString nazwy, miejsca;
        const QStringList k = kolumny.split(u',');
        for (int i = 0; i < k.size(); ++i) {
            nazwy += u", "_s + k[i];
            miejsca += u", :P%1"_s.arg(i);
            p[u"P%1"_s.arg(i)] = wartosci[i];
        }
        Baza().ExecSQL(
            u"insert into SklepFlagi (SklepId, TowId"_s + nazwy + u") values (1, :T"_s + miejsca + u")"_s, p);
    }

    TQORPGSBufor FBufor;
    QString FSql;
};

TRELVO_NA_OBU_SILNIKACH(BuforPorownaniaBazyTest);

TEST_P(BuforPorownaniaBazyTest,
       RequestsReadTheShopsFlagsAndStockWithTheCardsValuesWhereTheParametersSayFromTheCard)
{
    const int zablokowany =
        DodajTowar(u"A"_s, {{u"CKU"_s, u"C1"_s}, {u"CenaDet"_s, 10.0}, {u"Stawka"_s, 2300}});
    const int wolny = DodajTowar(u"B"_s, {{u"CKU"_s, u"C2"_s}, {u"CenaDet"_s, 20.0}, {u"Stawka"_s, 2300}});
    const int lokalny = DodajTowar(u"L"_s, {{u"CenaDet"_s, 5.0}});
    Flagi(zablokowany, u"BlokCenSp,NarzCenaDet,BlokDostawcow"_s, {1, 12.0, 1});
    Flagi(wolny, u"BlokCenSp,NarzCenaDet"_s, {0, 15.0});
    const TMacSetOfIntegers towary = Zbior({zablokowany, wolny, lokalny});

    struct TPrzypadek {
        const char* Opis;
        int Typ;
        bool Parametry;
        QString Zablokowany, Wolny;
    };
    // The first goods item has its sale price locked in the shop, so the shop's own 12.00 wins
    // over the card's 10.00, and gross is 12.00 * 1.23 = 14.76. The second is not locked: its shop
    // price of 15.00 never shows, and the card's 20.00 (24.60 gross) appears only with the
    // parameters on. The same goes for the card's lock, marked as such because the shop's flag is
    // 0.
    const TPrzypadek przypadki[] = {
        {"retail net, no card prices", 7, false, u"12,00"_s, QString()},
        {"retail net, card prices", 7, true, u"12,00"_s, u"20,00"_s},
        {"retail gross", 6, true, u"14,76"_s, u"24,60"_s},
        {"the supplier lock", 0, false, u"blokada"_s, QString()},
        {"the sale price lock, no card", 2, false, u"blokada"_s, QString()},
        {"the sale price lock from the card", 2, true, u"blokada"_s, u"blokada (z karty)"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The cases repeat kinds 7 and 2 with other parameters; values kept from the case before
        // would hide the change.
        FBufor.Wyczysc();
        Wykazy().PodajParametr(425)->SetValue(p.Parametry ? u"1"_s : u"0"_s);
        Wykazy().PodajParametr(423)->SetValue(p.Parametry ? u"1"_s : u"0"_s);
        Wczytaj(p.Typ, towary);
        EXPECT_EQ(Tekst(p.Typ, zablokowany), p.Zablokowany);
        EXPECT_EQ(Tekst(p.Typ, wolny), p.Wolny);
        // Goods of the shop's own, without a head-office code, have no value.
        EXPECT_EQ(Tekst(p.Typ, lokalny), QString());
        // The query returns no row for these goods, yet the entry must leave the waiting state, or
        // its cell would show a question mark for good.
        EXPECT_EQ(FBufor.ZnajdzDanaPGS(p.Typ, 1, lokalny)->FStan, TQORPGSDana::StanBezWartosci);
    }

    // Two goods of the shop point to the same head-office goods, so their stocks add up: 1.25 +
    // 2.5 = 3.75. The 9 of the third belongs to type 2, the service.
    Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId, TypTowaru) values "
                   "(1, 70, :A, 0), (1, 71, :A, 1), (1, 72, :B, 2)"_s,
                   {{u"A"_s, zablokowany}, {u"B"_s, wolny}});
    Baza().ExecSQL(u"insert into SklepIstw (SklepId, SklepTowId, MagId, StanMag) values "
                   "(1, 70, 1, 1.25), (1, 71, 1, 2.5), (1, 72, 1, 9)"_s);
    Wczytaj(14, towary);
    EXPECT_EQ(Tekst(14, zablokowany), u"3,75"_s);
    // A service of the shop is left out of the stock.
    EXPECT_EQ(Tekst(14, wolny), QString());

    // A failing query leaves its cells failed.
    FBufor.Wyczysc();
    // With the table gone the query must fail. The error has to end up as the state of the
    // entries, since an exception leaving Wykonaj would stop the test before the answer is taken
    // in.
    Baza().ExecSQL(u"alter table SklepFlagi rename to SklepFlagiX"_s);
    Wczytaj(0, towary);
    EXPECT_EQ(Tekst(0, zablokowany), u"!"_s);
    int wyrownanie = 0;
    FBufor.PodajWyrownanie(wyrownanie, 0, zablokowany, 0, JednaKolumna(Zbior({1})));
    EXPECT_EQ(wyrownanie, 2);
}

TEST_P(BuforPorownaniaBazyTest, TheGoodsListOfARequestHoldsSixteenIdsALine)
{
    Wczytaj(3, Zbior(1, 17), 4);
    const QString ids16 = u" 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16"_s;
    // The shop's condition stands in the join and not in the where clause, so goods without a
    // flags row in shop 4 still come back, with an empty Blok. The seventeenth id opens a second
    // line.
    EXPECT_EQ(FSql,
              u"/* Dane dla porownania towarow na grupach sklepow */\r\n"
              "select T.TowId,\r\n"
              " SF.BlokZmian as Blok\r\n"
              "from Towar T left outer join SklepFlagi SF on (T.TowId = SF.TowId and SF.SklepId = 4)\r\n"
              "where T.Aktywny <> 0 and T.CKU <> ''\r\n"
              "and T.TowId in (\r\n"_s +
                  ids16 + u",\r\n 17)\r\n"_s);
    FBufor.Wyczysc();
    Wczytaj(3, Zbior(1, 16), 4);
    // Exactly sixteen ids must close the bracket on their own line, with no comma or empty line
    // left after them.
    EXPECT_TRUE(FSql.endsWith(u"in (\r\n"_s + ids16 + u")\r\n"_s));
    FBufor.Wyczysc();
    Wczytaj(3, Zbior({1}), 4);
    EXPECT_TRUE(FSql.endsWith(u"in (\r\n 1)\r\n"_s));
}

} // namespace
