/*
 * Checks the price modifiers: margins, mark-ups and discounts held as fractions with four
 * decimals, so 12.5 % is 0.125. A value can be set directly, typed as a percentage or worked out
 * from two prices, and it must stay within the bounds of its kind and form. Setting or calculating
 * a value outside them stores the nearest bound and returns false, while typed text is refused
 * with an exception and changes nothing. The later tests turn the stored value back into prices,
 * convert it between margin and mark-up, and use it as a band around an old price.
 */
#include "framework/QORMarginesZmianyCen.h"
#include "framework/QORMarza.h"
#include "framework/QORMarzaNB.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/QORRabatIlosciowy.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/QORStratyMiesa.h"
#include "framework/StawkaVat.h"
#include "tests/framework/TestLiczb.h"

namespace ModyfikatoryCenTest_detail
{

using namespace TestLiczb;
using ModyfikatoryPolskie = TSeparatoryPolskie;

// The description of the 2402 the text raises, or "" when it is accepted.
QString BladTekstu(TQORModyfikatorBase& m, const char* tekst)
{
    try {
        m.UstawZTekstu(QString::fromUtf8(tekst));
    } catch (const EQORWDError& e) {
        // A wrong code fails the test but the description is still returned, so the caller's
        // comparison runs as well.
        EXPECT_EQ(e.MacCode(), 2402);
        return e.MacDescription();
    }
    return {};
}

TEST(ModyfikatoryCen, ValueIsHeldWithinTheBoundsOfKindAndForm)
{
    // A margin is a share of the sale price, which is cost / (1 - margin); at 1 that would divide
    // by zero, so the top is 0.9999.
    TQORModyfikatorBase marza(TQORModyfikatorBase::FormaMarza);
    EXPECT_FALSE(marza.UstawWartosc(L("1")));
    EXPECT_EQ(marza.PodajWartosc(), L("0.9999"));
    EXPECT_TRUE(marza.UstawWartosc(L("0.5")));
    EXPECT_EQ(marza.PodajWartosc(), L("0.5"));
    EXPECT_TRUE(marza.UstawWartosc(L("-999999.9999")));
    EXPECT_FALSE(marza.UstawWartosc(L("-1000000")));

    // The mark-up mirrors the margin: the price is cost * (1 + mark-up), so here the lower end
    // stops at -0.9999, just short of a price of zero.
    TQORModyfikatorBase narzut(TQORModyfikatorBase::FormaNarzut);
    EXPECT_FALSE(narzut.UstawWartosc(L("-1")));
    EXPECT_EQ(narzut.PodajWartosc(), L("-0.9999"));
    EXPECT_TRUE(narzut.UstawWartosc(L("999999.9999")));

    TQORRabatIlosciowy ilosciowy;
    EXPECT_FALSE(ilosciowy.UstawWartosc(L("-0.1")));
    EXPECT_EQ(ilosciowy.PodajWartosc(), L("0"));
    TQORStratyMiesa straty;
    EXPECT_FALSE(straty.UstawWartosc(L("1")));
    EXPECT_EQ(straty.PodajWartosc(), L("0.9999"));
    // Unlike the margin, this kind may reach a full 1, that is 100 %.
    TQORMarginesZmianyCen margines;
    EXPECT_TRUE(margines.UstawWartosc(L("1")));
    EXPECT_FALSE(margines.UstawWartosc(L("1.5")));
    EXPECT_EQ(margines.PodajWartosc(), L("1"));
}

TEST_F(ModyfikatoryPolskie, TextEntryRefusesWithTheAllowedRange)
{
    // The first flag allows negative values, the second shows the value with its sign turned.
    TQORRabatKontrahenta bezUjemnych(false, false);
    EXPECT_EQ(BladTekstu(bezUjemnych, "-5"), "Dopuszczalny zakres:\r\n0 % .. 99,99 %");
    EXPECT_EQ(bezUjemnych.PodajWartosc(), L("0"));
    EXPECT_EQ(BladTekstu(bezUjemnych, "5,5"), "");
    EXPECT_EQ(bezUjemnych.PodajWartosc(), L("0.055"));
    EXPECT_EQ(BladTekstu(bezUjemnych, "abc"), "Dopuszczalny zakres:\r\n0 % .. 99,99 %");
    EXPECT_EQ(bezUjemnych.PodajWartosc(), L("0.055")); // unchanged by the refusal

    TQORRabatKontrahenta zUjemnymi(true, false);
    EXPECT_EQ(BladTekstu(zUjemnymi, "-5"), "");
    EXPECT_EQ(zUjemnymi.PodajWartosc(), L("-0.05"));

    // Shown negated: typed as shown, stored the other way round.
    TQORRabatKontrahenta pokazywanyUjemnie(false, true);
    EXPECT_EQ(BladTekstu(pokazywanyUjemnie, "-5"), "");
    EXPECT_EQ(pokazywanyUjemnie.PodajWartosc(), L("0.05"));
    EXPECT_EQ(pokazywanyUjemnie.FormatujZProcentem(), "-5 %");
    // The range shown is turned as well: 0 .. 99,99 becomes -99,99 .. 0. A typed 5 would mean a
    // stored -0.05, which the first flag forbids.
    EXPECT_EQ(BladTekstu(pokazywanyUjemnie, "5"), "Dopuszczalny zakres:\r\n-99,99 % .. 0 %");

    TQORMarginesZmianyCen margines;
    EXPECT_EQ(BladTekstu(margines, "150"), "Dopuszczalny zakres:\r\n0 % .. 100 %");
    TQORMarza marzaNarzutem(TQORModyfikatorBase::FormaNarzut);
    // The upper end is the largest mark-up, 999999.9999, written as a percentage.
    EXPECT_EQ(BladTekstu(marzaNarzutem, "-100"), "Dopuszczalny zakres:\r\n-99,99 % .. 99999999,99 %");

    try {
        // Called without BladTekstu, which returns the description only; FAIL catches the case
        // where nothing is thrown.
        margines.UstawZTekstu("x");
        FAIL();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacMessage(), "Błąd wprowadzania wartości marży, narzutu albo rabatu");
        EXPECT_FALSE(e.MacInnerMessage().isEmpty());
    }

