/*
 * Checks the loyalty account record against its tables: a test loads an account, changes it, saves
 * it and reads the rows back with SQL, so that nulls and untouched columns show. Many tests also
 * compare the registered changes, written as operation:account:contractor/type, where 321 is a new
 * account, 324 an update, 322 a deactivation and 323 a reactivation. The rules for dates are
 * static and are tested without a database.
 */
#include "tests/customers/KontaLojTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KontoLojTest : public KontaLojBazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(KontoLojTest);

TEST_P(KontoLojTest, ANewAccountStartsEmptyAndItsInsertRegistersItsContractorAndType)
{
    auto konto = NoweKonto();
    EXPECT_EQ(konto->PodajKontrId(), -1);
    EXPECT_EQ(konto->PodajTypKonta(), 1);
    EXPECT_TRUE(konto->CzyAktywne());
    EXPECT_EQ(konto->PodajNazwe(), QString());
    EXPECT_EQ(konto->PodajLiczbeKart(), 0);
    EXPECT_EQ(konto->PodajKontoMatke(), -1);

    const int id = konto->Zapisz();
    EXPECT_EQ(Wartosc(u"select Stan from KontoLoj where KontoId = :Id"_s, {{u"Id"_s, id}}).toDouble(), 0.0);
    EXPECT_EQ(Wartosc(u"select StanPocz from KontoLoj where KontoId = :Id"_s, {{u"Id"_s, id}}).toDouble(),
              0.0);
    // The record's -1 for no contractor is stored as null, not as a number.
    EXPECT_TRUE(Wartosc(u"select KontrId from KontoLoj where KontoId = :Id"_s, {{u"Id"_s, id}}).isNull());
    // N takes the contractor's place when there is none; the 1 after the slash is the account's
    // type.
    EXPECT_EQ(ZmianyTabeli(24), QStringList{u"321:%1:N/1"_s.arg(id)});
}

TEST_P(KontoLojTest, CardValuesAreClampedTrimmedAndStoredWithoutEmptyValues)
{
    auto konto = NoweKonto();
    // Adding and setting treat a bad type differently. Adding with 100 falls back to the current
    // card's type, here 0 as there is no card yet, while the setter below moves 250 to the nearest
    // limit, 99.
    EXPECT_EQ(konto->PodajTypKarty(konto->DodajKarte(100)), 0);
    konto->UstawTypKarty(0, -5);
    EXPECT_EQ(konto->PodajTypKarty(0), 0);
    konto->UstawTypKarty(0, 250);
    EXPECT_EQ(konto->PodajTypKarty(0), 99);
    konto->UstawKodKarty(0, u"   "_s);
    EXPECT_EQ(konto->PodajKodKarty(0), QString());
    // 0.05 of a day is 1 hour 12 minutes past the zero date, too near zero to count as a date, so
    // null is stored.
    konto->UstawWaznaOd(0, TDateTime(0.05));
    // The end is kept as a day: 14:30 is dropped and midnight of 10 March is stored.
    konto->UstawWaznaDo(0, Czas(2026, 3, 10, 14, 30));
    konto->UstawPosiadacza(0, u"  Jan  "_s);
    // Out of range: nothing happens and the getters give their empty values.
    konto->UstawKodKarty(5, u"X"_s);
    EXPECT_EQ(konto->PodajKodKarty(5), QString());
    EXPECT_EQ(konto->PodajIdKarty(-1), -1);

    const int id = konto->Zapisz();
    // Read by SQL because the getters give an empty text or date and would not show whether null
    // was stored.
    auto q =
        Otworz(u"select KodKarty, WaznaOd, WaznaDo, Posiadacz, TypKarty from KartaLoj where KontoId = :Id"_s,
               {{u"Id"_s, id}});
    ASSERT_EQ(q->GetCount(), 1);
    EXPECT_TRUE(q->FieldByName(u"KodKarty"_s).GetIsNull());
    EXPECT_TRUE(q->FieldByName(u"WaznaOd"_s).GetIsNull());
    EXPECT_EQ(q->FieldByName(u"WaznaDo"_s).GetAsDateTime().ToQDateTime(), Dzien(2026, 3, 10));
    EXPECT_EQ(q->FieldByName(u"Posiadacz"_s).GetAsString(), u"Jan"_s);
    EXPECT_EQ(q->FieldByName(u"TypKarty"_s).GetAsInteger(), 99);
}

