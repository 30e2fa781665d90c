/*
 * Checks how an invoice correction is settled against stock lots. For each of the goods the
 * settlement object holds invoice lines, with quantities before and after the correction and sales
 * by lot, and issues, with lot, line, quantity, price and rate. The first three tests build these
 * records by hand and check sums, the scored pairing of issues with lines, and the spreading of
 * issues without a lot. The last two use the database: one loads the lines and sales of the
 * documents before and after, the other writes the issues back as lot movements of a warehouse
 * document. Goods must be registered in the object first, since loading and writing back pass over
 * the rest.
 */
#include "documents/QORRozliczenieFaktKorPartiami.h"
#include "tests/documents/PartieTest.h"
#include "tests/documents/PozycjeTest.h"

#include <set>

using namespace Qt::StringLiterals;

namespace
{

// Flattens the issues to lot, line and quantity in stored order, so one comparison covers their
// number, order and content.
std::vector<std::tuple<int, int, Currency>> Wydania(const TQORRoKorTowar& t)
{
    std::vector<std::tuple<int, int, Currency>> w;
    for (int i = 0; i < t.PodajLiczbeWydan(); ++i)
        w.emplace_back(t.PodajWydanie(i)->PMId, t.PodajWydanie(i)->Kolejnosc, t.PodajWydanie(i)->Ilosc);
    return w;
}

TEST(RozliczenieKorektPartiami, RekordyRoboczeISumy)
{
    // No tables are passed, because this test stays within the records in memory; the tests that
    // read or write documents pass Wykazy().
    TQORRozliczenieFaktKorPartiami r(nullptr);
    TQORRoKorTowar* piec = r.ZnajdzLubDodajTowar(5, true, DzienMarca(1));
    r.ZnajdzLubDodajTowar(2, false, DzienMarca(2));
    r.ZnajdzLubDodajTowar(9, false, DzienMarca(3));
    // Asking again for known goods returns the same record and ignores the new flag and day. The
    // pointer taken before goods 2 and 9 were added still holds, although goods 2 sorts ahead of
    // it.
    EXPECT_EQ(r.ZnajdzLubDodajTowar(5, false, DzienMarca(9)), piec);
    EXPECT_TRUE(piec->MozeDodawac);
    EXPECT_EQ(piec->Dzien.Value(), DzienMarca(1).Value());
    std::vector<int> towary;
    for (int i = 0; i < r.PodajLiczbeTowarow(); ++i)
        towary.push_back(r.PodajTowar(i)->TowId);
    EXPECT_EQ(towary, (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(r.ZnajdzTowar(4), nullptr);
    EXPECT_EQ(r.ZnajdzPozycje(5, 1), nullptr);

    TQORRoKorPozycja& p = *piec->ZnajdzPozycje(1, true);
    EXPECT_EQ(r.ZnajdzPozycje(5, 1), &p);
    // The arguments are rate, quantity, the price that issues are matched against, and a second
    // price, which is the one reported with the unassigned quantity below.
    p.UstawPrzedKorekta(2300, K("10"), K("5"), K("4"));
    p.DodajSprzedanePrzed(7, K("4"));
    p.DodajSprzedanePrzed(3, K("5"));
    EXPECT_EQ(std::pair(p.PodajSprzedaz(0)->PMId, p.PodajSprzedaz(1)->PMId), std::pair(3, 7));
    Currency x = K("3");
    // The quantity before is 10 and lots 7 and 3 take 4 + 5, so the wanted 3 is cut to the 1 still
    // free. The result tells whether anything is left to use.
    EXPECT_TRUE(p.OgraniczDoNieprzypisanegoPrzed(x));
    EXPECT_EQ(x, K("1"));
    x = K("-2");
    // A negative quantity is raised to zero and reported as nothing to use, even though 1 is still
    // free.
    EXPECT_FALSE(p.OgraniczDoNieprzypisanegoPrzed(x));
    EXPECT_EQ(x, Currency());
    Currency cena;
    int16_t stawka = 0;
    EXPECT_EQ(piec->PodajNieprzypisanePrzed(cena, stawka), K("1"));
    EXPECT_EQ(std::pair(cena, int(stawka)), std::pair(K("4"), 2300));
    // A second sale from lot 3 adds to its record, making 6. With 4 from lot 7 the line is now
    // fully assigned.
    p.DodajSprzedanePrzed(3, K("1"));
    x = K("3");
    EXPECT_FALSE(p.OgraniczDoNieprzypisanegoPrzed(x));
    EXPECT_EQ(x, Currency());
    EXPECT_EQ(piec->PodajNieprzypisanePrzed(cena, stawka), Currency());
    // With nothing unassigned, price and rate are reset to zero and -1, so the values of the
    // earlier call do not linger.
    EXPECT_EQ(std::pair(cena, int(stawka)), std::pair(Currency(), -1));
    p.DodajSprzedanePo(7, K("1.5"));
    // -1 in place of a lot asks for the sum over the lots: 6 + 4.
    EXPECT_EQ(piec->PodajSprzedanePrzed(-1), K("10"));
    EXPECT_EQ(piec->PodajSprzedanePo(7), K("1.5"));
    // The change is sold after less sold before, 1.5 - 4, so a return comes out negative.
    EXPECT_EQ(p.PodajZmianeSprzedazy(7), K("-2.5"));
    int pozycja = -1;
    // The search bounds are passed with the last index first. Lot 5 is missing, and position 1 is
    // its place between lots 3 and 7.
    EXPECT_EQ(p.SzukajSprzedazy(5, pozycja, p.PodajLiczbeSprzedazy() - 1, 0), nullptr);
    EXPECT_EQ(pozycja, 1);

    piec->DodajWydanie(4, 1, K("2"), K("5"), 2300);
    // Lot and line together are the key of an issue. The quantities add up, 2 - 0.5 = 1.5, while
    // the price and rate of the first call stay.
    piec->DodajWydanie(4, 1, K("-0.5"), K("9"), 800);
    ASSERT_EQ(piec->PodajLiczbeWydan(), 1);
    EXPECT_EQ(std::tuple(piec->PodajWydanie(0)->Ilosc, piec->PodajWydanie(0)->Cena, int(piec->PodajWydanie(0)->Stawka)),
              std::tuple(K("1.5"), K("5"), 2300));
    // As the lot of an issue, -1 means that no lot is assigned yet. In PodajWydane it asks for the
    // total instead, so 2.5 is 1.5 from lot 4 plus this 1.
    piec->DodajWydanie(-1, 1, K("1"), K("5"), 2300);
    EXPECT_EQ(piec->PodajWydane(-1), K("2.5"));
    EXPECT_EQ(piec->PodajWydane(4), K("1.5"));
    EXPECT_EQ(piec->PodajWydanie(2), nullptr);
}

TEST(RozliczenieKorektPartiami, ParyOcenianeIObslugiwaneWgOceny)
{
    TQORRozliczenieFaktKorPartiami r(nullptr);
    TQORRoKorTowar& t = *r.ZnajdzLubDodajTowar(1, true, {});
    // Line 1 only shares the rate; line 2 matches rate, price and quantity: 4 + 3 + 2.
    t.ZnajdzPozycje(1, true)->UstawPrzedKorekta(2300, K("8"), K("7"), K("6"));
    t.ZnajdzPozycje(2, true)->UstawPrzedKorekta(2300, K("5"), K("9.5"), K("6"));
    t.ZnajdzPozycje(3, true)->UstawPrzedKorekta(800, K("0"), K("9.5"), K("6"));
    t.DodajWydanie(4, 10, K("-5"), K("9.5"), 2300);
    TListaParKorekty pary;
    // The first flag picks the side of the correction, true for the quantities before it. The
    // second is false for the negative issue here and true for the positive ones further down.
    t.ZbudujPary(pary, true, false);
    ASSERT_EQ(pary.size(), 2u);
    int w = 0;
    int p = 0;
    EXPECT_TRUE(PodajPare(pary, 0, w, p));
    EXPECT_EQ(std::tuple(w, p, pary[0]->Ocena, pary[1]->Ocena), std::tuple(0, 1, 9, 4));
    EXPECT_FALSE(PodajPare(pary, 2, w, p));
    EXPECT_EQ(std::pair(w, p), std::pair(-1, -1));
    // No line has a quantity after the correction yet, so this side gives no pairs, and the list
    // still holding the earlier two is emptied.
    t.ZbudujPary(pary, false, false);
    EXPECT_TRUE(pary.empty());

    r.PrzypiszSprzedazZWydan(true, false);
    EXPECT_EQ(t.ZnajdzPozycje(2, false)->PodajSprzedanePrzed(4), K("5"));
    EXPECT_EQ(t.ZnajdzPozycje(1, false)->PodajSprzedanePrzed(-1), Currency());
    EXPECT_EQ(t.PodajWydanie(0)->Ilosc, Currency());

    // Equal scores keep the order of building: issue by issue, line by line.
    TQORRoKorTowar& u = *r.ZnajdzLubDodajTowar(2, true, {});
    u.ZnajdzPozycje(1, true)->UstawPoKorekcie(2300, K("3"), K("1"), K("1"));
    u.ZnajdzPozycje(2, true)->UstawPoKorekcie(2300, K("3"), K("1"), K("1"));
    u.DodajWydanie(8, 1, K("3"), K("1"), 2300);
    u.DodajWydanie(9, 1, K("3"), K("1"), 2300);
    u.ZbudujPary(pary, false, true);
    std::vector<std::pair<int, int>> kolejnosc;
    // PodajPare returns false past the last pair, and that is what ends the loop.
    for (int n = 0; PodajPare(pary, n, w, p); ++n)
        kolejnosc.emplace_back(w, p);
    EXPECT_EQ(kolejnosc, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(RozliczenieKorektPartiami, ZwrotNaPartieZeZmianaSprzedazy)
{
    TQORRozliczenieFaktKorPartiami r(nullptr);
    TQORRoKorTowar& t = *r.ZnajdzLubDodajTowar(1, false, {});
    TQORRoKorPozycja& p = *t.ZnajdzPozycje(1, true);
    p.UstawPrzedKorekta(2300, K("10"), K("2"), K("1"));
    p.UstawPoKorekcie(2300, K("7"), K("2"), K("1"));
    p.DodajSprzedanePrzed(1, K("4"));
    p.DodajSprzedanePo(1, K("4"));
    p.DodajSprzedanePrzed(2, K("6"));
    p.DodajSprzedanePo(2, K("3"));
    // A return of 3 with no lot known. Lot 1 sold 4 before and after, while lot 2 went from 6 to
    // 3, so lot 2 is the one whose change can take it.
    t.DodajWydanie(-1, 5, K("-3"), K("2"), 2300);
    r.RozdzielWydaniaNaPartie();
    // The issue without a lot stays in the list at zero, and its quantity moves to a new issue for
    // lot 2 under the same line number 5.
    EXPECT_EQ(Wydania(t), (std::vector<std::tuple<int, int, Currency>>{{-1, 5, Currency()}, {2, 5, K("-3")}}));
    // The 3 returned is also taken off sold before, 6 - 3. Before and after are then equal for lot
    // 2, so the same change cannot be used twice.
    EXPECT_EQ(p.PodajSprzedanePrzed(2), K("3"));
    EXPECT_EQ(p.PodajSprzedanePrzed(1), K("4"));

    // Sold before carries into sold after as far as the quantity after leaves room.
    TQORRoKorTowar& u = *r.ZnajdzLubDodajTowar(2, false, {});
    TQORRoKorPozycja& q = *u.ZnajdzPozycje(1, true);
    q.UstawPoKorekcie(2300, K("5"), K("2"), K("1"));
    // Adding a sale does not check it against the quantity of the line: 8 in all is recorded here
    // although no quantity before was set. Limiting is a separate step, done with
    // OgraniczDoNieprzypisanegoPrzed.
    q.DodajSprzedanePrzed(1, K("3"));
    q.DodajSprzedanePrzed(2, K("4"));
    q.DodajSprzedanePrzed(3, K("1"));
    // The room is 5: lot 1 carries over its 3, lot 2 gets 2 of its 4, and lot 3 gets nothing.
    r.PrzeniesSprzedazPrzedNaPo();
    EXPECT_EQ(std::tuple(q.PodajSprzedanePo(1), q.PodajSprzedanePo(2), q.PodajSprzedanePo(3)),
              std::tuple(K("3"), K("2"), Currency()));
}

class RozliczenieKorektPartiamiTest : public PartieBazaTest
{
protected:
    void Ilosci(int dokId, int kolejnosc, const char* plus, const char* minus)
    {
        Baza().ExecSQL(u"update PozDok set IloscPlus = :P, IloscMinus = :M, CenaPoRab = 2 where DokId = :D and "
                       u"Kolejnosc = :K"_s,
                       {{u"P"_s, QVariant::fromValue(K(plus))},
                        {u"M"_s, QVariant::fromValue(K(minus))},
                        {u"D"_s, dokId},
                        {u"K"_s, kolejnosc}});
    }
    Currency IloscRuchu(int dokId, int pmId, int kolejnosc, int towId)
    {
        auto q = Otworz(u"select IloscPrt from RozPrtMag where DokId = :D and PMId = :P and Kolejnosc = :K and "
                        u"TowId = :T and Znaczenie = 0"_s,
                        {{u"D"_s, dokId}, {u"P"_s, pmId}, {u"K"_s, kolejnosc}, {u"T"_s, towId}});
        // -999 stands for a missing row, so that a deleted movement can be told from one left with
        // quantity zero.
        return q->IsEmpty() ? Currency::FromInt(-999) : q->GetFields().GetField(0)->GetAsCurrency();
    }
};
TRELVO_NA_OBU_SILNIKACH(RozliczenieKorektPartiamiTest);

TEST_P(RozliczenieKorektPartiamiTest, WczytaniePozycjiKorekty)
{
    const int inny = NowyTowar(u"T2"_s);
    const int przed = NowyDok(35, DzienMarca(2), u"PRZED"_s);
    const int po = NowyDok(34, DzienMarca(2), u"KOR"_s);
    NowaPozycja(przed, 1, Towar());
    NowaPozycja(przed, 2, inny, 2);
    NowaPozycja(po, 1, Towar());
    // The document before the correction carries its quantity as a negative number in IloscMinus,
    // the one after as a positive number in IloscPlus. Loading turns both into positive
    // quantities, 10 and 7.
    Ilosci(przed, 1, "0", "-10");
    Ilosci(po, 1, "7", "0");
    for (int pm : {1, 2, 3})
        NowaPartia(pm);
    NowaPartia(7, {{u"MagId"_s, Magazyn() + 1}});
    NowePowiazanie(1, 6, przed, 1, -4);
    NowePowiazanie(2, 6, przed, 1, -8); // more than the line leaves free
    NowePowiazanie(3, 6, przed, 1, 2);  // positive: not a sale before
    NowePowiazanie(7, 6, przed, 1, -1); // another warehouse
    NowePowiazanie(1, 6, po, 1, 4);
    NowePowiazanie(2, 6, po, 1, -3);    // negative: not a sale after

    TQORRozliczenieFaktKorPartiami r(Wykazy());
    r.ZnajdzLubDodajTowar(Towar(), true, {});
    // The last argument picks the side to fill, 0 for before the correction and 1 for after.
    r.WczytajPozycjeKorekty(przed, Magazyn(), 0);
    r.WczytajPozycjeKorekty(po, Magazyn(), 1);
    const TQORRoKorPozycja& p = *r.ZnajdzPozycje(Towar(), 1);
    EXPECT_EQ(std::pair(p.IloscPrzed, p.IloscPo), std::pair(K("10"), K("7")));
    EXPECT_EQ(std::pair(p.CenaPrzed, int(p.StawkaPrzed)), std::pair(K("2"), 2300));
    // Lot 1 takes 4 of the 10, so lot 2 is cut from 8 to the remaining 6.
    EXPECT_EQ(std::tuple(p.PodajSprzedanePrzed(1), p.PodajSprzedanePrzed(2), p.PodajSprzedanePrzed(3)),
              std::tuple(K("4"), K("6"), Currency()));
    EXPECT_EQ(std::pair(p.PodajSprzedanePo(1), p.PodajSprzedanePo(2)), std::pair(K("4"), Currency()));
    EXPECT_EQ(r.ZnajdzPozycje(inny, 2), nullptr);
}

TEST_P(RozliczenieKorektPartiamiTest, KorektaRuchowDokumentuMagazynowego)
{
    const int drugi = NowyTowar(u"T2"_s);
    const int obcy = NowyTowar(u"T3"_s);
    const int wz = NowyDok(7, DzienMarca(5), u"WZ"_s);
    for (int pm : {1, 2, 4, 5})
        NowaPartia(pm, {{u"Pozostalo"_s, 50}});
    NowaPartia(6, {}, drugi);
    // The same lot number 1 as above but under other goods: a lot is identified by goods and
    // number together, and this one must not be mixed up with the first.
    NowaPartia(1, {{u"Pozostalo"_s, 3}}, obcy);
    NowePowiazanie(1, 0, wz, 1, -4);
    NowePowiazanie(2, 0, wz, 1, -3);
    NowePowiazanie(4, 0, wz, 2, -1);
    NowePowiazanie(1, 0, wz, 1, -3, obcy); // goods outside the settlement

    TQORRozliczenieFaktKorPartiami r(Wykazy());
    // These goods may not get new rows, so an issue can just change a movement that already
    // exists. The second goods below are registered with true and do get one.
    TQORRoKorTowar& t = *r.ZnajdzLubDodajTowar(Towar(), false, {});
    t.DodajWydanie(1, 1, K("6"), K("2"), 2300);  // the row grows to -6
    t.DodajWydanie(-1, 2, K("1"), K("2"), 2300); // goes onto the row of lot 4 already there
    t.DodajWydanie(5, 3, K("2"), K("2"), 2300);  // no row and no right to add one
    TQORRoKorTowar& u = *r.ZnajdzLubDodajTowar(drugi, true, DzienMarca(5));
    u.DodajWydanie(6, 4, K("2"), K("2"), 2300);

    std::set<std::pair<int, int>> dotkniete;
    // Stored movements are brought in line with the issues: a differing row is updated, a row with
    // no matching issue is deleted, and a missing one is added if the goods allow it. Issues are
    // positive here and the rows negative.
    r.SkorygujRozliczeniaDokumentuMagazynowego(wz, &dotkniete);
    EXPECT_EQ(IloscRuchu(wz, 1, 1, Towar()), K("-6"));
    // Lot 2 had a movement of -3 but no issue in the settlement, so its row is gone.
    EXPECT_EQ(IloscRuchu(wz, 2, 1, Towar()), Currency::FromInt(-999));
    EXPECT_EQ(IloscRuchu(wz, 4, 2, Towar()), K("-1"));
    EXPECT_EQ(IloscRuchu(wz, 5, 3, Towar()), Currency::FromInt(-999));
    EXPECT_EQ(IloscRuchu(wz, 6, 4, drugi), K("-2"));
    EXPECT_EQ(IloscRuchu(wz, 1, 1, obcy), K("-3"));
    EXPECT_EQ(dotkniete, (std::set<std::pair<int, int>>{{wz, 1}, {wz, 4}}));
    // What remains of a touched lot is summed anew from its movements, not adjusted: the stored 50
    // gives way to -6. Lot 2, with no movements left, drops to 0 and gets status 0.
    EXPECT_EQ(Ilosc(1, u"Pozostalo"_s), K("-6"));
    EXPECT_EQ(Ilosc(2, u"Pozostalo"_s), Currency());
    EXPECT_EQ(Kolumna(2, u"Status"_s), u"0"_s);
    // The movement of lot 4 did not change, so its remainder is not recounted and the 50 set by
    // hand stays.
    EXPECT_EQ(Ilosc(4, u"Pozostalo"_s), K("50"));
    EXPECT_EQ(Kolumna(6, u"Pozostalo"_s, drugi).toDouble(), -2.0);
    EXPECT_EQ(Kolumna(1, u"Pozostalo"_s, obcy).toDouble(), 3.0);
}

} // namespace
