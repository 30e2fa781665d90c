/*
 * Checks the list of loyalty accounts against stored rows: its filters and sorting, the choice of
 * the account that takes a card, and the card columns kept in the contractor's own row. A list is
 * used in two ways, either on its own, filled by Wczytaj according to its filter fields, or as
 * part of a contractor, whose save also writes the changed accounts. The card columns are a
 * summary of the cards, worked out by the contractor's save or by AktualizujKarteKontrahenta, so
 * the tests read them back from the table instead of from the objects in memory. Most list calls
 * work on a current row, which the helpers and the tested methods move.
 */
#include "tests/customers/KontaLojTest.h"

#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORTransakcja.h"

#include <QList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class ListaKontLojTest : public KontaLojBazaTest
{
protected:
    // Makes a list with no contractor object behind it, so its rows depend only on the filter
    // fields set before Wczytaj.
    TDmQORWDBase::TModul<TDmQORListaKontLoj> Lista()
    {
        return TDmQORWDBase::Utworz<TDmQORListaKontLoj>(nullptr, false, Wykazy());
    }
    // Walks the rows by moving the list's position and leaves it on the last one, so a caller that
    // needs a certain row must set it again.
    static QList<int> Id(TDmQORListaKontLoj& lista)
    {
        QList<int> id;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            id << lista.PodajId();
        }
        return id;
    }
    // Holds the four card columns of a contractor's row, both as read back and as the expected
    // result of a case.
    struct TKarta {
        QString Kod;
        int Aktywna;
        QDate Termin;
        int Poziom;
    };
    // Reads the table directly, so it sees only what was really written. The contractor must
    // exist, as the query's result is read without a test for an empty one.
    TKarta KartaKontrahenta(int kontrId)
    {
        auto q = Otworz(
            u"select KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu from Kontrahent where KontrId = :Id"_s,
            {{u"Id"_s, kontrId}});
        return {q->FieldByName(u"KodKarty"_s).GetAsString(), q->FieldByName(u"KartaAktywna"_s).GetAsInteger(),
                q->FieldByName(u"TermWaznKarty"_s).GetAsDateTime().ToQDate(),
                q->FieldByName(u"PoziomRabatu"_s).GetAsInteger()};
    }
};

TRELVO_NA_OBU_SILNIKACH(ListaKontLojTest);

