/*
 * Checks the parameter, group and group list classes by driving their objects and then reading the
 * tables back with plain SQL. Parameters are set up through their own class, so they pass its
 * checks and numbering, while categories, their parameter links and the goods' own values are
 * inserted straight into the tables, which lets a test store values that a parameter does not
 * allow. Most tests edit an object in memory, save it and compare the rows. The last two write
 * through a second connection between an object's reading and its saving, so they depend on that
 * order of steps.
 */
#include "framework/QORWDError.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Takes the numbers themselves, while the fixture of the GTU tests has a helper of the same name
// that takes a first id and a count.
TMacSetOfIntegers Zbior(std::initializer_list<int> wartosci)
{
    TMacSetOfIntegers z;
    for (int w : wartosci)
        z.Add(w);
    return z;
}

// Helpers return the id of what they stored, and the tests build their links and expected rows
// from these ids rather than from fixed numbers.
class GrupaTest : public SlownikiTest
{
protected:
    template <class T> TDmQORWDBase::TModul<T> Nowy() { return TDmQORWDBase::Utworz<T>(nullptr, &Wykazy()); }

    // The object starts empty and each added value takes the lowest free number, so the texts are
    // numbered from 0 in the order given: {"A", "B", "C"} is stored as 0, 1, 2. Tests use these
    // numbers directly as choices and defaults.
    int Lista(const QString& nazwa, const QStringList& wartosci)
    {
        auto p = Nowy<TDmQORParametr>();
        p->UstawNazwe(nazwa);
        for (const QString& w : wartosci)
            p->DodajWartosc(w);
        return p->Zapisz();
    }

    // Both bounds belong to the range: Zakres(name, 1, 10) allows 1 and 10 themselves.
    int Zakres(const QString& nazwa, int od, int doo)
    {
        auto p = Nowy<TDmQORParametr>();
        p->UstawNazwe(nazwa);
        p->UstawZakres(true);
        p->UstawWartMin(od);
        p->UstawWartMax(doo);
        return p->Zapisz();
    }

    // Each pair is a parameter id and the category's default for it. Nothing checks the default
    // here, so 0 can be stored for a parameter that runs from 1 to 10. An empty list gives a
    // category without parameters.
    int Kategoria(const QString& nazwa, const QList<std::pair<int, int>>& parametry)
    {
        Baza().ExecSQL(u"insert into Kategoria (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        // The id has to be fetched before the KatParam inserts below, as it belongs to the row
        // just added and those inserts need it.
        const int katId = Baza().PobierzAutoId();
        int kolejnosc = 1;
        for (const auto& [parId, domyslna] : parametry)
            Baza().ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (:K, :P, :O, :D)"_s,
                           {{u"K"_s, katId}, {u"P"_s, parId}, {u"O"_s, kolejnosc++}, {u"D"_s, domyslna}});
        return katId;
    }

    // Gives a goods its own value, which counts before the category's default. It goes past the
    // parameter's limits unchecked.
    void Wartosc(int towId, int parId, int wartosc)
    {
        Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, :W)"_s,
                       {{u"T"_s, towId}, {u"P"_s, parId}, {u"W"_s, wartosc}});
    }

    // Turns each row into one string, with the fields trimmed and joined by a bar, so a whole
    // result can be compared with a list: a row of 0, 1 and "A" becomes "0|1|A". Because of the
    // trimming, blanks at the ends of a stored text don't show here. The row order is that of the
    // query, so a query giving several rows needs an order by.
    QStringList Wiersze(const QString& sql, const QVariantMap& parametry = {})
    {
        auto q = Otworz(sql, parametry);
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next()) {
            QStringList pola;
            for (int i = 0; i < q->GetFields().GetCount(); ++i)
                pola << q->GetFields().GetField(i)->GetAsString().trimmed();
            wynik << pola.join(u'|');
        }
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupaTest);

