/*
 * Checks the lists of banks and of the firm's own bank accounts against a real database, the
 * lookup of a bank by number, and the own account a contractor receives from the firm's data. The
 * fixture stores two currencies and three banks, two of them with the same name, and its helpers
 * save accounts and read back the ids a list shows. The tests set a list's filter and sort fields
 * first and then call Wczytaj, since a change reaches the rows only with the next load. Ids are
 * compared in order, so sorting is checked together with filtering.
 */
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "framework/QORWDError.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "tests/contractors/KontrahentTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class ListyKontBankowychTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip in the base SetUp ends only that function, so without this check the inserts
        // below would still run in a skipped test.
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('EUR', 'Euro', 0)"_s);
        Euro = Liczba(u"select WalId from Waluta where Kod = 'EUR'"_s);
        Alfa = Bank(u"Alfa"_s, 10203040, true);
        Beta = Bank(u"Beta"_s, 10901014, false);
        // Gamma deliberately repeats the name Alfa, which gives the sort a tie to break and the
        // text filter two banks to find.
        Gamma = Bank(u"Alfa"_s, 11602202, true);
    }
    int Bank(const QString& nazwa, int numer, bool aktywny)
    {
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank, Aktywny) values (:N, :R, :A)"_s,
                       {{u"N"_s, nazwa}, {u"R"_s, numer}, {u"A"_s, aktywny ? 1 : 0}});
        // The new row is taken to be the one with the highest id, which holds as long as ids grow
        // and nothing else inserts banks meanwhile.
        return Liczba(u"select max(BankId) from Bank"_s);
    }
    int Konto(const QString& numer, int bankId, int typ, bool domyslne, int walId = -1)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
        k->UstawNumer(numer);
        k->UstawNazwe(u"Konto "_s + numer);
        k->UstawBankId(bankId);
        k->UstawTyp(typ);
        k->UstawDomyslne(domyslne);
        // With the default -1 the currency is left as the new record has it; the copy test below
        // reads such an account back as PLN.
        if (walId >= 0)
            k->UstawWalId(walId);
        return k->Zapisz();
    }
    // The ids of the list's rows, in its order.
    static QList<int> Idy(TDmQORListaElementow& lista, const QString& pole)
    {
        QList<int> wynik;
        // The walk leaves the cursor past the last row, so a caller that wants to read fields must
        // position the list again with ZnajdzElement.
        for (lista.Query->First(); !lista.Query->GetEof(); lista.Query->Next())
            wynik << lista.Query->FieldByName(pole).GetAsInteger();
        return wynik;
    }
    static void FiltrujTekst(TDmQORListaElementow& lista, const QString& pole, const QString& tekst)
    {
        TQORFiltrKontekstowy wzor(0);
        // The pattern filter takes over the list's own fields first, because the loop below can
        // only select among fields it already has. Exactly the field named by the argument stays
        // selected.
        wzor.SkopiujDaneZ(*lista.PolaTekstowe, *lista.PolaLiczbowe, nullptr);
        for (int i = 0; i < wzor.PolaTekstowe.GetIleDostepnych(); ++i)
            wzor.PolaTekstowe.SetWybrane(i, wzor.PolaTekstowe.GetNazwa(i) == pole);
        wzor.FiltrowanieTekstu.SetSekwencja(tekst);
        TQORFiltrKontekstowy::DodajFiltr(lista.FiltryKontekstowe, *lista.PolaTekstowe, *lista.PolaLiczbowe,
                                         wzor);
    }

    int Euro = -1, Alfa = -1, Beta = -1, Gamma = -1;
};

TRELVO_NA_OBU_SILNIKACH(ListyKontBankowychTest);

