/*
 * Checks two levies on drinks, first on plain calculation objects filled field by field, then on a
 * goods item that holds the same inputs as integration parameters. Volumes come in hundredths of a
 * millilitre, sugar in milligrams and alcohol in hundredths of a percent, so 33000 is 330 ml, 5200
 * is 5.2 g and 4000 is 40%. The goods-item path depends on a switch for each levy and reports
 * zeros until it is turned on.
 */
#include "goods/OplataCukrowa.h"
#include "tests/goods/TowarTest.h"

#include <gtest/gtest.h>
#include <vector>

TEST(OplataCukrowa, Stawki)
{
    struct Przypadek {
        const char* opis;
        int ml, mg;
        bool slodzik, kofeina, sok, roztwor;
        double stawka, naJM, stala;
    };
    // The rate is per litre: 0.55 for 330 ml gives 0.1815. Above 5 g each started gram adds 0.05,
    // so 5.2 g costs 0.50 + 0.05. Juice pays just that excess: 8 g gives 3 * 0.05. At 25 g with
    // caffeine the sum 0.60 + 20 * 0.05 = 1.60 is cut to 1.20, while the fixed part stays 0.60.
    const std::vector<Przypadek> przypadki = {
        {"330 ml, 5.2 g", 33000, 5200, false, false, false, false, 0.55, 0.1815, 0.50},
        {"5.000 g", 100000, 5000, false, false, false, false, 0.50, 0.50, 0.50},
        {"0.001 g", 100000, 1, false, false, false, false, 0.50, 0.50, 0.50},
        {"słodzik bez cukru", 100000, 0, true, false, false, false, 0.50, 0.50, 0.50},
        {"sama kofeina", 100000, 0, false, true, false, false, 0.10, 0.10, 0.10},
        {"sok, 8 g", 100000, 8000, false, false, true, false, 0.15, 0.15, 0},
        {"sok, 4 g", 100000, 4000, false, false, true, false, 0, 0, 0},
        {"roztwór, 7 g", 50000, 7000, false, false, false, true, 0.10, 0.05, 0},
        {"25 g z kofeiną: limit", 100000, 25000, false, true, false, false, 1.20, 1.20, 0.60},
        {"nic", 100000, 0, false, false, false, false, 0, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        TQORDaneOplatyCukrowej d;
        d.IleMLNapoju = p.ml;
        d.IleGramCukru = p.mg;
        d.SubstancjaSlodzaca = p.slodzik;
        d.KofeinaLubTauryna = p.kofeina;
        d.Sok = p.sok;
        d.RoztworWE = p.roztwor;
        d.ObliczCukrowa();
        EXPECT_DOUBLE_EQ(d.StawkaCukrowa, p.stawka) << p.opis;
        EXPECT_NEAR(d.OplataCukrowaJM, p.naJM, 1e-9) << p.opis;
        EXPECT_NEAR(d.CzescStala(), p.stala, 1e-9) << p.opis;
    }
}

TEST(OplataCukrowa, OplataOdMalpek)
{
    struct Przypadek {
        int ml, procent;
        double stawka, naJM;
    };
    // The rate is rounded before it is multiplied: 37.5% gives 9.375, rounded to 9.38, and 50 ml
    // of it costs 0.469. The limit of 300 ml is inclusive, so 30000 still pays and 30001 does not.
    const std::vector<Przypadek> przypadki = {
        {20000, 4000, 10.00, 2.00},
        {30000, 4000, 10.00, 3.00},
        {30001, 4000, 0, 0},
        {5000, 3750, 9.38, 0.469},
    };
    for (const Przypadek& p : przypadki) {
        TQORDaneOplatyCukrowej d;
        d.IleMLAlkoholu = p.ml;
        d.ProcentAlkoholu = p.procent;
        d.ObliczOdMalpek();
        EXPECT_DOUBLE_EQ(d.StawkaOdMalpek, p.stawka) << p.ml;
        EXPECT_NEAR(d.OplataOdMalpekJM, p.naJM, 1e-9) << p.ml;
    }
}

class OplataCukrowaTowaruTest : public TowarTest
{
};

TRELVO_NA_OBU_SILNIKACH(OplataCukrowaTowaruTest);

TEST_P(OplataCukrowaTowaruTest, ZParametrowIntegracji)
{
    const int id = Zapisany(u"5900000000029"_s, [](TDmQORTowar& t) {
        UstawParamIntegracji(t, kIleMLNapoju, 33000);
        UstawParamIntegracji(t, kIleGramCukru, 5200);
        UstawParamIntegracji(t, kIleMLAlkoholu, 20000);
        UstawParamIntegracji(t, kProcentAlkoholu, 4000);
    });
    T().Wczytaj(id);
    // Starting at -1 proves that the switched-off calls write zeros to their outputs.
    double naJM = -1, stala = -1;
    // Switched off: nothing is computed from the inputs.
    EXPECT_EQ(ObliczOplateCukrowa(T(), naJM, stala), 0);
    EXPECT_EQ(naJM, 0);
    EXPECT_EQ(stala, 0);
    EXPECT_EQ(ObliczOplateOdMalpek(T(), naJM), 0);
    UstawParamIntegracji(T(), kOplataCukrowa, 1);
    UstawParamIntegracji(T(), kOplataOdMalpek, 1);
    EXPECT_DOUBLE_EQ(ObliczOplateCukrowa(T(), naJM, stala), 0.55);
    EXPECT_NEAR(naJM, 0.1815, 1e-9);
    EXPECT_DOUBLE_EQ(stala, 0.50);
    EXPECT_DOUBLE_EQ(ObliczOplateOdMalpek(T(), naJM), 10.00);
    EXPECT_NEAR(naJM, 2.00, 1e-9);
}
