/*
 * Tests articles, the records that group goods items: how they get their ids, their names and
 * their numbers at a producer. The fixture creates articles and contractors through the real
 * modules and reads the results back with SQL, on both engines. Foreign writers are imitated with
 * a second connection or with direct inserts, because ids and counters must hold up when this
 * program is not the only one changing them. The name-splitting functions are tested separately,
 * with no database.
 */
#include "contractors/DmQORKontrahent.h"
#include "framework/QORWDError.h"
#include "goods/DmQORArtykul.h"
#include "goods/Producenci.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace
{

class ArtykulTest : public SlownikiTest
{
protected:
    void SetUp() override
    {
        SlownikiTest::SetUp();
        // A skip raised in the base SetUp does not leave this method by itself, so anything added
        // below must stay behind this check.
        if (IsSkipped())
            return;
    }

    TDmQORWDBase::TModul<TDmQORArtykul> Nowy()
    {
        return TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &Wykazy());
    }

    // The numbering is stored as text, "number;producer id". A missing row gives <brak>, which
    // tells it apart from an empty one.
    QString Numeracja(int artId)
    {
        auto q = Otworz(u"select Sciezka from Zasob where Tabela = 1041 and Typ = 'ArtCnt' and Id = :I"_s,
                        {{u"I"_s, artId}});
        return q->IsEmpty() ? u"<brak>"_s : q->FieldByName(u"Sciezka"_s).GetAsString();
    }

    // Producers are real contractors, their counters kept in the contractor record.
    std::map<int, int> Producenci(const std::map<int, int>& liczniki)
    {
        // The keys, such as 10 and 20, are only labels of the test; the result maps them to the
        // ids the database gave, and Liczniki reports counters under the same labels.
        std::map<int, int> ids;
        for (const auto& [klucz, licznik] : liczniki) {
            auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
            k->UstawNazwa(u"Producent %1"_s.arg(klucz));
            k->UstawAktywny(true);
            k->UstawLicznikArtykulow(licznik);
            ids[klucz] = k->Zapisz();
        }
        return ids;
    }
    std::map<int, int> Liczniki(const std::map<int, int>& ids)
    {
        std::map<int, int> wynik;
        for (const auto& [klucz, id] : ids)
            wynik[klucz] = PodajLicznikArtykulow(&Wykazy(), id);
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(ArtykulTest);

// The database gives the ids; one another program gave an article itself (the highest it saw plus one, from
// the moment it read) is passed over, on either engine.
TEST_P(ArtykulTest, AddsWithTheIdTheDatabaseGivesPassingOverOneAnotherProgramGave)
{
    EXPECT_EQ(DodajArtykul(&Wykazy(), u"A"_s, -1), 1);
    // The rows are written with explicit ids through another connection, so the generator of ids
    // does not learn of 2 and 3 and could offer them again.
    const auto inny = Db().NowePolaczenie();
    inny->ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (2, 'Obcy 2'), (3, 'Obcy 3')"_s);
    const int b = DodajArtykul(&Wykazy(), u"B"_s, 7);
    EXPECT_GT(b, 3);
    EXPECT_EQ(
        Liczba(u"select count(*) from Artykul where ArtId = :I and ArtNazwa = 'B' and GlownyTowId = 7"_s,
               {{u"I"_s, b}}),
        1);
    const int c = DodajArtykul(&Wykazy(), u"C"_s, -1);
    EXPECT_GT(c, b);
    // The four are A, the two foreign rows and C: a main goods id of -1 is stored as null, and B
    // has 7.
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where GlownyTowId is null"_s), 4);

    auto a = Nowy();
    // The name is trimmed before it is cut to 120 characters; cut first, it would lose two more to
    // the leading spaces.
    a->UstawNazwe(u"  "_s + QString(130, u'x'));
    EXPECT_EQ(a->PodajNazwe(), QString(120, u'x'));
    a->UstawNazwe(u" Bluza "_s);
    const int id = a->Zapisz();
    EXPECT_EQ(id, c + 1);
    EXPECT_EQ(ZnajdzArtykulPoNazwie(&Wykazy(), u"Bluza"_s, -1), id);
    // The last argument is an article to leave out of the search, so an article does not find
    // itself as a duplicate of its own name.
    EXPECT_EQ(ZnajdzArtykulPoNazwie(&Wykazy(), u"Bluza"_s, id), -1);

    const int towar = DodajTowar(u"T1"_s, {{u"ArtId"_s, id}});
    DodajTowar(u"T2"_s, {{u"ArtId"_s, 1}});
    // An article that goods still point to cannot be deleted; the deletion goes through once its
    // goods are detached below.
    EXPECT_EQ(SlownikiTest::KodBledu([&] { UsunArtykul(Baza(), id); }), 2930);
    a->Wczytaj(id);
    TMacSetOfIntegers towary;
    a->OtworzListeTowarow(&towary);
    EXPECT_EQ(towary.Values(), std::vector<int>{towar});
    // The goods asked for here are not on this article's list, so nothing is detached, and the
    // count of 1 below is T2, still with article 1.
    a->OdlaczTowar(towar + 1);
    a->OdlaczTowar(towar);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ArtId is not null"_s), 1);
    UsunArtykul(Baza(), id);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtId = :I"_s, {{u"I"_s, id}}), 0);
}

// A database whose articles were numbered by the highest id plus one, as the scripts before left it (its
// index by name, goods items and a shop's copies naming its articles), upgraded (and upgraded again): the
// stored ids, the index, the goods items' articles and the shop's copies stay, and the next article the
// upgrading connection adds, by itself and through the card, takes an id above them, the id it is stored
// with.
TEST_P(ArtykulTest, AnUpgradeKeepsTheStoredIdsAndGivesTheNextArticleOneAboveThem)
{
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    const bool postgres = GetParam() == TSilnikBazy::PostgreSQL;
    // PostgreSQL can drop the identity from the column in place. On SQLite the table is rebuilt
    // with a plain INTEGER PRIMARY KEY, and since dropping a table drops its indexes, the name
    // index has to be created again.
    if (postgres) {
        polaczenie.Wykonaj(u"alter table Artykul alter column ArtId drop identity"_s);
    } else {
        polaczenie.Wykonaj(u"drop table Artykul"_s);
        polaczenie.Wykonaj(
            u"create table Artykul (ArtId INTEGER PRIMARY KEY, ArtNazwa VARCHAR(120), GlownyTowId INTEGER)"_s);
        polaczenie.Wykonaj(u"create index ArtykulNazwaMalymi on Artykul (lower(trim(ArtNazwa)))"_s);
    }
    polaczenie.Wykonaj(u"insert into Artykul (ArtId, ArtNazwa) values (3, 'C'), (8, 'H')"_s);
    const int towar = DodajTowar(u"T1"_s, {{u"ArtId"_s, 8}});
    polaczenie.Wykonaj(u"update Artykul set GlownyTowId = :T where ArtId = 8"_s, {{u"T"_s, towar}});
    polaczenie.Wykonaj(u"insert into SklepArtykul (SklepId, SklepArtId, ArtNazwa, GlownySklepTowId) "
                       "values (2, 8, 'Sklepowy', 5), (2, 9, 'Inny', null)"_s);
    // PostgreSQL folds unquoted names to lower case in its catalog, while SQLite keeps them as
    // written, hence the two spellings.
    const QString indeks =
        postgres
            ? u"select count(*) from pg_indexes where tablename = 'artykul' and indexname = 'artykulnazwamalymi'"_s
            : u"select count(*) from sqlite_master where type = 'index' and tbl_name = 'Artykul' "
              "and name = 'ArtykulNazwaMalymi'"_s;
    for (const char* nazwa : {"I", "J"}) {
        SCOPED_TRACE(nazwa);
        // Removing the later version rows takes the recorded schema version back, so the second
        // pass upgrades a database that is already converted and holds article I. The index must
        // come out neither lost nor doubled.
        polaczenie.Wykonaj(u"delete from WersjaBazy where Wersja > 569"_s);
        TQORSchemat::Aktualizuj(polaczenie);
        EXPECT_EQ(Liczba(indeks), 1);
        const int id = DodajArtykul(&Wykazy(), QString::fromLatin1(nazwa), -1);
        EXPECT_GT(id, 8);
        EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtId = :I and ArtNazwa = :N"_s,
                         {{u"I"_s, id}, {u"N"_s, QString::fromLatin1(nazwa)}}),
                  1);
    }
    auto karta = Nowy();
    karta->UstawNazwe(u"Z karty"_s);
    const int zKarty = karta->Zapisz();
    EXPECT_GT(zKarty, 8);
    EXPECT_EQ(ZnajdzArtykulPoNazwie(&Wykazy(), u"Z karty"_s, -1), zKarty);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtId in (3, 8)"_s), 2);
    // Both directions of the link are checked: the goods still name article 8, and that article
    // still names them as its main goods.
    EXPECT_EQ(Liczba(u"select count(*) from Towar T join Artykul A on A.ArtId = T.ArtId "
                     "where T.TowId = :T and A.ArtNazwa = 'H' and A.GlownyTowId = :T"_s,
                     {{u"T"_s, towar}}),
              1);
    EXPECT_EQ(
        Liczba(u"select count(*) from SklepArtykul where SklepId = 2 and ((SklepArtId = 8 and "
               "ArtNazwa = 'Sklepowy' and GlownySklepTowId = 5) or (SklepArtId = 9 and ArtNazwa = 'Inny' "
               "and GlownySklepTowId is null))"_s),
        2);
}

