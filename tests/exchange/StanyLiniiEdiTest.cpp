// The line states, the chosen set and the alias memory of the goods identification, without windows.

#include "exchange/AliasyEDI.h"
#include "exchange/StanyLiniiEDI.h"
#include "exchange/TowaryLiniiEDI.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
TMacSetOfIntegers Zbior(std::initializer_list<int> wartosci)
{
    TMacSetOfIntegers z;
    for (int w : wartosci)
        z.Add(w);
    return z;
}

TEST(StanyLiniiEdi, SzukanieWZbiorzeZawija)
{
    // The wanted position need not be in the set. Direction 1 takes the next greater member and
    // wraps to the lowest (8 gives 2). Direction -1 takes the next smaller and wraps to the
    // highest (2 gives 8, 6 gives 5). Direction 0 takes the first member whatever the position.
    const TMacSetOfIntegers z = Zbior({2, 5, 8});
    struct {
        int Biezacy, Kierunek, Wynik;
    } const przypadki[] = {
        {0, 0, 2}, {9, 0, 2}, {2, 1, 5}, {8, 1, 2}, {9, 1, 2}, {5, -1, 2}, {2, -1, 8}, {-3, -1, 8}, {6, -1, 5},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TStanyLiniiEDI::SzukajWZbiorze(z, p.Biezacy, p.Kierunek, 10), p.Wynik)
            << p.Biezacy << " " << p.Kierunek;
    // With an empty set, or a last argument of 0, there is nothing to wrap to and the answer is
    // -1.
    EXPECT_EQ(TStanyLiniiEDI::SzukajWZbiorze(TMacSetOfIntegers(), 0, 1, 10), -1);
    EXPECT_EQ(TStanyLiniiEDI::SzukajWZbiorze(z, 0, 1, 0), -1);
}

TEST(StanyLiniiEdi, SzukanieWierszaKonczyNaBiezacym)
{
    // The predicate records the row and refuses it, so the search runs its full round. From row 1
    // of 4 going up it tries 2, 3, 0 and then 1, the starting row last. Direction 0 ignores the
    // current row and begins at 0.
    std::vector<int> odwiedzone;
    auto zapisz = [&](int w) {
        odwiedzone.push_back(w);
        return false;
    };
    EXPECT_EQ(TStanyLiniiEDI::SzukajWiersza(1, 1, 4, zapisz), -1);
    EXPECT_EQ(odwiedzone, (std::vector<int>{2, 3, 0, 1}));
    odwiedzone.clear();
    TStanyLiniiEDI::SzukajWiersza(0, -1, 4, zapisz);
    EXPECT_EQ(odwiedzone, (std::vector<int>{3, 2, 1, 0}));
    odwiedzone.clear();
    TStanyLiniiEDI::SzukajWiersza(2, 0, 4, zapisz);
    EXPECT_EQ(odwiedzone, (std::vector<int>{0, 1, 2, 3}));
}

TEST(StanyLiniiEdi, StanyIWybor)
{
    TQORTowaryLiniiEDI towary(nullptr);
    TTowarLiniiEDI aktywny;
    aktywny.TowId = 1;
    aktywny.Aktywny = true;
    aktywny.Stawka = 2300;
    towary.Dodaj(aktywny);
    TTowarLiniiEDI usuniety = aktywny;
    usuniety.TowId = 2;
    usuniety.Aktywny = false;
    towary.Dodaj(usuniety);
    std::vector<TLiniaEDI> linie(7);
    linie[0].TowId = 1, linie[0].Stawka = 2300;
    linie[1].TowId = 1, linie[1].Stawka = 800;
    linie[2].TowId = 2, linie[2].Stawka = 800;
    // A line with a rate but no goods id is still unlinked.
    linie[3].Stawka = 2300;
    linie[4].TowId = 1, linie[4].Wyprzedazowy = 1;
    linie[5].TowId = 1, linie[5].BlokadaCeny = 1;
    linie[6].TowId = 99;
    TStanyLiniiEDI s;
    TMacSetOfIntegers wybrane = Zbior({0, 1, 2, 3, 4, 5, 6});
    s.UstalStany(linie, towary, wybrane);
    EXPECT_EQ(s.Niepowiazane.Values(), (std::vector<int>{3}));
    // Deleted goods are never compared on VAT; a goods row that is gone counts as deleted.
    EXPECT_EQ(s.Usuniete.Values(), (std::vector<int>{2, 6}));
    EXPECT_EQ(s.InnaStawka.Values(), (std::vector<int>{1}));
    EXPECT_EQ(s.Wyprzedazowe.Values(), (std::vector<int>{4}));
    EXPECT_EQ(s.ZBlokadaCeny.Values(), (std::vector<int>{5}));
    // UstalStany also prunes the set it is given: 2, 3, 4 and 6 drop out. A differing rate (1) or
    // a price lock (5) does not stop a line from being chosen.
    EXPECT_EQ(wybrane.Values(), (std::vector<int>{0, 1, 5}));

    wybrane.Clear();
    s.ZaznaczWszystkie(7, wybrane);
    EXPECT_EQ(wybrane.Values(), (std::vector<int>{0, 1, 5}));
    wybrane.Remove(1);
    s.OdwrocZaznaczenie(7, wybrane);
    EXPECT_EQ(wybrane.Values(), (std::vector<int>{1}));
}

TEST(AliasyEdi, NazwaRozwiazanaRazSluzyKolejnym)
{
    TAliasyEDI a;
    a.Dodaj(3, u"Napoje"_s);
    // An id of -1 stores a name that has no goods group yet. Looking it up returns -1 and leaves
    // the trimmed name in Nieznana.
    a.Dodaj(-1, u"Pieczywo"_s);
    EXPECT_EQ(a.Znajdz(u"  napoje "_s), 3);
    EXPECT_TRUE(a.Nieznana.isEmpty());
    EXPECT_EQ(a.Znajdz(u" Pieczywo"_s), -1);
    EXPECT_EQ(a.Nieznana, u"Pieczywo"_s);
    // The operator's choice for the pending name resolves it and serves the next line.
    a.Dodaj(12, u"PIECZYWO"_s);
    EXPECT_TRUE(a.Nieznana.isEmpty());
    EXPECT_EQ(a.Znajdz(u"pieczywo"_s), 12);
    // The newest row is met first.
    a.Dodaj(14, u"Napoje"_s);
    EXPECT_EQ(a.Znajdz(u"Napoje"_s), 14);
}
} // namespace