TEST_P(ListyKontBankowychTest, TheBankListFiltersByStatusAndSortsWithItsTieBreak)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, Wykazy());
    // Status 0 gives the active banks, 1 the inactive one and 2 both. The last order, Alfa, Beta,
    // Gamma, is that of insertion: by name Gamma, also called Alfa, would come before Beta.
    for (const auto& [filtr, idy] :
         {std::pair{0, QList<int>{Alfa, Gamma}}, {1, QList<int>{Beta}}, {2, QList<int>{Alfa, Beta, Gamma}}}) {
        lista->FiltrAktywne = filtr;
        lista->Wczytaj();
        EXPECT_EQ(Idy(*lista, u"BankId"_s), idy) << "status filter " << filtr;
    }
    lista->UstawPoleSortowania(u"nazwa"_s);
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    // Status 2 is still set from the last round, so all three banks are here. The descending order
    // turns only the names: Beta comes first, but the two banks named Alfa stay in ascending id
    // order.
    EXPECT_EQ(Idy(*lista, u"BankId"_s), (QList<int>{Beta, Alfa, Gamma}));
    EXPECT_FALSE(lista->CzyPoleSortowania(u"Aktywny"_s));
    ASSERT_TRUE(lista->ZnajdzElement(Beta, -1));
    EXPECT_FALSE(lista->CzyAktywny());
    EXPECT_EQ(lista->PodajOpis(), u"Beta"_s);
}

TEST_P(ListyKontBankowychTest, ABankIsFoundByItsClearingNumberOrAnAccountNumber)
{
    struct TPrzypadek {
        QString Numer;
        int Bank;
    };
    // The country letters and separators are ignored, the two check digits are skipped and the
    // next eight digits name the bank: 61 1090 1014 gives 10901014, which is Beta. An unknown
    // bank, a text too short to hold those digits and an empty one all give -1.
    const TPrzypadek przypadki[] = {
        {u"PL61 1090 1014 0000 0712 1981 2874"_s, Beta}, // a deleted bank too
        {u"61-1020-3040-0000-0712-1981-2874"_s, Alfa},
        {u"61 9999 9999 0000"_s, -1},
        {u"P1"_s, -1},
        {u""_s, -1},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(ZnajdzBankWgNumeruKonta(Wykazy(), p.Numer), p.Bank) << p.Numer.toStdString();
    EXPECT_EQ(ZnajdzBankWgNrRozliczeniowego(Wykazy(), u"10901014"_s), Beta);
    // The apostrophe is not dropped, as that would leave 10901014 and find Beta; the text simply
    // matches no bank.
    EXPECT_EQ(ZnajdzBankWgNrRozliczeniowego(Wykazy(), u"1090'1014"_s), -1);
}

TEST_P(ListyKontBankowychTest, TheOwnAccountListFiltersShowsItsTextsAndPutsTheDefaultFirst)
{
    const int a = Konto(u"11 1111"_s, Alfa, 0, false);
    const int vat = Konto(u"22 2222"_s, Alfa, 1, false, Euro);
    const int b = Konto(u"33 3333"_s, Gamma, 0, true);
    const int usuniete = Konto(u"44 4444"_s, Gamma, 0, false);
    // Usun keeps the row and only changes its status, which is why filters 1 and 2 below still
    // find this account.
    TDmQORKontoBankowe::Usun(Baza(), usuniete);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy());
    struct TPrzypadek {
        int Aktywne, Bank, Typ;
        QList<int> Idy;
    };
    // For the bank and the type both -1 and 0 mean no limit: the case {2, 0, 0} returns the type 1
    // account along with the type 0 ones.
    const TPrzypadek przypadki[] = {
        {0, -1, -1, {a, vat, b}},         {1, -1, -1, {usuniete}}, {2, -1, -1, {a, vat, b, usuniete}},
        {2, 0, 0, {a, vat, b, usuniete}}, {0, -1, 1, {vat}},       {2, Gamma, -1, {b, usuniete}},
    };
    for (const TPrzypadek& p : przypadki) {
        lista->FiltrAktywne = p.Aktywne;
        lista->FiltrBankId = p.Bank;
        lista->FiltrTyp = p.Typ;
        lista->Wczytaj();
        EXPECT_EQ(Idy(*lista, u"KBId"_s), p.Idy) << p.Aktywne << " " << p.Bank << " " << p.Typ;
    }
    lista->FiltrAktywne = 0;
    // The last case left the list limited to Gamma, which would hide a and vat.
    lista->FiltrBankId = lista->FiltrTyp = -1;
    lista->DomyslneNaPoczatku = true;
    lista->UstawPoleSortowania(u"Numer"_s);
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    EXPECT_EQ(Idy(*lista, u"KBId"_s), (QList<int>{b, vat, a}));
    ASSERT_TRUE(lista->ZnajdzElement(vat, -1));
    // The field stores the number 1 given to Konto; the word is only its display text, as with the
    // default flag below.
    EXPECT_EQ(lista->Query->FieldByName(u"Typ"_s).GetDisplayText(), u"VAT"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"Domyslne"_s).GetDisplayText(), u"nie"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"KodWaluty"_s).GetAsString(), u"EUR"_s);
    EXPECT_TRUE(lista->Query->FieldByName(u"MagId"_s).GetIsNull());
    ASSERT_TRUE(lista->ZnajdzElement(b, -1));
    EXPECT_EQ(lista->Query->FieldByName(u"Typ"_s).GetDisplayText(), u"zwykłe"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"Domyslne"_s).GetDisplayText(), u"tak"_s);

    // The bank's name is searched in the bank table; "Alfa" names two banks.
    lista->DomyslneNaPoczatku = false;
    lista->UstawPoleSortowania(u"KBId"_s);
    lista->UstawKierunekSortowania(true);
    // Lower case "alf" is enough to match, so the filter ignores case and accepts part of a name.
    FiltrujTekst(*lista, u"NazwaBanku"_s, u"alf"_s);
    lista->FiltrAktywne = 2;
    lista->Wczytaj();
    EXPECT_EQ(Idy(*lista, u"KBId"_s), (QList<int>{a, vat, b, usuniete}));
    FiltrujTekst(*lista, u"KodWaluty"_s, u"EUR"_s);
    lista->Wczytaj();
    // The bank name filter is not removed before this one; vat satisfies both, being an account at
    // Alfa kept in EUR.
    EXPECT_EQ(Idy(*lista, u"KBId"_s), (QList<int>{vat}));
}

