/*
 * Drives TEdycjaCennikaOdbiorcy with typed texts, step buttons, removals and clearing, and checks
 * what it does to one recipient's discounts and fixed prices. The tests look at three things: the
 * returned result, what the list then holds for a goods item, and which questions were asked. A
 * message box handler set in SetUp stands in for the user: it logs the question in Pytania and
 * answers with Odpowiedz, so a test has to set the answer before the call that asks.
 */
#include "pricing/EdycjaCennikaOdbiorcy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORRabatyNaTowaryProducenta.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "tests/pricing/CennikOdbiorcyTest.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace EdycjaCennikaOdbiorcyTest_detail
{

using S = TSkutekEdycjiCennika;

class EdycjaCennikaOdbiorcy : public CennikOdbiorcyTest
{
protected:
    void SetUp() override
    {
        CennikOdbiorcyTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // going on.
        if (IsSkipped())
            return;
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            // Logged as title, flags and the first line of the text, joined by "|"; later lines of
            // a longer question are dropped.
            Pytania << tytul + u'|' + QString::number(flagi) + u'|' + tekst.section(u'\n', 0, 0);
            return Odpowiedz;
        });
    }
    // "r0.057", "c3.5", or "brak" for a goods item without either.
    std::string Stan(int towId)
    {
        // The discount is looked up first, so an "r" result says nothing about a fixed price; a
        // "c" result does mean there is no discount.
        Currency v;
        if (Rabaty->PodajRabatTowaru(towId, v))
            return "r" + v.ToShortString().toStdString();
        if (Rabaty->PodajStalaCene(towId, v))
            return "c" + v.ToShortString().toStdString();
        return "brak";
    }

    QStringList Pytania;
    // Cancel unless a test says otherwise, so the tables below expect a questioned edit to leave
    // the goods item as it was.
    int Odpowiedz = TxTools::idCancel;
};

TEST_P(EdycjaCennikaOdbiorcy, TypedDiscountsAndFixedPrices)
{
    struct Przypadek {
        const char* Tekst;
        bool Cena;
        bool Brutto;
        S Skutek;
        const char* Stan;
        bool Pytanie;
    };
    // Discounts are typed in percent and kept as fractions to four places: "12,345" is 0.12345,
    // kept as 0.1235. Zero or blank as a discount asks about removal, while a zero price is a real
    // price and only a blank one asks. The gross 12.30 at a rate of 2300 is stored net: 12.30 /
    // 1.23 = 10.
    const Przypadek przypadki[] = {
        {" 5.7 ", false, false, S::OdswiezWiersz, "r0.057", false},
        {"12,345", false, false, S::OdswiezWiersz, "r0.1235", false},
        {"0", false, false, S::Brak, "c9", true},
        {"", false, false, S::Brak, "c9", true},
        {"0", true, false, S::OdswiezWiersz, "c0", false},
        {"12.30", true, true, S::OdswiezWiersz, "c10", false},
        {"4.99", true, false, S::OdswiezWiersz, "c4.99", false},
        {" ", true, false, S::Brak, "c9", true},
    };
    TEdycjaCennikaOdbiorcy edycja(*Rabaty);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.Tekst) + (p.Cena ? " cena" : " rabat"));
        // Every row starts from the fixed price 9, so "c9" means untouched. It also displaces the
        // discount an earlier row left: the third row expects "c9" right after the second stored
        // 0.1235.
        Rabaty->UstawStalaCene(1, Currency::FromInt(9));
        Pytania.clear();
        const S s = p.Cena ? edycja.PrzyjmijStalaCene(1, QString::fromUtf8(p.Tekst), 2300, p.Brutto)
                           : edycja.PrzyjmijRabat(1, QString::fromUtf8(p.Tekst));
        EXPECT_EQ(s, p.Skutek);
        EXPECT_EQ(Stan(1), p.Stan);
        EXPECT_EQ(Pytania.size(), p.Pytanie ? 1 : 0);
    }
    // The last row above left the price 9 in place, and a refused text must not disturb it. A full
    // 100 percent is refused like a negative number or letters.
    for (const char* zly : {"-3", "100", "abc"}) {
        SCOPED_TRACE(zly);
        EXPECT_THROW(edycja.PrzyjmijRabat(1, QString::fromLatin1(zly)), EQORWDError);
        EXPECT_EQ(Stan(1), "c9");
    }
    EXPECT_THROW(edycja.PrzyjmijStalaCene(1, u"-1"_s, 2300, false), EQORWDError);
    EXPECT_EQ(Stan(1), "c9");
}

