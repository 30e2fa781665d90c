/*
 * Checks which contractors a list gives, in what order and with what column texts, under its
 * filters, sort fields and restrictions. The fixture creates one contractor of each kind plus an
 * inactive one and holds a single list object; a test sets properties on it, and the helpers
 * reload it and read its query row by row. Settings stay on that object until they are changed
 * back, so the steps within a test build on one another. Expected ids are written in creation
 * order, which is the order of an unsorted list. Special cases are written straight into the
 * tables, since they need only the rows the list reads.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

class ListaKontrahentowTest : public KontrahentBazaTest
{
protected:
    // Saves a contractor and returns its id. The callback runs between naming and saving, so
    // whatever it sets is stored by the same Zapisz.
    int Dodaj(const QString& nazwa, const std::function<void(TDmQORKontrahent&)>& ustaw = {})
    {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        if (ustaw)
            ustaw(*k);
        return k->Zapisz();
    }
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so it must be asked about here
        // before anything touches the database.
        if (IsSkipped())
            return;
        Dostawca = Dodaj(u"Dostawca"_s, [](TDmQORKontrahent& k) { k.UstawDostawca(true); });
        // The values 0 and 2 given to Odbiorca and Producent are the ones a list of regular
        // contractors leaves out; the others keep their default.
        Odbiorca = Dodaj(u"Odbiorca"_s, [](TDmQORKontrahent& k) { k.UstawOdbiorca(true); k.UstawStaly(0); });
        Producent = Dodaj(u"Producent"_s, [](TDmQORKontrahent& k) { k.UstawProducent(true); k.UstawStaly(2); });
        Sklep = Dodaj(u"Sklep"_s, [](TDmQORKontrahent& k) { k.UstawSklep(true); k.UstawNrSklepu(5); });
        Pracownik = Dodaj(u"Pracownik"_s, [](TDmQORKontrahent& k) { k.UstawPracownik(true); });
        Klient = Dodaj(u"Klient"_s);
        // Klient carries no kind flag. It is the active loyalty account that makes him appear
        // among the customers of kind 2.
        Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne) values (:Id, 1)"_s, {{u"Id"_s, Klient}});
        Inny = Dodaj(u"Inny"_s);
        // Inactive, so he stays out of the lists unless the activity filter lets him in.
        Usuniety = Dodaj(u"Usunięty"_s, [](TDmQORKontrahent& k) { k.UstawAktywny(false); });
        FLista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy());
    }
    void TearDown() override
    {
        // The list is released before the base fixture takes down what it set up.
        FLista.reset();
        KontrahentBazaTest::TearDown();
    }
    TDmQORListaKontrahentow& Lista() { return *FLista; }
    // Loads the list anew on every call, so settings and table changes made since the last call
    // are taken in.
    QList<int> Wiersze(const QString& pole = u"KontrId"_s)
    {
        Lista().Wczytaj();
        QList<int> ids;
        for (Lista().Query->First(); !Lista().Query->GetEof(); Lista().Query->Next())
            ids << Lista().Query->FieldByName(pole).GetAsInteger();
        return ids;
    }
    // Gives the stored text of a column, not the display text that ColumnTextsOfRows compares.
    QStringList Teksty(const QString& pole)
    {
        Lista().Wczytaj();
        QStringList t;
        for (Lista().Query->First(); !Lista().Query->GetEof(); Lista().Query->Next())
            t << Lista().Query->FieldByName(pole).GetAsString();
        return t;
    }

    // Ids of the contractors, filled in by SetUp.
    int Dostawca = 0, Odbiorca = 0, Producent = 0, Sklep = 0, Pracownik = 0, Klient = 0, Inny = 0, Usuniety = 0;

private:
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FLista;
};

TRELVO_NA_OBU_SILNIKACH(ListaKontrahentowTest);

TEST_P(ListaKontrahentowTest, KindsStatusAndStalyValues)
{
    EXPECT_EQ(Wiersze(), (QList<int>{Dostawca, Odbiorca, Producent, Sklep, Pracownik, Klient, Inny}));

    // Kind 0 leaves out just the employee, and kind 10 finds nobody among these contractors.
    struct {
        int rodzaj;
        QList<int> oczekiwane;
    } rodzaje[] = {
        {0, {Dostawca, Odbiorca, Producent, Sklep, Klient, Inny}},
        {1, {Dostawca}},
        {2, {Odbiorca, Klient}},
        {5, {Producent}},
        {6, {Sklep}},
        {9, {Pracownik}},
        {10, {}},
    };
    for (const auto& r : rodzaje) {
        Lista().UstawRodzajListy(r.rodzaj);
        EXPECT_EQ(Wiersze(), r.oczekiwane) << r.rodzaj;
    }

    Lista().UstawRodzajListy(0);
    // Of the six rows of kind 0, Odbiorca with 0 and Producent with 2 drop out, which leaves four.
    Lista().UstawTylkoStali(true);
    EXPECT_EQ(Wiersze(), (QList<int>{Dostawca, Sklep, Klient, Inny}));
    Lista().UstawTylkoStali(false);
    // Value 1 lists the inactive contractors alone, value 2 both sorts. The seven rows below are
    // the six active ones of kind 0 and Usuniety, as the employee is still left out.
    Lista().FiltrAktywnosci = 1;
    EXPECT_EQ(Wiersze(), QList<int>{Usuniety});
    Lista().FiltrAktywnosci = 2;
    EXPECT_EQ(Wiersze().size(), 7);
}

TEST_P(ListaKontrahentowTest, IdRestrictionInStatementAndAfterOpen)
{
    TMacSetOfIntegers ids;
    // The list keeps a pointer, so ids added later count at the next load, and the set must live
    // as long as the list is read with it. An empty set means no rows, unlike a null pointer,
    // which means no restriction.
    Lista().OgraniczenieDoId = &ids;
    EXPECT_TRUE(Wiersze().isEmpty());

    ids.Add(Odbiorca);
    ids.Add(Inny);
    // Being named in the set does not override the activity filter, so this id brings no row.
    ids.Add(Usuniety);
    EXPECT_EQ(Wiersze(), (QList<int>{Odbiorca, Inny}));

    // Beyond 255 ids the rows are filtered once loaded.
    for (int i = 0; i < 300; ++i)
        ids.Add(100000 + i);
    EXPECT_EQ(Wiersze(), (QList<int>{Odbiorca, Inny}));
    // Seventeen ids run over two lines of the statement.
    TMacSetOfIntegers siedemnascie;
    for (int i = 0; i < 16; ++i)
        siedemnascie.Add(200000 + i);
    siedemnascie.Add(Producent);
    Lista().OgraniczenieDoId = &siedemnascie;
    EXPECT_EQ(Wiersze(), QList<int>{Producent});
}

// A run that shows only how many contractors there are has them counted, not read: the same number as a read
// gives, whatever the list's settings, its statement's parameters, an empty list and rows dropped after the
// read; so does the count's own statement without the columns, for contractors with several descriptions and
// with a shop row.
TEST_P(ListaKontrahentowTest, CountingGivesAsManyRowsAsReading)
{
    // Gives the setting TowarId = 7 below a row to find.
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId, CenaZak) values (:K, 7, 2.5)"_s,
                   {{u"K"_s, Producent}});
    // Four descriptions for one contractor would show as repeated rows if a joined count took them
    // one by one.
    for (const int kontr : {Sklep, Klient})
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 117, 'G'), (:K, 130, '0'), "
                       u"(:K, 144, '20240101'), (:K, 140, '1')"_s,
                       {{u"K"_s, kontr}});
    TMacSetOfIntegers zadne, duzo;
    // With 301 ids this set is over the limit of 255, so reading drops rows after the load and the
    // count has to allow for that.
    duzo.Add(Odbiorca);
    for (int i = 0; i < 300; ++i)
        duzo.Add(100000 + i);
    // Each entry puts one list into a state to be compared. The two that capture refer to the sets
    // above, which outlive the loop.
    const std::function<void(TDmQORListaKontrahentow&)> ustawienia[] = {
        [](TDmQORListaKontrahentow&) {},
        [](TDmQORListaKontrahentow& l) { l.FiltrAktywnosci = 1; },
        [](TDmQORListaKontrahentow& l) { l.FiltrAktywnosci = 2; },
        [](TDmQORListaKontrahentow& l) { l.UstawRodzajListy(2); },
        [](TDmQORListaKontrahentow& l) { l.UstawRodzajListy(10); },
        [](TDmQORListaKontrahentow& l) { l.TowarId = 7; },
        [](TDmQORListaKontrahentow& l) { l.ZmienioneOd = TDateTime::Now() - 1.0; },
        [&](TDmQORListaKontrahentow& l) { l.OgraniczenieDoId = &zadne; },
        [&](TDmQORListaKontrahentow& l) { l.OgraniczenieDoId = &duzo; },
        [](TDmQORListaKontrahentow& l) { l.UkryjNiezarejestrowanychVat = true; },
        [](TDmQORListaKontrahentow& l) { l.PokazPracownikow = false; },
        [](TDmQORListaKontrahentow& l) {
            // Gmina comes from the contractor's descriptions, so this sort field needs more than
            // the contractor's own row.
            l.FiltrAktywnosci = 2;
            l.UstawPoleSortowania(u"Gmina"_s);
        },
    };
    int przypadek = 0;
    for (const auto& ustaw : ustawienia) {
        // Three separate lists get the same setting: one counts with its normal statement, one
        // with the statement without columns, and one is read in full to give the expected number.
        // Sharing an object would let the read influence the count.
        auto liczona = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy());
        auto bezKolumn = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy());
        auto czytana = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy());
        ustaw(*liczona);
        ustaw(*bezKolumn);
        ustaw(*czytana);
        bezKolumn->TylkoLiczba = true;
        czytana->Wczytaj();
        // The lambdas have no names, so a failure reports the index of the setting.
        EXPECT_EQ(liczona->PoliczWiersze(), czytana->PodajIlosc()) << przypadek;
        EXPECT_EQ(bezKolumn->PoliczWiersze(), czytana->PodajIlosc()) << przypadek;
        ++przypadek;
    }
}

TEST_P(ListaKontrahentowTest, ParameterValuesGoodsRelationAndPersons)
{
    Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst) values (1, 1, 'A')"_s);
    // The generated id has to be fetched before the next insert replaces it.
    const int a = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst) values (1, 2, 'B')"_s);
    const int b = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst) values (2, 1, 'X')"_s);
    const int x = Baza().PobierzAutoId();
    // Dostawca gets A, Odbiorca gets B and X, Inny gets X. A and B belong to parameter 1, X to
    // parameter 2.
    for (auto [kontr, kpw] : {std::pair{Dostawca, a}, std::pair{Odbiorca, b}, std::pair{Odbiorca, x},
                              std::pair{Inny, x}})
        Baza().ExecSQL(u"insert into KthWartosc (KontrId, KPWId) values (:K, :W)"_s, {{u"K"_s, kontr}, {u"W"_s, kpw}});
    // The map leads from a value to its parameter. Values of one parameter are alternatives, so A
    // or B finds two contractors.
    Lista().FiltrWartosciParametrow = {{a, 1}, {b, 1}};
    EXPECT_EQ(Wiersze(), (QList<int>{Dostawca, Odbiorca}));
    // Different parameters must all match. Inny has X but neither A nor B, so only Odbiorca
    // remains.
    Lista().FiltrWartosciParametrow[x] = 2;
    EXPECT_EQ(Wiersze(), QList<int>{Odbiorca});
    Lista().FiltrWartosciParametrow.clear();

    // The parameter's column must be listed before the list can be sorted by it.
    Lista().KolumnyParametrow->Add(1);
    Lista().UstawPoleSortowania(u"kpwtekst 1"_s);
    Lista().UstawKierunekSortowania(false);
    const QList<int> wgWartosci = Wiersze();
    // In descending order B comes before A. Contractors without a value are still listed, which
    // makes seven rows.
    EXPECT_LT(wgWartosci.indexOf(Odbiorca), wgWartosci.indexOf(Dostawca));
    EXPECT_EQ(wgWartosci.size(), 7);

    // An empty field name takes the sorting back to the default order that the following
    // comparisons expect.
    Lista().UstawPoleSortowania(QString());
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId, CenaZak) values (:K, 7, 2.5)"_s, {{u"K"_s, Producent}});
    Baza().ExecSQL(u"insert into Odbiorca (KontrId, TowId) values (:K, 7)"_s, {{u"K"_s, Klient}});
    // With a product set, the list starts out showing its suppliers. Value 2 of PowiazanieZTowarem
    // turns to its customers, and value 1 leaves its suppliers out.
    Lista().TowarId = 7;
    EXPECT_EQ(Wiersze(), QList<int>{Producent});
    Lista().PowiazanieZTowarem = 2;
    EXPECT_EQ(Wiersze(), QList<int>{Klient});
    Lista().PowiazanieZTowarem = 1;
    EXPECT_FALSE(Wiersze().contains(Producent));
    // The id -1 switches the product filter off again.
    Lista().TowarId = -1;

    Baza().ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId in (:A, :B)"_s,
                   {{u"A"_s, Inny}, {u"B"_s, Klient}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 130, '0')"_s, {{u"K"_s, Klient}});
    Lista().FiltrOsob = 0;
    // The outcome depends on the rights of the user the test runs as, so the expected list is
    // chosen at run time. With the right, the value 0 gives the two persons.
    const bool prawo268 = Baza().GetUprawnienia().Contains(268);
    // Without right 268 the firms are listed and the persons that are VAT taxpayers or have no VAT status, not
    // the person registered as no taxpayer.
    const QList<int> oczekiwane = prawo268 ? QList<int>{Klient, Inny}
                                           : QList<int>{Dostawca, Odbiorca, Producent, Sklep, Pracownik, Inny};
    EXPECT_EQ(Wiersze(), oczekiwane);
}

TEST_P(ListaKontrahentowTest, TaxpayerGroupsAndCheckFreshness)
{
    const QDate dzis = Baza().PobierzCzasSerwera().ToQDate();
    // A check seven days old is still fresh and one of eight days is stale. The third text is no
    // yyyyMMdd date and counts like a missing check.
    const std::pair<int, QString> sprawdzenia[] = {{Dostawca, dzis.addDays(-7).toString(u"yyyyMMdd"_s)},
                                                   {Odbiorca, dzis.addDays(-8).toString(u"yyyyMMdd"_s)},
                                                   {Producent, u"2024-1"_s}};
    for (const auto& [id, tekst] : sprawdzenia)
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 133, :T)"_s,
                       {{u"K"_s, id}, {u"T"_s, tekst}});
    // Sorting by id puts the first four contractors created into the first four rows, which is
    // what the comparison relies on.
    Lista().UstawPoleSortowania(u"KontrId"_s);
    // Fresh, stale, malformed, then none.
    EXPECT_EQ(Teksty(u"Diff7"_s).mid(0, 4), (QStringList{u"1"_s, u"0"_s, u"2"_s, u"2"_s}));

    // These three rows give one contractor each to options 2, 1 and 5. A contractor without such
    // rows falls under option 4.
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 130, '0')"_s, {{u"K"_s, Sklep}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 130, '2')"_s, {{u"K"_s, Klient}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 127, '0')"_s, {{u"K"_s, Inny}});
    // Option 4 alone leaves out Inny, whose row with 127 puts him under option 5.
    struct {
        std::vector<int> opcje;
        QList<int> oczekiwane;
    } przypadki[] = {
        {{2}, {Sklep}},
        {{1}, {Klient}},
        {{5}, {Inny}},
        {{0, 1, 2, 3, 4}, {Dostawca, Odbiorca, Producent, Sklep, Pracownik, Klient, Inny}},
        {{4}, {Dostawca, Odbiorca, Producent, Sklep, Pracownik, Klient}},
        // The groups are alternatives: a contractor without a non-EU status passes the second one.
        {{4, 6}, {Dostawca, Odbiorca, Producent, Sklep, Pracownik, Klient, Inny}},
    };
    for (const auto& p : przypadki) {
        // The set belongs to the list and would otherwise still hold the options of the previous
        // case.
        Lista().FiltrPodatnika->Clear();
        for (int o : p.opcje)
            Lista().FiltrPodatnika->Add(o);
        EXPECT_EQ(Wiersze(), p.oczekiwane) << p.opcje.size();
    }
    // All options are switched on again, so the missing shop is the work of the next setting
    // alone.
    Lista().UstawPelnyFiltrPodatnika();
    Lista().UkryjNiezarejestrowanychVat = true;
    EXPECT_FALSE(Wiersze().contains(Sklep));
}

// A row written from a record carries the record's shop columns: a contractor made a shop shows its id, number
// and serial, one that is no shop shows none.
TEST_P(ListaKontrahentowTest, ARowWrittenFromARecordCarriesItsShopColumns)
{
    {
        // Inny was saved by SetUp as no shop, so this second save has to create the shop data.
        auto k = Nowy();
        k->Wczytaj(Inny);
        k->UstawSklep(true);
        k->UstawNrSklepu(9);
        k->UstawNrSeryjny(u"S9"_s);
        k->Zapisz();
    }
    Lista().Wczytaj();
    // Klient is the counterpart that never became a shop.
    for (const int id : {Inny, Klient}) {
        // The call leaves the written row current, and the fields below are read from it.
        Lista().DodajWierszElementu(id);
        const bool sklep = id == Inny;
        const TMField& sklepId = Lista().Query->FieldByName(u"SklepId"_s);
        // Null is checked separately because a null field also reads as the integer 0.
        EXPECT_EQ(sklepId.GetIsNull(), !sklep);
        EXPECT_EQ(sklepId.GetAsInteger(), sklep ? Inny : 0);
        EXPECT_EQ(Lista().Query->FieldByName(u"NrSklepu"_s).GetAsInteger(), sklep ? 9 : 0);
        EXPECT_EQ(Lista().Query->FieldByName(u"NrSeryjny"_s).GetAsString(), sklep ? u"S9"_s : QString());
    }
}

// At a chain's head office a supervisor of shops sees, of the shops, only those he looks after; every other
// contractor stays listed.
TEST_P(ListaKontrahentowTest, ASupervisorAtHeadOfficeSeesOnlyTheShopsHeLooksAfter)
{
    // A second shop is needed to tell the assigned shop from one that is not.
    const int drugi = Dodaj(u"Sklep 2"_s, [](TDmQORKontrahent& k) { k.UstawSklep(true); k.UstawNrSklepu(6); });
    UstawSiec(true, 2, 0);
    // A new list is made on each call, so nothing an earlier list took in about the user or the
    // chain can carry over.
    const auto wiersze = [this] {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy());
        lista->Wczytaj();
        QList<int> ids;
        for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next())
            ids << lista->Query->FieldByName(u"KontrId"_s).GetAsInteger();
        return ids;
    };
    EXPECT_TRUE(wiersze().contains(drugi));
    // Marking the user as a supervisor is enough to hide both shops while he has none assigned.
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 1 where UzId = :U"_s, {{u"U"_s, Baza().GetUzId()}});
    const QList<int> bezSklepow = wiersze();
    EXPECT_FALSE(bezSklepow.contains(Sklep) || bezSklepow.contains(drugi));
    EXPECT_TRUE(bezSklepow.contains(Dostawca));
    // This row assigns one shop to the user, and that shop alone comes back.
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2002, :S)"_s,
                   {{u"U"_s, Baza().GetUzId()}, {u"S"_s, Sklep}});
    const QList<int> jegoSklep = wiersze();
    EXPECT_TRUE(jegoSklep.contains(Sklep));
    EXPECT_FALSE(jegoSklep.contains(drugi));
}

TEST_P(ListaKontrahentowTest, SortingStaysOnKnownColumns)
{
    // Two contractors share the city B and differ by street; the rest are in A. This tells sorting
    // by city from sorting by city and street.
    Baza().ExecSQL(u"update Kontrahent set Miasto = 'B', Ulica = 'x' where KontrId = :K"_s, {{u"K"_s, Producent}});
    Baza().ExecSQL(u"update Kontrahent set Miasto = 'B', Ulica = 'y' where KontrId = :K"_s, {{u"K"_s, Inny}});
    Baza().ExecSQL(u"update Kontrahent set Miasto = 'A' where KontrId <> :A and KontrId <> :B"_s,
                   {{u"A"_s, Producent}, {u"B"_s, Inny}});
    // Names are matched without regard to case, but the whole text must be a known field.
    // Parameter 12 is refused here because its column is not listed yet.
    EXPECT_TRUE(Lista().CzyPoleSortowania(u"nazwa"_s));
    EXPECT_FALSE(Lista().CzyPoleSortowania(u"Nazwa; delete from Kontrahent"_s));
    EXPECT_FALSE(Lista().CzyPoleSortowania(u"KPWTekst 12"_s));
    Lista().UstawPoleSortowania(u"adres"_s);
    Lista().UstawKierunekSortowania(false);
    // Descending by city and then street gives B with y, B with x, and then the A rows, the first
    // of which is Dostawca.
    EXPECT_EQ(Wiersze().mid(0, 3), (QList<int>{Inny, Producent, Dostawca}));

    // An unknown field does no harm to the load: all seven rows come back with Dostawca first.
    Lista().UstawPoleSortowania(u"Nazwa; delete from Kontrahent"_s);
    Lista().UstawKierunekSortowania(true);
    EXPECT_EQ(Wiersze().size(), 7);
    EXPECT_EQ(Wiersze().first(), Dostawca);

    // The head-office serial sorts only while its column is listed; the later id gets the earlier serial.
    const int pierwszy = std::min(Producent, Inny), drugi = std::max(Producent, Inny);
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:P, 125, 'Z1'), (:D, 125, 'A1')"_s,
                   {{u"P"_s, pierwszy}, {u"D"_s, drugi}});
    EXPECT_FALSE(Lista().CzyPoleSortowania(u"nrseryjnycentralipv"_s));
    // Setting parameter 522 to 1 brings in the serial column, and its field name is accepted from
    // then on.
    Wykazy()->PodajParametr(522)->SetAsInteger(1);
    Lista().UstawPoleSortowania(u"nrseryjnycentralipv"_s);
    const QList<int> wgSeryjnego = Wiersze();
    // A1 sorts before Z1 although its contractor has the higher id, so the default order could not
    // pass this check.
    EXPECT_LT(wgSeryjnego.indexOf(drugi), wgSeryjnego.indexOf(pierwszy));
    Lista().KolumnyParametrow->Add(12);
    // Outer spaces and case are ignored. A space in the wrong place or a sign before the number
    // makes the name unknown.
    EXPECT_TRUE(Lista().CzyPoleSortowania(u" kpwtekst 12 "_s));
    EXPECT_FALSE(Lista().CzyPoleSortowania(u"KPW Tekst12"_s));
    EXPECT_FALSE(Lista().CzyPoleSortowania(u"KPWTekst+12"_s));
}

} // namespace

namespace
{

TEST_P(ListaKontrahentowTest, ColumnTextsOfRows)
{
    // Values outside the usual range: 7 as Staly, -1 as Osoba, and a house number that is a mere
    // space.
    Baza().ExecSQL(u"update Kontrahent set Staly = 7, Osoba = -1, Ulica = 'Polna', NrDomu = ' ', NrLokalu = '4', "
                   "Miasto = 'Łódź' where KontrId = :K"_s,
                   {{u"K"_s, Inny}});
    Baza().ExecSQL(u"update Kontrahent set Miasto = 'Gdańsk', NrDomu = '5' where KontrId = :K"_s, {{u"K"_s, Dostawca}});
    // Dostawca and Odbiorca get the same row with 136, and Sklep and Klient the same status with
    // 130. Each pair differs in one other respect, which decides the text.
    for (auto [kontr, kod, tekst] : {std::tuple{Dostawca, 136, u"1"_s}, std::tuple{Odbiorca, 136, u"1"_s},
                                     std::tuple{Sklep, 130, u"0"_s}, std::tuple{Sklep, 144, u"20240101"_s},
                                     std::tuple{Klient, 130, u"0"_s}, std::tuple{Pracownik, 119, u"19800215"_s}})
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, :Z, :T)"_s,
                       {{u"K"_s, kontr}, {u"Z"_s, kod}, {u"T"_s, tekst}});
    Lista().Wczytaj();
    // Moves the list to the contractor and reads the display text of the field. The list stays on
    // that row afterwards.
    auto tekst = [&](int id, const QString& pole) {
        EXPECT_TRUE(Lista().ZnajdzElement(id, -1));
        return Lista().Query->FieldByName(pole).GetDisplayText();
    };
    // A number with no meaning for the column shows as empty text.
    EXPECT_EQ(tekst(Inny, u"Staly"_s), QString());
    EXPECT_EQ(tekst(Inny, u"Osoba"_s), u"(osoba fizyczna)"_s);
    EXPECT_EQ(tekst(Odbiorca, u"Osoba"_s), u"firma"_s);
    EXPECT_EQ(tekst(Odbiorca, u"Staly"_s), u"tymczasowy"_s);
    EXPECT_EQ(tekst(Dostawca, u"Dostawca"_s), u"tak"_s);
    EXPECT_EQ(tekst(Odbiorca, u"Dostawca"_s), u"nie"_s);
    EXPECT_EQ(tekst(Dostawca, u"DomyslneZobowDost"_s), u"mechanizmem podzielonej płatności"_s);
    // Odbiorca has the same description but is no supplier, so the column stays empty.
    EXPECT_EQ(tekst(Odbiorca, u"DomyslneZobowDost"_s), QString());
    // Both have the status '0'. Sklep also has a date under 144 and counts as struck off, while
    // Klient without one counts as not registered.
    EXPECT_EQ(tekst(Sklep, u"PodatnikVat"_s), u"wykreslony"_s);
    EXPECT_EQ(tekst(Klient, u"PodatnikVat"_s), u"niezarejestrowany"_s);
    EXPECT_EQ(tekst(Dostawca, u"PodatnikVat"_s), u"czynny"_s);
    EXPECT_EQ(tekst(Dostawca, u"PodatnikUE"_s), u"czynny"_s);
    EXPECT_EQ(tekst(Pracownik, u"DataUrodzenia"_s), u"1980-02-15"_s);
    // No chain: the supplier block always reads "nie".
    Baza().ExecSQL(u"update Kontrahent set Rezerwa2 = 'BlokDost' where KontrId = :K"_s, {{u"K"_s, Dostawca}});
    // The change was made in the table, so the loaded rows do not have it until the list is read
    // again.
    Lista().Wczytaj();
    EXPECT_EQ(tekst(Dostawca, u"Rezerwa2"_s), u"nie"_s);
    // TekstKolumny works on the current row, which the previous call left at Dostawca. He has a
    // house number but no street, so the address is the city alone.
    EXPECT_EQ(Lista().TekstKolumny(u"Adres"_s), u"Gdańsk"_s);
    ASSERT_TRUE(Lista().ZnajdzElement(Inny, -1));
    // The blank house number is treated as missing, and the flat number follows the street
    // directly.
    EXPECT_EQ(Lista().TekstKolumny(u"Adres"_s), u"Łódź, Polna/4"_s);
}

TEST_P(ListaKontrahentowTest, ContextFiltersOnColumnsCardsCountriesAndDescriptions)
{
    // The doubled quote is SQL's way of writing one, so the stored name is O'Brien 50%.
    Baza().ExecSQL(u"update Kontrahent set Miasto = 'ŁÓDŹ', Nazwa = 'O''Brien 50%' where KontrId = :K"_s,
                   {{u"K"_s, Inny}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 117, 'Wólka')"_s,
                   {{u"K"_s, Dostawca}});
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('DE', 'Niemcy')"_s);
    // The country's id must be taken straight after its insert.
    Baza().ExecSQL(u"update Kontrahent set KontrKrajId = :Kraj where KontrId = :K"_s,
                   {{u"Kraj"_s, Baza().PobierzAutoId()}, {u"K"_s, Producent}});
    // The shop's own country, which only its shop row names.
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('CZ', 'Czechy')"_s);
    Baza().ExecSQL(u"update Sklep set KrajId = :Kraj where SklepId = :K"_s,
                   {{u"Kraj"_s, Baza().PobierzAutoId()}, {u"K"_s, Sklep}});
    Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne) values (:K, 1)"_s, {{u"K"_s, Odbiorca}});
    Baza().ExecSQL(u"insert into KartaLoj (KontoId, KodKarty) values (:Konto, '0004711')"_s,
                   {{u"Konto"_s, Baza().PobierzAutoId()}});
    // This card also begins with 00047, but its account is inactive, so the search by card must
    // leave Pracownik out.
    Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne) values (:K, 0)"_s, {{u"K"_s, Pracownik}});
    Baza().ExecSQL(u"insert into KartaLoj (KontoId, KodKarty) values (:Konto, '0004712')"_s,
                   {{u"Konto"_s, Baza().PobierzAutoId()}});

    // Builds a filter on one column from the list's own fields, puts it in place of any earlier
    // one and returns the ids found.
    const auto filtr = [&](const QString& pole, const QString& tekst) {
        TQORFiltrKontekstowy wzor(0);
        wzor.SkopiujDaneZ(*Lista().PolaTekstowe, *Lista().PolaLiczbowe, nullptr);
        // The copy brings along the fields chosen in the list; without clearing them the text
        // would be searched for in those columns too.
        wzor.PolaTekstowe.WyczyscWybrane();
        EXPECT_TRUE(wzor.PolaTekstowe.WybierzTakiePole(pole, true)) << pole.toStdString();
        wzor.FiltrowanieTekstu.SetSekwencja(tekst);
        // Filters add up in this container, so the one of the previous case has to go.
        Lista().FiltryKontekstowe.clear();
        TQORFiltrKontekstowy::DodajFiltr(Lista().FiltryKontekstowe, *Lista().PolaTekstowe, *Lista().PolaLiczbowe,
                                         wzor);
        return Wiersze();
    };
    // The text may stand anywhere in the column and in any case, so "WÓL" finds Wólka. The
    // underscore is an ordinary character, not a wildcard, and finds nothing as no name contains
    // one. A quote in the text is matched as a character as well.
    struct {
        QString pole, tekst;
        QList<int> oczekiwane;
    } przypadki[] = {
        {u"Miasto"_s, u"łódź"_s, {Inny}},
        {u"Nazwa"_s, u"o'brien 50%"_s, {Inny}},
        {u"Nazwa"_s, u"_"_s, {}},
        {u"Gmina"_s, u"WÓL"_s, {Dostawca}},
        {u"KontrNazwaKraju"_s, u"niem"_s, {Producent}},
        {u"NazwaKraju"_s, u"CZECH"_s, {Sklep}},
        // Only a card of an active loyalty account counts.
        {u"KodKarty"_s, u"00047"_s, {Odbiorca}},
        {u"Nazwa"_s, u"x'; drop table Kontrahent; --"_s, {}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(filtr(p.pole, p.tekst), p.oczekiwane) << p.pole.toStdString() << " " << p.tekst.toStdString();
        // A count's own statement keeps what a filter names of the columns.
        Lista().TylkoLiczba = true;
        EXPECT_EQ(Lista().PoliczWiersze(), p.oczekiwane.size()) << p.pole.toStdString();
        // Switched back, because the next case reads full rows through the same list.
        Lista().TylkoLiczba = false;
    }
    Lista().FiltryKontekstowe.clear();
    EXPECT_EQ(Wiersze().size(), 7);
}

} // namespace
