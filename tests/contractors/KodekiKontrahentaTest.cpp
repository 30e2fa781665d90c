/*
 * Checks functions that turn contractor settings into short texts and back, and the fixed lists of
 * names used with them. No database or fixture is needed: each call depends on its arguments
 * alone. Most reading tests go through tables of input and expected result, with damaged or
 * unknown texts among them, since reading has to give a usable value for those too. The last part
 * covers replication options, kept as single bits in an array of bytes.
 */
#include "contractors/OpcjeReplikacjiKth.h"
#include "contractors/SlownikiKontrahenta.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

TEST(Rezerwa1, BuildsMarkersInTableOrderAndReadsEachSettingOnItsOwn)
{
    // A neutral value writes no marker: 2 for the first five settings, 1 for the price level. Here
    // the second and fifth are 2, so four markers are left of six.
    EXPECT_EQ(ZlozTekstRezerwy1({1, 2, 1, 0, 2, 3}), u"ZakBrutto;PVatT;SprzNetto;PozSpNoc"_s);
    EXPECT_EQ(ZlozTekstRezerwy1({2, 2, 2, 2, 2, 1}), QString());
    EXPECT_EQ(ZlozTekstRezerwy1({0, 1, 0, 1, 1, 4}), u"ZakNetto;ZakPrzedRb;PVatN;SprzBrutto;MetWprWartosc;PozSpDod"_s);

    // An empty text reads as the neutral values, which in turn write an empty text.
    const TUstawieniaRezerwy1 pusty = OdczytajTekstRezerwy1(QString());
    EXPECT_EQ(ZlozTekstRezerwy1(pusty), QString());
    EXPECT_EQ(pusty.KwotyZakupu, 2);
    EXPECT_EQ(pusty.PoziomCen, 1);

    struct TPrzypadek {
        QString Tekst;
        // A pointer to the member lets each row of the table name the one setting it checks.
        int TUstawieniaRezerwy1::*Pole;
        int Wartosc;
    };
    // When two markers of one setting meet, their position does not decide: ZakBrutto wins from
    // second place, MetWprCena from first. Unknown words are passed over, and a setting without a
    // marker stays neutral.
    const TPrzypadek przypadki[] = {
        {u"zakbrutto"_s, &TUstawieniaRezerwy1::KwotyZakupu, 1},
        {u"ZakNetto;ZakBrutto"_s, &TUstawieniaRezerwy1::KwotyZakupu, 1},
        {u"MetWprCena;MetWprWartosc"_s, &TUstawieniaRezerwy1::MetodaWprowadzania, 0},
        {u"PozSpHurt;PozSpDod"_s, &TUstawieniaRezerwy1::PoziomCen, 4},
        {u"Inny;PVatN"_s, &TUstawieniaRezerwy1::PrzeliczanieVat, 0},
        {u"Inny"_s, &TUstawieniaRezerwy1::CenyZakupu, 2},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(OdczytajTekstRezerwy1(p.Tekst).*p.Pole, p.Wartosc) << p.Tekst.toStdString();

    // Every marker is read in either case and among other letters; a letter outside ASCII that folds to one
    // of a marker's (the Kelvin sign to "k") matches it as the library's comparison has it.
    const TUstawieniaRezerwy1 ustawienia[] = {{1, 1, 1, 1, 0, 4}, {0, 0, 0, 0, 1, 3}, {1, 0, 1, 0, 0, 2}};
    for (const TUstawieniaRezerwy1& u : ustawienia) {
        const QString tekst = ZlozTekstRezerwy1(u);
        // The last variant puts "x" right before the first marker with no separator, so markers
        // are found inside the text and not by splitting it at semicolons. Writing the settings
        // again must give back the standard spelling.
        for (const QString& inny : {tekst.toLower(), tekst.toUpper(), u"ą;"_s + tekst.toUpper(), u"x"_s + tekst})
            EXPECT_EQ(ZlozTekstRezerwy1(OdczytajTekstRezerwy1(inny)), tekst) << inny.toStdString();
    }
    EXPECT_EQ(OdczytajTekstRezerwy1(u"Za\u212ABrutto"_s).KwotyZakupu, 1);

    // The settings as the text written keeps them, for every value a setting may be given and some it may not.
    const auto pola = [](const TUstawieniaRezerwy1& u) {
        return std::array<int, 6>{u.KwotyZakupu,    u.CenyZakupu,         u.PrzeliczanieVat,
                                  u.KwotySprzedazy, u.MetodaWprowadzania, u.PoziomCen};
    };
    int TUstawieniaRezerwy1::* const ustawienia6[] = {
        &TUstawieniaRezerwy1::KwotyZakupu,    &TUstawieniaRezerwy1::CenyZakupu,
        &TUstawieniaRezerwy1::PrzeliczanieVat, &TUstawieniaRezerwy1::KwotySprzedazy,
        &TUstawieniaRezerwy1::MetodaWprowadzania, &TUstawieniaRezerwy1::PoziomCen};
    // The range runs past the values in use at both ends. What ZapisaneUstawieniaRezerwy1 predicts
    // must match an actual write followed by a read, whatever the number.
    for (int v = -1; v <= 5; ++v)
        for (int TUstawieniaRezerwy1::*pole : ustawienia6) {
            // Built anew on each pass, so that just one setting differs from the base.
            TUstawieniaRezerwy1 u{0, 1, 2, 1, 0, 3};
            u.*pole = v;
            EXPECT_EQ(pola(ZapisaneUstawieniaRezerwy1(u)), pola(OdczytajTekstRezerwy1(ZlozTekstRezerwy1(u)))) << v;
        }
    // A marker lacking its last letter is not recognised, and the setting stays at 2.
    EXPECT_EQ(OdczytajTekstRezerwy1(u"ZakBrutt"_s).KwotyZakupu, 2);
}

TEST(Rezerwa2, BlockAndArticleCounter)
{
    EXPECT_EQ(ZlozTekstRezerwy2(false, 0), QString());
    EXPECT_EQ(ZlozTekstRezerwy2(true, 0), u"BlokDost"_s);
    EXPECT_EQ(ZlozTekstRezerwy2(false, 17), u"ArtCnt:17"_s);
    EXPECT_EQ(ZlozTekstRezerwy2(true, 17), u"BlokDost;ArtCnt:17"_s);
    // The counter is written when it is above zero. A negative one is left out, just like 0.
    EXPECT_EQ(ZlozTekstRezerwy2(true, -4), u"BlokDost"_s);

    struct TPrzypadek {
        QString Tekst;
        bool Blokada;
        int Licznik;
    };
    // Spaces before the number are skipped and reading stops at the first character that is no
    // digit, so " 12x" gives 12 and "x5" gives 0. A negative number becomes 0, and the order of
    // the two parts does not matter.
    const TPrzypadek przypadki[] = {
        {u"ArtCnt: 12x;BlokDost"_s, true, 12}, {u"ArtCnt:-3"_s, false, 0}, {u"ArtCnt:"_s, false, 0},
        {u"BLOKDOST"_s, true, 0},              {u"artcnt:5"_s, false, 5},  {u"ArtCnt:x5"_s, false, 0},
        {QString(), false, 0},
    };
    for (const TPrzypadek& p : przypadki) {
        // Both start with a value other than the expected one, so the call has to write them even
        // when the text is empty.
        bool blokada = !p.Blokada;
        int licznik = -1;
        OdczytajTekstRezerwy2(p.Tekst, blokada, licznik);
        EXPECT_EQ(blokada, p.Blokada) << p.Tekst.toStdString();
        EXPECT_EQ(licznik, p.Licznik) << p.Tekst.toStdString();
    }
}

TEST(OkresRozliczeniowy, KindAndLength)
{
    // A negative length is stored as 0.
    EXPECT_EQ(ZlozOkresRozliczeniowy(1, -5), u"1;0"_s);
    EXPECT_EQ(ZlozOkresRozliczeniowy(2, 1), u"2;1"_s);
    struct TPrzypadek {
        QString Tekst;
        int Rodzaj, Dlugosc;
    };
    // The two parts are read independently: an unknown kind such as 3 or "x" becomes 0 while the
    // length beside it is kept, and a missing or unreadable length becomes 0 while the kind stays.
    const TPrzypadek przypadki[] = {{u"2;14"_s, 2, 14}, {u"3;10"_s, 0, 10}, {u"1"_s, 1, 0},
                                    {QString(), 0, 0},  {u"x;15"_s, 0, 15}, {u"1;ab"_s, 1, 0}};
    for (const TPrzypadek& p : przypadki) {
        int rodzaj = -1, dlugosc = -1;
        OdczytajOkresRozliczeniowy(p.Tekst, rodzaj, dlugosc);
        EXPECT_EQ(rodzaj, p.Rodzaj) << p.Tekst.toStdString();
        EXPECT_EQ(dlugosc, p.Dlugosc) << p.Tekst.toStdString();
    }
}

TEST(Data8, YearMonthDayWithoutTime)
{
    EXPECT_EQ(FormatujDate8(TDateTime()), QString());
    // 0.75 is a time of day with no day part, so it counts as no date.
    EXPECT_EQ(FormatujDate8(TDateTime(0.75)), QString());
    // Noon on 9 March 2024. The half day is lost in the text, so reading it back gives midnight.
    const TDateTime data = TDateTime::EncodeDate(2024, 3, 9) + 0.5;
    EXPECT_EQ(FormatujDate8(data), u"20240309"_s);
    EXPECT_EQ(OdczytajDate8(u"20240309"_s), TDateTime::EncodeDate(2024, 3, 9));
    EXPECT_EQ(OdczytajDate8(QString()), TDateTime());
    EXPECT_EQ(OdczytajDate8(u"nie data"_s), TDateTime());
}

TEST(SlownikiKontrahenta, ConsentFormsDocumentKindsAndLogistics)
{
    int kod = -1;
    QString opis;
    // With the flag set the list ends at position 7, which gives code 0. Without it the same
    // position gives code 8, one more than the position, and the list goes on.
    ASSERT_TRUE(PodajFormeZgody(7, true, kod, opis));
    EXPECT_EQ(kod, 0);
    EXPECT_EQ(opis, u"inny sposób"_s);
    ASSERT_TRUE(PodajFormeZgody(7, false, kod, opis));
    EXPECT_EQ(kod, 8);
    EXPECT_FALSE(PodajFormeZgody(8, true, kod, opis));
    ASSERT_TRUE(PodajFormeZgody(8, false, kod, opis));
    EXPECT_EQ(kod, 9);
    // A refused position also clears both results, which still held code 9 and its description
    // from the call before.
    for (int pozycja : {10, -1}) {
        EXPECT_FALSE(PodajFormeZgody(pozycja, false, kod, opis));
        EXPECT_EQ(kod, 0);
        EXPECT_EQ(opis, QString());
    }
    // Unlike the search by position, an unknown code still gets a description, the general one.
    for (int k : {0, 10, -5})
        EXPECT_EQ(PodajOpisFormyZgody(k), u"inny sposób"_s);
    EXPECT_EQ(PodajOpisFormyZgody(3), u"na piśmie jako załącznik w Email"_s);

    // The flag changes the name of kind 0, while an unknown kind gives an empty text even with the
    // flag set.
    EXPECT_EQ(PodajNazweTypuDokOdbiorcy(0, true), u"domyślny dok."_s);
    EXPECT_EQ(PodajNazweTypuDokOdbiorcy(0, false), u"Brak"_s);
    EXPECT_EQ(PodajNazweTypuDokOdbiorcy(8, false), u"Faktura do paragonu"_s);
    EXPECT_EQ(PodajNazweTypuDokOdbiorcy(9, true), QString());
    EXPECT_EQ(PodajNazwePochodzenia(0), u"Sklep internetowy"_s);
    EXPECT_EQ(PodajNazwePochodzenia(1), QString());
    EXPECT_EQ(NazwaRodzajuWspolpracy(3), u"centrala zatwierdzony"_s);
    EXPECT_EQ(NazwaRodzajuWspolpracy(5), QString());

    TMacSetOfIntegers znaczenia;
    // A leftover entry, which the call has to remove. Fifteen different numbers from 63 to 77 make
    // an unbroken run, so the 5 would upset both the count and the first value.
    znaczenia.Add(5);
    PodajZnaczeniaDanychLogistycznych(znaczenia);
    ASSERT_EQ(znaczenia.GetCount(), 15);
    EXPECT_EQ(znaczenia.GetValues(0), 63);
    EXPECT_EQ(znaczenia.GetValues(14), 77);
}

TEST(OpcjeReplikacjiKth, NamesValueTextsDefaultsAndBits)
{
    // 69 is one past the last option. The description falls back to question marks, while the
    // identifier is empty, as it also is for option 38, which does have a description.
    EXPECT_EQ(PodajNazweOpcjiReplikacjiKth(69, false), u"???"_s);
    EXPECT_EQ(PodajNazweOpcjiReplikacjiKth(69, true), QString());
    EXPECT_EQ(PodajNazweOpcjiReplikacjiKth(38, true), QString());
    EXPECT_EQ(PodajNazweOpcjiReplikacjiKth(38, false), u"modyfikacja nazwy konta"_s);
    // These identifiers are compared letter by letter, so a change in their spelling fails here.
    EXPECT_EQ(PodajNazweOpcjiReplikacjiKth(67, true), u"ReplKthNrKlenvar"_s);
    EXPECT_EQ(PodajNazweOpcjiReplikacjiKth(34, true), u"ReplDaneLogisyczne"_s);

    // The wording for on and off differs between options. A number outside the list still gets the
    // general text.
    EXPECT_EQ(PodajOpisUstawieniaReplikacjiKth(60, true), u"tylko w centrali"_s);
    EXPECT_EQ(PodajOpisUstawieniaReplikacjiKth(45, false), u"w sklepie"_s);
    EXPECT_EQ(PodajOpisUstawieniaReplikacjiKth(40, false), u"w sklepie bez nadpisania danych w centrali"_s);
    EXPECT_EQ(PodajOpisUstawieniaReplikacjiKth(36, false), u"w sklepie i w centrali"_s);
    EXPECT_EQ(PodajOpisUstawieniaReplikacjiKth(99, true), u"w centrali"_s);

    // Without stored options the default applies: on for 38 to 45, 48 and 60, off for the rest.
    // The loop includes -1 and 69, which lie outside the list and count as off.
    for (int i = -1; i <= 69; ++i) {
        const bool domyslnie = (i >= 38 && i <= 45) || i == 48 || i == 60;
        EXPECT_EQ(CzyOpcjaReplikacjiKthWlaczona(i, nullptr, true), domyslnie) << i;
    }

    TQORReplPolaKth opcje;
    DodajOpcjeReplikacjiKth(opcje, 68);
    // Option 68 is 8 * 8 + 4, so it sits in byte 8 at bit 4.
    EXPECT_EQ(opcje.Bajty[8], 1u << 4);
    // Copied before the two calls with numbers outside 0 to 68, which must change no bit.
    const TQORReplPolaKth przed = opcje;
    DodajOpcjeReplikacjiKth(opcje, 69);
    DodajOpcjeReplikacjiKth(opcje, -1);
    EXPECT_EQ(opcje, przed);
    DodajOpcjeReplikacjiKth(opcje, 9);
    // Option 9 is 8 + 1: byte 1, bit 1, hence the value 2.
    EXPECT_EQ(opcje.Bajty[1], 2u);
    EXPECT_TRUE(opcje.Zawiera(9));
    WyczyscOpcjeReplikacjiKth(opcje);
    EXPECT_EQ(opcje, TQORReplPolaKth());
}

} // namespace
