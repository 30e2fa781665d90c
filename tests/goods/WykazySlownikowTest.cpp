/*
 * Opens the list windows of the goods dictionaries and checks their titles, buttons, rights,
 * deletion, typed search and filters. The table in Slowniki() drives most of it: a test loops over
 * its entries or picks some by index, inserts rows with the entry's SQL, makes the list module
 * over a configuration module and opens a window on it for a numeric mode. Rows and settings go in
 * before the list is made, because the expectations count what the window loads. The window works
 * on the list module it was opened from, so that module has to outlive it, and a filter set
 * through one window is still there for the next.
 */
#include "framework/OknoWykazu.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/ui/FmQORWykazParametrow.h"
#include "goods/ui/FmQORWykazSlownika.h"
#include "goods/ui/RejestracjaSlownikowTowarow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using TLista = TDmQORWDBase::TModul<TDmQORListaElementow>;

// One dictionary: how its list module is made, where its rows live and what the window must read.
struct TSlownik {
    // Serves as the trace label and also as a key: the caption test compares it with
    // "asortymenty", "jednostki", "magazyny" and "parametry", so renaming an entry changes what
    // that test expects.
    const char* Nazwa;
    std::function<TLista(TDmQORWDWykazy*)> Lista;
    // Takes one bound value, :N. The excise groups use it twice, so their Kod and Nazwa come out
    // equal.
    const char* Wstaw;
    // Joined into the SQL text as it stands, since a table name cannot be a bound parameter.
    const char* Tabela;
    // The title in mode 1, up to the " / znaleziono: " part that carries the count.
    const char* Wybor;
    // The mode in which the flat list is browsed: the assortments browse in their tree, so their flat
    // list is the one for choosing many.
    int Przegladanie = 0;
};

// Hides the concrete module type behind one signature so that the dictionaries fit into a single
// table. The explicit return type makes the conversion to TLista happen inside the lambda.
template <class T> std::function<TLista(TDmQORWDWykazy*)> Lista()
{
    return [](TDmQORWDWykazy* w) -> TLista { return TDmQORWDBase::Utworz<T>(nullptr, false, w); };
}

// The order of the entries is a contract. Tests address them by position (0 assortments, 2 groups,
// 3 units, 5 warehouses), and the rights table below has one row per entry in the same order, so a
// new entry belongs at the end, with a row added there.
const std::vector<TSlownik>& Slowniki()
{
    static const std::vector<TSlownik> s = {
        {"asortymenty", Lista<TDmQORListaAsortymentow>(), "insert into Asort (Nazwa) values (:N)", "Asort",
         "Wybierz asortyment", 3},
        {"grupy akcyzowe", Lista<TDmQORListaGrupAkcyzowych>(),
         "insert into GrupaAkcyzowa (Kod, Nazwa) values (:N, :N)", "GrupaAkcyzowa", "Wybierz grupę akcyzową"},
        {"grupy", Lista<TDmQORListaGrup>(), "insert into GrupaTow (Nazwa) values (:N)", "GrupaTow",
         "Wybierz filtr / grupę towarową"},
        {"jednostki", Lista<TDmQORListaJednostek>(), "insert into JM (Nazwa, Precyzja) values (:N, 0)", "JM",
         "Wybierz jednostkę miary"},
        {"kategorie", Lista<TDmQORListaKategorii>(), "insert into Kategoria (Nazwa) values (:N)", "Kategoria",
         "Wybierz kategorię"},
        {"magazyny", Lista<TDmQORListaMagazynow>(), "insert into Magazyn (Nazwa) values (:N)", "Magazyn",
         "Wybierz magazyn"},
        {"parametry", Lista<TDmQORListaParametrow>(), "insert into Parametr (Nazwa) values (:N)", "Parametr",
         "Wybierz parametr"},
    };
    return s;
}

