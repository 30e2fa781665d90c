/*
 * Checks against a real database how warehouses are saved, read back and deleted, and which rows
 * in other tables follow. Most tests take a module from Nowy, set or load its values, call Zapisz
 * and then read the tables with plain SQL, so what was stored is judged apart from the module's
 * own reading. Ids and row counts are compared as exact numbers, so the tests need a database that
 * starts without warehouses. The last test turns to the connection's read buffer and depends on
 * its order: buffer on, transaction, look-ups, change, buffer off, compare, roll back.
 */
#include "goods/DmQORMagazyn.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class MagazynTest : public BazaTest
{
protected:
    TDmQORWDBase::TModul<TDmQORMagazyn> Nowy()
    {
        return TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, &Baza());
    }

    // The id returned by Zapisz is the MagId that the tests' later queries are keyed by; a cenySp
    // of 0 leaves no setting row behind.
    int Dodaj(const QString& nazwa, int cenySp = 0)
    {
        auto m = Nowy();
        m->UstawNazwe(nazwa);
        m->UstawCenySp(cenySp);
        return m->Zapisz();
    }

    // Reads the first field without asking whether there is a row, so pass only queries that
    // always give one, such as count(*).
    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }

    // The stored setting text, or "brak" when there is no row.
    QString CenySp(int magId)
    {
        auto q = Otworz(u"select Sciezka from Zasob where Tabela = 1088 and Id = :Id"_s, {{u"Id"_s, magId}});
        if (q->IsEmpty())
            return u"brak"_s;
        // A second setting row for the same warehouse would otherwise go unnoticed, as only the
        // first row's text is returned.
        EXPECT_EQ(q->GetCount(), 1);
        return q->FieldByName(u"Sciezka"_s).GetAsString();
    }

    int DodajTowar(const QString& kod, const QString& cenaEw)
    {
        // The code serves as the name too. The price text must parse, because the result of
        // FromString is dereferenced unchecked.
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, CenaEw) values (:Kod, :Kod, :Cena)"_s,
                       {{u"Kod"_s, kod}, {u"Cena"_s, QVariant::fromValue(*Currency::FromString(cenaEw))}});
        // Asked for straight after the insert, before another insert can produce an id of its own.
        return Baza().PobierzAutoId();
    }
};

TRELVO_NA_OBU_SILNIKACH(MagazynTest);

TEST_P(MagazynTest, NewWarehouseGetsAStockRowForEveryGoodsItemAndAChangeRow)
{
    const int t1 = DodajTowar(u"A"_s, u"12.5"_s);
    const int t2 = DodajTowar(u"B"_s, u"3"_s);
    // A row that somehow exists already keeps its values.
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag, CenaMag) values (1, :T, 7, 99)"_s,
                   {{u"T"_s, t2}});

    const int id = Dodaj(u"  Magazyn nr 1  "_s);
    // The stock row planted above names MagId 1 before that warehouse exists, so the rest of the
    // test makes sense only if the new warehouse really gets id 1.
    ASSERT_EQ(id, 1);
    auto q =
        Otworz(u"select TowId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax from Istw where MagId = :Id "
               "order by TowId"_s,
               {{u"Id"_s, id}});
    // Two goods items give two rows: one added by the save for t1, and the planted one for t2,
    // which is not doubled.
    ASSERT_EQ(q->GetCount(), 2);
    EXPECT_EQ(q->FieldByName(u"TowId"_s).GetAsInteger(), t1);
    // The starting stock price is the item's CenaEw, 12.5, while the quantities start at zero.
    EXPECT_EQ(q->FieldByName(u"CenaMag"_s).GetAsCurrency().ToString(2), u"12.50"_s);
    EXPECT_EQ(q->FieldByName(u"StanMag"_s).GetAsCurrency().Raw(), 0);
    EXPECT_EQ(q->FieldByName(u"StanMax"_s).GetAsCurrency().Raw(), 0);
    q->Next();
    // Still the planted 99, not the 3 that item B carries as its CenaEw.
    EXPECT_EQ(q->FieldByName(u"CenaMag"_s).GetAsCurrency().ToString(0), u"99"_s);

    auto m = Nowy();
    m->Wczytaj(id);
    EXPECT_EQ(m->PodajNazwe(), u"Magazyn nr 1"_s);
    // A warehouse saved without a number reads back as -1, and its change text below is the bare
    // trimmed name with no "[nr ...]" in front.
    EXPECT_EQ(m->PodajNumer(), -1);
    // Newest first, so the first row is the one written by the save above.
    auto z = Otworz(u"select Akcja, Tabela, Tekst, TabId from Zmiana order by ZmId desc"_s);
    EXPECT_EQ(z->FieldByName(u"Akcja"_s).GetAsInteger(), 121);
    EXPECT_EQ(z->FieldByName(u"Tabela"_s).GetAsInteger(), 5);
    EXPECT_EQ(z->FieldByName(u"Tekst"_s).GetAsString(), u"Magazyn nr 1"_s);
    EXPECT_EQ(z->FieldByName(u"TabId"_s).GetAsInteger(), id);

    // A goods item added later gets its rows in every warehouse that lacks one.
    const int t3 = DodajTowar(u"C"_s, u"1"_s);
    DodajStanyTowaru(Baza(), t3, *Currency::FromString(u"4.25"_s), Currency::FromInt(1),
                     Currency::FromInt(9));
    // Only one warehouse exists, hence one row. It holds the 4.25 passed in, not the item's own
    // price of 1, and the last argument, 9, ends up in StanMax.
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T and CenaMag = 4.25 and StanMax = 9"_s,
                     {{u"T"_s, t3}}),
              1);
}

