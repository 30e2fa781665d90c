/*
 * Gives each database test its own TestDatabase on the engine the test is parameterised with, and
 * the helpers that query it, provoke refused writes and stage a competing save. SetUp creates the
 * database that Db() and Baza() dereference, so the helpers work only between a completed SetUp
 * and TearDown. Triggers placed by OdmowZapisu are found again by ZezwolNaZapis through names
 * built from the table name.
 */
#include "tests/support/BazaTest.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QThread>
#include <exception>
#include <thread>

void BazaTest::SetUp()
{
    // GTEST_SKIP returns from SetUp, so FDb stays null and the test body does not run; TearDown
    // still does, and its reset accepts null.
    if (GetParam() == TSilnikBazy::PostgreSQL && !TestDatabase::PostgresDostepny())
        GTEST_SKIP() << "TRELVO_TEST_PG nie jest ustawione: przypadek na PostgreSQL pominięty";
    FDb = std::make_unique<TestDatabase>(GetParam());
}

void BazaTest::TearDown()
{
    FDb.reset();
}

// The caller must already hold an open transaction on Baza(), since this commits it. The exception
// is caught inside the thread because one escaping a std::thread would end the whole process.
std::string BazaTest::ZapisInnegoProgramuPrzedZatwierdzeniem(const std::function<void(TQORBazaDanych&)>& zapis)
{
    std::string blad;
    std::thread inny([&] {
        try {
            const auto baza = Db().NowePolaczenie();
            zapis(*baza);
        } catch (const std::exception& e) {
            blad = e.what();
        }
    });
    // A pause, not a signal: it gives the other thread time to connect and run into the open
    // transaction before the commit releases it.
    QThread::msleep(300);
    Baza().KoniecTransakcji();
    // The thread writes to `blad` by reference, so it is read only after the join.
    inny.join();
    return blad;
}

std::unique_ptr<TKMQuery> BazaTest::Otworz(const QString& sql, const QVariantMap& parametry)
{
    auto q = std::make_unique<TKMQuery>();
    Baza().PowiazQuery(*q);
    q->SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        q->ParamByName(it.key()).SetValue(it.value());
    q->Open();
    return q;
}

QStringList BazaTest::ZmianyTabeli(int tabela)
{
    auto q = Otworz(QStringLiteral("select Akcja, TabId, Tekst from Zmiana where Tabela = :Tabela order by ZmId"),
                    {{QStringLiteral("Tabela"), tabela}});
    QStringList wynik;
    for (q->First(); !q->GetEof(); q->Next())
        wynik << QStringLiteral("%1:%2:%3")
                     .arg(q->FieldByName(QStringLiteral("Akcja")).GetAsInteger())
                     .arg(q->FieldByName(QStringLiteral("TabId")).GetAsInteger())
                     .arg(q->FieldByName(QStringLiteral("Tekst")).GetAsString());
    return wynik;
}

void BazaTest::OdmowZapisu(const QString& tabela, const QString& warunek)
{
    OdmowZapisu(Baza(), tabela, warunek);
}

// For table JM the triggers are OdmowaJMinsert and OdmowaJMupdate, and on PostgreSQL both call one
// function, OdmowaJM. The names are fixed, so a second call for the same table needs ZezwolNaZapis
// first.
void BazaTest::OdmowZapisu(TQORBazaDanych& baza, const QString& tabela, const QString& warunek)
{
    const QString nazwa = QStringLiteral("Odmowa") + tabela;
    if (GetParam() == TSilnikBazy::PostgreSQL) {
        // The condition sits in the function body here, not in a WHEN clause as on SQLite. "return
        // new" lets the other rows through; a before trigger returning null would silently skip
        // them.
        baza.ExecSQL(QStringLiteral("create function %1() returns trigger language plpgsql as "
                                      "$$ begin if %2 then raise exception 'odmowa zapisu'; end if; "
                                      "return new; end $$")
                           .arg(nazwa, warunek));
        for (const char* zdarzenie : {"insert", "update"})
            baza.ExecSQL(QStringLiteral("create trigger %1%2 before %2 on %3 for each row execute function %1()")
                               .arg(nazwa, QLatin1String(zdarzenie), tabela));
        return;
    }
    // Run whole: the statement runner would split the trigger's body at its semicolon.
    for (const char* zdarzenie : {"insert", "update"})
        baza.GetPolaczenie().Otworz(
            QStringLiteral("create trigger %1%2 before %2 on %3 when %4 begin select raise(abort, 'odmowa zapisu'); end")
                .arg(nazwa, QLatin1String(zdarzenie), tabela, warunek));
}

void BazaTest::ZezwolNaZapis(const QString& tabela)
{
    const QString nazwa = QStringLiteral("Odmowa") + tabela;
    const bool pg = GetParam() == TSilnikBazy::PostgreSQL;
    // PostgreSQL needs the table in "drop trigger", and the triggers go before the function
    // because they depend on it.
    for (const char* zdarzenie : {"insert", "update"})
        Baza().ExecSQL(QStringLiteral("drop trigger %1%2").arg(nazwa, QLatin1String(zdarzenie)) +
                       (pg ? QStringLiteral(" on ") + tabela : QString()));
    if (pg)
        Baza().ExecSQL(QStringLiteral("drop function %1()").arg(nazwa));
}

// Becomes the suffix of the test's name, where googletest accepts only letters, digits and
// underscores.
std::string NazwaSilnika(const ::testing::TestParamInfo<TSilnikBazy>& info)
{
    return info.param == TSilnikBazy::SQLite ? "SQLite" : "PostgreSQL";
}
