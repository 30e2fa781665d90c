/*
 * Exercises a contractor's bank account list as the place where accounts are edited before they
 * reach the database. The fixture stores one contractor with two accounts. A test then loads that
 * contractor afresh, takes the list from the record, adds or changes rows, and lets the
 * contractor's own save write them in one go. The results are compared through two strings of the
 * same form, one read from the table and one from the rows in memory, so stored and edited state
 * can be set side by side. Further tests build the list on its own to check its filters, order and
 * display texts, or call the hooks the contractor gives it.
 */
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "framework/QORWDError.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "tests/contractors/KontaKontrahentaWPamieci.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/framework/TestLiczb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The expected strings know this account by its last four digits, 2874. The digits after "61"
// repeat the clearing number of the bank inserted in SetUp, yet the saved account is not linked to
// that bank: filtering by the bank later finds neither fixture account.
const QString Numer1 = u"PL61 1090 1014 0000 0712 1981 2874"_s;
// Known as 5387 in the expected strings. It is written without country letters, so the tests can
// compare both spellings of a number.
const QString Numer2 = u"27 1140 2004 0000 3002 0135 5387"_s;

// A contractor with two stored accounts, the first its default one, edited in memory and saved with it.
class KontaBankoweKontrahentaTest : public KontrahentBazaTest
{
protected:
    // Builds the state that the expected strings start from, "2874:1:1: 5387:0:1:".
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip raised in the base set-up returns from that function alone, so without this check
        // the inserts below would still run.
        if (IsSkipped())
            return;
        ZarejestrujKontaBankowe();
        // The currency has to exist before the accounts are made: a new account takes the currency
        // with Znaczenie 1 as its own, and an account without a currency is refused.
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank', 10901014)"_s);
        auto k = Nowy();
        k->UstawNazwa(u"Kowalski"_s);
        // Both accounts go into the list of a contractor that has no id yet; the single save below
        // writes the contractor and then gives the id the tests use.
        DodajKonto(k->PodajListeKontBankowych(), Numer1, true);
        DodajKonto(k->PodajListeKontBankowych(), Numer2);
        Kontr = k->Zapisz();
    }
    // Gives a new record on each call, so what a test reads through it comes from the database and
    // not from rows edited earlier.
    TDmQORWDBase::TModul<TDmQORKontrahent> Wczytany()
    {
        auto k = Nowy();
        k->Wczytaj(Kontr);
        return k;
    }
    // "number digits' last four:default:active:name" of every stored account of the contractor, by id.
    QString Konta(int kontrId)
    {
        // The order by id makes the string predictable: the two fixture accounts come first and
        // accounts added by a test follow them.
        auto q = Otworz(u"select Numer, Domyslne, Aktywne, Nazwa from KontoBankoweKontr where KontrId = :K "
                        "order by KBKId"_s,
                        {{u"K"_s, kontrId}});
        QStringList wynik;
        // An empty name leaves a bare colon at the end, so the untouched fixture reads "2874:1:1:
        // 5387:0:1:".
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3:%4"_s.arg(q->FieldByName(u"Numer"_s).GetAsString().right(4),
                                          q->FieldByName(u"Domyslne"_s).GetAsString(),
                                          q->FieldByName(u"Aktywne"_s).GetAsString(),
                                          q->FieldByName(u"Nazwa"_s).GetAsString());
        return wynik.join(u' ');
    }
    // The same of the list's rows: "last four:default:active:name".
    static QString Wiersze(TDmQORListaKontBankowychKontr& l)
    {
        QStringList wynik;
        for (int i = 0; i < l.PodajIlosc(); ++i) {
            TDmQORKontoBankoweKontr& k = KontoWiersza(l, i);
            wynik << u"%1:%2:%3:%4"_s.arg(k.PodajNumer().right(4))
                         .arg(k.CzyDomyslne() ? 1 : 0)
                         .arg(k.CzyAktywne() ? 1 : 0)
                         .arg(k.PodajNazwe());
        }
        return wynik.join(u' ');
    }

    // Stays -1 until SetUp has saved the contractor.
    int Kontr = -1;
};

// The TEST_P bodies below run for an instantiated suite, so the fixture needs this line before its
// tests mean anything.
TRELVO_NA_OBU_SILNIKACH(KontaBankoweKontrahentaTest);

