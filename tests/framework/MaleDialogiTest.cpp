/*
 * Drives small dialogs as a user would and checks what they show, hold and give back. Some tests
 * build a window directly, feed its fields through Wpisz and read its members. Others call the
 * function that opens the dialog; the action handed to PodczasOkna beforehand works on the window
 * while that call waits. Results return through the caller's variables, which must stay as they
 * were after Anuluj. TOdpowiedzi objects collect the messages raised while they exist, so they are
 * created before the window that may raise one.
 */
#include "framework/ui/FmQORDataZCzasem.h"
#include "framework/ui/FmQORFiltrNazwyTowaru.h"
#include "framework/ui/FmQORIloscCena.h"
#include "framework/ui/FmQORPageRange.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <climits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using namespace OknaTestowe;

class MaleDialogi : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before every test, so the tests share this
    // setting.
    static void SetUpTestSuite() { UstawKatalogUstawien(); }

    // Types into a field as the user does and leaves it.
    template <class T> static void Wpisz(T& okno, QLineEdit* pole, const QString& tekst)
    {
        // setText does not count as user editing in Qt, so the window is told of the change
        // explicitly. The text must be in place first, because ZmianaKontrolki takes what the
        // field then holds.
        pole->setText(tekst);
        okno.ZmianaKontrolki(pole);
    }
    template <class T> static void Kliknij(T& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
};

TEST_F(MaleDialogi, ZakresStronIKopie)
{
    // With no pages at all the given range 3 to 7 is dropped, and both fields show page 1.
    TFmQORPageRange zeroStron(nullptr, 3, 7, 0, false, 250);
    zeroStron.DostosujWszystkieKontrolki();
    EXPECT_EQ(zeroStron.EdOdStrony->text(), QStringLiteral("1"));
    EXPECT_EQ(zeroStron.EdDoStrony->text(), QStringLiteral("1"));
    // Copies given are shown as they came until the field is taken.
    EXPECT_EQ(zeroStron.EdIleKopii->text(), QStringLiteral("250"));

    // Pages are held from 0 and shown from 1. A start of 5 past the end of 2 is pulled down to the
    // end, so both become 2.
    TFmQORPageRange okno(nullptr, 5, 2, 10, false, 1);
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.OdStrony, 2);
    EXPECT_EQ(okno.DoStrony, 2);
    // The steps build on one another, each starting from the state the last one left. Typing 8 as
    // the first page gives 7 and pushes the end up from 2 to 7; typing 3 as the last page gives 2
    // and pulls the start back down. Text that is no number keeps the value: abc leaves 2, x
    // leaves 100 copies.
    const struct {
        QLineEdit* Pole;
        QString Tekst;
        int Od;
        int Do;
        int Kopie;
    } kroki[] = {
        {okno.EdOdStrony, QStringLiteral("0"), 0, 2, 1},
        {okno.EdOdStrony, QStringLiteral("-4"), 0, 2, 1},
        {okno.EdOdStrony, QStringLiteral("8"), 7, 7, 1},
        {okno.EdDoStrony, QStringLiteral("3"), 2, 2, 1},
        {okno.EdDoStrony, QStringLiteral("99"), 2, 9, 1},
        {okno.EdOdStrony, QStringLiteral("abc"), 2, 9, 1},
        {okno.EdIleKopii, QStringLiteral("250"), 2, 9, 100},
        {okno.EdIleKopii, QStringLiteral("x"), 2, 9, 100},
        {okno.EdIleKopii, QStringLiteral("0"), 2, 9, 1},
    };
    for (const auto& k : kroki) {
        Wpisz(okno, k.Pole, k.Tekst);
        EXPECT_EQ(okno.OdStrony, k.Od) << k.Tekst.toStdString();
        EXPECT_EQ(okno.DoStrony, k.Do) << k.Tekst.toStdString();
        EXPECT_EQ(okno.IleKopii, k.Kopie) << k.Tekst.toStdString();
        // The fields are written back after each step, so a refused or limited entry does not stay
        // visible: after abc the field shows 3 again, after 99 it shows 10.
        EXPECT_EQ(okno.EdOdStrony->text(), QString::number(k.Od + 1));
        EXPECT_EQ(okno.EdDoStrony->text(), QString::number(k.Do + 1));
    }
}

