/*
 * Checks how a loyalty card code is normalised and what happens when a new card takes a code that
 * is already in use. The database tests store contractors, accounts and cards as rows, load one
 * contractor, add an unsaved card to one of its accounts in memory and run the uniqueness check on
 * that account. The check answers with its result, a message and a flag for a clash inside the
 * same contractor, and when it accepts the code it may move the new card's start date. The static
 * SprawdzKodKarty is also called directly, to see whom it names as the holder and from which day
 * the code is free.
 */
#include "tests/customers/KontaLojTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(KontrolaKodowKart, TheNormalFormDropsBlanksAndLeadingZerosAndKeepsTwentyCharacters)
{
    // In "0 0 7 A" the blanks between the leading zeros go with them, while the one before the A
    // stays, giving "7 A". A code of zeros alone becomes empty, and 25 digits are cut to the first
    // 20.
    const std::pair<QString, QString> przypadki[] = {
        {u"  00123 "_s, u"123"_s},
        {u"000"_s, QString()},
        {u"0 0 7 A"_s, u"7 A"_s},
        {u"1234567890123456789012345"_s, u"12345678901234567890"_s},
    };
    for (const auto& [kod, wynik] : przypadki)
        EXPECT_EQ(TDmQORKontoLoj::NormalizujKodKarty(kod), wynik) << kod.toStdString();
}

class KontrolaKodowKartTest : public KontaLojBazaTest
{
protected:
    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent(int id)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        k->Wczytaj(id);
        return k;
    }
    // The account at the row of the contractor's list with a new card of the code starting on 1 March.
    TDmQORKontoLoj& NowaKarta(TDmQORKontrahent& k, int wiersz, const QString& kod, int& poz)
    {
        TDmQORListaKontLoj& lista = PodajListeKontLoj(k);
        // PodajKonto answers for the list's current row, so the row has to be set before it is
        // called.
        lista.UstawPozycje(wiersz);
        TDmQORKontoLoj& konto = lista.PodajKonto();
        // The index comes back through poz because the card is still unsaved and the tests address
        // it only by its position in the account.
        poz = konto.DodajKarte(0);
        konto.UstawKodKarty(poz, kod);
        konto.UstawWaznaOd(poz, Czas(2026, 3, 1));
        return konto;
    }
};

TRELVO_NA_OBU_SILNIKACH(KontrolaKodowKartTest);

TEST_P(KontrolaKodowKartTest, ACodeInForceTwiceAmongTheOwnAccountsIsRefused)
{
    const int kontrId = DodajKontrahenta(u"Klient"_s);
    // The stored card has no end date, so there is no later day to move the new card to. The codes
    // differ only in case and still clash, and the message quotes the new card's "abc".
    DodajKarte(DodajKonto(kontrId), u"ABC"_s);
    auto k = Kontrahent(kontrId);
    int poz = -1;
    TDmQORKontoLoj& konto = NowaKarta(*k, 0, u"abc"_s, poz);
    QString komunikat;
    bool wlasne = false;
    EXPECT_FALSE(konto.UpewnijSieCzyKartyUnikalne(komunikat, wlasne, k.get()));
    EXPECT_TRUE(wlasne);
    EXPECT_EQ(komunikat, u"Karta 'abc' jest wpisana jako aktywna przynajmniej dwukrotnie\r\n"
                         "w tym samym koncie lojalnościowym kontrahenta.\r\n"_s);

    int inny = -1;
    TDateTime wolnaOd;
    // Position -1 with no account leaves no card out of the search. A clash inside the contractor
    // passed in is refused without naming another one, so inny keeps its -1.
    EXPECT_FALSE(TDmQORKontoLoj::SprawdzKodKarty(Wykazy(), u"ABC"_s, inny, -1, nullptr, k.get(), wolnaOd));
    EXPECT_EQ(inny, -1);
}

TEST_P(KontrolaKodowKartTest, ACodeInForceOnAnotherOwnAccountIsRefusedWithItsOwnText)
{
    const int kontrId = DodajKontrahenta(u"Klient"_s);
    DodajKarte(DodajKonto(kontrId), u"ABC"_s);
    DodajKonto(kontrId);
    auto k = Kontrahent(kontrId);
    int poz = -1;
    // Row 1 is the account without the stored card, so the clash is between two accounts and has
    // its own text. The blanks around the code are gone from the message.
    TDmQORKontoLoj& konto = NowaKarta(*k, 1, u" abc "_s, poz);
    QString komunikat;
    bool wlasne = false;
    EXPECT_FALSE(konto.UpewnijSieCzyKartyUnikalne(komunikat, wlasne, k.get()));
    EXPECT_TRUE(wlasne);
    EXPECT_EQ(komunikat, u"Karta 'abc' jest wpisana jako aktywna w innym koncie\r\n"
                         "lojalnościowym tego samego kontrahenta.\r\n"_s);
}

