/*
 * Checks the goods list, the in-memory goods buffer behind it, the functions that collect goods
 * ids, and the operations that write to many goods in batches. A list test writes goods, sets
 * conditions on the list's public fields, calls Wczytaj and compares the shown texts row by row.
 * The buffer picks up later changes by their change time, so a test that alters goods between
 * loads of a list also writes Zmiana. The lock reader, the password check, the message box handler
 * and the language are shared by the whole process, so a test that sets one also puts it back.
 */
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/ZbioryTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "tests/goods/ListaTowarowTest.h"
#include "tests/goods/ZapisPostepu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

TRELVO_NA_OBU_SILNIKACH(ListaTowarowTest);

TEST_P(ListaTowarowTest, ConditionsChooseTheRowsFromTheBuffer)
{
    // Soki and Wody lie under Napoje, and Chemia stands apart, so a subtree, a single level and an
    // unrelated branch can be told from one another.
    const int napoje = Asortyment(u"Napoje"_s);
    const int soki = Asortyment(u"Soki"_s, napoje);
    const int wody = Asortyment(u"Wody"_s, napoje);
    const int chemia = Asortyment(u"Chemia"_s);
    DodajTowar(u"1"_s, {{u"Nazwa"_s, u"Żurawina"_s}, {u"AsId"_s, soki}});
    DodajTowar(u"2"_s, {{u"Nazwa"_s, u"Ananas"_s}, {u"AsId"_s, soki}});
    DodajTowar(u"3"_s, {{u"Nazwa"_s, u"Źródlana"_s}, {u"AsId"_s, wody}});
    DodajTowar(u"4"_s, {{u"Nazwa"_s, u"Cola"_s}, {u"AsId"_s, napoje}});
    DodajTowar(u"5"_s, {{u"Nazwa"_s, u"Proszek"_s}, {u"AsId"_s, chemia}});
    // The last two goods are there to be left out: one is inactive, the other is a service (type
    // 2), which goes by its own type group.
    DodajTowar(u"6"_s, {{u"Nazwa"_s, u"Stary sok"_s}, {u"AsId"_s, soki}, {u"Aktywny"_s, 0}});
    DodajTowar(u"7"_s, {{u"Nazwa"_s, u"Dostawa"_s}, {u"AsId"_s, napoje}, {u"TypTowaru"_s, 2}});

    auto lista = Lista();
    lista->UstawPoleSortowania(u"nazwa"_s);
    lista->Wczytaj();
    // Polish letters follow their base letters.
    EXPECT_EQ(Kolumna(*lista, u"Nazwa"_s),
              (QStringList{u"Ananas"_s, u"Cola"_s, u"Dostawa"_s, u"Proszek"_s, u"Źródlana"_s, u"Żurawina"_s}));

    // A subtree, within the allowed assortments.
    TMacSetOfIntegers dozwolone;
    // Wody is not allowed, so Źródlana drops out although its assortment lies in the chosen
    // subtree: both conditions must hold.
    dozwolone.Add(napoje);
    dozwolone.Add(soki);
    // The list is given only a pointer to the set, which has to live through the loads that use
    // it.
    lista->DozwoloneAsortymenty = &dozwolone;
    lista->AsId = napoje;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Nazwa"_s), (QStringList{u"Ananas"_s, u"Cola"_s, u"Dostawa"_s, u"Żurawina"_s}));
    // Only goods placed directly in Napoje stay; those in Soki go although Soki is allowed.
    lista->BezPodasortymentow = true;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Nazwa"_s), (QStringList{u"Cola"_s, u"Dostawa"_s}));
    // Without an assortment the allowed ones still bound the list; services leave with their group.
    lista->AsId = -1;
    // BezPodasortymentow is still on, but with no assortment chosen it takes nothing away: Ananas
    // and Żurawina from Soki are listed. Dostawa, a service, leaves with group 2.
    lista->GrupyTypowWybrane.Remove(2);
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Nazwa"_s), (QStringList{u"Ananas"_s, u"Cola"_s, u"Żurawina"_s}));

    lista->DozwoloneAsortymenty = nullptr;
    lista->GrupyTypowWybrane.Add(2);
    // Mode 10 lists inactive goods only. The bounds on assortments and type groups are lifted
    // first, so that the mode alone decides.
    lista->Tryb = 10;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Nazwa"_s), QStringList{u"Stary sok"_s});

    // A goods saved since the last load comes with the next; a typed text is looked for in memory, where a
    // quote is just a character.
    DodajTowar(u"8"_s, {{u"Nazwa"_s, u"Sok O'Hara"_s}, {u"Zmiana"_s, TDateTime::Now().ToQDateTime()}});
    lista->Tryb = 0;
    TQORFiltrKontekstowy filtr(0);
    filtr.PolaTekstowe.Dodaj(u"Nazwa"_s, u"Nazwa"_s, true);
    filtr.FiltrowanieTekstu.SetSekwencja(u"o'h"_s);
    // The list owns its filters, so it gets a copy on the heap. The typed "o'h" meets "O'Hara"
    // because letter case does not count.
    lista->FiltryKontekstowe.push_back(std::make_unique<TQORFiltrKontekstowy>(filtr));
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Nazwa"_s), QStringList{u"Sok O'Hara"_s});
}

// A number comparison the buffer makes in memory finds what a statement would in every number field the goods
// list offers, also for a value past the amounts' range set on it (a typed one the window refuses): "> 1e15"
// keeps none, "<" a number of 307 digits keeps all, and one past the floating range of the ten-thousandths
// makes no load fail.
TEST_P(ListaTowarowTest, ANumberPastTheAmountsRangeComparesAsTheStatementsDo)
{
    // The three goods hold 1, 2 and 3 in the price columns, and no other number field comes near
    // the bounds below, so one expected count serves each field.
    for (int i = 1; i <= 3; ++i)
        DodajTowar(QString::number(i), {{u"Nazwa"_s, u"T"_s + QString::number(i)},
                                        {u"CenaEw"_s, i}, {u"CenaDet"_s, i}, {u"CenaHurt"_s, i},
                                        {u"CenaNoc"_s, i}, {u"CenaDod"_s, i}});
    // A 1 with 306 zeros is 1e306, which a double still holds. Counted in ten-thousandths it would
    // be 1e310, past the double's limit of about 1.8e308.
    const double cyfr307 = (u'1' + QString(306, u'0')).toDouble();
    auto lista = Lista();
    QStringList pola;
    for (int i = 0; i < lista->PolaLiczbowe->GetIleDostepnych(); ++i)
        pola << lista->PolaLiczbowe->GetNazwa(i);
    // The number of fields is pinned, so a number field added to the list makes this test fail
    // until it is looked at here.
    EXPECT_EQ(pola.size(), 7) << pola.join(u' ').toStdString();
    const struct {
        int Op;
        double Wartosc;
        int Ile;
    } przypadki[] = {{1, 1e15, 0}, {2, 1e15, 0}, {4, -1e15, 0}, {3, 1e15, 3}, {6, 1e15, 3}, {5, 1e15, 0},
                     {1, cyfr307, 0}, {3, cyfr307, 3}, {1, -cyfr307, 3}};
    for (const QString& pole : pola) {
        for (const auto& p : przypadki) {
            TQORFiltrKontekstowy filtr(1);
            filtr.PolaLiczbowe.Dodaj(pole, pole, true);
            filtr.FiltrowanieLiczb = {p.Op, p.Wartosc, false, 0, 0};
            // Filters add up on the list, so the one from the case before has to go or both would
            // be applied.
            lista->FiltryKontekstowe.clear();
            lista->FiltryKontekstowe.push_back(std::make_unique<TQORFiltrKontekstowy>(filtr));
            // A load that threw would leave the count without meaning, so the test stops here and
            // does not go on to compare it.
            ASSERT_NO_THROW(lista->Wczytaj()) << pole.toStdString();
            EXPECT_EQ(lista->PodajIlosc(), p.Ile) << pole.toStdString() << " " << p.Op << " " << p.Wartosc;
        }
    }
}