    TQORRabatIlosciowy setne;
    // One unit is 0.01 %, or 0.0001 of the value: 1250 is 12.50 %, stored as 0.125. An empty text
    // stores 0.
    setne.UstawZSetnychProcenta("1250");
    EXPECT_EQ(setne.PodajWartosc(), L("0.125"));
    setne.UstawZSetnychProcenta("");
    EXPECT_EQ(setne.PodajWartosc(), L("0"));
    setne.UstawZSetnychProcenta("12x");
    EXPECT_EQ(setne.PodajWartosc(), L("0"));
    // This entry clips instead of refusing: 99999 would be 9.9999 and is held at 0.9999.
    setne.UstawZSetnychProcenta("99999");
    EXPECT_EQ(setne.PodajWartosc(), L("0.9999"));
}

TEST_F(ModyfikatoryPolskie, DisplayForms)
{
    TQORRabatIlosciowy r;
    r.UstawWartosc(L("0.125"));
    EXPECT_EQ(r.FormatujDwaMiejsca(), "12,50");
    EXPECT_EQ(r.Formatuj(), "12,5");
    EXPECT_EQ(r.FormatujZProcentem(), "12,5 %");
    EXPECT_EQ(r.FormatujZaokraglony(1, false, false), "12,5");
    r.UstawWartosc(L("0.004"));
    // The arguments are the number of places, whether a zero is written out, and whether the
    // percent sign is added. 0.004 is 0.4 %, which rounds to 0 and so gives an empty text here.
    EXPECT_EQ(r.FormatujZaokraglony(0, false, true), "");
    EXPECT_EQ(r.FormatujZaokraglony(0, true, true), "0 %");
    r.UstawWartosc(L("0.006"));
    EXPECT_EQ(r.FormatujZaokraglony(0, false, true), "1 %");
    // Seven places are asked for, but two are given.
    EXPECT_EQ(r.FormatujZaokraglony(7, false, false), "0,60");
}