// The methods take a position in the list, while the database and the categories refer to the
// value's number. The two part as soon as a value is removed, and the steps below follow both.
TEST_P(GrupaTest, ParameterValuesTakeTheLowestFreeNumberAndSaveGapless)
{
    auto p = Nowy<TDmQORParametr>();
    p->UstawNazwe(u"  Kolor  "_s);
    for (const QString& t : {u"A"_s, u"B"_s, u"C"_s})
        p->DodajWartosc(t);
    EXPECT_EQ(p->PodajWartosc(0), 0);
    EXPECT_EQ(p->PodajWartosc(2), 2);
    // Removing position 1 takes B away and frees number 1. C moves up to position 1 but keeps
    // number 2, since goods may already refer to it. The next added value lands at position 2 and
    // fills the gap with number 1.
    p->UsunWartosc(1);
    // The text is trimmed first and then cut to 40 characters, so the two leading blanks use up
    // none of them.
    p->DodajWartosc(u"  "_s + QString(50, u'x'));
    EXPECT_EQ(p->PodajWartosc(2), 1);
    EXPECT_EQ(p->PodajTekstWartosci(2), QString(40, u'x'));

    // Refused renumbering and renaming leave the list as it was.
    p->UstawTekstWartosci(2, u"D"_s);
    // Number 2 already belongs to C, hence the refusal.
    EXPECT_EQ(KodBledu([&] { p->UstawWartosc(0, 2); }), 2871);
    // The comparison ignores outer blanks and case: " a " clashes with "A".
    EXPECT_EQ(KodBledu([&] { p->UstawTekstWartosci(2, u" a "_s); }), 2872);
    // Giving a value the number it already has is no clash with itself.
    EXPECT_EQ(KodBledu([&] { p->UstawWartosc(0, 0); }), 0);
    EXPECT_EQ(p->PodajWartosc(0), 0);
    EXPECT_EQ(p->PodajTekstWartosci(2), u"D"_s);
    QString tekst;
    // Searches by number: number 1 sits at position 2, which is returned, and its text comes back
    // through the second argument.
    EXPECT_EQ(p->ZnajdzWartosc(1, tekst), 2);
    EXPECT_EQ(tekst, u"D"_s);

    const int id = p->Zapisz();
    // KolejnoscListy is rewritten from the positions, starting at 1 without gaps, while the
    // numbers stay as they were: A, C and D hold 0, 2 and 1.
    EXPECT_EQ(Wiersze(u"select Wartosc, KolejnoscListy, Tekst from ParWartosc where ParId = :I order by "
                      "KolejnoscListy"_s,
                      {{u"I"_s, id}}),
              (QStringList{u"0|1|A"_s, u"2|2|C"_s, u"1|3|D"_s}));
    // A swap moves whole entries and leaves their numbers with them, so the list now reads D, C,
    // A, which is 1, 2, 0.
    p->ZamienWartosci(0, 2);
    p->Zapisz();
    EXPECT_EQ(Wiersze(u"select Wartosc from ParWartosc where ParId = :I order by KolejnoscListy"_s, {{u"I"_s, id}}),
              (QStringList{u"1"_s, u"2"_s, u"0"_s}));

    auto drugi = Nowy<TDmQORParametr>();
    drugi->UstawNazwe(u" Kolor "_s);
    drugi->DodajWartosc(u"x"_s);
    try {
        // The name is compared after trimming, so " Kolor " meets the "Kolor" saved above. The
        // error text ends with the id of the parameter that holds the name.
        drugi->Zapisz();
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2874);
        EXPECT_TRUE(e.MacDescription().endsWith(u"Id = "_s + QString::number(id)));
    }
    // A blank name comes before a list without values.
    auto pusty = Nowy<TDmQORParametr>();
    pusty->UstawNazwe(u"  "_s);
    EXPECT_EQ(KodBledu([&] { pusty->Zapisz(); }), 2873);
    pusty->UstawNazwe(u"Wzór"_s);
    EXPECT_EQ(KodBledu([&] { pusty->Zapisz(); }), 2875);
    // None of the three refused saves left a row behind.
    EXPECT_EQ(Liczba(u"select count(*) from Parametr"_s), 1);
}