TEST_P(KontaBankoweKontrahentaTest, EditsInMemoryAreWrittenWithTheContractorsSaveAlsoAfterAReload)
{
    // One edit of the list and the table contents expected once the contractor is saved.
    struct TScenariusz {
        const char* Opis;
        std::function<void(TDmQORListaKontBankowychKontr&)> Edycja;
        QString Po;
    };
    const TScenariusz scenariusze[] = {
        {"add", [](TDmQORListaKontBankowychKontr& l) { DodajKonto(l, u"11 2222 3333"_s, false, u"Nowe"_s); },
         u"2874:1:1: 5387:0:1: 3333:0:1:Nowe"_s},
        {"change",
         [](TDmQORListaKontBankowychKontr& l) {
             // Position 1 is the second fixture account, 5387; the first one must come out
             // untouched.
             ZmienKonto(l, 1, [](TDmQORKontoBankoweKontr& k) { k.UstawNazwe(u"Zmienione"_s); });
         },
         u"2874:1:1: 5387:0:1:Zmienione"_s},
        {"move the default",
         [](TDmQORListaKontBankowychKontr& l) {
             // Moving the mark takes two steps: the other rows lose theirs, with position 1 left
             // out, and then row 1 gets it. Doing just the second step would leave two rows
             // marked.
             l.UsunInneDomyslne(1);
             ZmienKonto(l, 1, [](TDmQORKontoBankoweKontr& k) { k.UstawDomyslne(true); });
         },
         u"2874:0:1: 5387:1:1:"_s},
        {"delete",
         [](TDmQORListaKontBankowychKontr& l) {
             // Deleting from the list means clearing the active flag. The row stays in the table
             // and reads "5387:0:0:" afterwards.
             ZmienKonto(l, 1, [](TDmQORKontoBankoweKontr& k) { k.UstawAktywne(false); });
         },
         u"2874:1:1: 5387:0:0:"_s},
        {"unchanged rows are not written", [](TDmQORListaKontBankowychKontr& l) { KontoWiersza(l, 1); },
         u"2874:1:1: 5387:0:1:"_s},
    };
    // The five edits run twice, first saved directly and then with a reload between edit and save;
    // both ways must end in the same table contents.
    for (const bool przeladuj : {false, true})
        for (const TScenariusz& s : scenariusze) {
            // The ten runs share one database, so each starts by undoing the last one: names
            // emptied, both accounts active and no default.
            Baza().ExecSQL(u"update KontoBankoweKontr set Nazwa = '', Aktywne = 1, Domyslne = 0"_s);
            // The lowest id is the first fixture account, which gets the default mark back.
            Baza().ExecSQL(u"update KontoBankoweKontr set Domyslne = 1 where KBKId = (select min(KBKId) from "
                           "KontoBankoweKontr)"_s);
            // Removes what the "add" run stored. It relies on the two fixture accounts having
            // consecutive ids: with ids 1 and 2 the limit is 2, and an added account 3 goes.
            Baza().ExecSQL(u"delete from KontoBankoweKontr where KBKId > (select min(KBKId) + 1 from "
                           "KontoBankoweKontr)"_s);
            auto k = Wczytany();
            TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
            l.EdycjaWPamieci = true;
            s.Edycja(l);
            // Taken before the reload, as the rows to be found again after it.
            const QString wPamieci = Wiersze(l);
            if (przeladuj) {
                // A reload (the window's F8) keeps what was edited in memory.
                l.ZachowajZmiany();
                // Reads the table again while the edits are still unsaved there, so the rows match
                // the snapshot only if the kept edits are laid over what was read.
                l.Wczytaj();
                EXPECT_EQ(Wiersze(l), wPamieci) << s.Opis;
            }
            k->Zapisz();
            EXPECT_EQ(Konta(Kontr), s.Po) << s.Opis << " reload " << przeladuj;
            // A reload shows what was saved and writes nothing more.
            auto ponownie = Wczytany();
            // Asking for the list makes it part of this record before the save, so the check
            // covers a save with a loaded but unedited list.
            ponownie->PodajListeKontBankowych();
            ponownie->Zapisz();
            EXPECT_EQ(Konta(Kontr), s.Po) << s.Opis;
        }
}

