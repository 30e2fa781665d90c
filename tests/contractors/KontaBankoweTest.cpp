/*
 * Checks the records of single bank accounts, the firm's own and the contractors', by saving them
 * and reading the tables back. The save of either kind is tested for the order of its refusals,
 * for keeping one default account and for the entries it leaves in the change log. An own default
 * account also puts its bank name and number into the configuration, so those tests follow the
 * values and the change stamps there. The two kinds differ in how a number is held: a deleted own
 * account frees its number, while a deleted contractor account keeps it.
 */
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "framework/QORWDError.h"
#include "platform/qordb/QORTransakcja.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/framework/TestLiczb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// A database with the home currency, two banks and one contractor; accounts of the firm and of contractors
// are saved through their records.
class KontaBankoweTest : public KontrahentBazaTest
{
protected:
    // The ids are read back as the highest in each table right after the insert, which holds
    // because nothing else writes to this database in between. Two banks are needed to see the
    // configured bank name change with the default account.
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        Pln = Liczba(u"select max(WalId) from Waluta"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank Alfa', 10203040)"_s);
        Alfa = Liczba(u"select max(BankId) from Bank"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank Beta', 10901014)"_s);
        Beta = Liczba(u"select max(BankId) from Bank"_s);
        auto k = Nowy();
        k->UstawNazwa(u"Kowalski"_s);
        Kontr = k->Zapisz();
    }

    // Returns the account unsaved, so a test can spoil a field first. The currency is not set
    // here, because a new record already has the home one.
    TDmQORWDBase::TModul<TDmQORKontoBankowe> Wlasne(const QString& numer, int bankId, bool domyslne = false,
                                                    int typ = 0)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
        k->UstawNumer(numer);
        k->UstawBankId(bankId);
        k->UstawDomyslne(domyslne);
        k->UstawTyp(typ);
        return k;
    }
    // Leaves the bank unset, so accounts made this way appear with B=-1 in the change log.
    TDmQORWDBase::TModul<TDmQORKontoBankoweKontr> Kontrahenta(const QString& numer, bool domyslne = false)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
        k->UstawNumer(numer);
        k->UstawKontrId(Kontr);
        k->UstawDomyslne(domyslne);
        return k;
    }
    // A missing entry gives "<brak>", which keeps it apart from an entry holding an empty text.
    QString Firma(const QString& nazwa)
    {
        auto q = Otworz(u"select ParWartosc from Konfig where ParGrupa = 'Firma' and ParNazwa = :N"_s,
                        {{u"N"_s, nazwa}});
        return q->IsEmpty() ? u"<brak>"_s : q->FieldByName(u"ParWartosc"_s).GetAsString();
    }
    // Counts the marks that a configuration change leaves. The tests delete them first and then
    // count what a single save adds.
    int Stemple() { return Liczba(u"select count(*) from Konfig where ParGrupa = 'ZmianyKonfiguracji'"_s); }
    // The default marks of the table's rows in id order, "1" or "0" each.
    QString Domyslne(const QString& tabela)
    {
        // The two tables name their id column differently. The table name goes straight into the
        // statement, so it must be one of the two known names.
        const QString id = tabela == u"KontoBankowe"_s ? u"KBId"_s : u"KBKId"_s;
        auto q = Otworz(u"select Domyslne from "_s + tabela + u" order by "_s + id);
        QString wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik += q->FieldByName(u"Domyslne"_s).GetAsString();
        return wynik;
    }

    int Pln = -1, Alfa = -1, Beta = -1, Kontr = -1;
};

TRELVO_NA_OBU_SILNIKACH(KontaBankoweTest);