// Limits may be narrowed although stored data lies outside them. The save then corrects the
// category defaults, and the search for a wrong goods value lets the caller find what is left
// over.
TEST_P(GrupaTest, NarrowingMovesCategoryDefaultsButNotGoodsValues)
{
    const int rozmiar = Zakres(u"Rozmiar"_s, 1, 10);
    const int k1 = Kategoria(u"K1"_s, {{rozmiar, 7}});
    const int k2 = Kategoria(u"K2"_s, {{rozmiar, 0}});
    const int obca = Kategoria(u"Obca"_s, {});
    // This value, 9, will also lie outside the narrowed range, but the goods' category does not
    // have the parameter, so the search below must pass it over and report T1.
    Wartosc(DodajTowar(u"OBCY"_s, {{u"KatId"_s, obca}}), rozmiar, 9);
    const int towar = DodajTowar(u"T1"_s, {{u"KatId"_s, k1}});
    Wartosc(towar, rozmiar, 7);

    auto p = Nowy<TDmQORParametr>();
    p->Wczytaj(rozmiar);
    p->UstawWartMax(5);
    int towId = -1, wartosc = 0;
    // The search judges by the limits held in memory: the maximum of 5 has not been saved yet, and
    // still 7 is reported.
    ASSERT_TRUE(p->ZnajdzTowarZNiepoprawnaWartoscia(towId, wartosc));
    EXPECT_EQ(towId, towar);
    EXPECT_EQ(wartosc, 7);
    p->Zapisz();
    // Each default goes to the nearest bound of 1 to 5, so 7 becomes 5 and 0 becomes 1.
    EXPECT_EQ(Wiersze(u"select KatId, WartDom from KatParam order by KatId"_s),
              (QStringList{u"%1|5"_s.arg(k1), u"%1|1"_s.arg(k2)}));
    EXPECT_EQ(Liczba(u"select Wartosc from TowWartosc where TowId = :T"_s, {{u"T"_s, towar}}), 7);

    // A list of 300 values names only 255 of them in the statement; the rest is checked in memory.
    QStringList teksty;
    for (int i = 0; i < 300; ++i)
        teksty << QString::number(i);
    const int duzy = Lista(u"Duzy"_s, teksty);
    const int k3 = Kategoria(u"K3"_s, {{duzy, 0}});
    const int t3 = DodajTowar(u"T3"_s, {{u"KatId"_s, k3}});
    // The numbers run from 0 to 299, so 280 is allowed although it lies beyond the first 255, and
    // 300 is the first one not listed. Only T4 may be reported.
    Wartosc(t3, duzy, 280);
    Wartosc(DodajTowar(u"T4"_s, {{u"KatId"_s, k3}}), duzy, 300);
    p->Wczytaj(duzy);
    ASSERT_TRUE(p->ZnajdzTowarZNiepoprawnaWartoscia(towId, wartosc));
    EXPECT_EQ(wartosc, 300);
    // Position 0 holds number 0, which is K3's default. With it gone the default moves to 1.
    p->UsunWartosc(0);
    p->Zapisz();
    EXPECT_EQ(Liczba(u"select WartDom from KatParam where KatId = :K"_s, {{u"K"_s, k3}}), 1);

    // Deleting: refused while linked, otherwise the goods' and groups' values go too.
    EXPECT_EQ(KodBledu([&] { TDmQORParametr::UsunParametr(Baza(), duzy); }), 2876);
    // No category has this parameter, so it may be deleted even though a goods and a group row
    // hold values for it.
    const int wolny = Lista(u"Wolny"_s, {u"a"_s});
    Wartosc(t3, wolny, 0);
    Baza().ExecSQL(u"insert into GrWartosc (GrId, ParId, Wartosc) values (1, :P, 0)"_s, {{u"P"_s, wolny}});
    TDmQORParametr::UsunParametr(Baza(), wolny);
    EXPECT_EQ(Liczba(u"select count(*) from TowWartosc where ParId = :P"_s, {{u"P"_s, wolny}}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from GrWartosc"_s), 0);
}

// The choice is corrected in place. For a range the set stands for a lowest and a highest number,
// for a list it names the single values.
TEST_P(GrupaTest, PoprawWyborClampsRangesAndKeepsListedNumbers)
{
    auto p = Nowy<TDmQORParametr>();
    p->UstawZakres(true);
    p->UstawWartMin(1);
    p->UstawWartMax(10);
    struct Przypadek {
        std::initializer_list<int> wejscie;
        std::vector<int> wynik;
    };
    // Bounds outside 1 to 10 are pulled in, so {-5, 20} becomes {1, 10}. A choice wholly outside,
    // {12, 15}, leaves nothing, yet an empty choice becomes the full range. A single number within
    // the range stays single.
    for (const Przypadek& c : {Przypadek{{-5, 20}, {1, 10}}, Przypadek{{12, 15}, {}}, Przypadek{{}, {1, 10}},
                               Przypadek{{4}, {4}}}) {
        TMacSetOfIntegers z = Zbior(c.wejscie);
        p->PoprawWybor(z);
        EXPECT_EQ(z.Values(), c.wynik);
    }
    auto lista = Nowy<TDmQORParametr>();
    for (const QString& t : {u"a"_s, u"b"_s, u"c"_s})
        lista->DodajWartosc(t);
    // The list keeps the numbers 0 and 2. From the choice below, 1 drops out as removed and 7 as
    // never listed.
    lista->UsunWartosc(1);
    TMacSetOfIntegers z = Zbior({0, 1, 2, 7});
    lista->PoprawWybor(z);
    EXPECT_EQ(z.Values(), (std::vector<int>{0, 2}));
}

// The chosen categories are kept as text in Zasob, up to 25 ids to a row, with a running number in
// Typ. 26 categories are the smallest set that needs a second row.
TEST_P(GrupaTest, SavesCategoriesInChunksAndRefusesBadNames)
{
    TMacSetOfIntegers kategorie;
    for (int i = 0; i < 26; ++i)
        kategorie.Add(Kategoria(u"K%1"_s.arg(i), {}));
    auto g = Nowy<TDmQORGrupa>();
    g->UstawNazwe(u"   "_s);
    EXPECT_EQ(KodBledu([&] { g->Zapisz(); }), 2880);
    g->UstawNazwe(u" Grupa "_s);
    // No category has this id, and the group leaves it out when the set is handed over, hence 26
    // and not 27.
    kategorie.Add(9999);
    g->UstawKategorie(kategorie);
    EXPECT_EQ(g->PodajLiczbeKategorii(), 26);
    const int id = g->Zapisz();
    const QStringList zasob =
        Wiersze(u"select Typ, Sciezka from Zasob where Tabela = 1011 and Id = :I order by Typ"_s, {{u"I"_s, id}});
    ASSERT_EQ(zasob.size(), 3);
    EXPECT_TRUE(zasob[0].startsWith(u"Kategorie000000000|"_s));
    // 24 semicolons separate 25 ids. The 26th id, at index 25 of the set, stands alone in the next
    // row.
    EXPECT_EQ(zasob[0].count(u';'), 24);
    EXPECT_EQ(zasob[1], u"Kategorie000000001|%1"_s.arg(kategorie.GetValues(25)));
    EXPECT_EQ(zasob[2], u"TowaryBezKategorii|0"_s);

    auto druga = Nowy<TDmQORGrupa>();
    druga->UstawNazwe(u"Grupa"_s);
    try {
        druga->Zapisz();
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2881);
    }
    EXPECT_EQ(Liczba(u"select count(*) from GrupaTow"_s), 1);

    g->Wczytaj(id);
    EXPECT_EQ(g->PodajLiczbeKategorii(), 26);
    // Goods without a category exclude a choice of categories: the save drops both Kategorie rows
    // and leaves the flag alone, and a group read back has no categories.
    g->TowaryBezKategorii = true;
    g->Zapisz();
    EXPECT_EQ(Wiersze(u"select Typ, Sciezka from Zasob where Tabela = 1011 and Id = :I"_s, {{u"I"_s, id}}),
              QStringList{u"TowaryBezKategorii|1"_s});
    g->Wczytaj(id);
    EXPECT_TRUE(g->TowaryBezKategorii);
    EXPECT_EQ(g->PodajLiczbeKategorii(), 0);
    EXPECT_EQ(g->PodajOpisFiltra(), u"towary bez kategorii"_s);

    // A copy keeps the id and saves as an update.
    auto kopia = Nowy<TDmQORGrupa>();
    kopia->KopiujZGrupy(*g);
    EXPECT_EQ(kopia->PodajId(), id);
    kopia->UstawOpis(u"opis"_s);
    kopia->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from GrupaTow"_s), 1);

    // Deleting through the list keeps the Zasob entries.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaGrup>(nullptr, false, &Wykazy());
    lista->UstawPoleSortowania(u"wartmin"_s);
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    EXPECT_EQ(lista->PodajOpis(), u"Grupa"_s);
    lista->UsunElement(id);
    EXPECT_EQ(Liczba(u"select count(*) from GrupaTow"_s), 0);
    // The entry left is the flag row written by the copy's save.
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1011"_s), 1);
}

// The summary names a single category, counts several, and then adds the chosen parameter values,
// with the parts separated by semicolons.
TEST_P(GrupaTest, SummaryCountsCategoriesInPolishAndMarksMissingOnes)
{
    struct Przypadek {
        int ile;
        const char16_t* tekst;
    };
    TMacSetOfIntegers wszystkie;
    for (int i = 0; i < 115; ++i)
        wszystkie.Add(Kategoria(u"K%1"_s.arg(i), {}));
    // The form "kategorie" goes with counts ending in 2, 3 or 4, except those ending in 12, 13 or
    // 14. So 22 and 104 take it, while 12 and 14 do not, and 21 takes "kategorii" like 5.
    for (const Przypadek& c : {Przypadek{2, u"2 kategorie"}, {3, u"3 kategorie"}, {4, u"4 kategorie"},
                               {22, u"22 kategorie"}, {104, u"104 kategorie"}, {5, u"5 kategorii"},
                               {11, u"11 kategorii"}, {12, u"12 kategorii"}, {14, u"14 kategorii"},
                               {21, u"21 kategorii"}, {115, u"115 kategorii"}}) {
        TMacSetOfIntegers z;
        for (int i = 0; i < c.ile; ++i)
            z.Add(wszystkie.GetValues(i));
        auto g = Nowy<TDmQORGrupa>();
        g->UstawKategorie(z);
        EXPECT_EQ(g->PodajOpisFiltra(), QString::fromUtf16(c.tekst));
    }

    const int rozmiar = Zakres(u"Rozmiar"_s, 1, 10);
    const int kolor = Lista(u"Kolor"_s, {u"czerwony"_s, u"zielony"_s});
    auto g = Nowy<TDmQORGrupa>();
    g->UstawKategorie(Zbior({wszystkie.GetValues(0)}));
    // For a range parameter the two numbers are its ends, so {1, 5} reads "od 1 do 5". For the
    // list parameter below, the same kind of set is spelled out value by value.
    g->UstawWartosciParametru(Zbior({1, 5}), rozmiar);
    g->UstawWartosciParametru(Zbior({0, 1}), kolor);
    EXPECT_EQ(g->PodajOpisFiltra(), u"K0; Rozmiar: od 1 do 5; Kolor: czerwony, zielony"_s);
    // A range choice of one number is stored as one row, not as the same bound twice.
    g->UstawWartosciParametru(Zbior({5}), rozmiar);
    g->UstawNazwe(u"G"_s);
    const int id = g->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from GrWartosc where GrId = :I and ParId = :P"_s,
                     {{u"I"_s, id}, {u"P"_s, rozmiar}}),
              1);
    // Both rows are deleted behind the saved group's back, so its stored choices now point at
    // nothing.
    Baza().ExecSQL(u"delete from Kategoria where KatId = :K"_s, {{u"K"_s, wszystkie.GetValues(0)}});
    Baza().ExecSQL(u"delete from Parametr where ParId = :P"_s, {{u"P"_s, rozmiar}});
    g->Wczytaj(id);
    EXPECT_EQ(g->PodajLiczbeKategorii(), 0);
    // On reading, the missing category is dropped, whereas the missing parameter leaves a marker,
    // and the marker is the whole text although colours were chosen too. The backslashes keep the
    // question marks and the bracket from being read as a trigraph under older language standards.
    EXPECT_EQ(g->PodajOpisFiltra(), u"<p?\?\?>"_s);

    // A category deleted elsewhere after it was chosen.
    const int znika = Kategoria(u"Znika"_s, {});
    auto brak = Nowy<TDmQORGrupa>();
    // The category still exists at this point, so the group accepts it. It is looked up again for
    // the summary, after the delete, and then shows as a marker.
    brak->UstawKategorie(Zbior({znika}));
    Baza().ExecSQL(u"delete from Kategoria where KatId = :K"_s, {{u"K"_s, znika}});
    EXPECT_EQ(brak->PodajOpisFiltra(), u"<k?\?\?>"_s);
}

