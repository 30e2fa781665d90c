#include "contractors/DmQORBank.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORPrzetwarzanieImpDanychKontr.h"
#include "contractors/FormularzKontrahenta.h"
#include "contractors/OknoMemo.h"
#include "contractors/QORDaneImpKontrahenta.h"
#include "contractors/QORKonfImpDaneKontr.h"
#include "contractors/QORKonfImpKontr.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontaKontrahentaWPamieci.h"
#include "tests/contractors/KontrahentTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The hidden contractor window's answers: groups offered, and accounts the white list confirms.
struct TFormularzTestowy : TFormularzKontrahenta {
    // The answers are static because the registered factory creates the window objects, out of the
    // tests' reach. They outlive a test, so SetUp empties them.
    static inline QList<int> Zablokowane;
    static inline QStringList Przypisane;
    static inline QStringList Sprawdzone;
    explicit TFormularzTestowy(TDmQORKontrahent&) {}
    bool CzyMoznaEdytowacPole(int grupa) override { return !Zablokowane.contains(grupa); }
    bool CzyMoznaEdytowacCzynnyPodatnikVat() override { return true; }
    bool CzyMoznaEdytowacCzynnyPodatnikUE() override { return true; }
    // The number is noted exactly as received, which lets a test check its form, the order of the
    // questions and which accounts were not asked about.
    bool SprawdzKontoWWykazie(const QString& numer, QString&, QString& komunikat) override
    {
        Sprawdzone << numer;
        komunikat = u"sprawdzono "_s + numer;
        return Przypisane.contains(numer);
    }
};

// This number has spaces while the two below are plain digits, so comparisons with what the import
// passes on go through TylkoCyfry.
const QString KontoA = u"11 1020 3040 0000 0000 0000 0001"_s;
const QString KontoB = u"22105000000000000000000002"_s;
// After the first two digits comes 10901014, the number of the bank that SetUp inserts. This
// account therefore gets a bank, and KontoA and KontoB do not.
const QString KontoWykazu = u"33109010140000000000000003"_s;

class PrzetwarzanieTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // When the base class has skipped the test, nothing below may run, as it all relies on the
        // database the base class prepares.
        if (IsSkipped())
            return;
        TFormularzTestowy::Zablokowane.clear();
        TFormularzTestowy::Przypisane.clear();
        TFormularzTestowy::Sprawdzone.clear();
        ZarejestrujKontaBankowe();
        TFormularzKontrahenta::Zarejestruj(
            [](TDmQORKontrahent& k) { return std::make_unique<TFormularzTestowy>(k); });
        // Each window shown adds three entries, title, text and button, so a Memo of size 3 means
        // exactly one window.
        ZarejestrujOknoMemo([this](const QString& tytul, const QString& tekst, const QString& przycisk) {
            Memo << tytul << tekst << przycisk;
            return AkceptujMemo;
        });
        // The message is kept as title, flags and text in one string, so a test compares all three
        // at once. The previous handler is stored for TearDown to put back.
        Poprzedni = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u'|' + QString::number(flagi) + u'|' + tekst;
            return OdpowiedzMsgBox;
        });
        Baza().ZapiszWartoscKonfiguracji(u"Dane_wojewodztwa"_s, u"1"_s, u"mazowieckie;Pomorskie"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank Testowy', 10901014)"_s);
        Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('PL', 'Polska')"_s);
        // An account is saved in a currency: the database's own one unless chosen.
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        // The fetch function copies Odpowiedz when it is called, not now, so the fields filled in
        // below and later changes in a test both count.
        Wykazy()->PobierzDaneRejestru = Pobieranie();
        Odpowiedz.Znaleziono = true;
        Odpowiedz.ZnalezionoWWykazie = true;
        Odpowiedz.Nazwa = u"ŁĄKA SP. Z O.O."_s;
        Odpowiedz.Skrot = u"ŁĄKA"_s;
        Odpowiedz.Ulica = u"Polna"_s;
        Odpowiedz.NrDomu = u"12"_s;
        Odpowiedz.Miasto = u"Warszawa"_s;
        Odpowiedz.Poczta = u"Warszawa"_s;
        Odpowiedz.KodPocztowy = u"00-001"_s;
        Odpowiedz.Gmina = u"Śródmieście"_s;
        Odpowiedz.Powiat = u"Warszawa"_s;
        // It differs from the configured "mazowieckie" in case alone, and the import has to find
        // that list entry.
        Odpowiedz.Wojewodztwo = u"MAZOWIECKIE"_s;
        Odpowiedz.NazwaKrajuSiedziby = u"Polska"_s;
        Odpowiedz.Telefon = u"221234567"_s;
        Odpowiedz.EMail = u"biuro@laka.pl"_s;
        Odpowiedz.StatusVat = 1;
        Odpowiedz.DataStatusuVat = TDateTime::EncodeDate(2026, 12, 1);
        // The register's account list holds this single number, as digits. Tests that clear it get
        // an answer without any accounts.
        Odpowiedz.Rachunki = TylkoCyfry(KontoWykazu);
    }
    void TearDown() override
    {
        // The handlers hold a pointer to this fixture, so they must be gone before it is
        // destroyed.
        TxTools::UstawObslugeMsgBox(Poprzedni);
        ZarejestrujOknoMemo({});
        TFormularzKontrahenta::Zarejestruj({});
        // The module was created on Polaczenie, so it goes before the connection, and both go
        // before the base class cleans up.
        WykazyPrawa.reset();
        Polaczenie.reset();
        KontrahentBazaTest::TearDown();
    }
    std::function<void(TQORDaneImpKontrahenta&, TQORKonfImpDaneKontr&)> Pobieranie()
    {
        return [this](TQORDaneImpKontrahenta& d, TQORKonfImpDaneKontr& k) {
            ++Pobrania;
            Tryb = k.Tryb;
            // The whole structure is overwritten by the prepared answer, which knows nothing of
            // the question. The NIP and country code asked for are saved first and put back, so
            // the answer belongs to the contractor requested.
            const QString nip = d.NIP;
            const QString kodKraju = d.KodKraju;
            d = Odpowiedz;
            d.NIP = nip;
            d.KodKraju = kodKraju;
        };
    }
    // The configuration module of a new connection of the user holding exactly these of the two rights.
    TDmQORWDWykazy* ZPrawami(std::initializer_list<int> prawa)
    {
        // Both rights are removed first, so rows left by an earlier call cannot add to the ones
        // given now.
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (151, 243)"_s);
        for (int p : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"R"_s, p}});
        // The old module has to go before the assignment below destroys the connection it uses.
        WykazyPrawa.reset();
        Polaczenie = Db().NowePolaczenie();
        WykazyPrawa = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Polaczenie.get());
        WykazyPrawa->PobierzDaneRejestru = Pobieranie();
        return WykazyPrawa.get();
    }
    // A saved contractor with the fetched data and the accounts given as (number, default, listed).
    int Zapisany(const QList<std::tuple<QString, bool, bool>>& konta = {})
    {
        auto k = Nowy();
        k->UstawNazwa(Odpowiedz.Nazwa);
        k->UstawSkrot(Odpowiedz.Skrot);
        k->UstawUlica(Odpowiedz.Ulica);
        k->UstawNrDomu(Odpowiedz.NrDomu);
        k->UstawMiasto(Odpowiedz.Miasto);
        k->UstawPoczta(Odpowiedz.Poczta);
        k->UstawKod(Odpowiedz.KodPocztowy);
        k->UstawGmina(Odpowiedz.Gmina);
        k->UstawPowiat(Odpowiedz.Powiat);
        // The list's spelling is saved, not the capitals of the answer, so that a later import
        // finds no difference here.
        k->UstawWojewodztwo(u"mazowieckie"_s);
        k->UstawTelefon(Odpowiedz.Telefon);
        k->UstawEMail(Odpowiedz.EMail);
        k->UstawNIP(u"5250001003"_s);
        k->UstawKontrKrajId(Liczba(u"select KrajId from Kraj"_s));
        // This matches StatusVat 1 in the prepared answer, so a test sees a VAT difference only
        // after changing one of the two.
        k->UstawOpis(130, u"1"_s);
        for (const auto& [numer, domyslne, wykaz] : konta) {
            TDmQORKontoBankoweKontr& konto = DodajKonto(k->PodajListeKontBankowych(), numer, domyslne);
            konto.UstawWykazVat(wykaz);
            konto.UstawBankId(ZnajdzBankWgNumeruKonta(Wykazy(), numer));
            // The default account is also held on the contractor itself, as number and bank name.
            // Both places are filled alike, as the import compares and changes them together.
            if (domyslne) {
                k->UstawKonto(numer);
                k->UstawBank(PodajNazweBanku(Wykazy(), konto.PodajBankId()));
            }
        }
        return k->Zapisz();
    }
    TDmQORWDBase::TModul<TDmQORKontrahent> Wczytany(int id, TDmQORWDWykazy* wykazy = nullptr)
    {
        auto k = Nowy(wykazy);
        k->Wczytaj(id);
        return k;
    }
    QString Konta(int id)
    {
        // An account reads as its last four digits, the default mark, the listed mark and whether
        // it has a bank: "0003 D1 W1 B+" is KontoWykazu as listed default with a bank. Ordering by
        // KBKId keeps the accounts in the order of their ids, so the joined text is stable.
        QStringList wynik;
        auto q = Otworz(u"select Numer, Domyslne, WykazVat, BankId from KontoBankoweKontr where KontrId = :Id "
                        "order by KBKId"_s,
                        {{u"Id"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1 D%2 W%3 B%4"_s.arg(TylkoCyfry(q->FieldByName(u"Numer"_s).GetAsString()).right(4),
                                              q->FieldByName(u"Domyslne"_s).GetAsString(),
                                              q->FieldByName(u"WykazVat"_s).GetAsString(),
                                              q->FieldByName(u"BankId"_s).GetIsNull() ? u"-"_s : u"+"_s);
        return wynik.join(u", "_s);
    }

    TQORDaneImpKontrahenta Odpowiedz;
    int Pobrania = 0;
    // The value -1 stays until the first fetch, so a test can tell that no fetch took place from a
    // fetch in mode 0.
    int Tryb = -1;
    QStringList Memo;
    bool AkceptujMemo = true;
    QStringList Komunikaty;
    int OdpowiedzMsgBox = 6;
    TxTools::TObslugaMsgBox Poprzedni;
    // Declared before the module that uses it: members are destroyed in reverse order, so the
    // module would go first even without TearDown.
    std::unique_ptr<TQORBazaDanych> Polaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> WykazyPrawa;
};

TRELVO_NA_OBU_SILNIKACH(PrzetwarzanieTest);

TEST_P(PrzetwarzanieTest, ANewContractorTakesEveryFieldAndTheSaveRegistersTheChecks)
{
    auto k = Nowy();
    // A new contractor has nothing to compare with, so the data go in without the window of
    // differences and without a message.
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, false));
    EXPECT_EQ(Pobrania, 1);
    EXPECT_EQ(Tryb, 0);
    EXPECT_TRUE(Memo.isEmpty());
    EXPECT_TRUE(Komunikaty.isEmpty());
    EXPECT_EQ(k->PodajNazwa(), Odpowiedz.Nazwa);
    EXPECT_EQ(k->PodajSkrot(), u"ŁĄKA"_s);
    EXPECT_EQ(k->PodajUlica(), u"Polna"_s);
    EXPECT_EQ(k->PodajKod(), u"00-001"_s);
    EXPECT_EQ(k->PodajGmina(), u"Śródmieście"_s);
    // The list's spelling of the voivodeship.
    EXPECT_EQ(k->PodajWojewodztwo(), u"mazowieckie"_s);
    EXPECT_EQ(k->PodajKontrKrajId(), Liczba(u"select KrajId from Kraj"_s));
    EXPECT_EQ(k->PodajEMail(), u"biuro@laka.pl"_s);
    // With no account before, the register's only one becomes the default, and its bank name is
    // found from the number.
    EXPECT_EQ(k->PodajKonto(), TylkoCyfry(KontoWykazu));
    EXPECT_EQ(k->PodajBank(), u"Bank Testowy"_s);
    EXPECT_EQ(k->PodajOpis(130), u"1"_s);
    EXPECT_EQ(k->PodajOpis(144), u"20261201"_s);
    // The answer carries no EU status, and for a new contractor that is written as "0", not left
    // empty, since an empty 127 would mean yes.
    EXPECT_EQ(k->PodajOpis(127), u"0"_s);

    const int id = k->Zapisz();
    EXPECT_EQ(Konta(id), u"0003 D1 W1 B+"_s);
    const QList<int> zmiany = Zmiany(id);
    // The import itself only marks the checks as made; their entries appear among the contractor's
    // changes with the save.
    for (int akcja : {317, 318, 319})
        EXPECT_TRUE(zmiany.contains(akcja)) << akcja;
}

