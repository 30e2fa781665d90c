/*
 * Exercises loyalty accounts and cards as the contractor window handles them, from edits held in
 * memory to the rows written by the save. The window's services and the contractor record share
 * one account list, so a row added through one side is seen by the other. Nothing reaches the
 * database until the contractor is saved. The checks made before a save read that same list, drop
 * an empty new account and look for a card already in force elsewhere. The last test covers
 * deactivation, which works directly on stored data.
 */
#include "tests/customers/KontaLojTest.h"

#include "contractors/KartyLojKontrahenta.h"
#include "contractors/ui/KontaLojFormularza.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "customers/ui/RejestracjaOkienKlientow.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class UslugiKontLojTest : public KontaLojBazaTest
{
protected:
    void SetUp() override
    {
        KontaLojBazaTest::SetUp();
        // A skip in the base setup only returns from that function, so without this check the
        // registration would go ahead in a skipped test.
        if (IsSkipped())
            return;
        ZarejestrujOknaKlientow();
    }
    void TearDown() override
    {
        // The tests reach these services through one shared object, so it is put back after each
        // test, before the base is torn down.
        TUslugiKontLojFormularza::Przywroc();
        KontaLojBazaTest::TearDown();
    }
    int Liczba(const QString& sql, const QVariantMap& p = {}) { return Wartosc(sql, p).toInt(); }
};

TRELVO_NA_OBU_SILNIKACH(UslugiKontLojTest);

