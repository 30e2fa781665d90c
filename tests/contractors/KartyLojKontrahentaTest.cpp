/*
 * Checks what happens to loyalty cards when a contractor is deactivated or activated, how the
 * cards are counted, and which contractor a card code leads to. The fixture writes accounts and
 * cards straight into their tables, so each test controls validity dates and cancellation times
 * exactly. Times are taken from the database server and compared to the minute. The change entries
 * read by Zmiany show whether an operation was recorded: 302 after a deactivation, 303 after an
 * activation.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/KartyLojKontrahenta.h"
#include "platform/qordb/QORPrzerwanie.h"

#include <QDateTime>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KartyLojKontrahentaTest : public KontrahentBazaTest
{
protected:
    // The person column is set by SQL after the save, past the contractor's model, so this write
    // goes around whatever that model would do with it.
    int DodajKontrahenta(const QString& nazwa, int osoba = 0)
    {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        const int id = k->Zapisz();
        Baza().ExecSQL(u"update Kontrahent set Osoba = :Osoba where KontrId = :Id"_s,
                       {{u"Osoba"_s, osoba}, {u"Id"_s, id}});
        return id;
    }
    int DodajKonto(int kontrId, bool aktywne)
    {
        Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne, TypKonta) values (:K, :A, 1)"_s,
                       {{u"K"_s, kontrId}, {u"A"_s, aktywne ? 1 : 0}});
        // Has to follow the insert directly, before another insert gives a newer id.
        return Baza().PobierzAutoId();
    }
    // An empty QVariant is stored as null: no start, no end or not cancelled, depending on the
    // column.
    int DodajKarte(int kontoId, const QString& kod, const QVariant& waznaOd, const QVariant& waznaDo,
                   const QVariant& uniewazniono, int typ = 0)
    {
        Baza().ExecSQL(u"insert into KartaLoj (KontoId, KodKarty, WaznaOd, WaznaDo, Uniewazniono, TypKarty) "
                       "values (:Konto, :Kod, :Od, :Do, :Uniew, :Typ)"_s,
                       {{u"Konto"_s, kontoId}, {u"Kod"_s, kod}, {u"Od"_s, waznaOd}, {u"Do"_s, waznaDo},
                        {u"Uniew"_s, uniewazniono}, {u"Typ"_s, typ}});
        return Baza().PobierzAutoId();
    }
    // Gives the cancellation time cut to the minute, or "-" for a card that is not cancelled, so
    // both states compare as plain texts.
    QString Uniewazniono(int kartaId)
    {
        const TDateTime t = Otworz(u"select Uniewazniono from KartaLoj where KartaId = :Id"_s, {{u"Id"_s, kartaId}})
                                ->FieldByName(u"Uniewazniono"_s)
                                .GetAsDateTime();
        return t.IsNull() ? u"-"_s : t.ToQDateTime().toString(u"yyyy-MM-dd HH:mm"_s);
    }
    // The server's time, away from the end of a minute so that a test judged to the minute does not cross one.
    QDateTime Teraz()
    {
        QDateTime teraz = Baza().PobierzCzasSerwera().ToQDateTime();
        if (teraz.time().second() >= 50) {
            // At second 55 this waits 6 seconds and so lands about one second into the next
            // minute. The time is then read again, as the first reading is out of date.
            QThread::msleep(quint64(61 - teraz.time().second()) * 1000);
            teraz = Baza().PobierzCzasSerwera().ToQDateTime();
        }
        return teraz;
    }
};

TRELVO_NA_OBU_SILNIKACH(KartyLojKontrahentaTest);

TEST_P(KartyLojKontrahentaTest, DeactivationCancelsEveryStillValidCard)
{
    const QDateTime teraz = Teraz();
    const QDateTime dzis = teraz.date().startOfDay();
    // The current minute with its seconds dropped, used for a card whose cancellation falls in the
    // very minute of the test.
    const QDateTime tejMinuty = QDateTime(teraz.date(), QTime(teraz.time().hour(), teraz.time().minute()));
    const int id = DodajKontrahenta(u"Klient"_s);
    const int konto = DodajKonto(id, true);
    // The end date is today at midnight, which still counts as valid for the whole day.
    const int doDzis = DodajKarte(konto, u"1"_s, QVariant(), dzis, QVariant());
    const int dawnoUniewazniona = DodajKarte(konto, u"2"_s, QVariant(), QVariant(), teraz.addDays(-2));
    const int bezKonca = DodajKarte(konto, u"3"_s, QVariant(), QVariant(), QVariant());
    const int teraKonczy = DodajKarte(konto, u"4"_s, QVariant(), QVariant(), tejMinuty);
    const int nieaktywne = DodajKonto(id, false);
    const int wNieaktywnym = DodajKarte(nieaktywne, u"5"_s, QVariant(), QVariant(), QVariant());
    // The one card of this account ended yesterday, so deactivation finds nothing to cancel here
    // and must leave the account untouched.
    const int bezZmian = DodajKonto(id, true);
    DodajKarte(bezZmian, u"6"_s, QVariant(), dzis.addDays(-1), QVariant());

    int karty = 0, wazne = 0;
    ASSERT_TRUE(PoliczKartyLojKontrahenta(Wykazy(), id, karty, wazne));
    // Cards 1, 2, 3, 4 and 6, which lie on the two active accounts. Card 5 is on the inactive
    // account and is not counted.
    EXPECT_EQ(karty, 5);
    EXPECT_EQ(wazne, 3); // to today, without an end, ending this minute

    const QString stary = Uniewazniono(dawnoUniewazniona);
    const QString terazTekst = teraz.toString(u"yyyy-MM-dd HH:mm"_s);
    DezaktywujKontrahenta(Wykazy(), id);
    // The server's minute of the deactivation: the one read before it, or the next when a minute turned over.
    const QString poTekst = Teraz().toString(u"yyyy-MM-dd HH:mm"_s);
    // Card 5 is cancelled as well, although the count left it out because of its inactive account.
    for (const int karta : {doDzis, bezKonca, wNieaktywnym}) {
        const QString u = Uniewazniono(karta);
        EXPECT_TRUE(u == terazTekst || u == poTekst) << u.toStdString();
    }
    EXPECT_EQ(Uniewazniono(dawnoUniewazniona), stary);
    // Card 4 was counted as valid, yet it keeps the cancellation time it already had.
    EXPECT_EQ(Uniewazniono(teraKonczy), tejMinuty.toString(u"yyyy-MM-dd HH:mm"_s));
    // Zmiana still null shows that the account without a cancelled card was not written to.
    EXPECT_EQ(Liczba(u"select count(*) from KontoLoj where KontoId = :Id and Zmiana is null"_s, {{u"Id"_s, bezZmian}}),
              1);
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), 0);
    EXPECT_EQ(Zmiany(id).back(), 302);

    // Reactivation leaves the cards cancelled.
    AktywujKontrahenta(Wykazy(), id);
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}), 1);
    EXPECT_EQ(Zmiany(id).back(), 303);
    EXPECT_EQ(Uniewazniono(bezKonca), terazTekst);
}

TEST_P(KartyLojKontrahentaTest, ContractorWithoutAccountsAndForgottenPerson)
{
    const int id = DodajKontrahenta(u"Bez kont"_s);
    // Both start at 1 so that the zeros checked below must have been written by the call.
    int karty = 1, wazne = 1;
    EXPECT_FALSE(PoliczKartyLojKontrahenta(Wykazy(), id, karty, wazne));
    EXPECT_EQ(karty + wazne, 0);
    // Having no accounts does not stop the deactivation or its change entry.
    DezaktywujKontrahenta(Wykazy(), id);
    EXPECT_EQ(Zmiany(id).back(), 302);

    const int zapomniany = DodajKontrahenta(u"Zapomniany"_s, -1);
    // Made inactive by SQL and not by DezaktywujKontrahenta, so activation has something to do.
    // The change entries are counted after this point.
    Baza().ExecSQL(u"update Kontrahent set Aktywny = 0 where KontrId = :Id"_s, {{u"Id"_s, zapomniany}});
    const int zmianyPrzed = int(Zmiany(zapomniany).size());
    // A contractor whose Osoba is -1 cannot be activated. The exception must come before anything
    // is stored, so the flag stays 0 and no change entry is added.
    EXPECT_THROW(AktywujKontrahenta(Wykazy(), zapomniany), EQORPrzerwanie);
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, zapomniany}}), 0);
    EXPECT_EQ(int(Zmiany(zapomniany).size()), zmianyPrzed);

    // An id with no contractor behind it raises no error, and the change entry is written all the
    // same.
    AktywujKontrahenta(Wykazy(), 999999);
    EXPECT_EQ(Zmiany(999999), QList<int>{303});
}

TEST_P(KartyLojKontrahentaTest, CardLookupRules)
{
    const QDateTime teraz = Teraz();
    const QDateTime dzis = teraz.date().startOfDay();
    const int a = DodajKontrahenta(u" Anna "_s);
    const int b = DodajKontrahenta(u"Bartek"_s);
    const int kontoA = DodajKonto(a, true);
    const int kontoB = DodajKonto(b, true);
    Baza().ExecSQL(u"update Kontrahent set NrAnalityki = ' 201 ' where KontrId = :Id"_s, {{u"Id"_s, a}});

    // One code on two accounts: the card not cancelled wins over the cancelled one.
    DodajKarte(kontoA, u"123"_s, QVariant(), QVariant(), teraz.addDays(-1));
    // Card type 150 comes back as 99 below, the highest value the result gives.
    DodajKarte(kontoB, u"123"_s, dzis.addDays(-3), dzis, QVariant(), 150);
    TKartaLojKontrahenta karta;
    // Spaces around the code and its leading zeros are ignored, so " 000123 " finds the card
    // stored as 123. The two -1 arguments mean no preferred and no excluded contractor.
    EXPECT_EQ(ZnajdzKontrahentaPoKarcieLoj(Wykazy(), u" 000123 "_s, -1, -1, karta), b);
    EXPECT_TRUE(karta.Niezuniewazniona);
    EXPECT_EQ(karta.KontoId, kontoB);
    EXPECT_EQ(karta.TypKarty, 99);
    EXPECT_EQ(karta.WaznaDo.ToQDate(), teraz.date()); // valid through the whole of its last day
    // With contractor b excluded, the cancelled card of a is the one left, and it is still found.
    // Niezuniewazniona tells the caller about its state.
    EXPECT_EQ(ZnajdzKontrahentaPoKarcieLoj(Wykazy(), u"123"_s, -1, b, karta), a);
    EXPECT_FALSE(karta.Niezuniewazniona);
    EXPECT_EQ(karta.Nazwa, u"Anna"_s);
    // The number was stored with spaces on both sides and comes back without them.
    EXPECT_EQ(karta.NrAnalityki, u"201"_s);

    // Two valid cards: the preferred contractor's wins; without a preference the later valid-to date.
    DodajKarte(kontoA, u"777"_s, QVariant(), QVariant(), QVariant());
    DodajKarte(kontoB, u"777"_s, QVariant(), dzis.addDays(30), QVariant());
    EXPECT_EQ(ZnajdzKontrahentaPoKarcieLoj(Wykazy(), u"777"_s, b, -1, karta), b);
    EXPECT_EQ(ZnajdzKontrahentaPoKarcieLoj(Wykazy(), u"777"_s, -1, -1, karta), a);
    // A card without an end date is given 1 January 2200, so it beats the card that ends in 30
    // days.
    EXPECT_EQ(karta.WaznaDo.ToQDate(), QDate(2200, 1, 1));

    // A 13-character code keeps its leading zeros; expired and not yet valid cards are not found.
    DodajKarte(kontoA, u"0000000000777"_s, QVariant(), QVariant(), QVariant());
    // Contractor b is preferred and has a valid card 777. Were the zeros dropped, b would win, so
    // getting a proves that the code was taken whole.
    EXPECT_EQ(ZnajdzKontrahentaPoKarcieLoj(Wykazy(), u"0000000000777"_s, b, -1, karta), a);
    DodajKarte(kontoA, u"55"_s, QVariant(), dzis.addDays(-1), QVariant());
    DodajKarte(kontoA, u"56"_s, dzis.addDays(1), QVariant(), QVariant());
    EXPECT_EQ(ZnajdzKontrahentaPoKarcieLoj(Wykazy(), u"55"_s, -1, -1, karta), -1);
    // The card details are reset when nothing is found, so nothing remains from the previous
    // search.
    EXPECT_EQ(karta.KontoId, -1);
    EXPECT_EQ(ZnajdzKontrahentaPoKarcieLoj(Wykazy(), u"56"_s, -1, -1, karta), -1);
}

} // namespace