TEST_P(PrzetwarzanieTest, EqualDataNeedNoUpdate)
{
    // The account is saved as default and listed, just as the register would leave it. Without the
    // listed mark there would be something to update.
    const int id = Zapisany({{KontoWykazu, true, true}});
    auto k = Wczytany(id);
    EXPECT_FALSE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    EXPECT_EQ(Komunikaty, QStringList{u"Import danych kontrahenta|64|Dane kontrahenta są aktualne, aktualizacja nie "
                                      "jest konieczna."_s});
    EXPECT_TRUE(Memo.isEmpty());
    EXPECT_FALSE(k->CzySaZmiany());
}

TEST_P(PrzetwarzanieTest, DifferencesAreShownProgramValueFirstAndTakenOnAcceptance)
{
    const int id = Zapisany();
    auto k = Wczytany(id);
    // This is set in memory and not saved, so the comparison must use the record as it stands on
    // the form, not the stored row.
    k->UstawNrLokalu(u"5"_s);
    Odpowiedz.Nazwa = u"ŁĄKA NOWA"_s;
    Odpowiedz.StatusVat = 2;
    AkceptujMemo = false;
    EXPECT_FALSE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    ASSERT_EQ(Memo.size(), 3);
    EXPECT_EQ(Memo[0], u"Rożnice w danych kontrahenta"_s);
    EXPECT_EQ(Memo[2], u"Aktualizuj dane na formularzu"_s);
    EXPECT_TRUE(Memo[1].startsWith(u"Rożnice w danych kontrahenta: (dane w programie / dane importowane)\r\n"
                                   "\r\nNazwa:\r\n  \"ŁĄKA SP. Z O.O.\"\r\n  \"ŁĄKA NOWA\"\r\n"
                                   "\r\nNr lokalu:\r\n  \"5\"\r\n  \"\"\r\n"_s))
        << Memo[1].toStdString();
    EXPECT_TRUE(Memo[1].contains(u"\r\nCzynny podatnik VAT:\r\n  \"CZYNNY\"\r\n  \"ZWOLNIONY\"\r\n"_s));
    EXPECT_TRUE(Memo[1].contains(u"Tyle dodano nowych kont bankowych: 1\r\n"_s));
    // Without a VIES answer there is no EU difference.
    EXPECT_FALSE(Memo[1].contains(u"Czynny podatnik VAT UE"_s));
    // Refusing the window leaves the record as it was, which lets the second import below find the
    // same differences again.
    EXPECT_EQ(k->PodajNazwa(), u"ŁĄKA SP. Z O.O."_s);

    AkceptujMemo = true;
    // Locking group 2 does not keep the name, the flat number or the VAT state from being taken.
    TFormularzTestowy::Zablokowane = {2};
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    EXPECT_EQ(k->PodajNazwa(), u"ŁĄKA NOWA"_s);
    // An empty fetched flat number clears the flat number.
    EXPECT_TRUE(k->PodajNrLokalu().isEmpty());
    EXPECT_EQ(k->PodajOpis(130), u"2"_s);
}

