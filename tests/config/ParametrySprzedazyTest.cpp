// Sales, purchase and till parameters: settings refused while another is on or off, questions with their
// answers, repaired readings, readable texts, and the escaping of a record field.

#include "config/DmQORWDWykazy.h"
#include "framework/Kodowanie.h"
#include "platform/korvel/MCfgParam.h"
#include "tests/config/WykazyTest.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QColor>
#include <QLocale>

namespace
{

// The module is built in the role outside any network, on a database that the base fixture
// prepares for each engine in turn.
class ParametrySprzedazy : public WykazyTest
{
protected:
    void SetUp() override
    {
        WykazyTest::SetUp();
        // The base set-up can skip the test, and then the module is left empty and not built.
        // TearDown copes with that, as resetting an empty pointer does nothing.
        if (!IsSkipped())
            Wykazy = UtworzWRoli(PozaSiecia);
    }
    void TearDown() override
    {
        // The module goes first because it works on the database that the base fixture takes down
        // next.
        Wykazy.reset();
        WykazyTest::TearDown();
    }
    TMCfgParam& P(int numer) { return *Wykazy->PodajParametr(numer); }

    TModul Wykazy;
};
TRELVO_NA_OBU_SILNIKACH(ParametrySprzedazy);

TEST_P(ParametrySprzedazy, ChoicesRefusedAskedOrStored)
{
    // Each row gives the related parameters to set beforehand, the parameter and the choice made,
    // the queued answers (6 is Yes, 7 is No), the headings of the boxes expected, and the value
    // read at the end.
    const struct {
        std::vector<std::pair<int, int>> Powiazane;
        int Numer;
        int Indeks;
        std::deque<int> Odpowiedzi;
        QStringList Pudelka;
        int Zapisane;
    } wiersze[] = {
        {{}, 598, 1, {7}, {"Raport kasowy|52"}, 0},
        {{}, 598, 1, {6}, {"Raport kasowy|52"}, 1},
        {{}, 598, 2, {}, {}, 2},
        {{}, 576, 1, {}, {}, 1},
        {{}, 576, 5, {}, {}, 0},
        {{}, 215, 2, {}, {"UWAGA!|48"}, 0},
        {{}, 215, 3, {}, {}, 3},
        {{{577, 1}}, 639, 1, {}, {"UWAGA!|48"}, 0},
        {{{577, 0}}, 640, 1, {}, {}, 1},
        {{{626, 0}}, 329, 1, {}, {"Błędne ustawienie parametru|48"}, 0},
        {{{626, 1}}, 329, 1, {}, {}, 1},
        // The payer's terms and the 15000 zł transfer block lock each other, in sales and in purchases.
        {{{291, 0}, {295, 1}}, 291, 0, {}, {"UWAGA!|48"}, 1},
        {{{291, 0}, {295, 0}}, 295, 1, {}, {"UWAGA!|48"}, 0},
        {{{291, 1}, {295, 0}}, 295, 1, {}, {}, 1},
        {{{178, 0}, {179, 1}}, 178, 0, {}, {"UWAGA!|48"}, 1},
        {{{178, 0}, {179, 0}}, 179, 1, {}, {"UWAGA!|48"}, 0},
        {{{178, 1}, {179, 0}}, 178, 0, {}, {}, 0},
    };
    for (const auto& w : wiersze) {
        for (const auto& [numer, wartosc] : w.Powiazane)
            P(numer).SetAsInteger(wartosc);
        // Set after the related ones, so it overrides a value the row gives to the same parameter:
        // in the last row 178 becomes 1 and then 0. A refused choice may still change the number:
        // 291 stands at 0 here and reads 1 once the 0 is refused.
        P(w.Numer).SetAsInteger(0);
        Odpowiedzi odpowiedzi(w.Odpowiedzi);
        // The text is empty and the choice goes by its index. The margin test does the reverse and
        // passes a text with the index -1.
        P(w.Numer).SetText(QString(), w.Indeks);
        SCOPED_TRACE(testing::Message() << "parametr " << w.Numer << ", wybór " << w.Indeks);
        EXPECT_EQ(odpowiedzi.Naglowki(), w.Pudelka);
        EXPECT_EQ(P(w.Numer).GetAsInteger(), w.Zapisane);
    }

    Odpowiedzi odpowiedzi;
    P(291).SetAsInteger(0);
    P(295).SetAsInteger(1);
    P(291).SetText(QString(), 0);
    P(215).SetText(QString(), 2);
    // Asserted because the lines below index the list, which would be out of range if a box were
    // missing.
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pudelka[0],
              "UWAGA!|Zmiana wartości parametru nie jest możliwa, gdy włączony parametr\r\n \"Blokada formy płatności "
              "\"przelew\", kiedy suma transakcji w okresie rozliczeniowym z kontrahentem przekracza 15000 zł\".|48");
    EXPECT_EQ(odpowiedzi.Pudelka[1], "UWAGA!|Nie można ustawić opcji \"dokument przychodowy - uznane "
                                     "reklamacje\"\nTaki podtyp można wygenerować tylko z dokumentu reklamacji.|48");
}