// A goods stays in the group only if it fits every chosen parameter. Its own value decides, and
// failing that the default of its category. A goods with neither is excluded.
TEST_P(GrupaTest, ExcludedGoodsFollowOwnValuesThenCategoryDefaults)
{
    const int rozmiar = Zakres(u"Rozmiar"_s, 1, 10);
    const int kolor = Lista(u"Kolor"_s, {u"czerwony"_s, u"zielony"_s, u"niebieski"_s});
    const int k1 = Kategoria(u"K1"_s, {{rozmiar, 3}, {kolor, 0}});
    const int k2 = Kategoria(u"K2"_s, {{rozmiar, 9}, {kolor, 0}});
    const int bezKoloru = Kategoria(u"K3"_s, {{rozmiar, 3}});
    // A's own size 4 outweighs the unfit default 9 of K2. B has no values and fits through K1's
    // defaults, 3 and 0, while C falls out on the 9. D has a fitting size but its own colour, 2,
    // is not chosen. E's category lacks the colour, and F has no category at all.
    const int wlasnyDobry = DodajTowar(u"A"_s, {{u"KatId"_s, k2}});
    Wartosc(wlasnyDobry, rozmiar, 4);
    const int domyslnyDobry = DodajTowar(u"B"_s, {{u"KatId"_s, k1}});
    const int domyslnyZly = DodajTowar(u"C"_s, {{u"KatId"_s, k2}});
    const int wlasnyZly = DodajTowar(u"D"_s, {{u"KatId"_s, k1}});
    Wartosc(wlasnyZly, kolor, 2);
    const int bezParametru = DodajTowar(u"E"_s, {{u"KatId"_s, bezKoloru}});
    const int bezKategorii = DodajTowar(u"F"_s);

    auto g = Nowy<TDmQORGrupa>();
    TMacSetOfIntegers wykluczone;
    // Without chosen parameters nothing is excluded.
    EXPECT_EQ(g->PodajWykluczoneTowary(wykluczone), 0);
    g->UstawWartosciParametru(Zbior({2, 5}), rozmiar);
    g->UstawWartosciParametru(Zbior({0, 1}), kolor);
    // The buffer is filled after all the goods, values and defaults are in the tables, as the
    // exclusion below works on the goods it holds.
    Wykazy().PodajBuforTowarow()->WczytajWszystko(0);
    EXPECT_EQ(g->PodajWykluczoneTowary(wykluczone), 4);
    EXPECT_EQ(wykluczone.Values(), (std::vector<int>{domyslnyZly, wlasnyZly, bezParametru, bezKategorii}));
    EXPECT_FALSE(wykluczone.Contains(wlasnyDobry));
    EXPECT_FALSE(wykluczone.Contains(domyslnyDobry));
}