TEST_P(PrzetwarzanieTest, WithoutTheImportRightOnlyTheVatStatesChangeAndOnlyWithTheirRight)
{
    const int id = Zapisany();
    Odpowiedz.Nazwa = u"INNA NAZWA"_s;
    Odpowiedz.StatusVat = 0;
    auto k = Wczytany(id, ZPrawami({}));
    // The import still counts as done without either right, but shows no window and changes
    // neither the name nor the VAT state.
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    EXPECT_TRUE(Memo.isEmpty());
    EXPECT_EQ(k->PodajNazwa(), u"ŁĄKA SP. Z O.O."_s);
    EXPECT_EQ(k->PodajOpis(130), u"1"_s);

    // With right 243 the state goes from "1" to "0", while the different name is still left alone
    // and no window is shown.
    k = Wczytany(id, ZPrawami({243}));
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    EXPECT_TRUE(Memo.isEmpty());
    EXPECT_EQ(k->PodajNazwa(), u"ŁĄKA SP. Z O.O."_s);
    EXPECT_EQ(k->PodajOpis(130), u"0"_s);
}

TEST_P(PrzetwarzanieTest, AnUnconfirmedDefaultAccountGivesWayToTheFirstActiveConfirmedOne)
{
    const int id = Zapisany({{KontoA, true, true}, {KontoB, false, false}, {KontoWykazu, false, false}});
    TFormularzTestowy::Przypisane = {TylkoCyfry(KontoB)};
    auto k = Wczytany(id);
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    // KontoWykazu is in the register's answer and needs no question. KontoA, the default, is asked
    // about first and not confirmed, then KontoB is confirmed and takes its place. Both numbers
    // arrive as digits, although KontoA was saved with spaces.
    EXPECT_EQ(TFormularzTestowy::Sprawdzone, (QStringList{TylkoCyfry(KontoA), TylkoCyfry(KontoB)}));
    EXPECT_TRUE(Memo.value(1).contains(u"Tyle kont bankowych NIEWYKAZANYCH w Wykazie podatnika VAT: 1\r\n"_s))
        << Memo.value(1).toStdString();
    EXPECT_EQ(k->PodajKonto(), KontoB);
    k->Zapisz();
    // The account the white list confirmed is listed as it becomes the default, not only at the next import.
    EXPECT_EQ(Konta(id), u"0001 D0 W0 B-, 0002 D1 W1 B-, 0003 D0 W1 B+"_s);
}

