/*
 * Runs the same look-ups before and after a write, with the connection's read buffer on, and
 * compares what they then give with what the engine gives once the buffer is off. The fixture
 * creates and seeds three small tables and registers one look-up under a key rule; the tests are
 * tables of cases, each run inside a transaction that is rolled back. Two things are measured in a
 * case: the text of the answers, and the growth of the engine's statement counter during a read,
 * where no growth means the answer came from memory. The order matters: buffer on, transaction,
 * first reads, write, buffered reads, buffer off, plain reads, rollback.
 */
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace
{

// A run's read buffer keeps the look-ups of a contractor-like row by its id across updates of columns they
// do not read: what it then gives must be what the engine gives, whatever the update set.
class BuforOdczytowKolumny : public BazaTest
{
protected:
    // Tables and rows are made here, ahead of the transactions the tests open, so a test's
    // rollback undoes its write but leaves the seed for the next case.
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp returns from that method alone, so without this check the
        // statements below would still run.
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"create table KontrProba (KontrId integer not null primary key, Nazwa varchar(20), "
                       "Flaga integer, Aktywny integer, Zmiana timestamp)"_s);
        Baza().ExecSQL(u"create table OpisProby (KontrId integer not null, Tekst varchar(20), Znak integer)"_s);
        // A table named as a column the look-ups read.
        Baza().ExecSQL(u"create table Flaga (KontrId integer)"_s);
        // Rows 1 and 2 differ in Nazwa (K1, K2) but share Flaga 0 and Aktywny 1; the expectations
        // of the cases below rest on these values.
        for (int id : {1, 2}) {
            Baza().ExecSQL(u"insert into KontrProba (KontrId, Nazwa, Flaga, Aktywny, Zmiana) "
                           "values (:KontrId, :Nazwa, 0, 1, '2020-01-02 03:04:05')"_s,
                           {{u"KontrId"_s, id}, {u"Nazwa"_s, u"K%1"_s.arg(id)}});
            // One description for each id, so the subquery in Wiersz yields a single value. Znak
            // is left out and stays null.
            Baza().ExecSQL(u"insert into OpisProby (KontrId, Tekst) values (:KontrId, 'o')"_s,
                           {{u"KontrId"_s, id}});
        }
        // The rule is given for the text of Wiersz and names both tables it reads; FlagaRow and
        // NazwaRow get none.
        Polaczenie().UstawKluczOdczytu(Wiersz, u"KontrId"_s, u"KontrId"_s, {u"KontrProba"_s, u"OpisProby"_s});
    }
    TMSqlPolaczenie& Polaczenie() { return Baza().GetPolaczenie(); }

    // Binds the id as KontrId, so it suits look-ups whose one parameter has that name; others go
    // through the overload below.
    QString Odczyt(const QString& sql, int id) { return Odczyt(sql, {{u"KontrId"_s, id}}); }
    // Reads the cursor to its end and flattens the result to one text, fields joined by | and rows
    // by ;, as in "K1|0;K1|0". No rows give an empty text, and a null reads the same as an empty
    // field.
    QString Odczyt(const QString& sql, const TMSqlParametryWgKolejnosci& parametry)
    {
        const auto kursor = Polaczenie().Otworz(sql, parametry);
        QStringList wiersze;
        QVariantList w;
        while (kursor->Nastepny(w)) {
            QStringList pola;
            for (const QVariant& v : std::as_const(w))
                pola << v.toString();
            wiersze << pola.join(u'|');
        }
        return wiersze.join(u';');
    }
    // A running total, so callers take it before and after a read and use the difference.
    qint64 Polecenia() { return Polaczenie().GetLicznikiSilnika().Polecenia; }

    // The whole row with its description (a look-up of two tables whose rule the caller gives), and two
    // plain look-ups of one column each.
    const QString Wiersz = u"select K.*, (select Tekst from OpisProby where KontrId = K.KontrId) as Opis "
                           "from KontrProba K where K.KontrId = :KontrId"_s;
    const QString FlagaRow = u"select Flaga from KontrProba where KontrId = :KontrId"_s;
    const QString NazwaRow = u"select Nazwa from KontrProba where KontrId = :KontrId"_s;
};

TRELVO_NA_OBU_SILNIKACH(BuforOdczytowKolumny);

