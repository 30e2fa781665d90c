/*
 * Checks how stored print settings reach two print bands, a graphic one and a text one, and the
 * three flags handed over with them. Pasmo builds a band of one style and one row, Zastosuj runs
 * the code under test on two such bands, and the test then reads the bands back. The settings
 * directory is set once for the whole suite, so the tests keep apart by the name they store under.
 * Nothing may be stored under "Pusty", because the test of the defaults relies on finding nothing
 * there.
 */
#include "dialogs/UstawieniaWydrukuDynamicznego.h"
#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintMetrics.h"
#include "platform/korvel/MPrintRow.h"
#include "platform/korvel/MPrintStyle.h"
#include "platform/korvel/Ustawienia.h"
#include "tests/support/TestDatabase.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class UstawieniaWydruku : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    static TMPrintBand Pasmo(const char* styl)
    {
        TMPrintBand p;
        p.AddStyle(QString::fromLatin1(styl));
        p.AddRow(u"VSLinia"_s, 10);
        return p;
    }
    // Takes both bands first and the flags last; the tested call wants the three flags between the
    // graphic and the text band, so the order changes here.
    static void Zastosuj(const QString& nazwa, int rodzaj, TMPrintBand& graf, TMPrintBand& txt, bool& co2,
                         bool& wersja, bool& poziomo)
    {
        TUstawieniaWydrukuDynamicznego::UstawPasmaWydrukuDynamicznego(nazwa, rodzaj, graf, co2, wersja,
                                                                      poziomo, txt);
    }
};

TEST_F(UstawieniaWydruku, NothingStoredGivesTheDefaults)
{
    TMPrintBand graf = Pasmo("Arial8K"), txt = Pasmo("Arial12");
    // Each flag starts as the opposite of the value expected below, so a call that left it alone
    // would fail the test.
    bool co2 = true, wersja = true, poziomo = false;
    Zastosuj(u"Pusty"_s, 0, graf, txt, co2, wersja, poziomo);
    EXPECT_EQ(graf.Style(0).FontName, u"Arial"_s);
    EXPECT_EQ(graf.Style(0).FontSize, 8);
    // Pasmo gave the row a height of 10, so 45 here and 52 for the text band can only come from
    // the call.
    EXPECT_EQ(graf.RowByName(u"VSLinia"_s).Height, 45);
    EXPECT_EQ(txt.Style(0).FontSize, 12);
    EXPECT_EQ(txt.RowByName(u"VSLinia"_s).Height, 52);
    EXPECT_TRUE(poziomo);
    EXPECT_FALSE(co2);
    EXPECT_FALSE(wersja);
}

TEST_F(UstawieniaWydruku, StoredValuesApplyUnderEitherKeyFormAndATextIsNoNumber)
{
    // Kind 0 puts the name before the section, kind 1 after it; the loop below stores and reads
    // the same values under both.
    EXPECT_EQ(TUstawieniaWydrukuDynamicznego::PodajKlucz(u"Towary"_s, 0), u"Towary\\WydrukDynamiczny"_s);
    EXPECT_EQ(TUstawieniaWydrukuDynamicznego::PodajKlucz(u"Towary"_s, 1), u"WydrukDynamiczny\\Towary"_s);
    for (int rodzaj : {0, 1}) {
        SCOPED_TRACE(rodzaj);
        const QString grupa =
            Ustawienia::Klucz(TUstawieniaWydrukuDynamicznego::PodajKlucz(u"Lista"_s, rodzaj));
        {
            auto r = Ustawienia::Uzytkownika();
            r->remove(grupa);
            r->beginGroup(grupa);
            r->setValue(u"GrName"_s, u"Courier New"_s);
            r->setValue(u"FGrSize"_s, u"duża"_s);
            // For the emphasis the presence of the entry counts and not its value. The orientation
            // stored as 0 below is read by value and comes back false.
            r->setValue(u"FGrStyle_fsBold"_s, 0);
            r->setValue(u"FGrWysokoscWiersza"_s, 60);
            r->setValue(u"FKolorujCo2Wiersz"_s, 1);
            r->setValue(u"FGrOrientacjaPozioma"_s, 0);
            r->setValue(u"FTxtSize"_s, 14);
        }
        TMPrintBand graf = Pasmo("Arial8K"), txt = Pasmo("Arial12");
        bool co2 = false, wersja = false, poziomo = true;
        Zastosuj(u"Lista"_s, rodzaj, graf, txt, co2, wersja, poziomo);
        EXPECT_EQ(graf.Style(0).FontName, u"Courier New"_s) << "the graphic name without the F";
        EXPECT_EQ(graf.Style(0).FontSize, 8) << "a size stored as text is ignored";
        EXPECT_TRUE(graf.Style(0).Bold) << "a flag stored as 0 is still on";
        EXPECT_EQ(graf.RowByName(u"VSLinia"_s).Height, 60);
        EXPECT_EQ(txt.Style(0).FontSize, 14);
        EXPECT_TRUE(co2);
        EXPECT_FALSE(poziomo);
    }
}