TEST(ModyfikatoryCen, ValuesFromTwoPricesAndPricesFromTheValue)
{
    for (int forma : {TQORModyfikatorBase::FormaMarza, TQORModyfikatorBase::FormaNarzut}) {
        TQORMarza marza(forma);
        Currency wynik;
        EXPECT_TRUE(marza.WyliczZCen(&wynik, L("80"), L("100")));
        // The gain of 20 is divided by the sale price for a margin (20 / 100) and by the cost for
        // a mark-up (20 / 80); both lead from 80 back to 100.
        EXPECT_EQ(marza.PodajWartosc(), forma == TQORModyfikatorBase::FormaMarza ? L("0.2") : L("0.25"));
        EXPECT_EQ(wynik, marza.PodajWartosc());
        EXPECT_EQ(marza.WyliczCeneSprzedazy(L("80")), L("100"));
    }
    TQORMarza zZerem(TQORModyfikatorBase::FormaMarza);
    // A cost of 0 gives a margin of 100 / 100 = 1, over the bound. The result slot may be null.
    EXPECT_FALSE(zZerem.WyliczZCen(nullptr, L("0"), L("100")));
    EXPECT_EQ(zZerem.PodajWartosc(), L("0.9999"));

    // The result slot gets the value before the bounds.
    TQORRabatIlosciowy ilosciowy;
    Currency przedOgraniczeniem;
    // Here the reduced price comes first and the base second: (100 - 150) / 100 = -0.5. The
    // customer and wholesale discounts below take the base first.
    EXPECT_FALSE(ilosciowy.WyliczZCen(&przedOgraniczeniem, L("150"), L("100")));
    EXPECT_EQ(przedOgraniczeniem, L("-0.5"));
    EXPECT_EQ(ilosciowy.PodajWartosc(), L("0"));

    TQORRabatHurtowy hurtowy(TQORModyfikatorBase::FormaMarza);
    EXPECT_TRUE(hurtowy.WyliczZCen(nullptr, L("100"), L("90")));
    EXPECT_EQ(hurtowy.PodajWartosc(), L("0.1"));
    EXPECT_EQ(hurtowy.WyliczCeneHurtowa(L("100")), L("90"));

    TQORNarzutNocny nocny(TQORModyfikatorBase::FormaNarzut);
    EXPECT_TRUE(nocny.WyliczZCen(nullptr, L("10"), L("12")));
    EXPECT_EQ(nocny.WyliczCeneNocna(L("10")), L("12"));

    TQORRabatKontrahenta rabat(false, false);
    EXPECT_TRUE(rabat.WyliczZCen(nullptr, L("10"), L("9")));
    EXPECT_EQ(rabat.PodajWartosc(), L("0.1"));
    EXPECT_EQ(rabat.WyliczCenePrzedRabatem(L("9")), L("10"));
    // Through the gross price: 12.30 less 10 % is 11.07, net 9.00.
    EXPECT_EQ(rabat.ObnizCeneNetto(2300, L("10")), L("9"));
    // The way back: net 9 is gross 11.07, 11.07 / 0.9 = 12.30, net 10.
    EXPECT_EQ(rabat.PodniesCeneNetto(2300, L("9")), L("10"));
    // The exempt rate adds no tax, and the result comes in whole hundredths: 9.0036 becomes 9.00.
    EXPECT_EQ(rabat.ObnizCeneNetto(StawkaZwolniona, L("10.004")), L("9"));

    TQORMarzaNB nb;
    EXPECT_TRUE(nb.WyliczZCen(2300, nullptr, L("80"), L("100")));
    // The net gain of 20 is set against the gross sale price, 100 * 1.23 = 123.
    EXPECT_EQ(nb.PodajWartosc(), L("0.1626")); // 20 / 123
    // A sale price of 0 leaves nothing to divide by, so the value becomes 0 and the call returns
    // false.
    EXPECT_FALSE(nb.WyliczZCen(2300, nullptr, L("-5"), L("0")));
    EXPECT_EQ(nb.PodajWartosc(), L("0"));
}