class WykazySlownikowTest : public FormularzeSlownikowTest
{
protected:
    // The window the list module opens for the mode, loaded and shown with the focus in its grid.
    template <class TOkno = TFmQORWykazSlownika>
    static std::unique_ptr<TOkno> Okno(TDmQORListaElementow& lista, int tryb)
    {
        return OtworzWykaz<TOkno>(lista, tryb);
    }
    // Declaring this name hides the base class's Przycisk, so the call has to be qualified; what
    // it adds is the window's own status bar.
    static TMStatusButton& Przycisk(TFmQORWykazElementow& okno, const char* nazwa)
    {
        return FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), nazwa);
    }
    void Wstaw(const TSlownik& s, const QString& nazwa)
    {
        Baza().ExecSQL(QString::fromUtf8(s.Wstaw), {{u"N"_s, nazwa}});
    }
};

TRELVO_NA_OBU_SILNIKACH(WykazySlownikowTest);

TEST_P(WykazySlownikowTest, EachListReadsItsCaptionByModeWithTheCount)
{
    for (const TSlownik& s : Slowniki()) {
        SCOPED_TRACE(s.Nazwa);
        // Counts the rows already there, so the expected title holds whether or not the table
        // started empty.
        const int ile = Liczba(u"select count(*) from "_s + QString::fromLatin1(s.Tabela));
        // Tops the table up to twelve rows. With 2 rows present it adds W2 to W11; with 15 it adds
        // nothing, and the title is expected to say 15, hence the max below.
        for (int i = ile; i < 12; ++i)
            Wstaw(s, u"W%1"_s.arg(i));
        TLista lista = s.Lista(&Wykazy());
        auto wybor = Okno<TFmQORWykazElementow>(*lista, 1);
        EXPECT_EQ(wybor->windowTitle(),
                  QString::fromUtf8(s.Wybor) + u" / znaleziono: "_s + QString::number(std::max(ile, 12)));
        EXPECT_TRUE(Przycisk(*wybor, "Ins").GetVisible());
        EXPECT_TRUE(Przycisk(*wybor, "Del").GetVisible());
        // The assortment, unit and warehouse lists leave the context filter over the list out; every title
        // is centred.
        wybor.reset();
        // Mode 0 is swapped for 1 here, while the assortments keep their 3. The previous window is
        // already destroyed, so just one window works on the list at a time.
        auto plaska = Okno(*lista, s.Przegladanie == 0 ? 1 : s.Przegladanie);
        const QString nazwa = QString::fromUtf8(s.Nazwa);
        const bool bezKontekstu =
            nazwa == u"asortymenty"_s || nazwa == u"jednostki"_s || nazwa == u"magazyny"_s;
        EXPECT_EQ(Przycisk(*plaska, "Kontekst").GetVisible(), !bezKontekstu);
        if (nazwa == u"parametry"_s) {
            EXPECT_EQ(Przycisk(*plaska, "Kontekst").GetText(), u"Kontekst - nazwa"_s);
        }
        // The alignment is read from the header's model, section by section, and not from the
        // painted widget.
        for (int i = 0; i < plaska->Header->GetSections().GetCount(); ++i)
            EXPECT_EQ(plaska->Header->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                      int(Qt::AlignCenter));
    }
    // Leans on the loop above having filled the tables to twelve rows, which is where the literal
    // 12 comes from.
    TLista magazyny = Slowniki()[5].Lista(&Wykazy());
    // The window is a temporary that dies at the end of this check, before the next one opens on
    // the same list. Modes 0 and 4 differ in the title: plain browsing against choosing many.
    EXPECT_EQ(Okno(*magazyny, 0)->windowTitle(), u"Magazyny / znaleziono: 12"_s);
    EXPECT_EQ(Okno(*magazyny, 4)->windowTitle(), u"Wybierz magazyny / znaleziono: 12"_s);
    TLista grupy = Slowniki()[2].Lista(&Wykazy());
    EXPECT_EQ(Okno(*grupy, 3)->windowTitle(), u"Wybierz filtr / grupę towarową / znaleziono: 12"_s);
}