// Each kind switch of the own filter lets in its own sub-kind of stock goods; a sub-kind out of range and an
// excise set are ordinary goods, and a service goes by its group whatever its sub-kind column holds.
TEST_P(ListaTowarowTest, EachKindSwitchShowsItsOwnSubKindOfStockGoods)
{
    // The place in this table is the sub-kind number written to SledzPartii, 0 to 6.
    const char* const rodzaje[] = {"zwykły", "prasa", "paliwo", "karton", "winieta", "zestaw", "receptura"};
    for (int k = 0; k < 7; ++k)
        DodajTowar(QString::number(k + 1), {{u"Nazwa"_s, QString::fromUtf8(rodzaje[k])}, {u"SledzPartii"_s, k}});
    // 9 lies outside 0 to 6, and the next goods is an excise set; both are expected under the
    // ordinary switch.
    DodajTowar(u"8"_s, {{u"Nazwa"_s, u"nieznany"_s}, {u"SledzPartii"_s, 9}});
    DodajTowar(u"9"_s, {{u"Nazwa"_s, u"akcyza"_s}, {u"Akcyzowy"_s, 2}});
    // The service carries sub-kind 3 on purpose: if that column counted for services, it would
    // follow the carton switch.
    DodajTowar(u"10"_s, {{u"Nazwa"_s, u"usługa"_s}, {u"TypTowaru"_s, 2}, {u"SledzPartii"_s, 3}});

    auto lista = Lista();
    lista->GrupyTypowWybrane.Remove(2);
    lista->UstawWlasnyFiltrRodzajow(true);
    // The switches stand in the order of the names above, so switch k belongs to sub-kind k.
    bool* const przelaczniki[] = {&lista->RodzajZwykle,  &lista->RodzajPrasa,   &lista->RodzajPaliwa,
                                  &lista->RodzajKartony, &lista->RodzajWiniety, &lista->RodzajZestawy,
                                  &lista->RodzajReceptury};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(rodzaje[k]);
        for (int j = 0; j < 7; ++j)
            *przelaczniki[j] = j == k;
        lista->Wczytaj();
        QStringList nazwy = Kolumna(*lista, u"Nazwa"_s);
        // Only membership is checked here, so the names are sorted first and the list's own order
        // does not matter.
        nazwy.sort();
        const QStringList oczekiwane = k == 0 ? QStringList{u"akcyza"_s, u"nieznany"_s, u"zwykły"_s}
                                              : QStringList{QString::fromUtf8(rodzaje[k])};
        EXPECT_EQ(nazwy, oczekiwane);
    }
    // With the service group back and the last switch turned off, no stock goods are let in and
    // the service alone remains.
    lista->GrupyTypowWybrane.Add(2);
    *przelaczniki[6] = false;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Nazwa"_s), QStringList{u"usługa"_s});
}

// The ids alone come as the list's rows would: the same goods, in the same order, under each status choice.
TEST_P(ListaTowarowTest, TheIdsAloneFollowTheListsRowsAndOrder)
{
    const int soki = Asortyment(u"Soki"_s);
    DodajTowar(u"1"_s, {{u"Nazwa"_s, u"Żurawina"_s}, {u"AsId"_s, soki}});
    DodajTowar(u"2"_s, {{u"Nazwa"_s, u"Ananas"_s}, {u"AsId"_s, soki}});
    DodajTowar(u"3"_s, {{u"Nazwa"_s, u"Zielony"_s}, {u"AsId"_s, soki}});
    DodajTowar(u"4"_s, {{u"Nazwa"_s, u"Ananas"_s}, {u"AsId"_s, soki}, {u"Aktywny"_s, 0}});
    DodajTowar(u"5"_s, {{u"Nazwa"_s, u"Cola"_s}, {u"AsId"_s, soki}, {u"Aktywny"_s, 0}});
    auto lista = Lista();
    for (const int tryb : {0, 10, 11}) {
        lista->Tryb = tryb;
        lista->Wczytaj();
        std::vector<int> wiersze;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            wiersze.push_back(lista->PodajId());
        }
        // Two empty results would compare as equal, so each mode must show something first.
        EXPECT_FALSE(wiersze.empty()) << tryb;
        // The ids are asked from the same list object, so it must not stay in an ids-only state;
        // the load after this proves that it reads full rows again.
        EXPECT_EQ(lista->WczytajIdentyfikatory(), wiersze) << tryb;
        // The list reads its rows again as before.
        lista->Wczytaj();
        EXPECT_EQ(lista->PodajIlosc(), int(wiersze.size())) << tryb;
    }
}

