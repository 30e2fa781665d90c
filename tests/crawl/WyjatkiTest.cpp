// The reason list against what the whole crawl and the crawl of each start met: an entry that no engine's
// walk of any seed meets as it says (its window or command gone, its fault mended, its command acting now) is
// stale. Judged over both engines' routes of every seed run, after both crawls (scripts/test-crawl sets
// TRELVO_CRAWL_WYJATKI=1): each engine, each seed and each crawl takes its own roads.

#include "tests/crawl/Pelzacz.h"
#include "tests/crawl/SpotkaneWyjatki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Runs on the real list and the routes the crawls left on disk; the test after it checks the
// judging itself on small routes it writes, so that one needs no crawl.
TEST(ReasonList, EveryEntryIsMetByTheWholeCrawlOnSomeEngine)
{
    // An unset variable, or one that is no number, reads as 0, so a run outside the script skips
    // here before it looks for routes.
    if (qEnvironmentVariableIntValue("TRELVO_CRAWL_WYJATKI") != 1)
        GTEST_SKIP() << "judged by scripts/test-crawl after the whole crawl on both engines";
    // A variable set to empty text still counts as set: the compiled-in folder stands in only
    // where the variable is absent.
    const QString trasy = qEnvironmentVariableIsSet("TRELVO_CRAWL_TRASY")
                              ? qEnvironmentVariable("TRELVO_CRAWL_TRASY")
                              : QStringLiteral(TRELVO_KATALOG_BUDOWY);
    // The compiler joins the macro with the path after it, so the macro has to expand to a plain
    // string literal.
    const TPelzacz::TWyjatki wyjatki =
        TPelzacz::TWyjatki::Wczytaj(QStringLiteral(TRELVO_ZRODLA "/tests/crawl/wyjatki.txt"));
    const TSpotkaneWyjatki spotkane(TSpotkaneWyjatki::Pliki(trasy));
    // This ends the test at the first trouble with the routes: an entry met only by a missing or
    // unfinished walk would otherwise be reported as stale, and a good line taken off the list.
    ASSERT_TRUE(spotkane.Bledy.isEmpty()) << spotkane.Bledy.join(u'\n').toStdString();
    // These failures do not stop the loop, so one run names each stale entry. The tabs between an
    // entry's fields become blanks on a copy: "bierny\tD|X" prints as "bierny D|X".
    for (const auto& [wpis, linia] : spotkane.Nieaktualne(wyjatki))
        ADD_FAILURE()
            << "wyjatki.txt line " << linia << " (" << QString(wpis).replace(u'\t', u' ').toStdString()
            << "): neither the whole crawl nor that of each start meets it on either engine with any "
               "seed as it says (gone, mended or acting now): take the line off";
}

