/*
 * Checks how pricing data is read back from a test database: the loyalty-discount settings, the
 * names of the rules tied to a goods item, and whether a set of assortments occurs in rules of an
 * asked kind. The fixture opens the lookup module on the database its base class prepares, and
 * each test writes its own settings or rows before it calls the code under test through that
 * module. Rules go in through one helper that returns their new id, which the link rows then refer
 * to.
 */
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORRabatyLojalnosciowe.h"
#include "pricing/RegulyTowarowIAsortymentow.h"
#include "tests/support/BazaTest.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class RabatyIRegulyTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip raised in the base set-up does not end this method, so it has to be asked for
        // before the database is used.
        if (IsSkipped())
            return;
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        // The module was created on the base class's database, so it is released before the base
        // tears that down.
        FWykazy.reset();
        BazaTest::TearDown();
    }
    TDmQORWDWykazy* Wykazy() { return FWykazy.get(); }
    void Ustaw(const QString& nazwa, const QString& wartosc)
    {
        Baza().ZapiszWartoscKonfiguracji(u"RabatyLojalnosciowe"_s, nazwa, wartosc);
    }
    // An empty doKiedy is bound as null, which leaves the rule without an end date; the returned
    // id belongs to the row just inserted, so nothing else may be inserted in between.
    int Regula(const QString& nazwa, int typ, const QVariant& doKiedy = {}, bool aktywny = true)
    {
        Baza().ExecSQL(u"insert into Regula (Nazwa, Typ, Aktywny, DataCzasDo) values (:N, :T, :A, :D)"_s,
                       {{u"N"_s, nazwa}, {u"T"_s, typ}, {u"A"_s, aktywny ? 1 : 0}, {u"D"_s, doKiedy}});
        return Baza().PobierzAutoId();
    }

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};

TRELVO_NA_OBU_SILNIKACH(RabatyIRegulyTest);

TEST_P(RabatyIRegulyTest, TheLoyaltySettingsReadTheChangesUpToTheFirstGapAndTheCardTypes)
{
    // The fields are card type, kind, time, amount in hundredths, discount in ten-thousandths and
    // start date: 999 reads as 9.99 and 250 as 0.025. The kind letter may be lower case, and
    // without a sixth field the start date is today.
    Ustaw(u"Zmiana0"_s, u"5;m;3;999;250"_s);
    Ustaw(u"Zmiana1"_s, u"1;X;1;100;0"_s);
    // Out-of-range fields are pulled to the nearest limit instead of dropping the line: 150
    // becomes 99, -4 becomes 0 and an amount of 0 becomes 0.01. The unreadable discount counts as
    // 0.
    Ustaw(u"Zmiana2"_s, u"150;n;-4;0;abc;20260310"_s);
    Ustaw(u"Zmiana3"_s, u"2.5;o;1.5"_s);
    // A well-formed entry that must not be read, because there is no Zmiana4 before it.
    Ustaw(u"Zmiana5"_s, u"7;S;1;100;0"_s);
    // Forty characters go in and 32 come back, so longer names are cut.
    Ustaw(u"TypKarty3"_s, QString(40, u'A'));
    // A negative limit reads as 0, while 12.345 below is rounded to two places, 12.35.
    Ustaw(u"LimitDziennyKarty3"_s, u"-5.5"_s);
    Ustaw(u"LimitMiesiecznyKarty3"_s, u"12.345"_s);
    Ustaw(u"BlokadaKonfiguracji"_s, u"1"_s);
    auto rabaty = TDmQORWDBase::Utworz<TDmQORRabatyLojalnosciowe>(nullptr, Wykazy());
    rabaty->Wczytaj();

    ASSERT_EQ(rabaty->PodajLiczbeZmian(), 3) << "kind X is dropped, the gap at 4 ends the list";
    const auto& pierwsza = rabaty->Zmiany()[0];
    EXPECT_EQ(pierwsza.TypKarty, 5);
    EXPECT_EQ(pierwsza.JakaZmiana, 5);
    EXPECT_EQ(pierwsza.CzasZmiany, 3);
    EXPECT_EQ(pierwsza.KwotaZmiany, Currency::FromDouble(9.99));
    EXPECT_EQ(pierwsza.RabatPoZmianie, Currency::FromDouble(0.025));
    EXPECT_EQ(pierwsza.DataStartZmiany, TDateTime::Today());
    const auto& druga = rabaty->Zmiany()[1];
    EXPECT_EQ(druga.TypKarty, 99);
    EXPECT_EQ(druga.JakaZmiana, 0);
    EXPECT_EQ(druga.CzasZmiany, 0);
    EXPECT_EQ(druga.KwotaZmiany, Currency::FromDouble(0.01));
    EXPECT_EQ(druga.RabatPoZmianie, Currency());
    EXPECT_EQ(druga.DataStartZmiany.ToQDate(), QDate(2026, 3, 10));
    const auto& trzecia = rabaty->Zmiany()[2];
    EXPECT_EQ(trzecia.TypKarty, 0) << "a fraction is no whole number";
    EXPECT_EQ(trzecia.JakaZmiana, 2);
    EXPECT_EQ(trzecia.CzasZmiany, 0);

    EXPECT_EQ(rabaty->PodajNazweTypuKarty(3), QString(32, u'A'));
    // A card type outside the table gives an empty name rather than an error.
    EXPECT_EQ(rabaty->PodajNazweTypuKarty(100), QString());
    EXPECT_EQ(rabaty->TypyKart()[3].LimitDzienny, Currency());
    EXPECT_EQ(rabaty->TypyKart()[3].LimitMiesieczny, Currency::FromDouble(12.35));
    EXPECT_FALSE(rabaty->CzyBlokadaKonfiguracji()) << "the lock holds in a shop's database only";
}