TEST_P(KontaBankoweKontrahentaTest, AStoredAccountDeletedOrRestoredInMemoryKeepsItsStateAcrossReloads)
{
    // The highest id is the second fixture account, 5387. It is marked deleted in the database
    // before the contractor is loaded.
    TDmQORKontoBankoweKontr::Usun(Baza(), Liczba(u"select max(KBKId) from KontoBankoweKontr"_s));
    auto k = Wczytany();
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    l.EdycjaWPamieci = true;
    EXPECT_EQ(l.PodajIlosc(), 1) << "the contractor's list shows active accounts";
    l.CzyOdswiezac();
    // The filter takes 0 for active accounts, 1 for deleted ones and 2 for both, so the deleted
    // account now appears as a second row.
    l.FiltrAktywne = 2;
    l.Wczytaj();
    ASSERT_EQ(l.PodajIlosc(), 2);
    TDmQORKontoBankoweKontr& usuniete = KontoWiersza(l, 1);
    // The restoring is done step by step: the flag is set on the row's record, the list's
    // remembered copy is updated from it, and then the shown row is refreshed. Nothing is written
    // to the table yet.
    usuniete.UstawAktywne(true);
    l.AktualizujZapamietane(usuniete);
    l.OdswiezWiersz(false);
    ZmienKonto(l, 0, [](TDmQORKontoBankoweKontr& konto) { konto.UstawNazwe(u"Pierwsze"_s); });
    // Each round reloads under another filter, so a row may drop out of sight and has to come back
    // with its edit. The loop ends on 2, which shows both rows for the check.
    for (int filtr : {0, 1, 2}) {
        l.CzyOdswiezac();
        l.FiltrAktywne = filtr;
        l.Wczytaj();
    }
    EXPECT_EQ(Wiersze(l), u"2874:1:1:Pierwsze 5387:0:1:"_s);
    // Shown only deleted ones, the restored account stays restored and the hidden change is written too.
    l.CzyOdswiezac();
    // The filter goes by the stored state. Account 5387 is still deleted in the table, so it is
    // shown here although its row already says active, while the renamed 2874 is hidden.
    l.FiltrAktywne = 1;
    l.Wczytaj();
    EXPECT_EQ(Wiersze(l), u"5387:0:1:"_s);
    k->Zapisz();
    EXPECT_EQ(Konta(Kontr), u"2874:1:1:Pierwsze 5387:0:1:"_s);
}

TEST_P(KontaBankoweKontrahentaTest, KeptEditsHiddenByTheFiltersAreWrittenAsUpdatesOfTheirAccounts)
{
    auto k = Wczytany();
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    l.EdycjaWPamieci = true;
    // Takes position 2, after the two stored accounts, and exists in memory alone until the
    // contractor is saved.
    DodajKonto(l, u"11 2222"_s, false, u"Nowe"_s);
    ZmienKonto(l, 1, [](TDmQORKontoBankoweKontr& konto) { konto.UstawNazwe(u"Zmienione"_s); });
    // A context filter on the bank name hides the new account and the changed one.
    auto filtr = std::make_unique<TQORFiltrKontekstowy>();
    filtr->PolaTekstowe.Dodaj(u"NazwaBanku"_s, u"Nazwa banku"_s, true);
    filtr->FiltrowanieTekstu.SetSekwencja(u"Bank"_s);
    l.FiltryKontekstowe.push_back(std::move(filtr));
    // Gives the first account the bank directly in the table, so it is the one row that passes the
    // filter. The other two have no bank name to match.
    Baza().ExecSQL(u"update KontoBankoweKontr set BankId = (select min(BankId) from Bank) where Numer = :N"_s,
                   {{u"N"_s, Numer1}});
    l.CzyOdswiezac();
    l.Wczytaj();
    EXPECT_TRUE(l.FiltrKontekstowyUzyty);
    EXPECT_EQ(Wiersze(l), u"2874:1:1:"_s) << "the kept new account does not come back under the filter";
    // Hidden edits still count as changes; otherwise a caller asking this before closing would
    // lose them.
    EXPECT_TRUE(l.CzySaZmiany());
    k->Zapisz();
    // The changed account keeps its place by id and the new one comes last, three rows in total. A
    // fourth would mean that the hidden change had been inserted as a new account.
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:Zmienione 2222:0:1:Nowe"_s)
        << "the changed account updated, never inserted twice";
    // Both stores of kept edits are emptied by the successful save.
    EXPECT_TRUE(l.NoweKonta.empty());
    EXPECT_TRUE(l.ZmienioneKonta.empty());
}