// Another program adds a value to the parameter and makes it a category's default while its card is open: the
// card's save takes away, changes and adds only the values the user edited, the other program's value stays
// listed and the default on it is no value to correct; a default the save leaves unlisted still moves.
TEST_P(GrupaTest, ParameterSaveKeepsValueAnotherProgramAdded)
{
    const int id = Lista(u"Kolor"_s, {u"A"_s, u"B"_s, u"C"_s});
    auto p = Nowy<TDmQORParametr>();
    // This reading is what the later save compares with. The other program's value 7 arrives after
    // it, so the card never sees that value.
    p->Wczytaj(id);
    const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
    inny->ExecSQL(u"insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (:P, 7, 9, 'Z')"_s,
                  {{u"P"_s, id}});
    const int naInnej = Kategoria(u"K1"_s, {{id, 7}});
    // This default is on C, the value the card is about to remove.
    const int naUsunietej = Kategoria(u"K2"_s, {{id, 2}});

    p->UsunWartosc(2);
    p->UstawTekstWartosci(1, u"D"_s);
    // C's number 2 has just become free, so E takes it. That is why K2's default of 2 is still
    // listed after the save and does not move.
    p->DodajWartosc(u"E"_s);
    p->ZamienWartosci(0, 1);
    p->Zapisz();
    // The swap puts D first and A second. Z keeps its own position 9, since only the card's values
    // are renumbered.
    EXPECT_EQ(Wiersze(u"select Wartosc, KolejnoscListy, Tekst from ParWartosc where ParId = :I order by Wartosc"_s,
                      {{u"I"_s, id}}),
              (QStringList{u"0|2|A"_s, u"1|1|D"_s, u"2|3|E"_s, u"7|9|Z"_s}));
    EXPECT_EQ(Wiersze(u"select KatId, WartDom from KatParam order by KatId"_s),
              (QStringList{u"%1|7"_s.arg(naInnej), u"%1|2"_s.arg(naUsunietej)}));

    // The second save writes against what the first one stored.
    p->UsunWartosc(2);
    p->Zapisz();
    EXPECT_EQ(Wiersze(u"select Wartosc, KolejnoscListy from ParWartosc where ParId = :I order by Wartosc"_s,
                      {{u"I"_s, id}}),
              (QStringList{u"0|2"_s, u"1|1"_s, u"7|9"_s}));
    EXPECT_EQ(Wiersze(u"select KatId, WartDom from KatParam order by KatId"_s),
              (QStringList{u"%1|7"_s.arg(naInnej), u"%1|0"_s.arg(naUsunietej)}));

    // A parameter saved as a range keeps no listed values, not even the other program's.
    p->UstawZakres(true);
    p->UstawWartMax(9);
    p->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from ParWartosc where ParId = :I"_s, {{u"I"_s, id}}), 0);
}

