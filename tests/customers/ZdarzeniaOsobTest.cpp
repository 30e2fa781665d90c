/*
 * Checks the events stored in ZdarzOs, from the making of their text keys up to the consent states
 * and contractor saves that depend on them. A key is 20 characters: 14 digits of server time, two
 * of sequence within the second and four of shop number. The clock cannot be fixed from here, so
 * tests that need several events in one second compare the first 14 digits and try again when they
 * differ. Later tests cover sets of consents, the upgrade of a table with timestamps and two
 * connections writing at once.
 */
#include "contractors/KluczeZdarzenOsob.h"
#include "customers/QORZdarzOs.h"
#include "customers/QORZestawZgod.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/customers/ZgodyTest.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

class ZdarzeniaOsobTest : public ZgodyBazaTest
{
protected:
    QStringList Klucze(int kontrId)
    {
        return Kolumna(u"select Kiedy from ZdarzOs where KontrId = :K order by Kiedy"_s, {{u"K"_s, kontrId}});
    }
    // Writes through TQORZdarzOs, so the key and the consent state are produced by the tested
    // code. PodanyStatus follows zgId: an event without a consent carries no state, whatever
    // status says.
    void Zdarzenie(int kontrId, int akcja, int zgId = -1, bool status = false, const QString& wersja = {},
                   int forma = 0, TDateTime data = {})
    {
        TQORZdarzOs z;
        z.Inicjuj(kontrId);
        z.Akcja = akcja;
        z.ZgId = zgId;
        z.PodanyStatus = zgId >= 0;
        z.NowyStatus = status;
        z.Wersja = wersja;
        z.FormaDec = forma;
        z.DataDec = data;
        z.Zapisz(Wykazy());
    }
    static TMacSetOfIntegers Zbior(std::initializer_list<int> v)
    {
        TMacSetOfIntegers s;
        for (int i : v)
            s.Add(i);
        return s;
    }
};

TRELVO_NA_OBU_SILNIKACH(ZdarzeniaOsobTest);

TEST_P(ZdarzeniaOsobTest, EventsOfOneSecondAreNumberedInOrderAndCarryTheShop)
{
    // A second may turn over between the events; the test repeats until it does not.
    for (int proba = 0; proba < 5; ++proba) {
        Baza().ExecSQL(u"delete from ZdarzOs"_s);
        for (int i = 0; i < 3; ++i)
            Zdarzenie(7, 111);
        const QStringList k = Klucze(7);
        ASSERT_EQ(k.size(), 3);
        if (k[0].left(14) != k[2].left(14))
            continue;
        EXPECT_EQ(k[0].mid(14), u"000000"_s);
        EXPECT_EQ(k[1].mid(14), u"010000"_s);
        EXPECT_EQ(k[2].mid(14), u"020000"_s);
        break;
    }
    UstawSklep(12);
    Zdarzenie(8, 111);
    EXPECT_EQ(Klucze(8).value(0).mid(16), u"0012"_s);
    // No event without a contractor or an action.
    Zdarzenie(-1, 111);
    Zdarzenie(9, 0);
    EXPECT_EQ(Wartosc(u"select count(*) from ZdarzOs where KontrId in (-1, 9)"_s).toInt(), 0);
}

