/*
 * Checks how the document list chooses its filters, captions, columns, rows and totals from the
 * document type, the admitted option values, the program parameters and the user's rights. A
 * typical test writes documents through the fixture's helpers, sets parameters on the shared
 * Wykazy(), and only then makes a list, so the list is built under those settings. The list is
 * then asked directly, or loaded with Wczytaj and read row by row after UstawPozycje. Totals add a
 * step: SumyWlaczone has to be on before ObliczSumy, and PodajTekstSumy gives the text. Cases that
 * depend on rights or on the head-office setting open a new connection with its own Wykazy,
 * because the existing one keeps what it read.
 */
#include "documents/DmQORListaDokumentow.h"
#include "framework/OknoWykazu.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/documents/ListaDokumentowBaseTest.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Fixture with the helpers that the tests share. Lists made by Lista hang on the fixture's
// Wykazy(), so a parameter set there in the middle of a test is seen by the lists made after it.
class ListaDokumentow : public ListaDokumentowBazaTest
{
protected:
    // Makes a list of one document type and fills the sets of admitted values for options 1 and 2.
    // An empty set restricts nothing: Lista(33) loads every type-33 row, while Lista(33, {0})
    // keeps those with Opcja1 equal to 0. The handle comes back by value, so in a call such as
    // FiltrA(*Lista(2)) the list lives until the end of that full expression and no longer; keep
    // the handle in a variable when the list is needed afterwards.
    TDmQORWDBase::TModul<TDmQORListaDokumentow> Lista(int typ, std::initializer_list<int> opcje1 = {},
                                                      std::initializer_list<int> opcje2 = {})
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, Wykazy());
        lista->UstawTypDok(typ);
        for (int v : opcje1)
            lista->WartosciOpcji1().Add(v);
        for (int v : opcje2)
            lista->WartosciOpcji2().Add(v);
        return lista;
    }
    // The ids of the rows the list loads, in its order.
    std::vector<int> Wiersze(TDmQORListaDokumentow& lista)
    {
        // Loading happens on each call, so a test can change a filter or the sorting on the same
        // list and simply ask again.
        lista.Wczytaj();
        std::vector<int> idy;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            // PodajId answers for the current row, so the position has to move first. After the
            // loop the list stays on its last row, which the receipt sorting test relies on when
            // it reads NrZmiany.
            lista.UstawPozycje(i);
            idy.push_back(lista.PodajId());
        }
        return idy;
    }
    // Attaches a text to a document under a numeric meaning. The same number names the list's text
    // column, so meaning 119 is read back as the field Tekst119. The tests insert the document
    // first and its texts afterwards.
    void Tekst(int dok, int znaczenie, const QString& tekst)
    {
        Wstaw(u"TekstDok"_s, {{u"DokId"_s, dok}, {u"Znaczenie"_s, znaczenie}, {u"Tekst"_s, tekst}});
    }
};

// TEST_P bodies are only patterns; GoogleTest runs them once the suite is instantiated with
// parameters, and this line names the fixture for that.
TRELVO_NA_OBU_SILNIKACH(ListaDokumentow);

// Everything a filter getter reports, gathered so that one call can be checked field by field.
// Each entry of Wartosci has the form "caption=value", and Opcja is -1 when the filter does not
// stand for a numbered option.
struct TFiltr {
    bool Jest;
    QString Naglowek;
    int Opcja;
    QStringList Wartosci;
};

using TPodajFiltr = bool (TDmQORListaDokumentow::*)(QString&, QStringList*, int&);

// A filter's answer, asked with a value list the filter must empty first.
TFiltr Filtr(TDmQORListaDokumentow& lista, TPodajFiltr podaj)
{
    TFiltr f;
    QStringList w{u"stare"_s};
    // The parentheses around lista.*podaj are required, since a call binds tighter than the
    // pointer-to-member operator. The getter also writes the option number when it answers false,
    // and the check on type 2 expects -1 there.
    f.Jest = (lista.*podaj)(f.Naglowek, &w, f.Opcja);
    f.Wartosci = w;
    return f;
}

TFiltr FiltrA(TDmQORListaDokumentow& lista)
{
    return Filtr(lista, &TDmQORListaDokumentow::GetFiltrA);
}

TFiltr FiltrB(TDmQORListaDokumentow& lista)
{
    return Filtr(lista, &TDmQORListaDokumentow::GetFiltrB);
}

// The same type can gain or lose a filter with its admitted options. For type 121, filter A needs
// a choice: it is there with {3, 4}, {4, 5} or no restriction, and gone with {3} alone. Filter B
// needs 3 to be admitted explicitly, so it is there with {3} and {3, 4} but not with {4, 5} or an
// empty set.
TEST_P(ListaDokumentow, FiltryOpcjiZalezaOdTypuIDopuszczonychWartosci)
{
    // One row per combination of type and admitted values, with the expected presence of both
    // filters. For type 48 with {0, 2} the values of filter B shrink to the admitted statuses 0
    // and 2 behind the "all" line; for type 39 with {0, 3, 6, 7} only 3 and 6 are offered.
    const struct {
        int Typ;
        std::initializer_list<int> Opcje1, Opcje2;
        bool A;
        bool B;
        const char* NaglowekB;
        QStringList WartosciB; // empty: not checked
    } przypadki[] = {
        {121,
         {},
         {3},
         false,
         true,
         "Rodzaj:",
         {u"<wszystkie>=-1"_s, u"zwykła płatność=0"_s, u"mechanizm podzielonej płatności=1"_s}},
        {121, {}, {3, 4}, true, true, "Rodzaj:", {}},
        {121, {}, {4, 5}, true, false, "", {}},
        {121, {}, {}, true, false, "", {}},
        {39,
         {0, 3, 6, 7},
         {},
         true,
         true,
         "Rodzaj zakupu:",
         {u"<wszystkie>=-1"_s, u"wewnątrzwspólnotowe nabycie towaru=3"_s, u"odwrotne obciążenie=6"_s}},
        {39, {3}, {}, true, false, "", {}},
        {48, {0, 2}, {}, false, true, "Status:", {u"<wszystkie>=-1"_s, u"oczekuje=0"_s, u"potwierdzone=2"_s}},
        {71,
         {},
         {},
         false,
         true,
         "Status:",
         {u"W przygotowaniu=0"_s, u"Produkcja składników=5"_s, u"W produkcji=1"_s,
          u"Poprawa ilości wyprodukowanych=2"_s, u"Zakończony=4"_s, u"Zakończony - towar wydany=3"_s,
          u"Odrzucony=6"_s}},
        {8, {}, {}, false, true, "Interpretacja:", {}},
        {51, {1}, {}, true, true, "Rodzaj:", {}},
        {51, {0}, {}, true, false, "", {}},
        {2, {}, {}, false, false, "", {}},
    };
    for (const auto& p : przypadki) {
        auto lista = Lista(p.Typ, p.Opcje1, p.Opcje2);
        SCOPED_TRACE(p.Typ);
        const TFiltr a = FiltrA(*lista);
        const TFiltr b = FiltrB(*lista);
        EXPECT_EQ(a.Jest, p.A);
        EXPECT_EQ(b.Jest, p.B);
        // The heading is compared only where the filter is expected, so rows without filter B say
        // nothing about what the getter leaves in it.
        if (p.B) {
            EXPECT_EQ(b.Naglowek, QString::fromUtf8(p.NaglowekB));
        }
        if (!p.WartosciB.isEmpty()) {
            EXPECT_EQ(b.Wartosci, p.WartosciB);
        }
    }
    // Nine statuses when nothing restricts them, each behind the "all" line.
    EXPECT_EQ(FiltrB(*Lista(48)).Wartosci.size(), 10);
    // Type 71 lets several statuses be chosen at once, which fits its value list above: it has no
    // "<wszystkie>=-1" entry, while the single-choice list of type 48 starts with one.
    EXPECT_TRUE(Lista(71)->CzyFiltrBWielokrotny());
    EXPECT_FALSE(Lista(48)->CzyFiltrBWielokrotny());

    const TFiltr a33 = FiltrA(*Lista(33));
    EXPECT_EQ(a33.Naglowek, u"Typ sprzedaży:"_s);
    // The option number differs between types: filter A stands for option 2 in type 33 and for
    // option 3 in type 36.
    EXPECT_EQ(a33.Opcja, 2);
    EXPECT_EQ(a33.Wartosci, (QStringList{u"<wszystkie>=-1"_s, u"dla kontrahenta=0"_s,
                                         u"na potrzeby własne=1"_s, u"faktura ratalna=2"_s}));
    const TFiltr a36 = FiltrA(*Lista(36));
    EXPECT_EQ(a36.Opcja, 3);
    EXPECT_EQ(a36.Wartosci.last(), u"faktura inna=2"_s);
    EXPECT_EQ(FiltrA(*Lista(121, {}, {3, 4})).Wartosci.last(), u"Opłata bankowa=4"_s);

    // A type without a filter leaves the caller's list empty and the option unset.
    const TFiltr brak = FiltrA(*Lista(2));
    EXPECT_TRUE(brak.Wartosci.isEmpty());
    EXPECT_EQ(brak.Opcja, -1);
}

// The transit-stage filter hangs on two separate parameters: 167 brings it to types 2, 3 and 9,
// and 333 to type 6. The first check shows that type 2 has no filter B before 167 is set.
TEST_P(ListaDokumentow, EtapDostawyIWydaniaTylkoZParametrami)
{
    EXPECT_FALSE(FiltrB(*Lista(2)).Jest);
    Wykazy()->PodajParametr(167)->SetValue(u"1"_s);
    for (int typ : {2, 3, 9}) {
        const TFiltr b = FiltrB(*Lista(typ));
        EXPECT_TRUE(b.Jest) << typ;
        EXPECT_EQ(b.Naglowek, u"Etap dostawy:"_s);
        // -1 because the stage is not kept in an option of the document; it is stored as text 119,
        // as the test of rows by stage shows.
        EXPECT_EQ(b.Opcja, -1);
        EXPECT_EQ(b.Wartosci, (QStringList{u"<wszystkie>=-1"_s, u"w drodze=0"_s, u"zatwierdzone=1"_s}));
    }
    // Parameter 167 is already on here, so this proves that it does not reach type 6.
    EXPECT_FALSE(FiltrB(*Lista(6)).Jest);
    Wykazy()->PodajParametr(333)->SetValue(u"1"_s);
    EXPECT_EQ(FiltrB(*Lista(6)).Naglowek, u"Etap wydania:"_s);
}