// The register lists its numbers as digits; a saved account holding the same digits with its country
// letters and spaces is that account, marked as listed, and no second one is added.
TEST_P(PrzetwarzanieTest, ARegisterNumberMatchesTheSavedAccountWithCountryLetters)
{
    const int id = Zapisany({{u"PL33 1090 1014 0000 0000 0000 0003"_s, true, false}});
    auto k = Wczytany(id);
    ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true);
    // The count is checked before the save, so a second account added in memory would show here
    // already.
    EXPECT_EQ(k->PodajListeKontBankowych().PodajIlosc(), 1);
    k->Zapisz();
    EXPECT_EQ(Konta(id), u"0003 D1 W1 B+"_s);
}

TEST_P(PrzetwarzanieTest, WithoutARegisteredWindowAnAccountIsCheckedForTheStoredNipWithBothMethods)
{
    const int id = Zapisany({{KontoA, true, false}});
    // With no window registered the check goes through the fetch function instead, which is why
    // the next lines replace it.
    TFormularzKontrahenta::Zarejestruj({});
    QStringList pytania;
    // The usual answer is captured under its own name for the ordinary fetch, and the two account
    // modes are answered here. The account check reports an error, while the owner search returns
    // the contractor's NIP.
    Wykazy()->PobierzDaneRejestru = [&, pobierz = Pobieranie()](TQORDaneImpKontrahenta& d,
                                                               TQORKonfImpDaneKontr& k) {
        if (k.Tryb == TQORKonfImpDaneKontr::tKontoNIP) {
            pytania << u"sprawdź "_s + d.NIP;
            d.Bledy = u"Brak rachunku"_s;
        } else if (k.Tryb == TQORKonfImpDaneKontr::tWlascicielKonta) {
            pytania << u"szukaj "_s + d.NumerRachunku;
            d.NIP = u"5250001003"_s;
            d.Znaleziono = true;
        } else {
            pobierz(d, k);
        }
    };
    auto k = Wczytany(id);
    // The request's NIP as typed; the list is asked about the contractor's own.
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"525-000-10-03"_s, {}, true));
    // The order shows the fallback: first the account is checked for the contractor's NIP, and
    // after that fails the owner is searched by the account number. KontoWykazu comes from the
    // register and causes no question.
    EXPECT_EQ(pytania, (QStringList{u"sprawdź 5250001003"_s, u"szukaj "_s + TylkoCyfry(KontoA)}));
    k->Zapisz();
    // The owner's lookup confirmed the account: it stays the default and is listed.
    EXPECT_EQ(Konta(id), u"0001 D1 W1 B-, 0003 D0 W1 B+"_s);
}