TEST_P(MagazynTest, SalePriceSettingLivesInOneZasobRowOnlyWhenNotZero)
{
    const int id = Dodaj(u"M"_s, 0);
    EXPECT_EQ(CenySp(id), u"brak"_s);
    // The steps build on each other in one warehouse: 3 creates the row, 1 and 2 overwrite it, the
    // second 2 saves an unchanged value, and 0 removes the row.
    struct Krok {
        int ustawienie;
        const char* zapisane;
    } kroki[] = {{3, "3"}, {1, "1"}, {2, "2"}, {2, "2"}, {0, "brak"}};
    for (const Krok& k : kroki) {
        auto m = Nowy();
        m->Wczytaj(id);
        m->UstawCenySp(k.ustawienie);
        m->Zapisz();
        EXPECT_EQ(CenySp(id), QString::fromLatin1(k.zapisane)) << k.ustawienie;
        // Loaded again so that the value compared comes from the database and not from the
        // UstawCenySp call above.
        m->Wczytaj(id);
        EXPECT_EQ(m->PodajCenySp(), k.ustawienie);
    }
    EXPECT_EQ(CenySp(Dodaj(u"N"_s, 2)), u"2"_s);

    // A stored text out of range or not a number reads as 0.
    for (const QString& zapisane : {u"7"_s, u"x"_s}) {
        // Warehouse N was added right after M, so its id is id + 1. M itself cannot be used here,
        // since its last step, 0, left it without a row to update.
        Baza().ExecSQL(u"update Zasob set Sciezka = :S where Id = :Id"_s,
                       {{u"S"_s, zapisane}, {u"Id"_s, id + 1}});
        auto m = Nowy();
        m->Wczytaj(id + 1);
        EXPECT_EQ(m->PodajCenySp(), 0) << zapisane.toStdString();
    }
}

TEST_P(MagazynTest, NameMustBeGivenAndUnique)
{
    const int a = Dodaj(u"Alfa"_s);
    Dodaj(u"Beta"_s);
    auto m = Nowy();
    m->UstawNazwe(u"   "_s);
    try {
        m->Zapisz();
        // Reached only if the blank name was accepted; spaces alone count as no name.
        FAIL();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2835);
    }
    m->UstawNazwe(u"Beta"_s);
    EXPECT_THROW(
        try { m->Zapisz(); } catch (const EQORWDError& e) {
            // The code is checked inside and the exception thrown on, because EXPECT_THROW sees
            // only what leaves its statement and can test the type but not the code.
            EXPECT_EQ(e.MacCode(), 2836);
            throw;
        },
        EQORWDError);

    // Loading turns the same module from a new warehouse into an existing one; keeping its own
    // name must not count as a duplicate, and the save returns the old id.
    m->Wczytaj(a);
    m->UstawNazwe(u"Alfa"_s);
    EXPECT_EQ(m->Zapisz(), a);
    // Differs from the other warehouse's name only by a trailing space, so the comparison has to
    // be made on the trimmed name.
    m->UstawNazwe(u"Beta "_s);
    EXPECT_THROW(m->Zapisz(), EQORWDError);
    EXPECT_EQ(Liczba(u"select count(*) from Magazyn"_s), 2);
    // The one row comes from saving Alfa again under its own name; the refused saves leave none.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 123"_s), 1);
}