// Inside one save a contractor's next event follows the key the save wrote last without a look-up; a key
// another route wrote meanwhile, and a rollback of what the save wrote, are met as a look-up meets them.
TEST_P(ZdarzeniaOsobTest, ASavesNextKeyFollowsItsLastUnlessAnotherWriteOrARollbackCameBetween)
{
    // A second may turn over between the events; the test repeats until it does not.
    for (int proba = 0; proba < 5; ++proba) {
        Baza().ExecSQL(u"delete from ZdarzOs"_s);
        // Nothing calls this object; it acts by being alive. It must exist before the first event,
        // and ending with the loop body gives the next attempt a fresh one.
        TKluczeJednegoZapisu klucze;
        Baza().StartTransakcji();
        Zdarzenie(7, 111);
        Zdarzenie(7, 111);
        const QString sekunda = Klucze(7).value(1).left(14);
        // Takes sequence 02, the one the save would use next, by a route the save does not see;
        // the following event has to land on 03.
        Baza().ExecSQL(u"insert into ZdarzOs (KontrId, Kiedy, Akcja) values (7, :K, 1)"_s,
                       {{u"K"_s, sekunda + u"020000"_s}});
        Zdarzenie(7, 111);
        const QStringList wTransakcji = Klucze(7);
        // The rollback removes all four rows, so the next event must start at 00 again instead of
        // continuing with 04.
        Baza().WycofTransakcji();
        Baza().StartTransakcji();
        Zdarzenie(7, 111);
        Baza().KoniecTransakcji();
        const QStringList poWycofaniu = Klucze(7);
        ASSERT_EQ(wTransakcji.size(), 4);
        ASSERT_EQ(poWycofaniu.size(), 1);
        if (wTransakcji[3].left(14) != sekunda || poWycofaniu[0].left(14) != sekunda)
            continue;
        EXPECT_EQ(wTransakcji, (QStringList{sekunda + u"000000"_s, sekunda + u"010000"_s, sekunda + u"020000"_s,
                                            sekunda + u"030000"_s}));
        EXPECT_EQ(poWycofaniu[0], sekunda + u"000000"_s);
        break;
    }
}

TEST_P(ZdarzeniaOsobTest, KeysStayTwentyDigitsAndUniqueWhenASecondIsFullOrItsNewestKeyHasNoDigits)
{
    // The letters xx sort above digits, which makes this the second's newest key although no
    // number can be read from it. The new key takes 00, and the check also holds if the clock has
    // moved on, as a fresh second starts at 00 too.
    const QString teraz = TekstCzasuKlucza(Baza().PobierzCzasSerwera());
    Baza().ExecSQL(u"insert into ZdarzOs (KontrId, Kiedy, Akcja) values (5, :K, 1)"_s,
                   {{u"K"_s, teraz + u"xx0000"_s}});
    EXPECT_EQ(UtworzKluczZdarzenia(Wykazy(), 5).mid(14, 2), u"00"_s)
        << "the newest key of the second has no digits";

    // The next three seconds full: a new key goes to a later second, never over 99.
    TDateTime czas = Baza().PobierzCzasSerwera();
    // Fills 3 seconds with 100 sequences each, 00 to 99; 1.0 / 86400.0 of a day is one second.
    // Afterwards czas stands one second past the last full one.
    for (int s = 0; s < 3; ++s, czas = czas + 1.0 / 86400.0)
        for (int n = 0; n < 100; ++n)
            Baza().ExecSQL(
                u"insert into ZdarzOs (KontrId, Kiedy, Akcja) values (6, :K, 1)"_s,
                {{u"K"_s, TekstCzasuKlucza(czas) + u"%1"_s.arg(n, 2, 10, QLatin1Char('0')) + u"0000"_s}});
    Zdarzenie(6, 113);
    const QStringList k = Kolumna(u"select Kiedy from ZdarzOs where KontrId = 6 and Akcja = 113"_s);
    ASSERT_EQ(k.size(), 1);
    // A sequence running on to 100 would make the key 21 characters long.
    EXPECT_EQ(k[0].size(), 20);
    // Subtracting a second gives the last full one, and the key's time must be later; digit
    // strings of equal length compare like the times they spell.
    EXPECT_GT(k[0].left(14), TekstCzasuKlucza(czas - 1.0 / 86400.0));
}

