// Editing handlers of the configuration parameters: what every reader gets from a stored text, what an entry,
// an arrow or a choice stores, and the texts the editor shows.

#include "config/DmQORWDWykazy.h"
#include "config/ZdarzeniaParametrow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "tests/config/WykazyTest.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>

namespace
{

// One catalogue object serves a whole test, and the messages its handlers show are collected in
// Komunikaty. Tests that need another role of the installation drop the object and create a new
// one under changed settings.
class EdycjaParametrow : public WykazyTest
{
protected:
    void SetUp() override
    {
        WykazyTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before creating a catalogue on a fixture that was not set up.
        if (IsSkipped())
            return;
        Wykazy = Utworz();
    }
    void TearDown() override
    {
        // The catalogue goes first, so it does not outlive what the base fixture set up for it.
        Wykazy.reset();
        WykazyTest::TearDown();
    }
    // The reference belongs to the current catalogue. After Wykazy is reset or replaced, the
    // parameter has to be fetched again.
    TMCfgParam& P(int numer) { return *Wykazy->PodajParametr(numer); }
    // With true this gives the text shown in the list, with false the text put into the editor.
    QString Pokaz(int numer, bool pokaz = true) { return P(numer).GetText(pokaz); }
    // The direction is passed in the same flag that other button handlers use to report
    // acceptance: true is down, false is up. The flag is this function's own copy, so whatever the
    // handler writes into it goes no further. The assertion leaves only this helper, not the
    // calling test.
    void Strzalka(int numer, bool wDol)
    {
        ASSERT_TRUE(P(numer).OnBtnClick) << numer;
        P(numer).OnBtnClick(P(numer), wDol);
    }