// Goes through the yes/no questions a window asks a list about its filters and columns, with types
// that must answer yes and types that must answer no. Afterwards it checks the filter values that
// the list reports back and the methods answering through a reference.
TEST_P(ListaDokumentow, OdpowiedziNaPytaniaOFiltryWedlugTypu)
{
    // Unscoped on purpose of use: the value converts to int, so a failure message prints the
    // question as a number, from 0 for Kontrahent to 7 for OpcjaA.
    enum TPytanie {
        Kontrahent,
        Towar,
        Fakturowanie,
        Blokady,
        FormaPlatnosci,
        KontaBankowe,
        PrzezNastepne,
        OpcjaA
    };
    // Maps a question to the list method that answers it, so one table can drive them all. A new
    // question needs an enumerator, a case here and a row in the table; without the case it would
    // fall through to the false at the end.
    auto odpowiedz = [](TDmQORListaDokumentow& l, TPytanie p) {
        switch (p) {
        case Kontrahent:
            return l.CzyFiltrKontrahenta();
        case Towar:
            return l.CzyFiltrTowaru();
        case Fakturowanie:
            return l.CzyFiltrFakturowania();
        case Blokady:
            return l.CzyKolumnaBlokady();
        case FormaPlatnosci:
            return l.CzyFiltrFormyPlatnosci();
        case KontaBankowe:
            return l.CzyKontaBankowe();
        case PrzezNastepne:
            return l.CzyFiltrTowaruPrzezNastepne();
        case OpcjaA:
            return l.CzyFiltrA();
        }
        return false;
    };
    const struct {
        TPytanie Pytanie;
        std::vector<int> Tak;
        std::vector<int> Nie;
    } tabela[] = {
        {Kontrahent, {1, 7, 15, 32, 114, 119, 998}, {8, 13, 35, 113, 120, 999}},
        {Towar, {1, 12, 20, 71, 114, 115, 982}, {13, 15, 19, 32, 121}},
        {Fakturowanie, {1, 5, 7, 31, 39, 91}, {6, 8, 35, 38, 21}},
        {Blokady, {1, 12, 20, 22}, {13, 14, 17, 19, 21}},
        {FormaPlatnosci, {15, 31, 34, 43, 51}, {1, 35, 44, 121}},
        {KontaBankowe, {121, 123}, {122, 51}},
        {PrzezNastepne, {61, 63, 71}, {62, 2}},
        {OpcjaA, {51, 121}, {31, 33, 2}},
    };
    // Each question gets a newly made list without admitted options, so no answer depends on an
    // earlier one.
    for (const auto& w : tabela) {
        for (int typ : w.Tak)
            EXPECT_TRUE(odpowiedz(*Lista(typ), w.Pytanie)) << "pytanie " << w.Pytanie << " typ " << typ;
        for (int typ : w.Nie)
            EXPECT_FALSE(odpowiedz(*Lista(typ), w.Pytanie)) << "pytanie " << w.Pytanie << " typ " << typ;
    }
    // Option filter A of purchases and sales needs more than one admitted second option.
    EXPECT_TRUE(Lista(32, {}, {0, 1})->CzyFiltrA());
    EXPECT_FALSE(Lista(32, {}, {0})->CzyFiltrA());

    // A contractor chosen in the filter restricts exactly the lists that offer it, 114 included.
    for (int typ : {2, 114, 13}) {
        // The fields can be set on a list of any type, but the getters answer with them only where
        // the type offers the filter. Type 2 gives back both 7 and 2, type 114 gives 7 for the
        // contractor but 0 for invoicing, and type 13 gives the neutral values -1 and 0.
        auto lista = Lista(typ);
        lista->KontrahentFiltra = 7;
        lista->FiltrFakturowania = 2;
        EXPECT_EQ(lista->PodajKontrahentaFiltra(), typ == 13 ? -1 : 7) << typ;
        EXPECT_EQ(lista->PodajFiltrFakturowania(), typ == 2 ? 2 : 0) << typ;
    }
    // The window turns a filter off; the type cannot turn it back on.
    auto lista = Lista(2);
    lista->ZmianaFiltraKontrahenta = false;
    EXPECT_FALSE(lista->CzyFiltrKontrahenta());

    // Starts at 9, a value none of the expected answers has, so that a write by the method can be
    // seen.
    int rodzaj = 9;
    EXPECT_TRUE(Lista(52)->CzyKolumnyKasy(rodzaj));
    EXPECT_EQ(rodzaj, 1);
    EXPECT_TRUE(Lista(54)->CzyKasyDokumentow(rodzaj));
    EXPECT_EQ(rodzaj, 3);
    // Reset to 9 because a negative answer must leave the caller's variable alone: type 22 says no
    // and 9 has to survive.
    rodzaj = 9;
    EXPECT_FALSE(Lista(22)->CzyKolumnyKasy(rodzaj));
    EXPECT_EQ(rodzaj, 9);

    TQORTypyDokumentow typy;
    // Type 5 is put in beforehand to show that the list replaces the set with its own types
    // instead of adding to it.
    typy.Dodaj(5);
    Lista(33)->PodajTypyDokumentow(typy);
    EXPECT_TRUE(typy.Zawiera(33));
    EXPECT_FALSE(typy.Zawiera(5));
}

// Covers the heading of an option column and the words shown for its values, both chosen by the
// pair of type and option number.
TEST_P(ListaDokumentow, NaglowkiITekstyOpcji)
{
    // An empty heading does not mean a hidden column: types 33 and 2 give no name for option 1 yet
    // report it visible, while type 54 names option 2 "Operacja" and reports it not visible.
    const struct {
        int Typ;
        int Opcja;
        const char* Naglowek;
        bool Widoczna;
    } naglowki[] = {
        {15, 1, "Typ należności", true},
        {16, 2, "Rodzaj remanentu", true},
        {21, 2, "Autoryzacja", true},
        {54, 2, "Operacja", false},
        {57, 1, "Zmiana kasjera", true},
        {33, 4, "Zaliczkowa", true},
        {33, 1, "", true},
        {2, 1, "", true},
    };
    for (const auto& n : naglowki) {
        // Starting from the opposite of the expected value makes the check fail if NazwaOpcji does
        // not write the flag at all.
        bool widoczna = !n.Widoczna;
        EXPECT_EQ(Lista(n.Typ)->NazwaOpcji(n.Opcja, widoczna), QString::fromUtf8(n.Naglowek)) << n.Typ;
        EXPECT_EQ(widoczna, n.Widoczna) << n.Typ;
    }

    // The same number can mean different things in neighbouring options. In type 21, 0 is "OK" for
    // option 1 but "-" for option 2, where "OK" is 2. Type 2 has no words for option 1, so the
    // number itself is shown: 17 gives "17".
    const struct {
        int Typ;
        int Opcja;
        int Wartosc;
        const char* Tekst;
    } teksty[] = {
        {15, 1, 0, "kontrahenta wobec sklepu"},
        {15, 1, 3, "sklepu wobec kontrahenta"},
        {16, 2, 1, "Całościowy"},
        {16, 2, 0, "Cząstkowy"},
        {21, 1, 0, "OK"},
        {21, 1, 1, "BŁĄD"},
        {21, 2, 0, "-"},
        {21, 2, 2, "OK"},
        {21, 2, 1, "BŁĄD"},
        {24, 1, 6, "odrzucona"},
        {33, 4, 1, "tak"},
        {33, 4, 2, "rezygn."},
        {33, 4, 0, "nie"},
        {40, 4, 3, "tak"},
        {54, 1, 1, "wypłata"},
        {57, 1, 2, "rozliczona"},
        {57, 1, 1, "zamknięta"},
        {71, 1, 5, "Produkcja składników"},
        {116, 1, 3, "Centralny"},
        {2, 1, 17, "17"},
    };
    for (const auto& t : teksty) {
        // TekstOpcji takes a field, not a number, so a one-row query supplies one. The cast gives
        // the bare parameter an integer type, and q has to stay alive as long as its field is in
        // use.
        auto q = Otworz(u"select cast(:V as integer) as Opcja"_s, {{u"V"_s, t.Wartosc}});
        EXPECT_EQ(Lista(t.Typ)->TekstOpcji(*q->GetFields().GetField(0), t.Opcja, true),
                  QString::fromUtf8(t.Tekst))
            << t.Typ << "/" << t.Opcja << "=" << t.Wartosc;
    }
}

// UtworzOkno decides whether totals are on, from its mode and two parameters. Parameter 555 rules
// mode 1, parameter 556 rules modes 3 to 6, and mode 0 stays without totals under both settings
// tried here.
TEST_P(ListaDokumentow, SumyWlaczaParametrTrybuAPrzegladanieNigdy)
{
    Wykazy()->PodajParametr(555)->SetValue(u"1"_s);
    Wykazy()->PodajParametr(556)->SetValue(u"0"_s);
    auto lista = Lista(33);
    const struct {
        int Tryb;
        bool Sumy;
    } tryby[] = {{0, false}, {1, true}, {2, false}, {3, false}, {5, false}};
    for (const auto& t : tryby) {
        // The field is set to the wrong answer first, so UtworzOkno has to write it in both
        // directions and not just switch it on.
        lista->SumyWlaczone = !t.Sumy;
        lista->UtworzOkno(t.Tryb);
        EXPECT_EQ(lista->SumyWlaczone, t.Sumy) << t.Tryb;
    }
    // The list was made before this change and is not made again, so the checks below also show
    // that UtworzOkno reads the parameters at the moment of the call.
    Wykazy()->PodajParametr(555)->SetValue(u"0"_s);
    Wykazy()->PodajParametr(556)->SetValue(u"1"_s);
    for (int tryb : {3, 4, 5, 6}) {
        lista->UtworzOkno(tryb);
        EXPECT_TRUE(lista->SumyWlaczone) << tryb;
    }
    // The loop above left the totals on, so mode 1 with 555 off must actively switch them off.
    lista->UtworzOkno(1);
    EXPECT_FALSE(lista->SumyWlaczone);
    lista->UtworzOkno(0);
    EXPECT_FALSE(lista->SumyWlaczone);
}