TEST_P(KontaBankoweKontrahentaTest, TheLinkedAccountTravelsWithCopiesAndReloads)
{
    // Type 1 is the VAT type. The second account becomes the one that the first can be linked to.
    Baza().ExecSQL(u"update KontoBankoweKontr set Typ = 1, Domyslne = 0 where Numer = :N"_s,
                   {{u"N"_s, Numer2}});
    const int vat = Liczba(u"select max(KBKId) from KontoBankoweKontr"_s);
    auto k = Wczytany();
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    l.EdycjaWPamieci = true;
    TDmQORKontoBankoweKontr& zwykle = KontoWiersza(l, 0);
    // The copy is taken before the link is set, so it holds the old value, -1 for no link, and
    // serves as the state to go back to.
    auto kopia = l.KopiujKonto(zwykle);
    zwykle.UstawPowKBKId(vat);
    EXPECT_EQ(kopia->PodajPowKBKId(), -1);
    // Copies from the second argument into the first, so the edited row takes the old values back.
    TDmQORListaKontBankowychKontr::PrzepiszKonto(zwykle, *kopia);
    EXPECT_EQ(zwykle.PodajPowKBKId(), -1) << "a cancelled edit gives the old link back";
    // The same link is now set as an accepted edit, which has to outlive the reload and reach the
    // table.
    ZmienKonto(l, 0, [&](TDmQORKontoBankoweKontr& konto) { konto.UstawPowKBKId(vat); });
    l.CzyOdswiezac();
    l.Wczytaj();
    EXPECT_EQ(KontoWiersza(l, 0).PodajPowKBKId(), vat) << "a reload keeps the chosen link";
    k->Zapisz();
    EXPECT_EQ(Liczba(u"select PowKBKId from KontoBankoweKontr where Numer = :N"_s, {{u"N"_s, Numer1}}), vat);
}

TEST_P(KontaBankoweKontrahentaTest, ANewContractorsAccountsAreWrittenWithItsNewId)
{
    // This contractor has no id until the save, so its rows cannot carry an owner's id while they
    // are edited.
    auto k = Nowy();
    k->UstawNazwa(u"Nowak"_s);
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    EXPECT_EQ(l.PodajIlosc(), 0);
    l.EdycjaWPamieci = true;
    DodajKonto(l, Numer1, true); // another contractor's number is free
    DodajKonto(l, u"11 2222"_s);
    l.CzyOdswiezac();
    l.Wczytaj();
    EXPECT_EQ(l.PodajIlosc(), 2) << "a new contractor's list reads nothing but keeps its new rows";
    const int id = k->Zapisz();
    // The number 2874 now stands under both contractors, and the second string shows that the
    // first contractor's accounts were not touched.
    EXPECT_EQ(Konta(id), u"2874:1:1: 2222:0:1:"_s);
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:"_s);
    EXPECT_GT(KontoWiersza(l, 0).PodajId(), 0) << "the rows take their ids after the save";
}

TEST_P(KontaBankoweKontrahentaTest, AnAccountRefusedWithItsNumberRollsTheWholeContractorBack)
{
    // Leaves one active row in the list, while the deleted account still holds its number within
    // this contractor.
    TDmQORKontoBankoweKontr::Usun(Baza(), Liczba(u"select max(KBKId) from KontoBankoweKontr"_s));
    auto k = Wczytany();
    k->UstawNazwa(u"Kowalski-Nowak"_s);
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    // Position 1 is the row about to be added. Clearing the marks first takes the default from row
    // 0, a change that must also be undone when the save fails.
    l.UsunInneDomyslne(1);
    // The deleted account's number as it is stored: refused by the record's own check.
    DodajKonto(l, Numer2, true);
    // Code 3000 stands for a number the contractor already has, counting deleted accounts.
    EXPECT_EQ(TestLiczb::KodBledu([&] { k->Zapisz(); }), 3000);
    // The new name was part of the same save, so finding the old one proves that the contractor's
    // own row was rolled back along with the accounts.
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where Nazwa = 'Kowalski'"_s), 1);
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:0:"_s);
    // The rows stay as they were, so the operator can mend the number and save again.
    ASSERT_EQ(l.PodajIlosc(), 2);
    // The row must still count as new after the failure, so that the next save inserts it instead
    // of updating an account that does not exist.
    EXPECT_TRUE(KontoWiersza(l, 1).CzyNowy());
    ZmienKonto(l, 1, [](TDmQORKontoBankoweKontr& konto) { konto.UstawNumer(u"11 2222"_s); });
    k->Zapisz();
    // The second save writes the whole edit, including the cleared mark of 2874 that the first
    // attempt rolled back.
    EXPECT_EQ(Konta(Kontr), u"2874:0:1: 5387:0:0: 2222:1:1:"_s);
}