// One goods item read again after its save moves to its place in the buffer's order, and every other item is
// still found where the buffer says.
TEST_P(ListaTowarowTest, OneGoodsReadAgainTakesItsPlaceInTheBuffersOrder)
{
    // The test has a buffer of its own, so its order and its load time do not depend on the one
    // the lists share.
    TQORBuforTowarow bufor(nullptr, &Baza());
    const int b = DodajTowar(u"1"_s, {{u"Nazwa"_s, u"Bób"_s}});
    const int d = DodajTowar(u"2"_s, {{u"Nazwa"_s, u"dynia"_s}});
    const int f = DodajTowar(u"3"_s, {{u"Nazwa"_s, u"Fasola"_s}});
    // Name order is set by this full load, and the single reads below have to keep it.
    bufor.WczytajWszystko(TQORBuforTowarow::ssNazwa);
    auto nazwy = [&] {
        TQORBuforTowarow::TSlownikTowKat slownik;
        bufor.SpiszSlownikTowId2KatId(slownik);
        QStringList wynik;
        // The dictionary is walked in the buffer's order. Each id is then looked up by itself,
        // which fails if moving one item left the others' places out of date. The item is read
        // between the lock and Odblokuj, which ends each pass.
        for (const auto& [towId, katId] : slownik) {
            EXPECT_TRUE(bufor.ZablokujNaTowarze(towId));
            wynik << bufor.PodajTowar().Nazwa;
            bufor.Odblokuj();
        }
        return wynik;
    };
    // The steps build on one another. Bób becomes Zupa and goes from first to last, Fasola becomes
    // Agrest and goes to the front, and a price change moves nothing. An inactive item leaves, and
    // one made active as Ełk comes in between dynia and Zupa, since letter case does not count.
    const struct {
        const char* sql;
        int towId;
        QStringList oczekiwane;
    } kroki[] = {
        {"update Towar set Nazwa = 'Zupa' where TowId = %1", b, {u"dynia"_s, u"Fasola"_s, u"Zupa"_s}},
        {"update Towar set Nazwa = 'Agrest' where TowId = %1", f, {u"Agrest"_s, u"dynia"_s, u"Zupa"_s}},
        {"update Towar set CenaDet = 5 where TowId = %1", d, {u"Agrest"_s, u"dynia"_s, u"Zupa"_s}},
        {"update Towar set Aktywny = 0 where TowId = %1", f, {u"dynia"_s, u"Zupa"_s}},
        {"update Towar set Aktywny = 1, Nazwa = 'Ełk' where TowId = %1",
         f,
         {u"dynia"_s, u"Ełk"_s, u"Zupa"_s}},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.sql);
        Baza().ExecSQL(QString::fromUtf8(k.sql).arg(k.towId));
        bufor.WczytajTowar(k.towId);
        EXPECT_EQ(nazwy(), k.oczekiwane);
    }
    // An item the buffer has never held is put in its place too, not only a known one.
    const int nowy = DodajTowar(u"4"_s, {{u"Nazwa"_s, u"Cebula"_s}});
    bufor.WczytajTowar(nowy);
    EXPECT_EQ(nazwy(), (QStringList{u"Cebula"_s, u"dynia"_s, u"Ełk"_s, u"Zupa"_s}));

    // A goods record that was read passes the item's change time: one changed before the buffer's last load
    // is held as it is, one changed since is read again.
    Baza().ExecSQL(u"update Towar set Nazwa = 'Kapusta' where TowId = %1"_s.arg(nowy));
    // This change time lies long before the buffer's load, so the item is not read and Cebula
    // stays, although the table already says Kapusta.
    bufor.WczytajTowar(nowy, TDateTime(36892.0));
    EXPECT_EQ(nazwy(), (QStringList{u"Cebula"_s, u"dynia"_s, u"Ełk"_s, u"Zupa"_s}));
    // The server's present time is later than the buffer's load, so the same call now reads the
    // item and Kapusta takes its place after Ełk.
    bufor.WczytajTowar(nowy, Baza().PobierzCzasSerwera());
    EXPECT_EQ(nazwy(), (QStringList{u"dynia"_s, u"Ełk"_s, u"Kapusta"_s, u"Zupa"_s}));
}

// A list read again fills the value arrays of its last read: every cell is still the row's own, null ones
// too, as in a list read once.
TEST_P(ListaTowarowTest, AListReadAgainHoldsEachRowsOwnValuesAsAListReadOnce)
{
    std::vector<int> towary;
    // CKU is null for even i and Marza for i = 0 and 3, so neighbouring rows differ in which cells
    // are null and a value left from another row would show.
    for (int i = 0; i < 6; ++i)
        towary.push_back(DodajTowar(QString::number(i + 1),
                                    {{u"Nazwa"_s, u"Towar "_s + QString::number(i)},
                                     {u"CKU"_s, i % 2 ? QVariant(u"C"_s + QString::number(i)) : QVariant()},
                                     {u"CenaHurt"_s, i * 1.25},
                                     {u"Marza"_s, i % 3 ? QVariant(i * 2.5) : QVariant()}}));
    // Each cell becomes "name=value", with null written as NULL, so a null cannot pass for an
    // empty text or a zero.
    const auto wiersze = [](TDmQORListaTowarow& lista) {
        std::vector<QStringList> wynik;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            QStringList komorki;
            const TMFields& pola = lista.Query->GetFields();
            for (int k = 0; k < pola.GetCount(); ++k)
                komorki << pola.GetField(k)->GetName() + u'=' +
                               (pola.GetField(k)->GetIsNull() ? u"NULL"_s : pola.GetField(k)->GetAsString());
            wynik.push_back(komorki);
        }
        return wynik;
    };
    auto lista = Lista();
    lista->UstawPoleSortowania(u"nazwa"_s);
    lista->Wczytaj();
    // Reversing the order makes each row take the place another row held, so values kept from the
    // read before would land in the wrong row.
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    // Values go null and come in where the last read had none, in another order again.
    Baza().ExecSQL(u"update Towar set Marza = null, CenaHurt = 7, CKU = 'X', Zmiana = :Z where TowId = :T"_s,
                   {{u"Z"_s, TDateTime::Now().ToQDateTime()}, {u"T"_s, towary[1]}});
    // The goods made with i = 1 had a margin of 2.5, which is now null. Its new Zmiana is what
    // lets the buffer's next load notice the change.
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    // A new list that has read only once gives the expected rows.
    auto swieza = Lista();
    swieza->UstawPoleSortowania(u"nazwa"_s);
    swieza->Wczytaj();
    // Two empty lists would compare as equal, so the number of rows is settled first.
    ASSERT_EQ(lista->PodajIlosc(), 6);
    EXPECT_EQ(wiersze(*lista), wiersze(*swieza));
    // By name "Towar 1" stands at position 1, and its margin must read as null and not as the
    // earlier 2.5.
    lista->UstawPozycje(1);
    EXPECT_TRUE(lista->Query->FieldByName(u"Marza"_s).GetIsNull());
}

TEST_P(ListaTowarowTest, PriceChangeModesListTodaysChangesWithTheEarlierPrice)
{
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    const int a = DodajTowar(u"A"_s, {{u"CenaDet"_s, 12}, {u"CenaHurt"_s, 9}, {u"Stawka"_s, 2300}});
    const int b = DodajTowar(u"B"_s, {{u"CenaDet"_s, 7}});
    const int c = DodajTowar(u"C"_s, {{u"CenaDet"_s, 3}});
    DodajTowar(u"D"_s, {{u"CenaDet"_s, 4}});
    ZmianaCeny(a, 213, u"5,00 -> 6,00"_s, TDateTime::Now() - 2.0); // before today: not read
    // The first of today's two changes gives the earlier price, 10,50. The second leads to the 12
    // the goods hold now, so the row reads "10,50 -> 12,00".
    ZmianaCeny(a, 213, u"Cena: 10,50 -> 11,00"_s);
    ZmianaCeny(a, 213, u"11,00 -> 12,00"_s);
    // A change text without a number leaves the earlier price at 0,00, and the goods is still
    // listed.
    ZmianaCeny(b, 213, u"bez liczby"_s);
    // Action 223 belongs to the wholesale price, so C is absent in mode 4 and is the only row of
    // mode 5.
    ZmianaCeny(c, 223, u"2,00 -> 3,00"_s);

    auto lista = Lista();
    lista->UstawPoleSortowania(u"Kod"_s);
    lista->Tryb = 4;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"CenaDet"_s), (QStringList{u"10,50 -> 12,00"_s, u"0,00 -> 7,00"_s}));
    EXPECT_EQ(Kolumna(*lista, u"CenaHurt"_s), (QStringList{u"9,00"_s, u"0,00"_s}));

    // Gross display turns both ends of the change: 10,50 * 1.23 = 12,915, shown as 12,92, and 12 *
    // 1.23 = 14,76.
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"1"_s);
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"CenaDet"_s).first(), u"12,92 -> 14,76"_s);

    // The wholesale mode needs prices as margins on the purchase price; without them it lists active goods.
    lista->Tryb = 5;
    // Tryb keeps the wish while PodajTryb gives the mode in force. The wish takes effect once the
    // setting allows it, with no need to set it again.
    EXPECT_EQ(lista->PodajTryb(), 0);
    lista->Wczytaj();
    EXPECT_EQ(lista->PodajIlosc(), 4);
    UstawKonfiguracje(u"Wykazy"_s, u"WszystkieCenySpLiczoneOdCenyZak"_s, u"1"_s);
    EXPECT_EQ(lista->PodajTryb(), 5);
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Kod"_s), QStringList{u"C"_s});
}