TEST_F(UstawieniaWydruku, WhatIsSavedReadsBack)
{
    TUstawieniaWydrukuDynamicznego u;
    u.Klucz = TUstawieniaWydrukuDynamicznego::PodajKlucz(u"Zapis"_s, 1);
    u.UstawDomyslne();
    u.Tekstowy.Kursywa = true;
    u.Tekstowy.WysokoscWiersza = 70;
    u.PasmoWersja = true;
    u.ZapiszDoRejestru();
    TUstawieniaWydrukuDynamicznego odczyt;
    odczyt.Klucz = u.Klucz;
    // The defaults go in before the read: an unset flag has no entry in the store, so the read
    // alone could not be relied on to clear it.
    odczyt.UstawDomyslne();
    odczyt.WczytajZRejestru();
    EXPECT_TRUE(odczyt.Tekstowy.Kursywa);
    EXPECT_FALSE(odczyt.Tekstowy.Pogrubienie);
    EXPECT_EQ(odczyt.Tekstowy.WysokoscWiersza, 70);
    EXPECT_TRUE(odczyt.PasmoWersja);
    EXPECT_FALSE(Ustawienia::Uzytkownika()->contains(Ustawienia::Klucz(u.Klucz) + u"/FTxtStyle_fsBold"_s))
        << "an unset flag is not stored";
}

// The bands take the whole font: colour, underline and strike-out as well as name, size and emphasis.
TEST_F(UstawieniaWydruku, TheBandsTakeTheColourAndTheLinesOfTheFont)
{
    const QString grupa = Ustawienia::Klucz(TUstawieniaWydrukuDynamicznego::PodajKlucz(u"Kolory"_s, 0));
    {
        auto r = Ustawienia::Uzytkownika();
        r->remove(grupa);
        r->beginGroup(grupa);
        // Red sits in the low byte and blue in the high one, the reverse of the usual RRGGBB
        // notation: 0x0000FF gives red, 0xFF0000 gives blue.
        r->setValue(u"FGrColor"_s, 0x0000FF);
        r->setValue(u"FGrStyle_fsUnderline"_s, 1);
        r->setValue(u"FTxtColor"_s, 0xFF0000);
        // One band gets the underline and the other the strike-out, so settings that landed on the
        // wrong band would show.
        r->setValue(u"FTxtStyle_fsStrikeOut"_s, 1);
    }
    TMPrintBand graf = Pasmo("Arial8K"), txt = Pasmo("Arial12");
    bool co2 = false, wersja = false, poziomo = true;
    Zastosuj(u"Kolory"_s, 0, graf, txt, co2, wersja, poziomo);
    EXPECT_EQ(graf.Style(0).GetQColor(), QColor(Qt::red)) << "red in the low byte";
    EXPECT_TRUE(graf.Style(0).Underline);
    EXPECT_FALSE(graf.Style(0).StrikeOut);
    EXPECT_EQ(txt.Style(0).GetQColor(), QColor(Qt::blue));
    EXPECT_TRUE(txt.Style(0).StrikeOut);
    // The style must also carry the lines on into the font that is built from it.
    EXPECT_TRUE(MPrintMetrics::Czcionka(&graf.Style(0)).underline());
    EXPECT_TRUE(MPrintMetrics::Czcionka(&txt.Style(0)).strikeOut());
}

} // namespace
