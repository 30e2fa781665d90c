#include "goods/WolnyPrefPLU.h"
#include "tests/goods/TowarTest.h"

class WolnyPrefPLUTest : public TowarTest
{
protected:
    // Goods and extra codes holding the numbers given, stored.
    void Zapisane(std::initializer_list<int> towary, std::initializer_list<int> kody)
    {
        int nr = 0;
        for (int n : towary)
            Baza().ExecSQL(u"insert into Towar (Nazwa, Kod, PrefPLU) values ('t', :K, :P)"_s,
                           {{u"K"_s, QString::number(++nr)}, {u"P"_s, n}});
        for (int n : kody)
            Baza().ExecSQL(u"insert into KodDod (TowId, Kod, Kolejnosc, PrefPLU) values (1, :K, :Nr, :P)"_s,
                           {{u"K"_s, u"K"_s + QString::number(++nr)}, {u"Nr"_s, nr}, {u"P"_s, n}});
    }
};

TRELVO_NA_OBU_SILNIKACH(WolnyPrefPLUTest);

TEST_P(WolnyPrefPLUTest, NajmniejszyWolnyNumer)
{
    struct Przypadek {
        std::initializer_list<int> towary, kody;
        std::vector<int> wlasne;
        int wynik;
    };
    const Przypadek przypadki[] = {
        {{}, {}, {}, 1},
        {{1, 0}, {2, 4}, {}, 3},
        {{1, 2, 3}, {}, {}, 4},
        // An unsaved goods numbering its extra code 0: its own 5 and its other code's 6 count, the code's own
        // 3 does not.
        {{1}, {2, 4}, {5, 6}, 3},
        {{2, 2, 1000000}, {3}, {1}, 4},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wynik);
        Baza().ExecSQL(u"delete from KodDod"_s);
        Baza().ExecSQL(u"delete from Towar"_s);
        Zapisane(p.towary, p.kody);
        EXPECT_EQ(PodajWolnyPrefPLU(Baza(), p.wlasne), p.wynik);
    }
}
