#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/demo/UruchomDemo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

int Liczba(TQORBazaDanych& baza, const QString& sql)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.Open();
    return q.FieldByName(u"n"_s).GetAsInteger();
}

// The demo a newcomer runs first, as CI runs it: no display, the programs already built. The program runs
// from a folder of its own, so that its run log and skipped-records files land there and nowhere else.
TEST(Demo, ImportsTheSampleContractorsUnattendedAndTheSampleGoodsThroughTheEngine)
{
    QTemporaryDir katalog;
    QString wyjscie;
    ASSERT_EQ(UruchomDemo(katalog.path(), wyjscie), 0) << wyjscie.toStdString();
    const auto zawiera = [&wyjscie](const QString& tekst, qsizetype ile = 1) {
        EXPECT_EQ(wyjscie.count(tekst), ile) << tekst.toStdString() << "\n" << wyjscie.toStdString();
    };
    // The unattended contractor import, its counters from the run log: two records without a tax number are
    // skipped, a second line with a known one updates its contractor, a line cut short is passed over.
    zawiera(u"exit code 0 (0 success"_s);
    zawiera(u"Liczba dodanych kontrahentów 47"_s);
    zawiera(u"Liczba poprawionych kontrahentów 1"_s);
    zawiera(u"Liczba pominiętych kontrahentów 2"_s);
    // Each skipped or noted record shows twice: among the run log's lines and in the skipped-records file.
    zawiera(u"| Brak NIPu kontrahenta"_s, 2 * 2);
    zawiera(u"| Ostrzeżenie: Numer NIP nieprawidłowy"_s, 2 * 3);
    // The skipped-records file lies beside the program.
    EXPECT_EQ(QDir(katalog.path()).entryList({u"POMINIECI_z_KONTR_I_*.TXT"_s}).size(), 1);
    zawiera(u"Mleczarnia Wójcik               491-086-04-28  Łódź"_s);
    // The goods: all of them from the own file, the one without a code under an own code of the program's;
    // the delimited file and the dBase table, holding the same goods, change nothing: each refuses the two
    // faulty records and the one without a code, whose name is stored already.
    zawiera(u"Liczba dodanych towarów 201"_s);
    zawiera(u"Liczba dodanych towarów 0"_s, 2);
    zawiera(u"Liczba poprawionych towarów 0"_s, 3);
    zawiera(u"Liczba pominiętych towarów 2"_s);
    zawiera(u"Liczba pominiętych towarów 3"_s, 2);
    zawiera(u"| Towar bez kodu | Towar o takiej nazwie jest już w bazie"_s, 2);
    zawiera(u"| Brak nazwy towaru"_s, 3);
    zawiera(u"| Kod tego towaru jest uzywany jako kod dodatkowy"_s, 3);
    zawiera(u"wrong password: exit code 2"_s);
    zawiera(u"unknown action: exit code 3"_s);

    // What the database holds, read by the program's own log-in.
    const QString demoKatalog = QDir(katalog.path()).filePath(u"demo"_s);
    QFile haslo(QDir(demoKatalog).filePath(u"haslo.txt"_s));
    ASSERT_TRUE(haslo.open(QIODevice::ReadOnly));
    TQORBazaDanych baza(26, u"1"_s);
    ASSERT_EQ(baza.Zaloguj(QDir(demoKatalog).filePath(u"trelvo.db"_s), u"ADMIN"_s,
                           QString::fromUtf8(haslo.readAll()).trimmed()),
              QString());
    EXPECT_EQ(Liczba(baza, u"select count(*) as n from Kontrahent"_s), 47);
    EXPECT_EQ(Liczba(baza, u"select count(*) as n from Kontrahent where Nazwa = 'Piekarnia Wiśniewski' and "
                           u"Miasto = 'Gdańsk'"_s),
              1);
    EXPECT_EQ(Liczba(baza, u"select count(*) as n from Towar"_s), 201);
    EXPECT_EQ(Liczba(baza, u"select count(*) as n from Towar where Nazwa = 'Żelki owocowe 100 g'"_s), 1);
    EXPECT_EQ(Liczba(baza, u"select count(*) as n from KodDod"_s), 18);
}

} // namespace
