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
        return Szukaj(sql, TMSqlParametryWgKolejnosci{{nazwa, wartosc}});
    }
    QStringList Szukaj(const QString& sql, const TMSqlParametry& parametry)
    {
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

// A look-up that leaves one row out, answered from the look-up without it: after writes to the left-out row
// alone (inserted, moved to the value, deleted) from memory; after any write to another row of the value, or
// when the left-out row was in the answer, from the engine. Either way what the engine gives.
TEST_P(OdczytZawczasu, TheLookUpLeavingOneRowOutGivesWhatTheEngineGivesAfterWrites)
{
    const QString bezWiersza =
        u"select ProbaId, Tekst from Proba where Kod = :Kod and ProbaId <> :ProbaId order by ProbaId"_s;
    Polaczenie().UstawOdczytBezWiersza(bezWiersza, WgKodu, u"ProbaId"_s);
    const QString wstaw = u"insert into Proba (ProbaId, Kod, Tekst) values (:ProbaId, :Kod, :Tekst)"_s;
    struct TZapis {
        QString Sql;
        QVariantMap Parametry;
    };
    const auto wstawienie = [&](int id, const QString& kod) {
        return TZapis{wstaw, {{u"ProbaId"_s, id}, {u"Kod"_s, kod}, {u"Tekst"_s, kod.toLower() + u'n'}}};
    };
    const auto zmianaKodu = [](int id, const QString& kod) {
        return TZapis{u"update Proba set Kod = :Kod where ProbaId = :ProbaId"_s,
                      {{u"Kod"_s, kod}, {u"ProbaId"_s, id}}};
    };
    const auto zmianaTekstu = [](int id, const QString& tekst) {
        return TZapis{u"update Proba set\r\n Tekst = :Tekst\r\nwhere ProbaId = :ProbaId"_s,
                      {{u"Tekst"_s, tekst}, {u"ProbaId"_s, id}}};
    };
    const auto usuniecie = [](int id) {
        return TZapis{u"delete from Proba where ProbaId = :ProbaId"_s, {{u"ProbaId"_s, id}}};
    };
    const struct {
        const char* Opis;
        std::vector<TZapis> Zapisy;
        QString Kod;
        int Pominiety;
        bool ZPamieci;
    } przypadki[] = {
        {"nothing written", {}, u"A"_s, 9, true},
        {"the left-out row inserted with a value that had none", {wstawienie(5, u"C"_s)}, u"C"_s, 5, true},
        {"the left-out row inserted beside others", {wstawienie(5, u"A"_s)}, u"A"_s, 5, true},
        {"the left-out row inserted, changed, moved and deleted",
         {wstawienie(5, u"C"_s), zmianaTekstu(5, u"x"_s), zmianaKodu(5, u"A"_s), usuniecie(5)},
         u"A"_s,
         5,
         true},
        {"a stored row moved to the value, left out", {zmianaKodu(2, u"A"_s)}, u"A"_s, 2, true},
        {"the left-out row was in the answer", {zmianaKodu(2, u"A"_s)}, u"B"_s, 2, false},
        {"the left-out row was in the answer, nothing written", {}, u"A"_s, 1, false},
        {"another row inserted with the value", {wstawienie(5, u"A"_s)}, u"A"_s, 6, false},
        {"the left-out row and another inserted with the value",
         {wstawienie(5, u"C"_s), wstawienie(6, u"C"_s)},
         u"C"_s,
         5,
         false},
        {"another row of the value changed after the left-out one",
         {wstawienie(5, u"A"_s), zmianaTekstu(3, u"a3"_s)},
         u"A"_s,
         5,
         false},
        {"a write the rule cannot place",
         {wstawienie(5, u"C"_s),
          {u"update Proba set Kod = :Nowy where Tekst = :Tekst"_s,
           {{u"Nowy"_s, u"C"_s}, {u"Tekst"_s, u"b"_s}}}},
         u"C"_s,
         5,
         false},
        {"the left-out row put in by an insert reading rows",
         {{u"insert into Proba (ProbaId, Kod, Tekst) select CAST(:ProbaId AS INTEGER), CAST(:Kod AS VARCHAR(20)), Tekst from Proba where ProbaId = 2"_s,
           {{u"ProbaId"_s, 5}, {u"Kod"_s, u"A"_s}}}},
         u"A"_s,
         5,
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Baza().ExecSQL(u"savepoint Przypadek"_s);
        OdczytWgKodu.Przeczytaj(Polaczenie(), {u"A"_s, u"B"_s, u"C"_s});
        for (const TZapis& z : p.Zapisy)
            Baza().ExecSQL(z.Sql, z.Parametry);
        const auto szukaj = [&] {
            return Szukaj(bezWiersza,
                          TMSqlParametryWgKolejnosci{{u"Kod"_s, p.Kod}, {u"ProbaId"_s, p.Pominiety}});
        };
        QStringList zBufora;
        EXPECT_EQ(Polecenia([&] { zBufora = szukaj(); }) == 0, p.ZPamieci);
        Polaczenie().WylaczBuforOdczytow();
        EXPECT_EQ(zBufora, szukaj());
        Polaczenie().WlaczBuforOdczytow();
        Baza().ExecSQL(u"rollback to savepoint Przypadek"_s);
    }
}

// On a server a batch's insert takes its id from the sequence ahead: the left-out row is known by that id.
TEST_P(OdczytZawczasu, AnInsertWithAnIdTakenAheadIsTheLeftOutRow)
{
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    Baza().ExecSQL(serwer
                       ? u"create table Nowy (NowyId integer generated by default as identity primary key, "
                         "Kod varchar(20))"_s
                       : u"create table Nowy (NowyId integer primary key autoincrement, Kod varchar(20))"_s);
    Baza().ExecSQL(u"insert into Nowy (Kod) values ('A')"_s);
    const QString wgKodu = u"select NowyId, Kod from Nowy where Kod = :Kod"_s;
    const QString bezWiersza = u"select NowyId, Kod from Nowy where Kod = :Kod and NowyId <> :NowyId"_s;
    Polaczenie().UstawKluczOdczytu(wgKodu, u"Kod"_s, u"NowyId"_s, {u"Nowy"_s});
    Polaczenie().UstawOdczytBezWiersza(bezWiersza, wgKodu, u"NowyId"_s);
    const auto szukaj = [&](const QString& sql, const TMSqlParametry& parametry) {
        const auto kursor = Polaczenie().Otworz(sql, parametry);
        QStringList wynik;
        QVariantList w;
        while (kursor->Nastepny(w))
            wynik.append(w.value(1).toString());
        return wynik;
    };
    Polaczenie().WlaczZapisyPartii();
    Baza().ExecSQL(u"savepoint Rekord"_s);
    for (const QString& kod : {u"A"_s, u"B"_s}) {
        SCOPED_TRACE(kod.toStdString());
        EXPECT_EQ(szukaj(wgKodu, TMSqlParametryWgKolejnosci{{u"Kod"_s, kod}}).size(), kod == u"A"_s ? 1 : 0);
        const qint64 id = Polaczenie().WstawWKolejce(u"insert into Nowy (Kod) values (:Kod)"_s,
                                                     QVariantMap{{u"Kod"_s, kod}});
        QStringList zBufora;
        const TMSqlParametryWgKolejnosci parametry{{u"Kod"_s, kod}, {u"NowyId"_s, id}};
        EXPECT_EQ(Polecenia([&] { zBufora = szukaj(bezWiersza, parametry); }) == 0, serwer);
        EXPECT_EQ(zBufora, kod == u"A"_s ? QStringList{u"A"_s} : QStringList{});
        // The row itself is seen by the look-up without it.
        EXPECT_EQ(szukaj(wgKodu, TMSqlParametryWgKolejnosci{{u"Kod"_s, kod}}).size(), kod == u"A"_s ? 2 : 1);
    }
    Baza().ExecSQL(u"release savepoint Rekord"_s);
    Polaczenie().WylaczZapisyPartii();
}

// The rows of another table naming an id taken ahead are those this connection wrote since: none, from
// memory, until a write may have given that table such a row; a count still gives its row.
TEST_P(OdczytZawczasu, ARowTakenAheadHasNoOtherRowsUntilTheyAreWritten)
{
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    Baza().ExecSQL(serwer
                       ? u"create table Nowy (NowyId integer generated by default as identity primary key, "
                         "Kod varchar(20))"_s
                       : u"create table Nowy (NowyId integer primary key autoincrement, Kod varchar(20))"_s);
    Baza().ExecSQL(u"create table Dodatek (NowyId integer, Tekst varchar(20))"_s);
    Baza().ExecSQL(u"insert into Dodatek (NowyId, Tekst) values (0, 'stary')"_s);
    const QString wgNowego = u"select Tekst from Dodatek where NowyId = :N"_s;
    const QString ile = u"select count(*) as Ile from Dodatek where NowyId = :NowyId"_s;
    const auto odczyt = [&](const QString& sql, qint64 id) {
        QStringList wynik;
        const qint64 polecenia = Polecenia([&] {
            const auto kursor = Polaczenie().Otworz(sql, QVariantMap{{u"N"_s, id}, {u"NowyId"_s, id}});
            QVariantList w;
            while (kursor->Nastepny(w))
                wynik.append(w.value(0).toString());
        });
        return std::pair{wynik, polecenia == 0};
    };
    Polaczenie().WlaczZapisyPartii();
    Baza().ExecSQL(u"savepoint Rekord"_s);
    const auto wstaw = [&] {
        return Polaczenie().WstawWKolejce(u"insert into Nowy (Kod) values (:Kod)"_s,
                                          QVariantMap{{u"Kod"_s, u"A"_s}});
    };
    const qint64 pierwszy = wstaw();
    // The read's columns are learnt from a first run.
    EXPECT_EQ(odczyt(wgNowego, 0), std::pair(QStringList{u"stary"_s}, false));
    EXPECT_EQ(odczyt(wgNowego, pierwszy), std::pair(QStringList{}, serwer));
    EXPECT_EQ(odczyt(ile, pierwszy), std::pair(QStringList{u"0"_s}, false));
    const qint64 drugi = wstaw();
    const struct {
        const char* Opis;
        QString Sql;
        QVariantMap Parametry;
        QStringList Pierwszego;
        QStringList Drugiego;
        // On a server, where the ids are taken ahead.
        bool ZPamieciDrugiego;
    } przypadki[] = {
        {"a row of another id",
         u"insert into Dodatek (NowyId, Tekst) values (:NowyId, 'inny')"_s,
         {{u"NowyId"_s, 0}},
         {},
         {},
         true},
        {"a row of the first",
         u"insert into Dodatek (NowyId, Tekst) values (:NowyId, 'pierwszy')"_s,
         {{u"NowyId"_s, pierwszy}},
         {u"pierwszy"_s},
         {},
         true},
        {"the first's rows changed",
         u"update Dodatek set Tekst = 'zmieniony' where NowyId = :NowyId"_s,
         {{u"NowyId"_s, pierwszy}},
         {u"zmieniony"_s},
         {},
         true},
        {"rows of any id",
         u"update Dodatek set NowyId = :Nowy where Tekst = 'inny'"_s,
         {{u"Nowy"_s, drugi}},
         {u"zmieniony"_s},
         {u"inny"_s},
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Baza().ExecSQL(p.Sql, p.Parametry);
        EXPECT_EQ(odczyt(wgNowego, pierwszy).first, p.Pierwszego);
        const auto [wiersze, zPamieci] = odczyt(wgNowego, drugi);
        EXPECT_EQ(zPamieci, serwer && p.ZPamieciDrugiego);
        EXPECT_EQ(wiersze, p.Drugiego);
    }
    Baza().ExecSQL(u"release savepoint Rekord"_s);
    Polaczenie().WylaczZapisyPartii();
}

} // namespace
