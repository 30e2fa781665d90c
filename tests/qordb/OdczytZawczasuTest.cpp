#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// The look-ups a batch's records make one by one, read ahead for the batch by one statement into the read
// buffer, as an import does it: they must give what the look-ups give, and go stale as their answers do.
class OdczytZawczasu : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(
            u"create table Proba (ProbaId integer not null primary key, Kod varchar(20), Tekst varchar(40))"_s);
        for (const auto& [id, kod, tekst] :
             {std::tuple{1, "A", "a1"}, {2, "B", "b"}, {3, "A", "a2"}, {4, "Q\"\\'", "q"}})
            Baza().ExecSQL(u"insert into Proba (ProbaId, Kod, Tekst) values (:ProbaId, :Kod, :Tekst)"_s,
                           {{u"ProbaId"_s, id},
                            {u"Kod"_s, QString::fromLatin1(kod)},
                            {u"Tekst"_s, QString::fromLatin1(tekst)}});
        // Its answers known by the ids of their rows too, as the goods' look-ups by code are.
        Polaczenie().UstawKluczOdczytu(WgKodu, u"Kod"_s, u"ProbaId"_s, {u"Proba"_s});
        Polaczenie().WlaczBuforOdczytow();
        Baza().StartTransakcji();
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            Baza().WycofTransakcji();
            Polaczenie().WylaczBuforOdczytow();
        }
        BazaTest::TearDown();
    }
    TMSqlPolaczenie& Polaczenie() { return Baza().GetPolaczenie(); }

    // The look-up's rows as "id:text" items.
    QStringList Szukaj(const QString& sql, const QString& nazwa, const QString& wartosc)
    {
        const TMSqlParametryWgKolejnosci parametry{{nazwa, wartosc}};
        const auto kursor = Polaczenie().Otworz(sql, parametry);
        QStringList wynik;
        QVariantList w;
        while (kursor->Nastepny(w))
            wynik.append(w.value(0).toString() + u':' + w.value(1).toString());
        return wynik;
    }
    // The statements the engine ran for `krok`.
    qint64 Polecenia(const std::function<void()>& krok)
    {
        const qint64 przed = Polaczenie().GetLicznikiSilnika().Polecenia;
        krok();
        return Polaczenie().GetLicznikiSilnika().Polecenia - przed;
    }

    const QString WgKodu = u"select ProbaId, Tekst from Proba where Kod = :Kod order by ProbaId"_s;
    const TMSqlOdczytZawczasu OdczytWgKodu{
        WgKodu,
        u"Kod"_s,
        {},
        u"select ProbaId, Tekst, Kod from Proba where Kod in (:Lista) order by ProbaId"_s};
    const QString WgTekstu = u"select ProbaId, Kod from Proba where Tekst = :Tekst"_s;
    const TMSqlOdczytZawczasu OdczytWgTekstu{
        WgTekstu, u"Tekst"_s, {}, u"select ProbaId, Kod, Tekst from Proba where Tekst in (:Lista)"_s};
};

TRELVO_NA_OBU_SILNIKACH(OdczytZawczasu);

// Every value's rows, none for a value without any, a value with quotes and backslashes as it stands: each
// look-up answered without the engine, until a write names its value or changes one of its rows.
TEST_P(OdczytZawczasu, TheLookUpsGiveWhatTheEngineGivesUntilAWriteTouchesThem)
{
    OdczytWgKodu.Przeczytaj(Polaczenie(), {u"A"_s, u"B"_s, u"C"_s, u"Q\"\\'"_s, u"A"_s});
    const std::vector<std::pair<QString, QStringList>> oczekiwane{
        {u"A"_s, {u"1:a1"_s, u"3:a2"_s}}, {u"B"_s, {u"2:b"_s}}, {u"C"_s, {}}, {u"Q\"\\'"_s, {u"4:q"_s}}};
    EXPECT_EQ(Polecenia([&] {
                  for (const auto& [kod, wiersze] : oczekiwane)
                      EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, kod), wiersze) << kod.toStdString();
              }),
              0);

    // A row given the value kept as having none; a row of another value changed over several lines.
    Baza().ExecSQL(u"insert into Proba (ProbaId, Kod, Tekst) values (:ProbaId, :Kod, :Tekst)"_s,
                   {{u"ProbaId"_s, 5}, {u"Kod"_s, u"C"_s}, {u"Tekst"_s, u"c"_s}});
    Baza().ExecSQL(u"update Proba set\r\n    Tekst = :Tekst\r\nwhere ProbaId = :ProbaId"_s,
                   {{u"Tekst"_s, u"b2"_s}, {u"ProbaId"_s, 2}});
    EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"C"_s), QStringList{u"5:c"_s});
    EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"B"_s), QStringList{u"2:b2"_s});
    // The rows of the others were not touched: still from memory.
    EXPECT_EQ(Polecenia([&] {
                  EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"A"_s), (QStringList{u"1:a1"_s, u"3:a2"_s}));
              }),
              0);
    // A row deleted by its id with an inequality beside it: only the answer that held the row goes.
    Baza().ExecSQL(u"delete from Proba\r\nwhere ProbaId = :ProbaId\r\nand   Tekst <> :Bez"_s,
                   {{u"ProbaId"_s, 3}, {u"Bez"_s, u"x"_s}});
    EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"A"_s), QStringList{u"1:a1"_s});
    EXPECT_EQ(Polecenia([&] { EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"Q\"\\'"_s), QStringList{u"4:q"_s}); }), 0);
}