// Shows how admitted option sets and filter A turn into row conditions. The sets combine: Opcja1
// in {0} leaves 1, 2 and 4, and adding Opcja3 in {1} leaves only 2.
TEST_P(ListaDokumentow, ZbioryOpcjiIFiltrOpcjiAWybierajaWiersze)
{
    const int m = Magazyn();
    // id, Opcja1, Opcja2, Opcja3
    const int dokumenty[][4] = {{1, 0, 0, 0}, {2, 0, 0, 1}, {3, 1, 0, 1}, {4, 0, 2, 0}, {5, 1, 1, 0}};
    for (const auto& d : dokumenty)
        Dok(d[0], 33, "FV", Chwila(10), m, 1,
            {{u"Opcja1"_s, d[1]}, {u"Opcja2"_s, d[2]}, {u"Opcja3"_s, d[3]}});
    // A document of another type, which must not appear in any of the lists below.
    Dok(6, 32, "FZ", Chwila(10), m);

    EXPECT_EQ(Wiersze(*Lista(33)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Wiersze(*Lista(33, {0})), (std::vector<int>{1, 2, 4}));
    auto lista = Lista(33, {0});
    lista->WartosciOpcji3().Add(1);
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{2}));

    // Filter A of sales: "faktura ratalna" is option 3, every other sale type also excludes it.
    lista = Lista(33);
    // Value 2 does not look at Opcja2 although the filter reports option 2; it picks the rows with
    // Opcja3 equal to 1, which are 2 and 3. Value 0 then wants Opcja2 equal to 0 without that
    // mark, leaving 1, and value 1 leaves 5. Document 4, with Opcja2 equal to 2, matches none of
    // the three.
    lista->WartoscFiltraA = 2;
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{2, 3}));
    lista->WartoscFiltraA = 0;
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{1}));
    lista->WartoscFiltraA = 1;
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{5}));
}

// Covers two filters that read other tables than the document's own. The stage filter goes by text
// 119, and the invoicing filter goes by settlements or by text 29, depending on the type.
TEST_P(ListaDokumentow, EtapDostawyWedlugTekstuIFakturowanieZakupowIRachunkow)
{
    // Has to come before the list of type 2 is made; without the parameter that type has no stage
    // filter.
    Wykazy()->PodajParametr(167)->SetValue(u"1"_s);
    const int m = Magazyn();
    for (int id : {1, 2, 3})
        Dok(id, 2, "PZ", Chwila(10), m);
    Tekst(1, 119, u"0"_s);
    Tekst(2, 119, u"1"_s);
    auto lista = Lista(2);
    // Document 3 has no stage text at all and counts as approved, so value 1 gives both 2 and 3.
    // Value -1 is the "all" line and restricts nothing.
    const struct {
        int Wartosc;
        std::vector<int> Wiersze;
    } etapy[] = {{-1, {1, 2, 3}}, {0, {1}}, {1, {2, 3}}};
    for (const auto& e : etapy) {
        lista->WartoscFiltraB = e.Wartosc;
        EXPECT_EQ(Wiersze(*lista), e.Wiersze) << e.Wartosc;
    }

    // A purchase invoice is invoiced when it settles something; an invoice for receipts by its text 29.
    Dok(10, 31, "FZ/1", Chwila(10), m);
    Dok(11, 31, "FZ/2", Chwila(10), m);
    Wstaw(u"Rozlicza"_s,
          {{u"DokId"_s, 10}, {u"Kolejnosc"_s, 1}, {u"RozliczanyDokId"_s, 1}, {u"Rozliczenie"_s, 5}});
    Dok(20, 36, "FP/1", Chwila(10), m);
    Dok(21, 36, "FP/2", Chwila(10), m);
    Tekst(21, 29, u"PAR 1"_s);
    // Filter 0 shows all, 1 the documents not yet invoiced and 2 the invoiced ones. For type 31
    // document 10 is the invoiced one because it stands in DokId of a Rozlicza row, that is, on
    // the settling side.
    const struct {
        int Typ;
        int Filtr;
        std::vector<int> Wiersze;
    } fakturowanie[] = {{31, 0, {10, 11}}, {31, 1, {11}}, {31, 2, {10}},
                        {36, 0, {20, 21}}, {36, 1, {20}}, {36, 2, {21}}};
    for (const auto& f : fakturowanie) {
        auto l = Lista(f.Typ);
        l->FiltrFakturowania = f.Filtr;
        EXPECT_EQ(Wiersze(*l), f.Wiersze) << f.Typ << "/" << f.Filtr;
    }
}

// Sorting by shift uses the receipt number as the second key, and reversing the direction reverses
// both. The test also covers which names the list accepts as a sort field and what it does with
// the others.
TEST_P(ListaDokumentow, ParagonyWedlugZmianyINumeru)
{
    const int m = Magazyn();
    // id, receipt number, shift
    const int paragony[][3] = {{1, 3, 2}, {2, 1, 2}, {3, 2, 1}, {4, 5, 1}};
    // Param1 holds the receipt number and Param2 the shift. Ascending by shift this gives shift 1
    // with numbers 2 and 5 (ids 3, 4), then shift 2 with numbers 1 and 3 (ids 2, 1).
    for (const auto& p : paragony)
        Dok(p[0], 21, "PAR", Chwila(10), m, 1, {{u"Param1"_s, p[1]}, {u"Param2"_s, p[2]}});
    auto lista = Lista(21);
    lista->UstawPoleSortowania(u"NrZmiany"_s);
    EXPECT_EQ(lista->PoleSortowania, u"NrZmiany"_s);
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{3, 4, 2, 1}));
    // The list still stands on the last row that Wiersze visited, id 1, whose shift is 2.
    EXPECT_EQ(lista->Query->FieldByName(u"NrZmiany"_s).GetAsInteger(), 2);
    lista->UstawKierunekSortowania(false);
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{1, 2, 4, 3}));
    // Names are matched without regard to case, and the list stores its own spelling, so
    // PoleSortowania can be compared exactly afterwards.
    lista->UstawPoleSortowania(u"nrparagonu"_s);
    EXPECT_EQ(lista->PoleSortowania, u"NrParagonu"_s);
    lista->UstawKierunekSortowania(true);
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{2, 3, 1, 4}));
    // The receipt's text 16 is shown, yet the list never sorts by it.
    lista->ZnaczeniaTekstow.Dodaj(16);
    EXPECT_FALSE(lista->CzyPoleSortowania(u"Tekst16"_s));
    // A refused name is ignored rather than clearing the sorting: the previous field stays in
    // force. On the type-33 list below, which had no field yet, it stays empty.
    lista->UstawPoleSortowania(u"tekst16"_s);
    EXPECT_EQ(lista->PoleSortowania, u"NrParagonu"_s);
    // Other lists have no receipt numbers to sort by.
    auto inna = Lista(33);
    inna->UstawPoleSortowania(u"NrParagonu"_s);
    EXPECT_TRUE(inna->PoleSortowania.isEmpty());
    // The payment date and form sort only while their columns are in the list.
    inna->WyczyscKolumny();
    EXPECT_FALSE(inna->CzyPoleSortowania(u"DataPlat"_s));
    inna->DodajKolumne(10);
    EXPECT_TRUE(inna->CzyPoleSortowania(u"DataPlat"_s));
    EXPECT_FALSE(inna->CzyPoleSortowania(u"FormaPlat"_s));
    inna->UstawPoleSortowania(u"dataplat"_s);
    EXPECT_EQ(inna->PoleSortowania, u"DataPlat"_s);
}