// The database refuses a statement of the contractor's save after its accounts were written: the accounts
// and the old default are as they were, and the list still holds the edits, so the next save writes them.
TEST_P(KontaBankoweKontrahentaTest, AContractorSaveRefusedAfterItsAccountsKeepsTheListsEditsForTheNextSave)
{
    auto k = Wczytany();
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    l.EdycjaWPamieci = true;
    // Position 2 is given before the row exists; the next line adds the new default account there.
    l.UsunInneDomyslne(2);
    DodajKonto(l, u"11 2222"_s, true);
    ZmienKonto(l, 1, [](TDmQORKontoBankoweKontr& konto) { konto.UstawNazwe(u"Zmienione"_s); });
    // Makes the database refuse the matching insert into Zmiana, which the contractor's save
    // reaches after it has written the accounts.
    OdmowZapisu(u"Zmiana"_s, u"new.Akcja = 304"_s);
    EXPECT_ANY_THROW(k->Zapisz());
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:"_s);
    ZezwolNaZapis(u"Zmiana"_s);
    k->Zapisz();
    EXPECT_EQ(Konta(Kontr), u"2874:0:1: 5387:0:1:Zmienione 2222:1:1:"_s);
    EXPECT_FALSE(KontoWiersza(l, 2).CzyNowy()) << "the new row takes its id once the save went through";
    // A further save finds the new row with its id, so the table stays at three accounts. A row
    // still taken for new would make a fourth.
    k->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from KontoBankoweKontr"_s), 3);
}