// Another program chooses values in a group while its form is open: the group's save takes away and adds only
// the values the user changed; the other program's parameter stays, and a value both chose is stored once.
TEST_P(GrupaTest, GroupSaveKeepsValuesAnotherProgramChose)
{
    const int kolor = Lista(u"Kolor"_s, {u"A"_s, u"B"_s, u"C"_s});
    const int rozmiar = Zakres(u"Rozmiar"_s, 1, 10);
    auto g = Nowy<TDmQORGrupa>();
    g->UstawNazwe(u"Grupa"_s);
    g->UstawWartosciParametru(Zbior({0, 1}), kolor);
    const int id = g->Zapisz();
    g->Wczytaj(id);

    const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
    // The colour 2 is the value the form will choose as well, and the two sizes belong to a
    // parameter the form has not touched.
    for (const auto& [parId, w] : {std::pair{rozmiar, 3}, std::pair{rozmiar, 5}, std::pair{kolor, 2}})
        inny->ExecSQL(u"insert into GrWartosc (GrId, ParId, Wartosc) values (:G, :P, :W)"_s,
                      {{u"G"_s, id}, {u"P"_s, parId}, {u"W"_s, w}});
    // Against the {0, 1} read earlier this takes 0 away and adds 2. The other program has already
    // stored 2, so the save must not insert it again.
    g->UstawWartosciParametru(Zbior({1, 2}), kolor);
    g->Zapisz();
    const QString sql = u"select ParId, Wartosc from GrWartosc where GrId = :I order by ParId, Wartosc"_s;
    EXPECT_EQ(Wiersze(sql, {{u"I"_s, id}}),
              (QStringList{u"%1|1"_s.arg(kolor), u"%1|2"_s.arg(kolor), u"%1|3"_s.arg(rozmiar),
                           u"%1|5"_s.arg(rozmiar)}));

    // A copy saved as the same group writes against what the group read.
    auto kopia = Nowy<TDmQORGrupa>();
    kopia->KopiujZGrupy(*g);
    // The group's last state was {1, 2}, so the copy has just the 1 to take away. The sizes
    // remain.
    kopia->UstawWartosciParametru(Zbior({2}), kolor);
    kopia->Zapisz();
    EXPECT_EQ(Wiersze(sql, {{u"I"_s, id}}),
              (QStringList{u"%1|2"_s.arg(kolor), u"%1|3"_s.arg(rozmiar), u"%1|5"_s.arg(rozmiar)}));
}

} // namespace
