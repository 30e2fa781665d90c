/*
 * Compares the output of pure text functions with expected text, so no database is opened. One
 * part covers dialect changes: TOP turned into a LIMIT at the end of its select, and constructs
 * rewritten for SQLite. The other covers reading a statement's text: collecting parameter names
 * and cutting a script into commands. The comparison is exact, so a rewrite that changes nothing
 * but spacing still fails.
 */
#include "platform/korvel/MSqlTekst.h"
#include "platform/qordb/QORDialekt.h"

#include <gtest/gtest.h>

namespace
{

struct Przypadek {
    const char* Wejscie;
    const char* Oczekiwane;
};

class ZamianaTop : public ::testing::TestWithParam<Przypadek>
{
};

TEST_P(ZamianaTop, PrzepisujeNaLimit)
{
    EXPECT_EQ(TQORDialekt::ZamienTopNaLimit(QString::fromUtf8(GetParam().Wejscie)),
              QString::fromUtf8(GetParam().Oczekiwane));
}

// The number moves from behind SELECT to the end of its own select: "TOP 10 ... Nazwa;" gives
// "LIMIT 10;" with the semicolon still last, and the brackets of "top (5)" go while distinct
// stays. A statement that already ends in a limit must come out untouched.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZamianaTop,
    ::testing::Values(Przypadek{"select top 1 ParWartosc from Konfig where ParGrupa = 'A'",
                                "select ParWartosc from Konfig where ParGrupa = 'A' LIMIT 1"},
                      Przypadek{"SELECT TOP 10 * FROM Towar ORDER BY Nazwa;",
                                "SELECT * FROM Towar ORDER BY Nazwa LIMIT 10;"},
                      Przypadek{"select distinct top (5) Nazwa from Towar",
                                "select distinct Nazwa from Towar LIMIT 5"},
                      // A sub-select keeps its own limit inside its parentheses.
                      Przypadek{"select T.Nazwa, (select top 1 K.Kod from KodDod K where K.TowId = T.TowId "
                                "order by K.Kod) as Kod "
                                "from Towar T",
                                "select T.Nazwa, (select K.Kod from KodDod K where K.TowId = T.TowId order "
                                "by K.Kod LIMIT 1) as Kod "
                                "from Towar T"},
                      // The limit goes before a trailing comment, not into it.
                      Przypadek{"select top 1 a from t\r\norder by a -- ostatni\r\n",
                                "select a from t\r\norder by a LIMIT 1 -- ostatni\r\n"},
                      // Texts and names that only look like TOP are left alone.
                      Przypadek{"select 'select top 1 x' from t", "select 'select top 1 x' from t"},
                      Przypadek{"select top_1 from t", "select top_1 from t"},
                      Przypadek{"select a from t limit 3", "select a from t limit 3"}));

TEST(DialektSQLite, PrzepisujeToCzegoSQLiteNieMa)
{
    EXPECT_EQ(
        TQORDialekt::DlaSQLite(QStringLiteral("select public.FakturyKorOryg(D.DokId, 0, 0) from Dok D")),
        QStringLiteral("select FakturyKorOryg(D.DokId, 0, 0) from Dok D"));
    // The blank before the last bracket is the one that stood before "as date"; getdate() itself
    // stays in the text.
    EXPECT_EQ(TQORDialekt::DlaSQLite(QStringLiteral("where D.Data >= cast(getdate() as date)")),
              QStringLiteral("where D.Data >= date(getdate() )"));
    // A cast to timestamp shrinks to its bracketed argument, while a cast to char(9) is kept
    // whole.
    EXPECT_EQ(TQORDialekt::DlaSQLite(QStringLiteral("select cast(x as timestamp), cast(AsId as char(9))")),
              QStringLiteral("select (x ), cast(AsId as char(9))"));
    EXPECT_EQ(TQORDialekt::DlaSQLite(QStringLiteral("select 'public.x', cast('a' as varchar) from t")),
              QStringLiteral("select 'public.x', cast('a' as varchar) from t"));
}

TEST(TekstSQL, ParametryPozaLiteralamiIKomentarzami)
{
    // Only two names count here: a colon inside quotes, a comment or a $$ text starts no
    // parameter, nor does the :: of a type cast. The later :a is the same name as :A, and the
    // first spelling is returned.
    const QString sql = QStringLiteral("select :A, ':B', \"x:C\", x::int /* :D */ from t where y = :a -- :E\n"
                                       "and z = :Nazwa_2 and $$ :F $$ = w");
    EXPECT_EQ(TMSqlTekst::NazwyParametrow(sql),
              (QStringList{QStringLiteral("A"), QStringLiteral("Nazwa_2")}));
    // The third piece holds just a comment and blanks, so it yields no command.
    EXPECT_EQ(TMSqlTekst::PodzielNaPolecenia(QStringLiteral("a; 'x;y'; -- z;\n ;b")),
              (QStringList{QStringLiteral("a"), QStringLiteral("'x;y'"), QStringLiteral("b")}));
    // A trigger's body keeps its statements' semicolons, a CASE's END inside it too.
    EXPECT_EQ(
        TMSqlTekst::PodzielNaPolecenia(
            QStringLiteral("create trigger if not exists t after update of a on x begin\n"
                           " insert into y values (case when new.a > 0 then 1 end);\n"
                           " delete from z; end; select 1;\n"
                           "CREATE OR REPLACE TRIGGER u AFTER INSERT ON x EXECUTE FUNCTION f(); b")),
        (QStringList{QStringLiteral("create trigger if not exists t after update of a on x begin\n"
                                    " insert into y values (case when new.a > 0 then 1 end);\n"
                                    " delete from z; end"),
                     QStringLiteral("select 1"),
                     QStringLiteral("CREATE OR REPLACE TRIGGER u AFTER INSERT ON x EXECUTE FUNCTION f()"),
                     QStringLiteral("b")}));
}

} // namespace
