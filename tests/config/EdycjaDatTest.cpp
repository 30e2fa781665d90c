// Date parameters against real rows: the dated family's fallbacks, the checks of the cash-report date and of
// the closed period, and the rate and prices of the VAT-change document.

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/config/WykazyTest.h"

namespace
{

// The text form in which a date is bound to a database column.
QString Sql(TDateTime d)
{
    return TdtTools::ToString(d, TdtTools::dtfDBDate);
}

// The form in which a date parameter is stored: the first eight characters of the compact text, so
// 31 January 2024 gives 20240131. The cut drops whatever follows the day.
QString Kompakt(TDateTime d)
{
    return TdtTools::ToString(d, TdtTools::dtfCompact).left(8);
}

// Most tests put a parameter into a starting state with SetValue, which stores the text without
// any check, and then act through Wybierz or SetText, which run the handlers. Komunikaty collects
// the messages those handlers show.
class EdycjaDat : public WykazyTest
{
protected:
    // The table name is spliced into the statement because an identifier cannot be bound as a
    // parameter; the date is bound.
    void DodajWartosciPoczatkowe(const QString& tabela, TDateTime data)
    {
        Baza().ExecSQL(QStringLiteral("insert into %1 (TypRap, Data, Aktywny) values (1, :Data, 1)").arg(tabela),
                       {{QStringLiteral("Data"), Sql(data)}});
    }
    // A TDateTime counts in days, so whole numbers shift the date: Dzis(-1) is yesterday and
    // Dzis(30) is thirty days ahead.
    static TDateTime Dzis(int przesuniecie = 0) { return TDateTime(TdtTools::Date().Value() + przesuniecie); }
    // This calls the handler that receives a picked date, the place where dates are refused or
    // corrected. SetValue would go round it.
    static void Wybierz(TMCfgParam& p, TDateTime d) { p.OnSetDateTime(p, d); }

