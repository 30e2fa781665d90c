/*
 * Checks the currency record, the functions that look a currency up, and the list that loads them
 * all. The record tests save through `TDmQORWaluta` and read the tables back with SQL: refusals,
 * the log of changes, rights, and the rate history, where the days marked as changed decide what
 * is written. The lookup tests cover the fallbacks when there is no default currency and the
 * difference between an exact code and a pattern. The list tests rely on a side effect of loading:
 * it adds the euro when it is missing and keeps its rate in the configuration up to date.
 */
#include "tests/contractors/WalutaTest.h"
#include "contractors/DmQORListaWalut.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestLiczb::L;

namespace
{

class WalutaTest : public WalutaBazaTest
{
protected:
    Currency Kwota(const QString& sql, int id)
    {
        // Reads the first field of the first row, so the query must take `:Id` and return a row.
        return Otworz(sql, {{u"Id"_s, id}})->GetFields().GetField(0)->GetAsCurrency();
    }
    bool Pusta(const QString& sql, int id)
    {
        return Otworz(sql, {{u"Id"_s, id}})->GetFields().GetField(0)->GetIsNull();
    }
    int Walut() { return Liczba(u"select count(*) from Waluta"_s); }
};

TRELVO_NA_OBU_SILNIKACH(WalutaTest);

// Each refusal comes before any statement, and the two that name another currency say which one.
TEST_P(WalutaTest, RefusesAnEmptyCodeACodeInUseAndASecondDefaultCurrency)
{
    // Added first on purpose: the next currency gets the following id, which is why `usunieta + 1`
    // stands for PLN below.
    const int usunieta = Dodaj(u"USD"_s, u"Dolar"_s, false, false);
    Dodaj(u"PLN"_s, u"Złoty"_s, true);
    const int przed = Walut();
    // Spaces around a code do not count: three of them make an empty code, and " USD " meets the
    // stored USD. A deleted currency still holds its code, so it blocks a new one.
    struct {
        const char* Opis;
        QString Kod;
        bool Domyslna;
        int Kod_bledu;
        QString Tekst;
    } const przypadki[] = {
        {"blank code", u"   "_s, false, 2918, QString()},
        {"deleted currency's code", u" USD "_s, false, 2919,
         u"\"Dolar\" (id: %1, status: usunięta, kod: USD)"_s.arg(usunieta)},
        {"second default", u"XXX"_s, true, 2920,
         u"\"Złoty\" (id: %1, status: aktywna, kod: PLN)"_s.arg(usunieta + 1)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto w = Nowa();
        w->UstawKod(p.Kod);
        w->UstawDomyslna(p.Domyslna);
        QString tekst;
        // `KodBledu` runs the save and gives the number of the error it ends with, 0 when there is
        // none. The unchanged row count shows that the refused currency was not stored.
        EXPECT_EQ(TestLiczb::KodBledu([&] { w->Zapisz(); }, &tekst), p.Kod_bledu);
        EXPECT_EQ(tekst, p.Tekst);
        EXPECT_EQ(Walut(), przed);
    }
    // Its own code and its own default flag do not stand in its way.
    auto w = Nowa();
    // Loads PLN, the default currency. The checks for the code and for the default flag have to
    // leave out the record's own row, or no default currency could be saved twice.
    w->Wczytaj(usunieta + 1);
    w->UstawNazwa(u"Złoty polski"_s);
    EXPECT_EQ(TestLiczb::KodBledu([&] { w->Zapisz(); }), 0);
}

TEST_P(WalutaTest, DefaultCurrencyStoresUnitRatesAndTheChangeTextUsesAPoint)
{
    // A comma is the decimal separator during this test, so the points in the expected change
    // texts show that they do not follow the local setting.
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    auto w = Nowa();
    w->UstawKod(u"PLN"_s);
    w->UstawDomyslna(true);
    // The default currency is the unit for the others, so the save replaces the 3.5 and 0.05 given
    // here with 1 and 0, in the record and in all four columns.
    w->UstawKurs(L("3.5"));
    w->UstawSpread(L("0.05"));
    const int pln = w->Zapisz();
    EXPECT_EQ(w->PodajKurs(), L("1"));
    EXPECT_EQ(w->PodajSpread(), L("0"));
    for (const char* kolumna : {"Kurs", "KursZak"})
        EXPECT_EQ(Kwota(u"select %1 from Waluta where WalId = :Id"_s.arg(QLatin1String(kolumna)), pln),
                  L("1"));
    for (const char* kolumna : {"Spread", "SpreadZak"})
        EXPECT_EQ(Kwota(u"select %1 from Waluta where WalId = :Id"_s.arg(QLatin1String(kolumna)), pln),
                  L("0"));

    // A sales rate without a purchase rate gives both.
    auto e = Nowa();
    e->UstawKod(u"EUR"_s);
    e->UstawKurs(L("4.25"));
    const int eur = e->Zapisz();
    EXPECT_EQ(Kwota(u"select KursZak from Waluta where WalId = :Id"_s, eur), L("4.25"));
    e->Wczytaj(eur);
    // The save that deactivates the euro and the one that activates it again each log two entries:
    // the data under 188, then the state, 186 for deleted or 187 for restored.
    e->UstawKursZak(L("4.3"));
    e->UstawAktywna(false);
    e->Zapisz();
    e->UstawAktywna(true);
    e->Zapisz();

    EXPECT_EQ(ZmianyTabeli(TDmQORWaluta::TabelaZmian),
              (QStringList{u"185:%1:PLN/1.0000/1.0000"_s.arg(pln), u"185:%1:EUR/4.2500/4.2500"_s.arg(eur),
                           u"188:%1:EUR/4.2500/4.3000"_s.arg(eur), u"186:%1:"_s.arg(eur),
                           u"188:%1:EUR/4.2500/4.3000"_s.arg(eur), u"187:%1:"_s.arg(eur)}));
    // Deleting and restoring outside the record logs just the state, with no 188 entry. The first
    // six entries were checked above, hence `mid(6)`; these two make it `mid(8)` below.
    UsunWalute(Baza(), eur);
    PrzywrocWalute(Baza(), eur);
    EXPECT_EQ(ZmianyTabeli(TDmQORWaluta::TabelaZmian).mid(6),
              (QStringList{u"186:%1:"_s.arg(eur), u"187:%1:"_s.arg(eur)}));

    // An inactive new currency is registered as added, then deleted.
    const int usd = Dodaj(u"USD"_s, QString(), false, false);
    EXPECT_EQ(ZmianyTabeli(TDmQORWaluta::TabelaZmian).mid(8),
              (QStringList{u"185:%1:USD/1.0000/1.0000"_s.arg(usd), u"186:%1:"_s.arg(usd)}));
}

TEST_P(WalutaTest, WithoutRightOneOnlyTheRatesChange)
{
    auto w = Nowa();
    w->UstawKod(u"EUR"_s);
    w->UstawNazwa(u"Euro"_s);
    w->UstawKurs(L("4"));
    const int id = w->Zapisz();

    // A record whose user has right 42 but not right 1 may change rates and nothing else.
    auto k = Nowa(ZPrawami({42}));
    EXPECT_FALSE(CzyMoznaEdytowacWaluty(k->PodajWykazy()));
    EXPECT_TRUE(CzyMoznaZmieniacKursyWalut(k->PodajWykazy()));
    k->Wczytaj(id);
    // The fields outside the user's rights are set as well. The save neither fails nor stores
    // them: the row keeps EUR, Euro and its active state, while the two rates and two spreads
    // change.
    k->UstawKod(u"EUX"_s);
    k->UstawNazwa(u"Inne"_s);
    k->UstawAktywna(false);
    k->UstawUkrycNaKasie(true);
    k->UstawSkrot1(u"e"_s);
    k->UstawKurs(L("4.5"));
    k->UstawKursZak(L("4.6"));
    k->UstawSpread(L("0.01"));
    k->UstawSpreadZak(L("0.02"));
    k->Zapisz();

    auto q = Otworz(u"select * from Waluta where WalId = :Id"_s, {{u"Id"_s, id}});
    EXPECT_EQ(q->FieldByName(u"Kod"_s).GetAsString(), u"EUR"_s);
    EXPECT_EQ(q->FieldByName(u"Nazwa"_s).GetAsString(), u"Euro"_s);
    EXPECT_EQ(q->FieldByName(u"Aktywny"_s).GetAsInteger(), 1);
    EXPECT_EQ(q->FieldByName(u"UkrycNaKasie"_s).GetAsInteger(), 0);
    EXPECT_TRUE(q->FieldByName(u"Skrot1"_s).GetAsString().isEmpty());
    EXPECT_EQ(q->FieldByName(u"Kurs"_s).GetAsCurrency(), L("4.5"));
    EXPECT_EQ(q->FieldByName(u"KursZak"_s).GetAsCurrency(), L("4.6"));
    EXPECT_EQ(q->FieldByName(u"Spread"_s).GetAsCurrency(), L("0.01"));
    EXPECT_EQ(q->FieldByName(u"SpreadZak"_s).GetAsCurrency(), L("0.02"));
}

// One day of the history as the dialog leaves it in memory: the sales and purchase rates (0 for none).
struct TDzien {
    // Days added to the start date, not a day of the month: 1 with a start of 1 March gives 2
    // March.
    int Dzien;
    const char* Sprzedaz;
    const char* Zakup;
};

TEST_P(WalutaTest, HistoryWritesOnlyTheChangedSidesOfChangedDays)
{
    const TDateTime poczatek = TDateTime::EncodeDate(2026, 3, 1);
    // `Sp` and `Zak` decide which side may be written, whatever the memory holds. In the last case
    // the sales rate 9 is in memory but not marked, so the stored 4.1 stays. A day missing from
    // memory is deleted only if no unmarked side has a stored rate: with just the sales side
    // marked, 4.1/4.2 stays whole, and with both marked the row goes.
    struct {
        const char* Opis;
        std::vector<TDzien> Zapisane; // stored before the edit
        std::vector<TDzien> WPamieci; // the history after the edit
        std::vector<int> Sp, Zak;     // days marked changed
        std::vector<TDzien> Wynik;    // stored after the save
    } const przypadki[] = {
        {"day added",
         {{1, "4.1", "4.2"}},
         {{1, "4.1", "4.2"}, {2, "4.3", "0"}},
         {2},
         {},
         {{1, "4.1", "4.2"}, {2, "4.3", "0"}}},
        {"one side removed", {{1, "4.1", "4.2"}}, {{1, "0", "4.2"}}, {1}, {}, {{1, "0", "4.2"}}},
        {"only side removed", {{1, "4.1", "0"}}, {{1, "0", "0"}}, {1}, {}, {}},
        {"deleted day keeping a stored other side", {{1, "4.1", "4.2"}}, {}, {1}, {}, {{1, "4.1", "4.2"}}},
        {"deleted day of both sides", {{1, "4.1", "4.2"}}, {}, {1}, {1}, {}},
        {"purchase side changed, sales kept as stored",
         {{1, "4.1", "4.2"}},
         {{1, "9", "4.4"}},
         {},
         {1},
         {{1, "4.1", "4.4"}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The currencies of earlier cases stay in the table, so the code is made from their number
        // to be different each time.
        const int id = Dodaj(u"W%1"_s.arg(Walut()));
        const auto wstaw = [&](TKMQuery& q, const TDzien& d) {
            q.FieldByName(u"WalId"_s).SetAsInteger(id);
            q.FieldByName(u"Data"_s).SetAsDateTime(poczatek + d.Dzien);
            // A rate of 0 in the cases means there is none and is stored as null, not as the
            // number 0.
            if (L(d.Sprzedaz).IsZero())
                q.FieldByName(u"Kurs"_s).SetNull();
            else
                q.FieldByName(u"Kurs"_s).SetAsCurrency(L(d.Sprzedaz));
            if (L(d.Zakup).IsZero())
                q.FieldByName(u"KursZak"_s).SetNull();
            else
                q.FieldByName(u"KursZak"_s).SetAsCurrency(L(d.Zakup));
        };
        // The starting rows are inserted with SQL, so that they do not depend on the save being
        // tested.
        for (const TDzien& d : p.Zapisane)
            Baza().ExecSQL(
                u"insert into KursWaluty (WalId, Data, Kurs, KursZak) values (:Id, :Data, :Kurs, :Zak)"_s,
                {{u"Id"_s, id},
                 {u"Data"_s, (poczatek + d.Dzien).ToQDateTime()},
                 {u"Kurs"_s, L(d.Sprzedaz).IsZero() ? QVariant() : QVariant(L(d.Sprzedaz).ToString())},
                 {u"Zak"_s, L(d.Zakup).IsZero() ? QVariant() : QVariant(L(d.Zakup).ToString())}});
        auto w = Nowa();
        w->Wczytaj(id);
        w->QKursy->Open();
        // The loaded history is emptied and filled again, so that memory holds exactly the case's
        // days. Editing the rows marks nothing by itself; the marks are set separately below.
        while (!w->QKursy->IsEmpty()) {
            w->QKursy->First();
            w->QKursy->Delete();
        }
        for (const TDzien& d : p.WPamieci) {
            w->QKursy->Append();
            wstaw(*w->QKursy, d);
        }
        for (int d : p.Sp)
            w->ZaznaczZmianeKursu(true, poczatek + d);
        for (int d : p.Zak)
            w->ZaznaczZmianeKursu(false, poczatek + d);
        EXPECT_TRUE(w->CzySaZmiany());
        w->Zapisz();

        // Each row becomes a text of day, sales and purchase, such as "2:4.3:0.0". A null rate
        // reads as 0, which is how a removed side matches the "0" in the expected days.
        auto q = Otworz(u"select Data, Kurs, KursZak from KursWaluty where WalId = :Id order by Data"_s,
                        {{u"Id"_s, id}});
        std::vector<QString> wynik, oczekiwany;
        for (q->First(); !q->GetEof(); q->Next())
            wynik.push_back(u"%1:%2:%3"_s.arg(int(q->FieldByName(u"Data"_s).GetAsDateTime() - poczatek))
                                .arg(q->FieldByName(u"Kurs"_s).GetAsCurrency().ToString(1),
                                     q->FieldByName(u"KursZak"_s).GetAsCurrency().ToString(1)));
        for (const TDzien& d : p.Wynik)
            oczekiwany.push_back(
                u"%1:%2:%3"_s.arg(d.Dzien).arg(L(d.Sprzedaz).ToString(1), L(d.Zakup).ToString(1)));
        EXPECT_EQ(wynik, oczekiwany);
    }
}

// A new currency inserts each changed day that still has a side.
TEST_P(WalutaTest, NewCurrencyInsertsItsChangedDays)
{
    auto w = Nowa();
    w->UstawKod(u"EUR"_s);
    w->QKursy->Open();
    // Both days are marked, but 3 March has no rate on either side, so one row is expected. The
    // currency has no id yet; the check at the end shows that the save gives the row the new one.
    for (int d : {2, 3}) {
        w->QKursy->Append();
        w->QKursy->FieldByName(u"Data"_s).SetAsDateTime(TDateTime::EncodeDate(2026, 3, d));
        if (d == 2)
            w->QKursy->FieldByName(u"Kurs"_s).SetAsCurrency(L("4.2"));
        w->ZaznaczZmianeKursu(true, TDateTime::EncodeDate(2026, 3, d));
    }
    const int id = w->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from KursWaluty"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from KursWaluty where WalId = :Id and Kurs = 4.2"_s, {{u"Id"_s, id}}),
              1);
}

TEST_P(WalutaTest, RateBeforeAMomentSkipsPurchaseOnlyDays)
{
    const int id = Dodaj(u"EUR"_s);
    auto w = Nowa();
    w->Wczytaj(id);
    Currency kurs;
    // Filled in beforehand to show that a failed search overwrites its results: rate 1, no table
    // number and today's date.
    QString tabela = u"x"_s;
    TDateTime data;
    EXPECT_FALSE(w->PodajKursPrzedData(kurs, tabela, data, TDateTime::EncodeDate(2026, 3, 10)));
    EXPECT_EQ(kurs, L("1"));
    EXPECT_TRUE(tabela.isEmpty());
    EXPECT_EQ(data.Value(), TDateTime::Today().Value());

    Baza().ExecSQL(u"insert into KursWaluty (WalId, Data, Kurs, NrTabeli) values (:Id, :Data, 4.1, 'A/1')"_s,
                   {{u"Id"_s, id}, {u"Data"_s, TDateTime::EncodeDate(2026, 3, 5).ToQDateTime()}});
    Baza().ExecSQL(u"insert into KursWaluty (WalId, Data, KursZak) values (:Id, :Data, 4.3)"_s,
                   {{u"Id"_s, id}, {u"Data"_s, TDateTime::EncodeDate(2026, 3, 8).ToQDateTime()}});
    Baza().ExecSQL(u"insert into KursWaluty (WalId, Data, Kurs) values (:Id, :Data, 4.9)"_s,
                   {{u"Id"_s, id}, {u"Data"_s, TDateTime::EncodeDate(2026, 3, 10).ToQDateTime()}});
    // The moment is noon on 10 March. The 4.9 of that same day is not taken, because only earlier
    // days count, and 8 March has no sales rate, which leaves 4.1 of 5 March.
    EXPECT_TRUE(w->PodajKursPrzedData(kurs, tabela, data, TDateTime::EncodeDate(2026, 3, 10) + 0.5));
    EXPECT_EQ(kurs, L("4.1"));
    EXPECT_EQ(tabela, u"A/1"_s);
    EXPECT_EQ(data.Date().Value(), TDateTime::EncodeDate(2026, 3, 5).Value());
}

TEST_P(WalutaTest, DefaultCurrencyLookUpFallsBackOnPlnAndThePresets)
{
    int id = 0;
    bool aktywna = false;
    QString nazwa, kod, skrot1, skrot100;
    // With no currencies at all the result is false, but the outputs are still filled with the
    // preset zloty and an id of -1.
    EXPECT_FALSE(ZnajdzWaluteDomyslna(Wykazy(), id, aktywna, nazwa, kod, skrot1, skrot100));
    EXPECT_EQ(QStringList({QString::number(id), nazwa, kod, skrot1, skrot100}),
              (QStringList{u"-1"_s, u"Złoty"_s, u"PLN"_s, u"zł"_s, u"gr"_s}));
    Dodaj(u"EUR"_s);
    const int pln = Dodaj(u"pln"_s, u"Nasz"_s, false, false);
    Dodaj(u"PLN"_s, u"Drugi"_s);
    // With no default currency the search falls back on the code PLN in any letter case. The
    // deleted "pln", added earlier, is taken before the active "PLN", and its missing short names
    // come from the presets.
    EXPECT_FALSE(ZnajdzWaluteDomyslna(Wykazy(), id, aktywna, nazwa, kod, skrot1, skrot100));
    EXPECT_EQ(id, pln);
    EXPECT_FALSE(aktywna);
    EXPECT_EQ(QStringList({nazwa, kod, skrot1, skrot100}),
              (QStringList{u"Nasz"_s, u"pln"_s, u"zł"_s, u"gr"_s}));

    const int usd = Dodaj(u"USD"_s, u"Dolar"_s, true);
    // A real default currency is given as stored, so its short names stay empty instead of taking
    // the presets.
    EXPECT_TRUE(ZnajdzWaluteDomyslna(Wykazy(), id, aktywna, nazwa, kod, skrot1, skrot100));
    EXPECT_EQ(id, usd);
    EXPECT_TRUE(skrot1.isEmpty());
    // The last argument leaves one currency out of the search, here the only default one.
    EXPECT_FALSE(ZnajdzWaluteDomyslna(Wykazy(), id, aktywna, nazwa, kod, skrot1, skrot100, usd));

    EXPECT_TRUE(ZnajdzWaluteWgNazwy(Wykazy(), id, aktywna, nazwa, kod, u"Dolar"_s));
    EXPECT_EQ(kod, u"USD"_s);
    // The underscore is an ordinary character in this lookup. As a pattern, "US_" would have
    // matched USD.
    EXPECT_FALSE(ZnajdzWaluteWgKodu(Wykazy(), id, aktywna, nazwa, kod, u"US_"_s));
    EXPECT_EQ(id, -1);
}

class ListaWalutTest : public WalutaTest
{
protected:
    // Loading writes to the database too, so some tests call this only for its effect and drop the
    // list. The filter is set first so that it applies to this load.
    TDmQORWDBase::TModul<TDmQORListaWalut> Lista()
    {
        auto l = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy());
        l->FiltrAktywne = 2;
        l->Wczytaj();
        return l;
    }
    QString ParametrEuro()
    {
        // Reads the configuration afresh on each call, so the answer is what is stored and not
        // what an earlier load left in memory.
        TMConfig k;
        Baza().WczytajKonfiguracje(k, u"KursyWalut"_s);
        const TMCfgParam* p = k.FindParam(u"EURO"_s);
        return p == nullptr ? u"<brak>"_s : p->GetAsCurrency().ToString(4);
    }
};

TRELVO_NA_OBU_SILNIKACH(ListaWalutTest);

TEST_P(ListaWalutTest, FirstLoadAddsTheEuroAndKeepsItsRateInTheConfiguration)
{
    auto l = Lista();
    ASSERT_EQ(l->PodajIlosc(), 1);
    EXPECT_EQ(l->PodajKod(), u"EUR"_s);
    EXPECT_EQ(l->PodajNazwa(), u"Euro"_s);
    EXPECT_EQ(Kwota(u"select Kurs from Waluta where WalId = :Id"_s, l->PodajId()), L("4"));
    EXPECT_EQ(Liczba(u"select Znaczenie from Waluta"_s), 2);
    EXPECT_EQ(ParametrEuro(), u"4.0000"_s);

    // An equal rate writes nothing; a changed one is written at the next load.
    Baza().ExecSQL(u"update Konfig set ParWartosc = '4,00001' where ParGrupa = 'KursyWalut'"_s);
    Lista();
    EXPECT_EQ(Otworz(u"select ParWartosc from Konfig where ParGrupa = 'KursyWalut'"_s)
                  ->FieldByName(u"ParWartosc"_s)
                  .GetAsString(),
              u"4,00001"_s);
    Baza().ExecSQL(u"update Waluta set Kurs = 4.3"_s);
    Lista();
    EXPECT_EQ(ParametrEuro(), u"4.3000"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Waluta"_s), 1);
}

TEST_P(ListaWalutTest, AConfiguredRateOfZeroGivesTheSmallestRate)
{
    // A configured rate below zero is no use as a rate, so the load takes 0.0001, the smallest
    // step of a four-place amount, and writes it back to the parameter. Id 1 is the first currency
    // added to the empty table.
    Baza().ZapiszWartoscKonfiguracji(u"KursyWalut"_s, u"EURO"_s, u"-2"_s);
    Lista();
    EXPECT_EQ(Kwota(u"select Kurs from Waluta where Kod = 'EUR' and WalId = :Id"_s, 1), L("0.0001"));
    EXPECT_EQ(ParametrEuro(), u"0.0001"_s);
}

TEST_P(ListaWalutTest, TableNumberShowsOnlyWhileTheNewestRateIsTheCurrentOne)
{
    const int eur = Dodaj(u"EUR"_s);
    const int usd = Dodaj(u"USD"_s);
    // Both currencies now stand at 4.2 for sales and 4.4 for purchase, which the history below
    // either matches or not.
    Baza().ExecSQL(u"update Waluta set Kurs = 4.2, KursZak = 4.4"_s);
    const auto kurs = [&](int id, int dzien, const char* sp, const char* zak, const char* nr) {
        Baza().ExecSQL(u"insert into KursWaluty (WalId, Data, Kurs, NrTabeli, KursZak, NrTabeliZak) "
                       "values (:Id, :Data, :Sp, :Nr, :Zak, :Nr)"_s,
                       {{u"Id"_s, id},
                        {u"Data"_s, TDateTime::EncodeDate(2026, 3, dzien).ToQDateTime()},
                        {u"Sp"_s, sp != nullptr ? QVariant(QString::fromLatin1(sp)) : QVariant()},
                        {u"Zak"_s, zak != nullptr ? QVariant(QString::fromLatin1(zak)) : QVariant()},
                        {u"Nr"_s, QString::fromLatin1(nr)}});
    };
    // Each side is judged on its own newest rate. For the euro that is 4.2 of day 2 and, as day 2
    // has no purchase rate, 4.4 of day 1, so the numbers are "nowa" and "stara". The dollar's
    // newest rates, 4.3 and 4.5, differ from the current ones, so it shows no number, although its
    // older day matches.
    kurs(eur, 1, "4.1", "4.4", "stara");
    kurs(eur, 2, "4.2", nullptr, "nowa");
    kurs(usd, 1, "4.2", "4.4", "stara");
    kurs(usd, 2, "4.3", "4.5", "nowa");
    auto l = Lista();
    ASSERT_TRUE(l->ZnajdzElement(eur, -1));
    EXPECT_EQ(l->Query->FieldByName(u"NrTabeli"_s).GetAsString(), u"nowa"_s);
    EXPECT_EQ(l->Query->FieldByName(u"NrTabeliZak"_s).GetAsString(), u"stara"_s);
    ASSERT_TRUE(l->ZnajdzElement(usd, -1));
    EXPECT_TRUE(l->Query->FieldByName(u"NrTabeli"_s).GetIsNull());
    EXPECT_TRUE(l->Query->FieldByName(u"NrTabeliZak"_s).GetIsNull());

    // The field name is recognised in any letter case and kept in its own spelling. The query then
    // adds the id as a second key, so that equal table numbers have a fixed order.
    l->UstawPoleSortowania(u"nrtabelizak"_s);
    EXPECT_EQ(l->PoleSortowania, u"NrTabeliZak"_s);
    l->UstawKierunekSortowania(false);
    l->Wczytaj();
    EXPECT_TRUE(l->Query->GetSQL().contains(u"order by NrTabeliZak desc, WalId asc"_s));
}

// The file's code is a pattern, compared regardless of letter case; the default currency never answers and
// an active currency comes before a deleted one.
TEST_P(ListaWalutTest, TheCodeIsAPatternInAnyCaseAndNeverTheDefaultCurrency)
{
    Dodaj(u"PLN"_s, u"Złoty"_s, true);
    const int usunieta = Dodaj(u"EUR"_s, u"Stare euro"_s, false, false);
    const int aktywna = Dodaj(u"EUX"_s, u"Euro X"_s);
    // "E_R" fits only the deleted EUR, so that one is returned. "EU_" fits both EUR and EUX, and
    // "%" fits all three, yet the active EUX wins each time. PLN is there but is the default, so
    // it gives the same -1 as the unknown USD.
    const struct {
        const char16_t* Wzorzec;
        int Id;
    } przypadki[] = {
        {u"PLN", -1},       {u"USD", -1},      {u"eur", usunieta},
        {u"E_R", usunieta}, {u"EU_", aktywna}, {u"%", aktywna},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(QString::fromUtf16(p.Wzorzec).toStdString());
        int id = 0;
        QString nazwa;
        Currency kurs;
        bool czyAktywna = false;
        EXPECT_EQ(
            ZnajdzWaluteWgWzorcaKodu(Wykazy(), QString::fromUtf16(p.Wzorzec), id, nazwa, kurs, czyAktywna),
            p.Id >= 0);
        EXPECT_EQ(id, p.Id);
        EXPECT_EQ(czyAktywna, p.Id == aktywna);
        // When nothing is found the rate is still set, to 4, along with an id of -1 and a false
        // active flag.
        if (p.Id < 0) {
            EXPECT_EQ(kurs, L("4"));
        }
    }
}

} // namespace