TEST_P(ParametrySprzedazy, ReadingsRepairStoredValues)
{
    // A null text means that the string form is not compared for that row.
    const struct {
        int Numer;
        const char* Zapisany;
        int Liczba;
        const char* Tekst;
    } odczyty[] = {
        {349, "7", 7, "07"},   {349, "150", 99, "99"},   {350, "x", 0, "00"},    {215, "2", 0, nullptr},
        {215, "3", 3, nullptr}, {81, "12000", 9999, nullptr}, {508, "x", 0, nullptr}, {81, "-4", 0, nullptr},
    };
    for (const auto& o : odczyty) {
        // SetValue puts the raw text in, so the repair happens on reading: 150 reads 99, 12000
        // reads 9999, and both -4 and "x" read 0.
        P(o.Numer).SetValue(QString::fromLatin1(o.Zapisany));
        EXPECT_EQ(P(o.Numer).GetAsInteger(), o.Liczba) << o.Numer << " " << o.Zapisany;
        if (o.Tekst) {
            EXPECT_EQ(P(o.Numer).GetAsString(), QLatin1String(o.Tekst)) << o.Numer;
        }
    }
    // The network identifier steps within 00..99.
    TMCfgParam& siec = P(349);
    // The flag passed to the button gives the direction, false for up and true for down. At either
    // end the value stays put and does not wrap round: 99 up stays 99, 00 down stays 00.
    bool wDol = false;
    siec.SetValue(QStringLiteral("99"));
    siec.OnBtnClick(siec, wDol);
    EXPECT_EQ(siec.GetValue(), "99");
    wDol = true;
    siec.SetValue(QStringLiteral("00"));
    siec.OnBtnClick(siec, wDol);
    EXPECT_EQ(siec.GetValue(), "00");
    // Writing a number pads it to two digits, so 5 is stored as "05".
    siec.SetAsInteger(5);
    EXPECT_EQ(siec.GetValue(), "05");

    // FIFO price levels read 0 while the outside settlement is on.
    P(639).SetValue(QStringLiteral("1"));
    P(577).SetValue(QStringLiteral("1"));
    EXPECT_EQ(P(639).GetAsInteger(), 0);
    // The 1 in parameter 639 was hidden and not erased, so it reads back as soon as the outside
    // settlement is off.
    P(577).SetValue(QStringLiteral("0"));
    EXPECT_EQ(P(639).GetAsInteger(), 1);

    const std::pair<int, const char*> hasla[] = {{0, "0 dni [mechanizm wyłączony]"}, {1, "1 dzień"}, {30, "30 dni"}};
    // GetText(true) gives the wording for people, with its own form for 0 and for a single day,
    // and GetText(false) gives the bare number.
    for (const auto& [dni, tekst] : hasla) {
        P(81).SetAsInteger(dni);
        EXPECT_EQ(P(81).GetText(true), QString::fromUtf8(tekst));
        EXPECT_EQ(P(81).GetText(false), QString::number(dni));
    }
}

TEST_P(ParametrySprzedazy, MarginIsStoredWithAPointWhateverTheLocale)
{
    // Puts a comma in force as the decimal separator for this test, so a stored point cannot come
    // from the locale by chance.
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    TMCfgParam& marza = P(314);
    // Both separators and outer spaces are accepted. The rest is repaired before storing: 100000
    // is cut to 99999, -3 and "abc" become 0, and 7.456 is rounded to 7.46.
    const std::pair<const char*, const char*> wpisy[] = {{"12,5", "12.5"},     {" 12.5 ", "12.5"},
                                                         {"100000", "99999"}, {"-3", "0"},
                                                         {"abc", "0"},       {"7.456", "7.46"}};
    for (const auto& [wpis, zapisany] : wpisy) {
        marza.SetText(QString::fromLatin1(wpis), -1);
        EXPECT_EQ(marza.GetValue(), QLatin1String(zapisany)) << wpis;
    }
    marza.SetValue(QStringLiteral("12.5"));
    EXPECT_EQ(marza.GetText(true), "12.50%");
    marza.SetValue(QStringLiteral("0"));
    EXPECT_EQ(marza.GetText(true), "0 - ostrzeganie wyłączone");
    // One step of the button is 0.01, and stepping down from 0 does store -0.01. Reading it as a
    // number brings it back to 0.
    bool wDol = true;
    marza.OnBtnClick(marza, wDol);
    EXPECT_EQ(marza.GetValue(), "-0.01");
    EXPECT_EQ(marza.GetAsExtended(), 0.0);
}