// Tests which receipts are offered for an invoice, given the invoice's option 1, its date and its
// buyer. The buyer's tax id is stored with dashes and the receipts carry it without them, so a
// match also proves that the comparison ignores the dashes.
TEST_P(ListaDokumentow, ParagonyDoFakturyWedlugDatyINIPuPlatnika)
{
    const int m = Magazyn();
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, NIP, Osoba) values ('Nabywca', '123-456-78-90', 0)"_s);
    // Must follow the insert directly, since it asks for the id that was generated last.
    const int nabywca = Baza().PobierzAutoId();
    auto dzien = [](int r, int mc, int d) { return QDateTime(QDate(r, mc, d), QTime(0, 0)); };
    Dok(1, 21, "P1", dzien(2019, 12, 1), m); // before 2020, no tax id
    Dok(2, 21, "P2", dzien(2020, 1, 10), m);
    Tekst(2, 120, u"1234567890"_s);
    Dok(3, 21, "P3", dzien(2020, 1, 10), m);
    Tekst(3, 120, u"999"_s);
    Dok(4, 21, "P4", dzien(2020, 1, 10), m); // no tax id
    Dok(5, 21, "P5", dzien(2020, 2, 20), m);
    Tekst(5, 120, u"1234567890"_s);
    Dok(6, 21, "P6", dzien(2019, 6, 1), m);
    Tekst(6, 120, u"1234567890"_s);

    auto faktura = Nowy();
    faktura->UstawTypDok(36);
    faktura->UstawKontrId(nabywca);
    // Changes the one shared invoice, then makes a new list, so each call works with the
    // parameters as they stand at that moment. The ids are sorted because the receipts have
    // different dates and only their selection matters here.
    auto wiersze = [&](int opcja, TDateTime data) {
        faktura->UstawOpcja1(opcja);
        faktura->UstawDate(data);
        auto lista = Lista(21);
        lista->ParagonyDoFaktury().Ustaw(faktura.get(), nullptr);
        std::vector<int> idy = Wiersze(*lista);
        std::sort(idy.begin(), idy.end());
        return idy;
    };
    // An invoice to receipts with the buyer's tax id takes the receipts that carry it, within 90 days.
    EXPECT_EQ(wiersze(3, TDateTime::EncodeDate(2020, 1, 15)), (std::vector<int>{1, 2}));
    // Five days later receipt 1, dated 1 December and now 50 days older than the invoice, is no
    // longer taken, while receipt 2 of 10 January stays.
    EXPECT_EQ(wiersze(3, TDateTime::EncodeDate(2020, 1, 20)), (std::vector<int>{2}));
    // Any other kind takes receipts without a tax id or with the buyer's, of any date while 278 is off.
    Wykazy()->PodajParametr(278)->SetValue(u"0"_s);
    // Only receipt 3 is left out, because its tax id is another one. Receipt 6 of the previous
    // June and receipt 5, dated a month after the invoice, both count.
    EXPECT_EQ(wiersze(0, TDateTime::EncodeDate(2020, 1, 20)), (std::vector<int>{1, 2, 4, 5, 6}));
    // With 278 on they go back 90 days only, and still no later bound.
    Wykazy()->PodajParametr(278)->SetValue(u"1"_s);
    // Receipt 6 drops out as older than 90 days; receipt 1 is 50 days old and remains.
    EXPECT_EQ(wiersze(0, TDateTime::EncodeDate(2020, 1, 20)), (std::vector<int>{1, 2, 4, 5}));
    // With 332 on the bound is 90 days back even for the invoice with a tax id.
    Wykazy()->PodajParametr(332)->SetValue(u"1"_s);
    // Receipt 2 is 41 days older than the invoice and receipt 5 is from the same day. Receipt 1,
    // 81 days older and without a tax id, is not taken.
    EXPECT_EQ(wiersze(3, TDateTime::EncodeDate(2020, 2, 20)), (std::vector<int>{2, 5}));
    // The later bound is the invoice's whole day: a receipt of the afternoon counts for a morning invoice.
    Dok(7, 21, "P7", QDateTime(QDate(2020, 2, 20), QTime(14, 0)), m);
    Tekst(7, 120, u"1234567890"_s);
    // TDateTime counts in days, so 10.0 / 24 moves the invoice to ten in the morning, before the
    // receipt of 14:00.
    EXPECT_EQ(wiersze(3, TDateTime(TDateTime::EncodeDate(2020, 2, 20).Value() + 10.0 / 24)),
              (std::vector<int>{2, 5, 7}));
    // Midnight of the next day is already outside, so the upper bound itself is excluded.
    Dok(8, 21, "P8", QDateTime(QDate(2020, 2, 21), QTime(0, 0)), m);
    Tekst(8, 120, u"1234567890"_s);
    EXPECT_EQ(wiersze(3, TDateTime::EncodeDate(2020, 2, 20)), (std::vector<int>{2, 5, 7}));

    // An invoice of another type restricts nothing.
    faktura->UstawTypDok(33);
    // The restriction is still attached to the list, but for an invoice of type 33 it yields an
    // empty condition and all eight receipts come back.
    auto lista = Lista(21);
    lista->ParagonyDoFaktury().Ustaw(faktura.get(), nullptr);
    EXPECT_EQ(Wiersze(*lista).size(), 8u);
    EXPECT_TRUE(lista->ParagonyDoFaktury().PodajWarunek(false).isEmpty());
}

// Checks captions that double as switches: an empty caption means that the column is not shown for
// the type. It covers the settlement columns, the seven amount columns and the numbered extra
// amounts.
TEST_P(ListaDokumentow, KolumnyRozliczenIKwotWedlugTypu)
{
    // Packs the answer into one string, with a leading "-" when amounts due are to be shown
    // negated. Type 31 gives "-Do zapłaty|Zapłacono" and type 32, without the sign, "Do
    // zwrotu|Zwrócono".
    auto podpisy = [](TDmQORListaDokumentow& l) {
        QString doZaplaty, zaplacono;
        const bool ujemne = l.RozliczeniaKolumny(doZaplaty, zaplacono);
        return (ujemne ? u"-"_s : QString()) + doZaplaty + u"|"_s + zaplacono;
    };
    EXPECT_EQ(podpisy(*Lista(5)), u"|"_s);
    EXPECT_EQ(podpisy(*Lista(51)), u"|Wpłacono"_s);
    EXPECT_EQ(podpisy(*Lista(31)), u"-Do zapłaty|Zapłacono"_s);
    EXPECT_EQ(podpisy(*Lista(32)), u"Do zwrotu|Zwrócono"_s);
    // Type 5 has no settlement captions until parameter 290 is on, as the first check above shows.
    Wykazy()->PodajParametr(290)->SetValue(u"1"_s);
    EXPECT_EQ(podpisy(*Lista(5)), u"Do zapłaty|Zapłacono"_s);

    // Captions of PrzychBrutto, RozchBrutto, Netto, Brutto, NettoDet, BruttoDet, Vat; full and main-only.
    auto kwoty = [](TDmQORListaDokumentow& l, bool glowne) {
        // Seven empty strings are made up front because each element is passed by reference as an
        // output; the list must not be resized while those references are in use.
        QStringList k(7);
        bool odlicz = false;
        l.WidoczneKolumnyKwot(glowne, k[0], k[1], k[2], k[3], k[4], k[5], k[6], odlicz);
        return k.join(u"|"_s) + (odlicz ? u"|odl"_s : QString());
    };
    // Between bars stands the caption of each column in the order given above, empty when hidden.
    // The main-only variant usually drops captions, as for type 34, which keeps just Brutto, but
    // types 1, 37 and 55 give the same answer both ways.
    const struct {
        int Typ;
        const char* Pelne;
        const char* Glowne;
    } tabela[] = {
        {16, "||Netto|Brutto|Sp netto|Sp brutto|VAT", "||||||"},
        {9, "||Netto|Brutto|Sp netto|Sp brutto|VAT", "||Netto||||"},
        {2, "||Netto|Brutto|Sp netto|Sp brutto|VAT", "|||Brutto|||"},
        {81, "||Zak Netto|Zak Brutto|Sp netto|Sp brutto|", "|||Zak Brutto||Sp brutto|"},
        {34, "||Netto|Brutto|||VAT|odl", "|||Brutto||||odl"},
        {37, "||Netto|Brutto|||VAT|odl", "||Netto|Brutto|||VAT|odl"},
        {1, "Przychód|Rozchód||Razem|||", "Przychód|Rozchód||Razem|||"},
        {55, "||Punkty||||", "||Punkty||||"},
        {13, "||||||", "||||||"},
    };
    for (const auto& w : tabela) {
        auto lista = Lista(w.Typ);
        EXPECT_EQ(kwoty(*lista, false), QString::fromUtf8(w.Pelne)) << w.Typ;
        EXPECT_EQ(kwoty(*lista, true), QString::fromUtf8(w.Glowne)) << w.Typ;
    }

    auto dodatkowe = [](TDmQORListaDokumentow& l) {
        QStringList naglowki;
        bool flaga = false;
        QString wyrazenie, nazwa2, pole, naglowek;
        int czesc = -1;
        // The extra amounts are numbered from 0 and KwotaDod answers false past the last one,
        // which is what ends the walk. A type without any, such as 2, stops at once and gives an
        // empty list.
        for (int i = 0; l.KwotaDod(i, flaga, wyrazenie, nazwa2, pole, naglowek, czesc); ++i)
            naglowki << naglowek + u"="_s + pole;
        return naglowki;
    };
    EXPECT_EQ(dodatkowe(*Lista(82)),
              (QStringList{u"Zakup net. zwrotu=Kwota7"_s, u"Sprzedaz br. zwrotu=Kwota8"_s,
                           u"Superata/Manko net. mag.=Kwota5"_s}));
    EXPECT_EQ(dodatkowe(*Lista(21)).size(), 8);
    EXPECT_EQ(dodatkowe(*Lista(124)).size(), 11);
    EXPECT_EQ(dodatkowe(*Lista(124)).last(), u"Dodatek 10=Kwota10"_s);
    EXPECT_TRUE(dodatkowe(*Lista(2)).isEmpty());

    // One column holds different amounts in different types: each caption is translated on its own.
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"jezyk.txt"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // One tab-separated entry: context, key, translated text. Only the card caption is given, so
    // the other captions must keep their own wording.
    plik.write("QorWyDok_DQorLiDo\tstr_Karta\tKarta płatnicza\n");
    // Closing flushes the text to disk before LoadLanguage opens the file by name.
    plik.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
    // The loaded language is global to the program. The guard unloads it however the test ends, so
    // later tests see the untranslated captions again.
    const auto jezyk = qScopeGuard([] { TMLgTools::UnloadLanguage(); });
    // Both captions belong to Kwota5. Type 21 shows the translation from the file, while type 123
    // keeps "Saldo początkowe" because its caption has another key.
    EXPECT_EQ(dodatkowe(*Lista(21)).value(1), u"Karta płatnicza=Kwota5"_s);
    EXPECT_EQ(dodatkowe(*Lista(123)).value(0), u"Saldo początkowe=Kwota5"_s);
}