TEST_P(ListaTowarowTest, SupplierGoodsAreCachedAsTheWindowsLoadsNeed)
{
    const int x = Kontrahent(u"X"_s);
    const int y = Kontrahent(u"Y"_s);
    const int a = DodajTowar(u"A"_s);
    const int b = DodajTowar(u"B"_s);
    DodajTowar(u"C"_s);
    Dostawca(x, a);
    Dostawca(y, b);

    auto lista = Lista();
    lista->UstawPoleSortowania(u"Kod"_s);
    // Rodzaj alone does not filter: while no supplier id is set, the filter in force is 0 and all
    // three goods are listed.
    lista->FiltrDostawcy.Rodzaj = 1;
    EXPECT_EQ(lista->PodajRodzajFiltraDostawcy(), 0); // no supplier chosen: no condition
    lista->Wczytaj();
    EXPECT_EQ(lista->PodajIlosc(), 3);
    lista->UstawIdDostawcy(x);
    EXPECT_EQ(lista->PodajRodzajFiltraDostawcy(), 1);
    // The flag stays on over the next two loads, so the second still counts as part of the opening
    // and uses the set the first one read.
    lista->PierwszeWczytanie = true;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Kod"_s), QStringList{u"A"_s});

    // A single supplier's set is kept on the opening load only; a later refresh reads it again.
    Dostawca(x, b);
    // B already belongs to supplier X in the database, but the kept set does not know it yet.
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Kod"_s), QStringList{u"A"_s});
    lista->PierwszeWczytanie = false;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Kod"_s), (QStringList{u"A"_s, u"B"_s}));

    // Several suppliers the other way: read again on the opening load, kept on later refreshes.
    TMacSetOfIntegers dostawcy;
    dostawcy.Add(y);
    // The single supplier is given up before the set of suppliers is switched on, so only one kind
    // of condition is in force.
    lista->UstawIdDostawcy(-1);
    lista->UzyjDostawcowWybranych = true;
    lista->DostawcyWybrani = &dostawcy;
    // This is no opening load, but nothing has been kept for the set yet, so supplier Y's goods
    // are read now: B alone.
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Kod"_s), QStringList{u"B"_s});
    Dostawca(y, a);
    // A was added to supplier Y just above, and a refresh still answers from the kept set.
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Kod"_s), QStringList{u"B"_s});
    lista->PierwszeWczytanie = true;
    lista->Wczytaj();
    EXPECT_EQ(Kolumna(*lista, u"Kod"_s), (QStringList{u"A"_s, u"B"_s}));
}

TEST_P(ListaTowarowTest, SortCodesFollowTheSettingsAndRights)
{
    auto lista = Lista();
    struct TPrzypadek {
        QString Pole, Oczekiwane;
        int Kod;
    };
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"1"_s);
    for (const TPrzypadek& p : {TPrzypadek{u"cenadet"_s, u"CenaDet"_s, 31}, {u"NAZWA"_s, u"Nazwa"_s, 5},
                                {u"HurtRabat"_s, u"HurtRabat"_s, 25}, {u"grupagtu"_s, u"GrupaGTU"_s, 69}}) {
        // The call writes back the field's proper spelling, so it needs a copy it can change.
        QString pole = p.Pole;
        int kod = -1;
        EXPECT_TRUE(lista->CzyPoleSortowania(pole, kod)) << p.Pole.toStdString();
        EXPECT_EQ(pole, p.Oczekiwane);
        EXPECT_EQ(kod, p.Kod) << p.Pole.toStdString();
    }
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    UstawKonfiguracje(u"Wykazy"_s, u"WszystkieCenySpLiczoneOdCenyZak"_s, u"1"_s);
    QString pole = u"CenaDet"_s;
    int kod = -1;
    EXPECT_TRUE(lista->CzyPoleSortowania(pole, kod));
    // The same column gave 31 with gross prices and gives 30 now, so a code holds only for the
    // settings in force when it was asked for.
    EXPECT_EQ(kod, 30);
    pole = u"NocNarzutEf"_s;
    EXPECT_TRUE(lista->CzyPoleSortowania(pole, kod));
    EXPECT_EQ(kod, 24);
    pole = u"Nieznane"_s;
    // An unknown field gives false and a code of 0, not the code left by the call before.
    EXPECT_FALSE(lista->CzyPoleSortowania(pole, kod));
    EXPECT_EQ(kod, 0);

    // Purchase prices and margins need right 13, stock right 26.
    for (int prawo : {13, 26}) {
        // The deletions add up: in the second round right 13 is gone as well as 26. A connection
        // opened after the deletion works with the rights that are left.
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = :R"_s, {{u"R"_s, prawo}});
        const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
        auto ograniczona = Lista(wykazy.get());
        for (const QString& p : prawo == 13 ? QStringList{u"Marza"_s, u"MarzaEf"_s, u"CenaEw"_s, u"HurtRabatEf"_s}
                                            : QStringList{u"Ilosc"_s, u"IloscZBlokada"_s}) {
            QString nazwa = p;
            kod = -1;
            EXPECT_FALSE(ograniczona->CzyPoleSortowania(nazwa, kod)) << p.toStdString();
            EXPECT_EQ(kod, 0);
        }
        // The retail price needs neither right, so it stays a sort field even when both are gone.
        QString nazwa = u"CenaDet"_s;
        EXPECT_TRUE(ograniczona->CzyPoleSortowania(nazwa, kod));
    }
}