TEST(ModyfikatoryCen, FormConversionKeepsThePairOfPrices)
{
    TQORModyfikatorBase m(TQORModyfikatorBase::FormaMarza);
    m.UstawWartosc(L("0.9999"));
    // Mark-up = margin / (1 - margin), so 0.9999 / 0.0001 = 9999. The way back is mark-up / (1 +
    // mark-up).
    m.UstawFormeNarzutu(true);
    EXPECT_EQ(m.PodajFormeNarzutu(), TQORModyfikatorBase::FormaNarzut);
    EXPECT_EQ(m.PodajWartosc(), L("9999"));
    m.UstawWartosc(L("-0.9999"));
    m.UstawFormeNarzutu(false);
    EXPECT_EQ(m.PodajWartosc(), L("-9999"));
    // The exact mark-up is about -0.999999, below the lower bound, so it is held at -0.9999.
    m.UstawWartosc(L("-999999.9999"));
    m.UstawFormeNarzutu(true);
    EXPECT_EQ(m.PodajWartosc(), L("-0.9999"));
    // Asking for the form already set must change nothing; a second conversion would turn -0.9999
    // into about -0.5.
    m.UstawFormeNarzutu(true); // already the mark-up form
    EXPECT_EQ(m.PodajWartosc(), L("-0.9999"));

    // Every margin from 0 to 99.99 % survives the trip to a mark-up and back,
    // and so does every mark-up from -99.99 % to 0; these are the directions in
    // which the first conversion spreads the values apart.
    for (int64_t raw = 0; raw <= 9999; ++raw) {
        TQORModyfikatorBase tam(TQORModyfikatorBase::FormaMarza);
        tam.UstawWartosc(Currency::FromRaw(raw));
        tam.UstawFormeNarzutu(true);
        tam.UstawFormeNarzutu(false);
        ASSERT_EQ(tam.PodajWartosc().Raw(), raw);

        TQORModyfikatorBase zNarzutu(TQORModyfikatorBase::FormaNarzut);
        zNarzutu.UstawWartosc(Currency::FromRaw(-raw));
        zNarzutu.UstawFormeNarzutu(false);
        zNarzutu.UstawFormeNarzutu(true);
        ASSERT_EQ(zNarzutu.PodajWartosc().Raw(), -raw);
    }
}

TEST(ModyfikatoryCen, PriceChangeBand)
{
    // With 0.1 and an old price of 10 the band is 9 .. 11, so 12 is lowered to 11 and 8 is raised
    // to 9.
    TQORMarginesZmianyCen m;
    m.UstawWartosc(L("0.1"));
    Currency nowa = L("12");
    EXPECT_TRUE(m.DopasujCeneDoMarginesu(nowa, true, L("10"), true, 0, false));
    EXPECT_EQ(nowa, L("11"));
    nowa = L("8");
    EXPECT_TRUE(m.DopasujCeneDoMarginesu(nowa, true, L("10"), true, 0, false));
    EXPECT_EQ(nowa, L("9"));
    nowa = L("8");
    // With the second argument false the price is not corrected: the call returns false and leaves
    // 8 as it was.
    EXPECT_FALSE(m.DopasujCeneDoMarginesu(nowa, false, L("10"), true, 0, false));
    EXPECT_EQ(nowa, L("8"));
    // The price is compared in hundredths: 11.004 counts as 11.00 and fits, 11.006 as 11.01 and
    // does not.
    EXPECT_TRUE(m.CzyCenaWMarginesie(true, true, L("10"), L("11.004"), 0, false));
    EXPECT_FALSE(m.CzyCenaWMarginesie(true, true, L("10"), L("11.006"), 0, false));
    EXPECT_TRUE(m.CzyCenaWMarginesie(false, false, L("10"), L("1000"), 0, false));

    // On gross prices: old net 10 is gross 12.30, the band 11.07 .. 13.53.
    nowa = L("12");
    // Net 12 is gross 14.76, cut to 13.53, which is net 11.
    EXPECT_TRUE(m.DopasujCeneDoMarginesu(nowa, true, L("10"), true, 2300, true));
    EXPECT_EQ(nowa, L("11"));

    // The amount is rounded to 0.50 and widens the band on both sides: 9 - 0.50 and 11 + 0.50. A
    // negative amount counts as 0, so the upper limit returns to 11.
    m.UstawKwote(L("0.504"));
    EXPECT_EQ(m.PodajDolnaGranice(L("10")), L("8.5"));
    EXPECT_EQ(m.PodajGornaGranice(L("10")), L("11.5"));
    m.UstawKwote(L("-3"));
    EXPECT_EQ(m.PodajGornaGranice(L("10")), L("11"));
}

} // namespace ModyfikatoryCenTest_detail