    // Zapis must stay declared before Komunikaty: members are initialised in order of declaration,
    // and the reference binds to a field of Zapis.
    ZapisKomunikatow Zapis;
    std::vector<QString>& Komunikaty = Zapis.Komunikaty;
};
TRELVO_NA_OBU_SILNIKACH(EdycjaDat);

TEST_P(EdycjaDat, DatedFamilyFallsBackToItsOwnDate)
{
    auto w = Utworz();
    // Each parameter falls back to its own date when the stored text is no date: 2 January 2006
    // for 239 and 474, 1 January 2050 for 629 and 631, 1 January 2000 for 708, an empty date for
    // 608. Seven digits are no date, spaces around eight digits are accepted, and 708 also lifts a
    // real date of 1999 to its lower bound.
    struct Przypadek {
        int Numer;
        const char* Zapisany;
        TDateTime Odczyt;
    } przypadki[] = {
        {239, "", TDateTime::EncodeDate(2006, 1, 2)},  {474, "2024010", TDateTime::EncodeDate(2006, 1, 2)},
        {629, "", TDateTime::EncodeDate(2050, 1, 1)},  {631, "abcdefgh", TDateTime::EncodeDate(2050, 1, 1)},
        {239, " 20240131 ", TDateTime::EncodeDate(2024, 1, 31)},
        {708, "", TDateTime::EncodeDate(2000, 1, 1)},  {708, "19990101", TDateTime::EncodeDate(2000, 1, 1)},
        {608, "", TDateTime()},                        {608, "x", TDateTime()},
        {608, "20240301", TDateTime::EncodeDate(2024, 3, 1)},
    };
    for (const auto& p : przypadki) {
        w->PodajParametr(p.Numer)->SetValue(QString::fromUtf8(p.Zapisany));
        EXPECT_EQ(w->PodajParametr(p.Numer)->GetAsDateTime(), p.Odczyt) << p.Numer << " '" << p.Zapisany << "'";
    }
    TMCfgParam& p239 = *w->PodajParametr(239);
    p239.SetValue(QStringLiteral("20240131"));
    EXPECT_EQ(p239.GetText(true), "2024-01-31 środa");
    // The added 0.75 is 18:00 of the same day. The time has to be dropped on storing, or the text
    // would not read back as a date.
    Wybierz(p239, TDateTime::EncodeDate(2024, 2, 29) + 0.75);
    EXPECT_EQ(p239.GetValue(), "20240229") << "dates stay eight digits";
    // 608 has no fallback, so an empty value shows as empty text and not as some default day.
    w->PodajParametr(608)->SetValue(QString());
    EXPECT_EQ(w->PodajParametr(608)->GetText(true), "");
    w->PodajParametr(629)->SetValue(QStringLiteral("20240131"));
    // The text meant for editing comes without the weekday that 239 adds to its shown text above.
    EXPECT_EQ(w->PodajParametr(629)->GetText(false), "2024-01-31");

    // Optional dates: typed with any separators, cleared by an empty text; a non-date is ignored.
    TMCfgParam& p494 = *w->PodajParametr(494);
    p494.SetText(QStringLiteral("2021-02-10"));
    EXPECT_EQ(p494.GetAsDateTime(), TDateTime::EncodeDate(2021, 2, 10));
    EXPECT_EQ(p494.GetText(true), "2021-02-10 środa");
    p494.SetText(QStringLiteral("2021-02-3x"));
    EXPECT_EQ(p494.GetAsDateTime(), TDateTime::EncodeDate(2021, 2, 10));
    p494.SetText(QStringLiteral("  "));
    EXPECT_EQ(p494.GetValue(), "");
    EXPECT_EQ(p494.GetText(true), "");
}

TEST_P(EdycjaDat, TimesOfDayAreTypedAndBounded)
{
    auto w = Utworz();
    TMCfgParam& p = *w->PodajParametr(698);
    // A parameter not yet set shows 18:00. The value is stored as minutes since midnight, so the
    // typed 7:5 becomes 7 * 60 + 5 = 425 and is shown padded as 07:05.
    EXPECT_EQ(p.GetText(true), "18:00");
    p.SetText(QStringLiteral("7:5"));
    EXPECT_EQ(p.GetValue(), "425");
    EXPECT_EQ(p.GetText(true), "07:05");
    // One fault each: hour 24, no separator, minute 60, a letter, an hour of three digits. A
    // refused text leaves the stored 425 alone.
    for (const char* odrzucony : {"24:00", "1800", "7:60", "a:10", "123:1"}) {
        p.SetText(QLatin1String(odrzucony));
        EXPECT_EQ(p.GetValue(), "425") << odrzucony;
    }
    // A time of day keeps its hour and minute; its seconds are dropped.
    const struct {
        // 23:59:59 is 23 * 60 + 59 = 1439. The second row adds 0.6 of a second, 86400 being the
        // seconds of a day; rounding up there would give 1440, which is past the end of the day.
        // The third row carries a date as well, and only its 10:30 counts: 630.
        TDateTime Czas;
        const char* Zapisany;
    } czasy[] = {
        {TDateTime::EncodeTime(23, 59, 59), "1439"},
        {TDateTime(TDateTime::EncodeTime(23, 59, 59).Value() + 0.6 / 86400.0), "1439"},
        {TDateTime(TDateTime::EncodeDate(2024, 5, 1).Value() + TDateTime::EncodeTime(10, 30, 0).Value()), "630"},
    };
    for (const auto& c : czasy) {
        p.SetAsDateTime(c.Czas);
        EXPECT_EQ(p.GetValue(), c.Zapisany) << c.Czas.Value();
    }
    // A negative number is raised to the lowest allowed minute, 1, which is 00:01.
    p.SetAsInteger(-7);
    EXPECT_EQ(p.GetValue(), "1");
}

TEST_P(EdycjaDat, CashReportDateCannotGoBackOverOpeningValues)
{
    auto w = Utworz();
    TMCfgParam& p = *w->PodajParametr(631);
    EXPECT_EQ(p.GetText(true), "NIE USTAWIONO - wartości nie będą wyliczane.");
    TMCfgParam::TCalendarRecord kalendarz;
    // For the unset parameter the calendar opens on today and not on the far date that an
    // unreadable value reads as.
    p.OnPrepareCalendar(p, kalendarz);
    EXPECT_EQ(kalendarz.Date, TdtTools::Date());

    // Without opening values any date is taken.
    Wybierz(p, Dzis(-100));
    EXPECT_EQ(p.GetValue(), Kompakt(Dzis(-100)));

    // Two rows are added so that the newer one must win: of the days 40 and 20 back, the one 20
    // back is the date of the opening values.
    const TDateTime r = Dzis(-20);
    DodajWartosciPoczatkowe(QStringLiteral("RapWartPocz"), Dzis(-40));
    DodajWartosciPoczatkowe(QStringLiteral("RapWartPocz"), r);
    EXPECT_EQ(w->PodajDateWartosciPoczatkowychRaportu(), r);

    // The parameter stands 25 days back, before the opening values of 20 days back. Moving it to
    // yesterday would carry it over them, so the handler refuses, keeps the old value and shows
    // one message.
    p.SetValue(Kompakt(Dzis(-25)));
    Wybierz(p, Dzis(-1));
    EXPECT_EQ(p.GetValue(), Kompakt(Dzis(-25)));
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_TRUE(Komunikaty[0].startsWith("Modyfikacja parametru zabroniona|Ponieważ po dacie tego parametru"));

    // Here the parameter stands after the opening values. It may move back only as far as the day
    // after them: 22 days back is refused, while 19 days back, the date named in the message, is
    // accepted below.
    p.SetValue(Kompakt(Dzis(-18)));
    Wybierz(p, Dzis(-22));
    EXPECT_EQ(p.GetValue(), Kompakt(Dzis(-18)));
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[1], QStringLiteral("Modyfikacja parametru zabroniona|Ponieważ na dzień: %1 są utworzone w "
                                            "bazie\nwartości początkowe raportu kasowego nie można ustawić\ntego "
                                            "parametru na datę wcześniejszą niż: %2|48")
                                 .arg(TdtTools::ToString(r, 0), TdtTools::ToString(Dzis(-19), 0)));
    Wybierz(p, Dzis(-19));
    EXPECT_EQ(p.GetValue(), Kompakt(Dzis(-19)));

