/*
 * Drives the reading, comparing and writing back of lot quantities that the rows of RozPrtMag tie
 * to the lines of a stock-taking document. TQORStanyRemanentu loads those rows into a tree of
 * goods, lots and lines. The tests read differences from that tree, or edit it and hand it back to
 * be compared with the database. The fixture stores the document and two configuration profiles
 * before a test body runs. A separate test without a database covers the function that puts the
 * parts of a final quantity in order.
 */
#include "tests/documents/PartieTest.h"

#include "config/KatalogParametrow.h"
#include "documents/QORStanyRemanentu.h"
#include "platform/korvel/KMQuery.h"

using namespace Qt::StringLiterals;

class StanyRemanentuTest : public PartieBazaTest
{
protected:
    // The order matters: the base class prepares the database first, and the document and the
    // profiles are stored in it.
    void SetUp() override
    {
        PartieBazaTest::SetUp();
        // A skip raised in the base SetUp does not end this method by itself, so without the
        // return the statements below would run with no database prepared.
        if (IsSkipped())
            return;
        // The document is dated 2 March and its last argument is 5. The saving test passes the
        // same date and the same 5 to PorownajIZapisz.
        FRem = NowyDok(16, DzienMarca(2), u"REM 1"_s, 5);
        // Profile 0 settles lots when documents are saved; profile 1 only when the day is closed.
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A00_Nazwa"_s, u"silny"_s);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A00_PartieWOkresieOtwartym"_s, u"1"_s);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A01_Nazwa"_s, u"slaby"_s);
    }
    int Rem() const { return FRem; }
    // Goes down the tree from goods to lot to line and gives null at the first level that is
    // missing. A negative towId stands for the default goods. The pointer leads into s, so a test
    // can change the state through it.
    TQORStanRemPozycja* Pozycja(TQORStanyRemanentu& s, int pmId, int kolejnosc, int towId = -1)
    {
        TQORStanRemTowar* t = s.ZnajdzTowar(towId < 0 ? Towar() : towId);
        TQORStanRemPartia* p = t ? t->ZnajdzPartie(pmId) : nullptr;
        return p ? p->ZnajdzPozycje(kolejnosc) : nullptr;
    }
    // Gives -999 when no link row exists, which keeps a deleted link apart from one that is stored
    // with quantity zero.
    Currency IloscPowiazania(int pmId, int znaczenie, int kolejnosc)
    {
        auto q = Otworz(u"select IloscPrt from RozPrtMag where PMId = :P and Znaczenie = :Z and Kolejnosc = :K"_s,
                        {{u"P"_s, pmId}, {u"Z"_s, znaczenie}, {u"K"_s, kolejnosc}});
        return q->IsEmpty() ? Currency::FromInt(-999) : q->GetFields().GetField(0)->GetAsCurrency();
    }

private:
    int FRem = -1;
};
TRELVO_NA_OBU_SILNIKACH(StanyRemanentuTest);

TEST(StanRemanentu, PorzadekStanuKoncowego)
{
    struct TPrzypadek {
        int Koniec, Czesc1, Czesc2, PMId, Wynik1, Wynik2, WynikKonca;
    };
    // The first part is cut to the final quantity and the second to what is left: 10 with 12 and 5
    // gives 10 and 0, 10 with 4 and 8 gives 4 and 6. A final quantity of 0 or -2 becomes 0 and
    // clears both parts. With PMId -1 both parts are cleared too, but the final quantity stays 10.
    const TPrzypadek przypadki[] = {
        {10, 12, 5, 1, 10, 0, 10}, {10, 4, 8, 1, 4, 6, 10}, {0, 3, 3, 1, 0, 0, 0}, {-2, 3, 3, 1, 0, 0, 0},
        {10, 4, 8, -1, 0, 0, 10},
    };
    for (const auto& c : przypadki) {
        TQORStanRemPozycja p;
        p.IloscKoncowa = Currency::FromInt(c.Koniec);
        p.Czesc1 = Currency::FromInt(c.Czesc1);
        p.Czesc2 = Currency::FromInt(c.Czesc2);
        UporzadkujStanKoncowy(p, c.PMId);
        EXPECT_EQ(p.IloscKoncowa, Currency::FromInt(c.WynikKonca)) << c.Koniec << "/" << c.Czesc1;
        EXPECT_EQ(p.Czesc1, Currency::FromInt(c.Wynik1)) << c.Koniec << "/" << c.Czesc1;
        EXPECT_EQ(p.Czesc2, Currency::FromInt(c.Wynik2)) << c.Koniec << "/" << c.Czesc1;
    }
}