// Reads the amounts as the user sees them: the sign of settlements, amounts computed from several
// fields, and cells withheld for lack of a right. Most types get exactly one document, because the
// cell helper expects a single row.
TEST_P(ListaDokumentow, KwotyWierszyZnakiemWalutamiIPrawami)
{
    const int m = Magazyn();
    Dok(1, 31, "FZ", Chwila(10), m, 1, {{u"DoZaplaty"_s, 100}, {u"Zaplacono"_s, 0}});
    Dok(2, 32, "KFZ", Chwila(10), m, 1, {{u"DoZaplaty"_s, 100}, {u"Zaplacono"_s, 0}});
    Dok(3, 21, "PAR", Chwila(10), m, 1,
        {{u"Zaplacono"_s, 50},
         {u"Kwota4"_s, 1},
         {u"Kwota7"_s, 99},
         {u"Kwota10"_s, 0},
         {u"Kwota5"_s, 2},
         {u"Kwota6"_s, 0},
         {u"Kwota11"_s, 0},
         {u"Kwota12"_s, 0}});
    for (int kwota : {10, 5})
        Wstaw(u"DokWaluta"_s, {{u"DokId"_s, 3}, {u"WalId"_s, 1}, {u"DokKwota"_s, kwota}});
    Dok(4, 11, "MM", Chwila(10), m, 1, {{u"Netto"_s, 40}});
    Dok(8, 16, "REM", Chwila(10), m, 1, {{u"Netto"_s, 40}, {u"NettoDet"_s, 30}, {u"Kwota5"_s, 7}});
    Dok(5, 12, "MM", Chwila(10), m, 1, {{u"Netto"_s, 40}});
    // Two borderline cases for the payment columns: an amount due so small that it vanishes at two
    // decimals, and nothing due but 0.01 already paid. Only the first, document 6, counts as
    // having no payment.
    Dok(6, 5, "WZ", Chwila(10), m, 1, {{u"DoZaplaty"_s, 0.00004}, {u"Zaplacono"_s, 0}});
    Dok(7, 5, "WZ", Chwila(10), m, 1, {{u"DoZaplaty"_s, 0}, {u"Zaplacono"_s, 0.01}});

    // Loads the list, insists on a single row and returns the field's display text, so formatting,
    // sign and withholding are all part of what is compared.
    auto komorka = [this](TDmQORListaDokumentow& l, const char* pole) {
        l.Wczytaj();
        EXPECT_EQ(l.PodajIlosc(), 1);
        l.UstawPozycje(0);
        return l.Query->FieldByName(QLatin1String(pole)).GetDisplayText();
    };
    EXPECT_EQ(komorka(*Lista(31), "DoZaplaty"), u"-100,00"_s);
    EXPECT_EQ(komorka(*Lista(32), "DoZaplaty"), u"100,00"_s);
    auto paragony = Lista(21);
    // The two currency rows of 10 and 5 are added into one cell.
    EXPECT_EQ(komorka(*paragony, "Waluta"), u"15,00"_s);
    // Cash is what was paid less the other forms, the currency rows in place of Kwota7.
    EXPECT_EQ(komorka(*paragony, "Gotowka"), u"32,00"_s);

    // Type 5 without anything due shows no payment date or form.
    Wykazy()->PodajParametr(290)->SetValue(u"1"_s);
    auto wydania = Lista(5);
    wydania->Wczytaj();
    ASSERT_EQ(wydania->PodajIlosc(), 2);
    for (int i = 0; i < 2; ++i) {
        wydania->UstawPozycje(i);
        EXPECT_EQ(wydania->CzyBezPlatnosci(), wydania->PodajId() == 6) << wydania->PodajId();
    }

    // Without right 235 the amounts of type 11 are withheld; type 12 always shows them.
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :UzId and Rodzaj = 235"_s,
                   {{u"UzId"_s, Baza().GetUzId()}});
    // A new log-in reads the user's rights again.
    const std::unique_ptr<TQORBazaDanych> polaczenie = Db().NowePolaczenie();
    // Declared after the connection it works on, so it is destroyed before it. The lists below
    // take this object in place of Wykazy() and thereby the reduced rights.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    wykazy->WczytajWszystkieGrupy();
    TDmQORWDWykazy* bezPrawa = wykazy.get();
    for (int typ : {11, 12}) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, bezPrawa);
        lista->UstawTypDok(typ);
        EXPECT_EQ(komorka(*lista, "Netto"), typ == 11 ? QString() : u"40,00"_s) << typ;
    }
    // Only the names a column's handler withholds show empty: a stock-taking's retail amount and its extra
    // amount columns show to every user.
    for (TDmQORWDWykazy* w : {Wykazy(), bezPrawa}) {
        auto remanenty = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, w);
        remanenty->UstawTypDok(16);
        const bool prawo = w == Wykazy();
        EXPECT_EQ(komorka(*remanenty, "Netto"), prawo ? u"40,00"_s : QString());
        EXPECT_EQ(komorka(*remanenty, "NettoDet"), u"30,00"_s);
        EXPECT_EQ(komorka(*remanenty, "Kwota5"), u"7,00"_s);
    }
    auto kalkulacja = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, bezPrawa);
    kalkulacja->UstawTypDok(119);
    EXPECT_FALSE(kalkulacja->CzyUkrycKwote(u"Kwota1"_s));
}

// Whether each index has a column for the type and whether that column is offered: 'T' offered, 'u' kept
// but not offered, '-' no answer (the walk stops).
QString KolumnyPowiazane(TDmQORListaDokumentow& lista)
{
    QString wynik;
    TMacSetOfIntegers typy(100);
    // Asks at most four indexes. A result ending in "-" shows where the list stopped answering:
    // "TuT-" for type 2 means three columns, the second of them kept but not offered.
    for (int j = 0; j < 4; ++j) {
        TDmQORListaDokumentowBase::TKolumnaPowiazana opis;
        if (!lista.PodajKolumnyPowiazane(j, false, opis, typy))
            return wynik + u'-';
        wynik += opis.Dostepna ? u'T' : u'u';
    }
    return wynik;
}

// Checks the related-document columns of several types and the set of types counted as related.
TEST_P(ListaDokumentow, KolumnyPowiazaneWedlugTypu)
{
    const struct {
        int Typ;
        const char* Kolumny;
    } przypadki[] = {{2, "TuT-"}, {3, "TTT-"}, {5, "u-"}, {33, "TTT-"}, {37, "TT-"}, {11, "-"}, {120, "u-"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(KolumnyPowiazane(*Lista(p.Typ)), QLatin1String(p.Kolumny)) << p.Typ;

    TMacSetOfIntegers typy(100);
    // Type 5 is put in first to show that the method empties the set. Type 34 then gives 33 and
    // 34; type 33 answers false and leaves no 33 behind from the call before.
    typy.Add(5);
    EXPECT_TRUE(Lista(34)->PodajTypyPowiazane(&typy));
    EXPECT_TRUE(typy.Contains(33) && typy.Contains(34) && !typy.Contains(5));
    EXPECT_FALSE(Lista(33)->PodajTypyPowiazane(&typy));
    EXPECT_FALSE(typy.Contains(33));
}

// Four documents form two chains: return 2 follows delivery 1, invoice 3 settles the delivery and
// invoice 4 settles the return. The two invoices must not be mixed up, though they have the same
// type and date.
TEST_P(ListaDokumentow, ZwrotPokazujeDostaweIFaktureDostawyOrazFaktureSwoja)
{
    const int m = Magazyn();
    Dok(1, 2, "PZ/1", Chwila(10), m);
    Dok(2, 4, "ZD/1", Chwila(11), m);
    Dok(3, 31, "FD/1", Chwila(12), m);
    Dok(4, 31, "FD/2", Chwila(12), m);
    Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, 2}, {u"PoprzedniDokId"_s, 1}});
    // The settled amount is 0 in both rows; the link between the documents alone is enough for the
    // invoice numbers to appear.
    Wstaw(u"Rozlicza"_s,
          {{u"DokId"_s, 3}, {u"Kolejnosc"_s, 1}, {u"RozliczanyDokId"_s, 1}, {u"Rozliczenie"_s, 0}});
    Wstaw(u"Rozlicza"_s,
          {{u"DokId"_s, 4}, {u"Kolejnosc"_s, 1}, {u"RozliczanyDokId"_s, 2}, {u"Rozliczenie"_s, 0}});
    auto lista = Lista(4);
    // These columns are not taken for granted, so they are added before loading; the fields read
    // below come with the query.
    for (int k : {46, 49, 50, 51})
        lista->DodajKolumne(k);
    lista->Wczytaj();
    ASSERT_EQ(lista->PodajIlosc(), 1);
    lista->UstawPozycje(0);
    // The supplier invoice is the one settling the delivery the return follows; the return's own invoice
    // is its invoice number.
    EXPECT_EQ(lista->Query->FieldByName(u"DokPow1"_s).GetDisplayText(), u"PZ/1"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"DokPow2"_s).GetDisplayText(), u"FD/1"_s);
    EXPECT_EQ(lista->Query->FieldByName(u"NrFaktury"_s).GetDisplayText(), u"FD/2"_s);
    EXPECT_TRUE(lista->Query->FieldByName(u"DokPow3"_s).GetDisplayText().isEmpty());
}

// The payment date is a base date plus the term in days, and the type chooses the base. All three
// documents carry the same second date and a 14-day term, so only the type makes the difference.
TEST_P(ListaDokumentow, DataPlatnosciOdDatyDrugiejLubDokumentu)
{
    const int m = Magazyn();
    const QVariantMap platnosc{{u"DataDod"_s, Chwila(20)}, {u"TerminPlat"_s, 14}, {u"FormaPlat"_s, 2}};
    Dok(1, 31, "FD/1", Chwila(10), m, 1, platnosc);
    Dok(2, 33, "FV/1", Chwila(10), m, 1, platnosc);
    Dok(3, 8, "ZP/1", Chwila(10), m, 1, platnosc);
    // Od is the expected base: type 31 counts from the second date, so its payment falls 14 days
    // after Chwila(20), while types 33 and 8 count 14 days from the document's date, Chwila(10).
    const struct {
        int Typ;
        QDateTime Od;
    } przypadki[] = {{31, Chwila(20)}, {33, Chwila(10)}, {8, Chwila(10)}};
    for (const auto& p : przypadki) {
        auto lista = Lista(p.Typ);
        lista->DodajKolumne(10);
        lista->DodajKolumne(11);
        lista->Wczytaj();
        ASSERT_EQ(lista->PodajIlosc(), 1) << p.Typ;
        lista->UstawPozycje(0);
        EXPECT_EQ(lista->Query->FieldByName(u"DataPlat"_s).GetAsDateTime().ToQDate(), p.Od.date().addDays(14))
            << p.Typ;
        EXPECT_EQ(lista->Query->FieldByName(u"FormaPlat"_s).GetAsInteger(), 2) << p.Typ;
    }
    // Returns to a receipt admitting option 3 value 1 pay nothing.
    auto zwroty = Lista(8);
    zwroty->WartosciOpcji3().Add(1);
    // Set to true so that the check below shows the method clearing it.
    bool druga = true;
    EXPECT_FALSE(zwroty->CzyKolumnyPlatnosci(druga, false));
    EXPECT_FALSE(druga);
    // Adding the column explicitly does not bring the field back: the list leaves it out of the
    // query, so FindField gives null.
    zwroty->DodajKolumne(10);
    zwroty->Wczytaj();
    EXPECT_EQ(zwroty->Query->FindField(u"DataPlat"_s), nullptr);
    for (int typ : {5, 15, 31, 33, 49})
        EXPECT_FALSE(Lista(typ)->CzyKolumnyPlatnosci(druga, true) ||
                     Lista(typ)->CzyKolumnaTerminuPlat(true) || Lista(typ)->CzyKolumnyPlatnika(true))
            << typ;
}

