// The list of schedule entries against a small fixture: its settings, its column texts, the shop filter,
// and deleting, restoring and copying entries for it.

#include "pricing/DmQORListaHarmWpisow.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/pricing/HarmWpisTest.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DmQORListaHarmWpisowTest_detail
{
// Fills the table with eight entries and builds lists over them. The tests name entries by ids 1
// to 8, which follow the order of insertion, so a new entry belongs at the end. Lista applies a
// test's settings before it loads, and Idy turns the loaded rows into ids to compare.
class ListaHarmWpisow : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        Teraz = Baza().PobierzCzasSerwera();
        // 1 planned sale change, 2 running promotion, 3 finished, 4 deleted running promotion, 5 deleted
        // planned promotion, 6 planned purchase promotion, 7 cyclic pattern, 8 deleted cyclic pattern.
        const struct {
            // Od and Do are offsets in days from Teraz, so each entry keeps its place in the past,
            // present or future whenever the tests run.
            int Typ, Aktywny, Stan;
            double Od, Do;
        } wpisy[] = {{0, 1, 0, 3, 3}, {1, 1, 1, -1, 2}, {1, 1, 2, -9, -5}, {1, 0, 1, -1, 2},
                     {1, 0, 0, 4, 6}, {3, 1, 0, 2, 4},  {4, 1, 0, 0, 30},  {5, 0, 0, 0, 30}};
        for (const auto& w : wpisy)
            Baza().ExecSQL(
                u"insert into HarmWpis (HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo) "
                "values (:T, :N, '', :A, :U, :Od, :Do)"_s,
                {{u"T"_s, w.Typ},
                 {u"N"_s, u"Wpis %1"_s.arg(w.Typ)},
                 {u"A"_s, w.Aktywny},
                 {u"U"_s, w.Stan},
                 {u"Od"_s, (Teraz + w.Od).ToQDateTime()},
                 {u"Do"_s, (Teraz + w.Do).ToQDateTime()}});
    }
    void TearDown() override
    {
        // A test's answerer holds references to its local variables, so it must not outlive the
        // test.
        TxTools::UstawObslugeMsgBox({});
        HarmWpisTest::TearDown();
    }
    TDmQORWDBase::TModul<TDmQORListaHarmWpisow>
    Lista(const std::function<void(TDmQORListaHarmWpisow&)>& ustaw = {})
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, FWykazy.get());
        // The settings shape the query, so they have to be in place before Wczytaj; a later change
        // needs another load.
        if (ustaw)
            ustaw(*lista);
        lista->Wczytaj();
        return lista;
    }
    static QList<int> Idy(TDmQORListaHarmWpisow& lista)
    {
        QList<int> idy;
        // Walks the list's own cursor to the end, so a test that reads a row afterwards has to
        // position the query again.
        for (lista.Query->First(); !lista.Query->GetEof(); lista.Query->Next())
            idy << lista.PodajId();
        return idy;
    }
    void ZapiszSklepy(int id, const QString& sciezka)
    {
        // Writes the shops as the record stores them, ids joined with semicolons, but without
        // going through a save that would also touch the entry.
        Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, :Id, 'Sklepy0', :S)"_s,
                       {{u"Id"_s, id}, {u"S"_s, sciezka}});
    }
    TDateTime Teraz;
};
} // namespace DmQORListaHarmWpisowTest_detail

using DmQORListaHarmWpisowTest_detail::ListaHarmWpisow;

TRELVO_NA_OBU_SILNIKACH(ListaHarmWpisow);

