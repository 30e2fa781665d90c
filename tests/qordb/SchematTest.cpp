#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/support/BazaTest.h"

#include <QTemporaryDir>
#include <algorithm>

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

// Text columns give their declared length on both engines, whatever the letter case of the names; a column
// without one, or one the table lacks, gives 0. The imports cut every text to this, the columns of a table
// read from the catalogue at once.
TEST_P(Schemat, TextColumnsGiveTheLengthTheSchemaDeclares)
{
    const auto polecenia = [&] { return Baza().GetPolaczenie().GetLicznikiSilnika().Polecenia; };
    const qint64 przed = polecenia();
    const struct {
        const char* tabela;
        const char* kolumna;
        int dlugosc;
    } przypadki[] = {
        {"JM", "Nazwa", 40},          {"jm", "NAZWA", 40},      {"Towar", "Nazwa", 120},
        {"Towar", "KodCN", 20},       {"Kategoria", "Nazwa", 60}, {"Zmiana", "Tekst", 0},
        {"Towar", "TowId", 0},        {"Towar", "Brak", 0},     {"BrakTabeli", "Nazwa", 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Baza().PodajDlugoscKolumny(QString::fromUtf8(p.tabela), QString::fromUtf8(p.kolumna)), p.dlugosc)
            << p.tabela << "." << p.kolumna;
    }
    // One read of each of the five tables named, whatever the columns asked of it; on the server one of the
    // whole schema, and one of the table it lacks.
    EXPECT_EQ(polecenia() - przed, GetParam() == TSilnikBazy::PostgreSQL ? 2 : 5);
    // A text over characters that change between two calls asks for what it says now.
    char16_t kolumna[] = u"Nazwa";
    const auto nad = [&] { return QString::fromRawData(reinterpret_cast<const QChar*>(kolumna), 5); };
    EXPECT_EQ(Baza().PodajDlugoscKolumny(QStringLiteral("Towar"), nad()), 120);
    std::copy_n(u"KodCN", 5, kolumna);
    EXPECT_EQ(Baza().PodajDlugoscKolumny(QStringLiteral("Towar"), nad()), 20);
    // Read inside a transaction it spoils nothing there.
    Baza().StartTransakcji();
    EXPECT_EQ(TQORSchemat::DlugosciKolumn(Baza().GetPolaczenie(), QStringLiteral("Parametr"))[QStringLiteral("nazwa")], 60);
    Baza().ExecSQL(QStringLiteral("insert into JM (Nazwa) values ('x')"));
    Baza().KoniecTransakcji();
}

// A database of an older program kept the countries' table without the active flag, which later
// scripts took for granted; the upgrade adds it and a stored country reads as active.
TEST_P(Schemat, AktualizacjaDodajeBrakujacaKolumneKraju)
{
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    const int przedPoprawka = 511;
    polaczenie.Wykonaj(QStringLiteral("DROP TABLE Kraj"));
    polaczenie.Wykonaj(QStringLiteral("CREATE TABLE Kraj (KrajId INTEGER PRIMARY KEY, Kod VARCHAR(10), "
                                      "Nazwa VARCHAR(120))"));
    polaczenie.Wykonaj(QStringLiteral("insert into Kraj (KrajId, Kod, Nazwa) values (7, 'PL', 'Polska')"));
    polaczenie.Wykonaj(QStringLiteral("delete from WersjaBazy where Wersja > %1").arg(przedPoprawka));

    TQORSchemat::Aktualizuj(polaczenie);

    auto q = Otworz(QStringLiteral("select Nazwa, Aktywny from Kraj where KrajId = 7"));
    ASSERT_FALSE(q->GetEof());
    EXPECT_EQ(q->FieldByName("Nazwa").GetAsString(), QStringLiteral("Polska"));
    EXPECT_EQ(q->FieldByName("Aktywny").GetAsInteger(), 1);
    EXPECT_EQ(TQORSchemat::WersjaBazy(polaczenie), TQORSchemat::NajnowszaWersja());
    // A database that has the column keeps it and its values when the script runs again.
    polaczenie.Wykonaj(QStringLiteral("update Kraj set Aktywny = 0"));
    polaczenie.Wykonaj(QStringLiteral("delete from WersjaBazy where Wersja > %1").arg(przedPoprawka));
    TQORSchemat::Aktualizuj(polaczenie);
    q = Otworz(QStringLiteral("select Aktywny from Kraj where KrajId = 7"));
    ASSERT_FALSE(q->GetEof());
    EXPECT_EQ(q->FieldByName("Aktywny").GetAsInteger(), 0);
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
