// The goods order of an entry window and the comparison of two goods that its sorts use.

#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QDate>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace KolejnoscTowarowTest_detail
{
class PorownanieTowarow : public HarmWpisTest
{
protected:
    QList<int> Posortowane(TDmQORHarmWpis& wpis, const QList<int>& towary, int klucz, bool rosnaco)
    {
        TQORKolejnoscTowarow k;
        for (int t : towary)
            k.DodajTowar(t, -1);
        k.Sortuj(klucz, rosnaco, &TDmQORHarmWpis::Porownaj, wpis);
        QList<int> wynik;
        for (int i = 0; i < k.PodajLiczbe(); ++i)
            wynik << k.PodajTowId(i);
        return wynik;
    }
};
} // namespace KolejnoscTowarowTest_detail

using KolejnoscTowarowTest_detail::PorownanieTowarow;

TEST(KolejnoscTowarow, PozycjeIUsuwanie)
{
    TQORKolejnoscTowarow k;
    EXPECT_TRUE(k.DodajTowar(7, 5));
    EXPECT_TRUE(k.DodajTowar(9, -1));
    EXPECT_FALSE(k.DodajTowar(7, 1));
    EXPECT_EQ(k.PodajPozycje(0), 5);
    EXPECT_EQ(k.PodajPozycje(1), 6);
    EXPECT_EQ(k.PodajNastepnaPozycje(), 7);
    // Equal positions stand in goods id order; the binary search keeps positions ascending.
    k.DodajTowar(4, 6);
    k.DodajTowar(3, 0);
    EXPECT_EQ((QList<int>{k.PodajTowId(0), k.PodajTowId(1), k.PodajTowId(2), k.PodajTowId(3)}),
              (QList<int>{3, 7, 4, 9}));
    EXPECT_EQ(k.PodajTowId(-1), -1);
    EXPECT_EQ(k.PodajTowId(4), -1);
    EXPECT_FALSE(k.Przesun(0, false));
    EXPECT_FALSE(k.Przesun(3, true));
    EXPECT_TRUE(k.Przesun(0, true));
    EXPECT_EQ(k.ZnajdzTowar(3), 1);
    k.Numeruj();
    EXPECT_EQ(k.PodajPozycje(3), 3);
    EXPECT_EQ(k.PodajNastepnaPozycje(), 4);
    TMacSetOfIntegers usun;
    for (int t : {3, 4, 7, 9})
        usun.Add(t);
    k.UsunTowary(usun);
    EXPECT_EQ(k.PodajLiczbe(), 0);
    EXPECT_EQ(k.PodajNastepnaPozycje(), 0);
    EXPECT_EQ(k.ZnajdzTowar(7), -1);
}

TRELVO_NA_OBU_SILNIKACH(PorownanieTowarow);

TEST_P(PorownanieTowarow, KluczeSortowania)
{
    const int zw = Towar(u"beta"_s, -1, 10, 6), t23 = Towar(u"Alfa"_s, 2300, 10, 6),
              t5 = Towar(u"alfa"_s, 500, 10, 0), t8 = Towar(u"Gamma"_s, 800, 10, 6),
              t0 = Towar(u"delta"_s, 0, 10, 6);
    auto wpis = Wpis();
    for (int t : {zw, t23, t5, t8, t0})
        wpis->DodajTowar(t, -1);
    const QList<int> wszystkie{t8, zw, t0, t5, t23};
    // Names compare without letter case; equal ones fall to the goods id.
    EXPECT_EQ(Posortowane(*wpis, wszystkie, 3, true), (QList<int>{t23, t5, zw, t0, t8}));
    EXPECT_EQ(Posortowane(*wpis, wszystkie, 3, false), (QList<int>{t8, t0, zw, t5, t23}));
    // Rates as their texts: 0 % before 23 %, 23 % before 5 % and 8 %, the exempt label last.
    EXPECT_EQ(Posortowane(*wpis, wszystkie, 23, true), (QList<int>{t0, t23, t5, t8, zw}));
    // A margin that cannot be computed (a purchase price below 0.01) comes last ascending, first descending.
    wpis->UstawCene(t23, 1, Currency::FromDouble(12));
    wpis->UstawCene(t8, 1, Currency::FromDouble(9));
    const QList<int> marza = Posortowane(*wpis, wszystkie, 14, true);
    EXPECT_EQ(marza.first(), t8);
    EXPECT_EQ(marza.last(), t5);
    EXPECT_EQ(Posortowane(*wpis, wszystkie, 14, false).first(), t5);
    // Keys outside 1..47 tie every pair and leave the order alone.
    int wynik = 5;
    wpis->Porownaj(wynik, t8, 0, zw, 1, 48, true);
    EXPECT_EQ(wynik, 0);
    // Gross sale prices follow each goods item's rate.
    wpis->UstawCene(zw, 1, Currency::FromDouble(11));
    wpis->UstawCene(t23, 1, Currency::FromDouble(10));
    EXPECT_EQ(Posortowane(*wpis, {zw, t23}, 17, true), (QList<int>{zw, t23}));
    EXPECT_EQ(Posortowane(*wpis, {zw, t23}, 8, true), (QList<int>{t23, zw}));
    // A novelty whose days have passed is no longer one.
    for (const auto& [towId, dni] : {std::pair{zw, -1}, std::pair{t23, -40}})
        Baza().ExecSQL(u"update Towar set NowoscOd = :N, NowoscPrzez = 30 where TowId = :T"_s,
                       {{u"N"_s, QDate::currentDate().addDays(dni)}, {u"T"_s, towId}});
    EXPECT_EQ(Posortowane(*wpis, {zw, t23}, 34, true), (QList<int>{t23, zw}));
}

TEST_P(PorownanieTowarow, KazdeSortowanieCzytaBiezaceDaneTowarow)
{
    // Descriptions and stock change while the program runs; a later sort by the same column follows them.
    const int a = Towar(u"a"_s), b = Towar(u"b"_s);
    auto opis = [this](int towId, const QString& tekst) {
        Baza().ExecSQL(u"update Towar set Opis1 = :Opis where TowId = :Id"_s,
                       {{u"Opis"_s, tekst}, {u"Id"_s, towId}});
    };
    opis(a, u"x"_s);
    opis(b, u"y"_s);
    auto wpis = Wpis();
    EXPECT_EQ(Posortowane(*wpis, {a, b}, 27, true), (QList<int>{a, b}));
    opis(a, u"z"_s);
    EXPECT_EQ(Posortowane(*wpis, {a, b}, 27, true), (QList<int>{b, a}));
    // Another entry, as another window would have, sees the same current data.
    opis(b, u"zz"_s);
    auto inny = Wpis();
    EXPECT_EQ(Posortowane(*inny, {a, b}, 27, true), (QList<int>{a, b}));
}