TEST_P(StanyRemanentuTest, WczytanieStanowZPowiazan)
{
    NowaPartia(1, {{u"Data"_s, DzienMarca(1).ToQDateTime()}});
    NowaPartia(2, {{u"Data"_s, DzienMarca(1).ToQDateTime()}, {u"KolejnyWDniu"_s, 3}});
    NowaPartia(3, {{u"MagId"_s, Magazyn() + 1}});
    NowaPartia(4);
    NowaPartia(5, {{u"Stawka"_s, 800}});
    NowaPozycja(Rem(), 1, Towar());
    NowaPozycja(Rem(), 2, Towar());
    NowaPozycja(Rem(), 3, Towar(), 3, 2);
    // Each tuple is lot, Znaczenie, line and quantity. As the checks below show, 3 fills the
    // opening quantity, 4 the final one, 7 the first part and 8 the second.
    for (auto [pm, zn, kol, ilosc] : std::initializer_list<std::tuple<int, int, int, int>>{
             {1, 3, 1, 4}, {1, 4, 1, 10}, {1, 7, 1, 12}, {1, 8, 1, 5}, {2, 4, 2, 10}, {2, 7, 2, 4}, {2, 8, 2, 8},
             {3, 4, 1, 7}, {4, 4, 3, 7}, {5, 4, 1, 7}})
        NowePowiazanie(pm, zn, Rem(), kol, ilosc);

    TQORStanyRemanentu s(Wykazy(), false);
    EXPECT_FALSE(s.CzyBezProfili());
    // A negative document id loads nothing and leaves the tree empty.
    s.Wczytaj(-1, true, true, Magazyn());
    EXPECT_EQ(s.PodajLiczbeTowarow(), 0);
    // The second pass proves that a load replaces the earlier content: added to it, the quantities
    // or the lot count would double.
    for (int raz = 0; raz < 2; ++raz) {
        s.Wczytaj(Rem(), true, true, Magazyn());
        ASSERT_EQ(s.PodajLiczbeTowarow(), 1);
        TQORStanRemTowar* t = s.PodajTowar(0);
        ASSERT_EQ(t->PodajLiczbePartii(), 2);
        // Both lots carry the same date, so KolejnyWDniu 3 puts lot 2 in front.
        EXPECT_EQ(t->PodajPartie(0)->PMId, 2);
        const TQORStanRemPozycja* p1 = Pozycja(s, 1, 1);
        ASSERT_NE(p1, nullptr);
        EXPECT_EQ(p1->IloscPoczatkowa, Currency::FromInt(4));
        EXPECT_EQ(p1->IloscKoncowa, Currency::FromInt(10));
        // The stored 12 exceeds the final 10 and is cut to it, which leaves nothing for the stored
        // 5.
        EXPECT_EQ(p1->Czesc1, Currency::FromInt(10));
        EXPECT_EQ(p1->Czesc2, Currency());
        const TQORStanRemPozycja* p2 = Pozycja(s, 2, 2);
        ASSERT_NE(p2, nullptr);
        EXPECT_EQ(p2->Czesc1, Currency::FromInt(4));
        EXPECT_EQ(p2->Czesc2, Currency::FromInt(6));
    }
    Currency roznica;
    // The difference is final less opening quantity, here 10 - 4 = 6.
    EXPECT_TRUE(s.PodajRoznice(Towar(), 1, 1, roznica));
    EXPECT_EQ(roznica, Currency::FromInt(6));
    int pm = -1;
    // pm is both input and output: -1 starts the walk and the lot found is written back, so the
    // next call goes on after it. Lot 2 has no opening quantity, hence 10 - 0 = 10.
    EXPECT_TRUE(s.PodajNastepnaRoznice(Towar(), pm, 2, roznica));
    EXPECT_EQ(pm, 2);
    EXPECT_EQ(roznica, Currency::FromInt(10));
    EXPECT_FALSE(s.PodajNastepnaRoznice(Towar(), pm, 2, roznica));
}