TEST_P(ArtykulTest, ProducerNumberingMovesBetweenCounters)
{
    const auto ids = Producenci({{10, 5}, {20, 2}});
    auto a = Nowy();
    a->UstawNazwe(u"Bluza"_s);
    const int id = a->Zapisz();
    // The article is numbered 5 at a producer whose counter is also 5, so it is the latest one
    // there and its number can be given back.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, :I, 'ArtCnt', :S)"_s,
                   {{u"I"_s, id}, {u"S"_s, u"5;%1"_s.arg(ids.at(10))}});
    a->Wczytaj(id);
    EXPECT_EQ(a->NumerUProducenta, 5);
    EXPECT_EQ(a->ProducentId, ids.at(10));
    // The old counter equals the article's number and drops from 5 to 4; the new one rises from 2
    // to 3, which becomes the number. Repeating the call changes nothing. All this is in the
    // database without a call to Zapisz.
    a->UstawProducenta(ids.at(20));
    a->UstawProducenta(ids.at(20));
    EXPECT_EQ(Liczniki(ids), (std::map<int, int>{{10, 4}, {20, 3}}));
    EXPECT_EQ(a->NumerUProducenta, 3);
    EXPECT_EQ(Numeracja(id), u"3;%1"_s.arg(ids.at(20)));

    // The counter has moved on meanwhile: it keeps its value.
    UstawLicznikArtykulow(&Wykazy(), ids.at(20), 7);
    // The article holds 3 but the counter stands at 7, so lowering it would reissue a number given
    // since. The other producer's counter rises from 4 back to 5.
    a->UstawProducenta(ids.at(10));
    EXPECT_EQ(Liczniki(ids), (std::map<int, int>{{10, 5}, {20, 7}}));
    // Taking the producer away returns the number 5, the latest there, and deletes the numbering
    // row.
    a->UstawProducenta(-1);
    EXPECT_EQ(Liczniki(ids).at(10), 4);
    EXPECT_EQ(Numeracja(id), u"<brak>"_s);
    EXPECT_EQ(a->ProducentId, -1);
    // A producer that is no contractor raises the contractor's loading error.
    try {
        a->UstawProducenta(ids.at(20) + 100);
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2001);
    }

    int numer = 0, producent = 0;
    // Refused are a missing separator, a zero number, a negative producer and a number that is not
    // one. Spaces around the parts are accepted, and composing the text again leaves them out.
    for (const QString& tekst : {u"5"_s, u"0;3"_s, u"4;-2"_s, u"x;3"_s}) {
        EXPECT_FALSE(RozbierzNumeracjeArtykulu(tekst, numer, producent));
        EXPECT_EQ(numer, 0);
    }
    EXPECT_TRUE(RozbierzNumeracjeArtykulu(u" 4 ; 9 "_s, numer, producent));
    EXPECT_EQ(ZlozNumeracjeArtykulu(numer, producent), u"4;9"_s);

    // Not a shop: never from head office.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, :I, 'CentrArtId', '3')"_s,
                   {{u"I"_s, id}});
    EXPECT_FALSE(CzyArtykulZCentrali(&Wykazy(), id));
}