// Covers the smaller caption getters: second and third date, discount, margin, the hours of a
// shift and the kind of contractor. They answer through references, so the variables start with
// values that a missing write would leave visible.
TEST_P(ListaDokumentow, NaglowkiDatRabatuIMarzy)
{
    const struct {
        int Typ;
        bool NaStart;
        const char* Dod;
        const char* Pom;
    } daty[] = {{31, false, "Data wystawienia:", "Data sprzedaży:"},
                {31, true, "", ""},
                {24, true, "Zakończyć do:", "Zakończono:"},
                {96, true, "Początek zmiany:", "Koniec zmiany:"},
                {49, false, "Data realizacji:", ""},
                {2, false, "", ""}};
    for (const auto& d : daty) {
        auto lista = Lista(d.Typ);
        QString dod = u"x"_s, pom = u"x"_s;
        lista->WidoczneKolumnyDat(d.NaStart, dod, pom);
        EXPECT_EQ(dod, QString::fromUtf8(d.Dod)) << d.Typ;
        EXPECT_EQ(pom, QString::fromUtf8(d.Pom)) << d.Typ;
        // Outside the start view the yes/no questions must agree with the captions; testing the
        // first character for 0 tells an empty caption from a filled one.
        if (!d.NaStart) {
            EXPECT_EQ(lista->CzyJestDataDod(), *d.Dod != 0) << d.Typ;
            EXPECT_EQ(lista->CzyJestDataPom(), *d.Pom != 0) << d.Typ;
        }
    }

    QString proc, kwot;
    // One parameter steers two things at once: with 207 at "1" the margin is gross and the
    // discount does not count from net, with "0" the margin is net and the discount does. The list
    // is made anew for each value.
    for (const char* wartosc : {"1", "0"}) {
        Wykazy()->PodajParametr(207)->SetValue(QLatin1String(wartosc));
        auto wydania = Lista(5);
        wydania->WidoczneKolumnyMarzy(false, proc, kwot);
        EXPECT_EQ(proc, u"Marża %"_s);
        EXPECT_EQ(kwot, *wartosc == '1' ? u"Marża brutto"_s : u"Marża netto"_s);
        EXPECT_EQ(wydania->CzyRabatOdNetto(), *wartosc == '0');
    }
    // Both strings still hold captions from the loop, so finding them empty proves that the method
    // clears them in the start view.
    Lista(5)->WidoczneKolumnyMarzy(true, proc, kwot);
    EXPECT_TRUE(proc.isEmpty() && kwot.isEmpty());
    Lista(2)->WidoczneKolumnyRabatu(false, proc, kwot);
    EXPECT_TRUE(proc.isEmpty() && kwot.isEmpty());
    Lista(21)->WidoczneKolumnyRabatu(false, proc, kwot);
    EXPECT_EQ(proc, u"Rabat %"_s);
    EXPECT_EQ(kwot, u"Rabat całościowy"_s);

    // The cashier shift's dates take their times from Param1 and Param2, its cashier from type 57.
    int data = 9, dod = 9, pom = 9, autor = 0;
    Lista(56)->PodajParametryGodzin(data, dod, pom);
    EXPECT_EQ(std::vector<int>({data, dod, pom}), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Lista(56)->PodajTypDokumentuAutora(autor));
    EXPECT_EQ(autor, 57);
    EXPECT_FALSE(Lista(57)->PodajTypDokumentuAutora(autor));

    // Type, whether the type has a contractor kind, and the kind. A kind of 0 cannot tell the two
    // cases apart: type 51 answers yes with 0 and type 11 answers no with 0, written over the
    // initial -1. Callers have to look at the returned bool.
    const int rodzaje[][3] = {{1, 1, 3},  {31, 1, 1}, {33, 1, 2}, {51, 1, 0},
                              {21, 1, 4}, {49, 1, 2}, {11, 0, 0}};
    for (const auto& r : rodzaje) {
        int rodzaj = -1;
        EXPECT_EQ(Lista(r[0])->PodajRodzajKontrahenta(rodzaj), r[1] != 0) << r[0];
        EXPECT_EQ(rodzaj, r[2]) << r[0];
    }
}

// Heading and visibility of a text column as one value, so a table row can be compared in a single
// check; the defaulted operator compares both members.
struct TNaglowekTekstu {
    QString Naglowek;
    bool Widoczny;
    bool operator==(const TNaglowekTekstu&) const = default;
};

TNaglowekTekstu NaglowekTekstu(TDmQORListaDokumentow& lista, int znaczenie)
{
    TNaglowekTekstu n;
    n.Widoczny = false;
    n.Naglowek = lista.NazwaTekstu(znaczenie, n.Widoczny);
    return n;
}

// The shown text of a text column on every row, by document id.
std::map<int, QString> TekstyKolumny(TDmQORListaDokumentow& lista, int znaczenie)
{
    // The meaning has to be registered before loading, because the text column comes with the
    // query. It stays registered on the list afterwards.
    lista.ZnaczeniaTekstow.Dodaj(znaczenie);
    lista.Wczytaj();
    std::map<int, QString> teksty;
    const QString nazwa = u"Tekst"_s + QString::number(znaczenie);
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        // FindField gives null when the list has no such column, and "<brak>" marks that. A column
        // that exists but holds no text gives an empty string instead, and the tests depend on the
        // difference.
        TMField* pole = lista.Query->FindField(nazwa);
        teksty[lista.PodajId()] = pole != nullptr ? pole->GetDisplayText() : u"<brak>"_s;
    }
    return teksty;
}

// Text headings come first with the parameters untouched, then with three of them on. Meaning 119
// has no heading for type 2 in the table, and gets "Etap dostawy" once 167 is on.
TEST_P(ListaDokumentow, NaglowkiKolumnTekstowIRazemWedlugTypuIParametrow)
{
    const struct {
        int Typ;
        int Znaczenie;
        const char* Naglowek;
        bool Widoczny;
    } bezParametrow[] = {
        {2, 17, "Komentarz", false},
        {27, 17, "", true},
        {50, 17, "Komentarz", false},
        {90, 17, "Komentarz", true},
        {8, 18, "Komentarz 2", false},
        {36, 29, "Nr paragonu", false},
        {21, 120, "NIP", true},
        {21, 16, "Nr systemowy", false},
        {32, 155, "Faktura oryginalna", true},
        {2, 28, "Dotyczy", false},
        {5, 71, "Tekst 1", false},
        {5, 80, "Tekst 10", false},
        {2, 119, "", true},
        {9, 9, "", true},
        {981, 177, "Nazwa na inw. mobilnym", true},
        {50, 13, "", true},
        {121, 17, "Za co", false},
        {123, 17, "", true},
    };
    for (const auto& p : bezParametrow)
        EXPECT_EQ(NaglowekTekstu(*Lista(p.Typ), p.Znaczenie),
                  (TNaglowekTekstu{QString::fromUtf8(p.Naglowek), p.Widoczny}))
            << p.Typ << "/" << p.Znaczenie;

    // The vehicle and transit parameters are read when the list is made.
    for (int parametr : {588, 167, 333})
        Wykazy()->PodajParametr(parametr)->SetValue(u"1"_s);
    EXPECT_EQ(NaglowekTekstu(*Lista(9), 9), (TNaglowekTekstu{u"Przebieg"_s, false}));
    EXPECT_EQ(NaglowekTekstu(*Lista(33), 12), (TNaglowekTekstu{u"Kierowca"_s, false}));
    EXPECT_EQ(NaglowekTekstu(*Lista(2), 119), (TNaglowekTekstu{u"Etap dostawy"_s, true}));
    EXPECT_EQ(NaglowekTekstu(*Lista(6), 119), (TNaglowekTekstu{u"Etap wydania"_s, true}));
    // Type 5 has no transit stage, so its heading stays empty even with all three parameters on.
    EXPECT_EQ(NaglowekTekstu(*Lista(5), 119).Naglowek, QString());

    bool widoczna = false;
    EXPECT_EQ(Lista(54)->NazwaRazem(widoczna), u"Kwota"_s);
    EXPECT_TRUE(widoczna);
    EXPECT_EQ(Lista(124)->NazwaRazem(widoczna), u"Razem do wypłaty"_s);
    EXPECT_TRUE(Lista(33)->NazwaRazem(widoczna).isEmpty());
}