// Each write follows reads of every look-up for both rows; the reads after it must equal the engine's, and
// those the write cannot have changed are still answered from memory.
TEST_P(BuforOdczytowKolumny, AnswersAfterAnUpdateAreTheEnginesAndThoseOfOtherColumnsStay)
{
    struct TPrzypadek {
        const char* Opis;
        QString Sql;
        QVariantMap Parametry;
        // The look-ups (by their text) of row 1 that must stay in memory; row 2's all stay unless listed.
        QStringList ZostajaDla1;
        // Look-ups of row 2 released from the demand to stay in memory. They may still be answered
        // from there; what they must do is give the right value.
        QStringList NieZostajaDla2 = {};
        bool Zmienia = true;
    };
    const QVariantMap jeden{{u"KontrId"_s, 1}};
    // The expectations follow from the seed. Aktywny = 0 matches no row, so that case changes
    // nothing. The parenthesised condition also takes row 2, whose Flaga is 0, so its flag and
    // whole row change too. In the conjunct case Nazwa is K1 but Aktywny is 1, not 0, so the
    // expression gives 1 and the row is updated. Moving id 1 to 3 leaves the reads of id 1 with no
    // rows.
    const TPrzypadek przypadki[] = {
        {"change stamp",
         u"update KontrProba set Zmiana = getdate() where KontrId = :KontrId"_s,
         jeden,
         {FlagaRow, NazwaRow}},
        {"activating an active row, over several lines",
         u"update KontrProba set Aktywny = 1, Zmiana = getdate()\r\nwhere KontrId = :KontrId and Aktywny = 0"_s,
         jeden,
         {FlagaRow, NazwaRow},
         {},
         false},
        {"the flag one look-up reads",
         u"update KontrProba set Flaga = 1, Zmiana = getdate() where KontrId = :KontrId"_s,
         jeden,
         {NazwaRow}},
        {"a column set through a function of several arguments",
         u"update KontrProba set Nazwa = coalesce(:Nazwa, Nazwa) where KontrId = :KontrId"_s,
         {{u"KontrId"_s, 1}, {u"Nazwa"_s, u"Nowa"_s}},
         {FlagaRow}},
        {"a conjunct of functions after the id, as a card's columns are written",
         u"update KontrProba set Aktywny = :Aktywny, Zmiana = getdate()\r\nwhere KontrId = :KontrId\r\n"
         "and   case when coalesce(trim(Nazwa), '') = :Nazwa and Aktywny = :Aktywny then 0 else 1 end = 1"_s,
         {{u"KontrId"_s, 1}, {u"Nazwa"_s, u"K1"_s}, {u"Aktywny"_s, 0}},
         {FlagaRow, NazwaRow}},
        {"the id only within parentheses, beside another choice",
         u"update KontrProba set Flaga = 3 where (KontrId = :KontrId or Flaga = 0)"_s,
         jeden,
         {NazwaRow},
         {Wiersz, FlagaRow}},
        {"the flag of rows picked by another column",
         u"update KontrProba set Flaga = 2 where Nazwa = :Nazwa"_s,
         {{u"Nazwa"_s, u"K2"_s}},
         {NazwaRow},
         {Wiersz, FlagaRow}},
        {"the id itself",
         u"update KontrProba set KontrId = 3 where KontrId = :KontrId"_s,
         jeden,
         {},
         {Wiersz, FlagaRow, NazwaRow}},
        {"a text with a comma",
         u"update KontrProba set Nazwa = 'a, Flaga = 5' where KontrId = :KontrId"_s,
         jeden,
         {}},
        {"the other table of the row",
         u"update OpisProby set Tekst = :Tekst where KontrId = :KontrId"_s,
         {{u"KontrId"_s, 1}, {u"Tekst"_s, u"p"_s}},
         {FlagaRow, NazwaRow}},
        {"into a table named as a column",
         u"insert into Flaga (KontrId) values (:KontrId)"_s,
         jeden,
         {FlagaRow, NazwaRow, Wiersz},
         {},
         false},
    };
    const QStringList odczyty{Wiersz, FlagaRow, NazwaRow};
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Polaczenie().WlaczBuforOdczytow();
        Baza().StartTransakcji();
        // These reads fill the buffer, and their answers are kept to tell later whether the write
        // changed anything. The key is the look-up's text followed by the id, six keys in all.
        QHash<QString, QString> przed;
        for (const QString& sql : odczyty)
            for (int id : {1, 2})
                przed[sql + QString::number(id)] = Odczyt(sql, id);
        Baza().ExecSQL(p.Sql, p.Parametry);
        QHash<QString, QString> zBufora;
        for (const QString& sql : odczyty)
            for (int id : {1, 2}) {
                const qint64 od = Polecenia();
                zBufora[sql + QString::number(id)] = Odczyt(sql, id);
                // Row 1 lists what stays and row 2 what need not, hence the opposite tests.
                const bool zostaje = id == 1 ? p.ZostajaDla1.contains(sql) : !p.NieZostajaDla2.contains(sql);
                if (zostaje) {
                    EXPECT_EQ(Polecenia() - od, 0) << "kept: " << sql.toStdString() << " " << id;
                }
            }
        // Switched off while the transaction is still open, so the reads below come from the
        // engine and yet see the write.
        Polaczenie().WylaczBuforOdczytow();
        bool zmiana = false;
        for (const QString& sql : odczyty)
            for (int id : {1, 2}) {
                const QString klucz = sql + QString::number(id);
                const QString wBazie = Odczyt(sql, id);
                EXPECT_EQ(zBufora[klucz].toStdString(), wBazie.toStdString())
                    << sql.toStdString() << " " << id;
                zmiana = zmiana || wBazie != przed[klucz];
            }
        // Guards the case itself: an update that by mistake matched no row would otherwise pass,
        // since old and new answers would agree.
        EXPECT_EQ(zmiana, p.Zmienia) << "whether the case changes what the reads see";
        // Puts the seed back, so the cases do not depend on their order.
        Baza().WycofTransakcji();
    }
}

