// The goods' change stamp is indexed in a table of its own, which the readers of changed goods go through:
// it must hold every goods item's Towar.Zmiana whoever writes the goods rows, in new and upgraded databases.
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORZnacznikZmianyTowaru.h"
#include "tests/support/BazaTest.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace
{

class ZnacznikZmianyTowaru : public BazaTest
{
protected:
    bool Postgres() const { return GetParam() == TSilnikBazy::PostgreSQL; }

    QStringList Wiersze(const QString& sql)
    {
        QStringList wynik;
        auto k = Baza().GetPolaczenie().Otworz(sql);
        QVariantList w;
        while (k->Nastepny(w))
            wynik << w.value(0).toString() + u'|' + (w.value(1).isNull() ? u"null"_s : w.value(1).toString());
        return wynik;
    }
    // Each goods item with its stamp, as the goods rows hold it and as the stamp's table does.
    QStringList Towary() { return Wiersze(u"select TowId, Zmiana from Towar order by TowId"_s); }
    QStringList Znaczniki()
    {
        return Wiersze(u"select TowId, Zmiana from ZnacznikZmianyTowaru order by TowId"_s);
    }

    void Wykonaj(const QString& sql, const QVariantMap& parametry = {}) { Baza().ExecSQL(sql, parametry); }
};

TRELVO_NA_OBU_SILNIKACH(ZnacznikZmianyTowaru);

const QDateTime Rano(QDate(2026, 3, 2), QTime(8, 0));
const QDateTime Poludnie(QDate(2026, 3, 2), QTime(12, 30, 15));

TEST_P(ZnacznikZmianyTowaru, FollowsEveryWriteOfTheGoodsRows)
{
    const struct {
        const char* Opis;
        QString Sql;
    } kroki[] = {
        {"rows added in one statement, one without a stamp",
         u"insert into Towar (Kod, Nazwa, Zmiana) values ('1', 'A', :Rano), ('2', 'B', :Rano), ('3', 'C', null)"_s},
        {"one row stamped", u"update Towar set Zmiana = :Poludnie where Kod = '1'"_s},
        {"several rows stamped by one statement",
         u"update Towar set Zmiana = :Poludnie where Kod in ('2', '3')"_s},
        {"a write that leaves the stamp", u"update Towar set Nazwa = 'X', Zmiana = Zmiana"_s},
        {"a stamp taken away", u"update Towar set Zmiana = null where Kod = '2'"_s},
        {"a row deleted", u"delete from Towar where Kod = '1'"_s},
        {"a row added alone", u"insert into Towar (Kod, Nazwa, Zmiana) values ('4', 'D', :Rano)"_s},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.Opis);
        QVariantMap parametry;
        if (k.Sql.contains(u":Rano"_s))
            parametry.insert(u"Rano"_s, Rano);
        if (k.Sql.contains(u":Poludnie"_s))
            parametry.insert(u"Poludnie"_s, Poludnie);
        Wykonaj(k.Sql, parametry);
        EXPECT_EQ(Znaczniki(), Towary());
    }
    EXPECT_EQ(Towary().size(), 3);
    // What a rolled back transaction wrote leaves no stamp behind.
    Baza().StartTransakcji();
    Wykonaj(u"update Towar set Zmiana = :Rano"_s, {{u"Rano"_s, Rano.addDays(1)}});
    Baza().WycofTransakcji();
    EXPECT_EQ(Znaczniki(), Towary());
}

// A database of the older schema, its stamp indexed on the goods row, gets the stamps of the goods it holds;
// the goods row keeps no index on the stamp, and an upgrade run again over it changes nothing.
TEST_P(ZnacznikZmianyTowaru, AnUpgradeTakesTheStampsOfStoredGoods)
{
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    for (const char* wyzwalacz : {"PoDodaniu", "PoZmianie", "PoUsunieciu"})
        Wykonaj(u"drop trigger ZnacznikZmianyTowaru"_s + QLatin1String(wyzwalacz) +
                (Postgres() ? u" on Towar"_s : QString()));
    Wykonaj(u"drop table ZnacznikZmianyTowaru"_s);
    Wykonaj(u"create index TowarZmiana on Towar (Zmiana)"_s);
    Wykonaj(
        u"insert into Towar (Kod, Nazwa, Zmiana) values ('1', 'A', :Rano), ('2', 'B', null), ('3', 'C', :Rano)"_s,
        {{u"Rano"_s, Rano}});
    const QString indeksNaTowarze =
        Postgres()
            ? u"select count(*) from pg_indexes where schemaname = current_schema() and indexname = 'towarzmiana'"_s
            : u"select count(*) from sqlite_master where type = 'index' and lower(name) = 'towarzmiana'"_s;
    ASSERT_EQ(polaczenie.PierwszyWiersz(indeksNaTowarze, {}).value(0).toInt(), 1);

    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        SCOPED_TRACE(przebieg == 0 ? "upgrade" : "the upgrade again");
        Wykonaj(u"delete from WersjaBazy where Wersja > 564"_s);
        TQORSchemat::Aktualizuj(polaczenie);
        EXPECT_EQ(TQORSchemat::WersjaBazy(polaczenie), TQORSchemat::NajnowszaWersja());
        EXPECT_EQ(Znaczniki(), Towary());
        EXPECT_EQ(Znaczniki().size(), 3);
        EXPECT_EQ(polaczenie.PierwszyWiersz(indeksNaTowarze, {}).value(0).toInt(), 0);
    }
    Wykonaj(u"update Towar set Zmiana = :Poludnie where Kod = '2'"_s, {{u"Poludnie"_s, Poludnie}});
    EXPECT_EQ(Znaczniki(), Towary());
}

// Reading the goods changed since a moment finds them by the stamp's index, not by reading every goods row.
TEST_P(ZnacznikZmianyTowaru, ChangedGoodsAreFoundByTheStampsIndex)
{
    Wykonaj(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)\r\n"
            "insert into Towar (Kod, Nazwa, Zmiana) select 'K' || i, 'Towar', :Rano from n"_s,
            {{u"Rano"_s, Rano}});
    Wykonaj(u"update Towar set Zmiana = :Poludnie where Kod in ('K7', 'K2999')"_s,
            {{u"Poludnie"_s, Poludnie}});
    Wykonaj(Postgres() ? u"analyze ZnacznikZmianyTowaru"_s : u"analyze"_s);

    const QString sql = u"select T.Kod from Towar T where "_s +
                        TQORZnacznikZmianyTowaru::Warunek(u"T.TowId"_s, u">= :Od"_s) + u" order by T.Kod"_s;
    const QVariantMap od{{u"Od"_s, Poludnie.addSecs(-1)}};
    QStringList kody;
    auto k = Baza().GetPolaczenie().Otworz(sql, od);
    for (QVariantList w; k->Nastepny(w);)
        kody << w.value(0).toString();
    EXPECT_EQ(kody, (QStringList{u"K2999"_s, u"K7"_s}));

    QString plan;
    auto p = Baza().GetPolaczenie().Otworz((Postgres() ? u"explain "_s : u"explain query plan "_s) + sql, od);
    for (QVariantList w; p->Nastepny(w);)
        plan += w.value(Postgres() ? 0 : 3).toString() + u'\n';
    EXPECT_TRUE(plan.contains(u"ZnacznikZmianyTowaruZmiana"_s, Qt::CaseInsensitive)) << plan.toStdString();
}

} // namespace
