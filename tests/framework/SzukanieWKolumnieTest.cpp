/*
 * Checks the search for typed text in a sorted column, together with the letter order it depends
 * on. The search works by comparing characters, so the rows have to come in the order of the same
 * comparison table; the database test proves that for both engines and then searches through a
 * real query. The remaining tests need no database: they feed the search from a TWiersze list
 * through a reader function. They cover shortened texts, skipped characters, letter order and the
 * number of rows read.
 */
#include "framework/ui/SzukanieWKolumnie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORPorownanieTekstow.h"
#include "tests/framework/OknaWykazowTestowe.h"

#include <gtest/gtest.h>

namespace
{

using namespace SzukanieWKolumnie;

// Compares through the table instead of character by character, so the case of letters does not
// matter. The length check comes first because a text shorter than the prefix cannot start with
// it.
bool ZaczynaSie(const QString& tekst, const QString& poczatek)
{
    return tekst.size() >= poczatek.size() &&
           TQORPorownanieTekstow::Porownaj(tekst.left(poczatek.size()), poczatek) == 0;
}

// Rows as a sorted list of texts; each read is counted.
struct TWiersze {
    QStringList Teksty;
    // Mutable because the reader is made by a const method and still has to count.
    mutable int Odczytow = 0;
    TCzytnikWiersza Czytnik() const
    {
        // The reader keeps a pointer to this object, so the object must outlive it.
        return [this](int w) {
            ++Odczytow;
            return Teksty.at(w);
        };
    }
};

class PorzadekTekstow : public TestoweModuly::BazaZJednostkami
{
};

// The database sorts the names in the order of the comparison table on both engines, and the search finds
// the first row of every prefix of every name.
TEST_P(PorzadekTekstow, BazaSortujeJakTablicaASzukanieZnajdujeKazdyPoczatek)
{
    // Mixes cases, plain letters with their Polish counterparts, and names that are prefixes of
    // others, such as "zeb", "zebra" and "Zebra 2".
    const QStringList nazwy = {
        QStringLiteral("Łódź"),   QStringLiteral("lody"),   QStringLiteral("LAS"),     QStringLiteral("łata"),
        QStringLiteral("Ćma"),    QStringLiteral("cebula"), QStringLiteral("ćwikła"),  QStringLiteral("Żaba"),
        QStringLiteral("źrebak"), QStringLiteral("zebra"),  QStringLiteral("Ąb"),      QStringLiteral("ab"),
        QStringLiteral("ACH"),    QStringLiteral("Śliwka"), QStringLiteral("sok"),     QStringLiteral("Óda"),
        QStringLiteral("ołówek"), QStringLiteral("ęka"),    QStringLiteral("Ewa"),     QStringLiteral("Ńa"),
        QStringLiteral("nata"),   QStringLiteral("1-2"),    QStringLiteral("Zebra 2"), QStringLiteral("zeb")};
    OknaWykazowTestowe::DodajJednostki(Baza(), nazwy);
    // JMId as the second key fixes the order of names that compare equal.
    auto q = Otworz(QStringLiteral("select Nazwa from TestJm order by %1, JMId")
                        .arg(TQORPorownanieTekstow::WyrazenieSortowania(Baza(), QStringLiteral("Nazwa"))));
    QStringList posortowane;
    for (q->First(); !q->GetEof(); q->Next())
        posortowane << q->FieldByName(QStringLiteral("Nazwa")).GetAsString();
    ASSERT_EQ(posortowane.size(), nazwy.size());
    // Comparing neighbours is enough to prove the whole order; equal neighbours are allowed.
    for (int i = 1; i < posortowane.size(); ++i)
        EXPECT_LE(TQORPorownanieTekstow::Porownaj(posortowane[i - 1], posortowane[i]), 0)
            << posortowane[i - 1].toStdString() << " / " << posortowane[i].toStdString();
    // A plain letter sorts before its Polish counterpart whatever the case, so "LAS" comes before
    // "łata".
    EXPECT_LT(posortowane.indexOf(QStringLiteral("LAS")), posortowane.indexOf(QStringLiteral("łata")));
    EXPECT_LT(posortowane.indexOf(QStringLiteral("cebula")), posortowane.indexOf(QStringLiteral("Ćma")));
    EXPECT_LT(posortowane.indexOf(QStringLiteral("zebra")), posortowane.indexOf(QStringLiteral("źrebak")));

    TKMQuery& dane = *q;
    for (const QString& nazwa : nazwy)
        for (int n = 1; n <= nazwa.size(); ++n) {
            // Upper case makes the search prove that it ignores case. The text is a separate
            // variable because the search may shorten it.
            QString tekst = nazwa.left(n).toUpper();
            // Each search starts from the first row, not from where the previous one left the
            // query.
            dane.First();
            const int wiersz = ZnajdzWKolumnieSortowanej(dane, QStringLiteral("Nazwa"), tekst, nullptr);
            int pierwszy = 0;
            // Needs no end check, as the prefix was cut from a name that is in the list.
            while (!ZaczynaSie(posortowane[pierwszy], nazwa.left(n)))
                ++pierwszy;
            EXPECT_EQ(wiersz, pierwszy) << nazwa.left(n).toStdString();
            EXPECT_EQ(tekst.size(), n) << "the whole typed text matched";
        }
}

TRELVO_NA_OBU_SILNIKACH(PorzadekTekstow);

TEST(SzukanieWKolumnie, ChybienieSkracaTekstAPierwszaLiteraBezWynikuGoCzysci)
{
    // The search gets the row count, the current row and the text. No row starts with "alx", so
    // the text is cut to "al" and the first row having that, 0, is found although the search began
    // at row 3.
    TWiersze w{
        {QStringLiteral("ala"), QStringLiteral("alfa"), QStringLiteral("beta"), QStringLiteral("Bez")}};
    QString tekst = QStringLiteral("alx");
    EXPECT_EQ(ZnajdzWKolumnieSortowanej(w.Czytnik(), 4, 3, tekst, nullptr), 0);
    EXPECT_EQ(tekst, QStringLiteral("al"));
    tekst = QStringLiteral("bez");
    EXPECT_EQ(ZnajdzWKolumnieSortowanej(w.Czytnik(), 4, 0, tekst, nullptr), 3);
    // When even the first letter is not found, the current row, here 2, is kept.
    tekst = QStringLiteral("x");
    EXPECT_EQ(ZnajdzWKolumnieSortowanej(w.Czytnik(), 4, 2, tekst, nullptr), 2);
    EXPECT_TRUE(tekst.isEmpty());
    // A row shorter than the text is passed over where it ends.
    TWiersze krotkie{{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}};
    tekst = QStringLiteral("abc");
    EXPECT_EQ(ZnajdzWKolumnieSortowanej(krotkie.Czytnik(), 3, 0, tekst, nullptr), 2);
}

TEST(SzukanieWKolumnie, NipPomijaKreski)
{
    TZnakiPomijane pomijane;
    // Dashes are skipped on both sides: "12345678" matches "123-456-78-90", and the dash typed in
    // "123-4" does no harm.
    pomijane.set(u'-');
    TWiersze w{
        {QStringLiteral("111-222-33-44"), QStringLiteral("123-456-32-18"), QStringLiteral("123-456-78-90")}};
    QString tekst = QStringLiteral("12345678");
    EXPECT_EQ(ZnajdzWKolumnieSortowanej(w.Czytnik(), 3, 0, tekst, &pomijane), 2);
    EXPECT_EQ(tekst, QStringLiteral("12345678"));
    tekst = QStringLiteral("123-4");
    EXPECT_EQ(ZnajdzWKolumnieSortowanej(w.Czytnik(), 3, 0, tekst, &pomijane), 1);
    // The dash at position 1 is passed over and the digit after it is returned; when nothing
    // follows, the result is a null character.
    EXPECT_EQ(PodajZnakDoPorownania(QStringLiteral("1-2"), 1, &pomijane), QChar(u'2'));
    EXPECT_TRUE(PodajZnakDoPorownania(QStringLiteral("1-"), 1, &pomijane).isNull());
}

TEST(SzukanieWKolumnie, LiteryToZnakiAWielkoscLiterSieNieLiczy)
{
    // The values are equal for both cases of a letter, and "ł" falls between "l" and "m".
    EXPECT_EQ(TQORBuforTowarow::WartoscZnakuDoPorownania(u'ł'),
              TQORBuforTowarow::WartoscZnakuDoPorownania(u'Ł'));
    EXPECT_LT(TQORBuforTowarow::WartoscZnakuDoPorownania(u'l'),
              TQORBuforTowarow::WartoscZnakuDoPorownania(u'ł'));
    EXPECT_LT(TQORBuforTowarow::WartoscZnakuDoPorownania(u'ł'),
              TQORBuforTowarow::WartoscZnakuDoPorownania(u'm'));
    // Two Polish letters sharing the first byte of their UTF-8 form stay apart.
    EXPECT_NE(TQORBuforTowarow::WartoscZnakuDoPorownania(u'ą'),
              TQORBuforTowarow::WartoscZnakuDoPorownania(u'ć'));
}

// A run of n rows of one letter costs about n / 64 + 16 reads, not n.
TEST(SzukanieWKolumnie, DlugiRzadTejSamejLiteryKosztujeOkoloNPrzez64)
{
    for (const int n : {64, 1000, 10000}) {
        TWiersze w;
        for (int i = 0; i < n; ++i)
            w.Teksty << QStringLiteral("a%1").arg(i);
        // The single row with another letter sits at index n, which is also the last row of the
        // range being narrowed.
        w.Teksty << QStringLiteral("b");
        int pierwszy = 0;
        int ostatni = n;
        // Looks for "b" at character 0, so the start of the range must move past the whole run of
        // "a" rows.
        ASSERT_TRUE(ZawezZakresWierszy(w.Czytnik(), pierwszy, ostatni, 0, u'b', nullptr));
        EXPECT_EQ(pierwszy, n);
        // Allows two reads more than the stated cost: 19 for 64 rows, 33 for 1000 and 174 for
        // 10000.
        EXPECT_LE(w.Odczytow, n / 64 + 16 + 2) << n;
    }
}

} // namespace