TEST_P(ListaKontLojTest, FiltersByActivityContractorAndCardCodeAndSortsByTypeThenName)
{
    const int kontrA = DodajKontrahenta(u"A"_s), kontrB = DodajKontrahenta(u"B"_s);
    // The two accounts of type 2 are added with Beta before Alfa, so a list in order of adding can
    // be told from one sorted by name.
    const int a1 = DodajKonto(kontrA, true, 2, u"Beta"_s);
    const int a2 = DodajKonto(kontrA, false, 1, u"Alfa"_s);
    const int a3 = DodajKonto(kontrA, true, 2, u"Alfa"_s);
    const int b1 = DodajKonto(kontrB, true, 1, u"Gamma"_s);
    DodajKarte(a2, u"777"_s);

    auto lista = Lista();
    lista->Wczytaj();
    // Activity filter 0 is the starting value and leaves out the inactive a2. With no sort field
    // set the rows come as they were added.
    EXPECT_EQ(Id(*lista), (QList<int>{a1, a3, b1}));
    lista->FiltrAktywnosci = 1;
    lista->Wczytaj();
    EXPECT_EQ(Id(*lista), QList<int>{a2});

    // Filter 2 lists active and inactive accounts together.
    lista->FiltrAktywnosci = 2;
    lista->FiltrujKontrahenta = true;
    lista->FiltrKontrId = kontrA;
    lista->UstawPoleSortowania(u"TypKonta"_s);
    // The direction turns only the type around: type 2 comes before type 1, while within type 2
    // the names still rise, Alfa before Beta.
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    EXPECT_EQ(Id(*lista), (QList<int>{a3, a1, a2}));

    // The blanks around the code do not count, and the contractor filter set above still applies
    // along with it.
    lista->FiltrKoduKarty = u" 777 "_s;
    lista->Wczytaj();
    EXPECT_EQ(Id(*lista), QList<int>{a2}) << "an inactive account holding the code is listed with filter 2";
    lista->FiltrAktywnosci = 0;
    lista->Wczytaj();
    EXPECT_TRUE(Id(*lista).isEmpty());

    lista->FiltrKoduKarty.clear();
    // The contractor filter is still switched on, so -1 matches no account here; it does not lift
    // the filter.
    lista->FiltrKontrId = -1;
    lista->Wczytaj();
    EXPECT_TRUE(Id(*lista).isEmpty());
    EXPECT_FALSE(lista->CzyPoleSortowania(u"Stan"_s));

    // The id filter field keeps its name for a shop's copies; only the column it compares changes.
    for (const int sklep : {-1, 3}) {
        lista->SklepId = sklep;
        int rodzaj = -1;
        TQORPolaFiltrowane tekstowe, liczbowe;
        lista->SpiszDostepnePola(rodzaj, tekstowe, liczbowe);
        EXPECT_EQ(rodzaj, 0);
        ASSERT_EQ(liczbowe.GetIleDostepnych(), 1);
        EXPECT_EQ(liczbowe.GetNazwa(0), u"KontoId"_s);
        EXPECT_EQ(liczbowe.GetWyrazenie(0), sklep < 0 ? u"KontoId"_s : u"SklepKontoId"_s);
        EXPECT_EQ(tekstowe.GetNazwa(0), u"Nazwa"_s);
    }
}

// The account's contractor column is the contractor's stored name, whatever his person kind and whatever the
// user's rights: the list of accounts hides no name.
TEST_P(ListaKontLojTest, TheContractorColumnIsTheStoredNameForEveryUser)
{
    struct {
        const char* nazwa;
        // An empty QVariant stands for a null in the column, which is a different case from the
        // stored kind 0.
        QVariant rodzaj;
    } przypadki[] = {
        {"Hurtownia Łan", QVariant()},
        {"Firma Zero", 0},
        {"Jan Kowalski", 1},
        {"Nieokreślony", -1},
    };
    for (const auto& p : przypadki) {
        const int kontr = DodajKontrahenta(QString::fromUtf8(p.nazwa));
        Baza().ExecSQL(u"update Kontrahent set Osoba = :O where KontrId = :K"_s,
                       {{u"O"_s, p.rodzaj}, {u"K"_s, kontr}});
        DodajKonto(kontr, true, 1, QString::fromUtf8(p.nazwa));
    }
    // Each call builds and loads a new list, so the second call reads the names again under the
    // changed rights. Sorting by KontoId gives the order in which the accounts were added, the
    // same as in the table of cases.
    const auto kontrahenci = [this] {
        auto lista = Lista();
        lista->UstawPoleSortowania(u"KontoId"_s);
        lista->Wczytaj();
        QStringList nazwy;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            nazwy << lista->Query->FieldByName(u"Kontrahent"_s).GetAsString();
        }
        return nazwy;
    };
    QStringList nazwy;
    for (const auto& p : przypadki)
        nazwy << QString::fromUtf8(p.nazwa);
    EXPECT_EQ(kontrahenci(), nazwy);
    // Only the right changes between the two calls; the contractors and accounts stay as they
    // were, so any difference would come from the right.
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    Baza().OdswiezDaneUzytkownika(false);
    EXPECT_EQ(kontrahenci(), nazwy) << "without right 268 as well";
}