// Sorting by an effective margin, discount or mark-up orders the rows by the value the column shows: a
// wholesale discount falls as the wholesale price nears the retail one.
TEST_P(ListaTowarowTest, EffectiveModifierColumnsSortByTheValuesTheyShow)
{
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    const auto ceny = [](double ew, double det, double hurt, double noc) {
        return QVariantMap{{u"CenaEw"_s, ew}, {u"CenaDet"_s, det}, {u"CenaHurt"_s, hurt}, {u"CenaNoc"_s, noc}};
    };
    // Against the retail price of 10 the wholesale discounts are 5, 40 and 20 %. Ascending order
    // is therefore goods 1, 3, 2, whereas the wholesale prices 9.5, 6 and 8 alone would give 2, 3,
    // 1.
    DodajTowar(u"1"_s, ceny(8, 10, 9.5, 11));
    DodajTowar(u"2"_s, ceny(5, 10, 6, 15));
    DodajTowar(u"3"_s, ceny(9, 10, 8, 10.5));
    auto lista = Lista();
    for (const QString& odZakupu : {u"0"_s, u"1"_s}) {
        UstawKonfiguracje(u"Wykazy"_s, u"WszystkieCenySpLiczoneOdCenyZak"_s, odZakupu);
        for (const QString& pole : {u"MarzaEf"_s, u"HurtRabatEf"_s, u"NocNarzutEf"_s}) {
            lista->UstawPoleSortowania(pole);
            lista->UstawKierunekSortowania(true);
            lista->Wczytaj();
            // An empty or single-row result would count as sorted, so all three rows are required
            // first.
            ASSERT_EQ(lista->PodajIlosc(), 3);
            QStringList teksty;
            QList<double> wartosci;
            for (int i = 0; i < lista->PodajIlosc(); ++i) {
                lista->UstawPozycje(i);
                teksty << lista->Query->FieldByName(pole).GetDisplayText();
                wartosci << QString(teksty.constLast()).replace(u',', u'.').toDouble();
            }
            // The order is checked against the shown values and not against fixed ids, so one
            // check serves both settings, although the values differ between them.
            EXPECT_TRUE(std::is_sorted(wartosci.begin(), wartosci.end()))
                << pole.toStdString() << " from purchase price " << odZakupu.toStdString() << ": "
                << teksty.join(u' ').toStdString();
        }
    }
}

TEST_P(ListaTowarowTest, ColumnTextsFollowTheirRules)
{
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    UstawKonfiguracje(u"Wykazy"_s, u"RachunekMarzy"_s, u"1"_s);
    // These rows name goods 1 and 2 before they exist and rely on ids being given from 1 in the
    // order of the table below. Goods 2 is a service, so its stock of 7 is not shown.
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) values (1, 1, 5), (1, 2, 7)"_s);
    Baza().ExecSQL(u"insert into Parametr (Nazwa) values ('Kolor')"_s);
    const int kolor = Baza().PobierzAutoId();
    // Value 2 has only a space for its text, so the column is expected to show its number, "2".
    Baza().ExecSQL(u"insert into ParWartosc (ParId, Wartosc, Tekst) values (:P, 1, 'czerwony'), (:P, 2, ' ')"_s,
                   {{u"P"_s, kolor}});

    struct TWiersz {
        QVariantMap Kolumny;
        QString Kolumna, Tekst;
    };
    // Goods ids 1, 2, ... in this order.
    const std::vector<TWiersz> przypadki = {
        {{{u"CenaEw"_s, 8}, {u"CenaDet"_s, 10}, {u"TypTowaru"_s, 0}}, u"Ilosc"_s, u"5,000"_s},
        {{{u"TypTowaru"_s, 2}}, u"Ilosc"_s, u""_s},
        {{{u"CenaEw"_s, 0}, {u"CenaDet"_s, 10}}, u"MarzaEf"_s, u""_s},
        {{{u"CenaEw"_s, 0.01}, {u"CenaDet"_s, 0.02}}, u"MarzaEf"_s, u"100,00"_s},
        {{{u"CenaEw"_s, 8}, {u"CenaDet"_s, 10}}, u"MarzaEf"_s, u"25,00"_s},
        {{{u"UkrycNaKasie"_s, 2}}, u"UkrycNaKasie"_s, u"USUNIĘTY"_s},
        {{{u"UkrycNaKasie"_s, 1}}, u"UkrycNaKasie"_s, u"TAK"_s},
        {{}, u"UkrycNaKasie"_s, u"NIE"_s},
        {{{u"PoziomCen"_s, 0}}, u"PoziomCen"_s, u"TAK"_s},
        {{{u"PoziomCen"_s, 1}}, u"PoziomCen"_s, u"NIE"_s},
        {{{u"CenaOtwarta"_s, 2}}, u"CenaOtwarta"_s, u"tylko rabat z karty"_s},
        {{{u"Akcyzowy"_s, 3}}, u"Akcyzowy"_s, u"ZESTAW"_s},
        {{}, u"PodlegaMPP"_s, u"nie"_s},
        {{}, u"TowarZTurnelo"_s, u"zweryfikowany"_s},
        {{{u"StatusZam"_s, 2}}, u"StatusZam"_s, u"obowiązkowy"_s},
        {{{u"IleWCalosci"_s, 0}}, u"IleWCalosci"_s, u""_s},
        {{{u"IleWCalosci"_s, 2.5}}, u"IleWCalosci"_s, u"2,500"_s},
        {{{u"BlokZmian"_s, 1}}, u"BlokZmian"_s, u"TAK"_s},
        {{}, u"WartParam3"_s, u"czerwony"_s},
        {{}, u"WartParam3"_s, u"2"_s},
    };
    // Codes are padded to two digits, so sorting by their text keeps the order of the table;
    // unpadded, "10" would come before "2".
    int kod = 0;
    for (const TWiersz& p : przypadki)
        DodajTowar(QString::number(++kod).rightJustified(2, u'0'), p.Kolumny);
    // Goods 14 waits for verification in the mobile warehouse application.
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (14, 143, '1')"_s);
    // Goods 19 and 20 are the last two rows of the table, one for a parameter value with a
    // readable text and one for the blank text.
    Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (19, :P, 1), (20, :P, 2)"_s,
                   {{u"P"_s, kolor}});

    auto lista = Lista();
    // Columns are counted from 0 here, so index 2 stands behind WartParam3. The choice is made on
    // the shared buffer before the list loads.
    Wykazy().PodajBuforTowarow()->ZmienWartosciKtoregoParametru(2, kolor);
    lista->UstawPoleSortowania(u"Kod"_s);
    lista->Wczytaj();
    ASSERT_EQ(lista->PodajIlosc(), int(przypadki.size()));
    for (size_t i = 0; i < przypadki.size(); ++i) {
        lista->UstawPozycje(int(i));
        const QString tekst = lista->Query->FieldByName(przypadki[i].Kolumna).GetDisplayText();
        // Goods 14 is passed over in this comparison because its note changes the text the table
        // names; it is checked right after the loop.
        EXPECT_EQ(tekst, i == 13 ? tekst : przypadki[i].Tekst) << i + 1;
    }
    lista->UstawPozycje(13);
    EXPECT_EQ(lista->Query->FieldByName(u"TowarZTurnelo"_s).GetDisplayText(), u"niezweryfikowany"_s);

    // A parameter deleted while shown leaves its column empty from then on.
    Baza().ExecSQL(u"delete from Parametr where ParId = :P"_s, {{u"P"_s, kolor}});
    // The reload meets a column whose parameter is gone. Goods 19 then shows an empty text, and
    // both the list and the buffer give up the choice, as nullptr and -1.
    lista->Wczytaj();
    lista->UstawPozycje(18);
    EXPECT_EQ(lista->Query->FieldByName(u"WartParam3"_s).GetDisplayText(), u""_s);
    EXPECT_EQ(lista->PodajParametrKolumny(2), nullptr);
    EXPECT_EQ(Wykazy().PodajBuforTowarow()->WartosciKtoregoParametru(2), -1);
}

