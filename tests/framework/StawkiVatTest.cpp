/*
 * Checks VAT rates as text and as arithmetic. A rate is an int in hundredths of a percent, so 2300
 * is 23 %, and a negative one means exempt, shown as "ZW". The text test runs under the Polish
 * locale of its fixture; the others compare Currency values and need no locale. They cover single
 * conversions, a sweep proving that net and gross do not drift, and line values with and without
 * rounding to grosze.
 */
#include "framework/StawkaVat.h"
#include "tests/framework/TestLiczb.h"

namespace StawkiVatTest_detail
{

using namespace TestLiczb;
using StawkiVatPolskie = TSeparatoryPolskie;

TEST_F(StawkiVatPolskie, RatesShowAndReadBothWays)
{
    EXPECT_EQ(FormatujStawkeVat(2300, true), "23 %");
    EXPECT_EQ(FormatujStawkeVat(850, false), "8,5");
    EXPECT_EQ(FormatujStawkeVat(5, false), "0,05");
    EXPECT_EQ(FormatujStawkeVat(-1, true), "ZW");
    EXPECT_EQ(FormatujStawkeVat(-7, false), "ZW");
    // A rate above 10000 is shown as 100 %, just as ObliczBrutto clamps it.
    EXPECT_EQ(FormatujStawkeVat(20000, false), "100");

    // The flag allows one decimal: "8.55" then becomes 8.6 %, so 860, while without it "8.5" is
    // rounded to 9 %, so 900. Point and comma are both read as the decimal separator.
    struct Przypadek {
        const char* tekst;
        bool ulamkowe;
        int stawka; // 0 with kod set when refused
        int kod;
    } przypadki[] = {
        {"zw", false, -1, 0},         {"Zw", false, -1, 0},
        {" Zwolniony", false, -1, 0}, {"23%", false, 2300, 0},
        {" 23 %", false, 2300, 0},    {"%23", false, 2300, 0},
        {"0", false, 0, 0},           {"100", false, 10000, 0},
        {"8.5", true, 850, 0},        {"8,5", true, 850, 0},
        {"8.55", true, 860, 0},       {"8.5", false, 900, 0}, // whole rates only: read to the nearest one
        {"101", false, 0, 2401},      {"100.1", true, 0, 2401},
        {"-2", false, 0, 2401},       {"-1", false, 0, 2401},
        {"Z", false, 0, 2401},        {"", false, 0, 2401},
        {"23a", false, 0, 2401},      {"99999999999999999999", false, 0, 2401},
    };
    for (const auto& p : przypadki) {
        // Stays 0 when the conversion throws, which is why the refused rows expect a rate of 0
        // beside their code.
        int wynik = 0;
        int kod = KodBledu([&] { wynik = ZamienTekstNaStawkeVat(QString::fromUtf8(p.tekst), p.ulamkowe); });
        EXPECT_EQ(kod, p.kod) << p.tekst;
        EXPECT_EQ(wynik, p.stawka) << p.tekst;
    }
    // Every rate that can be typed (one decimal) reads back from its display.
    ASSERT_EQ(ZamienTekstNaStawkeVat(FormatujStawkeVat(-1, true), true), -1);
    // A step of 10 is a tenth of a percent, the finest rate that can be typed.
    for (int stawka = 0; stawka <= 10000; stawka += 10)
        ASSERT_EQ(ZamienTekstNaStawkeVat(FormatujStawkeVat(stawka, true), true), stawka);

    try {
        ZamienTekstNaStawkeVat("x", false);
        // Reached when nothing was thrown, so a missing refusal cannot pass unnoticed.
        FAIL();
    } catch (const EQORWDError& e) {
        EXPECT_FALSE(e.MacInnerMessage().isEmpty());
        EXPECT_EQ(e.MacDescription(), "Dopuszczalne wartości stawki VAT: 0..100 % oraz ZW");
    }
}

TEST(StawkiVat, NetGrossAndVatConversions)
{
    // Exempt and 0 % both leave the amount as it is.
    EXPECT_EQ(ObliczBrutto(-1, L("10")), L("10"));
    EXPECT_EQ(ObliczBrutto(0, L("10")), L("10"));
    EXPECT_EQ(ObliczBrutto(2300, L("10")), L("12.3"));
    EXPECT_EQ(ObliczBrutto(20000, L("10")), L("20")); // clamped to 100 %
    EXPECT_EQ(ObliczNetto(2300, L("12.3")), L("10"));
    EXPECT_EQ(ObliczNetto(-1, L("12.3")), L("12.3"));
    EXPECT_EQ(ObliczVatOdNetto(2300, L("10")), L("2.3"));
    EXPECT_EQ(ObliczVatOdNetto(-1, L("10")), L("0"));
    // The VAT is taken out of the gross: 123 * 23 / 123 is 23.
    EXPECT_EQ(ObliczVatOdBrutto(2300, L("123")), L("23"));
    EXPECT_EQ(ObliczVatOdBrutto(0, L("123")), L("0"));
    // 1.0203 * 1.23 is 1.254969: rounded once it is 1.25; through four
    // decimals (1.2550) it would gain a grosz.
    EXPECT_EQ(ObliczBrutto(2300, L("1.0203"), 2), L("1.25"));
    EXPECT_EQ(ObliczBrutto(800, L("4.625"), 2), L("5")); // 4.995 exactly, half up

    // The exempt marker becomes 0, a rate that can be used in arithmetic.
    EXPECT_EQ(NormalizujStawkeVat(-1), 0);
    EXPECT_EQ(NormalizujStawkeVat(2300), 2300);

    EXPECT_EQ(PrzeliczCeneNaInnaStawke(-1, 0, true, L("10")), L("10"));
    // With the flag off the price stays the same even though the rates differ.
    EXPECT_EQ(PrzeliczCeneNaInnaStawke(2300, 800, false, L("10")), L("10"));
    EXPECT_EQ(PrzeliczCeneNaInnaStawke(2300, 800, true, L("0")), L("0"));
    // Keeps the gross while changing the rate: 10 at 23 % is 12.30 gross, and 12.30 / 1.08 gives
    // 11.3889 to four decimals. Taking that back at 8 % gives 12.300012, which rounds to 12.30
    // again.
    Currency po = PrzeliczCeneNaInnaStawke(2300, 800, true, L("10"));
    EXPECT_EQ(po, L("11.3889"));
    EXPECT_EQ(ObliczBrutto(800, po, 2), L("12.3"));

    // The gross 12.302583 is rounded to 12.30, and the net of that is exactly 10.
    EXPECT_EQ(ZaokraglijNettoPrzezBrutto(2300, L("10.0021")), L("10"));
    EXPECT_EQ(ZaokraglijNettoPrzezBrutto(0, L("10.005")), L("10.01"));
    EXPECT_EQ(ZaokraglijNettoPrzezBrutto(-1, L("10.0049")), L("10"));
}

// Net prices in grosze through the gross and back, and gross prices through the
// net and back, give what they started from at every rate.
TEST(StawkiVat, ConversionsBothWaysDoNotDrift)
{
    for (int stawka : {1, 500, 800, 850, 2300, 10000}) {
        for (int64_t grosze = 1; grosze <= 20000; ++grosze) {
            // The raw value counts ten-thousandths, so one grosz is 100 of them.
            const Currency kwota = Currency::FromRaw(grosze * 100);
            const Currency brutto = ObliczBrutto(stawka, kwota, 2);
            ASSERT_EQ(ObliczNetto(stawka, brutto, 2), kwota) << stawka << " " << grosze;
            // Taken to four decimals here, unlike the two above. The rounding error of at most
            // 0.00005 at most doubles at 100 %, well below the half grosz that could change the
            // gross.
            const Currency netto = ObliczNetto(stawka, kwota);
            ASSERT_EQ(ObliczBrutto(stawka, netto, 2), kwota) << stawka << " " << grosze;
            ASSERT_EQ(ZaokraglijNettoPrzezBrutto(stawka, netto), netto) << stawka << " " << grosze;
        }
    }
}

TEST(StawkiVat, LineNetAndVatValues)
{
    // With dwaMiejsca the unit price is rounded to grosze before it is multiplied: 1.005 becomes
    // 1.01, and 2.5 times that is 2.525, so 2.53. Multiplying first would give 2.5125 and end at
    // 2.51. wgBrutto selects whether the unit VAT is derived through the unit gross.
    struct Przypadek {
        int stawka;
        const char* ilosc;
        const char* cena;
        bool wgBrutto;
        bool dwaMiejsca;
        const char* netto;
        const char* vat;
    } przypadki[] = {
        // unit VAT 0.0759 -> 0.08, times 3
        {2300, "3", "0.3333", false, true, "0.99", "0.24"},
        // unit gross 0.409959 -> 0.41, its VAT 0.076667 -> 0.08
        {2300, "3", "0.3333", true, true, "0.99", "0.24"},
        // six decimals: unit gross 0.409959, unit VAT 0.076659 exactly
        {2300, "1000", "0.3333", true, false, "333.3", "76.659"},
        {2300, "1000", "0.3333", false, false, "333.3", "76.659"},
        // unit VAT 0.000077 for 0.00033 net at 23 %
        {2300, "1.5", "0.0003", false, false, "0.0005", "0.0001"},
        {-1, "2.5", "1.005", false, true, "2.53", "0"},
        {0, "2.5", "1.005", true, true, "2.53", "0"},
        {800, "-2", "10", true, true, "-20", "-1.6"},
    };
    for (const auto& p : przypadki) {
        Currency netto, vat;
        ObliczWartoscNettoIVat(netto, vat, p.stawka, L(p.ilosc), L(p.cena), p.wgBrutto, p.dwaMiejsca);
        EXPECT_EQ(netto, L(p.netto)) << p.stawka << " " << p.ilosc << " " << p.cena << " " << p.wgBrutto;
        EXPECT_EQ(vat, L(p.vat)) << p.stawka << " " << p.ilosc << " " << p.cena << " " << p.wgBrutto;
    }
}

} // namespace StawkiVatTest_detail