    TModul Wykazy;
    ZapisKomunikatow Zapis;
    std::vector<QString>& Komunikaty = Zapis.Komunikaty;
};
TRELVO_NA_OBU_SILNIKACH(EdycjaParametrow);

TEST_P(EdycjaParametrow, DecodersBoundEveryReader)
{
    // SetValue keeps the text as given and the bounds act on reading. A number out of range goes
    // to the nearest bound (724: 0 gives 1, 12345 gives 9999), and an unreadable text gives the
    // parameter's own default (94: x gives 7). Spaces are accepted by some and not by others: 94
    // reads " 12 " as 12, but 152 takes " 700" for unreadable and gives 500. 152 also rounds to
    // tens, 704 to 700 and 705 to 710. 479 counts seconds: 15:0 is 900 and 1:2:3 is 3723.
    struct Przypadek {
        int Numer;
        const char* Zapisany;
        int Odczyt;
    } przypadki[] = {
        {724, "0", 1},       {724, "12345", 9999}, {725, " 50 ", 50},   {152, "704", 700},   {152, "705", 710},
        {152, "9999", 9900}, {152, "-5", 0},       {152, "x", 500},     {152, " 700", 500},  {94, "x", 7},
        {94, " 12 ", 12},    {94, "0", 1},         {43, "x", 365},      {43, "0", 1},        {43, "12000", 9999},
        {87, "x", 7},        {87, "0", 1},         {68, "0", 1},        {68, "2000", 1800},  {6, "x", 1},
        {6, "25", 20},       {6, " 5", 1},         {12, "150", 200},    {76, "300", 209},    {13, "0", 1},
        {85, "123456789", 99999999},               {40, "123456", 99999},                    {600, "100000", 100000},
        {600, "-1", 0},      {730, "0", 1},        {731, "1000", 999},  {253, "1000", 999},  {253, "-2", 0},
        {287, " 7 ", 7},     {554, "x", 0},        {665, "10000", 9999},                     {458, "-1", 0},
        {597, "20000", 9999},                      {702, "1000", 999},  {83, "1000000", 999999},
        {517, " 5", 0},      {446, "-4", 0},       {507, "-1", 0},      {698, "-3", 1},      {698, "2000", 1439},
        {698, "425", 425},   {479, "15:0", 900},   {479, "1:2:3", 3723}, {479, "99:00", 900},
    };
    for (const auto& p : przypadki) {
        P(p.Numer).SetValue(QString::fromUtf8(p.Zapisany));
        EXPECT_EQ(Wykazy->PodajParametr(p.Numer)->GetAsInteger(), p.Odczyt) << p.Numer << " '" << p.Zapisany << "'";
    }
    // Day counts give every kind, the text and the date included.
    P(554).SetValue(QStringLiteral(" 30 "));
    EXPECT_EQ(P(554).GetAsString(), "30");
    // The count of days becomes a date of that many whole days, not a calendar day someone picked.
    EXPECT_EQ(P(554).GetAsDateTime(), TDateTime(30));
    // Every reader has to agree on the bounded value: -3 is raised to minute 1, which is 00:01 as
    // text and one minute past midnight as time.
    P(698).SetValue(QStringLiteral("-3"));
    EXPECT_EQ(P(698).GetAsString(), "00:01");
    EXPECT_EQ(P(698).GetAsDateTime(), TDateTime::EncodeTime(0, 1, 0));
    P(479).SetValue(QStringLiteral("15:0"));
    EXPECT_EQ(P(479).GetAsString(), "00:15:00");
    EXPECT_EQ(P(479).GetAsDateTime(), TDateTime::EncodeTime(0, 15, 0));
    // The separator is stored between bars and read without them. The bars let a single space
    // survive as a value, as the next test shows by storing "| |".
    P(693).SetValue(QStringLiteral("|/|"));
    EXPECT_EQ(P(693).GetAsString(), "/");
}

TEST_P(EdycjaParametrow, EntriesAndArrowsStoreValuesWithinTheRange)
{
    // Wpisz types the text of the row; WGore and WDol press an arrow and ignore it.
    enum Dzialanie { Wpisz, WGore, WDol };
    // The handlers treat a bad entry differently, and the rows fix which does what. For 0, 94
    // keeps the old 5 while 87 stores its minimum 1. For x, 13 keeps its value while 87 and 43
    // store their defaults, 7 and 365. For an empty text, 87 keeps 5 while 446 stores 0. An arrow
    // on an unreadable value starts from the default, so 94 goes from x to 8.
    struct Przypadek {
        int Numer;
        const char* Poczatek;
        Dzialanie Co;
        const char* Tekst;
        const char* Zapisany;
    } przypadki[] = {
        {698, "1080", Wpisz, "7:5", "425"},     {698, "1080", Wpisz, " 18;30 ", "1110"},
        {698, "1080", Wpisz, "24:00", "1080"},  {698, "1080", Wpisz, "1800", "1080"},
        {698, "1080", Wpisz, "7:60", "1080"},   {698, "1080", Wpisz, "7:", "1080"},
        {12, "209", WGore, "", "209"},          {12, "205", Wpisz, "150", "200"},
        {13, "5", Wpisz, "0", "1"},             {13, "5", Wpisz, "12345678", "9999999"},
        {13, "5", Wpisz, "x", "5"},             {85, "5", Wpisz, "1", "1"},
        {40, "9", Wpisz, " ", "1"},             {40, "1", WDol, "", "1"},
        {40, "7", Wpisz, "123456", "99999"},    {94, "5", Wpisz, "0", "5"},
        {94, "5", Wpisz, "-3", "5"},            {94, "1", WDol, "", "1"},
        {94, "x", WGore, "", "8"},              {87, "1", WDol, "", "1"},
        {87, "5", Wpisz, "0", "1"},             {87, "5", Wpisz, "x", "7"},
        {87, "5", Wpisz, "", "5"},              {152, "9900", WGore, "", "9900"},
        {152, "700", Wpisz, "7.5", "750"},      {152, "700", WDol, "", "600"},
        {731, "1", WDol, "", "1"},              {253, "999", WGore, "", "999"},
        {253, "x", WGore, "", "1"},             {724, "10", Wpisz, " ", "10"},
        {724, "10", Wpisz, "12345", "9999"},    {724, "1", WDol, "", "1"},
        {68, "45", Wpisz, "", "45"},            {68, "1800", WGore, "", "1800"},
        {446, "3", Wpisz, "", "0"},             {446, "3", Wpisz, "x", "3"},
        {43, "10", Wpisz, "x", "365"},          {43, "10", Wpisz, " 20 ", "20"},
        {554, "9999", WGore, "", "9999"},       {479, "15:0", Wpisz, " 1:2 ", "00:01:02"},
        {479, "15:0", Wpisz, "25:00:00", "00:15:00"},
        {693, "", Wpisz, " ", "| |"},           {427, "", Wpisz, " AB ", " AB "},
    };
    for (const auto& p : przypadki) {
        TMCfgParam& par = P(p.Numer);
        par.SetValue(QString::fromUtf8(p.Poczatek));
        // The index -1 marks a typed text; an index from 0 up is a choice from a drop list. For
        // 152 the typed text is a percentage and the store holds hundredths, so 7.5 gives 750, and
        // one arrow step is a whole percent: 700 goes down to 600.
        if (p.Co == Wpisz)
            par.SetText(QString::fromUtf8(p.Tekst), -1);
        else
            Strzalka(p.Numer, p.Co == WDol);
        EXPECT_EQ(par.GetValue(), QString::fromUtf8(p.Zapisany))
            << p.Numer << " from '" << p.Poczatek << "' with '" << p.Tekst << "' " << p.Co;
    }
    // These two read what the last rows of the table left behind. 427 stores its spaces and drops
    // them on reading, while 693 keeps its single space.
    EXPECT_EQ(P(427).GetAsString(), "AB");
    EXPECT_EQ(P(693).GetAsString(), " ");

    // A typed rate that is no rate is refused with the rate error and the value stays.
    P(152).SetValue(QStringLiteral("700"));
    // Unlike the entries above, which are refused or replaced in silence, this one throws. The
    // caller of SetText has to catch it, as the grid does in its own test below.
    EXPECT_THROW(P(152).SetText(QStringLiteral("abc"), -1), EQORWDError);
    EXPECT_EQ(P(152).GetValue(), "700");
}

TEST_P(EdycjaParametrow, BarcodeLengthsNeverCrossEachOther)
{
    // 6 is the minimum length and 7 the maximum. Typing 14 as the minimum would pass the maximum
    // 13 and is refused; 13 is accepted, since the two may be equal.
    P(6).SetValue(QStringLiteral("1"));
    P(7).SetValue(QStringLiteral("13"));
    P(6).SetText(QStringLiteral("14"), -1);
    EXPECT_EQ(P(6).GetValue(), "1");
    P(6).SetText(QStringLiteral("13"), -1);
    EXPECT_EQ(P(6).GetValue(), "13");
    P(7).SetText(QStringLiteral("0"), -1);
    EXPECT_EQ(P(7).GetValue(), "13") << "the maximum reads back as 1, below the minimum 13";
    // SetValue goes round the comparison with the minimum, so the 0 is stored this time and reads
    // as 1.
    P(7).SetValue(QStringLiteral("0"));
    EXPECT_EQ(P(7).GetAsInteger(), 1);

    // Polish has three forms after a number, and 13 checks that the teens take the last one. The
    // editor gets the bare number.
    const std::pair<const char*, const char*> teksty[] = {
        {"1", "1 znak"}, {"4", "4 znaki"}, {"5", "5 znaków"}, {"13", "13 znaków"}};
    for (const auto& [wartosc, tekst] : teksty) {
        P(7).SetValue(QLatin1String(wartosc));
        EXPECT_EQ(Pokaz(7), QString::fromUtf8(tekst));
        EXPECT_EQ(Pokaz(7, false), QLatin1String(wartosc));
    }
}

TEST_P(EdycjaParametrow, ShownTextsAddUnitsAndExplanations)
{
    // Pokazany is the text in the list, DoEdycji the text in the editor. Units are dropped for
    // editing, but the explanation of 0 is not dropped everywhere: 72, 109 and 507 keep it in the
    // editor, 287 and 83 give a plain 0. The scales differ too: 72 stores a fraction, 0.054 for
    // 5,4 %, while 152 stores hundredths, 750 for 7,5 %. The last two rows show the bounded value,
    // not the stored one.
    struct Przypadek {
        int Numer;
        const char* Zapisany;
        const char* Pokazany;
        const char* DoEdycji;
    } przypadki[] = {
        {72, "0", "<bez limitu>", "<bez limitu>"},
        {109, "0", "<alarm wyłączony>", "<alarm wyłączony>"},
        {477, "0", "0 %", "0"},
        {72, "0.054", "5,4 %", "5,4"},
        {554, "1", "1 dzień", "1"},
        {633, "7", "7 dni", "7"},
        {702, "1", "1 dzień", "1"},
        {507, "0", "0 - widoczne wszystkie sklepy", "0 - widoczne wszystkie sklepy"},
        {287, "0", "0 - szukanie faktur podczas wydruku wyłączone", "0"},
        {83, "0", "0 minut [mechanizm wyłączony]", "0"},
        {83, "1", "1 minuty", "1"},
        {517, "3", "3 min", "3"},
        {597, "200", "200 kB", "200"},
        {152, "750", "7,5 %", "7,5"},
        {478, "-5", "0,00 zł", "0,00"},
        {724, "0", "1", "1"},
    };
    for (const auto& p : przypadki) {
        P(p.Numer).SetValue(QString::fromUtf8(p.Zapisany));
        EXPECT_EQ(Pokaz(p.Numer), QString::fromUtf8(p.Pokazany)) << p.Numer;
        EXPECT_EQ(Pokaz(p.Numer, false), QString::fromUtf8(p.DoEdycji)) << p.Numer;
    }
}

TEST_P(EdycjaParametrow, ExtendedValuesKeepAPointInAnyLocale)
{
    // The comma is in force before the first value is set. A conversion that followed the locale
    // would then put a comma into the store, and the comparisons below would fail.
    const TSeparatorDziesietny przecinek(TSeparatorDziesietny::Przecinek());
    P(27).SetValue(QStringLiteral("0,054"));
    EXPECT_DOUBLE_EQ(P(27).GetAsExtended(), 0.054) << "either separator reads";
    // 27 steps to whole hundredths: from 0.054 one step up gives 0.06 and one step down 0.04, as
    // if it started at 0.05. 72 keeps its fraction instead, 0.054 going up to 0.064.
    Strzalka(27, false);
    EXPECT_EQ(P(27).GetValue(), "0.06");
    P(27).SetValue(QStringLiteral("0.054"));
    Strzalka(27, true);
    EXPECT_EQ(P(27).GetValue(), "0.04");
    P(72).SetValue(QStringLiteral("0.054"));
    Strzalka(72, false);
    EXPECT_DOUBLE_EQ(P(72).GetAsExtended(), 0.064);
    // Two steps down from 0.064 pass 0.054 and end at 0.044, so no remainder is lost on the way.
    Strzalka(72, true);
    Strzalka(72, true);
    EXPECT_DOUBLE_EQ(P(72).GetAsExtended(), 0.044);
    EXPECT_FALSE(P(72).GetValue().contains(QLatin1Char(',')));
    // 229 is typed as a percentage and stored as a fraction, 12,5 giving 0.125. 478 is an amount,
    // stored on the scale it is typed in.
    P(229).SetText(QStringLiteral("12,5"), -1);
    EXPECT_EQ(P(229).GetValue(), "0.125");
    P(478).SetText(QStringLiteral("12,50"), -1);
    EXPECT_EQ(P(478).GetValue(), "12.5");
}

TEST_P(EdycjaParametrow, DropListsClampTheShownIndexAndRefuseOthers)
{
    TMCfgParam& p = P(0);
    // The choice of index 1 below needs a list of at least two entries.
    ASSERT_GE(p.GetDropList().size(), 2);
    // Only the shown text is brought into the list: 99 shows the last entry and -4 the first. The
    // stored value stays as it was, which the refused choice below confirms by finding -4 again.
    p.SetValue(QStringLiteral("99"));
    EXPECT_EQ(Pokaz(0), p.GetDropList().last());
    p.SetValue(QStringLiteral("-4"));
    EXPECT_EQ(Pokaz(0), p.GetDropList().first());
    p.SetText(QStringLiteral("cokolwiek"), 7);
    EXPECT_EQ(p.GetValue(), "-4");
    p.SetText(p.GetDropList()[1], 1);
    EXPECT_EQ(p.GetValue(), "1");
    // The list is emptied in place to show that an empty one gives an empty text instead of an
    // access outside it. It is copied first and put back afterwards.
    const QStringList lista = p.GetDropList();
    p.GetDropList().clear();
    EXPECT_EQ(Pokaz(0), "");
    p.SetDropList(lista);
}

TEST_P(EdycjaParametrow, ShopNumberAndWorkstationsFollowTheInstallationsRole)
{
    // The fixture's catalogue was created without these settings, so it is dropped here, and each
    // part creates its own after setting the role it needs.
    Wykazy.reset();
    {
        UstawieniaInstalacji u({{QStringLiteral("Instalacja/CentralaSieci"), true},
                                {QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5}});
        Wykazy = Utworz();
        P(397).SetValue(QStringLiteral("3"));
        // At head office the stored shop number does not count: it reads 0 and the name of the
        // role is shown in its place.
        EXPECT_EQ(P(397).GetAsInteger(), 0);
        EXPECT_EQ(Pokaz(397), "CENTRALA SIECI");
    }
    {
        UstawieniaInstalacji u({{QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5},
                                {QStringLiteral("Instalacja/ZdalneZarzadzanieCenami"), true},
                                {QStringLiteral("Instalacja/StanowiskaKasix7"), 4},
                                {QStringLiteral("Instalacja/StanowiskaDromix"), 2}});
        Wykazy = Utworz();
        P(397).SetValue(QStringLiteral("9"));
        // The number is limited by the count of shops in the chain, so 9 reads as 5. The shown
        // text adds the remote price management, the editor's text does not.
        EXPECT_EQ(P(397).GetAsInteger(), 5);
        EXPECT_EQ(Pokaz(397), "5, ZDALNE ZARZĄDZANIE CENAMI");
        EXPECT_EQ(Pokaz(397, false), "5");
        P(727).SetValue(QStringLiteral("9"));
        // The stations licensed in the settings are the limit, so 9 of 4 reads as 4. The value
        // counts the stations served through files and the rest are online: 4 of 4 gives 0 online,
        // and 1 of 2 for parameter 728 gives 1 online.
        EXPECT_EQ(P(727).GetAsInteger(), 4);
        EXPECT_EQ(Pokaz(727), "0 online + 4 przez pliki");
        P(728).SetValue(QStringLiteral("1"));
        EXPECT_EQ(Pokaz(728), "1 online + 1 przez plik");

        // The working-mode dialog stores the value itself; the handler reports whether it was accepted.
        std::vector<int> rodzaje;
        // The dialog is replaced by a function that records which kind it was called for. It is
        // kept statically and refers to the local list, so it is cleared right after the press.
        TDmQORWDWykazy::UstawDialogTrybuPracyStanowisk([&](TDmQORWDWykazy& w, int rodzaj) {
            rodzaje.push_back(rodzaj);
            w.PodajParametr(rodzaj == 1 ? 727 : 728)->SetAsInteger(2);
            return true;
        });
        bool zaakceptowano = false;
        P(728).OnBtnClick(P(728), zaakceptowano);
        TDmQORWDWykazy::UstawDialogTrybuPracyStanowisk({});
        EXPECT_TRUE(zaakceptowano);
        EXPECT_EQ(rodzaje, std::vector<int>{0});
        EXPECT_EQ(P(728).GetAsInteger(), 2);
    }
    // Both sets of settings are out of scope here, so this catalogue is created for an
    // installation outside a chain.
    Wykazy = Utworz();
    P(397).SetValue(QStringLiteral("0"));
    EXPECT_EQ(Pokaz(397), "BRAK OBSŁUGI SIECI");
    P(397).SetValue(QStringLiteral("2"));
    EXPECT_EQ(P(397).GetAsInteger(), 0) << "outside a chain the number has no room";
}

TEST_P(EdycjaParametrow, FixedTextsOfAShopFollowHeadOffice)
{
    Wykazy.reset();
    UstawieniaInstalacji u({{QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5}});
    // The rows are written before the catalogue is created and its groups are read: shop 2 of a
    // chain of 5, with 2 stored as its choice of additional texts.
    Zapisz(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QStringLiteral("2"));
    Zapisz(QStringLiteral("Inne"), QStringLiteral("TekstyDodatkowe"), QStringLiteral("2"));
    Wykazy = Utworz();
    Wykazy->WczytajWszystkieGrupy();
    // Empty means that head office does not replicate its texts; a number is the choice it
    // imposes. The function below refers to this variable, so assigning it later changes the
    // answer without registering again.
    std::optional<int> zCentrali;
    TDmQORWDWykazy::UstawStaleTekstyZCentrali([&](TDmQORWDWykazy&) { return zCentrali; });

    // The text is empty on purpose: for a drop list the index decides.
    P(610).SetText(QString(), 0);
    EXPECT_EQ(P(610).GetValue(), "0") << "without replication the shop chooses";
    EXPECT_TRUE(Komunikaty.empty());

    zCentrali = 1;
    // Head office's 1 now wins over the 0 the shop chose above. The attempt to choose 2 leaves 1
    // as the value and explains itself in one message.
    EXPECT_EQ(P(610).GetAsInteger(), 1);
    EXPECT_EQ(Pokaz(610), P(610).GetDropList()[1]);
    P(610).SetText(QString(), 2);
    EXPECT_EQ(P(610).GetValue(), "1");
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0], "UWAGA!|W centrali jest włączona replikacja Stałych tekstów dodatkowych dokumentów.\n"
                             "W takim przypadku parametr \"Teksty dodatkowe\" można ustawiać tylko w centrali.|48");
    // The registered function refers to a local variable of this test and is kept statically, so
    // it has to be removed before the test ends.
    TDmQORWDWykazy::UstawStaleTekstyZCentrali({});
}

