/*
 * Checks the assortment tree without a window: flattening it into visible rows, marking branches,
 * searching names, asking about relations, and the rights to move a branch. The tests share the
 * small tree built by Drzewo, each with its own copy. Expansion and marks live in the nodes, while
 * the row list and the set of marked pairs are kept outside, so both must be worked out again
 * after a change: ZbudujWiersze after expanding or collapsing, PrzeliczZaznaczenie after the set
 * changes. Only the rights test needs a database.
 */
#include "goods/DmQORListaAsortymentow.h"
#include "goods/QORAsIdxNode.h"
#include "goods/QORAsTreeNode.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// root
//   Alfa (1): <bez podasortymentów> (1), Abc (2), Xyz (3)
//   aBd (4)
struct Drzewo {
    // The root is held by value; the pointers below only point into its tree and do not own the
    // nodes.
    TQORAsTreeNode Korzen{false};
    TQORAsTreeNode* Alfa;
    TQORAsTreeNode* Pseudo;
    TQORAsTreeNode* Abc;
    TQORAsTreeNode* Xyz;
    TQORAsTreeNode* ABd;

    Drzewo()
    {
        auto dodaj = [](TQORAsTreeNode* rodzic, int id, const QString& nazwa,
                        TQORAsTreeNode::TIlosci ilosci) {
            return TQORAsTreeNode::DodajDziecko(rodzic, id, nazwa, ilosci, 0, false, true, false, false,
                                                false, true);
        };
        // The counts are different powers of ten, so a total shows by its digits which nodes went
        // into it.
        Alfa = dodaj(&Korzen, 1, u"Alfa"_s, {1, 0, 0, 0, 0, 1});
        Abc = dodaj(Alfa, 2, u"Abc"_s, {10, 1, 1, 1, 1, 10});
        Xyz = dodaj(Alfa, 3, u"Xyz"_s, {100, 0, 0, 0, 0, 100});
        ABd = dodaj(&Korzen, 4, u"aBd"_s, {1000, 0, 0, 0, 0, 1000});
        // Not added by any call above: once Alfa has children, its child 0 is the pseudo-branch.
        // It is fetched after Abc and Xyz are in place.
        Pseudo = Alfa->PodajDziecko(0);
    }
};

// One visible row as plain values. The defaulted comparison goes by node address, level and
// stripe, so whole lists can be compared at once.
struct Wiersz {
    const TQORAsTreeNode* Wezel;
    int Poziom;
    bool Pasek;
    bool operator==(const Wiersz&) const = default;
};

std::vector<Wiersz> Wiersze(const TWierszeDrzewka& wiersze)
{
    std::vector<Wiersz> wynik;
    for (int i = 0; i < int(wiersze.size()); ++i)
        wynik.push_back(
            {PodajWezelWiersza(wiersze, i), PodajPoziomWiersza(wiersze, i), PodajPasekWiersza(wiersze, i)});
    return wynik;
}

TEST(DrzewkoAsortymentow, RowsFollowExpansionAndKeepTheSelectedPath)
{
    Drzewo d;
    ASSERT_EQ(d.Pseudo->Rodzaj, TQORAsTreeNode::PseudoGalaz);
    TWierszeDrzewka wiersze;
    // The result is the index of the row to select; without a path that is row 0, the root.
    EXPECT_EQ(ZbudujWiersze(wiersze, &d.Korzen, nullptr), 0);
    EXPECT_EQ(Wiersze(wiersze), (std::vector<Wiersz>{{&d.Korzen, 0, false}}));

    d.Korzen.Rozwiniety = true;
    ZbudujWiersze(wiersze, &d.Korzen, nullptr);
    // Stripes alternate down the visible rows whatever their level: false, true, false.
    EXPECT_EQ(Wiersze(wiersze),
              (std::vector<Wiersz>{{&d.Korzen, 0, false}, {d.Alfa, 1, true}, {d.ABd, 1, false}}));

    // A pseudo-branch is left alone by expanding, and its row shares the stripe of its branch's row.
    d.Alfa->UstawRozwiniecie(true);
    EXPECT_FALSE(d.Pseudo->Rozwiniety);
    ZbudujWiersze(wiersze, &d.Korzen, nullptr);
    EXPECT_EQ(Wiersze(wiersze), (std::vector<Wiersz>{{&d.Korzen, 0, false},
                                                     {d.Alfa, 1, true},
                                                     {d.Pseudo, 2, true},
                                                     {d.Abc, 2, false},
                                                     {d.Xyz, 2, true},
                                                     {d.ABd, 1, false}}));

    TMacListOfIntegers sciezka;
    // The path runs from the row up to the root: Xyz is 3, its parent Alfa 1, and the root -1.
    // Given back to ZbudujWiersze it finds row 4 again.
    PodajSciezkeWiersza(wiersze, sciezka, 4);
    ASSERT_EQ(sciezka.GetCount(), 3);
    EXPECT_EQ(sciezka.GetValues(0), 3);
    EXPECT_EQ(sciezka.GetValues(1), 1);
    EXPECT_EQ(sciezka.GetValues(2), -1);
    EXPECT_EQ(ZbudujWiersze(wiersze, &d.Korzen, &sciezka), 4);

    // The pseudo-branch is found again by its path, which names its branch twice.
    TMacListOfIntegers sciezkaPseudo;
    PodajSciezkeWiersza(wiersze, sciezkaPseudo, 2);
    EXPECT_EQ(sciezkaPseudo.GetCount(), 3);
    EXPECT_EQ(ZbudujWiersze(wiersze, &d.Korzen, &sciezkaPseudo), 2);

    // Hidden under a collapsed ancestor, the row of that ancestor is selected.
    d.Alfa->UstawRozwiniecie(false);
    // The rows are now root, Alfa and aBd, so the nearest visible ancestor of Xyz is at index 1.
    EXPECT_EQ(ZbudujWiersze(wiersze, &d.Korzen, &sciezka), 1);
    d.Korzen.UstawRozwiniecie(false);
    EXPECT_EQ(ZbudujWiersze(wiersze, &d.Korzen, &sciezka), 0);

    // One row is left, so these indexes lie outside the list and give neutral answers. The last
    // call must also empty the path, which still held three values.
    EXPECT_EQ(PodajWezelWiersza(wiersze, 1), nullptr);
    EXPECT_EQ(PodajPoziomWiersza(wiersze, -1), 0);
    EXPECT_FALSE(PodajPasekWiersza(wiersze, 5));
    PodajSciezkeWiersza(wiersze, sciezka, 7);
    EXPECT_EQ(sciezka.GetCount(), 0);
}