// A saved account is copied into its row with the names of its currency, bank and warehouse; a warehouse
// that is gone fails the copy after the columns before it were written.
TEST_P(ListyKontBankowychTest, ASavedAccountIsCopiedIntoItsRowWithItsWarehouse)
{
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Główny')"_s);
    const int magazyn = Liczba(u"select max(MagId) from Magazyn"_s);
    const int id = Konto(u"11 1111"_s, Alfa, 0, true);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy());
    lista->Wczytaj();
    ASSERT_TRUE(lista->ZnajdzElement(id, -1));
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    konto->Wczytaj(id);
    konto->UstawMagId(magazyn);
    konto->UstawBankId(Beta);
    // The new warehouse and bank are set on the record but not saved, so the names expected in the
    // row must be looked up from the record's ids and cannot come from the stored account.
    lista->PrzepiszElement(*konto);
    EXPECT_EQ(lista->Query->FieldByName(u"Magazyn"_s).GetAsString(), u"Główny"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"NazwaBanku"_s).GetAsString(), u"Beta"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"KodWaluty"_s).GetAsString(), u"PLN"_s);

    // The warehouse id was the highest in the table, so adding 100 gives one that no row has.
    konto->UstawMagId(magazyn + 100);
    konto->UstawNazwe(u"Inne"_s);
    try {
        lista->PrzepiszElement(*konto);
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2001);
    }
    EXPECT_EQ(lista->Query->FieldByName(u"Nazwa"_s).GetAsString(), u"Inne"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"MagId"_s).GetAsInteger(), magazyn + 100);
}

// The contractor filled with the firm's data takes the firm's account assigned to it, or the default one.
TEST_P(ListyKontBankowychTest, TheFirmsDataGiveAContractorItsAssignedOrTheDefaultOwnAccount)
{
    ZarejestrujKontaBankowe();
    Konto(u"11 1111"_s, Alfa, 0, false);
    Konto(u"33 3333"_s, Gamma, 0, true);
    auto przypisany = Nowy();
    przypisany->UstawNazwa(u"Przypisany"_s);
    // Description 7 carries the number of the assigned account; it must match a stored account for
    // the bank's name to be found too.
    przypisany->UstawOpis(7, u"11 1111"_s);
    const int id = przypisany->Zapisz();
    auto bez = Nowy();
    bez->UstawNazwa(u"Bez"_s);
    const int bezId = bez->Zapisz();

    auto k = Nowy();
    k->WypelnijDanymiFirmy(id);
    EXPECT_EQ(k->PodajKonto(), u"11 1111"_s);
    EXPECT_EQ(k->PodajBank(), u"Alfa"_s);
    // The same record is filled a second time, so the default account has to replace the one left
    // by the first call.
    k->WypelnijDanymiFirmy(bezId);
    EXPECT_EQ(k->PodajKonto(), u"33 3333"_s);
}

} // namespace
