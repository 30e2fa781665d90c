#pragma once

#include "tests/support/TestDatabase.h"

#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class TKMQuery;
class TQORBazaDanych;

// A test that runs once on each engine: TEST_P(Zestaw, ...) with a fresh
// database per test, and TRELVO_NA_OBU_SILNIKACH(Zestaw) once per suite.
// The PostgreSQL run is skipped when TRELVO_TEST_PG is not set.
class BazaTest : public ::testing::TestWithParam<TSilnikBazy>
{
protected:
    void SetUp() override;
    void TearDown() override;

    TestDatabase& Db() { return *FDb; }
    TQORBazaDanych& Baza() { return FDb->Baza(); }
    // A query on the test's connection, opened with the parameters given.
    std::unique_ptr<TKMQuery> Otworz(const QString& sql, const QVariantMap& parametry = {});
    // The change rows of a table as "action:id:text" lines, oldest first.
    QStringList ZmianyTabeli(int tabela);
    // The database refuses, with a trigger of its own, every insert and update of the table's rows that meet
    // the condition (written over "new.", the same on both engines): a failure the program cannot foresee.
    void OdmowZapisu(const QString& tabela, const QString& warunek);
    // The same on another test database of the test's engine.
    void OdmowZapisu(TQORBazaDanych& baza, const QString& tabela, const QString& warunek);
    // Drops what OdmowZapisu put on the table.
    void ZezwolNaZapis(const QString& tabela);
    // Another program's save, made by `zapis` on a connection of its own, while this connection's open
    // transaction holds what it wrote: that transaction commits meanwhile, once the save has reached its write
    // or, on the embedded engine, its transaction's start. The error the save raised, "" when none.
    std::string ZapisInnegoProgramuPrzedZatwierdzeniem(const std::function<void(TQORBazaDanych&)>& zapis);

private:
    std::unique_ptr<TestDatabase> FDb;
};

std::string NazwaSilnika(const ::testing::TestParamInfo<TSilnikBazy>& info);

#define TRELVO_NA_OBU_SILNIKACH(Zestaw)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Silniki, Zestaw,                                                                \
                             ::testing::Values(TSilnikBazy::SQLite, TSilnikBazy::PostgreSQL), NazwaSilnika)