TEST_P(WykazySlownikowTest, RightsAndHeadOfficeDecideWhoAddsAndDeletes)
{
    // With a row in each list, emptiness cannot be the reason why a button is off.
    for (const TSlownik& s : Slowniki())
        Wstaw(s, u"Pierwszy"_s);
    // Per list: allowed with no rights, 1, 7, 135, 133, 133 with 134.
    const std::vector<std::vector<bool>> oczekiwane = {
        {false, false, true, false, false, true}, {false, true, false, false, false, false},
        {true, true, true, true, true, true},     {false, true, false, false, false, false},
        {false, false, true, true, false, false}, {false, true, false, false, false, false},
        {false, false, true, true, false, false},
    };
    // A column of the table above is one of these sets. Read by rows: groups are open to all;
    // excise groups, units and warehouses need 1; categories and parameters need 7 or 135;
    // assortments need 7, or 133 together with 134, as 133 alone gives false in column 4.
    const std::vector<std::vector<int>> prawa = {{}, {1}, {7}, {135}, {133}, {133, 134}};
    for (size_t p = 0; p < prawa.size(); ++p) {
        ZPrawami(prawa[p]);
        for (size_t i = 0; i < Slowniki().size(); ++i) {
            const TSlownik& s = Slowniki()[i];
            SCOPED_TRACE(std::string(s.Nazwa) + " prawa " + std::to_string(p));
            // List and window are made anew for each set of rights, after ZPrawami, so no button
            // state is carried over from the set before.
            TLista lista = s.Lista(&W());
            auto okno = Okno(*lista, s.Przegladanie);
            EXPECT_EQ(Przycisk(*okno, "Ins").GetEnabled(), oczekiwane[i][p]);
            EXPECT_EQ(Przycisk(*okno, "Del").GetEnabled(), oczekiwane[i][p]);
        }
    }
    // The outside head-office system managing the goods stops only assortments and units.
    ZPrawami({1, 7});
    // By the table above, rights 1 and 7 together open all seven lists, so a button found disabled
    // from here on is due to the head office and not to missing rights.
    W().WymianaZCentrala = true;
    FPolaczenie->ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, u"1"_s);
    // Has to follow the write, so that the loaded groups include the new value.
    W().WczytajWszystkieGrupy();
    for (size_t i = 0; i < Slowniki().size(); ++i) {
        const TSlownik& s = Slowniki()[i];
        SCOPED_TRACE(s.Nazwa);
        TLista lista = s.Lista(&W());
        auto okno = Okno(*lista, s.Przegladanie);
        // Positions 0 and 3 in Slowniki() are the assortments and the units.
        const bool blokada = i == 0 || i == 3;
        EXPECT_EQ(Przycisk(*okno, "Ins").GetEnabled(), !blokada);
        EXPECT_EQ(Przycisk(*okno, "Del").GetEnabled(), !blokada);
    }
}

TEST_P(WykazySlownikowTest, ADeletionAsksAndARefusalLeavesTheRow)
{
    // Each dictionary with an entry in use, which its list module refuses to delete.
    const int as = (Wstaw(Slowniki()[0], u"Używany"_s), Baza().PobierzAutoId());
    // The comma operator runs the insert first and then yields its id. The id has to be fetched
    // before another insert, which would replace it.
    const int jm = (Wstaw(Slowniki()[3], u"Używana"_s), Baza().PobierzAutoId());
    // A single goods row refers to both entries and so puts both in use.
    DodajTowar(u"T1"_s, {{u"AsId"_s, as}, {u"JMId"_s, jm}});
    // Positions 0 and 3 are the refused cases; 5 is the counter-case, where the same keys do
    // delete.
    for (const int indeks : {0, 3, 5}) {
        const TSlownik& s = Slowniki()[indeks];
        SCOPED_TRACE(s.Nazwa);
        // Adds a warehouse that nothing refers to, before the list is opened.
        if (indeks == 5)
            Wstaw(s, u"Drugi"_s);
        TLista lista = s.Lista(&Wykazy());
        auto okno = Okno(*lista, s.Przegladanie);
        const int ile = lista->PodajIlosc();
        ASSERT_GT(ile, 0);
        // Rows count from 0, so this is the last one. The outcomes below rest on it being the
        // entry in use or, for the warehouses, one that is free.
        okno->GrDane->SetRow(ile - 1);
        {
            // Answer 7 declines: one question is asked and the count stays. The inner block ends
            // this object before the next set of answers is installed.
            OknaTestowe::TOdpowiedzi odpowiedzi({7});
            OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
            ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
            EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 292);
            EXPECT_EQ(lista->PodajIlosc(), ile);
        }
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
        if (indeks == 5) {
            // A warehouse nobody uses goes.
            EXPECT_EQ(lista->PodajIlosc(), ile - 1);
            continue;
        }
        // Answer 6 confirms, so the confirmation is followed by a second message, the refusal,
        // whose text names the reason.
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_TRUE(odpowiedzi.Pytania[1].Tekst.contains(indeks == 0 ? u"Asortyment nie jest pusty"_s
                                                                     : u"Jednostka miary jest używana"_s))
            << odpowiedzi.Pytania[1].Tekst.toStdString();
        EXPECT_EQ(lista->PodajIlosc(), ile);
        EXPECT_TRUE(okno->isVisible());
        // A refusal must leave the window usable: still open and not marked busy.
        EXPECT_FALSE(okno->CzyZajety());
    }
    // Looks the row up by its id in the table itself, independent of what the list module counts.
    EXPECT_EQ(Liczba(u"select count(*) from Asort where AsId = :A"_s, {{u"A"_s, as}}), 1);
}