TEST(KontoLojReguly, TheEffectiveEndIsTheEarlierOfTheCancellationAndTheEndOfTheValidToDay)
{
    const auto czas = [](int d, int h, int m) {
        return TDateTime::FromQDateTime(QDateTime(QDate(2026, 3, d), QTime(h, m)));
    };
    // A valid-to day counts whole, so 10 March ends at 23:59. A cancellation on 5 March at 12:00
    // comes before that and wins; one on 11 March at 08:00 comes after it and changes nothing.
    // With one date empty the other decides, and with both empty there is no end.
    struct {
        TDateTime Uniewazniono, WaznaDo, Koniec;
    } przypadki[] = {
        {TDateTime(), czas(10, 0, 0), czas(10, 23, 59)},
        {czas(5, 12, 0), czas(10, 0, 0), czas(5, 12, 0)},
        {czas(11, 8, 0), czas(10, 0, 0), czas(10, 23, 59)},
        {czas(5, 12, 0), TDateTime(), czas(5, 12, 0)},
        {TDateTime(), TDateTime(), TDateTime()},
    };
    for (const auto& p : przypadki) {
        const TDateTime koniec = TDmQORKontoLoj::PodajKoniecWaznosci(p.Uniewazniono, p.WaznaDo);
        // Compared to the minute, so the end of a day may carry seconds past 23:59.
        EXPECT_EQ(TDmQORKontoLoj::PorownajDoMinuty(koniec, p.Koniec), 0)
            << koniec.ToQDateTime().toString().toStdString();
        EXPECT_EQ(TDmQORKontoLoj::CzyDataPusta(koniec), p.Koniec.IsNull());
    }
    // An empty date sorts before a set one and equals another empty one.
    EXPECT_EQ(TDmQORKontoLoj::PorownajTerminy(TDateTime(), TDateTime()), 0);
    EXPECT_EQ(TDmQORKontoLoj::PorownajTerminy(czas(1, 0, 0), TDateTime()), 1);
    EXPECT_EQ(TDmQORKontoLoj::PorownajTerminy(TDateTime(), czas(1, 0, 0)), -1);
    // 10:00:00 and 10:00:30 fall in the same minute, so they are equal.
    EXPECT_EQ(TDmQORKontoLoj::PorownajDoMinuty(czas(1, 10, 0), czas(1, 10, 0) + 30.0 / 86400), 0);
    EXPECT_EQ(TDmQORKontoLoj::OpisZmiany(17, 1), u"17/1"_s);
}

TEST_P(KontoLojTest, TheCurrentCardIsOpenEndedFirstThenTheLowerIdAndCodesMatchCaseSensitively)
{
    const int k = DodajKonto(-1);
    const QDateTime zaRok = QDateTime::currentDateTime().addYears(1);
    // Stored first and so with the lowest id, yet it loses to the cards without an end; the id
    // decides only between those two.
    DodajKarte(k, u"ROCZNA"_s, zaRok);
    DodajKarte(k, u"OTWARTA1"_s);
    DodajKarte(k, u"OTWARTA2"_s);
    auto konto = Konto(k);
    TDmQORKontoLoj::TBiezacaKarta karta;
    EXPECT_EQ(konto->PodajBiezacaKarte(&karta), u"OTWARTA1"_s);
    EXPECT_EQ(karta.Wazne, 3);
    EXPECT_EQ(karta.Niewazne, 0);
    // Positions follow the order of storing, so 1 is OTWARTA1.
    EXPECT_EQ(karta.KartaId, konto->PodajIdKarty(1));

    // Spaces around the sought code are ignored, letter case is not, and an empty code finds no
    // card.
    EXPECT_EQ(konto->ZnajdzKarte(u" ROCZNA "_s, -1), 0);
    EXPECT_EQ(konto->ZnajdzKarte(u"roczna"_s, -1), -1);
    EXPECT_EQ(konto->ZnajdzKarte(u""_s, -1), -1);
    // Only a card not yet stored can be removed: position 0 came from the database and stays, the
    // one just added goes.
    EXPECT_FALSE(konto->UsunNowaKarte(0));
    EXPECT_EQ(konto->PodajLiczbeKart(), 3);
    EXPECT_TRUE(konto->UsunNowaKarte(konto->DodajKarte(1)));
    EXPECT_EQ(konto->PodajLiczbeKart(), 3);
}

