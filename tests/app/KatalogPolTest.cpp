/*
 * Checks the catalogue of import fields, where a field is addressed by a record kind and a number
 * counted from 0. The first test fixes the table sizes, captions and three-digit codes, the second
 * which fields carry an explanation and how its text looks.
 */
#include "app/engine/KatalogPol.h"

#include <gtest/gtest.h>

TEST(KatalogPol, CodesCaptionsAndTheNotInterpretedCode)
{
    EXPECT_EQ(TKatalogPol::Nazwy(0).size(), 79);
    EXPECT_EQ(TKatalogPol::Nazwy(2).size(), 115);
    EXPECT_EQ(TKatalogPol::NazwaPola(0, 0), "Kod towaru");
    EXPECT_EQ(TKatalogPol::NazwaPola(0, 78), "Status towaru");
    EXPECT_EQ(TKatalogPol::NazwaPola(1, 114), "Podmiot powiązany");
    // The number just past the last field, 79 for kind 0 and 115 for kind 1, has a caption of its
    // own. Numbers beyond it, and negative ones, give an empty text.
    EXPECT_EQ(TKatalogPol::NazwaPola(0, 79), "Pole nie interpretowane podczas importu");
    EXPECT_EQ(TKatalogPol::NazwaPola(1, 115), "Pole nie interpretowane podczas importu");
    EXPECT_EQ(TKatalogPol::NazwaPola(0, 80), "");
    EXPECT_EQ(TKatalogPol::NazwaPola(0, -1), "");
    EXPECT_EQ(TKatalogPol::KodPola(7), "007");
    EXPECT_EQ(TKatalogPol::KodPola(115), "115");
}

TEST(KatalogPol, ExactlyTheMarkedFieldsHaveExplanations)
{
    const std::vector<int> towary = {10, 28, 29, 30, 31, 32, 34, 38, 39, 56, 58, 72, 73};
    const std::vector<int> kontrahenci = {21, 27, 28, 30, 42, 43, 44, 45, 89, 95, 96, 98, 113};
    for (int rodzaj : {0, 1}) {
        const auto& oznaczone = rodzaj == 0 ? towary : kontrahenci;
        for (int kod = 0; kod < TKatalogPol::LiczbaPol(rodzaj); ++kod) {
            const bool oznaczony = std::find(oznaczone.begin(), oznaczone.end(), kod) != oznaczone.end();
            EXPECT_EQ(TKatalogPol::CzyPoleOznaczone(rodzaj, kod), oznaczony) << rodzaj << " " << kod;
            // "?" is the answer for a field without an explanation. Going over the full range
            // catches a mark or a text too many as well as a missing one.
            EXPECT_EQ(PodajWyjasnieniePola(rodzaj, kod) != "?", oznaczony) << rodzaj << " " << kod;
        }
    }
    EXPECT_EQ(PodajWyjasnieniePola(0, 30),
              "Pole Stany magazynowe\r\nPole ma następującą strukturę:\r\n"
              "(Id Magazynu_1|stan towaru w mag.),…, (Id Magazynu_n|stan towaru w "
              "mag.)\r\nPrzykład:\r\n(1|20,0),(2|0,0),(3|5,0),(4|0,0)");
    EXPECT_TRUE(PodajWyjasnieniePola(1, 43).endsWith("\r\n"));
    EXPECT_TRUE(PodajWyjasnieniePola(1, 21).startsWith("Rodzaj kontktów\r\n0 - tymczasowe"));
}