TEST(DrzewkoAsortymentow, MarksMergeUpwardAndTotalsTakeTheMarkedPart)
{
    Drzewo d;
    TMacSetOfCoords zaznaczone;
    zaznaczone.Add(-1, 1); // the goods placed in Alfa itself
    d.Korzen.PrzeliczZaznaczenie(zaznaczone);
    EXPECT_EQ(d.Pseudo->StanZaznaczenia, TQORAsTreeNode::StanZaznaczony);
    EXPECT_EQ(d.Abc->StanZaznaczenia, TQORAsTreeNode::StanNiezaznaczony);
    // One marked and two unmarked children make Alfa partly marked, and that state passes on up to
    // the root.
    EXPECT_EQ(d.Alfa->StanZaznaczenia, TQORAsTreeNode::StanCzesciowy);
    EXPECT_EQ(d.Korzen.StanZaznaczenia, TQORAsTreeNode::StanCzesciowy);

    // The result tells whether the set changed: the first call adds ids 2 and 3 to the 1 already
    // there, the second finds nothing to add.
    EXPECT_TRUE(d.Alfa->Zaznacz(zaznaczone, true));
    EXPECT_FALSE(d.Alfa->Zaznacz(zaznaczone, true));
    EXPECT_EQ(zaznaczone.GetCount(), 3);
    EXPECT_TRUE(zaznaczone.Contains(-1, 2) && zaznaczone.Contains(-1, 3));
    d.Korzen.PrzeliczZaznaczenie(zaznaczone);
    EXPECT_EQ(d.Alfa->StanZaznaczenia, TQORAsTreeNode::StanZaznaczony);
    EXPECT_EQ(d.ABd->StanZaznaczenia, TQORAsTreeNode::StanNiezaznaczony);
    EXPECT_EQ(d.Korzen.StanZaznaczenia, TQORAsTreeNode::StanCzesciowy);

    // Alfa's counts hold its descendants'; the unmarked aBd adds only its goods sent to the online shop.
    TQORAsTreeNode::TIlosci sumy{};
    d.Korzen.SumujZaznaczone(sumy);
    // The first count is 1 + 10 + 100 = 111, without the 1000 of aBd; the last is 111 + 1000 =
    // 1111, because it takes unmarked branches too. The ones between come from Abc alone.
    EXPECT_EQ(sumy, (TQORAsTreeNode::TIlosci{111, 1, 1, 1, 1, 1111}));

    EXPECT_TRUE(d.Korzen.Zaznacz(zaznaczone, true));
    d.Korzen.PrzeliczZaznaczenie(zaznaczone);
    EXPECT_EQ(d.Korzen.StanZaznaczenia, TQORAsTreeNode::StanZaznaczony);
    EXPECT_TRUE(d.Korzen.Zaznacz(zaznaczone, false));
    EXPECT_EQ(zaznaczone.GetCount(), 0);
    d.Korzen.PrzeliczZaznaczenie(zaznaczone);
    EXPECT_EQ(d.Korzen.StanZaznaczenia, TQORAsTreeNode::StanNiezaznaczony);

    TQORAsTreeNode pusty(true);
    // A childless node built with true comes out partly marked even though the set is empty.
    pusty.PrzeliczZaznaczenie(zaznaczone);
    EXPECT_EQ(pusty.StanZaznaczenia, TQORAsTreeNode::StanCzesciowy);
}