// A card added without a type of 0 to 99 takes the current card's type; a current card that an older import
// stored with a type outside that range gives 0, so no new card carries it on.
TEST_P(KontoLojTest, ACardAddedWithoutATypeTakesTheCurrentCardsTypeHeldToItsRange)
{
    for (const auto& [typBiezacej, oczekiwany] : {std::pair{7, 7}, {-1, 0}, {150, 0}}) {
        const int k = DodajKonto(-1);
        // Stored by SQL, since the record would not let -1 or 150 through.
        DodajKarte(k, u"B%1"_s.arg(typBiezacej), {}, {}, typBiezacej);
        auto konto = Konto(k);
        // -1 asks for the current card's type: 7 is taken over, -1 and 150 give 0. A type within
        // the range, such as 3 below, is used as given.
        EXPECT_EQ(konto->PodajTypKarty(konto->DodajKarte(-1)), oczekiwany) << typBiezacej;
        EXPECT_EQ(konto->PodajTypKarty(konto->DodajKarte(3)), 3);
    }
}

TEST_P(KontoLojTest, ASaveWritesOnlyTheCardsItReadAndChangedToTheSecond)
{
    const int k = DodajKonto(-1);
    const int karta = DodajKarte(k, u"1"_s, QVariant(), Dzien(2026, 3, 5, 12, 0));
    // A card row changed behind the record's back after the record read it shows whether the save wrote it.
    const auto zapisz = [&](TDmQORKontoLoj& konto) {
        Baza().ExecSQL(u"update KartaLoj set Posiadacz = 'z bazy' where KartaId = :Id"_s, {{u"Id"_s, karta}});
        konto.Zapisz();
        const QString posiadacz =
            Wartosc(u"select Posiadacz from KartaLoj where KartaId = :Id"_s, {{u"Id"_s, karta}}).toString();
        // Put back to null so that the mark does not reach the record loaded next.
        Baza().ExecSQL(u"update KartaLoj set Posiadacz = null where KartaId = :Id"_s, {{u"Id"_s, karta}});
        return posiadacz;
    };

    auto konto = Konto(k);
    // Only the account's name is touched. Had the save written the cards too, the holder planted
    // by SQL would have been overwritten.
    konto->UstawNazwe(u"Inna"_s);
    EXPECT_EQ(zapisz(*konto), u"z bazy"_s) << "cards never read are not written";

    // The stored cancellation keeps its milliseconds, so it shows whether the save wrote the card.
    const auto uniewazniono = [&] {
        return Otworz(u"select Uniewazniono from KartaLoj where KartaId = :Id"_s, {{u"Id"_s, karta}})
            ->GetFields()
            .GetField(0)
            ->GetAsDateTime()
            .ToQDateTime();
    };
    konto = Konto(k);
    // 0.001 / 86400 of a day is one millisecond. Reading the cancellation loads the cards, so here
    // it is the comparison to the second that keeps the card from being written.
    konto->UstawUniewazniono(0, konto->PodajUniewazniono(0) + 0.001 / 86400);
    konto->Zapisz();
    EXPECT_EQ(uniewazniono(), Dzien(2026, 3, 5, 12, 0)) << "a millisecond is no change";

    konto = Konto(k);
    // One full second is a difference, so 12:00:00 becomes 12:00:01 in the table.
    konto->UstawUniewazniono(0, konto->PodajUniewazniono(0) + 1.0 / 86400);
    konto->Zapisz();
    EXPECT_EQ(uniewazniono(), Dzien(2026, 3, 5, 12, 0).addSecs(1)) << "a second is";

    // A new card saved twice is stored once.
    konto = Konto(k);
    konto->UstawKodKarty(konto->DodajKarte(0), u"2"_s);
    konto->Zapisz();
    // The first save must leave the card marked as stored, or this one would insert it again and
    // the count below would be 3.
    konto->Zapisz();
    EXPECT_EQ(Wartosc(u"select count(*) from KartaLoj where KontoId = :Id"_s, {{u"Id"_s, k}}).toInt(), 2);
    // Five saves give five entries: the update of the account is registered even when no card was
    // written.
    EXPECT_EQ(ZmianyTabeli(24),
              (QStringList{u"324:%1:N/1"_s.arg(k), u"324:%1:N/1"_s.arg(k), u"324:%1:N/1"_s.arg(k),
                           u"324:%1:N/1"_s.arg(k), u"324:%1:N/1"_s.arg(k)}));
}