// Checks how stored texts turn into words in the cells. The translation depends on the type, the
// parameters and the kind of database; where it does not apply, the stored text comes through
// unchanged.
TEST_P(ListaDokumentow, TekstyWartosciWKolumnachTekstow)
{
    const int m = Magazyn();
    // The transit stage of deliveries: absent, on the way, confirmed, unknown.
    for (int id : {1, 2, 3, 4})
        Dok(id, 2, "PZ", Chwila(10), m);
    Tekst(2, 119, u"0"_s);
    Tekst(3, 119, u" 1 "_s);
    Tekst(4, 119, u"7"_s);
    EXPECT_EQ(TekstyKolumny(*Lista(2), 119)[1], u"<brak>"_s) << "no column while 167 is off";
    Wykazy()->PodajParametr(167)->SetValue(u"1"_s);
    // A delivery without the text counts as confirmed and is marked as never having been on the
    // way. Spaces around the value are ignored, as " 1 " shows, and the unknown value 7 is shown
    // as confirmed with a question mark.
    EXPECT_EQ(TekstyKolumny(*Lista(2), 119),
              (std::map<int, QString>{{1, u"potwierdzona (nie była w drodze)"_s},
                                      {2, u"w drodze"_s},
                                      {3, u"potwierdzona"_s},
                                      {4, u"potwierdzona?"_s}}));

    // The check mark of deliveries exists at a head office with 580 on.
    for (int id : {11, 12, 13})
        Dok(id, 50, "PZC", Chwila(10), m);
    Tekst(11, 13, u"2"_s);
    Tekst(12, 13, u"1"_s);
    Tekst(13, 13, QString());
    Wykazy()->PodajParametr(580)->SetValue(u"1"_s);
    EXPECT_EQ(TekstyKolumny(*Lista(50), 13)[11], u"<brak>"_s) << "a shop's database has no such column";
    // The setting is needed only while the connection and centrala are being made. It is removed
    // right afterwards, yet the list built on centrala still behaves as at a head office, so the
    // flag is taken over at that stage.
    Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, true);
    const std::unique_ptr<TQORBazaDanych> polaczenie = Db().NowePolaczenie();
    auto centrala = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
    centrala->WczytajWszystkieGrupy();
    centrala->PodajParametr(580)->SetValue(u"1"_s);
    auto dostawy = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, centrala.get());
    dostawy->UstawTypDok(50);
    // 2 reads as yes, 1 as no with one note and an empty text as no with another, so an empty text
    // here is a state of its own and not a missing value.
    EXPECT_EQ(TekstyKolumny(*dostawy, 13),
              (std::map<int, QString>{{11, u"TAK"_s}, {12, u"NIE (akt)"_s}, {13, u"NIE (nw)"_s}}));

    // Receipts: the system number is the third field, the card its number alone.
    Dok(21, 21, "PAR", Chwila(10), m);
    Dok(22, 21, "PAR", Chwila(10), m);
    Tekst(21, 16, u"5;20260310;A-17;x"_s);
    Tekst(22, 16, u"5;20260310;A-18"_s);
    // The third field counts only when a semicolon closes it: "5;20260310;A-17;x" gives A-17,
    // while the second text ends after A-18 and gives an empty cell.
    EXPECT_EQ(TekstyKolumny(*Lista(21), 16), (std::map<int, QString>{{21, u"A-17"_s}, {22, QString()}}));
    EXPECT_EQ(Lista(21)->TekstWartosci(33, u"4400123;Jan Nowak;2;20260310120000"_s, false), u"4400123"_s);
    // Elsewhere the stored text shows as it is.
    EXPECT_EQ(Lista(18)->TekstWartosci(33, u"4400123;Jan Nowak"_s, false), u"4400123;Jan Nowak"_s);
    // Parameter 333 is not set in this test, so type 6 has no stage wording and the 0 stays a 0.
    EXPECT_EQ(Lista(6)->TekstWartosci(119, u"0"_s, false), u"0"_s);
}

// A list whose settlement question fails, as a broken configuration would make it.
class TListaZBledemRozliczen : public TDmQORListaDokumentow
{
public:
    using TDmQORListaDokumentow::TDmQORListaDokumentow;
    bool Blad = false;
    // With Blad off the call goes to the base class, so the list behaves normally. Switched on, it
    // makes ObliczSumy fail partway, since the calculation asks this question for the sign of the
    // amounts due.
    bool RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono) override
    {
        if (Blad)
            throw EQORWDError(2003);
        return TDmQORListaDokumentow::RozliczeniaKolumny(doZaplaty, zaplacono);
    }
};

// Gives the total as text, or "<brak>" when the list has no total for the column. An empty string
// is a third answer, used for totals that are withheld from the user.
QString Suma(TDmQORListaDokumentow& lista, const char* kolumna)
{
    QString tekst = u"x"_s;
    if (!lista.PodajTekstSumy(tekst, QLatin1String(kolumna), true))
        return u"<brak>"_s;
    return tekst;
}

// Follows the totals through their life: off by default, computed for all rows or for a selection,
// switched off by a failure and brought back by a new window.
TEST_P(ListaDokumentow, SumyKolumnWybranychWierszy)
{
    const int m = Magazyn();
    // Each value is taken at 2 decimals before it is added: 1.004 twice sums to 2.00, not 2.01.
    Dok(1, 31, "FZ/1", Chwila(10), m, 1,
        {{u"DoZaplaty"_s, 10}, {u"Netto"_s, 1.004}, {u"Kwota5"_s, 3}, {u"Kwota3"_s, 1}});
    Dok(2, 31, "FZ/2", Chwila(11), m, 1,
        {{u"DoZaplaty"_s, 5.5}, {u"Netto"_s, 1.004}, {u"Kwota5"_s, 4}, {u"Kwota3"_s, 1}});
    Dok(3, 31, "FZ/3", Chwila(12), m, 1, {{u"DoZaplaty"_s, 1000}, {u"Netto"_s, 2000}});
    // The columns the window wants totals for. The lower-case "netto" is asked for as "NETTO"
    // below, so case does not matter; Kwota3 and Kwota11 are listed but get no total all the same.
    const QStringList sekcje{u"DoZaplaty"_s, u"netto"_s, u"Kwota3"_s, u"Kwota11"_s};
    auto lista = TDmQORWDBase::Utworz<TListaZBledemRozliczen>(nullptr, Wykazy());
    lista->UstawTypDok(31);
    lista->Wczytaj();
    ASSERT_EQ(lista->PodajIlosc(), 3);
    EXPECT_EQ(Suma(*lista, "Netto"), u"<brak>"_s) << "sums are off until the window switches them on";

    lista->SumyWlaczone = true;
    lista->ObliczSumy(sekcje, nullptr, nullptr);
    // The amounts due of supplier invoices show negated, and so does their total.
    EXPECT_EQ(Suma(*lista, "DoZaplaty"), u"-1 015,50"_s);
    EXPECT_EQ(Suma(*lista, "NETTO"), u"2 002,00"_s);
    // The documents hold 3 and 4 in this column, but it was not among the sections, so nothing was
    // added and the total reads zero.
    EXPECT_EQ(Suma(*lista, "Kwota5"), u"0,00"_s) << "the window has no such section";
    for (const char* nigdy : {"Kwota3", "Kwota11", "NrDok"})
        EXPECT_EQ(Suma(*lista, nigdy), u"<brak>"_s) << nigdy;

    TMacSetOfIntegers pozycje;
    // The selection is by row position while the test thinks in ids, so each position is visited
    // to look up its id. Documents 1 and 2 end up selected: 10 + 5.5 gives the 15.50 below.
    for (int i = 0; i < 3; ++i) {
        lista->UstawPozycje(i);
        if (lista->PodajId() != 3)
            pozycje.Add(i);
    }
    lista->ObliczSumy(sekcje, nullptr, &pozycje);
    EXPECT_EQ(Suma(*lista, "DoZaplaty"), u"-15,50"_s);
    EXPECT_EQ(Suma(*lista, "Netto"), u"2,00"_s);
    TMacSetOfCoords klucze;
    // Keys are pairs whose second part is the document id. Id 99 is in no row and is simply passed
    // over, which leaves the 2000 of document 3.
    klucze.Add(-1, 3);
    klucze.Add(-1, 99);
    lista->ObliczSumy(sekcje, &klucze, nullptr);
    EXPECT_EQ(Suma(*lista, "Netto"), u"2 000,00"_s);
    lista->ObliczSumy(sekcje, &klucze, &pozycje);
    EXPECT_EQ(Suma(*lista, "Netto"), u"0,00"_s) << "both sets must hold a row";
    // Empty sets choose no row.
    lista->ObliczSumy(sekcje, &klucze, nullptr);
    TMacSetOfCoords zadne;
    lista->ObliczSumy(sekcje, &zadne, nullptr);
    EXPECT_EQ(Suma(*lista, "Netto"), u"0,00"_s);
    lista->ObliczSumy(sekcje, nullptr, nullptr);
    TMacSetOfIntegers bezPozycji;
    lista->ObliczSumy(sekcje, nullptr, &bezPozycji);
    EXPECT_EQ(Suma(*lista, "DoZaplaty"), u"0,00"_s);

    // A failure switches the sums off, and they stay off until a window is made again.
    lista->ObliczSumy(sekcje, nullptr, nullptr);
    lista->Blad = true;
    EXPECT_THROW(lista->ObliczSumy(sekcje, nullptr, nullptr), EQORWDError);
    EXPECT_FALSE(lista->SumyWlaczone);
    EXPECT_EQ(Suma(*lista, "Netto"), u"<brak>"_s);
    lista->Blad = false;
    // The cause of the failure is gone, but this call does nothing visible while SumyWlaczone is
    // off.
    lista->ObliczSumy(sekcje, nullptr, nullptr);
    EXPECT_EQ(Suma(*lista, "Netto"), u"<brak>"_s);
    // Parameter 555 rules this selection mode, so making the window switches the totals on again
    // and the next calculation gives the full sum.
    Wykazy()->PodajParametr(555)->SetValue(u"1"_s);
    lista->UtworzOkno(TDmQORListaElementow::TrybWyboruJednego);
    lista->ObliczSumy(sekcje, nullptr, nullptr);
    EXPECT_EQ(Suma(*lista, "Netto"), u"2 002,00"_s);
}