TEST_P(KontaBankoweTest, AnOwnAccountIsRefusedInTheChecksOrderAndARefusalWritesNothing)
{
    // An active account of the VAT type; its number must be refused to an ordinary account as
    // well.
    const int vat = Wlasne(u"11 1111"_s, Alfa, false, 1)->Zapisz();
    const int usuniete = Wlasne(u"22 2222"_s, Alfa)->Zapisz();
    TDmQORKontoBankowe::Usun(Baza(), usuniete);
    // Both counts are taken before the refused saves, so a row or a log entry left behind by one
    // of them would show.
    const int liczba = Liczba(u"select count(*) from KontoBankowe"_s);
    const int zmiany = ZmianyTabeli(TDmQORKontoBankowe::TabelaZmian).size();
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TDmQORKontoBankowe&)> Ustaw;
        int Kod;
    };
    // Cases with several faults fix the order of the checks: without currency and bank the answer
    // is 2987, and 2988 comes once the currency is there.
    const TPrzypadek przypadki[] = {
        {"blank number", [](TDmQORKontoBankowe& k) { k.UstawNumer(u"   "_s); }, 2986},
        // The blank number is found before the missing currency and bank.
        {"blank number first",
         [](TDmQORKontoBankowe& k) {
             k.UstawNumer(u""_s);
             k.UstawWalId(-1);
             k.UstawBankId(-1);
         },
         2986},
        {"no currency",
         [](TDmQORKontoBankowe& k) {
             k.UstawWalId(-1);
             k.UstawBankId(-1);
         },
         2987},
        {"no bank", [](TDmQORKontoBankowe& k) { k.UstawBankId(-1); }, 2988},
        {"number of an active account of the other type",
         [](TDmQORKontoBankowe& k) { k.UstawNumer(u"11 1111"_s); }, 2989},
        {"no such bank", [this](TDmQORKontoBankowe& k) { k.UstawBankId(Beta + 100); }, 2990},
        {"no such currency", [this](TDmQORKontoBankowe& k) { k.UstawWalId(Pln + 100); }, 2991},
        {"no such linked account", [](TDmQORKontoBankowe& k) { k.UstawPowKBId(999); }, 2992},
    };
    for (const TPrzypadek& p : przypadki) {
        // Marked as default on purpose: if a refused save had got as far as the configuration, an
        // account number would stand there afterwards.
        auto k = Wlasne(u"33 3333"_s, Alfa, true);
        p.Ustaw(*k);
        EXPECT_EQ(TestLiczb::KodBledu([&] { k->Zapisz(); }), p.Kod) << p.Opis;
    }
    EXPECT_EQ(Liczba(u"select count(*) from KontoBankowe"_s), liczba);
    EXPECT_EQ(ZmianyTabeli(TDmQORKontoBankowe::TabelaZmian).size(), zmiany);
    EXPECT_EQ(Firma(u"Konto"_s), u"<brak>"_s);

    // A deleted account's number is free again, and an account keeps its own number on an update.
    auto k = Wlasne(u"22 2222"_s, Alfa);
    // Links to an account that exists, the opposite of the 2992 case above.
    k->UstawPowKBId(vat);
    const int id = k->Zapisz();
    k->Wczytaj(id);
    EXPECT_EQ(k->PodajPowKBId(), vat);
    EXPECT_EQ(k->PodajWalId(), Pln);
    k->UstawNazwe(u"Rachunek"_s);
    // The number is in the table already, but under this account's own id, so the update passes.
    EXPECT_NO_THROW(k->Zapisz());
}

TEST_P(KontaBankoweTest, TheOwnDefaultAccountIsTheOnlyOneAndItsBankAndNumberStandInTheConfiguration)
{
    // A VAT account may be the default too and fills the configuration like an ordinary one.
    const int vat = Wlasne(u"11 1111"_s, Alfa, true, 1)->Zapisz();
    EXPECT_EQ(Firma(u"Bank"_s), u"Bank Alfa"_s);
    EXPECT_EQ(Firma(u"Konto"_s), u"11 1111"_s);
    const int zwykle = Wlasne(u"22 2222"_s, Beta)->Zapisz();
    EXPECT_EQ(Domyslne(u"KontoBankowe"_s), u"10"_s) << "an account without the mark leaves the others alone";

    // Removes the stamps of the earlier saves, so the count below belongs to the next save alone.
    Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'ZmianyKonfiguracji'"_s);
    auto k = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    k->Wczytaj(zwykle);
    k->UstawDomyslne(true);
    k->Zapisz();
    EXPECT_EQ(Domyslne(u"KontoBankowe"_s), u"01"_s) << "the VAT account loses the mark too";
    EXPECT_EQ(Firma(u"Bank"_s), u"Bank Beta"_s);
    EXPECT_EQ(Firma(u"Konto"_s), u"22 2222"_s);
    // The bank and the number both changed, yet the save leaves one stamp.
    EXPECT_EQ(Stemple(), 1);

    // Saving it again with the same bank and number leaves the configuration and its stamp alone.
    Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'ZmianyKonfiguracji'"_s);
    k->UstawNazwe(u"Główne"_s);
    k->Zapisz();
    EXPECT_EQ(Stemple(), 0);
    // Here the number alone differs; the configuration follows it and is stamped once more.
    k->UstawNumer(u"22 2223"_s);
    k->Zapisz();
    EXPECT_EQ(Firma(u"Konto"_s), u"22 2223"_s);
    EXPECT_EQ(Firma(u"Bank"_s), u"Bank Beta"_s);
    EXPECT_EQ(Stemple(), 1);

    // Deleting keeps the mark and the configuration.
    TDmQORKontoBankowe::Usun(Baza(), zwykle);
    // The VAT account was never deleted. Restoring it gives it no default mark and still adds its
    // entry to the log.
    TDmQORKontoBankowe::Przywroc(Baza(), vat);
    EXPECT_EQ(Domyslne(u"KontoBankowe"_s), u"01"_s);
    EXPECT_EQ(Firma(u"Konto"_s), u"22 2223"_s);
    // The log has 295 for an insert, 296 for an update, 297 for a delete and 298 for a restore.
    // The texts hold the values just saved: currency, bank, default mark, type and number. The VAT
    // account losing its mark gets no entry of its own, which is why there are three updates and
    // not four.
    EXPECT_EQ(ZmianyTabeli(TDmQORKontoBankowe::TabelaZmian),
              (QStringList{u"295:%1:/W=%2/B=%3/D=1/T=1/S=/11 1111"_s.arg(vat).arg(Pln).arg(Alfa),
                           u"295:%1:/W=%2/B=%3/D=0/T=0/S=/22 2222"_s.arg(zwykle).arg(Pln).arg(Beta),
                           u"296:%1:/W=%2/B=%3/D=1/T=0/S=/22 2222"_s.arg(zwykle).arg(Pln).arg(Beta),
                           u"296:%1:/W=%2/B=%3/D=1/T=0/S=/22 2222"_s.arg(zwykle).arg(Pln).arg(Beta),
                           u"296:%1:/W=%2/B=%3/D=1/T=0/S=/22 2223"_s.arg(zwykle).arg(Pln).arg(Beta),
                           u"297:%1:"_s.arg(zwykle), u"298:%1:"_s.arg(vat)}));
}