// The look-up of a second's newest key counts only keys of that second and this shop, of twenty characters,
// whatever their two sequence characters are; the time's text is the digits of the server's time.
TEST_P(ZdarzeniaOsobTest, TheNextKeyFollowsOnlyKeysOfItsSecondAndShop)
{
    struct TPrzypadek {
        const char* Opis;
        QStringList Zapisane; // after the second's 14 digits; "-" before it marks the second before
        QString Numer;
    };
    // Stored values are two sequence characters and four of shop. In the second row 12 is the
    // highest of shop 0, so 13 follows; 070001 and 071000 belong to shops 1 and 1000 and do not
    // count. In the last row x9 sorts above 03 and is the newest, but it is no number, so the
    // sequence starts at 00.
    const TPrzypadek przypadki[] = {
        {"none", {}, u"00"_s},
        {"the newest of the shop", {u"050000"_s, u"120000"_s, u"070000"_s}, u"13"_s},
        {"another shop", {u"070001"_s, u"071000"_s}, u"00"_s},
        {"shorter keys", {u"07000"_s, u"0700"_s, u"07"_s}, u"00"_s},
        {"the second before", {u"-990000"_s, u"-500000"_s}, u"00"_s},
        {"the sequence past nine", {u"090000"_s, u"100000"_s, u"190000"_s}, u"20"_s},
        {"no digits in the newest", {u"030000"_s, u"x90000"_s}, u"00"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        // A second may turn over between the stored keys and the new one; the case repeats until it does not.
        bool sprawdzony = false;
        for (int proba = 0; proba < 5 && !sprawdzony; ++proba) {
            Baza().ExecSQL(u"delete from ZdarzOs"_s);
            const TDateTime czas = Baza().PobierzCzasSerwera();
            const QString sekunda = TekstCzasuKlucza(czas);
            EXPECT_EQ(sekunda, czas.ToQDateTime().toString(u"yyyyMMddHHmmss"_s));
            const QString poprzednia = TekstCzasuKlucza(czas - 1.0 / 86400.0);
            for (const QString& z : p.Zapisane)
                Baza().ExecSQL(u"insert into ZdarzOs (KontrId, Kiedy, Akcja) values (4, :K, 1)"_s,
                               {{u"K"_s, z.startsWith(u'-') ? poprzednia + z.mid(1) : sekunda + z}});
            const QString klucz = UtworzKluczZdarzenia(Wykazy(), 4);
            if (klucz.left(14) != sekunda)
                continue;
            sprawdzony = true;
            EXPECT_EQ(klucz, sekunda + p.Numer + u"0000"_s) << p.Opis;
        }
        EXPECT_TRUE(sprawdzony) << p.Opis;
    }
    // The digits for times at a day's, a year's and a century's edges.
    for (const QDateTime& dt :
         {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
          QDateTime(QDate(1999, 9, 9), QTime(9, 9, 9)), QDateTime(QDate(999, 5, 6), QTime(7, 8, 9))}) {
        const TDateTime czas = TDateTime::FromQDateTime(dt);
        // Both sides start from the same converted time, so rounding in TDateTime affects them
        // alike. Year 999 must be padded to 0999 to keep the key's width.
        EXPECT_EQ(TekstCzasuKlucza(czas), czas.ToQDateTime().toString(u"yyyyMMddHHmmss"_s).left(14));
    }
}

TEST_P(ZdarzeniaOsobTest, KeysSplitForDisplayOnlyAtTwentyCharacters)
{
    TDateTime czas;
    int sklep = -1;
    EXPECT_TRUE(RozbierzKluczZdarzenia(u"20240131120000000012"_s, czas, sklep));
    EXPECT_EQ(czas.ToQDateTime(), QDateTime(QDate(2024, 1, 31), QTime(12, 0)));
    EXPECT_EQ(sklep, 12);
    // Nineteen characters, twenty-one, and twenty with a month 13: the right length is not enough,
    // the time must exist too.
    for (const QString& zly :
         {u"2024013112000000001"_s, u"202401311200000000120"_s, u"20241331120000000012"_s})
        EXPECT_FALSE(RozbierzKluczZdarzenia(zly, czas, sklep)) << zly.toStdString();
    // The second key is one second later but begins with a space, which sorts before digits. A
    // plain text comparison would put it first, so the space must not count.
    EXPECT_LT(PorownajKluczeZdarzen(u"20240101000000000000"_s, u" 20240101000001000000"_s), 0);
}

TEST_P(ZdarzeniaOsobTest, ADecisionUpdatesTheStateOnlyWhenNewerAndKeepsAStoredVersionForAnEmptyOne)
{
    // A stored key from the year 9999 is newer than an event written now, so the refusal is
    // recorded in ZdarzOs while the state stays granted.
    UstawStan(1, 5, true, u"99991231235959000000"_s, u"W-stara"_s);
    Zdarzenie(1, 101, 5, false, u"W-nowa"_s, 3);
    EXPECT_EQ(Zdarzenia(1), QStringList{u"101:5:0"_s});
    EXPECT_EQ(Wartosc(u"select Status from StanZgody where KontrId = 1 and ZgId = 5"_s).toInt(), 1);

    UstawStan(2, 5, true, u"20200101000000000000"_s, u"W-stara"_s);
    // The stored key is from 2020, so this event wins. It has no version, which leaves W-stara in
    // place, and its date makes form 0 a given value rather than a missing one.
    Zdarzenie(2, 101, 5, false, QString(), 0, TDateTime::FromQDate(QDate(2025, 5, 1)));
    auto q = Otworz(u"select Status, Wersja, FormaDec, DataDec, Kiedy from StanZgody where KontrId = 2"_s);
    EXPECT_EQ(q->FieldByName(u"Status"_s).GetAsInteger(), 0);
    EXPECT_EQ(q->FieldByName(u"Wersja"_s).GetAsString(), u"W-stara"_s);
    EXPECT_FALSE(q->FieldByName(u"FormaDec"_s).GetIsNull()) << "form 0 with a date is stored as 0";
    EXPECT_EQ(q->FieldByName(u"Kiedy"_s).GetAsString(), Klucze(2).value(0));

    // A first decision without a version or date: version and form null.
    Zdarzenie(3, 101, 5, true);
    auto s = Otworz(u"select Status, Wersja, FormaDec from StanZgody where KontrId = 3"_s);
    EXPECT_EQ(s->FieldByName(u"Status"_s).GetAsInteger(), 1);
    EXPECT_TRUE(s->FieldByName(u"Wersja"_s).GetIsNull());
    EXPECT_TRUE(s->FieldByName(u"FormaDec"_s).GetIsNull());
    EXPECT_TRUE(Wartosc(u"select FormaDec from ZdarzOs where KontrId = 3"_s).isNull());
}

TEST_P(ZdarzeniaOsobTest, ASetCountsTheTypesOfEachConsentAndWithdrawsWhatNoTypeLists)
{
    const int z5 = DodajZgode(u"Piąta"_s), z6 = DodajZgode(u"Szósta"_s), z7 = DodajZgode(u"Siódma"_s);
    // z5 is on both types and required by t2, z6 is only on t1 and z7 on neither; hence the counts
    // 2 and 0 below and the single required consent.
    const int t1 = DodajTypOsoby(u"T1"_s, {z5, z6}), t2 = DodajTypOsoby(u"T2"_s, {z5}, {z5});
    const int osoba = DodajOsobe(u"Jan"_s);
    UstawStan(osoba, z7, true);
    UstawStan(osoba, 999, false);

    TQORZestawZgod zestaw;
    zestaw.WczytajDlaTypowOsob(Wykazy(), Zbior({t1, t2}));
    ASSERT_EQ(zestaw.PodajLiczbeZgod(), 2);
    EXPECT_EQ(zestaw.PodajZgode(0)->ZgId, z5);
    EXPECT_EQ(zestaw.PodajZgode(0)->Liczba, 2);
    EXPECT_TRUE(zestaw.PodajZgode(0)->Wymagana);
    EXPECT_EQ(zestaw.PodajZgode(0)->Wersja, Zgoda(z5)->PodajWersje());
    EXPECT_FALSE(zestaw.PodajZgode(1)->Wymagana);
    EXPECT_TRUE(zestaw.CzyBrakWymaganej());
    zestaw.WczytajStanZgod(Wykazy(), osoba);
    ASSERT_EQ(zestaw.PodajLiczbeZgod(), 3) << "a refused state of an unlisted consent adds nothing";
    EXPECT_EQ(zestaw.PodajZgode(2)->ZgId, z7);
    EXPECT_EQ(zestaw.PodajZgode(2)->Liczba, 0);
    EXPECT_TRUE(zestaw.PodajZgode(2)->Udzielona);
    EXPECT_EQ(zestaw.PodajZgode(3), nullptr);

    zestaw.ZaznaczUdzielone(Zbior({z5}));
    EXPECT_FALSE(zestaw.CzyBrakWymaganej());
    // The passed set is adjusted, not replaced: z6 is known but not granted and goes out, z5 comes
    // in, and 42, which zestaw does not know, stays.
    TMacSetOfIntegers udzielone = Zbior({z6, 42});
    zestaw.PodajUdzielone(udzielone, false);
    EXPECT_EQ(udzielone.Values(), (std::vector<int>{z5, 42}));

    // t1 lists z5 and z6, so only z7 has no type behind it and is withdrawn, as a 102 event with
    // form 9.
    EXPECT_TRUE(WycofajZgodyNiewymagane(Wykazy(), osoba, Zbior({t1})));
    EXPECT_EQ(Zdarzenia(osoba).filter(u"102"_s), QStringList{u"102:%1:0"_s.arg(z7)});
    EXPECT_EQ(Wartosc(u"select FormaDec from ZdarzOs where KontrId = :K and Akcja = 102"_s, {{u"K"_s, osoba}})
                  .toInt(),
              9);
    // z5 was marked granted only in the object in memory, so withdrawing z7 left no granted state
    // in the database.
    EXPECT_FALSE(WycofajWszystkieZgody(Wykazy(), osoba)) << "nothing is granted any more";
}

TEST_P(ZdarzeniaOsobTest, ContractorSavesWriteKindAndTypeEventsAndOnlyLentDecisions)
{
    const int z = DodajZgode(u"Zgoda"_s);
    const int t1 = DodajTypOsoby(u"T1"_s, {z}, {z}), t2 = DodajTypOsoby(u"T2"_s, {});
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->UstawNazwa(u"Anna"_s);
    k->UstawOsoba(true);
    k->DodajTypOsoby(t1);
    TMacSetOfIntegers udzielone = Zbior({z});
    k->ZgodyUdzielone = &udzielone;
    k->FormaZgod = 5;
    const int id = k->Zapisz();
    // A new person gives 81, the type 84 and the lent consent 101; these three events are what
    // mid(3) skips below.
    EXPECT_EQ(Zdarzenia(id), (QStringList{u"81"_s, u"84"_s, u"101:%1:1"_s.arg(z)}));
    EXPECT_EQ(Wartosc(u"select FormaDec from StanZgody where KontrId = :K"_s, {{u"K"_s, id}}).toInt(), 5);

    // Without a lent set no decision; a type swapped gives 85 and 84; no longer a person 83, again one 82.
    auto u = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    u->Wczytaj(id);
    u->UsunTypOsoby(t1);
    u->DodajTypOsoby(t2);
    u->Zapisz();
    u->Wczytaj(id);
    u->UstawOsoba(false);
    u->Zapisz();
    u->Wczytaj(id);
    u->UstawOsoba(true);
    u->Zapisz();
    EXPECT_EQ(Zdarzenia(id).mid(3), (QStringList{u"85"_s, u"84"_s, u"83"_s, u"82"_s}));

    // A lent set on an update records decisions, then withdraws what no type lists.
    u->Wczytaj(id);
    // An empty set is still a lent one, unlike none at all. Only t2 remains and it lists no
    // consent, so z is withdrawn with 102 rather than refused with 101. Seven events came before:
    // three and four.
    TMacSetOfIntegers zadne;
    u->ZgodyUdzielone = &zadne;
    u->Zapisz();
    EXPECT_EQ(Zdarzenia(id).mid(7), QStringList{u"102:%1:0"_s.arg(z)});
}

} // namespace