TEST_P(StanyRemanentuTest, PorownanieIZapisStanow)
{
    UstawParametr(TKatalogParametrow::NazwaGrupy(sPartie), u"NowaPartiaRemCenaZPoprzPartii"_s, u"1"_s);
    // New lots draw their numbers from this counter. Starting at 0, it gives 1 and 2 and must
    // stand at 2 after the save.
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (1001, 0, '\\N')"_s);
    const int slaby = NowyTowar(u"SLABY"_s, 1);
    // Lot 1 comes from the day before the document, so it counts as earlier although its
    // KolejnyWDniu 9 is above the 5 passed in. Lot 2 is a day later than the document and must not
    // set the price.
    NowaPartia(1, {{u"Data"_s, DzienMarca(1).ToQDateTime()}, {u"CenaZak"_s, 2}, {u"KolejnyWDniu"_s, 9}});
    NowaPartia(2, {{u"Data"_s, DzienMarca(3).ToQDateTime()}, {u"CenaZak"_s, 3}});
    NowaPartia(1, {{u"Data"_s, DzienMarca(1).ToQDateTime()}}, slaby);
    for (int kol : {1, 2, 3, 4})
        NowaPozycja(Rem(), kol, Towar());
    NowaPozycja(Rem(), 5, slaby);
    NowePowiazanie(1, 4, Rem(), 1, 5);
    NowePowiazanie(2, 4, Rem(), 2, 6);
    NowePowiazanie(2, 7, Rem(), 2, 1);
    NowePowiazanie(1, 3, Rem(), 5, 2, slaby);

    TQORStanyRemanentu s(Wykazy(), false);
    s.Wczytaj(Rem(), true, true, Magazyn());
    // Goods of profile 1 are left out of the load, and the save below removes the link they had.
    EXPECT_EQ(Pozycja(s, 1, 5, slaby), nullptr);
    // 5.0004 against a stored 5 is too small a difference to show: the link still reads 5 after
    // the save.
    Pozycja(s, 1, 1)->IloscKoncowa = *Currency::FromString(u"5.0004");
    Pozycja(s, 2, 2)->IloscKoncowa = Currency::FromInt(7);
    // Emptying the part makes the save delete its link, so the check below finds -999 and not 0.
    Pozycja(s, 2, 2)->Czesc1 = Currency();
    // Two new lots at one rate without a date become one; a third at another rate stays apart and, standing
    // first among the new lots, is stored first.
    TQORStanRemTowar* t = s.ZnajdzTowar(Towar());
    // The two lots at rate 2300 add up to 4 + 1 = 5 in one stored lot. The 9 and 8 passed here do
    // not reach CenaZak, which reads 2 for both new lots.
    t->DodajPartie(0, -1, Currency::FromInt(9), 2300, TDateTime())->DodajPozycje(3)->IloscKoncowa =
        Currency::FromInt(4);
    t->DodajPartie(0, -1, Currency::FromInt(8), 2300, TDateTime())->DodajPozycje(3)->IloscKoncowa =
        Currency::FromInt(1);
    t->DodajPartie(0, -1, Currency::FromInt(8), 800, TDateTime())->DodajPozycje(4)->IloscKoncowa =
        Currency::FromInt(2);

    // A negative document id is refused with false before the real save. The result true means
    // that something was written.
    EXPECT_FALSE(s.PorownajIZapisz(-1, 5, DzienMarca(2), Magazyn(), true, true, TDateTime()));
    EXPECT_TRUE(s.PorownajIZapisz(Rem(), 5, DzienMarca(2), Magazyn(), true, true, TDateTime()));
    EXPECT_EQ(IloscPowiazania(1, 4, 1), Currency::FromInt(5));
    EXPECT_EQ(IloscPowiazania(2, 4, 2), Currency::FromInt(7));
    EXPECT_EQ(IloscPowiazania(2, 7, 2), Currency::FromInt(-999));
    EXPECT_EQ(LiczbaPowiazan(u"TowId = "_s + QString::number(slaby)), 0);
    EXPECT_EQ(IloscPowiazania(3, 4, 4), Currency::FromInt(2));
    EXPECT_EQ(IloscPowiazania(4, 4, 3), Currency::FromInt(5));
    EXPECT_EQ(LiczbaPowiazan(u"Znaczenie = 1"_s), 2);
    // The newest lot delivered before the document prices the new lots.
    EXPECT_EQ(Ilosc(3, u"CenaZak"_s), Currency::FromInt(2));
    EXPECT_EQ(Ilosc(4, u"CenaZak"_s), Currency::FromInt(2));
    EXPECT_EQ(Kolumna(3, u"NrPartii"_s), u"1"_s);
    EXPECT_EQ(Kolumna(4, u"NrPartii"_s), u"2"_s);
    EXPECT_EQ(Liczba(u"select Licznik from NumDok where TypNumeru = 1001"_s), 2);
    EXPECT_EQ(Ilosc(3, u"Pozostalo"_s), Currency());
    EXPECT_NE(Kolumna(3, u"Zmiana"_s), u"<null>"_s);

    // Saving the same state again must find no difference, so it returns false and uses up no
    // further lot numbers.
    EXPECT_FALSE(s.PorownajIZapisz(Rem(), 5, DzienMarca(2), Magazyn(), true, true, TDateTime()));
    EXPECT_EQ(Liczba(u"select Licznik from NumDok where TypNumeru = 1001"_s), 2);

    TKMQuery q;
    Currency cena;
    // With true the price 3 of lot 2 is found although that lot is dated after the day passed in.
    EXPECT_TRUE(s.PobierzCeneOstatniejPartii(cena, q, true, 5, DzienMarca(2), Magazyn(), Towar()));
    EXPECT_EQ(cena, Currency::FromInt(3));
    cena = Currency::FromInt(77);
    // No lot is dated before 1 March, so the call fails and must leave the caller's price of 77 as
    // it was.
    EXPECT_FALSE(s.PobierzCeneOstatniejPartii(cena, q, false, 5, DzienMarca(1) - 1, Magazyn(), Towar()));
    EXPECT_EQ(cena, Currency::FromInt(77));
}