// Totals follow the same withholding as the cells, otherwise a total would give away amounts the
// user may not see. A withheld total is an empty text, different from "0,00" and from having no
// total.
TEST_P(ListaDokumentow, SumyKwotNiewidocznychDlaUzytkownikaSaPuste)
{
    const int m = Magazyn();
    Dok(1, 11, "MM/1", Chwila(10), m, 1, {{u"Netto"_s, 40}, {u"NettoDet"_s, 50}, {u"Kwota4"_s, 2}});
    Dok(2, 119, "KA/1", Chwila(10), m, 1, {{u"Netto"_s, 40}, {u"Kwota1"_s, 7}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :UzId and Rodzaj in (232, 235)"_s,
                   {{u"UzId"_s, Baza().GetUzId()}});
    // A new connection, so that the rights deleted above are missing for the lists made on it.
    const std::unique_ptr<TQORBazaDanych> polaczenie = Db().NowePolaczenie();
    auto bezPraw = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    bezPraw->WczytajWszystkieGrupy();
    const QStringList sekcje{u"Netto"_s, u"NettoDet"_s, u"Kwota4"_s, u"Kwota1"_s};
    // Returns the four totals in the order Netto, NettoDet, Kwota4, Kwota1. It sets SumyWlaczone
    // directly because no window is made here.
    auto sumy = [&](int typ) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, bezPraw.get());
        lista->UstawTypDok(typ);
        lista->Wczytaj();
        lista->SumyWlaczone = true;
        lista->ObliczSumy(sekcje, nullptr, nullptr);
        QStringList teksty;
        for (const char* k : {"Netto", "NettoDet", "Kwota4", "Kwota1"})
            teksty << Suma(*lista, k);
        return teksty;
    };
    // Without right 235 a type-11 list withholds the total of the amounts its cells withhold, and of no
    // other.
    EXPECT_EQ(sumy(11), (QStringList{QString(), u"50,00"_s, u"0,00"_s, u"0,00"_s}));
    // Type 119 withholds its values by right 232 but always shows its purchase amounts.
    EXPECT_EQ(sumy(119), (QStringList{QString(), u"0,00"_s, u"0,00"_s, u"7,00"_s}));
}

// Parameter 1 chooses what the difference is divided by. For 100 sold and 80 in cost, "0" gives 20
// / 100 = 20% and "1" gives 20 / 80 = 25%. Document 2 has no amounts and shows 0,00 instead of
// failing on a zero divisor.
TEST_P(ListaDokumentow, ProcentMarzyWFormieMarzyLubNarzutu)
{
    const int m = Magazyn();
    Dok(1, 5, "WZ/1", Chwila(10), m, 1, {{u"Netto"_s, 100}, {u"NettoMag"_s, 80}});
    Dok(2, 5, "WZ/2", Chwila(11), m, 1);
    // Makes the list anew for each call, after the parameter has been changed, and adds column 24
    // for the margin field to be read.
    auto marze = [this] {
        auto lista = Lista(5);
        lista->DodajKolumne(24);
        lista->Wczytaj();
        std::map<int, QString> teksty;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            teksty[lista->PodajId()] = lista->Query->FieldByName(u"MarzaProc"_s).GetDisplayText();
        }
        return teksty;
    };
    Wykazy()->PodajParametr(1)->SetValue(u"0"_s);
    EXPECT_EQ(marze(), (std::map<int, QString>{{1, u"20,00"_s}, {2, u"0,00"_s}}));
    Wykazy()->PodajParametr(1)->SetValue(u"1"_s);
    EXPECT_EQ(marze(), (std::map<int, QString>{{1, u"25,00"_s}, {2, u"0,00"_s}}));
    // Gross values where the sale tax counts from gross; the row without amounts comes first.
    Baza().ExecSQL(u"update Dok set Podatek = 23, PodatekMag = 18.4 where DokId = 1"_s);
    Wykazy()->PodajParametr(207)->SetValue(u"1"_s);
    Wykazy()->PodajParametr(1)->SetValue(u"0"_s);
    // Gross values are 123 and 98.40, so the margin is 24.60 / 123 = 20%, unchanged because the
    // tax rate is the same on both sides.
    EXPECT_EQ(marze()[1], u"20,00"_s);
}

// At a head office, a user marked as a carer sees only documents of the shops assigned to them.
// The test needs four things together: the head-office setting, program number 5, the user's
// Opiekun flag and the assignments; taking one away changes the result.
TEST_P(ListaDokumentow, CentralaPokazujeDokumentySklepowOpiekuna)
{
    const int m = Magazyn();
    Dok(1, 86, "ZS/1", Chwila(10), m);
    Dok(2, 86, "ZS/2", Chwila(10), m);
    Dok(3, 86, "ZS/3", Chwila(10), m);
    Wstaw(u"DokDodKth"_s, {{u"DokId"_s, 1}, {u"Znaczenie"_s, 1000}, {u"KontrId"_s, 3}});
    Wstaw(u"DokDodKth"_s, {{u"DokId"_s, 2}, {u"Znaczenie"_s, 1000}, {u"KontrId"_s, 5}});
    // Contractor 7 will be among the assigned shops, but under meaning 1 instead of 1000 this link
    // does not make the document one of that shop's.
    Wstaw(u"DokDodKth"_s, {{u"DokId"_s, 3}, {u"Znaczenie"_s, 1}, {u"KontrId"_s, 7}});
    Dok(10, 63, "CMW/10", Chwila(10), m);
    Dok(11, 63, "CMW/11", Chwila(10), m);
    Dok(12, 64, "X/12", Chwila(11), m);
    Dok(13, 64, "X/13", Chwila(11), m);
    // Documents of type 63 name no shop themselves. It is found through the document that follows
    // them: 12 follows 10 and belongs to shop 7, 13 follows 11 and belongs to shop 9.
    Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, 12}, {u"PoprzedniDokId"_s, 10}});
    Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, 13}, {u"PoprzedniDokId"_s, 11}});
    Wstaw(u"DokKontr"_s, {{u"DokId"_s, 12}, {u"KontrId"_s, 7}});
    Wstaw(u"DokKontr"_s, {{u"DokId"_s, 13}, {u"KontrId"_s, 9}});
    const QVariantMap uzytkownik{{u"UzId"_s, Baza().GetUzId()}};
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 1 where UzId = :UzId"_s, uzytkownik);

    Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, true);
    // Opens a connection of its own on each call, so that changes to the user, the assignments and
    // the setting made between calls are taken into account.
    auto wiersze = [&](int numerProgramu, int typ) {
        const std::unique_ptr<TQORBazaDanych> polaczenie = Db().NowePolaczenie(numerProgramu);
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
        wykazy->WczytajWszystkieGrupy();
        auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, wykazy.get());
        lista->UstawTypDok(typ);
        std::vector<int> idy = Wiersze(*lista);
        std::sort(idy.begin(), idy.end());
        return idy;
    };
    // A carer of no shop gets an empty list rather than everything.
    EXPECT_TRUE(wiersze(5, 86).empty());
    // Assigns shops 3 and 7. Of type 86 only document 1 is linked to shop 3 under meaning 1000,
    // and of type 63 only document 10 leads to shop 7.
    for (int sklep : {3, 7})
        Wstaw(u"PowiazanieUz"_s, {{u"UzId"_s, Baza().GetUzId()}, {u"RodzajPow"_s, 2002}, {u"Id"_s, sklep}});
    EXPECT_EQ(wiersze(5, 86), (std::vector<int>{1}));
    EXPECT_EQ(wiersze(5, 63), (std::vector<int>{10}));
    // Another program, or a user who cares for no shops in particular, sees every document.
    EXPECT_EQ(wiersze(26, 86), (std::vector<int>{1, 2, 3}));
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 0 where UzId = :UzId"_s, uzytkownik);
    EXPECT_EQ(wiersze(5, 63), (std::vector<int>{10, 11}));
    // The flag goes back on before the head-office setting is removed, so the last check shows
    // that the missing setting alone lifts the restriction.
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 1 where UzId = :UzId"_s, uzytkownik);
    Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
    EXPECT_EQ(wiersze(5, 86), (std::vector<int>{1, 2, 3})) << "a shop's database";
}

// Guards columns computed by the query, where a whole amount in the first row must not make the
// following rows lose their decimals.
TEST_P(ListaDokumentow, KwotyWyliczaneZachowujaGroszeZaPierwszymWierszem)
{
    // The newest row comes first with whole amounts; the computed columns of the next keep their fractions.
    const int m = Magazyn();
    Dok(1, 33, "FV/1", Chwila(12), m, 1,
        {{u"Netto"_s, 10}, {u"Podatek"_s, 0}, {u"DoZaplaty"_s, 5}, {u"Zaplacono"_s, 0}});
    Dok(2, 33, "FV/2", Chwila(10), m, 1,
        {{u"Netto"_s, 10}, {u"Podatek"_s, 2.3}, {u"DoZaplaty"_s, 5.5}, {u"Zaplacono"_s, 0.25}});
    auto lista = Lista(33);
    lista->Wczytaj();
    ASSERT_EQ(lista->PodajIlosc(), 2);
    // Position 1 is the older document, the one with fractions: 10 + 2.30 = 12.30 gross, 5.50 -
    // 0.25 = 5.25 left to pay.
    lista->UstawPozycje(1);
    QStringList teksty;
    for (const char* pole : {"Brutto", "Pozostalo", "RabatCalosciowy"})
        teksty << lista->Query->FieldByName(QLatin1String(pole)).GetDisplayText();
    EXPECT_EQ(teksty, (QStringList{u"12,30"_s, u"5,25"_s, u"-12,30"_s}));
    lista->SumyWlaczone = true;
    // The total must keep the decimals as well: 10.00 from the first row and 12.30 from the second
    // give 22.30.
    lista->ObliczSumy({u"Brutto"_s}, nullptr, nullptr);
    QString suma;
    lista->PodajTekstSumy(suma, u"Brutto"_s, true);
    EXPECT_EQ(suma, u"22,30"_s);
}

} // namespace