namespace
{

TEST_P(ZdarzeniaOsobTest, TheUpgradeKeysStoredEventsByTheirTimeInTheOrderTheyWereWritten)
{
    TMSqlPolaczenie& p = Baza().GetPolaczenie();
    const bool postgres = GetParam() == TSilnikBazy::PostgreSQL;
    // Rebuilds ZdarzOs with Kiedy as a timestamp and a numeric id, the form the upgrade has to
    // convert into text keys.
    p.Wykonaj(u"DROP TABLE ZdarzOs"_s);
    p.Wykonaj(
        u"CREATE TABLE ZdarzOs (ZdarzOsId "_s +
        (postgres ? u"integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_s : u"INTEGER PRIMARY KEY"_s) +
        u", KontrId INTEGER NOT NULL, Kiedy TIMESTAMP, UzId INTEGER, Akcja INTEGER NOT NULL, TypOsId "
        u"INTEGER, "
        "ZgId INTEGER, NowyStatus INTEGER, Wersja INTEGER, FormaDec INTEGER, DataDec TIMESTAMP, "
        "DodPar VARCHAR(255), Zmiana TIMESTAMP)"_s);
    const QDateTime sekunda(QDate(2024, 1, 31), QTime(12, 0));
    // Rows are inserted with ids 3, 1, 2, so the order of the inserts is not the expected one. Ids
    // 1 and 2 share 12:00:00 and get sequences 00 and 01; id 3, 1500 ms later, falls into 12:00:01
    // and starts at 00.
    for (auto [id, kiedy, akcja] :
         {std::tuple{3, sekunda.addMSecs(1500), 84}, {1, sekunda, 81}, {2, sekunda, 113}})
        p.Wykonaj(u"insert into ZdarzOs (ZdarzOsId, KontrId, Kiedy, Akcja) values (:Id, 5, :Kiedy, :Akcja)"_s,
                  QVariantMap{{u"Id"_s, id}, {u"Kiedy"_s, kiedy}, {u"Akcja"_s, akcja}});
    UstawSklep(12);
    // Removing the recorded versions from 561 up makes Aktualizuj run those steps again. The shop
    // is set beforehand because the new keys end in its number, 0012.
    p.Wykonaj(u"delete from WersjaBazy where Wersja >= 561"_s);
    TQORSchemat::Aktualizuj(p);
    EXPECT_EQ(Kolumna(u"select Kiedy || ':' || Akcja from ZdarzOs where KontrId = 5 order by Kiedy"_s),
              (QStringList{u"20240131120000000012:81"_s, u"20240131120000010012:113"_s,
                           u"20240131120001000012:84"_s}));
    // Replayed on the upgraded table, the script keeps the keys.
    p.Wykonaj(u"delete from WersjaBazy where Wersja >= 561"_s);
    TQORSchemat::Aktualizuj(p);
    EXPECT_EQ(Kolumna(u"select Kiedy from ZdarzOs where KontrId = 5 order by Kiedy"_s),
              (QStringList{u"20240131120000000012"_s, u"20240131120000010012"_s, u"20240131120001000012"_s}));
    // A connection opened on the upgraded database writes under the new key.
    auto nowe = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, nowe.get());
    TQORZdarzOs z;
    z.Inicjuj(5);
    z.Akcja = 111;
    z.Zapisz(wykazy.get());
    EXPECT_EQ(Zdarzenia(5).last(), u"111"_s);
}

TEST_P(ZdarzeniaOsobTest, AKeyAnotherConnectionTookMeanwhileIsPassedOver)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "SQLite lets one connection write at a time";
    auto druga = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, druga.get());
    Baza().StartTransakcji();
    Zdarzenie(5, 111);
    // The other connection sees no key yet and waits on the same one until this transaction ends.
    std::thread watek([&] {
        TQORZdarzOs z;
        z.Inicjuj(5);
        z.Akcja = 113;
        z.Zapisz(wykazy.get());
    });
    // Gives the thread time to reach the wait on the taken key. If it is slower it meets a
    // committed key instead, and the checks below hold in both cases.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Baza().KoniecTransakcji();
    // Joined before anything is read: the second event must be stored by then, and a std::thread
    // destroyed while joinable ends the program.
    watek.join();
    const QStringList k = Klucze(5);
    ASSERT_EQ(k.size(), 2);
    EXPECT_NE(k[0], k[1]);
    EXPECT_EQ(k[1].size(), 20);
}

} // namespace
