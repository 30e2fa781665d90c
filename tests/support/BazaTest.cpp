#include "tests/support/BazaTest.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

void BazaTest::SetUp()
{
    if (GetParam() == TSilnikBazy::PostgreSQL && !TestDatabase::PostgresDostepny())
        GTEST_SKIP() << "TRELVO_TEST_PG nie jest ustawione: przypadek na PostgreSQL pominięty";
    FDb = std::make_unique<TestDatabase>(GetParam());
}

void BazaTest::TearDown()
{
    FDb.reset();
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

std::string NazwaSilnika(const ::testing::TestParamInfo<TSilnikBazy>& info)
{
    return info.param == TSilnikBazy::SQLite ? "SQLite" : "PostgreSQL";
}