TEST_P(RabatyIRegulyTest, GoodsRulesGiveTheFiveNewestStillInForce)
{
    const QDate dzis = QDate::currentDate();
    // Regula runs while the arguments are built, so each rule exists before its link row. The ids
    // grow with i, which makes R7 the newest and R3 the fifth.
    for (int i = 1; i <= 7; ++i)
        Baza().ExecSQL(u"insert into RegulaTowar (RegulaId, TowId) values (:R, 5)"_s,
                       {{u"R"_s, Regula(u"R%1"_s.arg(i), 1)}});
    const int wczoraj = Regula(u"Wczoraj"_s, 12, QDateTime(dzis.addDays(-1), QTime(12, 0)));
    // The end lies at midnight today, a moment already past, yet the rule is still expected below:
    // an end date holds for its whole day.
    const int dzisiaj = Regula(u"Dzisiaj"_s, 12, QDateTime(dzis, QTime(0, 0)));
    for (int r : {wczoraj, dzisiaj})
        Baza().ExecSQL(u"insert into RegulaTowar (RegulaId, TowId) values (:R, 6)"_s, {{u"R"_s, r}});

    QString tekst;
    EXPECT_TRUE(PodajRegulyTowaru(Wykazy(), 5, tekst));
    EXPECT_EQ(tekst, u"R7, R6, R5, R4, R3"_s);
    // Item 5 has rules of type 1 only, so the points reader finds none and must also empty the
    // text left by the call before.
    EXPECT_FALSE(PodajRegulyPunktoweTowaru(Wykazy(), 5, tekst));
    EXPECT_EQ(tekst, QString());
    EXPECT_TRUE(PodajRegulyPunktoweTowaru(Wykazy(), 6, tekst));
    EXPECT_EQ(tekst, u"Dzisiaj"_s);
}

TEST_P(RabatyIRegulyTest, AssortmentsAreFoundInRulesOfTheAskedKindAlsoBeyondTheInList)
{
    const int punktowa = Regula(u"P"_s, 15), inna = Regula(u"I"_s, 2);
    Baza().ExecSQL(u"insert into RegulaAsort (RegulaId, AsId) values (:R, 1000)"_s, {{u"R"_s, punktowa}});
    Baza().ExecSQL(u"insert into RegulaAsort (RegulaId, AsId) values (:R, 2000)"_s, {{u"R"_s, inna}});
    // The two sizes lie on either side of the longest list passed inside the statement, so both
    // ways of searching are run.
    for (int ile : {255, 256}) {
        TMacSetOfIntegers punkty, inne;
        // The fillers 1 to ile - 1 belong to no rule. The one id that can match is added last, so
        // a search that drops the end of the set would fail.
        for (int i = 0; i < ile - 1; ++i) {
            punkty.Add(i + 1);
            inne.Add(i + 1);
        }
        punkty.Add(1000);
        inne.Add(2000);
        EXPECT_TRUE(CzyAsortymentyWRegulach(Wykazy(), punkty, true, false)) << ile;
        EXPECT_FALSE(CzyAsortymentyWRegulach(Wykazy(), punkty, false, true)) << ile;
        EXPECT_TRUE(CzyAsortymentyWRegulach(Wykazy(), inne, false, true)) << ile;
        EXPECT_FALSE(CzyAsortymentyWRegulach(Wykazy(), inne, true, false)) << ile;
        // With neither kind asked for, even an assortment that is in a rule gives false.
        EXPECT_FALSE(CzyAsortymentyWRegulach(Wykazy(), inne, false, false)) << ile;
    }
    // A points rule that ended before the opening balance of points no longer counts.
    Baza().ExecSQL(u"update Regula set DataCzasDo = :D where RegulaId = :R"_s,
                   {{u"D"_s, QDateTime(QDate(2025, 1, 1), QTime(0, 0))}, {u"R"_s, punktowa}});
    Baza().ExecSQL(u"insert into Dok (TypDok, Data, KolejnyWDniu, Aktywny) values (89, :D, 3, 1)"_s,
                   {{u"D"_s, QDateTime(QDate(2025, 6, 1), QTime(0, 0))}});
    // The start value of -1 shows that the call really fills in the document's number within its
    // day, 3.
    int kolejny = -1;
    EXPECT_EQ(PodajDateBOPunktow(Wykazy(), kolejny, true).ToQDate(), QDate(2025, 6, 1));
    EXPECT_EQ(kolejny, 3);
    TMacSetOfIntegers jeden;
    jeden.Add(1000);
    // Assortment 1000 matched in the loop above; its rule now ends on 1 January 2025, before the
    // balance of 1 June 2025.
    EXPECT_FALSE(CzyAsortymentyWRegulach(Wykazy(), jeden, true, false));
}

} // namespace
