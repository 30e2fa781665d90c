#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/support/BazaTest.h"

#include <QTemporaryDir>

namespace
{

class Schemat : public BazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(Schemat);

TEST_P(Schemat, NowaBazaMaNajnowszaWersje)
{
    ASSERT_GT(TQORSchemat::NajnowszaWersja(), 0);
    EXPECT_EQ(TQORSchemat::WersjaBazy(Baza().GetPolaczenie()), TQORSchemat::NajnowszaWersja());
    auto ileSkryptow = [](TQORBazaDanych& baza) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(QStringLiteral("select count(*) as Ile from WersjaBazy"));
        q.Open();
        return q.FieldByName("Ile").GetAsInteger();
    };
    const int przed = ileSkryptow(Baza());
    EXPECT_GT(przed, 0);
    // Opening it again runs nothing twice.
    auto druga = Db().NowePolaczenie();
    EXPECT_EQ(ileSkryptow(*druga), przed);
}

// A database file from before the schema scripts (or an empty one) gets
// every script on opening.
TEST(SchematSQLite, StaraBazaDostajeBrakujaceSkrypty)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("stara.sqlite"));
    {
        TQORPolaczenieSQLite pusta(sciezka, true);
        pusta.Wykonaj(QStringLiteral("create table StaraTabela (Id integer primary key, Nazwa text)"));
        pusta.Wykonaj(QStringLiteral("insert into StaraTabela (Id, Nazwa) values (1, 'Mleko')"));
        EXPECT_EQ(TQORSchemat::WersjaBazy(pusta), 0);
    }
    EXPECT_TRUE(TQORBazaDanych::CzyBazaBezUzytkownikow(sciezka));
    TQORBazaDanych::DodajUzytkownika(sciezka, QStringLiteral("ADMIN"), QStringLiteral("pierwsze-haslo"));
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    ASSERT_TRUE(baza.Zaloguj(sciezka, QStringLiteral("ADMIN"), QStringLiteral("pierwsze-haslo")).isEmpty());
    EXPECT_EQ(TQORSchemat::WersjaBazy(baza.GetPolaczenie()), TQORSchemat::NajnowszaWersja());
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(QStringLiteral("select Nazwa from StaraTabela"));
    q.Open();
    EXPECT_EQ(q.FieldByName("Nazwa").GetAsString(), QStringLiteral("Mleko"));
}

TEST(SchematSQLite, BrakujacyPlikNieJestTworzonyPrzyLogowaniu)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("brak.sqlite"));
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    EXPECT_THROW(baza.Zaloguj(sciezka, QStringLiteral("ADMIN"), QStringLiteral("x")), EMException);
    EXPECT_FALSE(QFile::exists(sciezka));
    EXPECT_TRUE(TQORBazaDanych::CzyBazaBezUzytkownikow(sciezka));
}

} // namespace