TEST_P(EdycjaCennikaOdbiorcy, TheButtonsStepTheDiscountInWholePoints)
{
    struct Przypadek {
        std::optional<double> Rabat;
        bool WGore;
        S Skutek;
        const char* Stan;
        bool Pytanie;
    };
    // From 5.7 percent the buttons reach 7 and 5, one point either side of the nearest whole, 6.
    // Without a discount, up starts at 1 percent and down does nothing, silently. Stepping down
    // from 1 or 0.4 percent would leave no discount, so it asks, and Cancel keeps the old value.
    const Przypadek przypadki[] = {
        {0.057, true, S::OdswiezWiersz, "r0.07", false}, {0.057, false, S::OdswiezWiersz, "r0.05", false},
        {{}, true, S::OdswiezWiersz, "r0.01", false},    {{}, false, S::Brak, "brak", false},
        {0.01, false, S::Brak, "r0.01", true},           {0.004, false, S::Brak, "r0.004", true},
    };
    TEdycjaCennikaOdbiorcy edycja(*Rabaty);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Stan);
        // All rows share one object, so the previous row's discount must go first: a row without
        // Rabat expects to start with neither discount nor price.
        Rabaty->WyczyscTowar(1);
        Rabaty->UstawStalaCene(1, Currency());
        Rabaty->WyczyscTowar(1);
        if (p.Rabat)
            Rabaty->UstawRabatTowaru(1, Currency::FromDouble(*p.Rabat));
        Pytania.clear();
        EXPECT_EQ(edycja.ZmienRabat(1, p.WGore), p.Skutek);
        EXPECT_EQ(Stan(1), p.Stan);
        EXPECT_EQ(Pytania.size(), p.Pytanie ? 1 : 0);
    }
}

TEST_P(EdycjaCennikaOdbiorcy, TheRemovalQuestionRemovesClearsOrLeavesTheGoods)
{
    // Yes takes the goods item off the recipient's list, No only clears its prices, Cancel changes
    // nothing.
    TEdycjaCennikaOdbiorcy edycja(*Rabaty);
    const struct {
        int Odpowiedz;
        S Skutek;
        const char* Stan;
        // Saved, the goods item keeps its recipient's row (without prices after No).
        int Wiersze;
    } przypadki[] = {{TxTools::idYes, S::OdswiezListe, "brak", 0},
                     {TxTools::idNo, S::OdswiezListe, "brak", 1},
                     {TxTools::idCancel, S::Brak, "r0.2", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Stan);
        // Reloading from a fresh row gives goods item 1 its 0.2 discount again after each answer.
        // Item 2 gets a price in memory only, to show that the question about item 1 leaves it
        // alone.
        Baza().ExecSQL(u"delete from Odbiorca"_s);
        Baza().ExecSQL(u"insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow) values (7, 1, 0, 0.2)"_s);
        Rabaty->Wczytaj();
        Rabaty->UstawStalaCene(2, Currency::FromInt(3));
        Odpowiedz = p.Odpowiedz;
        Pytania.clear();
        EXPECT_EQ(edycja.UsunTowar(1), p.Skutek);
        EXPECT_EQ(Pytania,
                  QStringList{u"Wybrane towary|547|Usunąć towar z listy ustalonych stałych cen / rabatów "
                              "oraz z listy towarów odbiorcy?"_s});
        EXPECT_EQ(Stan(1), p.Stan);
        EXPECT_EQ(Stan(2), "c3");
        // Yes and No both read "brak" in memory; only the row count after saving tells them apart,
        // 0 against 1.
        Rabaty->Zapisz();
        EXPECT_EQ(Liczba(u"select count(*) from Odbiorca where KontrId = 7 and TowId = 1"_s), p.Wiersze);
    }

    // The shown goods get one answer together; the others keep theirs.
    Rabaty->UstawRabatTowaru(3, Currency::FromDouble(0.1));
    // The loop ended on Cancel, so items 1 and 2 still hold 0.2 and 3 here and there is something
    // to remove.
    Odpowiedz = TxTools::idYes;
    Pytania.clear();
    EXPECT_EQ(edycja.UsunTowary({1, 2}), S::OdswiezListe);
    ASSERT_EQ(Pytania.size(), 1);
    EXPECT_TRUE(Pytania[0].startsWith(u"Wybrane towary|547|Usunąć widoczne towary"_s));
    EXPECT_EQ(Stan(1), "brak");
    EXPECT_EQ(Stan(2), "brak");
    EXPECT_EQ(Stan(3), "r0.1");
}

