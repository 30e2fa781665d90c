/*
 * Checks what the discount columns show for one goods row whose retail price is net and turns
 * gross only through the settings. A column name first goes through a code lookup, and the code
 * then selects the text or the sort value worked out from the row and the settings. The row
 * carries either a percentage discount or a fixed price, and that choice decides the selling price
 * behind the margins. Separate lookups tell which names the grid, the printout and the sorting
 * accept.
 */
#include "pricing/KolumnyRabatowOdbiorcy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace kro = KolumnyRabatowOdbiorcy;

namespace
{

Currency Kwota(double x)
{
    return Currency::FromDouble(x);
}

kro::TWiersz WierszTowaru(std::optional<Currency> rabat, std::optional<Currency> stala)
{
    kro::TWiersz w;
    w.CenaEw = Kwota(5);
    w.CenaDet = Kwota(10);
    w.CenaHurt = Kwota(8);
    w.CenaNoc = Kwota(12);
    w.CenaDod = Kwota(11);
    // Rates are held in hundredths of a percent, so 2300 reads as 23 %.
    w.Stawka = 2300;
    w.Rabat = rabat;
    w.StalaCena = stala;
    return w;
}

// One expected cell. Brutto and OdZakupu go into the settings, and each case fills just one of
// Rabat and Stala.
struct TPrzypadek {
    const char* Kolumna;
    bool Brutto;
    bool OdZakupu;
    std::optional<Currency> Rabat;
    std::optional<Currency> Stala;
    const char* Tekst;
};

// Retail 10.00 net at 23 %, purchase 5.00, wholesale 8.00, night 12.00; the default forms (mark-up for the
// margin and the night price, margin form for the wholesale discount).
TEST(KolumnyRabatowOdbiorcyTest, CellTextsOfADiscountedAndAFixedPriceRow)
{
    const TPrzypadek przypadki[] = {
        {"CenaDet", true, false, Kwota(0.1), {}, "12,30"},
        {"CenaDet", false, false, Kwota(0.1), {}, "10,00"},
        {"CenaDetPoRab", true, false, Kwota(0.1), {}, "11,07"},
        {"CenaDetPoRab", false, false, Kwota(0.1), {}, "9,00"},
        {"CenaEw", true, false, Kwota(0.1), {}, "5,00"},
        {"MarzaDet", true, false, Kwota(0.1), {}, "80,00"},
        {"MarzaDetKwot", true, false, Kwota(0.1), {}, "4,92"},
        {"MarzaDet", false, false, Kwota(0.1), {}, "80,00"},
        {"MarzaDetKwot", false, false, Kwota(0.1), {}, "4,00"},
        // 1 - 8 / 9 and 12 / 9 - 1 of the recipient's net price.
        {"RabatHurt", false, false, Kwota(0.1), {}, "11,11"},
        {"NarzutNoc", false, false, Kwota(0.1), {}, "33,33"},
        {"RabatHurtKwot", false, false, Kwota(0.1), {}, "-1,00"},
        // Against the purchase price instead: 8 / 5 - 1.
        {"RabatHurt", false, true, Kwota(0.1), {}, "60,00"},
        {"RabatHurtKwot", false, true, Kwota(0.1), {}, "3,00"},
        {"RabatTow", false, false, Kwota(0.057), {}, "6"},
        {"RabatTow", false, false, Kwota(0.1), {}, "10"},
        {"Stawka", false, false, Kwota(0.1), {}, "23 %"},
        // A fixed-price row: no discount columns, the margin of the fixed price.
        {"RabatTow", false, false, {}, Kwota(7.5), ""},
        {"CenaDetPoRab", false, false, {}, Kwota(7.5), ""},
        {"CenaHurtPoRab", true, false, {}, Kwota(7.5), ""},
        {"StalaCena", false, false, {}, Kwota(7.5), "7,50"},
        {"StalaCena", true, false, {}, Kwota(7.5), "9,23"},
        {"MarzaDet", false, false, {}, Kwota(7.5), "50,00"},
    };
    // The gross margin amount is the net one with tax: 9.00 - 5.00 = 4.00, times 1.23 gives 4.92,
    // while the percentage stays 9 / 5 - 1 = 80. The fixed price of 7.50 is 9.225 gross, shown as
    // 9,23.
    for (const TPrzypadek& p : przypadki) {
        const kro::TUstawienia u{.CenyBrutto = p.Brutto, .NarzutyOdCenyZakupu = p.OdZakupu};
        const int kod = kro::PodajKodKolumny(QString::fromLatin1(p.Kolumna));
        // An unknown name gives a negative code, so the test stops here instead of asking for the
        // text of no column.
        ASSERT_GE(kod, 0) << p.Kolumna;
        EXPECT_EQ(kro::PodajTekstKolumny(kod, WierszTowaru(p.Rabat, p.Stala), u, true),
                  QString::fromUtf8(p.Tekst))
            << p.Kolumna << " brutto " << p.Brutto << " od zakupu " << p.OdZakupu;
    }
}

TEST(KolumnyRabatowOdbiorcyTest, APurchasePriceBelowAGroszLeavesTheMarginEmptyAndSortsAsZero)
{
    kro::TWiersz w = WierszTowaru(Kwota(0.1), {});
    w.CenaEw = Kwota(0.004);
    const kro::TUstawienia u;
    EXPECT_EQ(kro::PodajTekstKolumny(kro::kMarzaDet, w, u, true), QString());
    EXPECT_EQ(kro::PodajWartoscSortowania(kro::kMarzaDet, w, u), Currency());
    // With the usual purchase price of 5.00 the column sorts by a fraction, 9 / 5 - 1 = 0.8, not
    // by the percentage in its cell.
    EXPECT_EQ(kro::PodajWartoscSortowania(kro::kMarzaDet, WierszTowaru(Kwota(0.1), {}), u), Kwota(0.8));
    // The discount sorts by its rounded value, in step with the cell that shows 6 for 0.057. A
    // fixed-price row has no discount and sorts as zero.
    EXPECT_EQ(kro::PodajWartoscSortowania(kro::kRabatTow, WierszTowaru(Kwota(0.057), {}), u), Kwota(0.06));
    EXPECT_EQ(kro::PodajWartoscSortowania(kro::kRabatTow, WierszTowaru({}, Kwota(7)), u), Currency());
}

TEST(KolumnyRabatowOdbiorcyTest, ColumnsByUse)
{
    struct {
        const char* Nazwa;
        bool Siatka, Wydruk, Sortowanie;
    } const przypadki[] = {
        {"RabatTow", true, true, true},      {"CenaDet", true, false, false},
        {"CenaDetPoRab", true, false, true}, {"CenaEw", true, true, false},
        {"Nazwa", false, false, false},      {"marzadet", true, true, true},
        {"Nieznana", false, false, false},
    };
    // Each lookup has its own set of names and answers below zero for the rest. CenaDet is a grid
    // column that can be neither printed nor sorted by, and marzadet is found in spite of its
    // letter case.
    for (const auto& p : przypadki) {
        const QString n = QString::fromLatin1(p.Nazwa);
        EXPECT_EQ(kro::PodajKodKolumny(n) >= 0, p.Siatka) << p.Nazwa;
        EXPECT_EQ(kro::PodajKodKolumnyWydruku(n) >= 0, p.Wydruk) << p.Nazwa;
        EXPECT_EQ(kro::PodajKodKolumnySortowania(n) >= 0, p.Sortowanie) << p.Nazwa;
    }
}

} // namespace