TEST_P(KontoLojTest, TheParentLinkIsInsertedChangedAndClearedAloneAmongTheLinks)
{
    const int matka = DodajKonto(-1), inna = DodajKonto(-1);
    auto konto = NoweKonto();
    konto->UstawKontoMatke(matka);
    const int id = konto->Zapisz();
    // A link of another kind on the same account. The parent is kept under kind 0, and saving it
    // must leave this row alone.
    Baza().ExecSQL(u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId) values (:Id, 3, 99)"_s,
                   {{u"Id"_s, id}});
    const auto link = [&](int rodzaj) {
        return Wartosc(u"select StareKontoId from PowKontLoj where NoweKontoId = :Id and RodzajPow = :R"_s,
                       {{u"Id"_s, id}, {u"R"_s, rodzaj}});
    };
    EXPECT_EQ(link(0).toInt(), matka);
    EXPECT_EQ(Konto(id)->PodajKontoMatke(), matka);

    konto = Konto(id);
    konto->UstawKontoMatke(inna);
    konto->Zapisz();
    EXPECT_EQ(link(0).toInt(), inna);

    konto = Konto(id);
    // -1 deletes the row of kind 0 rather than emptying it, which is why "<brak>" is expected and
    // not null.
    konto->UstawKontoMatke(-1);
    konto->Zapisz();
    EXPECT_EQ(link(0).toString(), u"<brak>"_s);
    EXPECT_EQ(link(3).toInt(), 99);
}

TEST_P(KontoLojTest, DeactivationCancelsTheStillValidCardsOnceAndReactivationKeepsThem)
{
    const int kontrId = DodajKontrahenta(u"Klient"_s);
    const int k = DodajKonto(kontrId);
    // The server's clock is used, as the cancellation is compared with it; the 60 seconds allowed
    // below cover the running time.
    const QDateTime teraz = Baza().PobierzCzasSerwera().ToQDateTime();
    // One card without an end, one valid for three more days and one that ended three days ago.
    // Only the first two are still valid and get cancelled.
    const int otwarta = DodajKarte(k, u"1"_s);
    const int wazna = DodajKarte(k, u"2"_s, teraz.addDays(3));
    const int stara = DodajKarte(k, u"3"_s, teraz.addDays(-3));
    const auto uniewazniono = [&](int karta) {
        return Otworz(u"select Uniewazniono from KartaLoj where KartaId = :Id"_s, {{u"Id"_s, karta}})
            ->GetFields()
            .GetField(0)
            ->GetAsDateTime();
    };

    TDmQORKontoLoj::UsunKonto(Wykazy(), k);
    for (int karta : {otwarta, wazna}) {
        EXPECT_LE(qAbs(uniewazniono(karta).ToQDateTime().secsTo(teraz)), 60) << karta;
    }
    EXPECT_TRUE(uniewazniono(stara).IsNull());
    EXPECT_EQ(Wartosc(u"select Aktywne from KontoLoj where KontoId = :Id"_s, {{u"Id"_s, k}}).toInt(), 0);
    const QString opis = u"%1/1"_s.arg(kontrId);
    // UsunKonto registers the update first and the deactivation after it.
    EXPECT_EQ(ZmianyTabeli(24),
              (QStringList{u"324:%1:%2"_s.arg(k).arg(opis), u"322:%1:%2"_s.arg(k).arg(opis)}));

    // The account is already inactive, so nothing more is registered.
    TDmQORKontoLoj::UsunKonto(Wykazy(), k);
    EXPECT_EQ(ZmianyTabeli(24).size(), 2);

    TDmQORKontoLoj::PrzywrocKonto(Wykazy(), k);
    // The second call finds the account active and adds nothing, so the total is 3 and not 4.
    TDmQORKontoLoj::PrzywrocKonto(Wykazy(), k);
    EXPECT_EQ(ZmianyTabeli(24).last(), u"323:%1:%2"_s.arg(k).arg(opis));
    EXPECT_EQ(ZmianyTabeli(24).size(), 3);
    // Reactivation does not lift the cancellations, so the account comes back without its old
    // cards in force.
    EXPECT_FALSE(uniewazniono(otwarta).IsNull());

    // Deactivation through the record's own save registers the activity change before the update.
    auto konto = Konto(k);
    konto->UstawAktywne(false);
    konto->Zapisz();
    // The first three entries come from the calls above. Here the order is the reverse of
    // UsunKonto's: 322 before 324.
    EXPECT_EQ(ZmianyTabeli(24).mid(3),
              (QStringList{u"322:%1:%2"_s.arg(k).arg(opis), u"324:%1:%2"_s.arg(k).arg(opis)}));
}

} // namespace