// What the contractor window does with an account and a card before the operator saves the contractor.
TEST_P(UslugiKontLojTest, AnAccountAddedInTheContractorWindowIsWrittenOnlyByTheContractorsSave)
{
    TUslugiKontLojFormularza& uslugi = TUslugiKontLojFormularza::Biezace();
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    kontrahent->UstawNazwa(u"Nowy klient"_s);
    TListaKontLojFormularza* lista = uslugi.ListaKontLoj(*kontrahent);
    ASSERT_NE(lista, nullptr);
    std::unique_ptr<TKontoLojFormularza> konto = uslugi.NoweKonto(Wykazy());
    ASSERT_TRUE(konto);
    konto->UstawNazwe(u"Konto lojalnościowe"_s);
    // Ownership passes to the list and the local pointer is left empty, so the row has to be
    // fetched from the list afterwards.
    lista->DodajWiersz(std::move(konto));
    ASSERT_EQ(lista->PodajIlosc(), 1);
    TKontoLojFormularza* wiersz = lista->PodajKonto(0);
    ASSERT_NE(wiersz, nullptr);
    EXPECT_EQ(uslugi.ListaKontLoj(*kontrahent), lista) << "the record keeps one list for the window";

    // The card as the details dialog writes it on OK.
    TDmQORListaKontLoj& konta = PodajListeKontLoj(*kontrahent);
    // PodajKonto works on the current position, so the new row is selected first. DodajKarte
    // returns the index of the added card, which UstawKodKarty then fills.
    konta.UstawPozycje(0);
    konta.PodajKonto().UstawKodKarty(konta.PodajKonto().DodajKarte(0), u"4711"_s);
    EXPECT_EQ(Liczba(u"select count(*) from KontoLoj"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj"_s), 0);
    EXPECT_TRUE(kontrahent->CzySaZmiany());

    const TUslugiFormularzaKontrahenta::TStanKontLoj stan =
        TUslugiFormularzaKontrahenta::Biezace().StanKontLoj(Wykazy(), *kontrahent);
    EXPECT_EQ(stan.AktywneKonta, 1);
    EXPECT_EQ(stan.KartyKonta, 1);
    EXPECT_TRUE(stan.KontoNowe);
    EXPECT_TRUE(stan.NieunikalnaKarta.isEmpty());

    // One save writes the contractor, the account and the card, and also copies the card's code
    // into the contractor's own row.
    const int id = kontrahent->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from KontoLoj where KontrId = :Id"_s, {{u"Id"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KodKarty = '4711'"_s), 1);
    EXPECT_EQ(Wartosc(u"select KodKarty from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, id}}).toString(),
              u"4711"_s);
}

TEST_P(UslugiKontLojTest, TheSaveChecksSeeACardInForceElsewhereAndAnEmptyNewAccountIsDropped)
{
    DodajKarte(DodajKonto(DodajKontrahenta(u"Inny"_s)), u"777"_s);
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    TDmQORListaKontLoj& konta = PodajListeKontLoj(*kontrahent);
    // An empty card code still creates an account, giving the active account without a card that
    // the next two checks need.
    konta.ZnajdzLubZalozKonto(-1, 1, 0, QString(), true);
    TUslugiFormularzaKontrahenta& f = TUslugiFormularzaKontrahenta::Biezace();
    EXPECT_TRUE(f.StanKontLoj(Wykazy(), *kontrahent).AktywneBezKarty);
    f.PorzucPusteKontoLoj(Wykazy(), *kontrahent);
    EXPECT_EQ(konta.PodajIlosc(), 0);

    // A deleted account ahead of it does not save the empty new one: the first active account is the one
    // the window works on.
    const int id = DodajKontrahenta(u"Dawny klient"_s);
    DodajKonto(id, false, 1, u"Usunięte"_s);
    auto zapisany = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    zapisany->Wczytaj(id);
    TListaKontLojFormularza* jegoKonta = TUslugiKontLojFormularza::Biezace().ListaKontLoj(*zapisany);
    jegoKonta->DodajWiersz(TUslugiKontLojFormularza::Biezace().NoweKonto(Wykazy()));
    // Row 0 is the stored account and row 1 the new one, so a check that looked only at row 0
    // would miss the empty account.
    ASSERT_EQ(jegoKonta->PodajIlosc(), 2);
    f.PorzucPusteKontoLoj(Wykazy(), *zapisany);
    ASSERT_EQ(jegoKonta->PodajIlosc(), 1);
    EXPECT_FALSE(jegoKonta->CzyAktywnyWiersz(0));
    zapisany->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from KontoLoj where KontrId = :Id"_s, {{u"Id"_s, id}}), 1);

    // The same call with a code gives the account a card, so it is no longer empty and survives
    // the drop. Its code is already in force for another contractor, which the state reports by
    // name.
    konta.ZnajdzLubZalozKonto(-1, 1, 0, u"777"_s, true);
    f.PorzucPusteKontoLoj(Wykazy(), *kontrahent);
    ASSERT_EQ(konta.PodajIlosc(), 1);
    EXPECT_EQ(f.StanKontLoj(Wykazy(), *kontrahent).NieunikalnaKarta,
              u"Karta '777' jest już wpisana jako aktywna dla kontrahenta:\r\nInny.\r\n"_s);
}

// A deactivation saves each account whose card it cancels, so that the cancellation travels to the shops as
// the account's change; an account without a card still valid is neither changed nor noted.
TEST_P(UslugiKontLojTest, DeactivationSavesEveryAccountWhoseValidCardItCancels)
{
    const int kontr = DodajKontrahenta(u"Klient"_s);
    const int zWazna = DodajKonto(kontr, false);
    const int wazna = DodajKarte(zWazna, u"111"_s);
    const int bezWaznych = DodajKonto(kontr, true);
    // Its validity ended in 2020, so there is nothing left to cancel on this account even though
    // it has a card.
    DodajKarte(bezWaznych, u"222"_s, QVariant(), Dzien(2020, 1, 1));
    // Counts the change notes of one account. The 0 expected below also shows that adding rows
    // through the fixture leaves no notes, so the single note for the other account comes from the
    // deactivation.
    const auto zmianyKonta = [&](int konto) {
        return Liczba(u"select count(*) from Zmiana where Tabela = 24 and TabId = :Id"_s, {{u"Id"_s, konto}});
    };

    DezaktywujKontrahenta(Wykazy(), kontr);
    // Cancelling shows in two places: the account now reports an end of validity for its card, and
    // the card's row carries a cancellation mark.
    EXPECT_FALSE(Konto(zWazna)->PodajKoniecWaznosciKarty(0).IsNull());
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KartaId = :Id and Uniewazniono is not null"_s,
                     {{u"Id"_s, wazna}}),
              1);
    EXPECT_EQ(zmianyKonta(zWazna), 1);
    EXPECT_EQ(zmianyKonta(bezWaznych), 0);
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, kontr}}), 0);
}

} // namespace