// Look-ups under no rule, each reading a second table through a subquery: an update of columns one does not
// read leaves its answer in memory, one of a column it reads (or any, where it reads them all) does not.
TEST_P(BuforOdczytowKolumny, AnUpdateOfColumnsALookUpDoesNotReadKeepsItsAnswer)
{
    // Counts descriptions equal to the name. The seed has only 'o', so K1 gives "K1|0"; setting
    // row 2's Tekst to K1 makes it "K1|1".
    const QString ile = u"select Nazwa, (select count(*) from OpisProby where Tekst = K.Nazwa) as Ile "
                        "from KontrProba K where K.Nazwa = :Nazwa"_s;
    // O.* takes in every column of OpisProby, so a write to Znak changes this answer, from
    // "1|o||K1" to "1|o|1|K1".
    const QString wszystkie = u"select O.*, (select Nazwa from KontrProba where KontrId = O.KontrId) as Nazwa "
                              "from OpisProby O where O.KontrId = :KontrId"_s;
    const QList<std::pair<QString, TMSqlParametryWgKolejnosci>> odczyty{
        {ile, {{u"Nazwa"_s, u"K1"_s}}}, {wszystkie, {{u"KontrId"_s, 1}}}};
    struct TPrzypadek {
        const char* Opis;
        QString Sql;
        QStringList Zostaja;
    };
    // Zostaja names what must be answered without a statement; an empty list leaves just the
    // comparison of values. Naming row 2 K1 as well makes the first look-up return two rows, while
    // the delete of row 2's description alters neither answer.
    const TPrzypadek przypadki[] = {
        {"a column neither reads", u"update KontrProba set Flaga = 1 where KontrId = 1"_s, {ile}},
        {"a column only the one reading all takes", u"update OpisProby set Znak = 1 where KontrId = 1"_s, {ile}},
        {"a column the count's condition reads", u"update OpisProby set Tekst = 'K1' where KontrId = 2"_s, {}},
        {"a column both read", u"update KontrProba set Nazwa = 'K1' where KontrId = 2"_s, {}},
        {"columns a text cannot tell", u"update OpisProby set Znak = length('x') where KontrId = 1"_s, {}},
        {"a delete of rows of the second table", u"delete from OpisProby where KontrId = 2"_s, {}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Polaczenie().WlaczBuforOdczytow();
        Baza().StartTransakcji();
        for (const auto& [sql, parametry] : odczyty)
            Odczyt(sql, parametry);
        Baza().ExecSQL(p.Sql);
        QStringList zBufora;
        for (const auto& [sql, parametry] : odczyty) {
            const qint64 od = Polecenia();
            zBufora << Odczyt(sql, parametry);
            if (p.Zostaja.contains(sql)) {
                EXPECT_EQ(Polecenia() - od, 0) << "kept: " << sql.toStdString();
            }
        }
        Polaczenie().WylaczBuforOdczytow();
        // zBufora was filled in the order of odczyty, so the index pairs each buffered answer with
        // a fresh read of the same look-up.
        for (qsizetype i = 0; i < odczyty.size(); ++i)
            EXPECT_EQ(zBufora[i].toStdString(), Odczyt(odczyty[i].first, odczyty[i].second).toStdString())
                << odczyty[i].first.toStdString();
        Baza().WycofTransakcji();
    }
}

} // namespace