// The list's order-status column speaks the goods record's vocabulary, translation included.
TEST_P(ListaTowarowTest, OrderStatusColumnTakesTheGoodsRecordsTranslation)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    {
        // The inner block closes the file before it is loaded, so the written line is on disk by
        // then.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A line holds a section, a text's name and its translation, parted by tabs.
        f.write(u"QorWyDok_DQorTow\tstr_Obowiazkowy\tmandatory\n"_s.toUtf8());
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    for (const auto& [kod, status] : {std::pair{u"1"_s, 2}, std::pair{u"2"_s, 0}, std::pair{u"3"_s, 4}})
        DodajTowar(kod, {{u"StatusZam"_s, status}});
    auto lista = Lista();
    lista->UstawPoleSortowania(u"Kod"_s);
    lista->Wczytaj();
    QStringList teksty;
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        teksty << lista->Query->FieldByName(u"StatusZam"_s).GetDisplayText();
    }
    // The language is unloaded before the comparison, as it would otherwise stay in force for the
    // tests that follow.
    TMLgTools::UnloadLanguage();
    // Status 2 takes the translated word, 0 shows a dash, and 4 names no status and stays empty.
    EXPECT_EQ(teksty, (QStringList{u"mandatory"_s, u"-"_s, QString()}));
}

// The lot-handling column names the goods' profile once work with lots is in force, and shows the stored
// number before.
TEST_P(ListaTowarowTest, LotHandlingColumnNamesTheProfileWhenLotsAreInForce)
{
    // Two profiles are defined, 00 and 01, so number 1 of the goods below has a profile and number
    // 5 has none.
    UstawKonfiguracje(u"ProfilePrtMag"_s, u"A00_Nazwa"_s, u"Zwykły"_s);
    UstawKonfiguracje(u"ProfilePrtMag"_s, u"A01_Nazwa"_s, u"Chłodnia"_s);
    DodajTowar(u"01"_s, {{u"ObslugaPartii"_s, 1}});
    DodajTowar(u"02"_s, {{u"ObslugaPartii"_s, 5}});
    // Each call makes a new list, so the second one starts after the upgrade has been marked.
    const auto teksty = [&] {
        auto lista = Lista();
        lista->UstawPoleSortowania(u"Kod"_s);
        lista->Wczytaj();
        QStringList wynik;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            wynik << lista->Query->FieldByName(u"ObslugaPartii"_s).GetDisplayText();
        }
        return wynik;
    };
    EXPECT_EQ(teksty(), (QStringList{u"1"_s, u"5"_s}));
    // This mark puts the work with lots in force. The stored 1 then reads as profile 01, and 5,
    // which has no profile, as profile 00.
    Baza().OznaczUpgrade(117);
    // An index outside the profiles reads as the default profile.
    EXPECT_EQ(teksty(), (QStringList{u"Chłodnia"_s, u"Zwykły"_s}));
}

// A goods record made from a template takes the template's card, but not its short name, and a list
// without a usable template gives only its filter defaults.
TEST_P(ListaTowarowTest, ANewGoodsRecordFromATemplateTakesItsCard)
{
    const int as = Asortyment(u"Nabiał"_s);
    auto wzor = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    // The template is filled in memory and not saved by this test, so the copy has to come from
    // the object and not from the table.
    wzor->Nowy();
    wzor->UstawAsId(as);
    wzor->UstawNazwe(u"Mleko 2%"_s);
    wzor->UstawSkrot(u"WZÓR"_s);
    wzor->UstawIndeks1(u"IX-1"_s);
    wzor->UstawIndeks2(u"IX-2"_s);
    wzor->UstawOpis(3, u"chłodzić"_s);
    wzor->UstawTermWazn(7);
    wzor->UstawKodCN(u"0401"_s);
    wzor->UstawGrupeGTU(u"GTU_01"_s);
    wzor->UstawWage(1000);
    wzor->UstawGlebokosc(12);
    wzor->UstawStatusZam(2);
    wzor->UstawIleWCalosci(Currency::FromInt(6));
    wzor->UstawIleNaPalecie(Currency::FromInt(80));
    wzor->UstawPodlegaMPP(true);
    wzor->UstawKosztTransportu(Currency::FromInt(3));
    wzor->UstawCeneDet(Currency::FromInt(4));

    auto lista = Lista();
    // The producer the list filters by is a default for records made without a template. The copy
    // made from one keeps -1, as checked below.
    lista->IdProducenta = 9;
    auto element = lista->UtworzElement(wzor.get());
    // A dynamic_cast to a reference throws when the record is of another type, so the checks below
    // cannot run on a wrong object.
    auto& kopia = dynamic_cast<TDmQORTowar&>(*element);
    EXPECT_EQ(kopia.PodajAsId(), as);
    EXPECT_EQ(kopia.PodajNazwe(), u"Mleko 2%"_s);
    // The copy gets a short name of its own: it differs from the template's and is not empty.
    EXPECT_NE(kopia.PodajSkrot(), u"WZÓR"_s);
    EXPECT_FALSE(kopia.PodajSkrot().isEmpty());
    EXPECT_EQ(kopia.PodajIndeks1(), u"IX-1"_s);
    EXPECT_EQ(kopia.PodajIndeks2(), u"IX-2"_s);
    EXPECT_EQ(kopia.PodajOpis(3), u"chłodzić"_s);
    EXPECT_EQ(kopia.PodajTermWazn(), 7);
    EXPECT_EQ(kopia.PodajKodCN(), u"0401"_s);
    EXPECT_EQ(kopia.PodajGrupeGTU(), u"GTU_01"_s);
    EXPECT_EQ(kopia.PodajWage(), 1000);
    EXPECT_EQ(kopia.PodajGlebokosc(), 12);
    EXPECT_EQ(kopia.PodajStatusZam(), 2);
    EXPECT_EQ(kopia.PodajIleWCalosci(), Currency::FromInt(6));
    EXPECT_EQ(kopia.PodajIleNaPalecie(), Currency::FromInt(80));
    EXPECT_TRUE(kopia.CzyPodlegaMPP());
    EXPECT_EQ(kopia.PodajKosztTransportu(), Currency::FromInt(3));
    EXPECT_EQ(kopia.PodajCeneDet(), Currency::FromInt(4));
    EXPECT_EQ(kopia.PodajProducenta(), -1);

    lista->AsId = as;
    // With no template the record takes the assortment and the producer from the list's filters,
    // and its index stays empty.
    auto pusty = lista->UtworzElement(nullptr);
    auto& nowy = dynamic_cast<TDmQORTowar&>(*pusty);
    EXPECT_EQ(nowy.PodajAsId(), as);
    EXPECT_EQ(nowy.PodajProducenta(), 9);
    EXPECT_EQ(nowy.PodajIndeks1(), QString());
}

// A row has old prices only when its notes hold a readable record of them.
TEST_P(ListaTowarowTest, OldPricesOfARowAreThoseThatReadAsARecord)
{
    for (const char* kod : {"01", "02", "03"})
        DodajTowar(QString::fromLatin1(kod));
    // Goods 1 has a readable record, goods 2 a text that cannot be read as one, and goods 3 no
    // note, so only the first counts as having old prices.
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (1, 2, '5;C;10,00'), (2, 2, 'zepsute')"_s);
    auto lista = Lista();
    // Before the first load there is no current row, and the question is answered with false and
    // not with an error.
    EXPECT_FALSE(lista->CzyWierszMaStareCeny());
    lista->UstawPoleSortowania(u"Kod"_s);
    lista->Wczytaj();
    ASSERT_EQ(lista->PodajIlosc(), 3);
    std::vector<bool> stare;
    for (int i = 0; i < 3; ++i) {
        lista->UstawPozycje(i);
        stare.push_back(lista->CzyWierszMaStareCeny());
    }
    EXPECT_EQ(stare, (std::vector<bool>{true, false, false}));
}