TEST_P(ListaKontLojTest, TheContractorsSaveWritesItsChangedAccountsAndItsCardColumns)
{
    // This contractor has never been saved and has no id yet, so the account is asked for with
    // contractor -1. The save links the two, as the count by the new id shows.
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    kontrahent->UstawNazwa(u"Nowy"_s);
    TDmQORListaKontLoj& lista = PodajListeKontLoj(*kontrahent);
    EXPECT_EQ(lista.PodajIlosc(), 0);
    const int wiersz = lista.ZnajdzLubZalozKonto(-1, 1, 3, u"555"_s, true);
    EXPECT_EQ(lista.PodajKonto().PodajNazwe(), u"Konto lojalnościowe"_s);
    // Asking again for a code already held returns the same row and adds no second account, even
    // though the card type given is now 0. The level saved below is still the 3 from the first
    // call.
    EXPECT_EQ(lista.ZnajdzLubZalozKonto(-1, 1, 0, u"555"_s, true), wiersz);
    EXPECT_TRUE(kontrahent->CzySaZmiany());

    const int id = kontrahent->Zapisz();
    EXPECT_EQ(Wartosc(u"select count(*) from KontoLoj where KontrId = :Id"_s, {{u"Id"_s, id}}).toInt(), 1);
    const TKarta karta = KartaKontrahenta(id);
    EXPECT_EQ(karta.Kod, u"555"_s);
    EXPECT_EQ(karta.Aktywna, 1);
    // A card without an end date is summarised as valid until 31 December 2099.
    EXPECT_EQ(karta.Termin, QDate(2099, 12, 31));
    EXPECT_EQ(karta.Poziom, 3);

    // A loaded contractor's list reads its accounts; an account only listed, never opened, is not saved.
    auto wczytany = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    wczytany->Wczytaj(id);
    TDmQORListaKontLoj& zapisana = PodajListeKontLoj(*wczytany);
    ASSERT_EQ(zapisana.PodajIlosc(), 1);
    EXPECT_FALSE(wczytany->CzySaZmiany());
    // The count is taken before the save and compared after it: the contractor's new name is
    // written, but the save adds no entry for table 24.
    const int zmiany = ZmianyTabeli(24).size();
    wczytany->UstawNazwa(u"Inny"_s);
    wczytany->Zapisz();
    EXPECT_EQ(ZmianyTabeli(24).size(), zmiany);

    // No account holds 999, so the call replaces it with the contractor's existing code 555 and
    // still answers true.
    QString kod = u"999"_s;
    EXPECT_TRUE(zapisana.UstalKodKarty(kod));
    EXPECT_EQ(kod, u"555"_s);
}