TEST_P(WykazySlownikowTest, FindAsYouTypeSearchesOnlyTheListedColumns)
{
    struct TPrzypadek {
        // Index into Slowniki().
        size_t Slownik;
        const char* Pole;
        bool Szuka;
    };
    // Groups are searched by description as well as by name, categories and parameters by name;
    // units by neither of their columns, and excise groups not by code. The first element names
    // the type and the rest are deduced from it.
    for (const TPrzypadek p : {TPrzypadek{2, "Opis", true},
                               {2, "Nazwa", true},
                               {3, "Nazwa", false},
                               {3, "Precyzja", false},
                               {1, "Kod", false},
                               {4, "Nazwa", true},
                               {6, "Nazwa", true}}) {
        TLista lista = Slowniki()[p.Slownik].Lista(&Wykazy());
        auto okno = Okno(*lista, 0);
        EXPECT_EQ(okno->CzyKolumnaSzukania(QString::fromLatin1(p.Pole)), p.Szuka)
            << Slowniki()[p.Slownik].Nazwa << " " << p.Pole;
    }
}

TEST_P(WykazySlownikowTest, AShopKeepsTheUnitsItsHeadOfficeImposes)
{
    // The two units differ in CentrJMId: the first carries 5, the second leaves the column out.
    // That is what decides below whether Del is offered.
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja, CentrJMId) values ('centralna', 0, 5)"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('sklepowa', 0)"_s);
    // The shop's role is read when the configuration module is made.
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacSklepomJednostkiMiary"_s, u"1"_s);
    // Declared before the list and the window because the list gets just a raw pointer to it;
    // destruction runs in reverse, so the module goes last.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    wykazy->WczytajWszystkieGrupy();
    TLista lista = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, wykazy.get());
    lista->UstawPoleSortowania(u"Nazwa"_s);
    auto okno = Okno(*lista, 0);
    EXPECT_TRUE(okno->CzyNarzuconeJednostki());
    // Finding the element moves the list's position, which is then copied to the grid. The check
    // must pass first, as the position means nothing for a unit that was not found.
    ASSERT_TRUE(lista->ZnajdzElement(Liczba(u"select JMId from JM where Nazwa = 'centralna'"_s), -1));
    okno->GrDane->SetRow(lista->PodajPozycje());
    // Works out the button states for the newly selected row before Del is read.
    okno->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*okno, "Del").GetEnabled());
    ASSERT_TRUE(lista->ZnajdzElement(Liczba(u"select JMId from JM where Nazwa = 'sklepowa'"_s), -1));
    okno->GrDane->SetRow(lista->PodajPozycje());
    okno->UstawStanKontrolek();
    EXPECT_TRUE(Przycisk(*okno, "Del").GetEnabled());
    // This value sits in the installation settings and not in the test's database, so it is
    // removed separately.
    Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
}