TEST(ArtykulNazwy, SizesSplitOffAndJoinBack)
{
    bool zaczynaSie = false;
    // The prefix is matched without regard to case or outer spaces, and the rest is the size. The
    // flag tells a text that does not start with the name from one that does.
    EXPECT_EQ(WyodrebnijRozmiar(u"Bluza"_s, u" BLUZA XL "_s, zaczynaSie), u"XL"_s);
    EXPECT_TRUE(zaczynaSie);
    EXPECT_EQ(WyodrebnijRozmiar(u"Bluza"_s, u"Koszula XL"_s, zaczynaSie), QString());
    EXPECT_FALSE(zaczynaSie);
    EXPECT_EQ(WyodrebnijRozmiar(u"Bluza"_s, u"Blu"_s, zaczynaSie), QString());
    EXPECT_FALSE(zaczynaSie);
    // With an empty article name every text counts as starting with it, so the whole text comes
    // back as the size.
    EXPECT_EQ(WyodrebnijRozmiar(QString(), u"Żółw M"_s, zaczynaSie), u"Żółw M"_s);
    EXPECT_TRUE(zaczynaSie);
    // Both parts are trimmed and joined by one space; when either is empty, no space is added.
    EXPECT_EQ(ZlozNazweTowaru(u" Bluza "_s, u" XL"_s), u"Bluza XL"_s);
    EXPECT_EQ(ZlozNazweTowaru(u"Bluza"_s, QString()), u"Bluza"_s);
    EXPECT_EQ(ZlozNazweTowaru(QString(), u"XL"_s), u"XL"_s);
}

} // namespace