TEST_P(EdycjaCennikaOdbiorcy, ClearingAsksAndEmptiesBothLists)
{
    TQORRabatyNaTowaryProducenta producenta(FWykazy.get(), 7, 0);
    producenta.UstawRabatProducenta(4, Currency::FromDouble(0.1));
    Rabaty->UstawRabatTowaru(1, Currency::FromDouble(0.2));
    TEdycjaCennikaOdbiorcy edycja(*Rabaty);
    TMacSetOfIntegers towary, producenci;

    // A refusal returns false and must leave the discount in place; only Yes empties both the
    // goods list and the producers' list passed in.
    Odpowiedz = TxTools::idNo;
    EXPECT_FALSE(edycja.WyczyscCennik(producenta));
    EXPECT_EQ(Pytania, QStringList{u"Czyszczenie cennika|36|Czy na pewno wyczyścić cały indywidualny cennik "
                                   "odbiorcy?"_s});
    EXPECT_EQ(Rabaty->PodajTowary(towary), 1);

    Odpowiedz = TxTools::idYes;
    EXPECT_TRUE(edycja.WyczyscCennik(producenta));
    EXPECT_EQ(Rabaty->PodajTowary(towary), 0);
    EXPECT_EQ(producenta.PodajProducentow(producenci), 0);
}

TEST_P(EdycjaCennikaOdbiorcy, ASwitchedOffFeatureChangesNothing)
{
    // Both parameters are set to 0 before this test builds its own discount object. Edits on it
    // then report no effect and ask nothing, even the removal, which otherwise asks first.
    FWykazy->PodajParametr(227)->SetValue(u"0"_s);
    FWykazy->PodajParametr(228)->SetValue(u"0"_s);
    TQORRabatyNaWybraneTowary wylaczone(FWykazy.get(), 7);
    TEdycjaCennikaOdbiorcy edycja(wylaczone);
    EXPECT_EQ(edycja.PrzyjmijRabat(1, u"5"_s), S::Brak);
    EXPECT_EQ(edycja.PrzyjmijStalaCene(1, u"5"_s, 2300, false), S::Brak);
    EXPECT_EQ(edycja.ZmienRabat(1, true), S::Brak);
    EXPECT_EQ(edycja.UsunTowary({1}), S::Brak);
    TMacSetOfIntegers towary;
    EXPECT_EQ(wylaczone.PodajTowary(towary), 0);
    EXPECT_TRUE(Pytania.isEmpty());
}

TRELVO_NA_OBU_SILNIKACH(EdycjaCennikaOdbiorcy);

} // namespace EdycjaCennikaOdbiorcyTest_detail