TEST_P(KontaBankoweKontrahentaTest, TheListAnswersWhetherANumberIsTakenAndWhetherAnotherAccountIsTheDefault)
{
    auto k = Wczytany();
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    DodajKonto(l, u"11 2222"_s);
    // Pozycja is the row being edited, whose own number does not count against it; -1 stands for
    // an account not yet in the list.
    struct TPrzypadek {
        QString Numer;
        int Pozycja;
        bool Unikalny;
    };
    // The new row "11 2222" sits at position 2, so its digits are taken when asked for row 1 and
    // free when asked for row 2 itself.
    const TPrzypadek przypadki[] = {
        {u"61109010140000071219812874"_s, 0, true},          // the edited row's own stored account
        {u"pl61-1090-1014-0000-0712-1981-2874"_s, 1, false}, // another row's, with hyphens
        {Numer2, -1, false},                                 // a stored account's, for a new account
        {u"2711402004000030020135 5387"_s, 0, false},
        // The rows compare digits only: with or without country letters it is the same number.
        {u"PL27 1140 2004 0000 3002 0135 5387"_s, 0, false},
        {u"61 1090 1014 0000 0712 1981 2874"_s, 1, false},
        {u"112222"_s, 1, false}, // a new row's
        {u"112222"_s, 2, true},
        {u"99 9999"_s, -1, true},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(l.CzyNumerUnikalny(true, p.Numer, p.Pozycja), p.Unikalny)
            << p.Numer.toStdString() << " " << p.Pozycja;

    // The stored default counts even with its mark cleared in memory; clearing writes nothing.
    EXPECT_FALSE(l.CzyInneDomyslne(0));
    // The argument is the row left out of the question: the stored default is row 0, so there is
    // another default for row 1 but none for row 0.
    EXPECT_TRUE(l.CzyInneDomyslne(1));
    // No row is spared but position 2, so row 0 loses its mark in memory while the table keeps it.
    l.UsunInneDomyslne(2);
    EXPECT_FALSE(KontoWiersza(l, 0).CzyDomyslne());
    EXPECT_FALSE(l.CzyDomyslne()) << "the row shows the cleared mark";
    EXPECT_TRUE(l.CzyInneDomyslne(1));
    EXPECT_FALSE(l.CzyInneDomyslne(0));
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:"_s);
    // The bank of a number: digits only, so the stored "PL61 ..." answers for the same digits without letters.
    const int bank = Liczba(u"select min(BankId) from Bank"_s);
    // Set on the row in memory and not saved, so the answer below comes from the list's rows.
    KontoWiersza(l, 0).UstawBankId(bank);
    EXPECT_EQ(l.PodajBankIdKonta(u"61-1090-1014-0000-0712-1981-2874"_s), bank);
    EXPECT_EQ(l.PodajBankIdKonta(u"99 9999"_s), -1);
    // A stored number: spaces removed and letter case ignored, nothing else.
    const int pierwsze = Liczba(u"select min(KBKId) from KontoBankoweKontr"_s);
    EXPECT_EQ(l.PodajIdKontaONumerze(Kontr, u"pl61109010140000071219812874"_s), pierwsze);
    EXPECT_EQ(l.PodajIdKontaONumerze(Kontr, u"PL61-1090-1014-0000-0712-1981-2874"_s), -1);
    EXPECT_EQ(l.PodajIdKontaONumerze(Kontr, u"61109010140000071219812874"_s), -1);
    // Receives the id of the account that holds the number when the answer is that it is not free.
    int id = 0;
    EXPECT_FALSE(TDmQORListaKontBankowychKontr::CzyNumerWolny(Wykazy(), Kontr,
                                                              u"PL 6110 9010 1400 0007 1219 8128 74"_s, &id));
    EXPECT_EQ(id, pierwsze);
}

TEST_P(KontaBankoweKontrahentaTest, FiltersOrderAndTextsOfTheRows)
{
    const int bank = Liczba(u"select min(BankId) from Bank"_s);
    // Znaczenie 0 keeps the euro from being the home currency, so the fixture accounts stay in PLN
    // and the currency filter can tell them apart.
    Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('EUR', 'Euro', 0)"_s);
    const int euro = Liczba(u"select max(WalId) from Waluta"_s);
    auto drugi = Nowy();
    drugi->UstawNazwa(u"Zieliński"_s);
    const int kontr2 = drugi->Zapisz();
    // Kontr: A default, B; kontr2: C VAT in the bank on the white list in euro, D deleted.
    Baza().ExecSQL(u"update KontoBankoweKontr set Nazwa = 'A' where Numer = :N"_s, {{u"N"_s, Numer1}});
    Baza().ExecSQL(u"update KontoBankoweKontr set Nazwa = 'B' where Numer = :N"_s, {{u"N"_s, Numer2}});
    // Written straight to the table, which sets every filtered column at once without the checks
    // of a save. The names A to D follow the order of ids.
    Baza().ExecSQL(u"insert into KontoBankoweKontr (Numer, KontrId, Nazwa, Typ, Domyslne, Aktywne, WykazVat, "
                   "BankId, WalId) values ('33', :K, 'C', 1, 0, 1, 1, :B, :W)"_s,
                   {{u"K"_s, kontr2}, {u"B"_s, bank}, {u"W"_s, euro}});
    Baza().ExecSQL(u"insert into KontoBankoweKontr (Numer, KontrId, Nazwa, Typ, Domyslne, Aktywne, WykazVat, "
                   "WalId) values ('44', :K, 'D', 0, 1, 0, 0, :W)"_s,
                   {{u"K"_s, kontr2}, {u"W"_s, euro}});
    auto l = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy());
    // Holds the list variable by reference, so it reads whichever list was last put there, and
    // takes the names from the query in its sorted order.
    const auto nazwy = [&] {
        l->Wczytaj();
        QStringList n;
        for (l->Query->First(); !l->Query->GetEof(); l->Query->Next())
            n << l->Query->FieldByName(u"Nazwa"_s).GetAsString();
        return n.join(u',');
    };
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TDmQORListaKontBankowychKontr&)> Ustaw;
        QString Nazwy;
    };
    // Except where a case says otherwise the list shows active accounts by id, which is why the
    // second contractor gives C and not D.
    const TPrzypadek przypadki[] = {
        {"active, by id", [](auto&) {}, u"A,B,C"_s},
        {"deleted", [](auto& l) { l.FiltrAktywne = 1; }, u"D"_s},
        {"all", [](auto& l) { l.FiltrAktywne = 2; }, u"A,B,C,D"_s},
        {"one contractor", [&](auto& l) { l.FiltrKontrId = kontr2; }, u"C"_s},
        {"a new contractor", [](auto& l) { l.NowyKontrahent = true; }, u""_s},
        {"VAT type", [](auto& l) { l.FiltrTyp = 1; }, u"C"_s},
        {"the bank", [&](auto& l) { l.FiltrBankId = bank; }, u"C"_s},
        {"the white list", [](auto& l) { l.FiltrWykazVat = 1; }, u"C"_s},
        {"no filter at 0 and -1",
         [](auto& l) {
             // A type of 0 switches the filter off and does not ask for ordinary accounts; the
             // other two filters are off at -1.
             l.FiltrTyp = 0;
             l.FiltrWykazVat = -1;
             l.FiltrBankId = -1;
         },
         u"A,B,C"_s},
        {"by description descending",
         [](auto& l) {
             // The field name is accepted in lower case too.
             l.UstawPoleSortowania(u"nazwa"_s);
             l.Rosnaco = false;
         },
         u"C,B,A"_s},
        {"the default first, then descending",
         [](auto& l) {
             // Both defaults, D and A, come before the rest, and the descending order holds within
             // each group: D,A and then C,B.
             l.FiltrAktywne = 2;
             l.DomyslneNaPoczatku = true;
             l.UstawPoleSortowania(u"Nazwa"_s);
             l.Rosnaco = false;
         },
         u"D,A,C,B"_s},
        {"by contractor name",
         [](auto& l) {
             // Zieliński comes before Kowalski in descending order. A and B share a contractor and
             // follow in id order.
             l.UstawPoleSortowania(u"NazwaKontrahenta"_s);
             l.Rosnaco = false;
         },
         u"C,A,B"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        // A new list for each case keeps the filters and sorting of one case out of the next.
        l = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy());
        p.Ustaw(*l);
        EXPECT_EQ(nazwy(), p.Nazwy) << p.Opis;
    }
    EXPECT_FALSE(l->CzyPoleSortowania(u"Typ"_s));

    // Context filters on the derived columns search their source tables.
    const struct {
        const char* Pole;
        QString Tekst;
        QString Nazwy;
    } kontekstowe[] = {
        {"NazwaBanku", u"Bank"_s, u"C"_s},
        {"KodWaluty", u"EUR"_s, u"C"_s},
        {"NazwaKontrahenta", u"Kowal"_s, u"A,B"_s},
    };
    for (const auto& f : kontekstowe) {
        // The filter used flag is checked on a new list, so it cannot be left over from the field
        // before.
        l = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy());
        auto filtr = std::make_unique<TQORFiltrKontekstowy>();
        filtr->PolaTekstowe.Dodaj(QString::fromLatin1(f.Pole), QString(), true);
        filtr->FiltrowanieTekstu.SetSekwencja(f.Tekst);
        l->FiltryKontekstowe.push_back(std::move(filtr));
        EXPECT_EQ(nazwy(), f.Nazwy) << f.Pole;
        EXPECT_TRUE(l->FiltrKontekstowyUzyty);
    }

    // The shown texts.
    l = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy());
    // Shows both accounts of the second contractor, C at position 0 and D at position 1.
    l->FiltrAktywne = 2;
    l->FiltrKontrId = kontr2;
    l->Wczytaj();
    const auto teksty = [&] {
        QStringList t;
        for (const char* pole :
             {"Typ", "Domyslne", "WykazVat", "KodWaluty", "NazwaBanku", "NazwaKontrahenta"})
            t << l->Query->FieldByName(QString::fromLatin1(pole)).GetDisplayText();
        return t.join(u'|');
    };
    l->UstawPozycje(0);
    EXPECT_EQ(teksty(), u"VAT|nie|tak|EUR|Bank|Zieliński"_s);
    EXPECT_EQ(l->PodajOpis(), u"33"_s);
    // D has no bank, so its bank name is empty and two bars stand side by side.
    l->UstawPozycje(1);
    EXPECT_EQ(teksty(), u"zwykłe|tak|nie|EUR||Zieliński"_s);
    // A type without a name and a null flag both give an empty text rather than a number or "nie".
    l->Query->FieldByName(u"Typ"_s).SetAsInteger(5);
    l->Query->FieldByName(u"Domyslne"_s).SetNull();
    EXPECT_EQ(l->Query->FieldByName(u"Typ"_s).GetDisplayText(), QString());
    EXPECT_EQ(l->Query->FieldByName(u"Domyslne"_s).GetDisplayText(), QString());
}