TEST_P(EdycjaParametrow, ServiceAddressesOnlyWhereTheServiceApplies)
{
    // Outside head office the address does not apply: it is shown as empty and a typed one is
    // ignored, while the stored text stays untouched with its spaces.
    P(484).SetValue(QStringLiteral(" http://a "));
    EXPECT_EQ(Pokaz(484), "");
    P(484).SetText(QStringLiteral("http://b"), -1);
    EXPECT_EQ(P(484).GetValue(), " http://a ");
    Wykazy.reset();
    UstawieniaInstalacji u({{QStringLiteral("Instalacja/CentralaSieci"), true}});
    Wykazy = Utworz();
    ASSERT_TRUE(Wykazy->CzyCentralneCenniki());
    // The text has 307 characters: a space, 254 letters a, a space with b, and 50 letters c. Only
    // the letters a are stored; the leading space and everything from the inner space on are gone.
    const QString dlugi = QStringLiteral(" ") + QString(254, QLatin1Char('a')) + QStringLiteral(" b") +
                          QString(50, QLatin1Char('c'));
    P(484).SetText(dlugi, -1);
    EXPECT_EQ(P(484).GetValue(), QString(254, QLatin1Char('a')));
}

TEST_P(EdycjaParametrow, GridEditsCatalogueParametersThroughTheirHandlers)
{
    // Finds the row of a parameter in the group the grid shows now, or -1 if it is not there. Row
    // numbers are valid for one group only and are looked up again after SetConfig.
    auto wiersz = [](TMCfgGrid& g, int numer) {
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.RowToParam(r)->GetNumber() == numer)
                return r;
        return -1;
    };
    // The parts of the editor are found by object name once a row is being edited. The casts below
    // rely on those names belonging to a tool button and a line edit.
    auto kontrolka = [](TMCfgGrid& g, const char* nazwa) {
        return g.Edytor()->findChild<QWidget*>(QLatin1String(nazwa));
    };
    TMCfgGrid g;
    g.SetConfig(&Wykazy->CfgUrzadzenia);
    const int r724 = wiersz(g, 724);
    ASSERT_GE(r724, 0);
    P(724).SetValue(QStringLiteral("1"));
    // The value was set past the grid, so the grid has to be told to read it again.
    g.Odswiez();
    ASSERT_TRUE(g.EdytujWiersz(r724));
    // The parameter already stands at its minimum, so the down arrow leaves it at 1.
    QTest::mouseClick(static_cast<QToolButton*>(kontrolka(g, "StrzalkaWDol")), Qt::LeftButton);
    EXPECT_EQ(P(724).GetValue(), "1");
    auto* tekst = static_cast<QLineEdit*>(kontrolka(g, "EdytorTekstu"));
    EXPECT_EQ(tekst->maxLength(), 4);
    tekst->clear();
    // The field takes four characters, so the fifth digit is dropped while typing. The handler
    // receives 1234; the full 12345 would have been stored as 9999.
    QTest::keyClicks(tekst, QStringLiteral("12345"));
    QTest::keyClick(tekst, Qt::Key_Return);
    EXPECT_EQ(P(724).GetValue(), "1234");
    EXPECT_EQ(g.item(r724, 1)->text(), "1234");

    // A rate that is no rate: the error is shown and the value stays.
    g.SetConfig(&Wykazy->CfgZakupy);
    const int r152 = wiersz(g, 152);
    ASSERT_TRUE(g.EdytujWiersz(r152));
    static_cast<QLineEdit*>(kontrolka(g, "EdytorTekstu"))->setText(QStringLiteral("abc"));
    // The rate error thrown by the handler is caught by the grid: it returns false, shows one
    // message and leaves the cell with the old rate. 700 was not set in this test, it is what the
    // parameter gives from the start.
    EXPECT_FALSE(g.ZatwierdzEdycje());
    EXPECT_EQ(P(152).GetValue(), "700");
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(g.item(r152, 1)->text(), "7 %");

    // A plain drawing check: grab() renders the widget without showing it, and the picture only
    // has to exist.
    g.SetConfig(&Wykazy->CfgWykazy);
    g.resize(700, 500);
    EXPECT_FALSE(g.grab().isNull());
}