TEST_P(KontaBankoweTest, AFailedSaveOfADefaultOwnAccountKeepsTheOldDefaultAndConfiguration)
{
    Wlasne(u"11 1111"_s, Alfa, true)->Zapisz();
    {
        // The outer transaction encloses the account's save, so leaving the block without a commit
        // undoes the save although it succeeded.
        TQORTransakcja transakcja(Baza());
        auto k = Wlasne(u"22 2222"_s, Beta, true);
        k->Zapisz();
        // Inside the transaction the mark has already moved, which shows that there is something
        // to roll back.
        EXPECT_EQ(Domyslne(u"KontoBankowe"_s), u"01"_s);
        // Leaving without committing stands for a later step of the same save failing.
    }
    // The second row is gone, and the first has its mark and its place in the configuration again.
    EXPECT_EQ(Domyslne(u"KontoBankowe"_s), u"1"_s);
    EXPECT_EQ(Firma(u"Konto"_s), u"11 1111"_s);
}

TEST_P(KontaBankoweTest, OwnAccountLookUpsCountWhatTheirCallersAsk)
{
    EXPECT_FALSE(TDmQORKontoBankowe::CzyJestDomyslne(Wykazy()));
    const int vat = Wlasne(u"11 1111"_s, Alfa, true, 1)->Zapisz();
    EXPECT_FALSE(TDmQORKontoBankowe::CzyJestDomyslne(Wykazy())) << "a VAT account is no default";
    // An ordinary default account linked to the VAT one, so the same pair serves both look-ups.
    auto k = Wlasne(u"22 2222"_s, Alfa, true);
    k->UstawPowKBId(vat);
    const int zwykle = k->Zapisz();
    EXPECT_TRUE(TDmQORKontoBankowe::CzyJestDomyslne(Wykazy()));
    TDmQORKontoBankowe::Usun(Baza(), zwykle);
    // The mark stays on a deleted account, but the look-up wants an active one.
    EXPECT_FALSE(TDmQORKontoBankowe::CzyJestDomyslne(Wykazy()));
    EXPECT_TRUE(TDmQORKontoBankowe::CzyJestPowiazane(Wykazy(), vat)) << "a deleted account still links";
    EXPECT_FALSE(TDmQORKontoBankowe::CzyJestPowiazane(Wykazy(), zwykle));

    // The contractor refers to the firm's account through a description of kind 7 that holds the
    // number as text.
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 7, '22 2222')"_s,
                   {{u"K"_s, Kontr}});
    EXPECT_EQ(TDmQORKontoBankowe::PodajLiczbeKontrahentow(Wykazy(), u"22 2222"_s), 1);
    // The text is compared as it stands: the same digits without the blank match no contractor.
    EXPECT_EQ(TDmQORKontoBankowe::PodajLiczbeKontrahentow(Wykazy(), u"222222"_s), 0);
    // A type without a name is shown as its number.
    for (const auto& [typ, nazwa] : {std::pair{0, u"zwykłe"_s}, {1, u"VAT"_s}, {2, u"2"_s}, {-1, u"-1"_s}})
        EXPECT_EQ(TDmQORKontoBankowe::PodajNazweTypu(typ), nazwa);
}

