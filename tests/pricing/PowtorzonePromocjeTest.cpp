// The search for the goods of an edited promotion that other stored promotions also carry in an overlapping
// period: direction, touching ends, inactive and one-off entries, the entry itself, shops, the goods list
// left out of the statement for long orders, the one period of a pair with a common start, gross prices.

#include "pricing/PowtorzonePromocje.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PowtorzonePromocjeTest_detail
{

class SzukaniePowtorzonychPromocji : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        Dzien = TDateTime::Today() + 10;
        A = Towar(u"Kawa"_s);
        B = Towar(u"Herbata"_s);
    }
    // A stored entry with a line of goods `towId` at `cena`, between days `od` and `do_` from `Dzien`.
    int Zapisany(const QString& nazwa, int typ, double od, double do_, int towId, double cena = 9,
                 int aktywny = 1)
    {
        Baza().ExecSQL(
            u"insert into HarmWpis (HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo) "
            "values (:T, :N, '', :A, 0, :Od, :Do)"_s,
            {{u"T"_s, typ},
             {u"N"_s, nazwa},
             {u"A"_s, aktywny},
             {u"Od"_s, (Dzien + od).ToQDateTime()},
             {u"Do"_s, (Dzien + do_).ToQDateTime()}});
        const int id = Liczba(u"select max(HarmId) from HarmWpis"_s);
        Baza().ExecSQL(u"insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt) values (:H, :T, :C, null)"_s,
                       {{u"H"_s, id}, {u"T"_s, towId}, {u"C"_s, cena}});
        return id;
    }
    void Sklepy(int harmId, const QString& sciezka)
    {
        Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, :Id, 'Sklepy0', :S)"_s,
                       {{u"Id"_s, harmId}, {u"S"_s, sciezka}});
    }
    TDmQORWDBase::TModul<TDmQORHarmWpis> Edytowany(int typ, double od, double do_)
    {
        auto w = Wpis();
        w->UstawTyp(typ);
        w->UstawWaznyOd(Dzien + od);
        w->UstawWaznyDo(Dzien + do_);
        return w;
    }
    // The other entries' names found per list, "goods@entry" in the order found.
    QString Szukaj(TWpisyDoPowtorzonychPromocji& wpisy, TQORKolejnoscTowarow& kolejnosc)
    {
        ZnajdzPowtorzonePromocje(wpisy, kolejnosc, Zakupu, Sprzedazy);
        auto opis = [](const std::vector<TQORPromocjaTowaru>& lista) {
            QStringList l;
            for (const auto& p : lista)
                l << p.NazwaTowaru + u'@' + p.HarmNazwa;
            return l.join(u',');
        };
        return opis(Zakupu) + u" | "_s + opis(Sprzedazy);
    }

    TDateTime Dzien;
    int A = -1, B = -1;
    std::vector<TQORPromocjaTowaru> Zakupu, Sprzedazy;
};

TEST_P(SzukaniePowtorzonychPromocji, TenSamKierunekNakladajaceSieOkresyIWlasnaPara)
{
    Zapisany(u"Lato"_s, 1, 1, 5, A, 9);
    Zapisany(u"Zakup"_s, 3, 1, 5, A);
    Zapisany(u"Styk"_s, 1, -3, 2, A, 8);
    Zapisany(u"Pozniej"_s, 1, 9, 12, A);
    Zapisany(u"Usuniety"_s, 1, 1, 5, A, 9, 0);
    Zapisany(u"Zmiana"_s, 0, 1, 5, A);
    Zapisany(u"Inny towar"_s, 1, 1, 5, B);
    auto sp = Edytowany(1, 2, 8);
    sp->DodajTowar(A, -1);
    sp->UstawCene(A, 1, Currency::FromDouble(7.5));
    auto zak = Edytowany(3, 2, 8);
    TQORKolejnoscTowarow kolejnosc;
    kolejnosc.DodajTowar(A, -1);
    kolejnosc.DodajTowar(B, -1);
    TWpisyDoPowtorzonychPromocji wpisy{false, true, zak.get(), sp.get(), false, false};
    // Only sale promotions; the one ending at the instant this starts overlaps; sorted by start.
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u" | Kawa@Styk,Kawa@Lato"_s);
    const TQORPromocjaTowaru& lato = Sprzedazy[1];
    EXPECT_EQ(lato.Pozycja, 0);
    EXPECT_DOUBLE_EQ(lato.Cena, 7.5);
    EXPECT_DOUBLE_EQ(lato.InnaCena, 9);
    EXPECT_DOUBLE_EQ(lato.InnaCenaHurt, -1);
    EXPECT_EQ(lato.KodTowaru, u"Kawa"_s);

    // Gross sale prices are compared gross, to the grosz.
    wpisy.CenySpBrutto = true;
    Szukaj(wpisy, kolejnosc);
    EXPECT_DOUBLE_EQ(Sprzedazy[1].InnaCena, 11.07);
    EXPECT_DOUBLE_EQ(Sprzedazy[1].Cena, 9.23);
    wpisy.CenySpBrutto = false;

    // Saved, the entry is a promotion overlapping itself, yet never found.
    sp->UstawNazwe(u"Edytowany"_s);
    sp->Zapisz();
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u" | Kawa@Styk,Kawa@Lato"_s);

    // Both directions: purchase promotions come too, as far as this entry has a purchase line.
    wpisy.Zakup = true;
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u" | Kawa@Styk,Kawa@Lato"_s);
    zak->DodajTowar(A, -1);
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u"Kawa@Zakup | Kawa@Styk,Kawa@Lato"_s);

    kolejnosc.Wyczysc();
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u" | "_s);
}