TEST_P(ParametrySprzedazy, ColourTotalsAndPlantPassports)
{
    TMCfgParam& kolor = P(636);
    kolor.SetAsInteger(-1);
    EXPECT_EQ(kolor.GetText(true), "Brak koloru - białe tło");
    QColor otwarty;
    // The chooser gets the starting colour by reference, leaves the chosen one in the same place,
    // and returns whether the user accepted it.
    TDmQORWDWykazy::UstawWyborKoloru([&](QColor& k) {
        otwarty = k;
        return false;
    });
    bool wDol = false;
    kolor.OnBtnClick(kolor, wDol);
    EXPECT_EQ(otwarty, QColor(Qt::white));
    // White is 255 + 255 * 256 + 255 * 65536 = 16777215. The parameter held -1 before, so a
    // cancelled choice does replace "no colour" by white.
    EXPECT_EQ(kolor.GetAsInteger(), 16777215) << "cancel stores the colour it opened on";
    TDmQORWDWykazy::UstawWyborKoloru([](QColor& k) {
        k = QColor(255, 0, 0);
        return true;
    });
    kolor.OnBtnClick(kolor, wDol);
    // Red sits in the lowest byte of the stored number, so pure red is 255 and not 16711680.
    EXPECT_EQ(kolor.GetAsInteger(), 255);
    EXPECT_EQ(kolor.GetText(true), "Kolorowanie włączone");
    // The chooser is set on the class and would stay for later tests, so it is removed.
    TDmQORWDWykazy::UstawWyborKoloru({});

    // The value is a list of codes split by semicolons, and the texts come out in the same order
    // joined by commas. The single code 1 stands for a text naming two documents, and an empty
    // value gives an empty text.
    const std::pair<const char*, const char*> podsumowania[] = {
        {"1", "MP, MW w cenach zakupu"}, {"PZ;STR", "PZ, Strata"}, {"", ""}, {"MWZAK;ZWODB", "MW w cenach zakupu, "
                                                                             "Zwrot od odbiorcy - w cenach zakupu"}};
    for (const auto& [wartosc, opis] : podsumowania) {
        P(621).SetValue(QString::fromLatin1(wartosc));
        EXPECT_EQ(P(621).GetText(true), QString::fromUtf8(opis)) << wartosc;
    }

    P(722).SetText(QString(), 1);
    EXPECT_TRUE(Wykazy->DoWyslaniaPaszportyRoslin);
    P(722).SetText(QString(), 0);
    EXPECT_FALSE(Wykazy->DoWyslaniaPaszportyRoslin);
}

TEST(PoleRekordu, EveryCodePageCharacterRoundTrips)
{
    // A special character becomes a backslash and two upper-case hex digits: space is 20,
    // semicolon 3B, the backslash itself 5C. Polish letters pass unchanged.
    EXPECT_EQ(KodujPoleRekordu(QStringLiteral("a b;c\\")), "a\\20b\\3Bc\\5C");
    EXPECT_EQ(KodujPoleRekordu(QStringLiteral("Zażółć \"x\"")), "Zażółć\\20\\22x\\22");
    // An escape that is cut short or has no hex digits is kept as plain text. Lower-case digits
    // are read too: 4a is 74, the letter J.
    const std::pair<const char*, const char*> dekodowane[] = {
        {"a\\20b\\3Bc", "a b;c"}, {"koniec\\", "koniec\\"}, {"a\\2", "a\\2"}, {"a\\zz", "a\\zz"}, {"\\4a", "J"}};
    for (const auto& [tekst, wynik] : dekodowane)
        EXPECT_EQ(DekodujPoleRekordu(QString::fromLatin1(tekst)), QString::fromLatin1(wynik)) << tekst;
    // Escapes alone standing for the page's own letters and its no-break space.
    EXPECT_EQ(DekodujPoleRekordu(QStringLiteral("\\B9\\A0x\\9C")), QStringLiteral("ą\u00A0xś"));

    // Every character of code page 1250, through its bytes.
    QString wszystkie(QChar(0));
    // Starts at 1 because character 0 is already in the string. Each byte is turned into UTF-8 and
    // back, and it counts only when the same byte returns.
    for (int b = 1; b < 256; ++b) {
        const QByteArray bajt(1, char(b));
        const QByteArray utf8 = Kodowanie::AnsiNaUtf8(bajt);
        // Bytes the page leaves undefined have no character to carry.
        if (Kodowanie::Utf8NaAnsi(utf8) == bajt)
            wszystkie += QString::fromUtf8(utf8);
    }
    // Guards the round trip below: if the conversion dropped most bytes, a nearly empty string
    // would pass without testing much.
    EXPECT_GE(wszystkie.size(), 250);
    const QString zakodowany = KodujPoleRekordu(wszystkie);
    EXPECT_FALSE(zakodowany.contains(QLatin1Char(';')));
    EXPECT_FALSE(zakodowany.contains(QLatin1Char(' ')));
    EXPECT_EQ(DekodujPoleRekordu(zakodowany), wszystkie);
}

} // namespace