TEST(DrzewkoAsortymentow, NameSearchRunsForwardAndBackWithoutWrapping)
{
    Drzewo d;
    // Passed by reference: the search goes on past this node, null means from the end it starts
    // at, and a search that finds nothing sets it back to null. After a hit the caller moves it
    // on, as below.
    const TQORAsTreeNode* start = nullptr;
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, u"ab"_s, true), d.Abc);
    start = d.Abc;
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, u"ab"_s, true), d.ABd);
    start = d.ABd;
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, u"ab"_s, true), nullptr);
    EXPECT_EQ(start, nullptr);

    start = d.Abc;
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, u"AB"_s, false), nullptr);
    EXPECT_EQ(start, nullptr);
    // With start now null, the backward search begins at the end of the tree and meets aBd first.
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, u"AB"_s, false), d.ABd);
    start = d.ABd;
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, u"a"_s, false), d.Abc);

    // Never the pseudo-branch, whatever its caption; an empty text or a leaf finds nothing.
    start = nullptr;
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, u"<"_s, true), nullptr);
    EXPECT_EQ(d.Korzen.SzukajNazwy(start, QString(), true), nullptr);
    // Abc matches "a" itself, but a search looks only below the node it is called on.
    EXPECT_EQ(d.Abc->SzukajNazwy(start, u"a"_s, true), nullptr);

    int dlugosc = 0;
    d.Korzen.PodajNajdluzszaZgodnosc(dlugosc, u"abx"_s);
    EXPECT_EQ(dlugosc, 2);
    // Zeroed again, or the 2 left from the search above would satisfy the next check by itself.
    dlugosc = 0;
    d.Korzen.PodajNajdluzszaZgodnosc(dlugosc, u"XY"_s);
    EXPECT_EQ(dlugosc, 2);
    EXPECT_EQ(d.Korzen.PodajZgodnoscNazwy(u"<"_s), 0);
}

TEST(DrzewkoAsortymentow, RelationsKeepAMoveFromMakingACycle)
{
    Drzewo d;
    // With true only direct children or the direct parent count, so 2 is below the root but not
    // its child. A node is not its own descendant, and the root's -1 is never found, not even as a
    // direct parent.
    EXPECT_FALSE(d.Korzen.CzyMaPotomka(2, true));
    EXPECT_TRUE(d.Korzen.CzyMaPotomka(2, false));
    EXPECT_TRUE(d.Alfa->CzyMaPotomka(2, true));
    EXPECT_FALSE(d.Alfa->CzyMaPotomka(4, false));
    EXPECT_FALSE(d.Abc->CzyMaPotomka(2, false));
    EXPECT_FALSE(d.Korzen.CzyMaPotomka(-1, false));
    EXPECT_TRUE(d.Abc->CzyMaPrzodka(1, true));
    EXPECT_FALSE(d.Abc->CzyMaPrzodka(-1, false));
    EXPECT_FALSE(d.Alfa->CzyMaPrzodka(-1, true));
    EXPECT_FALSE(d.ABd->CzyMaPrzodka(1, false));
}

// Adds nothing to SlownikiTest; a type of its own gives these cases a separate suite.
class PrawaPrzenoszenia : public SlownikiTest
{
};

TRELVO_NA_OBU_SILNIKACH(PrawaPrzenoszenia);

TEST_P(PrawaPrzenoszenia, TopLevelNeeds133SubAssortments134AndSevenServesBoth)
{
    // The flags stand for moving Alfa away from the top level, moving Abc out of its parent,
    // dropping onto the root, and dropping under aBd.
    struct Przypadek {
        std::vector<int> prawa;
        bool zGory, podasortyment, naGore, podInny;
    };
    const Przypadek przypadki[] = {
        {{}, false, false, false, false},
        {{133}, true, false, true, false},
        {{134}, false, true, false, true},
        {{7}, true, true, true, true},
    };
    Drzewo d;
    for (const Przypadek& p : przypadki) {
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (7, 133, 134)"_s);
        for (int prawo : p.prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"R"_s, prawo}});
        // A new connection for each case, opened after the rights are written, so nothing read for
        // an earlier case can linger in it. It is declared before wykazy, which uses it, and so is
        // destroyed after it.
        const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        SCOPED_TRACE(p.prawa.empty() ? 0 : p.prawa.front());
        EXPECT_EQ(CzyWolnoPrzeniesc(wykazy.get(), d.Alfa), p.zGory);
        EXPECT_EQ(CzyWolnoPrzeniesc(wykazy.get(), d.Abc), p.podasortyment);
        // True in each case, even with no rights at all: the rights do not decide about the
        // pseudo-branch.
        EXPECT_TRUE(CzyWolnoPrzeniesc(wykazy.get(), d.Pseudo));
        EXPECT_EQ(CzyWolnoPrzeniescDo(wykazy.get(), &d.Korzen), p.naGore);
        EXPECT_EQ(CzyWolnoPrzeniescDo(wykazy.get(), d.ABd), p.podInny);
    }
}

} // namespace