TEST_P(ListaTowarowTest, AFailedReadOfTheShopsLocksIsNeverTakenForNoLocks)
{
    auto sklep = Sklep();
    // A shop's program that registered no reader refuses too.
    TDmQORListaTowarow::UstawCzytnikBlokad({});
    // With no reader registered the call throws instead of giving an empty text, which would read
    // as a shop without locks.
    EXPECT_THROW(Lista(sklep.get())->PodajSpecjalneBlokadyWSklepie(), std::logic_error);
    EXPECT_THROW(Lista(sklep.get())->CzyWolnoDodawacTowary(), std::logic_error);
    int proby = 0;
    // The reader fails on its first two calls and answers on the third, and the counter shows how
    // often it was really asked.
    TDmQORListaTowarow::UstawCzytnikBlokad([&](TDmQORWDWykazy&) -> QString {
        if (++proby <= 2)
            throw EQORWDError(2001);
        return u"NWTW"_s;
    });
    auto lista = Lista(sklep.get());
    // A failure is passed on and not kept, so each call asks again. The first answer is kept: the
    // fourth call gives it without the reader, and the count stays at 3.
    EXPECT_THROW(lista->PodajSpecjalneBlokadyWSklepie(), EQORWDError);
    EXPECT_THROW(lista->PodajSpecjalneBlokadyWSklepie(), EQORWDError);
    EXPECT_EQ(lista->PodajSpecjalneBlokadyWSklepie(), u"NWTW"_s);
    EXPECT_EQ(lista->PodajSpecjalneBlokadyWSklepie(), u"NWTW"_s);
    EXPECT_EQ(proby, 3);
    // Outside a shop nothing is read.
    EXPECT_EQ(Lista()->PodajSpecjalneBlokadyWSklepie(), u""_s);
    EXPECT_EQ(proby, 3);
    // The reader refers to a local counter and is shared by all lists, so it has to be taken out
    // before the test ends.
    TDmQORListaTowarow::UstawCzytnikBlokad({});
}

TEST_P(ListaTowarowTest, GoodsIdSetsOfAShopAndOutsideAChain)
{
    // The first goods has the same locks as the third, but its CKU is only spaces, which sets it
    // apart when supplier locks are looked at.
    const int wlasny = DodajTowar(u"1"_s, {{u"CKU"_s, u"  "_s}, {u"BlokDostawcow"_s, 1}, {u"BlokCenSp"_s, 1}});
    const int wolny = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}, {u"BlokDostawcow"_s, 0}, {u"BlokZmian"_s, 1}});
    const int zablokowany = DodajTowar(u"3"_s, {{u"CKU"_s, u"C3"_s}, {u"BlokDostawcow"_s, 1}, {u"BlokCenSp"_s, 1}});
    auto idy = [](const TMacSetOfIntegers& z) { return std::vector<int>(z.Values()); };
    TMacSetOfIntegers t;
    // Outside a chain neither CKU nor the locks count: no goods has a CKU, all three are free of
    // the supplier lock, and none has a locked sale price.
    EXPECT_EQ(PobierzTowaryZCKU(&Wykazy(), t), 0);
    EXPECT_EQ(PobierzTowaryBezBlokadyDostawcow(&Wykazy(), t), 3);
    EXPECT_EQ(PobierzTowaryZBlokadaCenSprzedazy(&Wykazy(), t), 0);

    auto sklep = Sklep();
    EXPECT_EQ(PobierzTowaryZCKU(sklep.get(), t), 3); // spaces are not empty to the statement
    PobierzTowaryBezBlokadyDostawcow(sklep.get(), t);
    // The first goods is free despite its lock because its CKU is blank, the second because its
    // lock is 0. The third has both a CKU and a lock and is left out.
    EXPECT_EQ(idy(t), (std::vector<int>{wlasny, wolny}));
    PobierzTowaryBezBlokadyZmian(sklep.get(), t);
    EXPECT_EQ(idy(t), (std::vector<int>{wlasny, zablokowany}));
    PobierzTowaryZBlokadaCenSprzedazy(sklep.get(), t);
    // For sale prices the lock alone decides, so the first goods is in this set although its CKU
    // is blank.
    EXPECT_EQ(idy(t), (std::vector<int>{wlasny, zablokowany}));
    TMacSetOfIntegers kandydaci;
    // An empty set of candidates gives an empty result, whereas a null pointer, as in the call
    // above, means no restriction.
    EXPECT_EQ(PobierzTowaryZBlokadaCenSprzedazy(sklep.get(), t, &kandydaci), 0);
    kandydaci.Add(zablokowany);
    PobierzTowaryZBlokadaCenSprzedazy(sklep.get(), t, &kandydaci);
    EXPECT_EQ(idy(t), std::vector<int>{zablokowany});
    // Past 255 candidates the statement reads without a list and keeps the candidates.
    for (int i = 1000; i < 1300; ++i)
        kandydaci.Add(i);
    // The set now holds 301 candidates. The 300 added ids belong to no goods, so the result must
    // be the same as with one candidate.
    PobierzTowaryZBlokadaCenSprzedazy(sklep.get(), t, &kandydaci);
    EXPECT_EQ(idy(t), std::vector<int>{zablokowany});
}

TEST_P(ListaTowarowTest, PriceLevelOfManyGoodsIsSetInBatchesWithAChangeRowEach)
{
    // 256 is one more than a batch of 255, so the last goods falls into a second batch.
    Baza().ExecSQL(u"insert into Towar (Kod, PoziomCen) "
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < 256) "
                   "select 'T' || i, 1 from n"_s);
    TMacSetOfIntegers towary;
    PobierzWszystkieTowary(&Wykazy(), towary);
    ASSERT_EQ(towary.GetCount(), 256);
    // The flag is the reverse of the stored number: true writes 0 with action 218, and false
    // writes 1 with action 219.
    UstawPoziomCen(&Wykazy(), true, towary);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where PoziomCen = 0 and ZmianaIstotna is not null"_s), 256);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 218 and Tabela = 9"_s), 256);
    TMacSetOfIntegers jeden;
    // Positions count from 0, so 255 is the last of the 256 ids.
    jeden.Add(towary.GetValues(255));
    UstawPoziomCen(&Wykazy(), false, jeden);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where PoziomCen = 1"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 219"_s), 1);
}