TEST_P(KontrolaKodowKartTest, EarlierUsesMoveTheNewCardsStartPastTheirEnd)
{
    const int kontrId = DodajKontrahenta(u"Klient"_s), obcy = DodajKontrahenta(u"Obcy"_s);
    DodajKonto(kontrId);
    // This card ends on 10 March 2026 and the new one starts on 1 March, so the new start has to
    // move to 11 March for the code to be accepted.
    DodajKarte(DodajKonto(kontrId), u"WLASNA"_s, Dzien(2026, 3, 10));
    // Counting from today keeps the other contractor's card ending in the future on whatever day
    // the test runs.
    const QDate zaRok = QDate::currentDate().addYears(1);
    DodajKarte(DodajKonto(obcy), u"OBCA"_s, QDateTime(zaRok, QTime(0, 0)));
    // An inactive account never counts, open-ended card or not.
    DodajKarte(DodajKonto(obcy, false), u"WLASNA"_s);

    auto k = Kontrahent(kontrId);
    int poz = -1;
    TDmQORKontoLoj& konto = NowaKarta(*k, 0, u"WLASNA"_s, poz);
    QString komunikat;
    // The flag starts at the opposite of the expected value, so the test passes only if the check
    // itself writes it.
    bool wlasne = true;
    EXPECT_TRUE(konto.UpewnijSieCzyKartyUnikalne(komunikat, wlasne, k.get())) << komunikat.toStdString();
    EXPECT_FALSE(wlasne);
    EXPECT_EQ(konto.PodajWaznaOd(poz).ToQDate(), QDate(2026, 3, 11));

    konto.UstawKodKarty(poz, u"OBCA"_s);
    EXPECT_TRUE(konto.UpewnijSieCzyKartyUnikalne(komunikat, wlasne, k.get())) << komunikat.toStdString();
    EXPECT_EQ(konto.PodajWaznaOd(poz).ToQDate(), zaRok.addDays(1));

    int inny = -1;
    TDateTime wolnaOd;
    // With its own position and account given, the new card is left out of the search. The code is
    // accepted, yet inny still names the other holder and wolnaOd the day after that card's end.
    EXPECT_TRUE(TDmQORKontoLoj::SprawdzKodKarty(Wykazy(), u"OBCA"_s, inny, poz, &konto, k.get(), wolnaOd));
    EXPECT_EQ(inny, obcy);
    EXPECT_EQ(wolnaOd.ToQDate(), zaRok.addDays(1));
    // Without its position the new card itself, open-ended, holds the code.
    EXPECT_FALSE(TDmQORKontoLoj::SprawdzKodKarty(Wykazy(), u"OBCA"_s, inny, -1, nullptr, k.get(), wolnaOd));
}

TEST_P(KontrolaKodowKartTest, AnOpenEndedCardOfAnotherContractorRefusesTheCodeWithItsName)
{
    const int kontrId = DodajKontrahenta(u"Klient"_s), obcy = DodajKontrahenta(u"Pan Obcy"_s);
    DodajKonto(kontrId);
    DodajKarte(DodajKonto(obcy), u"XYZ"_s);
    auto k = Kontrahent(kontrId);
    int poz = -1;
    TDmQORKontoLoj& konto = NowaKarta(*k, 0, u"XYZ"_s, poz);
    QString komunikat;
    bool wlasne = true;
    EXPECT_FALSE(konto.UpewnijSieCzyKartyUnikalne(komunikat, wlasne, k.get()));
    EXPECT_FALSE(wlasne);
    EXPECT_EQ(komunikat, u"Karta 'XYZ' jest już wpisana jako aktywna dla kontrahenta:\r\nPan Obcy.\r\n"_s);
    // The name stands as the account lookup gives it, blanks included.
    Baza().ExecSQL(u"update Kontrahent set Nazwa = 'Pan Obcy  ' where KontrId = :K"_s, {{u"K"_s, obcy}});
    EXPECT_FALSE(konto.UpewnijSieCzyKartyUnikalne(komunikat, wlasne, k.get()));
    EXPECT_EQ(komunikat, u"Karta 'XYZ' jest już wpisana jako aktywna dla kontrahenta:\r\nPan Obcy  .\r\n"_s);

    int inny = -1;
    TDateTime wolnaOd;
    // The stored card is found even without a contractor object to compare with, and its owner is
    // then named as the other holder.
    EXPECT_FALSE(TDmQORKontoLoj::SprawdzKodKarty(Wykazy(), u"XYZ"_s, inny, -1, nullptr, nullptr, wolnaOd));
    EXPECT_EQ(inny, obcy);

    // The holder is named by his stored name whatever his person kind and the user's rights; the code is
    // refused all the same.
    const struct {
        int osoba;
        bool prawo;
        QString nazwa;
    } przypadki[] = {
        {1, true, u"Pan Obcy  "_s},
        {1, false, u"Pan Obcy  "_s},
        {0, false, u"Pan Obcy  "_s},
        {-1, false, u"Pan Obcy  "_s},
    };
    for (const auto& p : przypadki) {
        // The trace number joins both inputs: kind 1 with the right gives 11, kind 1 without it
        // 10, and kind -1 without it -10.
        SCOPED_TRACE(p.osoba * 10 + p.prawo);
        Baza().ExecSQL(u"update Kontrahent set Osoba = :O where KontrId = :K"_s, {{u"O"_s, p.osoba}, {u"K"_s, obcy}});
        // The right is removed in every round and added back only where the case asks for it, so
        // no case inherits it from the one before.
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s, {{u"U"_s, Baza().GetUzId()}});
        if (p.prawo)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, 268)"_s, {{u"U"_s, Baza().GetUzId()}});
        // The rows were changed by plain SQL, so the user's data is refreshed before the check
        // runs again.
        Baza().OdswiezDaneUzytkownika(false);
        EXPECT_FALSE(konto.UpewnijSieCzyKartyUnikalne(komunikat, wlasne, k.get()));
        EXPECT_EQ(komunikat, u"Karta 'XYZ' jest już wpisana jako aktywna dla kontrahenta:\r\n"_s + p.nazwa + u".\r\n"_s);
        // The lookup by id trims the name, while the message above keeps the two trailing blanks.
        EXPECT_EQ(TDmQORKontoLoj::PodajNazweKontrahenta(Wykazy(), obcy), p.nazwa.trimmed());
    }
}

} // namespace