TEST_P(ListaHarmWpisow, UstawieniaFiltrow)
{
    using L = TDmQORListaHarmWpisow;
    // With the default settings a deleted promotion that is still running (4) is shown and a
    // deleted planned one (5) is not. Setting 5 adds the finished and deleted ones, and setting 6
    // adds the purchase entry 6.
    const struct {
        const char* Opis;
        std::function<void(L&)> Ustaw;
        QList<int> Idy;
    } przypadki[] = {
        {"domyslne", {}, {1, 2, 4}},
        {"planowane", [](L& l) { l.FiltrStanu = 1; }, {1}},
        {"trwajace", [](L& l) { l.FiltrStanu = 2; }, {2, 4}},
        {"zakonczone", [](L& l) { l.FiltrStanu = 3; }, {3}},
        {"usuniete", [](L& l) { l.FiltrStanu = 4; }, {4, 5}},
        {"wszystkie", [](L& l) { l.FiltrStanu = 5; }, {1, 2, 3, 4, 5}},
        {"obu kierunkow", [](L& l) { l.FiltrStanu = 6; }, {1, 2, 4, 6}},
        {"zakupu", [](L& l) { l.RodzajCen = 0; }, {6}},
        {"cykliczne", [](L& l) { l.RodzajCen = 2; }, {7}},
        {"cykliczne usuniete",
         [](L& l) {
             l.RodzajCen = 2;
             l.FiltrStanu = 4;
         },
         {8}},
        {"cykliczne bez dat",
         [this](L& l) {
             // Pattern 7 ends 30 days from now, so a start limit of 100 days would drop it if
             // dates were applied to cyclic entries.
             l.RodzajCen = 2;
             l.FiltrDat = true;
             l.DataOd = Teraz + 100;
         },
         {7}},
        // DataDo limits promotions only: a one-off change after it stays.
        {"do daty",
         [this](L& l) {
             // Promotions 2, 4 and 5 end after the limit and drop out, while 3 ended five days ago
             // and stays.
             l.FiltrStanu = 5;
             l.FiltrDat = true;
             l.DataDo = Teraz + 1;
         },
         {1, 3}},
        {"od daty",
         [this](L& l) {
             // Entry 3 ended before the lower limit and drops out. The DataDo of 0.05 is only a
             // time of day without a date and must count as no upper limit, or no running
             // promotion would be left.
             l.FiltrStanu = 5;
             l.FiltrDat = true;
             l.DataOd = Teraz - 2;
             l.DataDo = TDateTime(0.05);
         },
         {1, 2, 4, 5}},
        {"jednorazowe", [](L& l) { l.FiltrTypu = 0; }, {1}},
        {"od id", [](L& l) { l.MinHarmId = 2; }, {2, 4}},
        {"sortowanie malejace",
         [](L& l) {
             // Entries 2 and 4 share the name "Wpis 1"; within equal names the ids still rise
             // although the names fall.
             l.PoleSortowania = u"nazwa"_s;
             l.Rosnaco = false;
         },
         {2, 4, 1}},
        {"nieznane pole",
         [](L& l) {
             // A column that cannot be sorted by falls back to the id, and the direction still
             // applies.
             l.PoleSortowania = u"Sklepy"_s;
             l.Rosnaco = false;
         },
         {4, 2, 1}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto lista = Lista(p.Ustaw);
        EXPECT_EQ(Idy(*lista), p.Idy);
    }
    auto cykliczna = Lista([](L& l) { l.RodzajCen = 2; });
    // The column exists in the cyclic list too, but it stays null and the query does not ask for
    // it.
    EXPECT_EQ(cykliczna->Query->FindField(u"CyklHarmId"_s)->GetIsNull(), true);
    EXPECT_FALSE(cykliczna->Query->GetSQL().contains(u"CyklHarmId"_s));
    // Ten characters hold a date alone. Patterns are shown without a time, while the sale list
    // below shows one.
    EXPECT_EQ(cykliczna->Query->FieldByName(u"WaznyOd"_s).GetDisplayText().size(), 10);
    auto sprzedazy = Lista();
    EXPECT_GT(sprzedazy->Query->FieldByName(u"WaznyOd"_s).GetDisplayText().size(), 10);
    EXPECT_EQ(sprzedazy->Query->FieldByName(u"HarmTyp"_s).GetDisplayText(), u"zmiana cen sprzedaży"_s);
}

TEST_P(ListaHarmWpisow, TowarSklepyIKolumnaSklepow)
{
    Wykazy(true);
    for (int s : {11, 12, 13})
        Sklep(s);
    const int a = Towar(u"A"_s);
    // Only entry 2 holds the goods, so the goods filter must leave that one alone.
    Baza().ExecSQL(u"insert into HarmCeny (HarmId, TowId, CenaDet) values (2, :T, 1)"_s, {{u"T"_s, a}});
    ZapiszSklepy(1, u"11;12;13"_s);
    ZapiszSklepy(2, u"13"_s);
    auto zTowarem = Lista([a](TDmQORListaHarmWpisow& l) { l.FiltrTowaru = a; });
    EXPECT_EQ(Idy(*zTowarem), (QList<int>{2}));

    TMacSetOfIntegers filtr;
    filtr.Add(12);
    auto zeSklepem = Lista([&filtr](TDmQORListaHarmWpisow& l) {
        // The list keeps a pointer to the set, so the set must live as long as the list is loaded
        // again.
        l.FiltrSklepow = &filtr;
        l.FiltrNarzucony = 1;
    });
    // The options filter leaves no entry: every option text is empty.
    EXPECT_TRUE(Idy(*zeSklepem).isEmpty());
    // With the option set everywhere the shops decide: entry 1 has shop 12, entry 2 has only 13
    // and entry 4 has none stored.
    Baza().ExecSQL(u"update HarmWpis set Opcje = 'N'"_s);
    zeSklepem->Wczytaj();
    EXPECT_EQ(Idy(*zeSklepem), (QList<int>{1}));
    EXPECT_TRUE(zeSklepem->CzyFiltrSklepowNarzuconych());

    auto lista = Lista();
    lista->Query->First();
    EXPECT_EQ(lista->Query->FieldByName(u"Sklepy"_s).GetDisplayText(), u"Wybranych: 3"_s);
    TMacSetOfIntegers sklepy;
    // Gives the shops of the row under the cursor, here entry 1.
    EXPECT_TRUE(lista->PodajSklepyWpisu(sklepy));
    EXPECT_EQ(sklepy.GetCount(), 3);
    lista->Query->Next();
    EXPECT_EQ(lista->Query->FieldByName(u"Sklepy"_s).GetDisplayText(), u"Wybranych: 1"_s);

    // An entry saved as not for chosen shops keeps no shops, and its refreshed row counts none.
    auto wpis = Wpis();
    wpis->Wczytaj(1);
    wpis->UstawDlaSklepow(false);
    wpis->Zapisz();
    // The record still holds its three shops after the save, so the count in the refreshed row
    // cannot simply be taken from it.
    EXPECT_EQ(wpis->PodajIloscSklepow(), 3);
    // The cursor was left on the second row and has to return to entry 1 before that row is
    // rewritten.
    lista->Query->First();
    lista->PrzepiszElement(*wpis);
    EXPECT_EQ(lista->Query->FieldByName(u"Sklepy"_s).GetDisplayText(), u"Wybranych: 0"_s);

    // Outside a head office the column is empty.
    Wykazy(false);
    auto poza = Lista();
    poza->Query->First();
    EXPECT_EQ(poza->Query->FieldByName(u"Sklepy"_s).GetDisplayText(), QString());
    // The set still holds three shops from the earlier call, so this also checks that a refusal
    // empties it.
    EXPECT_FALSE(poza->PodajSklepyWpisu(sklepy));
    EXPECT_TRUE(sklepy.GetIsEmpty());
}

TEST_P(ListaHarmWpisow, WpisZCentraliWSklepie)
{
    Baza().ExecSQL(u"update HarmWpis set CentrHarmId = 40 where HarmId = 2"_s);
    Wykazy(false, 7);
    auto lista = Lista();
    // Positions count from 0 and the default list is 1, 2, 4, so position 1 is entry 2, the one
    // marked as coming from the head office.
    lista->Query->SetPosition(1);
    EXPECT_EQ(lista->Query->FieldByName(u"Uwzgledniony"_s).GetDisplayText(), u"[C] promocja trwa"_s);
    lista->Query->SetPosition(0);
    EXPECT_EQ(lista->Query->FieldByName(u"Uwzgledniony"_s).GetDisplayText(), u"planowany"_s);
}

TEST_P(ListaHarmWpisow, UsuwanieTrwajacejPromocjiPyta)
{
    QStringList pytania;
    // The answerer reads this by reference, so changing it later changes the answer without
    // installing a new one.
    int odpowiedz = TxTools::idNo;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytania << u"%1|%2|%3"_s.arg(tytul, tekst).arg(flagi);
        return odpowiedz;
    });
    auto lista = Lista();
    // Answering no ends the deletion with an exception before anything is written.
    EXPECT_THROW(lista->UsunElement(2), EQORPrzerwanie);
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_EQ(pytania[0],
              u"Harmonogram Zmian Cen|Promocja jeszcze trwa. Przy usuwaniu jej czas zakończenia zostanie "
              "skrócony. Czy kontynuować operację?|308"_s);
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = 2"_s), 1);
    odpowiedz = TxTools::idYes;
    lista->UsunElement(2);
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = 2"_s), 0);
    // A planned entry goes without a question; restoring asks nothing either.
    lista->UsunElement(1);
    lista->PrzywrocElement(2);
    // Both questions belong to entry 2, one refused and one accepted.
    EXPECT_EQ(pytania.size(), 2);
    // Entry 2 is active again and entry 1 stays deleted, which leaves one.
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where Aktywny = 1 and HarmId in (1, 2)"_s), 1);
}