// This test needs no database, as it compares static tables only. It checks both directions: each
// listed name is a known method bound to some parameter, and each bound name is a known method.
TEST(ZdarzeniaParametrow, EveryHandlerNameOfTheCatalogueIsBound)
{
    const char* nazwy[] = {
        "CfgParamsReadOnlyDropGetText", "CfgParamsReadOnlyDropSetText", "CfgParamsUpDownBtnClick",
        "CfgParamsUpDownSetText", "CfgParamsIntGetText", "CfgParamsIntSetText", "CfgParamsIleDniDecode",
        "CfgParamsIleDniEncode", "CfgParamsIleDniGetText", "CfgZakres_1_999_Decode", "CfgParamsRabatKthDecode",
        "CfgParamsRabatKthGetText", "CfgParamsRabatKthSetText", "CfgParamsRabatKthBtnClick",
        "CfgParamsMarginesZmianDecode", "CfgParamsMarginesZmianGetText", "CfgParamsMarginesZmianSetText",
        "CfgParamsMarginesZmianBtnClick", "CfgParamsKwotaDecode", "CfgParamsKwotaGetText", "CfgParamsKwotaSetText",
        "CfgZSKZakresOd1Decode", "CfgZSKZakresOd1Encode", "CfgZSKZakresOd1GetText", "CfgZSKZakresOd1SetText",
        "CfgZSKZakresOd1BtnClick", "CfgSprzedazParamsSprzedazRozliczacMinutDecode",
        "CfgSprzedazParamsSprzedazCzasNaReklamacjeDecode", "CfgSprzedazParamsSprzedazIleDniTermPlatnNaWydrFaktDecode",
        "CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode",
        "CfgPartieParamsUslugaZamkDniaOpoznienieRozliczaniaGetText",
        "CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKDecode", "CfgParamsIleZnakowGetText",
        "CfgParamsMinKodKreskowyEncode", "CfgParamsMaxKodKreskowyEncode", "CfgParamsKodKreskowyDecode",
        "CfgParamsPrefixKoduWlasnegoDecode", "CfgWykazyParamsGKTPrefixKoduWlasnegoDecode",
        "CfgParamsPierwszyKodWlasnySetText", "CfgParamsPierwszyKodWlasnyDecode",
        "CfgWykazyParamsPierwszyKodWazonySetText", "CfgWykazyParamsPierwszyKodWazonyDecode",
        "CfgWykazyParamsOstatniKodWazonySetText", "CfgWykazyParamsOstatniKodWazonyDecode",
        "CfgWykazyParamsOffsetPLUGetText", "CfgWykazyParamsOffsetPLUSetText", "CfgWykazyParamsOffsetPLUBtnClick",
        "CfgWykazyParamsOffsetPLUDecode", "CfgWykazyParamsMaxIloscWOpakZbKoduDodGetText",
        "CfgWykazyParamsMaxIloscWOpakZbKoduDodSetText", "CfgWykazyParamsMaxIloscWOpakZbKoduDodBtnClick",
        "CfgWykazyParamsMaxIloscWOpakZbKoduDodEncode", "CfgWykazyParamsMaxIloscWOpakZbKoduDodDecode",
        "CfgCentralaParamsPrefixCKUDecode", "CfgInneParamsTekstyDodatkoweSetText",
        "CfgInneParamsTekstyDodatkoweDecode", "CfgInneParamsJPKSeparatorSekcjiBNrDokEncode",
        "CfgInneParamsJPKSeparatorSekcjiBNrDokDecode", "CfgCentralaParamsURLTalvexowGetText",
        "CfgCentralaParamsURLTalvexowSetText", "CfgInneParamsURLRavilowGetText", "CfgInneParamsURLRavilowSetText",
        "CfgInneParamsGodzinaZamknieciaDniaDecode", "CfgInneParamsGodzinaZamknieciaDniaEncode",
        "CfgCentralaParamsIleSklepowWidoczneNaCentrDokBtnClick",
        "CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKGetText",
        "CfgCentralaParamsNarzucacSklepomCzasAlarmuReplikacjiGetText",
        "CfgInneParamsMaxRozmiarZdjeciaReklamacjiDecode", "CfgInneParamsMaxRozmiarZdjeciaReklamacjiEncode",
        "CfgInneParamsIleDniRaportySzybkieDecode", "CfgCentralaParamsJQorReplKlientOdstepPolaczenSetText",
    };
    // Nazwy holds several names in one text separated by spaces. Empty parts are skipped, since an
    // empty name would fail the last check as an unknown method.
    QStringList powiazane;
    for (const auto& p : TZdarzeniaParametrow::Powiazania())
        powiazane += QString::fromLatin1(p.Nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The names for drop lists are asked for by the style of editing, so they are added to those
    // from the table of bindings before the comparison.
    powiazane += TZdarzeniaParametrow::NazwyDlaParametru(0, TMCfgParam::mesDrop);
    for (const char* n : nazwy) {
        EXPECT_TRUE(TZdarzeniaParametrow::CzyMetoda(QLatin1String(n))) << n;
        EXPECT_TRUE(powiazane.contains(QLatin1String(n))) << n << " is bound to no parameter";
    }
    // This direction also covers names that are bound but missing from the list above, for example
    // one misspelt in the bindings.
    for (const QString& n : powiazane)
        EXPECT_TRUE(TZdarzeniaParametrow::CzyMetoda(n)) << n.toStdString();
}

} // namespace