// The card goes to the first account of the type asked for; with any type allowed the first account takes it
// unless a later one has that type; without a fitting account a new one of that type is added.
TEST_P(ListaKontLojTest, ACodeNoAccountHoldsGoesToThePreferredAccount)
{
    // Each case asks for an account of type 1. With types 2 and 1 and any type allowed, row 0
    // would do but row 1 fits better, so row 1 is taken. With types 2 and 3 nothing fits better
    // and row 0 stays. With only type 2 and no other type allowed, a new row 1 appears.
    const struct {
        const char* Opis;
        QList<int> Typy;
        bool DowolnyTyp;
        int Wiersz;
    } przypadki[] = {
        {"the first account of the type", {2, 1, 1}, false, 1},
        {"any type gives way to a later account of the type", {2, 1}, true, 1},
        {"any type takes the first account", {2, 3}, true, 0},
        {"no account of the type adds one", {2}, false, 1},
    };
    for (const auto& p : przypadki) {
        const int kontrId = DodajKontrahenta(QString::fromLatin1(p.Opis));
        for (int typ : p.Typy)
            DodajKonto(kontrId, true, typ);
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        k->Wczytaj(kontrId);
        TDmQORListaKontLoj& lista = PodajListeKontLoj(*k);
        EXPECT_EQ(lista.ZnajdzLubZalozKonto(kontrId, 1, 5, u" 42 "_s, p.DowolnyTyp), p.Wiersz) << p.Opis;
        EXPECT_EQ(lista.PodajKonto().PodajKodKarty(0), u"42"_s) << p.Opis;
        EXPECT_EQ(lista.PodajKonto().PodajTypKarty(0), 5) << p.Opis;
        // An expected row equal to the number of stored accounts means that one was added: with
        // the single type 2, row 1 is new and the list grows to 2.
        EXPECT_EQ(lista.PodajIlosc(), int(p.Typy.size()) + (p.Wiersz >= p.Typy.size() ? 1 : 0)) << p.Opis;
        // The stored type is looked up only for a row that existed before; for an added account
        // the index would lie past the end of Typy.
        EXPECT_EQ(lista.PodajKonto().PodajTypKonta(), p.Wiersz >= p.Typy.size() ? 1 : p.Typy[p.Wiersz])
            << p.Opis;
        // Settling the code finds the account that holds it and stays there.
        lista.UstawPozycje(0);
        QString kod = u" 42 "_s;
        EXPECT_TRUE(lista.UstalKodKarty(kod)) << p.Opis;
        EXPECT_EQ(kod, u"42"_s);
        EXPECT_EQ(lista.PodajPozycje(), p.Wiersz) << p.Opis;
        // A blank code is not replaced by one the accounts hold, unlike an unknown one: the answer
        // is false and the code comes back empty.
        QString pusty = u"  "_s;
        EXPECT_FALSE(lista.UstalKodKarty(pusty));
        EXPECT_TRUE(pusty.isEmpty());
    }
    auto bezKart = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    bezKart->Wczytaj(DodajKontrahenta(u"bez kart"_s));
    // Without any account there is no code to fall back on, so even a filled-in code is cleared
    // and the answer is false.
    QString kod = u"7"_s;
    EXPECT_FALSE(PodajListeKontLoj(*bezKart).UstalKodKarty(kod));
    EXPECT_TRUE(kod.isEmpty());
}

TEST_P(ListaKontLojTest, TheCardSummaryTakesTheCardThatLastsLongest)
{
    // June of next year is still ahead on whatever day the test runs.
    const QDateTime czerwiec = Dzien(QDate::currentDate().year() + 1, 6, 30);
    // The latest end decides, not whether the card is in force. In the last case the card ending
    // on 30 June loses to one cancelled on 10 July, so the code is 5 and the level 2, but the
    // active mark is 0. A card of an inactive account leaves the code empty and the level 0, with
    // the end still at 2099.
    struct {
        const char* Opis;
        bool Aktywne;
        // Each card is given as code, end of validity, moment of cancellation and type. An empty
        // QVariant means no end or no cancellation, and the type ends up as the contractor's
        // level.
        QList<std::tuple<QString, QVariant, QVariant, int>> Karty;
        TKarta Wynik;
    } przypadki[] = {
        {"an open-ended card of an inactive account",
         false,
         {{u"1"_s, QVariant(), QVariant(), 4}},
         {QString(), 0, QDate(2099, 12, 31), 0}},
        {"an open-ended card beats one ending in June",
         true,
         {{u"2"_s, czerwiec, QVariant(), 1}, {u"3"_s, QVariant(), QVariant(), 7}},
         {u"3"_s, 1, QDate(2099, 12, 31), 7}},
        {"a cancelled card ending later wins",
         true,
         {{u"4"_s, czerwiec, QVariant(), 1}, {u"5"_s, QVariant(), czerwiec.addDays(10), 2}},
         {u"5"_s, 0, czerwiec.addDays(10).date(), 2}},
    };
    for (const auto& p : przypadki) {
        const int kontrId = DodajKontrahenta(QString::fromLatin1(p.Opis));
        const int konto = DodajKonto(kontrId, p.Aktywne);
        for (const auto& [kod, waznaDo, uniewazniono, typ] : p.Karty)
            DodajKarte(konto, kod, waznaDo, uniewazniono, typ);
        // The summary is worked out from the stored rows by the contractor's id, so no contractor
        // or account has to be loaded.
        TDmQORListaKontLoj::AktualizujKarteKontrahenta(Wykazy(), kontrId);
        const TKarta karta = KartaKontrahenta(kontrId);
        EXPECT_EQ(karta.Kod, p.Wynik.Kod) << p.Opis;
        EXPECT_EQ(karta.Aktywna, p.Wynik.Aktywna) << p.Opis;
        EXPECT_EQ(karta.Termin, p.Wynik.Termin) << p.Opis;
        EXPECT_EQ(karta.Poziom, p.Wynik.Poziom) << p.Opis;
    }
}