TEST_P(MagazynTest, DeleteIsRefusedWhileTillsDocumentsOrShopsNameIt)
{
    // The flags say which tables name the warehouse, and kod is the error expected. Tills are
    // reported before documents and documents before shops, so with all three present the code is
    // 2805, and with the last two 2806.
    struct Przypadek {
        bool kasa, dok, sklep;
        int kod;
    } przypadki[] = {{true, true, true, 2805},
                     {false, true, true, 2806},
                     {false, false, true, 2993},
                     {true, false, false, 2805}};
    int nr = 0;
    for (const Przypadek& p : przypadki) {
        const int id = Dodaj(u"Mag %1"_s.arg(++nr));
        const QVariantMap mag{{u"Id"_s, id}};
        // Inactive tills and documents, with Aktywny 0, block the delete just as well.
        if (p.kasa)
            Baza().ExecSQL(u"insert into Kasa (MagId, Nazwa, Aktywny) values (:Id, 'K', 0)"_s, mag);
        if (p.dok)
            Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Aktywny) values (1, :Id, 0)"_s, mag);
        if (p.sklep)
            Baza().ExecSQL(u"insert into Sklep (SklepId, MagId) values (:Id, :Id)"_s, mag);
        try {
            UsunMagazyn(Baza(), id);
            // Does not leave the test as FAIL would, so the remaining cases still run.
            ADD_FAILURE() << p.kod;
        } catch (const EQORWDError& e) {
            EXPECT_EQ(e.MacCode(), p.kod);
        }
        EXPECT_EQ(Liczba(u"select count(*) from Magazyn where MagId = :Id"_s, mag), 1);
        // A refused delete must also close the transaction it may have opened, or the next case
        // would run inside it.
        EXPECT_FALSE(Baza().GetCzyWTransakcji());
    }
}

