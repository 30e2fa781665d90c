#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/korvel/MException.h"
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

TEST(SchematSQLite, BrakujacyPlikNieJestTworzonyPrzyLogowaniu)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("brak.sqlite"));
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    EXPECT_THROW(baza.Zaloguj(sciezka, QStringLiteral("ADMIN"), QStringLiteral("x")), EMException);
    EXPECT_THROW(TQORBazaDanych::CzyBazaBezUzytkownikow(sciezka), EMException);
    EXPECT_FALSE(QFile::exists(sciezka));
}

} // namespace