TEST_P(WykazySlownikowTest, TheParameterListFiltersByCategoryUnlessLocked)
{
    Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values ('Kolor', 0, 0, 0)"_s);
    // Kolor has type 0, no range and no category; Wzrost has type 1, the range 1 to 10 and is the
    // one linked to Obuwie. The pictures and the filtered count follow from that.
    const int kolor = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values ('Wzrost', 1, 1, 10)"_s);
    const int wzrost = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Obuwie')"_s);
    const int kat = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc) values (:K, :P, 0)"_s,
                   {{u"K"_s, kat}, {u"P"_s, wzrost}});
    // Kept as the concrete type to reach the filter fields, and declared outside the block so that
    // the chosen category survives the first window.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaParametrow>(nullptr, false, &Wykazy());
    {
        auto okno = Okno(*lista, 0);
        // Proves that the list module opens the parameters' own window class; the static_cast
        // further down relies on it.
        auto* p = dynamic_cast<TFmQORWykazParametrow*>(okno.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(lista->PodajIlosc(), 2);
        // The entry for all categories plus Obuwie.
        ASSERT_EQ(p->CbFiltrKategoria->count(), 2);
        EXPECT_EQ(p->CbFiltrKategoria->currentText(), u"<wszystkie>"_s);
        QString obrazek, nakladka;
        ASSERT_TRUE(lista->ZnajdzElement(wzrost, -1));
        // The call names no parameter: it answers for the element the list was just moved to. Type
        // 1 gives the range picture, type 0 the list one.
        ASSERT_TRUE(p->PodajObrazekWiersza(obrazek, nakladka, 0));
        EXPECT_EQ(obrazek, u"ParametrZakres"_s);
        ASSERT_TRUE(lista->ZnajdzElement(kolor, -1));
        p->PodajObrazekWiersza(obrazek, nakladka, 0);
        EXPECT_EQ(obrazek, u"ParametrLista"_s);
        EXPECT_FALSE(p->PodajObrazekWiersza(obrazek, nakladka, 1));
        // F5 from the grid opens the filter; choosing the category reloads the list.
        OknaTestowe::Klawisz(okno.get(), Qt::Key_F5);
        EXPECT_EQ(okno->focusWidget(), p->CbFiltrKategoria);
        // Closes the popup that F5 opened before a choice is made from code.
        p->CbFiltrKategoria->hidePopup();
        p->CbFiltrKategoria->setCurrentIndex(1);
        // Qt emits activated only when the user picks an item, not on setCurrentIndex, so the
        // signal is sent by hand to set off the reload.
        emit p->CbFiltrKategoria->activated(1);
        EXPECT_EQ(lista->KatIdFiltru, kat);
        EXPECT_EQ(lista->PodajIlosc(), 1);
        EXPECT_EQ(okno->windowTitle(), u"Parametry / znaleziono: 1"_s);
        EXPECT_EQ(okno->focusWidget(), okno->GrDane);
    }
    // Set before the window is opened, so that the window comes up with its filter already locked.
    lista->FiltrKategoriiDostepny = false;
    auto okno = Okno(*lista, 3);
    auto* p = static_cast<TFmQORWykazParametrow*>(okno.get());
    EXPECT_FALSE(p->CbFiltrKategoria->isEnabled());
    EXPECT_FALSE(p->LblFiltrKategoria2->isEnabled());
    // Locking does not clear the filter: the list still holds the category chosen in the first
    // window, so one parameter is found.
    EXPECT_EQ(p->CbFiltrKategoria->currentText(), u"Obuwie"_s);
    // With the filter locked, F5 has nowhere to go and the focus stays in the grid.
    OknaTestowe::Klawisz(okno.get(), Qt::Key_F5);
    EXPECT_EQ(okno->focusWidget(), okno->GrDane);
    EXPECT_EQ(okno->windowTitle(), u"Wybierz parametry / znaleziono: 1"_s);
}

} // namespace
