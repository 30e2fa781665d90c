/*
 * Saves contractors through TDmQORKontrahent and checks what reaches the database: the contractor
 * row, its descriptions, person types, contact persons, shop row, parameter values, events and
 * change log. A typical test fills a record, calls Zapisz, loads it again with Wczytaj and
 * compares both the record and the tables. Where another program is involved, a second connection
 * changes the same rows between the load and the save, which shows what a save overwrites and what
 * it leaves. Fake services note the order of calls and can be told to throw, so that rollback can
 * be checked. Expected ids and log codes depend on the order in which a test creates its rows.
 */
#include "tests/contractors/KontrahentTest.h"
#include "tests/contractors/UslugiTestowe.h"

#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using K = TDmQORKontrahent;

class KontrahentZapisTest : public KontrahentBazaTest
{
protected:
    // A type from the head office is one with CentrTypOsId filled in; a null there makes it the
    // shop's own. The id is fetched straight after the insert, before another insert can change
    // it.
    int DodajTypOsoby(const QString& nazwa, bool zCentrali)
    {
        Baza().ExecSQL(u"insert into TypOs (Nazwa, CentrTypOsId) values (:Nazwa, :Centr)"_s,
                       {{u"Nazwa"_s, nazwa}, {u"Centr"_s, zCentrali ? QVariant(1) : QVariant()}});
        return Baza().PobierzAutoId();
    }
    int DodajParametr(int grupa)
    {
        // The counter gives each parameter of a test its own name: P1, P2 and so on. The group
        // lands in Wymagany and matches the index the tests pass to PodajWartosciParametrow.
        Baza().ExecSQL(u"insert into KthParam (Nazwa, Wymagany) values (:Nazwa, :Grupa)"_s,
                       {{u"Nazwa"_s, u"P"_s + QString::number(++FParametry)}, {u"Grupa"_s, grupa}});
        return Baza().PobierzAutoId();
    }
    int DodajWartosc(int parametr)
    {
        Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Tekst) values (:P, 'w')"_s, {{u"P"_s, parametr}});
        return Baza().PobierzAutoId();
    }
    // Every row the contractor owns, over the tables the save writes.
    int WierszeKontrahenta(int id)
    {
        // Yields one total, meant to be compared with another total: before and after a failed
        // save, or against a model contractor. Sklep is counted by SklepId because a shop's row
        // carries the contractor's own id.
        int razem = 0;
        for (const char* sql :
             {"select count(*) from Kontrahent where KontrId = :Id", "select count(*) from KontrOpis where KontrId = :Id",
              "select count(*) from KthTypOs where KontrId = :Id", "select count(*) from ZdarzOs where KontrId = :Id",
              "select count(*) from Osoba where KontrId = :Id", "select count(*) from Sklep where SklepId = :Id",
              "select count(*) from KthWartosc where KontrId = :Id",
              "select count(*) from Zmiana where Tabela = 4 and TabId = :Id"})
            razem += Liczba(QString::fromLatin1(sql), {{u"Id"_s, id}});
        return razem;
    }
    QString Opisy(int id)
    {
        // Builds a text such as "115=Mazowieckie 140=1", sorted by code, so one comparison covers
        // the codes, their values and the absence of other rows.
        QStringList opisy;
        auto q = Otworz(u"select Znaczenie, Tekst from KontrOpis where KontrId = :Id order by Znaczenie"_s,
                        {{u"Id"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            opisy << q->FieldByName(u"Znaczenie"_s).GetAsString() + u'=' + q->FieldByName(u"Tekst"_s).GetAsString();
        return opisy.join(u' ');
    }
    QList<int> Zdarzenia(int id)
    {
        QList<int> akcje;
        // Sorted by time and not by code, so the expected lists also state the order in which the
        // events happened.
        auto q = Otworz(u"select Akcja from ZdarzOs where KontrId = :Id order by Kiedy"_s, {{u"Id"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            akcje << q->FieldByName(u"Akcja"_s).GetAsInteger();
        return akcje;
    }
    QList<int> Typy(int id)
    {
        QList<int> typy;
        auto q = Otworz(u"select TypOsId from KthTypOs where KontrId = :Id order by TypOsId"_s, {{u"Id"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            typy << q->FieldByName(u"TypOsId"_s).GetAsInteger();
        return typy;
    }
    int DodajFirme(const QString& nazwa)
    {
        // The record is gone on return, so a test that goes on with this contractor loads it by id
        // into another object.
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        return k->Zapisz();
    }

private:
    int FParametry = 0;
};

TRELVO_NA_OBU_SILNIKACH(KontrahentZapisTest);

TEST_P(KontrahentZapisTest, NewContractorHasItsDefaults)
{
    auto k = Nowy();
    EXPECT_TRUE(k->CzyNowy());
    EXPECT_EQ(k->PodajStaly(), 1);
    EXPECT_EQ(k->PodajCzasRealZam(), 1);
    EXPECT_EQ(k->PodajMaxPoTermPlat(), -1);
    EXPECT_TRUE(k->CzyAktywny());
    // Null and empty text are different states here: the recipient document type starts as an
    // empty text that is not null, while the person flag, kAkwId and the shop id start as null.
    EXPECT_FALSE(k->Pole(K::kTypDokOdbiorcy).GetIsNull());
    EXPECT_EQ(k->Pole(K::kTypDokOdbiorcy).GetAsString(), QString());
    EXPECT_TRUE(k->Pole(K::kOsoba).GetIsNull());
    EXPECT_TRUE(k->Pole(K::kAkwId).GetIsNull());
    EXPECT_TRUE(k->Pole(K::kSklepId).GetIsNull());
    EXPECT_EQ(k->Pole(K::kRezerwa1).GetAsString(), QString());
    EXPECT_EQ(k->PodajLiczbeTypowOsob(), 0);
    EXPECT_TRUE(k->PodajWartosciParametrow(0).Values().empty());
}

TEST_P(KontrahentZapisTest, InsertWritesTheContractorAndAllItsRowsInOrder)
{
    // Installed before the save, so its list of calls covers the whole insert.
    auto uslugi = TUslugiTestowe::Zainstaluj();
    const int t1 = DodajTypOsoby(u"Klient"_s, false);
    const int t2 = DodajTypOsoby(u"Pracownik"_s, false);
    const int p = DodajParametr(0);
    const int w1 = DodajWartosc(p);
    const int w2 = DodajWartosc(p);
    const int p1 = DodajParametr(1);
    const int w3 = DodajWartosc(p1);

    auto k = Nowy();
    k->UstawNazwa(u"Jan O'Brien; DROP TABLE Kontrahent"_s);
    k->UstawOsoba(true);
    // Added in the reverse order of their ids; Typy sorts by id, so the check below does not
    // depend on the order of adding.
    k->DodajTypOsoby(t2);
    k->DodajTypOsoby(t1);
    k->DodajOsobeKontaktowa(u"Nowak"_s);
    k->DodajOsobeKontaktowa(u"Kowalski"_s);
    k->UstawWojewodztwo(u"Mazowieckie"_s);
    // Codes 143 and 140 are set here directly, and the automatic update and employee flags are set
    // just below; the result must still hold one row for each code.
    k->UstawOpis(143, u"0"_s);
    k->UstawOpis(140, u"1"_s);
    k->UstawAutoAktualizacja(false);
    k->UstawPracownik(true);
    k->UstawPodmiotPowiazany(true);
    k->UstawRodzajPodmiotu(2);
    k->UstawTypDokOdbiorcy(3);
    k->UstawSklep(true);
    k->UstawNrSklepu(7);
    k->UstawNrSeryjny(u"S7"_s);
    k->UstawAktywny(false);
    // The star takes the value out of an optional, so the text has to be a valid amount.
    k->UstawMaxKredyt(*Currency::FromString(u"1500.50"_s));
    k->UstawRabatOdb(Currency::FromDouble(0.05));
    // Two values of one parameter, the later id first: when w1 is the one stored, the order of
    // adding cannot be the reason.
    k->PodajWartosciParametrow(0).Add(w2);
    k->PodajWartosciParametrow(0).Add(w1);
    k->PodajWartosciParametrow(1).Add(w3);
    const int id = k->Zapisz();
    ASSERT_GT(id, 0);
    EXPECT_EQ(k->PodajId(), id);

    // The quote and the semicolon must come back unchanged, which shows that the name is passed as
    // a value and not pasted into the SQL.
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}),
              u"Jan O'Brien; DROP TABLE Kontrahent"_s);
    EXPECT_EQ(Liczba(u"select Osoba from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select MaxPoTermPlat from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), -1);
    EXPECT_EQ(Tekst(u"select NaPrzelewie1 from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), QString());
    EXPECT_EQ(Tekst(u"select KodKarty from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), QString());
    // Code 115 comes from the region, 141=3 from the recipient document type and 146=2 from the
    // kind of entity, so these fields are stored as description rows.
    EXPECT_EQ(Opisy(id), u"115=Mazowieckie 140=1 141=3 143=0 145=1 146=2"_s);
    EXPECT_EQ(Typy(id), (QList<int>{t1, t2}));
    // One 81 for the contractor inserted as a person, then one 84 for each of the two types it was
    // given.
    EXPECT_EQ(Zdarzenia(id), (QList<int>{81, 84, 84}));
    EXPECT_EQ(Liczba(u"select count(*) from Osoba where KontrId = :Id"_s, {{u"Id"_s, id}}), 2);
    // The conditions check the shop number and the empty import date, the selected column the
    // full-import flag; the shop row is found by the contractor's id.
    EXPECT_EQ(Liczba(u"select PelnyImport from Sklep where SklepId = :Id and NrSklepu = 7 and WymImport is null"_s,
                     {{u"Id"_s, id}}),
              1);
    // One value per parameter, the first in the set's order; the regular-customer group does not apply.
    EXPECT_EQ(Liczba(u"select KPWId from KthWartosc where KontrId = :Id"_s, {{u"Id"_s, id}}), w1);
    EXPECT_EQ(Liczba(u"select count(*) from KthWartosc where KontrId = :Id"_s, {{u"Id"_s, id}}), 1);
    // 301 is the insert, 302 follows because the contractor is saved inactive, and 312 because it
    // is a natural person.
    EXPECT_EQ(Zmiany(id), (QList<int>{301, 302, 312}));
    // The insert's entry carries the shop number and the serial number: 7 and S7 give "RS(7/S7)".
    EXPECT_EQ(Tekst(u"select Tekst from Zmiana where Akcja = 301 and TabId = :Id"_s, {{u"Id"_s, id}}), u"RS(7/S7)"_s);
    // On an insert the discounts are saved before the payer's contractors; an update saves them
    // later, after the bank accounts, as the update test below expects.
    EXPECT_EQ(uslugi->Wywolania,
              (QStringList{u"ZapiszKontaLoj"_s, u"OdswiezKarteKontrahenta"_s,
                           u"ZapiszUzytkownikowSklepu"_s, u"ZapiszRabaty"_s, u"ZapiszKontrahentowPlatnika"_s,
                           u"ZapiszKontaBankowe"_s, u"RejestrujSprawdzenia"_s}));

    // Read back whole into the same object: nothing of the new record stays.
    k->Wczytaj(id);
    EXPECT_EQ(k->PodajLiczbeOsobKontaktowych(), 2);
    // Nowak was added first, but persons are read back sorted by surname, so Kowalski has index 0.
    EXPECT_EQ(k->PodajOsobeKontaktowa(0), u"Kowalski"_s);
    EXPECT_TRUE(k->CzyPracownik());
    EXPECT_EQ(k->PodajRodzajPodmiotu(), 2);
    EXPECT_EQ(k->PodajTypDokOdbiorcy(), 3);
    EXPECT_FALSE(k->CzyAutoAktualizacja());
    EXPECT_EQ(k->PodajIdSklepu(), id);
    EXPECT_EQ(k->PodajMaxKredyt().ToString(2), u"1500.50"_s);
    EXPECT_EQ(k->PodajWojewodztwo(), u"Mazowieckie"_s);
    // Loading sets many fields, yet must leave the record without pending changes.
    EXPECT_FALSE(k->CzySaZmiany());
}

// The same record k goes through every refusal and failure here, so each step also shows that an
// unsuccessful save leaves the record usable, with its data, for the next try.
TEST_P(KontrahentZapisTest, RefusalsWriteNothingAndAFailureAnywhereRollsTheWholeContractorBack)
{
    auto k = Nowy();
    // A name of spaces counts as empty and is refused with 2839.
    k->UstawNazwa(u"   "_s);
    try {
        k->Zapisz();
        // Reached only when the save wrongly succeeds; it marks the test as failed but lets it run
        // on.
        ADD_FAILURE() << "bez błędu 2839";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2839);
    }

    // Another shop has the number, inactive as it is.
    auto sklep = Nowy();
    sklep->UstawNazwa(u"Sklep 1"_s);
    sklep->UstawSklep(true);
    sklep->UstawNrSklepu(5);
    sklep->UstawAktywny(false);
    const int sklepId = sklep->Zapisz();
    k->UstawNazwa(u"Sklep 2"_s);
    k->UstawSklep(true);
    k->UstawNrSklepu(5);
    try {
        k->Zapisz();
        ADD_FAILURE() << "bez błędu 2860";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2860);
    }
    // The one row belongs to the first shop, so neither refusal has left a contractor behind.
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), 1);
    // The shop keeps its own number when saved again.
    sklep->Wczytaj(sklepId);
    sklep->UstawTelefon(u"123"_s);
    // The check for a taken number must skip the contractor being saved, or no shop could be
    // changed after its first save.
    EXPECT_NO_THROW(sklep->Zapisz());

    // The last service the insert calls fails: no half-written contractor stays.
    auto uslugi = TUslugiTestowe::Zainstaluj();
    // Since this service is called last, the other rows have already been written when it throws,
    // and the rollback has to take them back.
    uslugi->Rzuc = u"RejestrujSprawdzenia"_s;
    // The type, contact person, PESEL and employee flag give the failed insert rows to write in
    // the tables checked below; without them the zero counts would prove nothing.
    const int typ = DodajTypOsoby(u"Klient"_s, false);
    k->UstawNrSklepu(6);
    k->UstawOsoba(true);
    k->DodajTypOsoby(typ);
    k->DodajOsobeKontaktowa(u"Nowak"_s);
    k->UstawPesel(u"80010112345"_s);
    k->UstawPracownik(true);
    // The first shop has already left entries in the log, so the check compares with this count
    // and not with zero.
    const int przed = Liczba(u"select count(*) from Zmiana"_s);
    EXPECT_THROW(k->Zapisz(), std::runtime_error);
    // The failed save must not leave the record with an id, or the next Zapisz would try to update
    // a row that does not exist.
    EXPECT_TRUE(k->CzyNowy());
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), 1);
    for (const char* tabela : {"KontrOpis", "KthTypOs", "ZdarzOs", "Osoba"})
        EXPECT_EQ(Liczba(u"select count(*) from "_s + QString::fromLatin1(tabela)), 0) << tabela;
    // The remaining row is the first shop's, number 5.
    EXPECT_EQ(Liczba(u"select count(*) from Sklep"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana"_s), przed);

    // And the same for an update: the stored contractor stays as it was.
    uslugi->Rzuc.clear();
    // The same object, with nothing set again, now saves in full.
    const int id = k->Zapisz();
    const int wierszy = WierszeKontrahenta(id);
    k->Wczytaj(id);
    k->UstawNazwa(u"Inna nazwa"_s);
    // These changes remove the types, the person flag, the PESEL and the shop row, so the failing
    // update has deletions to undo as well as a changed name.
    k->UsunTypyOsob();
    k->UstawOsoba(false);
    k->UstawPesel(QString());
    k->UstawSklep(false);
    uslugi->Rzuc = u"RejestrujSprawdzenia"_s;
    EXPECT_THROW(k->Zapisz(), std::runtime_error);
    // An equal total shows that the deleted rows are back and no new log entries remain.
    EXPECT_EQ(WierszeKontrahenta(id), wierszy);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"Sklep 2"_s);
}

// A caller saves the contractor inside its own transaction and then has a later write of its own refused by
// the database: once the caller undoes its work, the contractor is new again, and its next save stores it
// once and whole. A savepoint released into a transaction that commits keeps the insert and its id.
TEST_P(KontrahentZapisTest, AnInsertTheCallerUndoesLeavesTheContractorNewAndItsNextSaveStoresItOnce)
{
    auto wzor = Nowy();
    wzor->UstawNazwa(u"Wzór"_s);
    wzor->DodajOsobeKontaktowa(u"Nowak"_s);
    // The model has one contact person, like the contractors saved in the loop, so its row total
    // is what one complete save should leave.
    const int wierszeWzoru = WierszeKontrahenta(wzor->Zapisz());
    // Only the insert into Bank further down meets this condition; contractor saves are not
    // refused.
    OdmowZapisu(u"Bank"_s, u"new.Nazwa = 'Odmowa'"_s);

    // The three ways the caller can end: roll back the whole transaction, roll back to a savepoint
    // and commit the rest, or release the savepoint and commit.
    enum TCofniecie { Transakcja, PunktZapisu, ZwolnionyPunkt };
    for (const TCofniecie cofniecie : {Transakcja, PunktZapisu, ZwolnionyPunkt}) {
        SCOPED_TRACE(int(cofniecie));
        const QString nazwa = u"Kowalski %1"_s.arg(int(cofniecie));
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        k->DodajOsobeKontaktowa(u"Nowak"_s);
        // This transaction belongs to the caller, so the save inside it is not final until the
        // caller commits.
        Baza().StartTransakcji();
        if (cofniecie != Transakcja)
            Baza().ExecSQL(u"savepoint Rekord"_s);
        k->Zapisz();
        // The record counts as stored right after its save, although the caller may still undo it.
        EXPECT_FALSE(k->CzyNowy());
        if (cofniecie == ZwolnionyPunkt) {
            Baza().ExecSQL(u"release savepoint Rekord"_s);
            Baza().KoniecTransakcji();
            EXPECT_FALSE(k->CzyNowy());
        } else {
            // The refused insert stands for the caller's own later write, the reason it undoes its
            // work.
            EXPECT_ANY_THROW(Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Odmowa', 1)"_s));
            if (cofniecie == PunktZapisu) {
                Baza().ExecSQL(u"rollback to savepoint Rekord"_s);
                Baza().ExecSQL(u"release savepoint Rekord"_s);
                EXPECT_TRUE(k->CzyNowy()) << "rolled back to the savepoint, with the transaction still open";
                // The commit after the partial rollback has nothing of the contractor to store, so
                // the record must stay new.
                Baza().KoniecTransakcji();
            } else {
                Baza().WycofTransakcji();
            }
            EXPECT_TRUE(k->CzyNowy());
            EXPECT_EQ(k->PodajId(), -1);
        }
        // After a commit the id from the first save is still valid; in the other two cases the
        // contractor has to be saved again and gets its id from that save.
        const int id = cofniecie == ZwolnionyPunkt ? k->PodajId() : k->Zapisz();
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where Nazwa = :N"_s, {{u"N"_s, nazwa}}), 1);
        EXPECT_EQ(Liczba(u"select KontrId from Kontrahent where Nazwa = :N"_s, {{u"N"_s, nazwa}}), id);
        // Equal to the model's total, so the repeated save has also written the contact person and
        // the log entries, not just the contractor row.
        EXPECT_EQ(WierszeKontrahenta(id), wierszeWzoru);
    }
}

TEST_P(KontrahentZapisTest, UpdateRewritesRowsAndRegistersWhatChangedInOrder)
{
    auto uslugi = TUslugiTestowe::Zainstaluj();
    auto k = Nowy();
    k->UstawNazwa(u"Firma"_s);
    k->UstawNIP(u"111"_s);
    k->UstawPracownik(true);
    k->UstawTypDokOdbiorcy(2);
    k->UstawPesel(u"1"_s);
    k->DodajOsobeKontaktowa(u"Nowak"_s);
    const int id = k->Zapisz();
    // Rows the record does not own: the head-office mark and another part's code.
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, 10, 'O'), (:Id, 10000, 'x')"_s,
                   {{u"Id"_s, id}});

    k->Wczytaj(id);
    // Code 10 is loaded into its own field, so the record does see the row, but the save below
    // must still leave it alone.
    EXPECT_EQ(k->Pole(K::kKCStatus).GetAsString(), u"O"_s);
    // Drops the calls made by the insert, so the list checked later holds the update's calls
    // alone.
    uslugi->Wywolania.clear();
    k->UstawNazwa(u"Firma Nowa"_s);
    k->UstawNIP(u"222"_s);
    k->UstawAktywny(false);
    k->UstawProducent(true);
    k->UstawPracownik(false);
    k->UstawGmina(u"Wólka"_s);
    k->UsunOsobeKontaktowa(0);
    k->DodajOsobeKontaktowa(u"Zieliński"_s);
    k->UstawAutoAktualizacja(false);
    k->Zapisz();

    // 10 and 10000 survive although the record does not own them, 141 stays from the insert, and
    // 117 and 143 come from this update.
    EXPECT_EQ(Opisy(id), u"10=O 117=Wólka 139=1 141=2 143=0 10000=x"_s);
    EXPECT_EQ(Tekst(u"select Nazwisko from Osoba where KontrId = :Id"_s, {{u"Id"_s, id}}), u"Zieliński"_s);
    // The person flag the save did not change is not written, but every update tells the shops what it is.
    EXPECT_EQ(Zmiany(id), (QList<int>{301, 304, 302, 305, 313, 306, 307, 316}));
    EXPECT_EQ(Tekst(u"select Tekst from Zmiana where Akcja = 305 and TabId = :Id"_s, {{u"Id"_s, id}}), u"P"_s);
    // The order differs from an insert in one place: the discounts come after the payer's
    // contractors and the bank accounts.
    EXPECT_EQ(uslugi->Wywolania,
              (QStringList{u"ZapiszKontaLoj"_s, u"OdswiezKarteKontrahenta"_s,
                           u"ZapiszUzytkownikowSklepu"_s, u"ZapiszKontrahentowPlatnika"_s, u"ZapiszKontaBankowe"_s,
                           u"ZapiszRabaty"_s, u"RejestrujSprawdzenia"_s}));

    // Reactivated as a natural person; a shop now, whose row is inserted new.
    k->Wczytaj(id);
    k->UstawAktywny(true);
    k->UstawOsoba(true);
    k->UstawSklep(true);
    k->UstawNrSklepu(2);
    k->Zapisz();
    // Skips the eight entries checked above. 303 is the return to active, and 312 replaces 313 now
    // that the contractor is a person.
    EXPECT_EQ(Zmiany(id).mid(8), (QList<int>{304, 303, 305, 312}));
    // An existing contractor turned into a person gets 82, where one inserted as a person gets 81.
    EXPECT_EQ(Zdarzenia(id), (QList<int>{82}));
    EXPECT_EQ(Liczba(u"select PelnyImport from Sklep where SklepId = :Id and WymImport is null"_s, {{u"Id"_s, id}}), 1);

    // A shop whose imports are stored cannot stop being one; nothing of the save stays.
    Baza().ExecSQL(u"insert into SklepImport (SklepId, Data) values (:Id, getdate())"_s, {{u"Id"_s, id}});
    // Loaded after the import row was added, so the refusal comes from stored imports and not from
    // an outdated record.
    k->Wczytaj(id);
    k->UstawSklep(false);
    k->UstawNazwa(u"Bez sklepu"_s);
    try {
        k->Zapisz();
        ADD_FAILURE() << "bez błędu 2882";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2882);
    }
    // The shop row and the old name are both still there: the refusal undoes the whole save, not
    // just the shop part.
    EXPECT_EQ(Liczba(u"select count(*) from Sklep where SklepId = :Id"_s, {{u"Id"_s, id}}), 1);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"Firma Nowa"_s);
    Baza().ExecSQL(u"delete from SklepImport"_s);
    // The record has kept its pending changes through the refusal, so once the imports are gone
    // the same call removes the shop row.
    k->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Sklep where SklepId = :Id"_s, {{u"Id"_s, id}}), 0);
}

// The contact persons are read at their first use: a save that never looked at them leaves them as stored,
// also what another station added since the load; one that did writes them as the record then holds them, and
// a change without a look first still starts from the stored ones.
TEST_P(KontrahentZapisTest, ContactPersonsAreReadAtTheirFirstUseAndWrittenBackOnlyThen)
{
    // Sorted by surname and joined with spaces, so the result does not depend on who inserted a
    // person or when.
    const auto osoby = [&](int id) {
        QStringList nazwiska;
        auto q = Otworz(u"select Nazwisko from Osoba where KontrId = :Id order by Nazwisko"_s, {{u"Id"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            nazwiska << q->FieldByName(u"Nazwisko"_s).GetAsString();
        return nazwiska.join(u' ');
    };
    auto k = Nowy();
    k->UstawNazwa(u"Firma"_s);
    k->DodajOsobeKontaktowa(u"Nowak"_s);
    const int id = k->Zapisz();

    k->Wczytaj(id);
    // A second connection plays the other station; its writes go past the record, which cannot
    // know about them.
    auto inne = Db().NowePolaczenie();
    inne->ExecSQL(u"insert into Osoba (KontrId, Nazwisko) values (:Id, 'Adamski')"_s, {{u"Id"_s, id}});
    // Asking for changes must not count as looking at the persons, and must not report the other
    // station's row as a change.
    EXPECT_FALSE(k->CzySaZmiany());
    k->UstawTelefon(u"600"_s);
    k->Zapisz();
    // Only the phone was set, so Adamski, added after the load, is still there.
    EXPECT_EQ(osoby(id), u"Adamski Nowak"_s);

    k->Wczytaj(id);
    // This is the first look, and it reads both persons; a person added from here on is unknown to
    // the record.
    ASSERT_EQ(k->PodajLiczbeOsobKontaktowych(), 2);
    EXPECT_EQ(k->PodajOsobeKontaktowa(0), u"Adamski"_s);
    inne->ExecSQL(u"insert into Osoba (KontrId, Nazwisko) values (:Id, 'Bielski')"_s, {{u"Id"_s, id}});
    // Index 0 is Adamski in surname order. Bielski, inserted just above, is not in the record's
    // list and so must not move the indexes.
    k->UsunOsobeKontaktowa(0);
    EXPECT_TRUE(k->CzySaZmiany());
    k->Zapisz();
    // The person the user deleted goes; the one another program added between the read and the save stays.
    EXPECT_EQ(osoby(id), u"Bielski Nowak"_s);

    // The first pass adds Zieliński and leaves three persons; the second loads them and removes
    // index 2, Zieliński again. Neither pass looks at the list first, so the change itself has to
    // trigger the read.
    for (const bool usun : {false, true}) {
        SCOPED_TRACE(usun);
        k->Wczytaj(id);
        if (usun)
            k->UsunOsobeKontaktowa(2);
        else
            k->DodajOsobeKontaktowa(u"Zieliński"_s);
        // Added by another program under the name the record adds: one person, not two, and no refusal.
        if (!usun)
            inne->ExecSQL(u"insert into Osoba (KontrId, Nazwisko) values (:Id, 'Zieliński')"_s, {{u"Id"_s, id}});
        k->Zapisz();
        EXPECT_EQ(osoby(id), usun ? u"Bielski Nowak"_s : u"Bielski Nowak Zieliński"_s);
    }

    // Another contractor loaded before the first look gives its own persons, none of the first's.
    const int drugi = DodajFirme(u"Druga"_s);
    k->Wczytaj(id);
    // The first contractor's persons were never read, so the pending read has to move on to the
    // contractor loaded last.
    k->Wczytaj(drugi);
    EXPECT_EQ(k->PodajLiczbeOsobKontaktowych(), 0);
    k->Wczytaj(id);
    // Starting a new contractor must also cancel the pending read, or the stored persons of the
    // previous one would appear in it.
    k->Nowy();
    EXPECT_EQ(k->PodajLiczbeOsobKontaktowych(), 0);
}

TEST_P(KontrahentZapisTest, UpdateKeepsWhatAnotherStationStoredSinceLoading)
{
    auto uslugi = TUslugiTestowe::Zainstaluj();
    auto k = Nowy();
    k->UstawNazwa(u"Jan Kowalski"_s);
    k->UstawOsoba(true);
    const int id = k->Zapisz();
    k->Wczytaj(id);

    auto inne = Db().NowePolaczenie();
    // The other station has made the person anonymous: the flag is -1 and the name replaced. It
    // has also advanced the article counter kept in Rezerwa2.
    inne->ExecSQL(u"update Kontrahent set Osoba = -1, Nazwa = 'Anonim 17', Rezerwa2 = 'ArtCnt:5' where KontrId = :Id"_s,
                  {{u"Id"_s, id}});
    // The record changes the name too, but a person already made anonymous keeps the anonymous
    // name; the phone set next is still saved.
    k->UstawNazwa(u"Jan Nowak"_s);
    k->UstawTelefon(u"600"_s);
    k->Zapisz();
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"Anonim 17"_s);
    EXPECT_EQ(Liczba(u"select Osoba from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), -1);
    EXPECT_EQ(Tekst(u"select Rezerwa2 from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"ArtCnt:5"_s);
    EXPECT_EQ(Tekst(u"select Telefon from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"600"_s);
    // The record was loaded before the change, so the save must find the -1 in the database to
    // know that this service is needed.
    EXPECT_TRUE(uslugi->Wywolania.contains(u"ZapomnijOsobe"_s));
    // Neither the Osoba line nor its registration.
    const QList<int> zmiany = Zmiany(id).mid(2);
    EXPECT_FALSE(zmiany.contains(312) || zmiany.contains(313) || zmiany.contains(314));

    // A counter set through the record wins; one advanced elsewhere again survives an unrelated save.
    k->Wczytaj(id);
    // The counter is stored as text with a prefix: 9 becomes "ArtCnt:9".
    k->UstawLicznikArtykulow(9);
    k->Zapisz();
    EXPECT_EQ(Tekst(u"select Rezerwa2 from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"ArtCnt:9"_s);
    k->Wczytaj(id);
    inne->ExecSQL(u"update Kontrahent set Rezerwa2 = 'ArtCnt:11' where KontrId = :Id"_s, {{u"Id"_s, id}});
    k->UstawTelefon(u"601"_s);
    k->Zapisz();
    EXPECT_EQ(Tekst(u"select Rezerwa2 from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"ArtCnt:11"_s);

    // Forgetting on save.
    const int drugi = DodajFirme(u"Anna"_s);
    k->Wczytaj(drugi);
    k->UstawOsoba(true);
    // The flag set just above would be stored as 1; with this switch on, the save stores -1 and
    // logs 314.
    k->ZapomnijPrzyZapisie = true;
    k->Zapisz();
    EXPECT_EQ(Liczba(u"select Osoba from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, drugi}}), -1);
    EXPECT_TRUE(Zmiany(drugi).contains(314));
}

// A save writes the columns its record changed: what another program (an import beside the window) stored in
// the others since the record was read stays; where both changed one column, the later save wins.
TEST_P(KontrahentZapisTest, UpdateWritesOnlyTheColumnsTheRecordChanged)
{
    auto k = Nowy();
    k->UstawNazwa(u"Hurtownia"_s);
    k->UstawTelefon(u"100"_s);
    k->UstawMiasto(u"Kielce"_s);
    k->UstawRabatDost(Currency::FromString(u"0.05").value());
    const int id = k->Zapisz();
    k->Wczytaj(id);

    auto inne = Db().NowePolaczenie();
    // Four columns change outside the record. The record then sets EMail and Miasto, so Miasto is
    // the one column both sides touch.
    inne->ExecSQL(u"update Kontrahent set Telefon = '200', Fax = '300', RabatDost = 0.07, Miasto = 'Radom' "
                  "where KontrId = :Id"_s,
                  {{u"Id"_s, id}});
    k->UstawEMail(u"biuro@example.pl"_s);
    k->UstawMiasto(u"Kraków"_s);
    k->Zapisz();
    const auto kolumna = [&](const char* nazwa) {
        return Tekst(u"select %1 from Kontrahent where KontrId = :Id"_s.arg(QString::fromLatin1(nazwa)),
                     {{u"Id"_s, id}});
    };
    EXPECT_EQ(kolumna("Telefon"), u"200"_s);
    EXPECT_EQ(kolumna("Fax"), u"300"_s);
    // Compared as a number, so the count of decimals in the returned text does not matter.
    EXPECT_DOUBLE_EQ(kolumna("RabatDost").toDouble(), 0.07);
    EXPECT_EQ(kolumna("EMail"), u"biuro@example.pl"_s);
    EXPECT_EQ(kolumna("Miasto"), u"Kraków"_s);

    // The record's second save writes only what changed since its first.
    inne->ExecSQL(u"update Kontrahent set EMail = 'inny@example.pl' where KontrId = :Id"_s, {{u"Id"_s, id}});
    k->UstawTelefon(u"400"_s);
    k->Zapisz();
    EXPECT_EQ(kolumna("EMail"), u"inny@example.pl"_s);
    EXPECT_EQ(kolumna("Telefon"), u"400"_s);
}

// The shop row follows the same rule: a save writes the shop columns the record changed since it read them,
// so another program's serial number, import date or full-import flag stays.
TEST_P(KontrahentZapisTest, UpdateWritesOnlyTheShopColumnsTheRecordChanged)
{
    auto k = Nowy();
    k->UstawNazwa(u"Sklep 3"_s);
    k->UstawSklep(true);
    k->UstawNrSklepu(3);
    k->UstawNrSeryjny(u"S-1"_s);
    const int id = k->Zapisz();
    k->Wczytaj(id);
    const QVariantMap p{{u"Id"_s, id}};
    // Packs the four shop columns into one text. The import date is reduced to "null" or "set",
    // since joining a null with || would make the whole text null in standard SQL.
    const auto sklep = [&] {
        return Tekst(
            u"select NrSklepu || ' ' || NrSeryjny || ' ' || PelnyImport || ' ' || "
            "case when WymImport is null then 'null' else 'set' end from Sklep where SklepId = :Id"_s,
            p);
    };
    ASSERT_EQ(sklep(), u"3 S-1 1 null"_s);

    auto inne = Db().NowePolaczenie();
    // Everything but the shop number changes outside the record, which then changes just the
    // number, so "4 S-2 0 set" mixes one value of the record with three of the other program.
    inne->ExecSQL(
        u"update Sklep set NrSeryjny = 'S-2', PelnyImport = 0, WymImport = :Data where SklepId = :Id"_s,
        {{u"Id"_s, id}, {u"Data"_s, QDateTime(QDate(2026, 5, 4), QTime())}});
    k->UstawNrSklepu(4);
    k->Zapisz();
    EXPECT_EQ(sklep(), u"4 S-2 0 set"_s);

    // Its own change after its first save is written, the other program's since then kept.
    inne->ExecSQL(u"update Sklep set NrSklepu = 5 where SklepId = :Id"_s, p);
    // Again without a load: 4 was written by the first save and must not be written again over the
    // other program's 5.
    k->UstawNrSeryjny(u"S-3"_s);
    k->Zapisz();
    EXPECT_EQ(sklep(), u"5 S-3 0 set"_s);
}

// The natural-person flag and the descriptions follow the rule of the columns: what the record did not
// change since it was read keeps what another program stored meanwhile, what it changed is written.
TEST_P(KontrahentZapisTest, UpdateWritesOnlyThePersonFlagDescriptionsPersonsAndTypesTheRecordChanged)
{
    const int klient = DodajTypOsoby(u"Klient"_s, false);
    const int senior = DodajTypOsoby(u"Senior"_s, false);
    auto k = Nowy();
    k->UstawNazwa(u"Jan Kowalski"_s);
    k->UstawOpis(61, u"Dom"_s);
    k->UstawOpis(62, u"Sklep"_s);
    k->UstawOpis(85, u"Komentarz"_s);
    k->DodajOsobeKontaktowa(u"Anna"_s);
    const int id = k->Zapisz();
    // A firm's person types, as a shop's replication stores them.
    Baza().ExecSQL(u"insert into KthTypOs (KontrId, TypOsId) values (:Id, :Typ)"_s,
                   {{u"Id"_s, id}, {u"Typ"_s, klient}});
    // Loaded after the type row was inserted directly, so klient is among the types the record
    // knows.
    k->Wczytaj(id);
    // Read as the card reads them.
    EXPECT_EQ(k->PodajOpis(61), u"Dom"_s);
    EXPECT_EQ(k->PodajLiczbeOsobKontaktowych(), 1);
    // Copying the types out makes the record read them, so the check also covers data that was
    // read but not changed.
    TMacSetOfIntegers typy;
    k->KopiujTypyOsob(typy);
    const QVariantMap p{{u"Id"_s, id}};
    // A deleted description gives "<brak>" here, which cannot be confused with an empty text.
    const auto opis = [&](int kod) {
        return Tekst(u"select Tekst from KontrOpis where KontrId = :Id and Znaczenie = :Kod"_s,
                     {{u"Id"_s, id}, {u"Kod"_s, kod}});
    };

    auto inne = Db().NowePolaczenie();
    // One change of every kind: the flag, a description changed, one deleted, one added, a contact
    // person and a person type. The record afterwards touches just description 62 and the phone.
    inne->ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId = :Id"_s, p);
    inne->ExecSQL(u"update KontrOpis set Tekst = 'Dom 2' where KontrId = :Id and Znaczenie = 61"_s, p);
    inne->ExecSQL(u"delete from KontrOpis where KontrId = :Id and Znaczenie = 85"_s, p);
    inne->ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, 63, 'Brama')"_s, p);
    inne->ExecSQL(u"insert into Osoba (KontrId, Nazwisko) values (:Id, 'Piotr')"_s, p);
    inne->ExecSQL(u"insert into KthTypOs (KontrId, TypOsId) values (:Id, :Typ)"_s,
                  {{u"Id"_s, id}, {u"Typ"_s, senior}});
    k->UstawOpis(62, u"Sklep 2"_s);
    k->UstawTelefon(u"600"_s);
    k->Zapisz();
    // Anna from the record and Piotr from the other program.
    EXPECT_EQ(Liczba(u"select count(*) from Osoba where KontrId = :Id"_s, p), 2);
    EXPECT_EQ(Liczba(u"select count(*) from KthTypOs where KontrId = :Id"_s, p), 2);
    EXPECT_EQ(Liczba(u"select Osoba from Kontrahent where KontrId = :Id"_s, p), 1);
    EXPECT_EQ(opis(61), u"Dom 2"_s);
    EXPECT_EQ(opis(62), u"Sklep 2"_s);
    EXPECT_EQ(opis(63), u"Brama"_s);
    // The record read 85 before it was deleted, and saving must not bring it back.
    EXPECT_EQ(Liczba(u"select count(*) from KontrOpis where KontrId = :Id and Znaczenie = 85"_s, p), 0);
    // No Osoba line; the shops learn the flag as the other program stored it.
    EXPECT_EQ(Zmiany(id), (QList<int>{301, 304, 312}));

    // The record's own changes, after its first save: the flag it sets, a description it empties.
    inne->ExecSQL(u"update Kontrahent set Osoba = null where KontrId = :Id"_s, p);
    // The log already holds a 312 from the first save, so the last check looks only past this
    // point.
    const qsizetype przed = Zmiany(id).size();
    k->UstawOsoba(true);
    // An empty text deletes the description row instead of storing an empty one.
    k->UstawOpis(61, QString());
    k->DodajOsobeKontaktowa(u"Ewa"_s);
    k->UsunTypOsoby(klient);
    k->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Osoba where KontrId = :Id"_s, p), 3)
        << "Ewa added to what is stored, the other program's Piotr kept";
    // klient is removed, while senior, which the other program added after the record had read its
    // types, is kept.
    EXPECT_EQ(Tekst(u"select TypOsId from KthTypOs where KontrId = :Id"_s, p), QString::number(senior));
    EXPECT_EQ(Liczba(u"select Osoba from Kontrahent where KontrId = :Id"_s, p), 1);
    EXPECT_EQ(Liczba(u"select count(*) from KontrOpis where KontrId = :Id and Znaczenie = 61"_s, p), 0);
    EXPECT_EQ(opis(63), u"Brama"_s);
    EXPECT_TRUE(Zmiany(id).mid(przed).contains(312));
}

TEST_P(KontrahentZapisTest, ShopDatabaseLeavesHeadOfficeDataAloneUnlessProgramSixSaves)
{
    const int centralny = DodajTypOsoby(u"Centralny"_s, true);
    const int wlasny = DodajTypOsoby(u"Własny"_s, false);
    const int wlasny2 = DodajTypOsoby(u"Własny 2"_s, false);
    auto k0 = Nowy();
    k0->UstawNazwa(u"Osoba"_s);
    k0->UstawOsoba(true);
    k0->DodajTypOsoby(centralny);
    const int id = k0->Zapisz();
    // UstawSiec replaces the configuration module this record was made with, so the record is
    // released first.
    k0.reset();

    // Sets up shop number 3 in a chain of five, not the head office.
    UstawSiec(false, 5, 3);
    auto k = Nowy();
    k->Wczytaj(id);
    // The record drops a head-office type, adds the shop's own and clears the person flag; in a
    // shop just the second of these may take effect.
    k->UsunTypOsoby(centralny);
    k->DodajTypOsoby(wlasny);
    k->UstawOsoba(false);
    k->Zapisz();
    // The head office's type is back in spite of the removal, beside the shop's own new one.
    EXPECT_EQ(Typy(id), (QList<int>{centralny, wlasny}));
    EXPECT_EQ(Liczba(u"select Osoba from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), 1);
    // The first two entries, 301 and 312, are the insert's. The update logs 304 alone, with no
    // entry for the person flag it was not allowed to change.
    EXPECT_EQ(Zmiany(id).mid(2), (QList<int>{304}));

    // A separate connection opened as program 6 to the same database; the module and the record
    // built on it use that number instead of the test's.
    auto baza6 = std::make_unique<TQORBazaDanych>(6, u"1.0.0.0"_s, 0);
    ASSERT_EQ(baza6->Zaloguj(Db().Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo()), QString());
    auto wykazy6 = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza6.get());
    wykazy6->WczytajWszystkieGrupy();
    {
        auto k6 = Nowy(wykazy6.get());
        k6->Wczytaj(id);
        k6->UsunTypOsoby(centralny);
        k6->UsunTypOsoby(wlasny);
        k6->DodajTypOsoby(wlasny2);
        // No checks under program 6: an empty name is saved.
        k6->UstawNazwa(QString());
        k6->Zapisz();
    }
    // The mirror image of the shop's save: centralny, the head office's type, is removed, while
    // wlasny stays and wlasny2 is not added, because both are the shop's own.
    EXPECT_EQ(Typy(id), (QList<int>{wlasny}));
    // 81 and 84 come from the first save, the next 84 from the shop adding its own type, and 85
    // from program 6 removing the head office's.
    EXPECT_EQ(Zdarzenia(id), (QList<int>{81, 84, 84, 85}));
}

TEST_P(KontrahentZapisTest, ShopCopyReadAsNewSavesAsANewContractorWithTheShopsData)
{
    auto uslugi = TUslugiTestowe::Zainstaluj();
    const int typ = DodajTypOsoby(u"Klient"_s, false);
    // Shop 40 knows this contractor as number 77; neither number is an id in the main tables.
    const QVariantMap s{{u"S"_s, 40}, {u"K"_s, 77}};
    Baza().ExecSQL(u"insert into SklepKontr (SklepId, SklepKontrId, Nazwa, Osoba, Aktywny, Staly, Dostawca, Odbiorca,"
                   " Producent, KodKraju) values (:S, :K, 'Kopia', 1, 1, 2, 0, 1, 0, 'PL')"_s,
                   s);
    Baza().ExecSQL(u"insert into SklepKontrOpis (SklepId, SklepKontrId, Znaczenie, Tekst) values"
                   " (:S, :K, 115, 'Śląskie'), (:S, :K, 140, '1'), (:S, :K, 143, '0'), (:S, :K, 10, 'Z')"_s,
                   s);
    // Shop type 11 is matched to a type of the main database, 12 to none. The copy refers to both,
    // but only the matched one can be carried over, so one type is expected.
    Baza().ExecSQL(u"insert into SklepTypOs (SklepId, SklepTypOsId, TypOsId) values (:S, 11, :T), (:S, 12, null)"_s,
                   {{u"S"_s, 40}, {u"T"_s, typ}});
    Baza().ExecSQL(u"insert into SklepKthTypOs (SklepId, SklepKontrId, SklepTypOsId) values (:S, :K, 11), (:S, :K, 12)"_s,
                   s);

    auto k = Nowy();
    // With false the data is only a view of the shop's copy, and saving it is refused; true,
    // further down, reads the same rows as a new contractor.
    k->WczytajKopieSklepu(40, 77, false);
    EXPECT_TRUE(k->CzyKopiaSklepu());
    // The shop's 143 row does not fill this field, although the copy has one.
    EXPECT_TRUE(k->Pole(TDmQORKontrahent::kAutoAktualizacja).GetIsNull());
    EXPECT_EQ(k->PodajWojewodztwo(), u"Śląskie"_s);
    EXPECT_EQ(k->PodajLiczbeTypowOsob(), 1);
    EXPECT_THROW(k->Zapisz(), EQORWDError);

    k->WczytajKopieSklepu(40, 77, true);
    EXPECT_TRUE(k->CzyNowy());
    EXPECT_FALSE(k->CzySklep());
    // The copy stores the country as the code PL, which is turned into 616, the numeric ISO 3166
    // code of Poland.
    EXPECT_EQ(k->PodajKontrKrajId(), 616);
    const int id = k->Zapisz();
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), u"Kopia"_s);
    // The shop's "no automatic update" (143) comes with the copy's descriptions, not in its column.
    EXPECT_EQ(Opisy(id), u"115=Śląskie 140=1 143=0"_s);
    EXPECT_EQ(Typy(id), (QList<int>{typ}));
    EXPECT_EQ(Liczba(u"select count(*) from Sklep"_s), 0);

    // A second contractor loaded into the same object shows nothing of the copy.
    const int firma = DodajFirme(u"Firma"_s);
    k->Wczytaj(firma);
    EXPECT_EQ(k->PodajWojewodztwo(), QString());
    EXPECT_EQ(k->PodajLiczbeTypowOsob(), 0);
    EXPECT_EQ(k->PodajLiczbeOsobKontaktowych(), 0);
    EXPECT_FALSE(k->CzyPracownik());
    EXPECT_FALSE(k->CzySaZmiany());
}

TEST_P(KontrahentZapisTest, OwnFirmFillTakesTheConfigurationTheChosenAccountAndTheShopsOutsideNumber)
{
    auto uslugi = TUslugiTestowe::Zainstaluj();
    auto sklep = Nowy();
    sklep->UstawNazwa(u"Sklep"_s);
    sklep->UstawSklep(true);
    sklep->UstawNrSklepu(2);
    // The shop's outside number, kept under code 92; the fill below must find it through shop
    // number 2.
    sklep->UstawOpis(92, u"SK-02"_s);
    sklep->Zapisz();
    const int odbiorca = DodajFirme(u"Odbiorca"_s);
    // The account is stored with spaces around it, to show that the fill trims it.
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, 7, ' 22 2222 ')"_s,
                   {{u"Id"_s, odbiorca}});
    UstawSiec(false, 5, 2);
    // Set after UstawSiec, which builds a new module. The spaces around "Hurtownia" are there to
    // be trimmed.
    for (const auto& [numer, wartosc] : {std::pair{384, u" Hurtownia "_s}, {385, u"Północ"_s}, {386, u"Polna"_s},
                                         {392, u"3"_s}, {396, u"5250001009"_s}, {402, u"Mazowieckie"_s}})
        Wykazy()->PodajParametr(numer)->SetAsString(wartosc);

    auto k = Nowy();
    // An old value that the fill must replace with the configured phone.
    k->UstawTelefon(u"stary"_s);
    k->WypelnijDanymiFirmy(odbiorca);
    EXPECT_TRUE(k->CzyNowy());
    // Parameters 384 and 385, trimmed and joined with one space: " Hurtownia " and "Północ" give
    // "Hurtownia Północ".
    EXPECT_EQ(k->PodajNazwa(), u"Hurtownia Północ"_s);
    EXPECT_EQ(k->PodajNaPrzelewie1(), u"Hurtownia"_s);
    // The test does not set 390, so it compares with whatever the configuration holds.
    EXPECT_EQ(k->PodajTelefon(), Wykazy()->PodajParametr(390)->GetAsString().trimmed());
    // Street and house number come from parameters 386 and 392.
    EXPECT_EQ(k->PodajUliceZNumerem(), u"Polna 3"_s);
    EXPECT_EQ(k->PodajNIP(), u"5250001009"_s);
    EXPECT_EQ(k->PodajWojewodztwo(), u"Mazowieckie"_s);
    EXPECT_EQ(k->PodajKonto(), u"22 2222"_s);
    EXPECT_EQ(k->PodajBank(), u"Bank 22 2222"_s);
    // The record takes over the shop's number without becoming a shop itself, so saving it would
    // not claim number 2.
    EXPECT_EQ(k->PodajNrSklepu(), 2);
    EXPECT_FALSE(k->CzySklep());
    EXPECT_EQ(k->PodajOpis(92), u"SK-02"_s);
    EXPECT_EQ(k->PodajMaxPoTermPlat(), -1);

    // With -1 no recipient is chosen, and the account comes from parameter 395 instead of a
    // description.
    k->WypelnijDanymiFirmy(-1);
    EXPECT_EQ(k->PodajKonto(), Wykazy()->PodajParametr(395)->GetAsString().trimmed());
}

TEST_P(KontrahentZapisTest, ParameterValuesFollowTheGroupsThatApply)
{
    const int p0 = DodajParametr(0);
    const int w0 = DodajWartosc(p0);
    const int p1 = DodajParametr(1);
    const int w1 = DodajWartosc(p1);
    const int id = DodajFirme(u"Firma"_s);
    Baza().ExecSQL(u"insert into KthWartosc (KontrId, KPWId) values (:Id, :W0), (:Id, :W1)"_s,
                   {{u"Id"_s, id}, {u"W0"_s, w0}, {u"W1"_s, w1}});

    auto k = Nowy();
    k->Wczytaj(id);
    // The values are split by the group of their parameter: w1 belongs to group 1 and so is
    // missing from set 0.
    EXPECT_EQ(k->PodajWartosciParametrow(0).Values(), (std::vector<int>{w0}));
    k->Zapisz();
    // Neither a shop nor a loyalty customer: both groups go, whatever the sets hold.
    EXPECT_EQ(Liczba(u"select count(*) from KthWartosc where KontrId = :Id"_s, {{u"Id"_s, id}}), 0);

    k->Wczytaj(id);
    k->UstawSklep(true);
    k->UstawNrSklepu(9);
    // w1 is put into the wrong set on purpose. The contractor is a shop now, so group 0 applies,
    // and of the two just w0, whose parameter is in that group, is stored.
    k->PodajWartosciParametrow(0).Add(w0);
    k->PodajWartosciParametrow(0).Add(w1);
    k->Zapisz();
    EXPECT_EQ(Liczba(u"select KPWId from KthWartosc where KontrId = :Id"_s, {{u"Id"_s, id}}), w0);
    EXPECT_EQ(Liczba(u"select count(*) from KthWartosc where KontrId = :Id"_s, {{u"Id"_s, id}}), 1);
}

// Another program sets parameters of the shop while its card is open: the save changes only the values the
// card changed, and a parameter both set keeps one value, the card's.
TEST_P(KontrahentZapisTest, ASaveWritesOnlyTheParameterValuesTheRecordChanged)
{
    const int p = DodajParametr(0), q = DodajParametr(0), r = DodajParametr(0);
    // Created in this order, so their ids rise from p1 to r2; the expected lists below rely on it.
    const int p1 = DodajWartosc(p), p2 = DodajWartosc(p), q1 = DodajWartosc(q), r1 = DodajWartosc(r),
              r2 = DodajWartosc(r);
    const int id = DodajFirme(u"Sklep"_s);
    Baza().ExecSQL(u"insert into KthWartosc (KontrId, KPWId) values (:Id, :W)"_s, {{u"Id"_s, id}, {u"W"_s, p1}});
    auto k = Nowy();
    k->Wczytaj(id);
    k->UstawSklep(true);
    k->UstawNrSklepu(9);
    // The set is read here, before the other program writes, so the record knows p1 and not q1 or
    // r1.
    ASSERT_EQ(k->PodajWartosciParametrow(0).Values(), std::vector<int>{p1});
    auto inne = Db().NowePolaczenie();
    inne->ExecSQL(u"insert into KthWartosc (KontrId, KPWId) values (:Id, :Q1), (:Id, :R1)"_s,
                  {{u"Id"_s, id}, {u"Q1"_s, q1}, {u"R1"_s, r1}});
    // For parameter p the record swaps p1 for p2. For r it adds r2, unaware that the other program
    // has stored r1.
    k->PodajWartosciParametrow(0).Remove(p1);
    k->PodajWartosciParametrow(0).Add(p2);
    k->PodajWartosciParametrow(0).Add(r2);
    k->Zapisz();
    // q1 stays because the record never touched q, and r1 gives way to r2, since a parameter holds
    // one value.
    EXPECT_EQ(ZapisaneWartosciParametrow(id), (QList<int>{p2, q1, r2}));

    // Saved again without a read: the value the first save wrote is the one taken away.
    k->PodajWartosciParametrow(0).Remove(r2);
    // The first save must have become the base for comparison: measured against the values first
    // loaded, r2 would never have been there and its removal would go unnoticed.
    k->Zapisz();
    EXPECT_EQ(ZapisaneWartosciParametrow(id), (QList<int>{p2, q1}));
}

} // namespace