TEST_P(PrzetwarzanieTest, ARegisterAnswerWithoutAccountsLeavesSavedAccountsAlone)
{
    const int id = Zapisany({{KontoA, true, false}});
    // An empty list says nothing about the accounts, so KontoA must stay the default, remain
    // unlisted and get no question that could unseat it. The new telephone gives the import a
    // difference to take.
    Odpowiedz.Rachunki.clear();
    Odpowiedz.Telefon = u"229999999"_s;
    auto k = Wczytany(id);
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    EXPECT_EQ(k->PodajTelefon(), u"229999999"_s);
    k->Zapisz();
    EXPECT_EQ(Konta(id), u"0001 D1 W0 B-"_s);
    EXPECT_EQ(k->PodajKonto(), KontoA);
}

TEST_P(PrzetwarzanieTest, AccountsAddedInMemoryBeforeAFetchStayAndAreSaved)
{
    const int id = Zapisany({{KontoA, true, false}});
    Odpowiedz.Rachunki.clear();
    auto k = Wczytany(id);
    // The account exists in memory alone, with no row behind it yet. Reading the accounts again
    // from the database during an import would lose it.
    DodajKonto(k->PodajListeKontBankowych(), KontoB);
    // Two imports in a row must neither drop the added account nor add it a second time; the list
    // still holds two before the save.
    for (int pobranie = 0; pobranie < 2; ++pobranie)
        EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    EXPECT_EQ(k->PodajListeKontBankowych().PodajIlosc(), 2);
    k->Zapisz();
    EXPECT_EQ(Konta(id), u"0001 D1 W0 B-, 0002 D0 W0 B-"_s);
}