// The card columns are written only where they differ from what the cards give: the contractor's change stamp
// stays where they already say so, and moves where one of them (the end of validity too, missing or of
// another day) does not.
TEST_P(ListaKontLojTest, TheCardSummaryWritesOnlyWhatDiffers)
{
    const int kontrId = DodajKontrahenta(u"Stały klient"_s);
    DodajKarte(DodajKonto(kontrId), u"29000001"_s, Dzien(2030, 6, 30, 12), QVariant(), 3);
    // This first run fills the columns with the right values, so each case below spoils at most
    // one of them.
    TDmQORListaKontLoj::AktualizujKarteKontrahenta(Wykazy(), kontrId);
    const auto stempel = [&] {
        return Otworz(u"select Zmiana from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, kontrId}})
            ->FieldByName(u"Zmiana"_s)
            .GetAsString();
    };
    struct {
        const char* Opis;
        // This text is added to the SET part of the update below, so it has to begin with a comma
        // or be empty.
        QString Poprawka;
        bool Zmieniony;
    } przypadki[] = {
        {"the columns already say so", QString(), false},
        {"the same day at another hour", u", TermWaznKarty = :Godzina"_s, false},
        {"no end of validity stored", u", TermWaznKarty = null"_s, true},
        {"another day stored", u", TermWaznKarty = :Dzien"_s, true},
        {"another code stored", u", KodKarty = '29000002'"_s, true},
        {"another level stored", u", PoziomRabatu = 1"_s, true},
    };
    for (const auto& p : przypadki) {
        // The stamp is set back to 2001, so that a newly written one cannot be equal to it.
        QVariantMap parametry{{u"Dawno"_s, Dzien(2001, 1, 1)}, {u"Id"_s, kontrId}};
        // A value is bound only when the case's text names its parameter, so the statement never
        // gets one it does not use.
        if (p.Poprawka.contains(u":Godzina"_s))
            parametry[u"Godzina"_s] = Dzien(2030, 6, 30, 17, 45);
        if (p.Poprawka.contains(u":Dzien"_s))
            parametry[u"Dzien"_s] = Dzien(2030, 7, 1);
        Baza().ExecSQL(u"update Kontrahent set Zmiana = :Dawno"_s + p.Poprawka + u" where KontrId = :Id"_s,
                       parametry);
        // The stamp must be read after the spoiling update, which changes it as well, and before
        // the summary runs.
        const QString przed = stempel();
        {
            // The block commits and closes the transaction before the stamp and the columns are
            // read back.
            TQORTransakcja transakcja(Baza());
            TDmQORListaKontLoj::AktualizujKarteKontrahenta(Wykazy(), kontrId);
            transakcja.Zatwierdz();
        }
        // The card ends on 30 June 2030 at 12:00. A stored 17:45 of the same day counts as equal
        // and leaves the stamp alone, while 1 July is put right and moves it.
        EXPECT_EQ(stempel() != przed, p.Zmieniony) << p.Opis;
        const TKarta karta = KartaKontrahenta(kontrId);
        EXPECT_EQ(karta.Kod, u"29000001"_s) << p.Opis;
        EXPECT_EQ(karta.Aktywna, 1) << p.Opis;
        EXPECT_EQ(karta.Termin, QDate(2030, 6, 30)) << p.Opis;
        EXPECT_EQ(karta.Poziom, 3) << p.Opis;
    }
}

} // namespace