TEST_P(KontaBankoweTest, AContractorAccountIsRefusedInTheChecksOrderAndARefusalWritesNothing)
{
    // Saved and then deleted, so that the 3000 case below meets a number held by an inactive
    // account.
    const int usuniete = Kontrahenta(u"PL61 1090 1014 0000 0712 1981 2874"_s)->Zapisz();
    TDmQORKontoBankoweKontr::Usun(Baza(), usuniete);
    const int liczba = Liczba(u"select count(*) from KontoBankoweKontr"_s);
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TDmQORKontoBankoweKontr&)> Ustaw;
        int Kod;
    };
    // The first two cases also lack a contractor, yet they give 2986 and 2987: the number is
    // checked first, then the currency, then the owner.
    const TPrzypadek przypadki[] = {
        {"blank number",
         [](TDmQORKontoBankoweKontr& k) {
             k.UstawNumer(u"  "_s);
             k.UstawKontrId(-1);
         },
         2986},
        {"no currency",
         [](TDmQORKontoBankoweKontr& k) {
             k.UstawWalId(-1);
             k.UstawKontrId(-1);
         },
         2987},
        {"no contractor", [](TDmQORKontoBankoweKontr& k) { k.UstawKontrId(-1); }, 2999},
        // A deleted account holds its number, compared as stored.
        {"number of a deleted account",
         [](TDmQORKontoBankoweKontr& k) { k.UstawNumer(u"PL61 1090 1014 0000 0712 1981 2874"_s); }, 3000},
        {"no such bank", [](TDmQORKontoBankoweKontr& k) { k.UstawBankId(999); }, 2990},
        {"no such currency", [](TDmQORKontoBankoweKontr& k) { k.UstawWalId(999); }, 2991},
        {"no such linked account", [](TDmQORKontoBankoweKontr& k) { k.UstawPowKBKId(999); }, 2992},
    };
    for (const TPrzypadek& p : przypadki) {
        // Each case starts from a valid default account, so the one spoiled field explains the
        // refusal.
        auto k = Kontrahenta(u"11 2222"_s, true);
        p.Ustaw(*k);
        EXPECT_EQ(TestLiczb::KodBledu([&] { k->Zapisz(); }), p.Kod) << p.Opis;
    }
    EXPECT_EQ(Liczba(u"select count(*) from KontoBankoweKontr"_s), liczba);

    // The refusals describe themselves in the record's own words.
    for (const auto& [kod, opis] : std::initializer_list<std::pair<int, QString>>{
             {2986, u"Nie można zapisać konta z pustym numerem"_s},
             {2987, u"Nie można zapisać konta bez ustawienia waluty"_s},
             {2990, u"Próba zapisu konta z identyfikatorem nieistniejącego banku"_s},
             {2991, u"Próba zapisu konta z identyfikatorem nieistniejącej waluty"_s},
             {2992, u"Próba zapisu konta z identyfikatorem nieistniejącego powiązanego konta"_s}})
        EXPECT_EQ(EQORWDError(kod).MacDescription(), opis) << kod;

    // The record compares the number as stored: other blanks, hyphens, letter case or country letters are
    // another text (the contractor's list, asked first by the account window, compares digits).
    for (const QString& numer : {u"PL611090 10140000071219812874"_s, u"pl61-1090-1014-0000-0712-1981-2874"_s,
                                 u"DE61 1090 1014 0000 0712 1981 2874"_s, u"61109010140000071219812874"_s}) {
        // Each of these differs from the deleted account's stored text, and from the ones saved
        // before it, in at least one character.
        auto k = Kontrahenta(numer);
        EXPECT_NO_THROW(k->Zapisz()) << numer.toStdString();
    }

    // No bank, or bank id 0, is no bank to look up; another contractor may hold the same number.
    auto bezBanku = Kontrahenta(u"11 2222"_s);
    bezBanku->UstawBankId(0);
    EXPECT_NO_THROW(bezBanku->Zapisz());
    auto inny = Nowy();
    inny->UstawNazwa(u"Nowak"_s);
    auto obcy = Kontrahenta(u"11 2222"_s);
    // The other contractor is saved within this call, so its id exists before the account is
    // written.
    obcy->UstawKontrId(inny->Zapisz());
    EXPECT_NO_THROW(obcy->Zapisz());
    // The number check is the insert's only: an update to a number the contractor holds goes through.
    auto drugie = Kontrahenta(u"33 4444"_s);
    const int id = drugie->Zapisz();
    drugie->Wczytaj(id);
    // This contractor already holds "11 2222" through the account saved without a bank, so an
    // insert with that number would be refused.
    drugie->UstawNumer(u"11 2222"_s);
    EXPECT_NO_THROW(drugie->Zapisz());
}