TEST_P(PrzetwarzanieTest, NotFoundAndFailedFetches)
{
    // Too short a NIP: no fetch.
    auto k = Nowy();
    EXPECT_FALSE(ImportujDaneKontrahenta(*k, u"52"_s, {}, false));
    EXPECT_EQ(Pobrania, 0);
    EXPECT_EQ(Komunikaty, QStringList{u"Błąd numeru NIP|48|Została podana błędna wartość numeru NIP dla kontrahenta."_s});

    // No access data at all: the registers were not asked, and the message says why.
    Odpowiedz = {};
    Komunikaty.clear();
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, false));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(
        u"Nie znaleziono kontrahenta.|48|Nie ustawiono danych dostępu do rejestrów CEIDG i GUS"_s))
        << Komunikaty[0].toStdString();

    // With a token stored the registers count as asked, so the same empty answer now gives the
    // message that the contractor was not found.
    TQORKonfImpKontr dostep(Wykazy());
    dostep.TokenCEIDG = u"TOKEN"_s;
    dostep.Zapisz();
    Odpowiedz = {};
    // The server's code is turned into its text and added at the end of the message.
    Odpowiedz.KodKomunikatuGUS = u"4"_s;
    Komunikaty.clear();
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, false));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Nie znaleziono kontrahenta.|48|W bazie CEIDG nie znaleziono"_s))
        << Komunikaty[0].toStdString();
    EXPECT_TRUE(Komunikaty[0].endsWith(u"\n\nKomunikat serwera GUS: \n\"Nie znaleziono podmiotów.\"\n"_s));
    // A NIP with a country prefix was asked of VIES too, and the message names it.
    Komunikaty.clear();
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"DE123456789"_s, {}, false));
    EXPECT_TRUE(Komunikaty.value(0).startsWith(
        u"Nie znaleziono kontrahenta.|48|W bazie CEIDG  / VIES nie znaleziono kontrahenta z podanym numerze NIP.\n"_s))
        << Komunikaty.value(0).toStdString();
    // Not being found is a result as well: the VAT state becomes "0", and the record keeps what
    // the next save needs to register the import.
    EXPECT_EQ(k->PodajOpis(130), u"0"_s);
    EXPECT_TRUE(k->RejestrujImportZRejestrow);
    EXPECT_EQ(k->WynikImportuZRejestrow, 0);

    // A failed fetch asks whether to open an empty window; from the window's own button it asks nothing, but
    // still says that the connection failed, not that the register knows no such contractor.
    Odpowiedz.Bledy = u"Błąd połączenia"_s;
    Komunikaty.clear();
    // The handler now returns 7 to the question about an empty window, and the import gives false.
    // The call from the window's own button gives true after the same error, as no question is
    // asked there.
    OdpowiedzMsgBox = 7;
    EXPECT_FALSE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, false));
    EXPECT_EQ(Komunikaty.value(0), u"Błąd podczas importu danych.|52|Nie udał się import danych kontrahenta z serwera CEIDG "
                                   u"\nBłędy: \n\nBłąd połączenia\n\nCzy otworzyć teraz pusty formularz kontrahenta aby "
                                   u"uzupełnić dane ręcznie?"_s);
    Komunikaty.clear();
    EXPECT_TRUE(ImportujDaneKontrahenta(*k, u"5250001003"_s, {}, true));
    EXPECT_EQ(Komunikaty, QStringList{u"Błąd podczas importu danych.|48|Nie udał się import danych kontrahenta z serwera "
                                      u"CEIDG \nBłędy: \n\nBłąd połączenia\n\nNależy ręcznie uzupełnić dane."_s})
        << Komunikaty.join(u'\n').toStdString();
}

TEST_P(PrzetwarzanieTest, AccountOwnerCheckNamesTheOwnerForAContractorWithoutNip)
{
    Odpowiedz = {};
    Odpowiedz.Znaleziono = true;
    Wykazy()->PobierzDaneRejestru = [](TQORDaneImpKontrahenta& d, TQORKonfImpDaneKontr& k) {
        // Mode 1 is the search for an account's owner. Whatever number is asked about, the owner
        // found has the NIP 5250001003.
        if (k.Tryb == 1) {
            d.NIP = u"5250001003"_s;
            d.Znaleziono = true;
        }
    };
    auto k = Nowy();
    QString komunikat;
    // The contractor has no NIP that could match the owner's, so the result is false and the
    // message names the owner found.
    EXPECT_FALSE(WyszukajWlascicielaKonta(*k, KontoB, komunikat, TDateTime::Today()));
    EXPECT_EQ(komunikat, u"Numer rachunku "_s + KontoB + u"\r\njest przypisany do płatnika o numerze NIP 5250001003"_s);
    // The country letters, the space and the hyphens do not count in the comparison: what remains
    // is 5250001003, the owner's NIP.
    k->UstawNIP(u"PL 525-000-10-03"_s);
    EXPECT_TRUE(WyszukajWlascicielaKonta(*k, KontoB, komunikat, TDateTime::Today()));
}

} // namespace