TEST_P(KontaBankoweKontrahentaTest, AnAccountWithoutACurrencyCannotBeShownInARow)
{
    auto l = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy());
    l->Wczytaj();
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    konto->Nowy();
    konto->UstawNumer(u"11"_s);
    // Has to follow Nowy, since a new account starts with the home currency.
    konto->UstawWalId(-1);
    // The refusal comes when the row is added, before any save. The record is moved into the call,
    // so the list takes it over.
    EXPECT_EQ(TestLiczb::KodBledu([&] { l->DodajWiersz(std::move(konto)); }), 3004);
}

TEST_P(KontaBankoweKontrahentaTest, AShopCopyLoadedAfterAContractorStartsWithNoneOfItsAccounts)
{
    Baza().ExecSQL(u"insert into SklepKontr (SklepId, SklepKontrId, Nazwa, Osoba, Aktywny, Staly, Dostawca, Odbiorca,"
                   " Producent) values (40, 77, 'Kopia', 0, 1, 1, 0, 1, 0)"_s);
    auto k = Wczytany();
    ASSERT_EQ(k->PodajListeKontBankowych().PodajIlosc(), 2);
    // The same record object is loaded a second time. Rows left in its list would be saved under
    // the copy's new id.
    k->WczytajKopieSklepu(40, 77, true);
    EXPECT_EQ(k->PodajListeKontBankowych().PodajIlosc(), 0);
    const int kopia = k->Zapisz();
    EXPECT_EQ(Konta(kopia), QString());
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:"_s);
}