// A whole number typed into a field that keeps its value when the text is no number: the grouped form
// reads, a number past what an int holds stops at its largest value (and one less than it may still be
// taken from it), and what is no whole number, a fraction among them, gives the default. A field that
// takes no number past what an int holds is told so; a field's length takes its bounds as a clerk types
// them.
TEST_F(MaleDialogi, LiczbaZPolaCzytaJakKazdePoleLiczbowe)
{
    // The default is 7, a digit found in none of the texts, so a 7 can only mean that the text was
    // refused. Thus -0,5 is refused and not cut to 0, while 12,00 counts as the whole number 12.
    const struct {
        QString Tekst;
        int Liczba;
    } przypadki[] = {
        {u"1 234"_s, 1234},       {u" 1\u00A0234 "_s, 1234}, {u"3000000000"_s, INT_MAX},
        {u"-3000000000"_s, -INT_MAX}, {u"1e300"_s, 7},       {u"inf"_s, 7},
        {u"nan"_s, 7},            {u"-1"_s, -1},             {u"abc"_s, 7},
        {u""_s, 7},               {u" 42 "_s, 42},           {u"12 34"_s, 7},
        {u"12,5"_s, 7},           {u"-0,5"_s, 7},            {u"12,00"_s, 12},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaZPola(p.Tekst, 7), p.Liczba) << p.Tekst.toStdString();
    // Unlike LiczbaZPola, this reader does not stop at a limit: it takes the full int range,
    // INT_MIN included, and gives no value one step beyond it.
    EXPECT_EQ(CalkowitaZPola(u"2 147 483 647"_s), INT_MAX);
    EXPECT_EQ(CalkowitaZPola(u"-2147483648"_s), INT_MIN);
    for (const QString& nic : {u"2147483648"_s, u"-2147483649"_s, u"12,5"_s, u"abc"_s, u""_s, u"1e3"_s})
        EXPECT_FALSE(CalkowitaZPola(nic).has_value()) << nic.toStdString();
    // The length counts the grouping blanks and the minus of the longer bound: 9 999 takes 5
    // characters, -999 999 takes 8 and 2 147 483 647 takes 13.
    EXPECT_EQ(DlugoscPolaLiczby(0, 999), 3);
    EXPECT_EQ(DlugoscPolaLiczby(0, 9999), 5);
    EXPECT_EQ(DlugoscPolaLiczby(-1, 9999), 5);
    EXPECT_EQ(DlugoscPolaLiczby(-999'999, 0), 8);
    EXPECT_EQ(DlugoscPolaLiczby(0, INT_MAX), 13);

    // In a window: a page past the last is the last page, a copies count past 100 is 100.
    TFmQORPageRange okno(nullptr, 0, 9, 10, false, 3);
    okno.DostosujWszystkieKontrolki();
    Wpisz(okno, okno.EdDoStrony, u"1 234"_s);
    EXPECT_EQ(okno.DoStrony, 9);
    // Moves the end off page 9 first; otherwise the next check would pass even if the huge number
    // were ignored.
    Wpisz(okno, okno.EdDoStrony, u"5"_s);
    Wpisz(okno, okno.EdDoStrony, u"3000000000"_s);
    EXPECT_EQ(okno.DoStrony, 9);
    // The number reads as -2147483647, and the one taken off for counting from 0 still fits an
    // int. The page is then held at the first one, 0.
    Wpisz(okno, okno.EdOdStrony, u"-3000000000"_s);
    EXPECT_EQ(okno.OdStrony, 0);
    Wpisz(okno, okno.EdIleKopii, u"3000000000"_s);
    EXPECT_EQ(okno.IleKopii, 100);
}

TEST_F(MaleDialogi, ZakresStronOKIAnuluj)
{
    int od = 0, d = 4, kopie = 2;
    // The action has to be set before PokazZakresStron is called, since that call returns only
    // once the window is closed.
    PodczasOkna<TFmQORPageRange>([](TFmQORPageRange& okno) {
        // The last argument, true, turns the window into the export form: the copies field is
        // hidden and the label speaks of export.
        EXPECT_TRUE(okno.EdIleKopii->isHidden());
        EXPECT_EQ(okno.LblOdStrony->text(), QStringLiteral("Eksport &od strony"));
        okno.EdOdStrony->setText(QStringLiteral("2"));
        // Moving the focus leaves the first field before Return is pressed, and the typed 2 comes
        // back as page index 1.
        okno.EdDoStrony->setFocus();
        Klawisz(&okno, Qt::Key_Return);
    });
    EXPECT_TRUE(PokazZakresStron(od, d, 5, kopie, true));
    EXPECT_EQ(od, 1);
    EXPECT_EQ(d, 4);

    PodczasOkna<TFmQORPageRange>([](TFmQORPageRange& okno) {
        okno.EdIleKopii->setText(QStringLiteral("7"));
        Kliknij(okno, "Anuluj");
    });
    // The 7 typed for copies is thrown away with Anuluj: the call returns false and the caller
    // still has 2.
    EXPECT_FALSE(PokazZakresStron(od, d, 5, kopie, false));
    EXPECT_EQ(kopie, 2);
}

// No starting value is given, so the window opens on today's date. Only an end of period with a
// time gets 23:59; without the time field even an end stays at midnight.
TEST_F(MaleDialogi, DataICzasOtwarcie)
{
    const TDateTime dzis = TDateTime::Today();
    const struct {
        bool Koniec, Poczatek, ZCzasem;
        double Pora;
    } przypadki[] = {
        {true, false, true, TDateTime::EncodeTime(23, 59, 0).Value()},
        {false, true, true, 0},
        {false, false, true, 0},
        {true, false, false, 0},
    };
    for (const auto& p : przypadki) {
        TFmQORDataZCzasem okno(nullptr, QString(), p.Koniec, p.Poczatek, p.ZCzasem, false, false, TDateTime());
        // A date and time is a number of days whose fraction is the time of day, so 23:59 adds
        // 1439/1440.
        EXPECT_DOUBLE_EQ(okno.Wartosc.Value(), dzis.Value() + p.Pora);
        EXPECT_EQ(okno.MEdGodz->isHidden(), !p.ZCzasem);
    }
}

TEST_F(MaleDialogi, DataICzasGodzinaMinutaIData)
{
    const TDateTime poczatek = TDateTime::EncodeDate(2024, 3, 10) + TDateTime::EncodeTime(7, 5, 0).Value();
    TFmQORDataZCzasem okno(nullptr, QStringLiteral("Koniec okresu"), false, false, true, false, true, poczatek);
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Koniec okresu"));
    EXPECT_EQ(okno.MEdGodz->text(), QStringLiteral("07"));
    // Reads the window's value anew at each call, so it follows the changes made below.
    auto czas = [&] { return okno.Wartosc.ToQTime(); };
    // An hour past the day is held at 23, the up button does not wrap round to 0, and letters
    // leave the hour alone. The minutes behave alike at the lower end: the down button stays at 0.
    Wpisz(okno, okno.MEdGodz, QStringLiteral("25"));
    EXPECT_EQ(czas().hour(), 23);
    okno.MEdGodzButtonClick(true);
    EXPECT_EQ(czas().hour(), 23);
    Wpisz(okno, okno.MEdGodz, QStringLiteral("ab"));
    EXPECT_EQ(czas().hour(), 23);
    Wpisz(okno, okno.MEdMin, QStringLiteral("0"));
    okno.MEdMinButtonClick(false);
    EXPECT_EQ(czas().minute(), 0);
    // Another date keeps the typed time; the same date changes nothing.
    okno.DtpData->setDate(QDate(2024, 3, 12));
    okno.ZmianaKontrolki(okno.DtpData);
    EXPECT_EQ(okno.Wartosc.ToQDate(), QDate(2024, 3, 12));
    EXPECT_EQ(czas(), QTime(23, 0));

    // A window for the end of a period behaves differently: with no time typed, picking another
    // date sets 23:59 in place of the 07:05 it was opened with.
    TFmQORDataZCzasem koniec(nullptr, QString(), true, false, true, false, true, poczatek);
    koniec.DtpData->setDate(QDate(2024, 3, 11));
    koniec.ZmianaKontrolki(koniec.DtpData);
    EXPECT_EQ(koniec.Wartosc.ToQTime(), QTime(23, 59));
}

TEST_F(MaleDialogi, DataICzasWynik)
{
    // The added 0.5 is noon; it shows below whether the time of day survives.
    TDateTime wartosc = TDateTime::EncodeDate(2024, 1, 2) + 0.5;
    bool ustawiona = true;
    PodczasOkna<TFmQORDataZCzasem>([](TFmQORDataZCzasem& okno) {
        // Clearing the box is an answer too: the call still returns true, the flag comes back
        // false and the date with its noon is not touched.
        okno.CbDataCzas->setChecked(false);
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(WybierzDateICzas(wartosc, ustawiona, true, QString(), false, false, true));
    EXPECT_FALSE(ustawiona);
    EXPECT_DOUBLE_EQ(wartosc.Value(), TDateTime::EncodeDate(2024, 1, 2).Value() + 0.5);

    PodczasOkna<TFmQORDataZCzasem>([](TFmQORDataZCzasem& okno) { Kliknij(okno, "OK"); });
    // Opened without the time field, OK gives back the bare date and drops the noon. The flag,
    // false from the call before, becomes true.
    EXPECT_TRUE(WybierzDateICzas(wartosc, ustawiona, false, QString(), false, false, false));
    EXPECT_TRUE(ustawiona);
    EXPECT_DOUBLE_EQ(wartosc.Value(), TDateTime::EncodeDate(2024, 1, 2).Value());
}

TEST_F(MaleDialogi, IloscICenaWOpakowaniach)
{
    // Makes this window the one that PodajIloscICene opens, so it has to come before the first
    // call of it.
    TFmQORIloscCena::Zarejestruj();
    TIloscICena dane;
    // Twelve units in packs of six are shown as 2 packs; typing 3 gives back 3 * 6 = 18 units.
    dane.Ilosc = *Currency::FromString(u"12");
    dane.IleWZgrzewce = *Currency::FromString(u"6");
    dane.Cena = *Currency::FromString(u"2.5");
    dane.RodzajWzorca = 1;
    dane.Precyzja = 3;
    PodczasOkna<TFmQORIloscCena>([](TFmQORIloscCena& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Ilość i cena towaru na wzorcu"_s);
        EXPECT_EQ(okno.MEdIlosc->text(), u"2"_s) << "packs of six, whole";
        EXPECT_EQ(okno.MEdIloscWZgrzewce->text(), u"6"_s);
        EXPECT_EQ(okno.LblIloscZgrzewek->text(), u"Ilość opakowań zbiorczych:"_s);
        EXPECT_TRUE(okno.MEdCena->isHidden()) << "a purchase price only for those allowed to see it";
        EXPECT_TRUE(okno.LblNBCenaZgrzewki->isHidden());
        Wpisz(okno, okno.MEdIlosc, u"3"_s);
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(PodajIloscICene(dane));
    EXPECT_EQ(dane.Ilosc, *Currency::FromString(u"18"));
    EXPECT_EQ(dane.Cena, *Currency::FromString(u"2.5")) << "a hidden price comes back unchanged";

    // Seven units fill no whole pack: left as shown they come back as seven, a typed count replaces them.
    dane.Ilosc = *Currency::FromString(u"7");
    PodczasOkna<TFmQORIloscCena>([](TFmQORIloscCena& okno) {
        EXPECT_EQ(okno.MEdIlosc->text(), u"1"_s);
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(PodajIloscICene(dane));
    EXPECT_EQ(dane.Ilosc, *Currency::FromString(u"7"));
    // Typing into the field is what makes the pack count binding: 2 * 6 = 12 replaces the 7 that
    // the untouched window had kept.
    PodczasOkna<TFmQORIloscCena>([](TFmQORIloscCena& okno) {
        Wpisz(okno, okno.MEdIlosc, u"2"_s);
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(PodajIloscICene(dane));
    EXPECT_EQ(dane.Ilosc, *Currency::FromString(u"12"));
}

TEST_F(MaleDialogi, IloscICenaNettoLubBrutto)
{
    TFmQORIloscCena::Zarejestruj();
    TIloscICena dane;
    dane.Ilosc = *Currency::FromString(u"18");
    dane.Cena = *Currency::FromString(u"10");
    // 2300 is a rate of 23 %. The net price 10 is shown as 10 * 1.23 = 12,30 gross, and the typed
    // 24,60 is kept as 24.60 / 1.23 = 20 net.
    dane.Stawka = 2300;
    dane.CenyBrutto = true;
    PodczasOkna<TFmQORIloscCena>([](TFmQORIloscCena& okno) {
        EXPECT_EQ(okno.LblIloscZgrzewek->text(), u"Ilość:"_s);
        EXPECT_TRUE(okno.MEdIloscWZgrzewce->isHidden());
        EXPECT_EQ(okno.MEdIlosc->text(), u"18"_s) << "a whole-number unit";
        EXPECT_EQ(okno.MEdCena->text(), u"12,30"_s);
        EXPECT_EQ(okno.LblNBCenaZgrzewki->text(), u"brutto"_s);
        Wpisz(okno, okno.MEdCena, u"24,60"_s);
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(PodajIloscICene(dane));
    EXPECT_EQ(dane.Cena, *Currency::FromString(u"20")) << "typed gross, kept net";

    // The same data is now shown net: the 20 stored by the previous window appears unchanged as
    // 20,00.
    dane.CenyBrutto = false;
    TOdpowiedzi odpowiedzi;
    PodczasOkna<TFmQORIloscCena>([](TFmQORIloscCena& okno) {
        EXPECT_EQ(okno.MEdCena->text(), u"20,00"_s);
        EXPECT_EQ(okno.LblNBCenaZgrzewki->text(), u"netto"_s);
        Wpisz(okno, okno.MEdIlosc, u"abc"_s);
        EXPECT_EQ(okno.MEdIlosc->text(), u"18"_s) << "the previous count comes back";
        Wpisz(okno, okno.MEdCena, u"12,30"_s);
        // The price 12,30 was already taken by the window, yet Anuluj must leave both the quantity
        // and the price of the caller's data alone.
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(PodajIloscICene(dane));
    EXPECT_EQ(dane.Ilosc, *Currency::FromString(u"18"));
    EXPECT_EQ(dane.Cena, *Currency::FromString(u"20"));
    EXPECT_FALSE(odpowiedzi.Pytania.empty()) << "a count that is no number is reported";
    // Clears the registration made at the start of the test.
    UstawOknoIlosciICeny({});
}

TEST_F(MaleDialogi, WyszukiwanieKontekstowe)
{
    // The dash matters: with digits only switched on it is what brings up the warning.
    QString tekst = QStringLiteral("12-34");
    bool cyfry = true;
    TOdpowiedzi odpowiedzi;
    PodczasOkna<TFmQORFiltrNazwyTowaru>([](TFmQORFiltrNazwyTowaru& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wyszukiwanie kontekstowe po Magazynie"));
        EXPECT_EQ(okno.LblFragment->text(), QStringLiteral("Tekst:"));
        EXPECT_TRUE(okno.PanUwaga->isHidden());
        // The short label brings the edit in to 60 and the digits-only box under it, "F5" at 36.
        EXPECT_EQ(okno.EdFragment->x(), 60);
        EXPECT_EQ(okno.CbTylkoCyfry->x(), 60);
        EXPECT_EQ(okno.LblTylkoCyfrySkrot->x(), 36);
        Kliknij(okno, "OK");
    });
    // A note made only of blanks counts as no note, so its panel stays hidden. The name given
    // after it completes the window title.
    ASSERT_TRUE(PokazWyszukiwanieKontekstowe(tekst, cyfry, QStringLiteral("Test"), nullptr, true, QStringLiteral("   "),
                                             QStringLiteral("Magazynie"), 3));
    // The digits-only box warns, yet the dialog closes with the text as typed.
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Uwzględnianie tylko cyfr"));
    EXPECT_EQ(tekst, QStringLiteral("12-34"));
    EXPECT_TRUE(cyfry);

    PodczasOkna<TFmQORFiltrNazwyTowaru>([](TFmQORFiltrNazwyTowaru& okno) {
        // An empty name gives the title its default ending, while a note with real text makes the
        // panel visible.
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wyszukiwanie kontekstowe po nazwie"));
        EXPECT_FALSE(okno.PanUwaga->isHidden());
        okno.EdFragment->setFocus();
        Klawisz(&okno, Qt::Key_Return);
    });
    EXPECT_TRUE(PokazWyszukiwanieKontekstowe(tekst, cyfry, QStringLiteral("Test"), nullptr, false,
                                             QStringLiteral("Uwaga!"), QString(), 7));
    // With the fifth argument false the digits-only flag comes back false, although it went in as
    // true.
    EXPECT_FALSE(cyfry);

    PodczasOkna<TFmQORFiltrNazwyTowaru>([](TFmQORFiltrNazwyTowaru& okno) {
        okno.EdFragment->setText(QStringLiteral("inny"));
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(PokazWyszukiwanieKontekstowe(tekst, cyfry, QStringLiteral("Test"), nullptr, true, QString(),
                                              QString(), 0));
    EXPECT_EQ(tekst, QStringLiteral("12-34"));

    // The tax number: the edit from 50, the digits-only row as the form has it, the warning in italics.
    PodczasOkna<TFmQORFiltrNazwyTowaru>([](TFmQORFiltrNazwyTowaru& okno) {
        // For kind 4 the given name is the whole title, not the ending of the usual one, and the
        // label asks for a NIP.
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("NIP nowego kontrahenta"));
        EXPECT_EQ(okno.LblFragment->text(), QStringLiteral("NIP:"));
        EXPECT_EQ(okno.EdFragment->x(), 50);
        EXPECT_EQ(okno.LblTylkoCyfrySkrot->x(), 8);
        EXPECT_TRUE(okno.LblUwaga->fontInfo().italic());
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(PokazWyszukiwanieKontekstowe(tekst, cyfry, QStringLiteral("Test"), nullptr, true,
                                              QStringLiteral("Podaj NIP"),
                                              QStringLiteral("NIP nowego kontrahenta"), 4));
}

TEST_F(MaleDialogi, NipBlokowanyZostajeWOknie)
{
    // The check reports two things: sprawdzono says that the number could be checked, and the
    // returned false that it is wrong.
    TKontrolaNIP kontrola{2, [](const QString&, bool& sprawdzono) {
                              sprawdzono = true;
                              return false;
                          }};
    TOdpowiedzi odpowiedzi;
    TFmQORFiltrNazwyTowaru okno(nullptr);
    okno.RodzajWyszukiwania = 4;
    // The window gets only a pointer, so kontrola is declared before it and outlives it.
    okno.KontrolaNIP = &kontrola;
    okno.EdFragment->setText(QStringLiteral("1234567890"));
    Kliknij(okno, "OK");
    // A modal result of 0 means that OK did not close the window; the clerk stays in it with the
    // message shown.
    EXPECT_EQ(okno.PodajWynikModalny(), 0);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Numer NIP jest nieprawidłowy."));
    // With the check taken away the same number goes through and the result becomes 1, so it was
    // the check alone that held the window open.
    okno.KontrolaNIP = nullptr;
    Kliknij(okno, "OK");
    EXPECT_EQ(okno.PodajWynikModalny(), 1);
}

} // namespace