TEST_P(KontaBankoweTest, AContractorKeepsOneActiveDefaultAccount)
{
    const int a = Kontrahenta(u"11"_s, true)->Zapisz();
    const int b = Kontrahenta(u"22"_s)->Zapisz();
    // Relies on ids being handed out one after another, so this account is b + 1. Its mark takes
    // the one of the first account away: "001".
    EXPECT_EQ(Kontrahenta(u"33"_s, true)->Zapisz(), b + 1);
    EXPECT_EQ(Domyslne(u"KontoBankoweKontr"_s), u"001"_s);
    // Updating the default one leaves the others alone; making another the default clears the rest.
    auto k = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    k->Wczytaj(b + 1);
    k->UstawNazwe(u"Główne"_s);
    k->Zapisz();
    EXPECT_EQ(Domyslne(u"KontoBankoweKontr"_s), u"001"_s);
    // The same record is loaded again with another account and then becomes the default, which
    // clears the mark of b + 1.
    k->Wczytaj(a);
    k->UstawDomyslne(true);
    k->Zapisz();
    EXPECT_EQ(Domyslne(u"KontoBankoweKontr"_s), u"100"_s);
    // A deleted default is no active default: nothing is cleared for the next one.
    TDmQORKontoBankoweKontr::Usun(Baza(), a);
    // The first account keeps its mark though deleted, so the result has two marks, "1001", of
    // which one belongs to an active account.
    Kontrahenta(u"44"_s, true)->Zapisz();
    EXPECT_EQ(Domyslne(u"KontoBankoweKontr"_s), u"1001"_s);
    EXPECT_EQ(ZmianyTabeli(TDmQORKontoBankoweKontr::TabelaZmian).value(0),
              u"299:%1:/W=%2/B=-1/D=1/T=0/K=%3/11"_s.arg(a).arg(Pln).arg(Kontr));
    // Entries 0 to 2 are the first three inserts, so the slice starts at the two updates and ends
    // with the delete. Marks cleared on other accounts are not logged. K holds the contractor's
    // id.
    EXPECT_EQ(ZmianyTabeli(TDmQORKontoBankoweKontr::TabelaZmian).mid(3, 3),
              (QStringList{u"300:%1:/W=%2/B=-1/D=1/T=0/K=%3/33"_s.arg(b + 1).arg(Pln).arg(Kontr),
                           u"300:%1:/W=%2/B=-1/D=1/T=0/K=%3/11"_s.arg(a).arg(Pln).arg(Kontr),
                           u"297:%1:"_s.arg(a)}));
    // The arguments are currency, bank, number, default mark, type and contractor. The number
    // stands last in the text, with its blanks as given.
    EXPECT_EQ(TDmQORKontoBankoweKontr::PodajTekstZmiany(1, -1, u"12 3456"_s, true, 0, 15),
              u"/W=1/B=-1/D=1/T=0/K=15/12 3456"_s);
}

TEST_P(KontaBankoweTest, ANewContractorAccountStartsWithTheHomeCurrencyAndItsOwnersChecksUnset)
{
    auto k = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    // The currency comes from the record itself, found by its mark as the home currency; no test
    // code sets it.
    EXPECT_EQ(k->PodajWalId(), Pln);
    EXPECT_EQ(k->PodajBankId(), -1);
    EXPECT_TRUE(k->CzyAktywne());
    EXPECT_TRUE(k->CzyNumerUnikalny());
    EXPECT_FALSE(k->CzyInneDomyslne());
    // Between the outer blanks stand 39 ones, a blank and five more ones. Getting 39 ones back
    // shows that the outer blanks go, the tail is cut off, and no blank is left at the new end.
    k->UstawNumer(u"  "_s + QString(45, u'1').replace(39, 1, u' ') + u"  "_s);
    EXPECT_EQ(k->PodajNumer(), QString(39, u'1'));
    // Without a home currency a new account gets -1 and not some other currency, so a save would
    // be refused until one is chosen.
    Baza().ExecSQL(u"update Waluta set Znaczenie = 0"_s);
    auto bez = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    EXPECT_EQ(bez->PodajWalId(), -1);
}

} // namespace