TEST_P(MagazynTest, DeleteRemovesStockNumberingAndSettingRows)
{
    DodajTowar(u"A"_s, u"1"_s);
    const int id = Dodaj(u"Do usunięcia"_s, 1);
    // The control: its setting, and its stock row for the one goods item, must outlive the delete
    // of the other warehouse.
    const int zostaje = Dodaj(u"Zostaje"_s, 2);
    const QVariantMap mag{{u"Id"_s, id}};
    // A non-zero stock level does not stop the delete.
    Baza().ExecSQL(u"update Istw set StanMag = 5 where MagId = :Id"_s, mag);
    Baza().ExecSQL(u"insert into NumMag (TypNumeru, MagId, Licznik) values (1, :Id, 10)"_s, mag);

    UsunMagazyn(Baza(), id);
    for (const QString& sql : {u"select count(*) from Magazyn where MagId = :Id"_s,
                               u"select count(*) from Istw where MagId = :Id"_s,
                               u"select count(*) from NumMag where MagId = :Id"_s,
                               u"select count(*) from Zasob where Tabela = 1088 and Id = :Id"_s})
        EXPECT_EQ(Liczba(sql, mag), 0) << sql.toStdString();
    EXPECT_EQ(CenySp(zostaje), u"2"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where MagId = :Id"_s, {{u"Id"_s, zostaje}}), 1);
    // The change row outlives the warehouse and keeps its id in TabId.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 122 and TabId = :Id"_s, mag), 1);

    // Inside a caller's transaction the delete is the caller's to undo.
    const int trzeci = Dodaj(u"Trzeci"_s);
    Baza().StartTransakcji();
    UsunMagazyn(Baza(), trzeci);
    // UsunMagazyn must neither commit nor roll back a transaction it did not start; the rollback
    // below then brings the warehouse back.
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    EXPECT_EQ(Liczba(u"select count(*) from Magazyn where MagId = :Id"_s, {{u"Id"_s, trzeci}}), 1);
}

TEST_P(MagazynTest, ShopCopySavedAsNewCarriesTheShopsNumberInItsChangeText)
{
    Baza().ExecSQL(
        u"insert into SklepMagazyn (SklepId, SklepMagId, Nazwa, Numer) values (7, 2, 'Sklepowy', 3)"_s);
    auto m = Nowy();
    m->WczytajKopieSklepu(7, 2, true);
    EXPECT_EQ(m->PodajNumer(), 3);
    // The copy is saved as a new warehouse, as its change row with Akcja 121 shows.
    const int id = m->Zapisz();
    auto z = Otworz(u"select Tekst from Zmiana where Akcja = 121 and TabId = :Id"_s, {{u"Id"_s, id}});
    EXPECT_EQ(z->FieldByName(u"Tekst"_s).GetAsString(), u"[nr 3] Sklepowy"_s);
    // Zero counts as a number and is written out, unlike the -1 of a warehouse that has none.
    EXPECT_EQ(OpisZmianyMagazynu(u"X"_s, 0), u"[nr 0] X"_s);
}

TEST_P(MagazynTest, LastOpeningBalanceSkipsInactiveDocuments)
{
    const int id = Dodaj(u"M"_s);
    auto m = Nowy();
    m->Wczytaj(id);
    TDateTime data;
    // The outputs start with values other than the expected ones, so the checks prove that a
    // search without a result resets them: 0 becomes -1 and "x" becomes empty.
    int kolejny = 0;
    QString numer = u"x"_s;
    EXPECT_EQ(PodajOstatniBilansOtwarcia(*m, data, kolejny, numer), -1);
    EXPECT_TRUE(data.IsNull());
    EXPECT_EQ(kolejny, -1);
    EXPECT_TRUE(numer.isEmpty());

    // The document number is stored with spaces around it on purpose; the result expected below,
    // "BO/2", is trimmed.
    auto bo = [&](const char* dataDok, int kol, int aktywny) {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny) "
                       "values (14, :Mag, :Data, :Kol, :Nr, :Akt)"_s,
                       {{u"Mag"_s, id},
                        {u"Data"_s, QDateTime::fromString(QString::fromLatin1(dataDok), Qt::ISODate)},
                        {u"Kol"_s, kol},
                        {u"Nr"_s, u" BO/%1 "_s.arg(kol)},
                        {u"Akt"_s, aktywny}});
        return Baza().PobierzAutoId();
    };
    bo("2024-01-10T10:00:00", 1, 1);
    const int oczekiwany = bo("2024-03-05T08:30:00", 2, 1);
    // The latest by date but inactive, so the March document must win over it.
    bo("2024-06-01T00:00:00", 3, 0);
    EXPECT_EQ(PodajOstatniBilansOtwarcia(*m, data, kolejny, numer), oczekiwany);
    EXPECT_EQ(data.ToQDate(), QDate(2024, 3, 5));
    EXPECT_EQ(kolejny, 2);
    EXPECT_EQ(numer, u"BO/2"_s);
}