// Each seed's and each crawl's routes where scripts/test-crawl puts them: an entry met by one engine's walk
// of one seed alone, in the whole crawl or in the crawl of each start, is met.
TEST(ReasonList, IsJudgedOverEveryEnginesRoutesOfEverySeedOfBothCrawls)
{
    QTemporaryDir katalog;
    const QString lista = katalog.filePath(u"wyjatki.txt"_s);
    {
        // The file closes at the end of this block, which puts its text on disk before the list is
        // read back by its path.
        QFile plik(lista);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Text));
        // Tabs part the fields, the reason coming fourth and "czasem" fifth where present. That
        // word excuses E|X: no route below meets it, yet no case expects it as stale, while D|X
        // without the word is expected.
        plik.write(
            "bierny\tA|X\tbez menu\tmet by the whole crawl of the first seed on SQLite\n"
            "bierny\tB|X\tbez menu\tmet by the whole crawl of the last seed on PostgreSQL\n"
            "bierny\tC|X\tbez menu\tmet by the crawl of each start alone\n"
            "bierny\tD|X\tbez menu\tmet by no walk\n"
            "bierny\tE|X\tbez menu\tmet by no walk, as its timing may give it\tczasem\n"
            "nieosiagniete\tTDmF\tbez menu\tnot reached by the crawl of each start of the last seed\n");
    }
    const TPelzacz::TWyjatki wyjatki = TPelzacz::TWyjatki::Wczytaj(lista);
    // A route: the crawl, seed and depth of its header, what it met, whether the walk ended.
    const auto trasa = [](const QString& sciezka, const QString& naglowek, const QStringList& spotkane,
                          bool skonczona) {
        // Opening a file for writing makes no folders, and some routes lie two folders deep, as
        // glebokosc_3/ziarno_0 does.
        QDir().mkpath(QFileInfo(sciezka).path());
        QFile plik(sciezka);
        plik.open(QIODevice::WriteOnly | QIODevice::Text);
        QStringList linie{naglowek};
        // This summary line is what marks a walk as ended; a route without it is reported with
        // "the walk did not end".
        if (skonczona)
            linie << u"9 windows opened (3 kinds), 20 actions (1 silent, 2 typed inputs); registered windows "
                     u"reached: 1 of 2; 5 s"_s;
        linie << spotkane;
        plik.write((linie.join(u'\n') + u'\n').toUtf8());
    };
    struct TTrasa {
        QString Plik;
        QString Naglowek;
        QStringList Spotkane;
        bool Skonczona = true;
    };
    // In the first case A|X, B|X and C|X are each met by one route and TDmF by a "not reached"
    // line, which leaves D|X. In the second, the route lying beside the ziarno_ folders meets D|X,
    // yet D|X stays stale: with such folders there, that older route does not count. In the third,
    // A|X and B|X count as met although their walk was cut short, which is reported as an error
    // instead.
    const struct {
        const char* Uklad;
        std::vector<TTrasa> Trasy;
        // In the order of the list's lines, since the comparison below is of whole lists.
        QStringList Nieaktualne;
        // Paths are given relative to the case's folder.
        QStringList Bledy;
    } przypadki[] = {
        {"one seed: the whole crawl in the folder, each start's in glebokosc_3",
         {{u"crawl_sqlite.txt"_s, u"crawl sqlite, whole, seed 0"_s, {u"spotkany\tbierny\tA|X"_s}},
          {u"crawl_postgresql.txt"_s, u"crawl postgresql, whole, seed 1"_s, {u"spotkany\tbierny\tB|X"_s}},
          {u"glebokosc_3/crawl_sqlite.txt"_s,
           u"crawl sqlite, whole, seed 0, 3 levels from each start"_s,
           {u"spotkany\tbierny\tC|X"_s}},
          {u"glebokosc_3/crawl_postgresql.txt"_s,
           u"crawl postgresql, whole, seed 1, 3 levels from each start"_s,
           {u"not reached: TDmF: ?"_s}}},
         {u"bierny\tD|X"_s},
         {}},
        {"several seeds: a folder ziarno_<seed> each, of both crawls; an earlier single seed's routes left",
         {{u"crawl_sqlite.txt"_s, u"crawl sqlite, whole, seed 0"_s, {u"spotkany\tbierny\tD|X"_s}},
          {u"ziarno_0/crawl_sqlite.txt"_s, u"crawl sqlite, whole, seed 0"_s, {u"spotkany\tbierny\tA|X"_s}},
          {u"ziarno_0/crawl_postgresql.txt"_s, u"crawl postgresql, whole, seed 1"_s, {}},
          {u"ziarno_13/crawl_sqlite.txt"_s, u"crawl sqlite, whole, seed 13"_s, {}},
          {u"ziarno_13/crawl_postgresql.txt"_s,
           u"crawl postgresql, whole, seed 14"_s,
           {u"spotkany\tbierny\tB|X"_s}},
          {u"glebokosc_3/ziarno_0/crawl_sqlite.txt"_s,
           u"crawl sqlite, whole, seed 0, 3 levels from each start"_s,
           {}},
          {u"glebokosc_3/ziarno_0/crawl_postgresql.txt"_s,
           u"crawl postgresql, whole, seed 1, 3 levels from each start"_s,
           {u"spotkany\tbierny\tC|X"_s}},
          {u"glebokosc_3/ziarno_13/crawl_sqlite.txt"_s,
           u"crawl sqlite, whole, seed 13, 3 levels from each start"_s,
           {u"not reached: TDmF: ?"_s}},
          {u"glebokosc_3/ziarno_13/crawl_postgresql.txt"_s,
           u"crawl postgresql, whole, seed 14, 3 levels from each start"_s,
           {}}},
         {u"bierny\tD|X"_s},
         {}},
        {"a seed's walk cut short, a crawl of some starts alone and an engine's route missing",
         {{u"ziarno_0/crawl_sqlite.txt"_s,
           u"crawl sqlite, whole, seed 0"_s,
           {u"spotkany\tbierny\tA|X"_s, u"spotkany\tbierny\tB|X"_s},
           false},
          {u"ziarno_0/crawl_postgresql.txt"_s,
           u"crawl postgresql, whole, seed 1, starts matching karta"_s,
           {}},
          {u"glebokosc_3/ziarno_0/crawl_sqlite.txt"_s,
           u"crawl sqlite, whole, seed 0, 3 levels from each start"_s,
           {u"spotkany\tbierny\tC|X"_s}}},
         {u"bierny\tD|X"_s, u"nieosiagniete\tTDmF"_s},
         {u"ziarno_0/crawl_sqlite.txt: the walk did not end"_s,
          u"ziarno_0/crawl_postgresql.txt is no whole crawl's route of every start: crawl postgresql, whole, "
          u"seed "
          u"1, starts matching karta"_s,
          u"glebokosc_3/ziarno_0/crawl_postgresql.txt: no route"_s}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Uklad);
        // A new folder for each case, removed at the end of its turn, keeps one case's routes from
        // meeting entries in the next.
        QTemporaryDir trasy;
        for (const TTrasa& t : p.Trasy)
            trasa(trasy.filePath(t.Plik), t.Naglowek, t.Spotkane, t.Skonczona);
        const TSpotkaneWyjatki spotkane(TSpotkaneWyjatki::Pliki(trasy.path()));
        QStringList nieaktualne;
        for (const auto& [wpis, linia] : spotkane.Nieaktualne(wyjatki))
            nieaktualne << wpis;
        EXPECT_EQ(nieaktualne, p.Nieaktualne);
        // A copy, because the replacement below edits the list in place and the judged object is
        // const.
        QStringList bledy = spotkane.Bledy;
        // The temporary folder's name differs from run to run, so it is cut with its slash,
        // leaving for example "ziarno_0/crawl_sqlite.txt: the walk did not end".
        EXPECT_EQ(bledy.replaceInStrings(trasy.path() + u'/', QString()), p.Bledy);
    }
}

} // namespace