TEST_P(ListaTowarowTest, ClosedShiftUpdateMarksTillGoodsInBatchesAndKeepsThoseWrittenOnAStop)
{
    // ZmianaIstotna is set to null explicitly, so the zero count at the end of the test shows that
    // the update left it alone.
    Baza().ExecSQL(u"insert into Towar (Kod, ZmianaIstotna) "
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < 600) "
                   "select 'T' || i, null from n"_s);
    // Two tills hold goods 1 to 550; goods 551 to 600 are on no till.
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId) select 1, TowId from Towar where TowId <= 550"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId) select 2, TowId from Towar where TowId <= 550"_s);
    auto lista = Lista();
    // The pause between batches is taken out, so the test does not wait.
    lista->PauzaPartiiMs = 0;
    for (int i = 1; i <= 600; ++i)
        lista->ZaznaczoneTowary.Add(i);

    // Questions: after the analysis (1), before batches 1 (2), 2 (3) and 3 (4).
    ZapisPostepu postep;
    // The stop comes at the fourth question, before the last batch: 550 goods make batches of 255,
    // 255 and 40, and the first two are done by then.
    postep.PrzerwijPrzy = 4;
    EXPECT_THROW(lista->WykonajAktualizacjeDoZamknietejZmianyFiskalnej(postep), EQORPrzerwanie);
    EXPECT_EQ(postep.Linia2, u"Zmiana potrzebna dla 550 z zaznaczonych 600"_s);
    EXPECT_EQ(postep.Linie3, (QStringList{u"Gotowe dla: 255 z 550"_s, u"Gotowe dla: 510 z 550"_s}));
    // Each goods is on two tills, so 510 finished goods mean 1020 marked rows. Batches written
    // before the stop are kept, not taken back.
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 2 * 510);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Zmiana is not null"_s), 510);

    ZapisPostepu doKonca;
    // Running the operation again after a stop brings it to the full 550, with the goods already
    // marked doing no harm to the counts.
    lista->WykonajAktualizacjeDoZamknietejZmianyFiskalnej(doKonca);
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 2 * 550);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Zmiana is not null"_s), 550);
    // Nothing that shops would receive: no essential change, no change rows.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ZmianaIstotna is not null"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Tabela = 9"_s), 0);
}

TEST_P(ListaTowarowTest, TheServicePasswordStopsAGroupOperationBeforeAnyChange)
{
    DodajTowar(u"A"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId) values (1, 1)"_s);
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(1);
    QStringList komunikaty;
    // Questions are answered with 6, which lets the operation go on as far as the password check.
    // Title and flags are recorded, so each message can be told from the others.
    TxTools::UstawObslugeMsgBox([&](const QString&, const QString& k, int f) {
        komunikaty << k + u'|' + QString::number(f);
        return 6;
    });
    // A refusing check, and no check at all: nobody confirmed the password, so nothing changes.
    for (const bool zarejestrowana : {true, false}) {
        komunikaty.clear();
        TDmQORListaTowarow::UstawWeryfikacjeHasla(
            zarejestrowana ? TDmQORListaTowarow::TWeryfikacjaHasla(
                                 [](TQORBazaDanych&, int, bool) { throw EQORPrzerwanie(); })
                           : TDmQORListaTowarow::TWeryfikacjaHasla());
        // Both cases end in the same interruption, and the only message is the opening question,
        // so no success is reported.
        EXPECT_THROW(lista->PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick(), EQORPrzerwanie);
        EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 0);
        EXPECT_EQ(komunikaty, QStringList{u"Aktualizacja do zamkniętej zmiany fiskalnej|36"_s});
    }

    int rodzaj = -1;
    // This check accepts and notes the kind of password it was asked for, which is expected to be
    // 3.
    TDmQORListaTowarow::UstawWeryfikacjeHasla([&rodzaj](TQORBazaDanych&, int r, bool) { rodzaj = r; });
    lista->PauzaPartiiMs = 0;
    lista->PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick();
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 1);
    EXPECT_EQ(komunikaty.last(), u"Aktualizacja do zamkniętej zmiany fiskalnej|64"_s);
    EXPECT_EQ(rodzaj, 3);
    // The check and the message box handler refer to locals of this test, so both are removed
    // before those go out of scope.
    TDmQORListaTowarow::UstawWeryfikacjeHasla({});
    TxTools::UstawObslugeMsgBox({});
}

// A database error in a batch shows the error and the warning that only part of the goods may have been set;
// the batch before it stays.
TEST_P(ListaTowarowTest, ADatabaseErrorInTheClosedShiftUpdateWarnsOfAPartialUpdate)
{
    Baza().ExecSQL(u"insert into Towar (Kod) "
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                   "select 'T' || i from n"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId) select 1, TowId from Towar"_s);
    // Writes to the till row of goods 280 are made to fail. It lies in the second batch, goods 256
    // to 300, so the first one is complete by then.
    OdmowZapisu(u"KasTow"_s, u"new.TowId = 280"_s);
    auto lista = Lista();
    lista->PauzaPartiiMs = 0;
    for (int i = 1; i <= 300; ++i)
        lista->ZaznaczoneTowary.Add(i);
    QStringList komunikaty;
    // Only the first line of the text is kept, with its line break. A text without one is recorded
    // as empty, since indexOf gives -1 and left(0) takes nothing.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& k, int f) {
        komunikaty << k + u'|' + QString::number(f) + u'|' + tekst.left(tekst.indexOf(u'\n') + 1);
        return 6;
    });
    TDmQORListaTowarow::UstawWeryfikacjeHasla([](TQORBazaDanych&, int, bool) {});
    // The click does not let the database error out; it turns it into messages, so the handlers
    // below are still reset.
    lista->PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick();
    TDmQORListaTowarow::UstawWeryfikacjeHasla({});
    TxTools::UstawObslugeMsgBox({});
    // The messages are the question, the error and the warning. The two checks below index into
    // the list, so the count must hold first.
    ASSERT_EQ(komunikaty.size(), 3);
    EXPECT_TRUE(komunikaty[1].startsWith(u"Aktualizacja do zamkniętej zmiany fiskalnej|16|"_s))
        << komunikaty[1].toStdString();
    EXPECT_TRUE(komunikaty[1].contains(u"odmowa zapisu"_s)) << komunikaty[1].toStdString();
    EXPECT_EQ(komunikaty[2],
              u"Aktualizacja do zamkniętej zmiany fiskalnej|48|Operacja została przerwana.\r\n"_s);
    // The failed batch is undone as a whole: goods 256 to 279 are not marked either, and exactly
    // the first 255 remain.
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 255);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Zmiana is not null"_s), 255);
}

TEST(TekstLiczbyMagazynow, PolishPluralOfTheWarehouses)
{
    // The form "magazyny" goes with a last digit of 2 to 4, unless the last two digits are 12 to
    // 14: 22 and 102 take it, 12 and 112 do not.
    for (int ile : {2, 3, 4, 22, 23, 24, 102})
        EXPECT_EQ(TekstLiczbyMagazynow(ile), u"Teraz są wybrane %1 magazyny."_s.arg(ile)) << ile;
    // The other numbers here take the verb in the singular and "magazynów". 21 and 31 belong with
    // them, since a last digit of 1 does not bring back the singular noun.
    for (int ile : {5, 11, 12, 13, 14, 21, 25, 31, 100, 111, 112, 114})
        EXPECT_EQ(TekstLiczbyMagazynow(ile), u"Teraz jest wybranych %1 magazynów."_s.arg(ile)) << ile;
}

} // namespace