// A new goods item's stock rows and missing-row question, answered from memory after its insert once each
// look-up has run in the transaction: from memory where nothing since could change them, and always what the
// engine gives then, columns, their kinds and the values' kinds included.
TEST_P(MagazynTest, ANewGoodsItemsStockRowsFromMemoryAreWhatTheEngineGives)
{
    Dodaj(u"Magazyn 1"_s);
    Dodaj(u"Magazyn 2"_s);
    const int stary = DodajTowar(u"S"_s, u"2"_s);
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    // Names, kinds, then each row as its values' kinds and texts, a line each.
    const auto odpowiedz = [&](const QString& sql, int towId) {
        QStringList wynik;
        const auto kursor = polaczenie.Otworz(sql, TMSqlParametryWgKolejnosci{{u"TowId"_s, towId}});
        for (int k = 0; k < kursor->GetLiczbaKolumn(); ++k)
            wynik << kursor->GetNazwaKolumny(k) + u':' + QString::number(int(kursor->GetTypKolumny(k)));
        QVariantList w;
        while (kursor->Nastepny(w)) {
            QStringList pola;
            // The kind goes in beside the text, so a number and a string that print alike still
            // count as different answers.
            for (const QVariant& v : std::as_const(w))
                pola << QString::fromLatin1(v.typeName()) + u'=' + TMSqlPolaczenie::TekstParametru(v);
            wynik << pola.join(u'|');
        }
        return wynik.join(u'\n').toStdString();
    };
    const QString stany = TekstStanowTowaru();
    const QString brakujace = TekstBrakujacychStanow();
    const auto zmien = [&](const QString& sql, const QVariantMap& p) { Baza().ExecSQL(sql, p); };
    // Two warehouses exist already, so the next is named "Magazyn 3". The count is not reset
    // between cases, so names are not reused.
    int kolejny = 2;
    const auto nowyMagazyn = [&] { Dodaj(u"Magazyn %1"_s.arg(++kolejny)); };
    const auto magazynBezStanow = [&] {
        // Inserted directly, not through Dodaj, so no stock rows are made for it.
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Bez stanów')"_s);
    };
    // Przed runs before the goods item is inserted and Po once its stock rows exist. The two flags
    // say which answers must come without asking the engine. A warehouse without stock rows, for
    // example, leaves the item's stock rows as they were but adds a missing one, hence true and
    // false.
    const struct {
        const char* Opis;
        std::function<void()> Przed;
        std::function<void(int)> Po;
        bool StanyZPamieci;
        bool BrakujaceZPamieci;
    } przypadki[] = {
        {"the new goods item", {}, {}, true, true},
        {"a warehouse added before it", nowyMagazyn, {}, true, true},
        {"a warehouse added after it", {}, [&](int) { nowyMagazyn(); }, false, false},
        {"a warehouse without stock rows after it", {}, [&](int) { magazynBezStanow(); }, true, false},
        {"its level set",
         {},
         [&](int t) {
             // Changes a value in a row but not which rows exist, so only the stock rows have to
             // be asked for again.
             zmien(u"update Istw set StanMag = :Stan where TowId = :TowId and MagId = :MagId"_s,
                   {{u"Stan"_s, QVariant::fromValue(*Currency::FromString(u"2.5"_s))},
                    {u"TowId"_s, t},
                    {u"MagId"_s, 2}});
         },
         false,
         true},
        {"another goods item's level set",
         {},
         [&](int) {
             zmien(u"update Istw set StanMag = 4 where TowId = :TowId and MagId = 1"_s, {{u"TowId"_s, stary}});
         },
         true,
         true},
        {"a warehouse's stock deleted",
         {},
         [&](int) { zmien(u"delete from Istw where MagId = :Id"_s, {{u"Id"_s, 1}}); },
         false,
         false},
        {"its insert rolled back",
         [&] { Baza().ExecSQL(u"savepoint Rekord"_s); },
         [&](int) { Baza().ExecSQL(u"rollback to savepoint Rekord"_s); },
         false,
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        polaczenie.WlaczBuforOdczytow();
        Baza().StartTransakcji();
        // Each look-up has run once: its columns are known.
        odpowiedz(stany, stary);
        odpowiedz(brakujace, stary);
        if (p.Przed)
            p.Przed();
        const int towId = DodajTowar(u"N"_s, u"1"_s);
        DodajStanyTowaru(Baza(), towId, Currency::FromInt(1), Currency(), Currency(), true);
        if (p.Po)
            p.Po(towId);
        const auto zBufora = [&](const QString& sql, bool zPamieci) {
            const auto przed = polaczenie.GetLicznikiSilnika();
            const std::string wynik = odpowiedz(sql, towId);
            const auto po = polaczenie.GetLicznikiSilnika();
            // Checked both ways: an answer expected from memory must leave both counters unmoved,
            // and one that could have changed must move at least one.
            EXPECT_EQ(po.Polecenia == przed.Polecenia && po.Oczekiwania == przed.Oczekiwania, zPamieci)
                << sql.toStdString();
            return wynik;
        };
        const std::string stanyZBufora = zBufora(stany, p.StanyZPamieci);
        const std::string brakujaceZBufora = zBufora(brakujace, p.BrakujaceZPamieci);
        // Turned off before the comparison so that the second answers come from the engine, still
        // inside the transaction, where the uncommitted rows can be seen.
        polaczenie.WylaczBuforOdczytow();
        EXPECT_EQ(stanyZBufora, odpowiedz(stany, towId));
        EXPECT_EQ(brakujaceZBufora, odpowiedz(brakujace, towId));
        // Undoes the case's goods item and warehouses, so the next one starts again from the two
        // warehouses added at the top.
        Baza().WycofTransakcji();
    }
}

} // namespace