TEST_P(ListaHarmWpisow, NowyIKopiaWpisu)
{
    using L = TDmQORListaHarmWpisow;
    // The kind of a new entry follows the list it is made from: 0 gives 2, 1 gives 1 and 2 gives
    // 5.
    for (const auto& [rodzaj, typ] : {std::pair{0, 2}, {1, 1}, {2, 5}}) {
        auto lista = Lista([r = rodzaj](L& l) { l.RodzajCen = r; });
        auto nowy = lista->UtworzElement(nullptr);
        EXPECT_EQ(static_cast<TDmQORHarmWpis&>(*nowy).PodajTyp(), typ);
    }
    const int a = Towar(u"A"_s), b = Towar(u"B"_s), c = Towar(u"C"_s);
    auto wzor = Wpis();
    wzor->Wczytaj(6);
    // The name and the goods are set in memory only and never saved, so the copy must be made from
    // the record itself and not from its row.
    wzor->UstawNazwe(u"Wzór"_s);
    // The goods go in with 5, 1 and 3 as second arguments; the copy must number its goods 0, 1, 2
    // without gaps.
    wzor->DodajTowar(c, 5);
    wzor->DodajTowar(a, 1);
    wzor->DodajTowar(b, 3);
    auto lista = Lista();
    auto kopia = lista->UtworzElement(wzor.get());
    auto& k = static_cast<TDmQORHarmWpis&>(*kopia);
    // The copy takes the kind of its model, 3, although the list it is made from would give a new
    // entry another one. The name is not carried over.
    EXPECT_EQ(k.PodajTyp(), 3);
    EXPECT_TRUE(k.CzyNowy());
    EXPECT_EQ(k.PodajNazwe(), QString());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(k.PodajKolejnosc(i), i);
}