    // From today on no check at all.
    p.SetValue(Kompakt(Dzis(-25)));
    // The same starting value from which yesterday was refused above. Today passes, and the count
    // of messages stays at two.
    Wybierz(p, Dzis());
    EXPECT_EQ(p.GetValue(), Kompakt(Dzis()));
    EXPECT_EQ(Komunikaty.size(), 2u);
}

TEST_P(EdycjaDat, HeadOfficeReadsTheShopsOpeningValues)
{
    // The two tables get different dates, so the result tells which one was read: 5 days back from
    // the shop's own table, 9 days back from the table of the shops.
    DodajWartosciPoczatkowe(QStringLiteral("RapWartPocz"), Dzis(-5));
    DodajWartosciPoczatkowe(QStringLiteral("SklepRapWartPocz"), Dzis(-9));
    // The installation settings are put in place before Utworz, so the object is created in the
    // role of head office.
    UstawieniaInstalacji u({{QStringLiteral("Instalacja/CentralaSieci"), true}});
    auto w = Utworz();
    EXPECT_EQ(w->PodajDateWartosciPoczatkowychRaportu(), Dzis(-9));
}

TEST_P(EdycjaDat, ClosedPeriodStaysWithinItsBounds)
{
    auto w = Utworz();
    w->WczytajWszystkieGrupy();
    TMCfgParam& p = *w->PodajParametr(708);
    // No opening balance: the lower bound is 1 January 2000 and a date on it shows empty.
    p.SetValue(QStringLiteral("20000101"));
    EXPECT_EQ(p.GetText(true), "");
    // A date below the bound is lifted to 1 January 2000, and a date on the bound is stored as
    // empty text. The later pick beyond today is lowered in the same silent way, as no message is
    // recorded by the end of this part.
    Wybierz(p, TDateTime::EncodeDate(1999, 5, 5));
    EXPECT_EQ(p.GetValue(), "");
    Wybierz(p, Dzis(30));
    EXPECT_EQ(p.GetValue(), Kompakt(Dzis())) << "a date after today is lowered to today";
    p.SetText(QString());
    EXPECT_EQ(p.GetValue(), "");

    // With an opening balance the bound is the day before it.
    Baza().ExecSQL(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (1, 'M')"));
    Baza().ExecSQL(QStringLiteral("insert into Dok (TypDok, MagId, Data, Aktywny) values (14, 1, :Data, 1)"),
                   {{QStringLiteral("Data"), QStringLiteral("2020-06-10 00:00:00")}});
    // The groups are read again after the insert, and the calendar then starts from the new bound:
    // an opening balance of 10 June 2020 gives 9 June. The reference p is used across this second
    // reading.
    w->WczytajWszystkieGrupy();
    TMCfgParam::TCalendarRecord kalendarz;
    p.OnPrepareCalendar(p, kalendarz);
    EXPECT_EQ(kalendarz.Date, TDateTime::EncodeDate(2020, 6, 9));
    p.SetText(QStringLiteral("2021-01-15"));
    EXPECT_EQ(p.GetValue(), "20210115");
    EXPECT_EQ(p.GetText(true), "2021-01-15");
    EXPECT_TRUE(Komunikaty.empty());

    // The latest settled day, which bounds the period once lots are in force.
    EXPECT_EQ(PodajOstatniDzienRozliczony(*w), TDateTime());
    // Only rows with Status 1 count, so 25 May is passed over although it is the latest. 18 May is
    // inserted last to show that the date decides and not the order of the rows: the answer is 20
    // May.
    for (auto [dzien, status] : {std::pair{"2024-05-20 00:00:00", 1}, {"2024-05-25 00:00:00", 0},
                                 {"2024-05-18 00:00:00", 1}})
        Baza().ExecSQL(QStringLiteral("insert into DzienRozl (Dzien, Status) values (:Dzien, :Status)"),
                       {{QStringLiteral("Dzien"), QLatin1String(dzien)}, {QStringLiteral("Status"), status}});
    EXPECT_EQ(PodajOstatniDzienRozliczony(*w), TDateTime::EncodeDate(2024, 5, 20));
}

// Once lots are in force the closed period never reaches a settled day: a value already inside the settled
// days stays, and a date picked before the first open day is corrected to it.
TEST_P(EdycjaDat, ClosedPeriodStaysOutOfSettledDays)
{
    // With this upgrade marked the program works with lots, which the assertion below confirms
    // before anything else is tested. It is marked before the object is created.
    Baza().OznaczUpgrade(117);
    Baza().ExecSQL(QStringLiteral("insert into DzienRozl (Dzien, Status) values ('2024-05-20 00:00:00', 1)"));
    auto w = Utworz();
    w->WczytajWszystkieGrupy();
    ASSERT_TRUE(w->CzyPracaZPartiami());
    TMCfgParam& p = *w->PodajParametr(708);

    // 15 May lies before the settled 20 May, so the parameter is already inside the closed days.
    // Even a move to the open 30 May is refused.
    p.SetValue(QStringLiteral("20240515"));
    Wybierz(p, TDateTime::EncodeDate(2024, 5, 30));
    EXPECT_EQ(p.GetValue(), "20240515");
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0], QStringLiteral("Modyfikacja parametru zabroniona|Parametr \"%1\" jest w okresie "
                                            "zamkniętym lub nie został ustawiony przed rozliczeniem pierwszego "
                                            "dnia. Teraz nie można go zmienić.|48")
                                 .arg(p.GetTitle()));

    // 25 May is open, so a change is allowed, but the picked 10 May is not. The handler stores 21
    // May, the first day after the settled one, and reports a correction rather than a refusal.
    p.SetValue(QStringLiteral("20240525"));
    Wybierz(p, TDateTime::EncodeDate(2024, 5, 10));
    EXPECT_EQ(p.GetValue(), "20240521");
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[1],
              QStringLiteral("Korekta parametru|Parametr \"%1\" po modyfikacji musi być w okresie otwartym.|48")
                  .arg(p.GetTitle()));
    // The upper bound of today still holds with lots in force, and lowering to it adds no message.
    Wybierz(p, Dzis(10));
    EXPECT_EQ(p.GetValue(), Kompakt(Dzis()));
    EXPECT_EQ(Komunikaty.size(), 2u);
}