// The record's two hooks of its account list: an account taken away takes the contractor's own bank and number
// with it when they are its, and only a VAT payer with a NIP may have accounts of the VAT white list.
TEST_P(KontaBankoweKontrahentaTest, TheListsHooksKeepTheContractorsBankAndNumberAndItsWhiteListRight)
{
    // Porownaj says whether the removed number has to match the contractor's own before its bank
    // and number are cleared.
    struct TUsuniecie {
        bool Porownaj;
        QString Numer;
        bool Czysci;
    };
    // The first number equals the contractor's own apart from blanks and letter case, so it clears
    // both fields. Numer2 differs and clears them when no comparison is asked for.
    for (const TUsuniecie& u : {TUsuniecie{true, u"pl6110901014000007121981 2874"_s, true},
                                TUsuniecie{true, Numer2, false}, TUsuniecie{false, Numer2, true}}) {
        auto k = Wczytany();
        k->UstawBank(u"Bank"_s);
        k->UstawKonto(Numer1);
        k->PodajListeKontBankowych().OnUsunieciuKonta(u.Porownaj, u.Numer);
        EXPECT_EQ(k->PodajKonto().isEmpty(), u.Czysci) << u.Numer.toStdString();
        EXPECT_EQ(k->PodajBank().isEmpty(), u.Czysci) << u.Numer.toStdString();
    }
    // Status goes into description 130 of the contractor, and Moze is the expected answer of the
    // hook.
    struct TWykaz {
        QString Status;
        QString Nip;
        bool Moze;
    };
    // An empty status and "2" allow white list accounts, "0" does not, and a NIP of blanks counts
    // as none whatever the status "1" would give.
    for (const TWykaz& w : {TWykaz{QString(), u"5260250274"_s, true}, TWykaz{u"2"_s, u"5260250274"_s, true},
                            TWykaz{u"0"_s, u"5260250274"_s, false}, TWykaz{u"1"_s, u"  "_s, false}}) {
        auto k = Wczytany();
        k->UstawOpis(130, w.Status);
        k->UstawNIP(w.Nip);
        EXPECT_EQ(k->PodajListeKontBankowych().OnCzyCzynnyPodatnikVat(), w.Moze) << w.Status.toStdString();
    }
}

} // namespace