TEST_P(SzukaniePowtorzonychPromocji, SklepyIDlugaListaTowarow)
{
    const int inne = Zapisany(u"Inne sklepy"_s, 1, 1, 5, A);
    const int wspolne = Zapisany(u"Wspolny sklep"_s, 1, 1, 5, A);
    Zapisany(u"Bez sklepow"_s, 1, 1, 5, A);
    Sklepy(inne, u"12;30"_s);
    Sklepy(wspolne, u"7;12"_s);
    auto sp = Edytowany(1, 2, 8);
    sp->DodajTowar(A, -1);
    auto zak = Edytowany(3, 2, 8);
    TQORKolejnoscTowarow kolejnosc;
    TWpisyDoPowtorzonychPromocji wpisy{false, true, zak.get(), sp.get(), false, false};
    // 253 other goods ids before the goods item: 254 in the statement, then 255 sifted in memory.
    for (int i = 0; i < 253; ++i)
        kolejnosc.DodajTowar(100000 + i, -1);
    kolejnosc.DodajTowar(A, -1);
    const QString wszystkie = Szukaj(wpisy, kolejnosc);
    EXPECT_EQ(wszystkie.count(u'@'), 3);
    EXPECT_EQ(Sprzedazy[0].Pozycja, 253);
    kolejnosc.DodajTowar(B, -1);
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), wszystkie);

    // With a shop chosen, an entry for other shops only is left out; one without shops counts for all.
    TMacSetOfIntegers sklepy;
    sklepy.Add(7);
    sp->UstawSklepy(sklepy);
    const QString wybrane = Szukaj(wpisy, kolejnosc);
    EXPECT_FALSE(wybrane.contains(u"Inne sklepy"_s));
    EXPECT_TRUE(wybrane.contains(u"Wspolny sklep"_s));
    EXPECT_TRUE(wybrane.contains(u"Bez sklepow"_s));
}

TEST_P(SzukaniePowtorzonychPromocji, ParaZeWspolnymPoczatkiemSzukaJednegoOkresu)
{
    Zapisany(u"Pozna"_s, 1, 15, 16, A);
    auto zak = Edytowany(3, 1, 10);
    auto sp = Edytowany(1, 1, 20);
    zak->DodajTowar(A, -1);
    sp->DodajTowar(A, -1);
    TQORKolejnoscTowarow kolejnosc;
    kolejnosc.DodajTowar(A, -1);
    TWpisyDoPowtorzonychPromocji wpisy{true, true, zak.get(), sp.get(), false, false};
    // A common start: the purchase period (days 1 to 10) serves both directions.
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u" | "_s);
    // Both ends apart: each direction is searched in its own period.
    sp->UstawWaznyOd(Dzien + 2);
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u" | Kawa@Pozna"_s);
    // The sale period declared the same as the purchase one.
    wpisy.TakiSamOkresSprzedazy = true;
    EXPECT_EQ(Szukaj(wpisy, kolejnosc), u" | "_s);
}

TRELVO_NA_OBU_SILNIKACH(SzukaniePowtorzonychPromocji);

} // namespace PowtorzonePromocjeTest_detail