TEST_P(EdycjaDat, VatChangeDocumentGivesRatesAndPrices)
{
    Baza().ExecSQL(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (1, 'A')"));
    Baza().ExecSQL(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (2, 'B')"));
    // KolejnyWDniu orders documents of the same day. It matters here because the three documents
    // share one date.
    auto dok = [this](int dokId, int typ, int magId, const char* data, int kolejny) {
        Baza().ExecSQL(QStringLiteral("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) "
                                      "values (:Id, :Typ, :Mag, :Data, :Kol, 1)"),
                       {{QStringLiteral("Id"), dokId}, {QStringLiteral("Typ"), typ}, {QStringLiteral("Mag"), magId},
                        {QStringLiteral("Data"), QLatin1String(data)}, {QStringLiteral("Kol"), kolejny}});
    };
    // The lines differ in goods, rate and retail price; the purchase price is 1.5 throughout.
    // Rates are in hundredths of a percent, so 800 is 8 %.
    auto poz = [this](int dokId, int towId, int stawka, const char* det) {
        Baza().ExecSQL(QStringLiteral("insert into PozDok (DokId, TowId, TypPoz, Stawka, CenaPoRab, CenaDet) "
                                      "values (:Dok, :Tow, 4, :Stawka, 1.5, :Det)"),
                       {{QStringLiteral("Dok"), dokId}, {QStringLiteral("Tow"), towId},
                        {QStringLiteral("Stawka"), stawka}, {QStringLiteral("Det"), QLatin1String(det)}});
    };
    // Goods 10 stand in the documents of both warehouses with different rates, goods 11 only in
    // that of warehouse 1, and goods 12 only in a document of another type. Each lookup below has
    // therefore one distinguishable answer.
    dok(1, 100, 1, "2024-03-01 00:00:00.000", 1);
    dok(2, 100, 2, "2024-03-01 00:00:00.000", 2);
    dok(3, 2, 2, "2024-03-01 00:00:00.000", 3); // not a VAT-change document
    poz(1, 10, 800, "12.00");
    poz(2, 10, 500, "11.00");
    poz(1, 11, 2300, "5.00");
    poz(3, 12, 700, "1.00");

    auto w = Utworz();
    double det = 0, zak = 0;
    qint16 stawka = 0;
    TMacIntegerIndex indeks;
    // The rows are already there, but 608 holds no date. That alone switches the mechanism off, so
    // both calls find nothing.
    EXPECT_FALSE(w->PodajPozycjeZmianyStawekVat(10, -1, &det, &zak, &stawka)) << "mechanism off";
    EXPECT_EQ(w->PodajStawkiZmianyStawekVat(indeks, -1), 0);

    w->PodajParametr(608)->SetValue(QStringLiteral("20240301"));
    // With -1 for the warehouse the first document's line is used: rate 800, retail 12.00,
    // purchase 1.5.
    ASSERT_TRUE(w->PodajPozycjeZmianyStawekVat(10, -1, &det, &zak, &stawka));
    EXPECT_EQ(stawka, 800);
    EXPECT_DOUBLE_EQ(det, 12.0);
    EXPECT_DOUBLE_EQ(zak, 1.5);
    // Warehouse 2 has its own line for goods 10 and gets that one. Outputs the caller does not
    // need may be null, as the purchase price is here.
    ASSERT_TRUE(w->PodajPozycjeZmianyStawekVat(10, 2, &det, nullptr, &stawka));
    EXPECT_EQ(stawka, 500);
    EXPECT_DOUBLE_EQ(det, 11.0);
    ASSERT_TRUE(w->PodajPozycjeZmianyStawekVat(11, 2, &det, nullptr, &stawka)) << "the first line serves";
    EXPECT_EQ(stawka, 2300);
    EXPECT_FALSE(w->PodajPozycjeZmianyStawekVat(12, -1, nullptr, nullptr, &stawka));
    // The last argument is the date of the document being priced. Only a document dated before the
    // change gets a line: 1 March, the change date itself, gives none, while 28 February does.
    EXPECT_FALSE(w->PodajPozycjeZmianyStawekVat(10, -1, nullptr, nullptr, &stawka, TDateTime::EncodeDate(2024, 3, 1)))
        << "a document on the change date gets nothing";
    EXPECT_TRUE(w->PodajPozycjeZmianyStawekVat(10, -1, nullptr, nullptr, &stawka, TDateTime::EncodeDate(2024, 2, 28)));

    // The index maps goods to rate, and the result counts the goods: 10 and 11. Without a
    // warehouse it differs from the single lookup above: the later document overwrites the earlier
    // one, so goods 10 read 500 here and 800 there.
    EXPECT_EQ(w->PodajStawkiZmianyStawekVat(indeks, -1), 2);
    EXPECT_EQ(indeks.Get(10), 500) << "without a warehouse the last line counts";
    EXPECT_EQ(w->PodajStawkiZmianyStawekVat(indeks, 1), 2);
    EXPECT_EQ(indeks.Get(10), 800);
    EXPECT_EQ(indeks.Get(11), 2300);
    // 1 April is after the change, so no rates are given and the count is 0.
    EXPECT_EQ(w->PodajStawkiZmianyStawekVat(indeks, 1, TDateTime::EncodeDate(2024, 4, 1)), 0);
}

} // namespace