// A write naming a value drops that value's answers under the rules of its own table only: a look-up of
// another table by the same value keeps its answer.
TEST_P(OdczytZawczasu, AWriteNamingAValueKeepsThatValuesAnswerOfAnotherTable)
{
    Baza().ExecSQL(u"create table Inna (InnaId integer not null primary key, Kod varchar(20))"_s);
    Baza().ExecSQL(u"insert into Inna (InnaId, Kod) values (7, 'A')"_s);
    const QString wgInnej = u"select InnaId, Kod from Inna where Kod = :Kod"_s;
    const TMSqlOdczytZawczasu odczytInnej{
        wgInnej, u"Kod"_s, {}, u"select InnaId, Kod, Kod from Inna where Kod in (:Lista)"_s};
    odczytInnej.Przeczytaj(Polaczenie(), {u"A"_s});
    OdczytWgKodu.Przeczytaj(Polaczenie(), {u"A"_s});
    Baza().ExecSQL(u"insert into Proba (ProbaId, Kod, Tekst) values (:ProbaId, :Kod, :Tekst)"_s,
                   {{u"ProbaId"_s, 5}, {u"Kod"_s, u"A"_s}, {u"Tekst"_s, u"a3"_s}});
    EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"A"_s), (QStringList{u"1:a1"_s, u"3:a2"_s, u"5:a3"_s}));
    EXPECT_EQ(Polecenia([&] { EXPECT_EQ(Szukaj(wgInnej, u"Kod"_s, u"A"_s), QStringList{u"7:A"_s}); }), 0);
}

// A read that locks its rows is run every time: an answer from memory would not lock them.
TEST_P(OdczytZawczasu, AReadThatLocksItsRowsIsNeverAnsweredFromMemory)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine locks the whole file, not rows";
    const QString sql =
        u"select ProbaId, Tekst from Proba where Kod = :Kod order by ProbaId for no key update"_s;
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(Polecenia([&] {
                      EXPECT_EQ(Szukaj(sql, u"Kod"_s, u"A"_s), (QStringList{u"1:a1"_s, u"3:a2"_s}));
                  }),
                  0)
            << i;
}

// A write one look-up's rule cannot place clears that look-up's answers, all of them, and leaves another
// look-up of the same table whose rule places it.
TEST_P(OdczytZawczasu, AWriteOneRuleCannotPlaceClearsOnlyThatRulesAnswers)
{
    OdczytWgKodu.Przeczytaj(Polaczenie(), {u"A"_s, u"B"_s});
    OdczytWgTekstu.Przeczytaj(Polaczenie(), {u"a1"_s, u"b"_s});
    Baza().ExecSQL(u"update Proba set Kod = :Nowy where Tekst = :Tekst"_s,
                   {{u"Nowy"_s, u"B"_s}, {u"Tekst"_s, u"a1"_s}});
    EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"A"_s), QStringList{u"3:a2"_s});
    EXPECT_EQ(Szukaj(WgKodu, u"Kod"_s, u"B"_s), (QStringList{u"1:a1"_s, u"2:b"_s}));
    EXPECT_EQ(Szukaj(WgTekstu, u"Tekst"_s, u"a1"_s), QStringList{u"1:B"_s});
    EXPECT_EQ(Polecenia([&] { EXPECT_EQ(Szukaj(WgTekstu, u"Tekst"_s, u"b"_s), QStringList{u"2:B"_s}); }), 0);
}

} // namespace
