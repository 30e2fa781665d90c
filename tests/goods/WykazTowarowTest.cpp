/*
 * These tests run the goods list window over a real database, once for each database engine, and
 * check what it shows, what it stores and which actions it offers. A fixture prepares rights,
 * configuration and goods. A list is then built on a configuration, a window on that list, and the
 * test drives the window through keys, buttons and filter controls. Message boxes and modal
 * windows are answered by handlers that have to be registered before the step that opens them. One
 * list is shared by the fixture's helpers, and a window goes before its list and the list before
 * its configuration. Hooks kept in static or shared places are put back after use, because they
 * outlast a single test.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/ImportXls.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/ui/FmQORFiltrKontekstowy.h"
#include "framework/ui/FmQORFiltryKontekstowe.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "platform/korvel/ui/MFilterPanel.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORFormularzAsortymentu.h"
#include "goods/ui/FmQORWyborUkrycTowarNaKasie.h"
#include "goods/ui/FmQORWykazArtykulow.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MDataSetModel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTableView>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

using TOkno = TFmQORWykazTowarow;

// Stands in for the loyalty rules, so that a test can name the rules that hold a goods item
// without storing any. The two boolean questions are answered no, which leaves the rule names as
// its one effect on the window.
class RegulyZTowarem : public TRegulyLojalnosciowe
{
public:
    // The names PodajRegulyZTowarem joins with ", ", one list for ordinary rules and one for point
    // rules. Both start empty, which gives an empty text, that is, no rule holding the goods.
    QStringList Zwykle, Punktowe;
    bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy*, const TMacSetOfIntegers&, bool) override { return false; }
    bool CzyPunktyOnline(TDmQORWDWykazy*) override { return false; }
    QString PodajRegulyZTowarem(TDmQORWDWykazy*, int, bool punktowe) override
    {
        return (punktowe ? Punktowe : Zwykle).join(u", "_s);
    }
};

// Holds the list under test and the helpers that fill the database and open windows. The helpers
// work on the one list in FLista, so making a new list replaces the one an earlier window was
// built on; such a window has to be gone by then.
class WykazTowarowTest : public FormularzeSlownikowTest
{
protected:
    // The base class goes first, as the rights set here are stored through the connection it
    // opens. The tests start with this wide set of rights and call ZPrawami again with a shorter
    // set where a missing right matters.
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip raised in the base SetUp does not leave this function by itself; without the
        // check the steps below would still run.
        if (IsSkipped())
            return;
        ZarejestrujOknaTowarow();
        // The loyalty rules sit in an object shared by the whole program, so the current ones are
        // kept here and put back in TearDown after a test replaces them with its own.
        FReguly = TUslugiKartyTowaru::Biezace().Reguly;
        ZPrawami({12, 13, 26, 154, 270, 296, 297});
    }
    // Undoes what the tests set outside the fixture: the loyalty rules, the lock reader, the label
    // module and the clock. Several of these hold lambdas that capture a test's local variables by
    // reference, so a later test must not find them still installed.
    void TearDown() override
    {
        TUslugiKartyTowaru::Biezace().Reguly = FReguly;
        TDmQORListaTowarow::UstawCzytnikBlokad({});
        TDmQORListaTowarow::UstawModulEtykiet({});
        TFmQORWykazTowarow::UstawZegar({});
        // The list was made on the configuration and connection of the base class, so it is
        // released before the base TearDown runs.
        FLista.reset();
        FormularzeSlownikowTest::TearDown();
    }
    // A configuration on the user's connection, as a shop of a chain, its head office, or alone.
    TDmQORWDBase::TModul<TDmQORWDWykazy> Konfiguracja(bool centrala, int sklep)
    {
        // The installation switches are written, read into a new configuration by
        // WczytajWszystkieGrupy, and removed again, so the next configuration starts from a plain
        // installation. The shop number goes to the database instead and is overwritten by the
        // next call. For example, (false, 3) gives shop 3 of a chain, (true, 0) a head office, and
        // (false, 0) a single shop.
        auto instalacja = Ustawienia::Instalacji();
        if (centrala)
            instalacja->setValue(u"Instalacja/CentralaSieci"_s, true);
        // The number of shops is what makes the installation part of a chain, so it is written
        // just for a positive shop number; 0 leaves the key out.
        if (sklep > 0)
            instalacja->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, QString::number(sklep));
        // Writes the values out before the new configuration reads them.
        instalacja->sync();
        auto w = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        w->WczytajWszystkieGrupy();
        // The configuration has read its groups by now, so the keys can go. Left in place, they
        // would turn later configurations into chain ones too.
        instalacja->remove(u"Instalacja/CentralaSieci"_s);
        instalacja->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        instalacja->sync();
        return w;
    }
    TDmQORListaTowarow& Lista(TDmQORWDWykazy& wykazy)
    {
        // Assigning releases the previous list, so a reference returned by an earlier call is no
        // longer valid, nor is a window still built on that list.
        FLista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &wykazy);
        return *FLista;
    }
    // A list of one supplier's goods (-1 for none), or of a set of suppliers.
    TDmQORListaTowarow& ListaDostawcy(TDmQORWDWykazy& wykazy, int dostawca, const TMacSetOfIntegers* zbior)
    {
        TDmQORListaTowarow& l = Lista(wykazy);
        l.UstawIdDostawcy(dostawca);
        // A null set means that no set was given. The list is handed the address and not a copy,
        // so the caller keeps the set alive as long as the list.
        l.UzyjDostawcowWybranych = zbior != nullptr;
        l.DostawcyWybrani = zbior;
        return l;
    }
    // On the list made last, or a new one when there is none.
    std::unique_ptr<TOkno> Okno(TDmQORWDWykazy& wykazy, int tryb = 0)
    {
        // An existing list is reused with all that the test has set on it, such as a filter or a
        // mode. A test that wants a fresh list calls Lista first or resets FLista.
        if (!FLista)
            Lista(wykazy);
        return OtworzWykaz<TOkno>(*FLista, tryb);
    }
    // Built only, not loaded.
    std::unique_ptr<TOkno> Zbudowane()
    {
        // UtworzOkno returns the window by its base type. Ownership moves to a pointer of the
        // concrete type, whose controls the tests read directly; a window of another type is
        // reported as a failure and comes back as null.
        std::unique_ptr<TOknoWykazu> okno = FLista->UtworzOkno(0);
        auto* wynik = dynamic_cast<TOkno*>(okno.release());
        EXPECT_NE(wynik, nullptr);
        return std::unique_ptr<TOkno>(wynik);
    }
    static TMStatusButton& B(TOkno& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    // Moves the list to the goods, then the grid to the same row, and then lets the window
    // recompute its buttons. Without the last step the buttons would still describe the row that
    // was current before. The assertion leaves this helper alone; the calling test goes on.
    void Idz(TOkno& okno, int towId)
    {
        ASSERT_TRUE(FLista->ZnajdzElement(towId, -1));
        okno.GrDane->SetRow(FLista->PodajPozycje());
        okno.UstawStanKontrolek();
    }
    // The id is read straight after the insert on the same connection, before another insert can
    // replace the last generated one.
    int Kontrahent(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        return Baza().PobierzAutoId();
    }
    // A parent of -1 gives an assortment at the top of the tree. Otherwise the link is a separate
    // Zasob row of type TREE_PARENT, whose Sciezka holds the parent's id as text: a child of
    // assortment 4 gets the path "4".
    int Asortyment(const QString& nazwa, int rodzic = -1)
    {
        Baza().ExecSQL(u"insert into Asort (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        const int id = Baza().PobierzAutoId();
        if (rodzic >= 0)
            Baza().ExecSQL(
                u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :Id, 'TREE_PARENT', :S)"_s,
                {{u"Id"_s, id}, {u"S"_s, QString::number(rodzic)}});
        return id;
    }

    // Three goods from the mobile warehouse application, not yet verified, and a list for a group operation
    // that shows only such goods.
    std::vector<int> TowaryDoWeryfikacji()
    {
        std::vector<int> towary;
        for (const QString& kod : {u"A1"_s, u"A2"_s, u"A3"_s}) {
            const int id = DodajTowar(kod);
            // The note of order 143 with the text '1' is what marks the goods as waiting for
            // verification. The group operation tests count these notes, or set one to '0', to
            // tell which goods have left the filter.
            Baza().ExecSQL(
                u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 143, '1', 0)"_s,
                {{u"T"_s, id}});
            Baza().ExecSQL(u"update Towar set Zmiana = :Z where TowId = :T"_s,
                           {{u"Z"_s, TDateTime::Now().ToQDateTime()}, {u"T"_s, id}});
            towary.push_back(id);
        }
        // This replaces the fixture's list, and the window the test opens next uses it. TrybOkna 1
        // makes it a list for a group operation, and FiltrTurnelo 1 keeps the goods marked above.
        TDmQORListaTowarow& l = Lista(W());
        l.TrybOkna = 1;
        l.FiltrTurnelo = 1;
        return towary;
    }

    // The list made last, shared by Lista, Okno, Zbudowane and Idz. A test that builds it on a
    // configuration of its own has to reset or replace it before that configuration goes out of
    // scope.
    TDmQORWDBase::TModul<TDmQORListaTowarow> FLista;
    std::shared_ptr<TRegulyLojalnosciowe> FReguly;
};

// Instantiates the suite, without which the TEST_P bodies below would not run. The parameter is
// the database engine, which a test can read with GetParam.
TRELVO_NA_OBU_SILNIKACH(WykazTowarowTest);

// The mode comes from three inputs. A supplier id of 0 or more gives 1, raised to 2 in a shop of a
// chain and to 3 at a head office; no supplier but a set gives 4; neither gives 0 and hides the
// panel. A supplier wins over a set given with it, as the third case shows.
TEST_P(WykazTowarowTest, TheSupplierPanelTakesItsModeFromTheListAndTheDatabase)
{
    const int dostawca = Kontrahent(u"Hurtownia Zenit"_s);
    TMacSetOfIntegers dostawcy;
    dostawcy.Add(dostawca);
    // One configuration with the mode and the supplier choices it has to give. Pozycje is compared
    // whole, so both the texts and their order count.
    struct TPrzypadek {
        const char* Opis;
        int Dostawca;
        bool Zbior;
        bool Centrala;
        int Sklep;
        int Tryb;
        QStringList Pozycje;
    };
    const QStringList zwykle = {u"Towary wszystkich dostawców"_s, u"Tylko towary dostawcy:"_s,
                                u"Towary z kontraktów dostawcy"_s};
    const TPrzypadek przypadki[] = {
        {"no supplier, no set", -1, false, false, 0, 0, {}},
        {"supplier 0 counts as given", 0, false, false, 0, 1, zwykle},
        {"one supplier and a set", dostawca, true, false, 0, 1, zwykle},
        {"a shop of a chain",
         dostawca,
         false,
         false,
         3,
         2,
         {u"Towary wszystkich dostawców"_s, u"Co wolno zamówić u dostawcy:"_s, u"Tylko towary dostawcy:"_s,
          u"Towary z kontraktów dostawcy"_s}},
        {"head office",
         dostawca,
         false,
         true,
         0,
         3,
         {u"Towary wszystkich dostawców"_s, u"Towary dostawcy sklepów:"_s, u"Towary dostawcy centrali:"_s,
          u"Towary z kontraktów dostawcy"_s}},
        {"a set of suppliers", -1, true, false, 0, 4, {u"Towary dostawców:"_s}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto w = Konfiguracja(p.Centrala, p.Sklep);
        ListaDostawcy(*w, p.Dostawca, p.Zbior ? &dostawcy : nullptr);
        auto okno = Zbudowane();
        EXPECT_EQ(okno->PodajTrybDostawcy(), p.Tryb);
        EXPECT_EQ(okno->PanDostawca->isHidden(), p.Tryb == 0);
        QStringList pozycje;
        for (int i = 0; i < okno->CbDostawca->count(); ++i)
            pozycje << okno->CbDostawca->itemText(i);
        EXPECT_EQ(pozycje, p.Pozycje);
        EXPECT_EQ(okno->CbDostawca->isEnabled(), p.Tryb != 4);
        // The set's button is looked at just when the panel is in use; it belongs to mode 4, where
        // the combo box is disabled because it has a single item.
        if (p.Tryb != 0) {
            EXPECT_EQ(okno->SbFiltrDostawcy->isHidden(), p.Tryb != 4);
        }
        // Supplier 0 counts as given but has no row in the database, so no name is expected for
        // it.
        if (p.Tryb >= 1 && p.Dostawca > 0) {
            EXPECT_EQ(okno->EdDostawca->text(), u"Hurtownia Zenit"_s);
        }
        EXPECT_EQ(okno->PodajTrybOdbiorcy(), 0);
        EXPECT_TRUE(okno->PanOdbiorca->isHidden());
        ASSERT_EQ(okno->CbStatusDoZam->count(), 5);
        EXPECT_EQ(okno->CbStatusDoZam->itemText(0), u"wszystkie"_s);
        EXPECT_EQ(okno->CbStatusDoZam->itemText(4), u"wyprzedaż"_s);
        // The window and the list go before their configuration.
        okno.reset();
        FLista.reset();
    }
}

TEST_P(WykazTowarowTest, RightsAndTheMobileAppDecideWhichColumnsExistAndAFailedNameReadShowsQuestionMarks)
{
    // Lists the sections that exist in the header, hidden ones included. That separates a column
    // the user may still show from one the window does not offer at all.
    auto kolumny = [](TOkno& okno) {
        QStringList nazwy;
        for (int i = 0; i < okno.Header->GetSections().GetCount(); ++i)
            nazwy << okno.Header->GetSections().GetItem(i)->GetName();
        return nazwy;
    };
    Lista(W());
    {
        auto okno = Zbudowane();
        EXPECT_TRUE(kolumny(*okno).contains(u"NazwaWSI"_s));
        EXPECT_FALSE(okno->Header->GetSections().Find(u"NazwaWSI"_s)->GetVisible());
        EXPECT_TRUE(kolumny(*okno).contains(u"TowarZTurnelo"_s));
    }
    // The list goes before the rights and the configuration change, so that the next one is built
    // under the new state. With right 12 alone and the inventory setting at 2, the four columns
    // below are missing altogether, while the name column stays.
    FLista.reset();
    ZPrawami({12});
    UstawKonfiguracje(u"Inne"_s, u"ImportZJakiegoInwentaryzatora"_s, u"2"_s);
    // UstawKonfiguracje changes the stored value; the groups are read again so that the
    // configuration object sees it.
    W().WczytajWszystkieGrupy();
    Lista(W());
    {
        auto okno = Zbudowane();
        for (const QString& k :
             {u"WysylacNaSklepInternetowy"_s, u"AktywnyWSI"_s, u"NazwaWSI"_s, u"TowarZTurnelo"_s})
            EXPECT_FALSE(kolumny(*okno).contains(k)) << k.toStdString();
        EXPECT_TRUE(kolumny(*okno).contains(u"Nazwa"_s));
    }

    const int kontrahent = Kontrahent(u"Odbiorca"_s);
    TDmQORListaTowarow& l = Lista(W());
    // The same contractor serves as supplier and recipient, so one broken table makes both name
    // reads fail.
    l.UstawIdDostawcy(kontrahent);
    l.UstawIdOdbiorcy(kontrahent);
    // Without its table the name query fails for certain. The table gets its name back after this
    // block, because the next step updates it.
    Baza().ExecSQL(u"alter table Kontrahent rename to KontrahentX"_s);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi;
        auto okno = Zbudowane();
        // Two messages, one for each name that could not be read. The failure stops there: the
        // panels still get their modes, and the supplier combo box still has its three items.
        EXPECT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_EQ(okno->EdDostawca->text(), u"???"_s);
        EXPECT_EQ(okno->EdOdbiorca->text(), u"???"_s);
        EXPECT_EQ(okno->PodajTrybDostawcy(), 1);
        EXPECT_EQ(okno->CbDostawca->count(), 3);
        EXPECT_EQ(okno->PodajTrybOdbiorcy(), 1);
    }
    Baza().ExecSQL(u"alter table KontrahentX rename to Kontrahent"_s);

    // The supplier and the recipient are named by their stored names, a natural person's too, to a user
    // without right 268 (the rights above hold 12 alone).
    Baza().ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId = :K"_s, {{u"K"_s, kontrahent}});
    {
        auto okno = Zbudowane();
        EXPECT_EQ(okno->EdDostawca->text(), u"Odbiorca"_s);
        EXPECT_EQ(okno->EdOdbiorca->text(), u"Odbiorca"_s);
    }
}

// The title is built from the list's mode, the number of goods found and, when stock is summed
// over chosen warehouses, a part about them. UstawTytulOkna is called after each change of
// warehouses, as giving the set to the buffer alone does not change the title.
TEST_P(WykazTowarowTest, TheTitleTellsTheModeTheCountAndTheWarehousesSummed)
{
    auto okno = Okno(W());
    EXPECT_EQ(okno->windowTitle().toStdString(), "Towary / znaleziono: 0");
    for (const QString& kod : {u"A1"_s, u"A2"_s})
        DodajTowar(kod, {{u"Zmiana"_s, TDateTime::Now().ToQDateTime()}});
    okno->Odswiez(true);
    EXPECT_EQ(okno->windowTitle().toStdString(), "Towary / znaleziono: 2");
    TQORBuforTowarow& bufor = *W().PodajBuforTowarow();
    // Polish grammar picks the ending by the last digits: numbers ending in 2 to 4 take "wybrane",
    // except those ending in 12 to 14. So 122 ends in 22 and takes "wybrane", 112 ends in 12 and
    // takes "wybranych", and 21 takes "wybranych" because it ends in 1.
    for (const auto& [ile, koniec] :
         {std::pair{2, " wybrane"}, std::pair{4, " wybrane"}, std::pair{22, " wybrane"},
          std::pair{122, " wybrane"}, std::pair{5, " wybranych"}, std::pair{12, " wybranych"},
          std::pair{21, " wybranych"}, std::pair{112, " wybranych"}}) {
        TMacSetOfIntegers magazyny;
        // Just the size of the set matters here; the ids start at 101 and need no warehouse behind
        // them.
        for (int m = 1; m <= ile; ++m)
            magazyny.Add(m + 100);
        bufor.UstawMagazynyStanow(&magazyny);
        okno->UstawTytulOkna(true);
        EXPECT_EQ(okno->windowTitle().toStdString(),
                  "Towary / znaleziono: 2 / mag: " + std::to_string(ile) + koniec);
    }
    // A single warehouse is not counted. Id 9999 has no warehouse row, so question marks stand
    // where the title would tell which one it is.
    TMacSetOfIntegers usuniety;
    usuniety.Add(9999);
    bufor.UstawMagazynyStanow(&usuniety);
    okno->UstawTytulOkna(true);
    EXPECT_EQ(okno->windowTitle().toStdString(), "Towary / znaleziono: 2 / mag: ???");
    // The buffer was given the address of a local set, so it has to let go of it before the test
    // ends.
    bufor.UstawMagazynyStanow(nullptr);
}

TEST_P(WykazTowarowTest, MarginTitlesFollowTheConfigurationAndPrintsGetTheirOwnTitlesAndTypes)
{
    auto okno = Okno(W());
    TMSections& s = okno->Header->GetSections();
    TDmQORListaTowarow& l = *FLista;
    // The flag is changed on a window already open, and UstawTytulOkna renames the columns. With
    // prices counted from the purchase price the retail, wholesale and night columns all speak of
    // margins; otherwise wholesale shows a discount and night a markup.
    for (const bool odZakupu : {false, true}) {
        l.CenySpOdCenyZak = odZakupu;
        okno->UstawTytulOkna(true);
        QStringList tytuly;
        for (const char* pole : {"Marza", "MarzaEf", "HurtRabat", "HurtRabatEf", "NocNarzut", "NocNarzutEf"})
            tytuly << s.Find(QString::fromLatin1(pole))->GetTitle();
        const QStringList oczekiwane =
            odZakupu ? QStringList{u"Marża det zał.%"_s, u"Marża det rz.%"_s, u"Marża hurt zał."_s,
                                   u"Marża hurt rz."_s,  u"Marża noc zał."_s, u"Marża noc rz."_s}
                     : QStringList{u"Marża zał.%"_s,   u"Marża rz.%"_s,    u"Rab hurt zał."_s,
                                   u"Rab hurt rz."_s,  u"Narz noc zał."_s, u"Narz noc rz."_s};
        EXPECT_EQ(tytuly, oczekiwane);
    }
    EXPECT_EQ(s.Find(u"WartParam1"_s)->GetTitle(), u"<parametr 1>"_s);
    EXPECT_EQ(s.Find(u"WartParam5"_s)->GetTitle(), u"<parametr 5>"_s);

    // The subtitle starts as "x", so finding it empty proves that the call cleared it and did not
    // merely leave it alone.
    QString tytul, podtytul = u"x"_s, klucz;
    EXPECT_TRUE(okno->DaneDoWydruku(tytul, podtytul, klucz));
    EXPECT_EQ(tytul, u"Lista towarów"_s);
    EXPECT_TRUE(podtytul.isEmpty());
    struct TKolumnaWydruku {
        const char* Pole;
        QString Tytul;
        int Typ;
    };
    // Some columns print under a longer or different title than in the grid, and each carries a
    // type for the print: the prices have 4, the stock 3, the VAT rate 2, TowId 1 and the change
    // time 7, while the remaining ones have 0.
    const TKolumnaWydruku kolumny[] = {
        {"Skrot", u"Na kasie"_s, 0},
        {"CenaEw", u"Cena ew."_s, 4},
        {"CenaDet", u"Cena det."_s, 4},
        {"CenaNoc", u"Cena noc."_s, 4},
        {"MinCenaSp", u"Min. cena sp. Kasix"_s, 4},
        {"Stawka", u"VAT %"_s, 2},
        {"IleWCalosci", u"Ile kg/litr"_s, 0},
        {"IleWZgrzewce", u"Ilość w opak. zbiorczym"_s, 0},
        {"TowId", u"Id"_s, 1},
        {"Zmiana", u"Ost. zmiana"_s, 7},
        {"IloscZBlokada", u"Ilość"_s, 3},
        {"Nazwa", u"Nazwa"_s, 0},
    };
    for (const TKolumnaWydruku& k : kolumny) {
        SCOPED_TRACE(k.Pole);
        QString t;
        // The type starts at -1, which no row of the table expects, so a call that left it unset
        // would fail the comparison.
        int typ = -1, wyrownanie = 0;
        ASSERT_TRUE(okno->CzyDaneKolumny(s.Find(QString::fromLatin1(k.Pole)), t, typ, wyrownanie, 0));
        EXPECT_EQ(t, k.Tytul);
        EXPECT_EQ(typ, k.Typ);
    }
}

// KolumnyWyniku is a bit mask of column groups that the window works out from the visible
// sections, the rights and the kind of installation. The cases show that a visible column adds its
// group just when the user holds the right for it.
TEST_P(WykazTowarowTest, OnlyTheShownColumnsGroupsAreFetchedAndPurchasePricesOnlyWithRight13)
{
    // Turns group numbers into the mask, one bit each: {4, 11} gives 16 + 2048 = 2064. The 64-bit
    // one is needed because group 55 lies beyond what a 32-bit shift can reach.
    auto grupy = [](std::initializer_list<int> g) {
        quint64 wynik = 0;
        for (int n : g)
            wynik |= quint64(1) << n;
        return wynik;
    };
    struct TPrzypadek {
        const char* Opis;
        std::vector<int> Prawa;
        bool Centrala;
        QStringList Widoczne;
        quint64 Grupy;
    };
    // Group 55 is present with no column visible, and a head office adds 3. Right 13 decides on
    // group 10: with CenaEw and CenaDet shown but the right missing, 11 and 55 remain. Without
    // right 26 the stock column adds nothing, so 29 and 55 are left.
    const TPrzypadek przypadki[] = {
        {"no visible column", {12, 13}, false, {}, grupy({55})},
        {"head office", {12, 13}, true, {}, grupy({3, 55})},
        {"prices and margins with right 13",
         {12, 13},
         false,
         {u"Marza"_s, u"CenaEw"_s, u"CenaDet"_s},
         grupy({4, 10, 11, 55})},
        {"purchase price without right 13", {12}, false, {u"CenaEw"_s, u"CenaDet"_s}, grupy({11, 55})},
        {"stock without right 26", {12}, false, {u"IloscZBlokada"_s, u"MinRabatZReki"_s}, grupy({29, 55})},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        ZPrawami(p.Prawa);
        auto w = Konfiguracja(p.Centrala, 0);
        TDmQORListaTowarow& l = Lista(*w);
        auto okno = Zbudowane();
        TMSections& s = okno->Header->GetSections();
        // Sets every section, hiding those not named, so that the columns visible by default
        // cannot add groups of their own.
        for (int i = 0; i < s.GetCount(); ++i)
            s.GetItem(i)->SetVisible(p.Widoczne.contains(s.GetItem(i)->GetName()));
        // The result tells whether the mask changed. The first call computes a new one and returns
        // true; the second, with the same sections visible, returns false, which lets a caller
        // skip fetching the data again.
        EXPECT_TRUE(okno->UstalKolumnyDanych());
        EXPECT_EQ(l.KolumnyWyniku, p.Grupy);
        EXPECT_FALSE(okno->UstalKolumnyDanych());
        okno.reset();
        FLista.reset();
    }
}

TEST_P(WykazTowarowTest, RowsShowTheirPictureAndTheOldPriceColourThroughTheModel)
{
    const int nowy = DodajTowar(u"A1"_s, {{u"TypTowaru"_s, 7}});
    // Aktywny 0 marks the goods as deleted. List mode 11, set below, shows deleted goods together
    // with the others, so both rows are there to compare.
    const int usuniety = DodajTowar(u"A2"_s, {{u"TypTowaru"_s, 2}, {u"Aktywny"_s, 0}});
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (:T, 2, '5;C;10,00')"_s, {{u"T"_s, nowy}});
    Lista(W()).Tryb = 11;
    auto okno = Okno(W());
    ASSERT_EQ(FLista->PodajIlosc(), 2);
    TMDataSetModel& model = okno->GrDane->GetModel();
    TMSections& s = okno->Header->GetSections();
    s.Find(u"CenaDet"_s)->SetVisible(true);
    const int pierwsza = okno->Header->GetVisibleSection(0);
    const int cena = s.IndexOf(s.Find(u"CenaDet"_s));
    // Asks the list for the row instead of assuming that the sort order follows the order of the
    // inserts. It moves the list's current position as a side effect.
    auto wiersz = [&](int id) {
        EXPECT_TRUE(FLista->ZnajdzElement(id, -1));
        return FLista->PodajPozycje();
    };
    const int rNowy = wiersz(nowy);
    const int rUsuniety = wiersz(usuniety);
    // The picture role returns four names, blank where nothing is drawn. The first follows the
    // kind of goods, 7 giving "Towar" and 2 "Usluga"; the second marks deleted goods.
    EXPECT_EQ(model.data(model.index(rNowy, pierwsza), TMDataSetModel::RolaObrazkow).toStringList(),
              (QStringList{u"Towar"_s, QString(), QString(), QString()}));
    EXPECT_EQ(model.data(model.index(rUsuniety, pierwsza), TMDataSetModel::RolaObrazkow).toStringList(),
              (QStringList{u"Usluga"_s, u"ElementUsuniety"_s, QString(), QString()}));
    // The current row is moved to the other goods before the background is read. The colour is
    // expected in a single cell, the retail price of the goods with the note, and neither in
    // another column nor in the other row.
    okno->GrDane->SetRow(rUsuniety);
    EXPECT_EQ(model.data(model.index(rNowy, cena), Qt::BackgroundRole).value<QColor>(),
              QColor(247, 215, 215));
    EXPECT_FALSE(model.data(model.index(rUsuniety, cena), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.data(model.index(rNowy, pierwsza), Qt::BackgroundRole).isValid());
}

// A price another program stored past every amount the program holds (a 17-digit number in SQLite, NaN in
// PostgreSQL's numeric) leaves the goods list readable: the other goods show, its cell says what it holds
// cannot be shown, and the goods record refuses to read it as a price, so its save stores no other value.
TEST_P(WykazTowarowTest, APricePastTheAmountsRangeShowsAsSuchAndTheRestOfTheListShows)
{
    const int a = DodajTowar(u"P1"_s, {{u"CenaDet"_s, 5}});
    const int b = DodajTowar(u"P2"_s, {{u"CenaDet"_s, 7}});
    const int c = DodajTowar(u"P3"_s, {{u"CenaDet"_s, 9}});
    // SQLite keeps a number of this size in the column, while PostgreSQL takes NaN as a quoted
    // literal, so the value is put into the statements as text. QString::arg replaces every %1 in
    // a statement, which lets one call fill two columns.
    const QString obca = GetParam() == TSilnikBazy::SQLite ? u"1e16"_s : u"'NaN'"_s;
    Baza().ExecSQL(u"update Towar set CenaDet = %1, CenaHurt = %1 where TowId = :T"_s.arg(obca), {{u"T"_s, b}});
    // The stock too, which the list sums over the warehouses: a sum no amount holds shows as such.
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag, BlokadaMag) values (1, :T, %1, %1)"_s.arg(obca),
                   {{u"T"_s, b}});
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Lista(W());
    auto okno = Okno(W());
    // The text after the arrows is evaluated just when the check fails, that is, when there is a
    // message, so front() is not called on an empty collection.
    EXPECT_TRUE(odpowiedzi.Pytania.empty()) << odpowiedzi.Pytania.front().Tekst.toStdString();
    ASSERT_EQ(FLista->PodajIlosc(), 3);
    TMDataSetModel& model = okno->GrDane->GetModel();
    TMSections& s = okno->Header->GetSections();
    s.Find(u"CenaDet"_s)->SetVisible(true);
    s.Find(u"CenaHurt"_s)->SetVisible(true);
    s.Find(u"IloscZBlokada"_s)->SetVisible(true);
    // The newly visible columns need their data fetched: UstalKolumnyDanych recomputes the groups
    // and tells Odswiez whether they changed.
    okno->Odswiez(okno->UstalKolumnyDanych());
    QStringList teksty, stany;
    for (const int id : {a, b, c}) {
        ASSERT_TRUE(FLista->ZnajdzElement(id, -1));
        const int wiersz = FLista->PodajPozycje();
        // Reads through the grid's model, as the window paints it, so the test covers the
        // conversion to text and not just the value in the query.
        const auto tekst = [&](const QString& kolumna) {
            return model.data(model.index(wiersz, s.IndexOf(s.Find(kolumna))), Qt::DisplayRole).toString();
        };
        for (const QString& kolumna : {u"Kod"_s, u"CenaDet"_s, u"CenaHurt"_s})
            teksty << tekst(kolumna);
        stany << tekst(u"IloscZBlokada"_s);
    }
    // The notice comes from the class that defines it, so the expectation follows a change of its
    // wording.
    const QString napis = TLiczbaPozaZakresem::Napis();
    EXPECT_EQ(teksty, (QStringList{u"P1"_s, u"5,00"_s, u"0,00"_s, u"P2"_s, napis, napis, u"P3"_s, u"9,00"_s, u"0,00"_s}));
    EXPECT_EQ(stany.size(), 3);
    EXPECT_NE(stany.value(0), napis);
    EXPECT_EQ(stany.value(1), napis);
    EXPECT_NE(stany.value(2), napis);
    // What the list hands a print or an export of it: that cell as not a number, gross prices too.
    for (const bool brutto : {false, true}) {
        FLista->CenyBrutto = brutto;
        for (const int id : {a, b}) {
            ASSERT_TRUE(FLista->ZnajdzElement(id, -1));
            // The column description carries a pointer to the field of the current record, so the
            // list has to stand on the goods before the value is asked for.
            TQORDaneKolumnyTabeli k(u"CenaDet"_s, QString(), 4, 0, &FLista->Query->FieldByName(u"CenaDet"_s));
            QString tekst;
            TDateTime data;
            double liczba = 0;
            int calkowita = 0;
            okno->PodajWartoscKomorki(k, tekst, data, liczba, calkowita);
            // The number is NaN for the goods with the unreadable price and an ordinary number for
            // the other. The gross setting goes through a VAT calculation, which must not turn the
            // mark into a plausible amount.
            EXPECT_EQ(std::isnan(liczba), id == b) << brutto;
        }
    }
    FLista->CenyBrutto = false;
    ASSERT_TRUE(FLista->ZnajdzElement(b, -1));
    EXPECT_THROW(FLista->Query->FieldByName(u"CenaDet"_s).GetAsCurrency(), std::overflow_error);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &W());
    // Either outcome is accepted: the goods record may refuse to load or to save, or it may save
    // the new name. What counts is the query after the block, which finds the stored price
    // unchanged. PostgreSQL treats NaN as equal to itself, so the same comparison works on both
    // engines.
    try {
        towar->Wczytaj(b);
        EXPECT_THROW(towar->PodajCeneDet(), std::overflow_error);
        towar->UstawNazwe(u"zmieniona"_s);
        towar->Zapisz();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(Liczba(u"select count(*) from Towar where TowId = :T and CenaDet = %1"_s.arg(obca), {{u"T"_s, b}}), 1);
}

TEST_P(WykazTowarowTest, ExportedSalePricesAreGrossOnTheFixedPointAmountAndServicesHaveNoStock)
{
    struct TPrzypadek {
        int Stawka;
        int Typ;
        double CenaDet;
        double CenaEw;
        double Ilosc;
    };
    // The rates are in hundredths of a percent. A net price of 10 at 2300 gives 10 * 1.23 = 12.30,
    // while 0 and -1 add no tax. The purchase price stays net at 10 in all four cases, and kinds 2
    // and 3 have no stock to export.
    const TPrzypadek przypadki[] = {{2300, 0, 12.30, 10.0, 3.0},
                                    {0, 1, 10.0, 10.0, 3.0},
                                    {-1, 2, 10.0, 10.0, 0.0},
                                    {2300, 3, 12.30, 10.0, 0.0}};
    std::vector<int> towary;
    // The ids are collected in the order of the cases, so the loop below can pair towary[i] with
    // przypadki[i].
    for (const TPrzypadek& p : przypadki)
        towary.push_back(DodajTowar(
            u"A"_s + QString::number(towary.size()),
            {{u"CenaDet"_s, 10}, {u"CenaEw"_s, 10}, {u"Stawka"_s, p.Stawka}, {u"TypTowaru"_s, p.Typ}}));
    Lista(W()).CenyBrutto = true;
    auto okno = Okno(W());
    for (size_t i = 0; i < towary.size(); ++i) {
        const TPrzypadek& p = przypadki[i];
        SCOPED_TRACE(p.Stawka);
        ASSERT_TRUE(FLista->ZnajdzElement(towary[i], -1));
        // The window gives each value back in one of four output variables, depending on the type;
        // for the types asked here, 3 and 4, it is the floating-point one.
        auto wartosc = [&](const char* pole, int typ) {
            TQORDaneKolumnyTabeli k(QString::fromLatin1(pole), QString(), typ, 0,
                                    &FLista->Query->FieldByName(QString::fromLatin1(pole)));
            QString tekst;
            TDateTime data;
            double liczba = 0;
            int calkowita = 0;
            okno->PodajWartoscKomorki(k, tekst, data, liczba, calkowita);
            return liczba;
        };
        EXPECT_DOUBLE_EQ(wartosc("CenaDet", 4), p.CenaDet);
        EXPECT_DOUBLE_EQ(wartosc("CenaEw", 4), p.CenaEw);
        if (p.Ilosc == 0) {
            EXPECT_DOUBLE_EQ(wartosc("IloscZBlokada", 3), 0.0) << p.Typ;
        }
    }
}

// Deleting and restoring switch the Aktywny column, so the row stays in the table and each answer
// can be checked by reading it.
TEST_P(WykazTowarowTest, DeletingAsksWithTheRulesHoldingTheGoodsAndRestoringAsksToo)
{
    auto reguly = std::make_shared<RegulyZTowarem>();
    reguly->Zwykle = {u"Rabat A"_s};
    reguly->Punktowe = {u"Punkty B"_s, u"Punkty C"_s};
    // The rules are replaced before the window opens and put back in TearDown. The question has to
    // list the ordinary rule first and the point rules after it.
    TUslugiKartyTowaru::Biezace().Reguly = reguly;
    const int id = DodajTowar(u"A1"_s);
    auto aktywny = [&] { return Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, id}}); };
    // Mode 11 also shows deleted goods. Without it the row would drop out of the list after the
    // delete, and Idz could not reach it for the restore.
    Lista(W()).Tryb = 11;
    auto okno = Okno(W());
    Idz(*okno, id);
    ASSERT_TRUE(B(*okno, "Del").GetEnabled());
    {
        // An answer of 7 refuses and 6 agrees, as the Aktywny value after each block shows. After
        // a refusal the window must also have left its busy state, or it would stay locked.
        OknaTestowe::TOdpowiedzi odpowiedzi({7});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(
            odpowiedzi.Pytania[0].Tekst.toStdString(),
            "UWAGA!!!\nUsuwany towar znajduje się przynajmniej na jednej aktywnej regule systemu "
            "lojalnościowego.\nUsunięcie tego towaru może spowodować problemy w działaniu reguł.\n"
            "Reguły z tym towarem: Rabat A, Punkty B, Punkty C\n\nCzy na pewno chcesz usunąć ten towar?");
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 292);
        EXPECT_FALSE(okno->CzyZajety());
    }
    EXPECT_EQ(aktywny(), 1);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
    }
    EXPECT_EQ(aktywny(), 0);
    // Moving to the goods again makes the window see their new state: they can no longer be
    // deleted but can be restored.
    Idz(*okno, id);
    EXPECT_FALSE(okno->CzyMoznaUsunac());
    ASSERT_TRUE(okno->CzyMoznaPrzywrocic());
    {
        // Two answers are prepared, and the test reads just the first question. The second one
        // covers a further question, should the restore ask one.
        OknaTestowe::TOdpowiedzi odpowiedzi({6, 6});
        EXPECT_TRUE(okno->PrzywrocElement());
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst.toStdString(), "Czy na pewno chcesz przywrócić ten towar?");
    }
    EXPECT_EQ(aktywny(), 1);
}

TEST_P(WykazTowarowTest, AShopAddsGoodsOnlyWhenItsLocksWereReadAndHoldNoNWTW)
{
    DodajTowar(u"A1"_s);
    ZPrawami({12});
    auto sklep = Konfiguracja(false, 3);
    struct TPrzypadek {
        const char* Opis;
        TDmQORListaTowarow::TCzytnikBlokad Czytnik;
        bool Wolno;
    };
    // Adding is allowed in one case alone, when the reader ran and returned no lock. A lock text
    // with NWTW, a reader that throws and a missing reader all block it, so not knowing the locks
    // counts as being locked. The throwing lambda names its return type because its body returns
    // nothing to deduce it from.
    const TPrzypadek przypadki[] = {
        {"NWTW", [](TDmQORWDWykazy&) { return u"NWTW"_s; }, false},
        {"a failed read", [](TDmQORWDWykazy&) -> QString { throw EQORWDError(2001); }, false},
        {"no reader", nullptr, false},
        {"no locks", [](TDmQORWDWykazy&) { return QString(); }, true},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The reader is set before the list and the window are made, so they work out their
        // buttons with the case's own reader.
        TDmQORListaTowarow::UstawCzytnikBlokad(p.Czytnik);
        Lista(*sklep);
        auto okno = Okno(*sklep);
        EXPECT_EQ(B(*okno, "Ins").GetEnabled(), p.Wolno);
        EXPECT_EQ(B(*okno, "Klonuj").GetEnabled(), p.Wolno);
    }
    // A list of one recipient's goods offers no adding, cloning, deleting or restoring.
    TDmQORListaTowarow& l = Lista(W());
    l.UstawIdOdbiorcy(Kontrahent(u"Odbiorca"_s));
    // The recipient alone is not the whole condition: the filter kind 1 is what makes this a list
    // of that recipient's goods.
    l.FiltrOdbiorcy.Rodzaj = 1;
    auto okno = Okno(W());
    EXPECT_FALSE(okno->CzyDodawanieDostepne());
    EXPECT_FALSE(okno->CzyUsuwanieDostepne());
    EXPECT_FALSE(okno->CzyPrzywracanieDostepne());
}

TEST_P(WykazTowarowTest, CtrlWSwitchesSendingToTheTillsAfterTheQuestion)
{
    // PoziomCen 1 means not sent to the tills and 0 means sent. The button names what a press
    // would do, so it reads "Wysyłaj na kasy" while the goods are not sent.
    const int id = DodajTowar(u"A1"_s, {{u"PoziomCen"_s, 1}});
    auto okno = Okno(W());
    Idz(*okno, id);
    EXPECT_EQ(B(*okno, "ZmienWyslijNaKasy").GetText().toStdString(), "Wysyłaj na kasy");
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({7});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_W, Qt::ControlModifier);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst.toStdString(),
                  "Czy na pewno włączyć opcję 'wysyłaj na urządzenia'?");
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul.toStdString(), "Towar nie wysyłany");
    }
    EXPECT_EQ(Liczba(u"select PoziomCen from Towar where TowId = :T"_s, {{u"T"_s, id}}), 1);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_W, Qt::ControlModifier);
    }
    EXPECT_EQ(Liczba(u"select PoziomCen from Towar where TowId = :T"_s, {{u"T"_s, id}}), 0);
    // The change is logged once, with action 218. The first press, answered with no, must leave no
    // entry, or the count would be 2.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 218 and TabId = :T"_s, {{u"T"_s, id}}), 1);
    Idz(*okno, id);
    EXPECT_EQ(B(*okno, "ZmienWyslijNaKasy").GetText().toStdString(), "Nie wysyłaj na kasy");
    {
        // The question's caption is looked up under its own text id.
        QTemporaryDir katalog;
        // A line of the language file holds the window's id, the text's id and the translation,
        // separated by tabs. The file is closed before loading, so that all of it is on the disk.
        QFile plik(katalog.filePath(u"jezyk.txt"_s));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write("QorWyDok_FQorWyTw\tifTxToolsMsgBoxzmienNaW_00001\tGoods sent\n");
        plik.close();
        ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
        // Unloads the translation also when an assertion ends the test early; otherwise later
        // tests would compare Polish captions with translated ones.
        const auto jezyk = qScopeGuard([] { TMLgTools::UnloadLanguage(); });
        OknaTestowe::TOdpowiedzi odpowiedzi({7});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_W, Qt::ControlModifier);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul.toStdString(), "Goods sent");
    }

    // Without right 296 the button cannot act.
    okno.reset();
    FLista.reset();
    ZPrawami({12});
    Lista(W());
    auto bezPrawa = Okno(W());
    Idz(*bezPrawa, id);
    EXPECT_FALSE(B(*bezPrawa, "ZmienWyslijNaKasy").GetEnabled());
}

// The Delete key has two uses. With the focus in a filter that is set it clears the filter through
// the button "Kasuj", otherwise it deletes goods through "Del". The shortcut has to move between
// the buttons, as both holding it would make the key ambiguous.
TEST_P(WykazTowarowTest, DeleteClearsTheFocusedProducerFilterAndLabelsPrintThroughTheModule)
{
    const int producent = Kontrahent(u"Fabryka"_s);
    const int id = DodajTowar(u"A1"_s, {{u"Producent"_s, producent}});
    std::vector<std::pair<int, bool>> etykiety1, etykiety2;
    // Whether the shown label button stood pressed while each label 2 printed.
    std::vector<bool> wcisniety;
    // Filled once the window exists. The label module is set up earlier, so its lambda captures
    // this function by reference and tests whether it is empty before calling it.
    std::function<bool()> przyciskWcisniety;
    TDmQORListaTowarow::TDrukEtykiet modul;
    modul.DrukujEtykiete1WgId = [&](int t, bool k) { etykiety1.push_back({t, k}); };
    modul.DrukujEtykiete2WgId = [&](int t, bool k) {
        etykiety2.push_back({t, k});
        wcisniety.push_back(przyciskWcisniety && przyciskWcisniety());
    };
    TDmQORListaTowarow::UstawModulEtykiet(modul);
    TDmQORListaTowarow& l = Lista(W());
    l.IdProducenta = producent;
    auto okno = Okno(W());
    EXPECT_EQ(okno->EdFiltrProducent->text().toStdString(), "Fabryka");
    // Moves the focus to the producer edit. UstawStanKontrolek then moves the shortcut and shows
    // "Del" on the filter's own clear button.
    okno->PokazKontrolke(okno->EdFiltrProducent);
    okno->UstawStanKontrolek();
    EXPECT_TRUE(B(*okno, "Del").GetShortCut().isEmpty());
    EXPECT_EQ(B(*okno, "Kasuj").GetShortCut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(okno->SbFiltrBezProducenta->text().toStdString(), "Del");
    bool obsluzony = false;
    okno->StatBarButtonClick(&B(*okno, "Kasuj"), obsluzony);
    // An id of -1 means no producer filter, and the edit says so in words. The next update of the
    // controls gives the Delete key back to "Del".
    EXPECT_EQ(l.IdProducenta, -1);
    EXPECT_EQ(okno->EdFiltrProducent->text().toStdString(), "<bez filtrowania>");
    okno->UstawStanKontrolek();
    EXPECT_EQ(B(*okno, "Del").GetShortCut(), QKeySequence(Qt::Key_Delete));

    Idz(*okno, id);
    EXPECT_EQ(B(*okno, "Wszystko").GetText().toStdString(), "Etykieta");
    przyciskWcisniety = [&] { return B(*okno, "Wszystko").isDown(); };
    // "Wszystko" prints label 1 and "EtykietaSys" label 2, each once for the current goods. The
    // pressed state is recorded inside the printing call, the one moment at which it can be seen.
    okno->StatBarButtonClick(&B(*okno, "Wszystko"), obsluzony);
    okno->StatBarButtonClick(&B(*okno, "EtykietaSys"), obsluzony);
    EXPECT_EQ(etykiety1, (std::vector<std::pair<int, bool>>{{id, false}}));
    EXPECT_EQ(etykiety2, (std::vector<std::pair<int, bool>>{{id, false}}));
    // Ctrl+F3 shows the label button pressed while it prints, and releases it.
    EXPECT_EQ(wcisniety, std::vector<bool>{true});
    EXPECT_FALSE(B(*okno, "Wszystko").isDown());
}

// Marks are pairs of a group and an id, with -1 for the group here. The number in the caption is
// counted again by UstawStanKontrolek, not when a mark is added or removed.
TEST_P(WykazTowarowTest, TheOkCaptionOfAGroupOperationFollowsTheMarks)
{
    const int a = DodajTowar(u"A1"_s);
    const int b = DodajTowar(u"A2"_s);
    const int c = DodajTowar(u"A3"_s);
    Lista(W()).TrybOkna = 1;
    auto okno = Okno(W(), TDmQORListaElementow::TrybZaznaczania);
    for (int id : {a, b, c})
        okno->PodajZaznaczone().Add(-1, id);
    okno->UstawStanKontrolek();
    EXPECT_EQ(B(*okno, "OK").GetText().toStdString(), "Wykonaj dla zaznaczonych 3...");
    okno->PodajZaznaczone().Remove(-1, c);
    okno->UstawStanKontrolek();
    EXPECT_EQ(B(*okno, "OK").GetText().toStdString(), "Wykonaj dla zaznaczonych 2...");
}

// A group operation ends with the window that asked for it refreshed: goods that left the list's filter go
// from its rows and its marks, so that the next operation acts only on what is shown.
TEST_P(WykazTowarowTest, AGroupOperationLeavesTheWindowShowingWhatItsListHolds)
{
    const std::vector<int> towary = TowaryDoWeryfikacji();
    TDmQORListaTowarow& l = *FLista;
    auto okno = Okno(W(), TDmQORListaElementow::TrybZaznaczania);
    ASSERT_EQ(okno->GrDane->model()->rowCount(), 3);
    // Three hooks replace the user: the password check passes, the menu starts the verification at
    // once, and message boxes get the answer 6. The operation itself runs for real on the
    // database.
    TDmQORListaTowarow::UstawWeryfikacjeHasla([](TQORBazaDanych&, int, bool) {});
    TDmQORListaTowarow::UstawPokazMenu([](TDmQORListaTowarow& lista, TOknoWykazu&,
                                          const std::vector<TStanAkcjiGrupowej>&) {
        lista.AkcjaGrupowaClick(agWeryfikacjaTowarowZTurnelo);
    });
    TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 6; });
    // The hooks are static and would reach later tests, so they are cleared however the test ends,
    // a failed assertion included.
    const auto sprzatnij = qScopeGuard([] {
        TDmQORListaTowarow::UstawWeryfikacjeHasla({});
        TDmQORListaTowarow::UstawPokazMenu({});
        TxTools::UstawObslugeMsgBox({});
    });
    // Two of the three goods are marked. After the operation one unverified item remains, so the
    // window has to show one row, no marks and a caption with 0.
    okno->PodajZaznaczone().Add(-1, towary[0]);
    okno->PodajZaznaczone().Add(-1, towary[1]);
    okno->UstawStanKontrolek();
    // False keeps the chooser open: the operation has run, and the window stays for the next one.
    EXPECT_FALSE(l.AkceptacjaWyboru(okno.get(), &okno->PodajZaznaczone()));
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 143 and Tekst = '1'"_s), 1);
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 1);
    EXPECT_EQ(okno->PodajZaznaczone().GetCount(), 0);
    EXPECT_EQ(okno->windowTitle().toStdString(), "Wybierz towary / znaleziono: 1");
    EXPECT_EQ(B(*okno, "OK").GetText().toStdString(), "Wykonaj dla zaznaczonych 0...");
    // Saves a picture of the window when the environment variable is set; it has no part in the
    // checks.
    if (qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
        okno->grab().save(QDir::temp().filePath(u"wykaz_po_akcji.png"_s));
    // The list outlives the window: it no longer names it as the one to refresh.
    okno.reset();
    EXPECT_EQ(l.OknoAkcjiGrupowej, nullptr);
}

// A group change that fails after some of its batches were written still leaves the window showing what
// its list now holds: the goods changed go from its rows and marks, and the error is shown.
TEST_P(WykazTowarowTest, AGroupOperationThatFailsPartWayStillRefreshesItsWindow)
{
    const std::vector<int> towary = TowaryDoWeryfikacji();
    TDmQORListaTowarow& l = *FLista;
    auto okno = Okno(W(), TDmQORListaElementow::TrybZaznaczania);
    ASSERT_EQ(okno->GrDane->model()->rowCount(), 3);
    // The operation registered before is kept, because replacing it changes the table of
    // operations for the whole program. The guard below puts it back.
    const TDmQORListaTowarow::TOperacja poprzednia = TDmQORListaTowarow::PodajOperacje(agMarzaRabatNarzut);
    // The first batch is written, the second fails.
    TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut, [this, &towary](TDmQORListaTowarow&) {
        Baza().ExecSQL(u"update Notatki set Tekst = '0' where Kolejnosc = 143 and TowId = :T"_s,
                       {{u"T"_s, towary[0]}});
        Baza().ExecSQL(u"update Towar set Zmiana = :Z where TowId = :T"_s,
                       {{u"Z"_s, TDateTime::Now().ToQDateTime()}, {u"T"_s, towary[0]}});
        throw EQORWDError(2001);
    });
    bool blad = false;
    // The error goes up through AkcjaGrupowaClick, and the menu catches it as the real one would
    // have to. The flag proves that it arrived there and was not swallowed on the way.
    TDmQORListaTowarow::UstawPokazMenu([&blad](TDmQORListaTowarow& lista, TOknoWykazu&,
                                               const std::vector<TStanAkcjiGrupowej>&) {
        try {
            lista.AkcjaGrupowaClick(agMarzaRabatNarzut);
        } catch (const EQORWDError&) {
            blad = true;
        }
    });
    const auto sprzatnij = qScopeGuard([poprzednia] {
        TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut, poprzednia);
        TDmQORListaTowarow::UstawPokazMenu({});
    });
    okno->PodajZaznaczone().Add(-1, towary[0]);
    okno->PodajZaznaczone().Add(-1, towary[1]);
    EXPECT_FALSE(l.AkceptacjaWyboru(okno.get(), &okno->PodajZaznaczone()));
    EXPECT_TRUE(blad);
    // The first goods were written before the error, so they leave the filter and lose their mark.
    // The second were not, so two rows and one mark remain, ready for another attempt.
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 2);
    EXPECT_EQ(okno->PodajZaznaczone().GetCount(), 1);
    EXPECT_FALSE(okno->PodajZaznaczone().Contains(-1, towary[0]));
}

// The kitchen printer and the GTU group are columns the window offers: shown, they read the goods' values.
TEST_P(WykazTowarowTest, TheKitchenPrinterAndGtuColumnsShowTheGoodsValues)
{
    const int id = DodajTowar(u"K1"_s);
    Baza().ExecSQL(u"update Towar set NrDrukarki = 3, GrupaGTU = '05' where TowId = :T"_s, {{u"T"_s, id}});
    Lista(W());
    auto okno = Okno(W());
    TMSections& s = okno->Header->GetSections();
    // Leaves exactly three columns visible, so the cell numbers 0 to 2 below cover all of them.
    for (int i = 0; i < s.GetCount(); ++i)
        s.GetItem(i)->SetVisible(s.GetItem(i)->HasName(u"Nazwa"_s) || s.GetItem(i)->HasName(u"NrDrukarki"_s) ||
                                 s.GetItem(i)->HasName(u"GrupaGTU"_s));
    okno->Odswiez(okno->UstalKolumnyDanych());
    ASSERT_TRUE(FLista->ZnajdzElement(id, -1));
    QStringList teksty;
    // PodajTekstKomorki counts visible columns, while the section list counts all of them.
    // GetVisibleSection translates the first into the second, so each text is paired with its own
    // column name.
    for (int k = 0; k < 3; ++k) {
        QString t;
        okno->PodajTekstKomorki(k, FLista->PodajPozycje(), t);
        teksty << s.GetItem(okno->Header->GetVisibleSection(k))->GetName() + u'=' + t;
    }
    // Sorting makes the comparison independent of the order in which the columns stand in the
    // header.
    teksty.sort();
    EXPECT_EQ(teksty.join(u' '), u"GrupaGTU=05 Nazwa=K1 NrDrukarki=3"_s);
}

// The split-payment flag, the web shop name and the discounts packed in Rezerwa2 reach their columns and
// sort the list, and the split-payment filter keeps the goods that carry the flag or those that do not.
TEST_P(WykazTowarowTest, TheSplitPaymentFilterAndTheNotesAndDiscountColumnsFollowTheGoods)
{
    const int zMPP = DodajTowar(u"M1"_s);
    const int bezMPP = DodajTowar(u"M2"_s);
    // The flag and the web shop name are notes told apart by their order: 140 with the text '1' is
    // the split-payment flag, and 135 holds the name. The second goods have no note 140, which
    // counts as not flagged.
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 140, '1', 0)"_s,
                   {{u"T"_s, zMPP}});
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 135, 'Mleko UHT', 0)"_s,
                   {{u"T"_s, zMPP}});
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 135, 'Bulion', 0)"_s,
                   {{u"T"_s, bezMPP}});
    // The discounts are positions in one text: of '0;0.03;0.05;0.1' the second is the additional
    // discount at the tills, the third the least and the fourth the greatest manual discount, as
    // the checks at the end confirm.
    Baza().ExecSQL(u"update Towar set Rezerwa2 = '0;0.03;0.05;0.1' where TowId = :T"_s, {{u"T"_s, zMPP}});
    TDmQORListaTowarow& l = Lista(W());
    // No window works out the column groups here, so the two needed are added by hand. Without
    // them the list would not be asked for these columns.
    l.KolumnyWyniku |= (quint64(1) << 29) | (quint64(1) << 32);
    // Sets the filter, reloads and returns the ids in list order. 1 keeps flagged goods, 0 those
    // without the flag and -1 both. The loop leaves the list on its last row, so the field checks
    // further down move to their goods first.
    const auto wiersze = [&](int filtr) {
        l.FiltrMPP = filtr;
        l.Wczytaj();
        QList<int> w;
        for (int i = 0; i < l.PodajIlosc(); ++i) {
            l.UstawPozycje(i);
            w << l.PodajId();
        }
        return w;
    };
    EXPECT_EQ(wiersze(1), QList<int>{zMPP});
    EXPECT_EQ(wiersze(0), QList<int>{bezMPP});
    l.UstawPoleSortowania(u"MinRabatZReki"_s);
    l.UstawKierunekSortowania(false);
    // The goods without discounts sort below those with 0.05, so they come last in descending
    // order and first in ascending.
    EXPECT_EQ(wiersze(-1), (QList<int>{zMPP, bezMPP})) << "sorted by the discount, greatest first";
    l.UstawKierunekSortowania(true);
    EXPECT_EQ(wiersze(-1), (QList<int>{bezMPP, zMPP}));
    l.UstawPoleSortowania(u"NazwaWSI"_s);
    // "Bulion" comes before "Mleko UHT", so ascending order puts the goods without the flag first,
    // and turning the direction round reverses the two.
    EXPECT_EQ(wiersze(-1), (QList<int>{bezMPP, zMPP})) << "sorted by the web shop name";
    l.UstawKierunekSortowania(false);
    EXPECT_EQ(wiersze(-1), (QList<int>{zMPP, bezMPP}));
    ASSERT_TRUE(l.ZnajdzElement(zMPP, -1));
    const TKMQuery& q = *l.Query;
    EXPECT_EQ(q.FieldByName(u"PodlegaMPP"_s).GetDisplayText(), u"tak"_s);
    EXPECT_EQ(q.FieldByName(u"NazwaWSI"_s).GetAsString(), u"Mleko UHT"_s);
    EXPECT_EQ(q.FieldByName(u"DodRabatNaKasach"_s).GetAsCurrency(), Currency::FromDouble(0.03));
    EXPECT_EQ(q.FieldByName(u"MinRabatZReki"_s).GetAsCurrency(), Currency::FromDouble(0.05));
    EXPECT_EQ(q.FieldByName(u"MaxRabatZReki"_s).GetAsCurrency(), Currency::FromDouble(0.1));
    EXPECT_FALSE(q.FieldByName(u"MinRabatZReki"_s).GetDisplayText().isEmpty());
    ASSERT_TRUE(l.ZnajdzElement(bezMPP, -1));
    EXPECT_EQ(q.FieldByName(u"PodlegaMPP"_s).GetDisplayText(), u"nie"_s);
    EXPECT_TRUE(q.FieldByName(u"MinRabatZReki"_s).GetDisplayText().isEmpty());
}

TEST_P(WykazTowarowTest, AFilterReloadsOnlyWhenItsValueChanges)
{
    DodajTowar(u"A1"_s);
    DodajTowar(u"A2"_s, {{u"Aktywny"_s, 0}});
    TDmQORListaTowarow& l = Lista(W());
    int wczytania = 0;
    // Counts the times the list is opened. The tests set it back to 0 after the window's first
    // load, to measure just what the filter does.
    l.OnPoOtwarciu = [&](TDmQORListaElementow&, bool) { ++wczytania; };
    auto okno = Okno(W());
    ASSERT_EQ(FLista->PodajIlosc(), 1);
    EXPECT_EQ(okno->CbFiltrStatusy->count(), 10);
    EXPECT_EQ(okno->CbFiltrStatusy->itemText(7).toStdString(), "nie w promocji");
    // An item's position is not its mode: the item at position 7 stands for mode 9. The mode is
    // kept as the item's data, so a choice has to be looked up with findData, as is done for 10
    // below.
    EXPECT_EQ(okno->CbFiltrStatusy->itemData(7).toInt(), 9);
    wczytania = 0;
    // Item 0 is the mode already in force, so accepting it must not read the list again.
    okno->CbFiltrStatusy->setCurrentIndex(0);
    okno->AkceptujKontrolke(okno->CbFiltrStatusy);
    EXPECT_EQ(wczytania, 0);
    okno->CbFiltrStatusy->setCurrentIndex(okno->CbFiltrStatusy->findData(10));
    okno->AkceptujKontrolke(okno->CbFiltrStatusy);
    EXPECT_EQ(wczytania, 1);
    EXPECT_EQ(l.Tryb, 10);
    EXPECT_EQ(FLista->PodajIlosc(), 1);
    EXPECT_EQ(FLista->Query->FieldByName(u"Aktywny"_s).GetAsInteger(), 0);

    UstawKonfiguracje(u"Wykazy"_s, u"WszystkieCenySpLiczoneOdCenyZak"_s, u"1"_s);
    W().WczytajWszystkieGrupy();
    okno.reset();
    Lista(W());
    auto drugie = Okno(W());
    // With prices counted from the purchase price the status filter offers two more items, 12
    // instead of 10. The window is made anew because the items are checked on one built under the
    // new configuration.
    EXPECT_EQ(drugie->CbFiltrStatusy->count(), 12);
}

TEST_P(WykazTowarowTest, TheProducerEditTellsTheChosenProducers)
{
    const int a = Kontrahent(u"Fabryka A"_s);
    const int b = Kontrahent(u"Fabryka B"_s);
    // A natural person's stored name shows to a user without right 268 as well.
    Baza().ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId = :K"_s, {{u"K"_s, b}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    // The right was deleted straight from its table, so the user's data is read again for the
    // connection to notice.
    Baza().OdswiezDaneUzytkownika(false);
    TMacSetOfIntegers producenci;
    TDmQORListaTowarow& l = Lista(W());
    // The list keeps the address of this set. The loop changes the set itself, and the edit has to
    // follow without the list being given the set again.
    l.ProducenciWybrani = &producenci;
    auto okno = Okno(W());
    struct TPrzypadek {
        std::vector<int> Producenci;
        const char* Tekst;
    };
    // Several producers are counted, one is named, one with no row gives question marks, and an
    // empty set means no filter.
    const TPrzypadek przypadki[] = {{{a, b}, "Wybranych producentów: 2"},
                                    {{b}, "Fabryka B"},
                                    {{987654}, "???"},
                                    {{}, "<bez filtrowania>"}};
    for (const TPrzypadek& p : przypadki) {
        producenci.Clear();
        for (int id : p.Producenci)
            producenci.Add(id);
        okno->DostosujKontrolke(okno->EdFiltrProducent);
        EXPECT_EQ(okno->EdFiltrProducent->text().toStdString(), p.Tekst);
    }
}

// A filter's description edit, left, shows its filter's state again (a stale text is replaced, an edit whose
// filter is off is disabled again, the text shows from its beginning); the goods kinds' edit alone is left as
// it is.
TEST_P(WykazTowarowTest, AFilterEditButTheGoodsKindsOneShowsItsFilterAgainWhenLeft)
{
    auto okno = Okno(W());
    okno->show();
    // Focus moves between the controls of an active window only, so the window is shown and
    // activated before the edits are tried.
    QApplication::setActiveWindow(okno.get());
    const std::pair<QLineEdit*, bool> pola[] = {
        {okno->EdFiltrArtykul, true}, {okno->EdFiltrGrupa, true}, {okno->EdFiltrProducent, true},
        {okno->EdDostawca, true},     {okno->EdOdbiorca, true},   {okno->EdFiltrAsortyment, true},
        {okno->EdFiltrTpT, false}};
    for (const auto& [pole, pokazane] : pola) {
        SCOPED_TRACE(pole->objectName().toStdString());
        // Several edits sit in panels that are hidden without a supplier or recipient. A control
        // under a hidden parent cannot take the focus, so the whole chain up to the window is
        // shown.
        for (QWidget* w = pole; w != okno.get(); w = w->parentWidget())
            w->show();
        pole->setEnabled(true);
        pole->setText(u"stary opis"_s);
        pole->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), pole);
        okno->GrDane->setFocus();
        QApplication::processEvents();
        // One sign of a refresh is enough: a new text, a disabled edit or the cursor at the
        // beginning. setText leaves the cursor at the end, at 10 for "stary opis", so an edit that
        // was left alone shows none of the three.
        EXPECT_EQ(pole->text() != u"stary opis"_s || !pole->isEnabled() || pole->cursorPosition() == 0,
                  pokazane);
    }
}

// Reading the list on every cursor step would make moving through the tree slow, so a move waits
// until the cursor rests while a click does not. A false clock and direct calls of the timer's
// handler replace real waiting, which keeps the times exact.
TEST_P(WykazTowarowTest, TheTreeChoiceIsAppliedOnceTheCursorSettlesOrAtOnceWhenChosen)
{
    qint64 teraz = 10000;
    TFmQORWykazTowarow::UstawZegar([&] { return teraz; });
    const int rodzic = Asortyment(u"Napoje"_s);
    Asortyment(u"Soki"_s, rodzic);
    for (const char* nazwa : {"Alkohole", "Bakalie", "Chemia", "Drobiazgi", "Ekologiczne", "Fajerwerki"})
        Asortyment(QString::fromLatin1(nazwa));
    TDmQORListaTowarow& l = Lista(W());
    int wczytania = 0;
    l.OnPoOtwarciu = [&](TDmQORListaElementow&, bool) { ++wczytania; };
    auto okno = Okno(W());
    TFmQORDrzewkoAsortymentow& drzewko = *okno->PodajDrzewko();
    drzewko.GrAsortymentyExpandOrCollapseTreeBranch(-1, true);
    ASSERT_GE(drzewko.PodajLiczbeWierszy(), 7);
    okno->PokazKontrolke(drzewko.GrAsortymenty);
    okno->UstawStanKontrolek();
    ASSERT_TRUE(okno->CzyFokusNaDanych());
    // The true flag marks this as a cursor move, which has to wait. The clicks further down pass
    // false and are applied at the next tick.
    auto przesun = [&](int wiersz) {
        drzewko.UstawBiezacyWiersz(wiersz);
        drzewko.UstawBiezacyAsortyment(true);
    };
    // One tick is 100 ms on the false clock, followed by the timer's handler.
    auto tyknij = [&] {
        teraz += 100;
        okno->TmZmianaAsTimer();
    };

    wczytania = 0;
    // Five moves 200 ms apart. Each starts the waiting again, so none of the first four may read
    // the list.
    for (int wiersz = 1; wiersz <= 5; ++wiersz) {
        przesun(wiersz);
        tyknij();
        tyknij();
    }
    // The last move came two ticks before the present time. The clock started at 10000 and ten
    // ticks brought it to 11000, so that move was at 10800, and the load is due at the tick of
    // 11500 or 11600.
    const qint64 ostatni = teraz - 200;
    qint64 kiedy = 0;
    for (int i = 0; i < 12 && kiedy == 0; ++i) {
        tyknij();
        if (wczytania > 0)
            kiedy = teraz - ostatni;
    }
    EXPECT_EQ(wczytania, 1);
    // The span of one tick allows for the waiting time being compared with "greater" or with
    // "greater or equal".
    EXPECT_GE(kiedy, 700);
    EXPECT_LE(kiedy, 800);
    drzewko.UstawBiezacyWiersz(5);
    const auto [id5, bez5] = std::pair{drzewko.PodajWezel(5)->Id, false};
    EXPECT_EQ(l.AsId, id5);
    EXPECT_EQ(l.BezPodasortymentow, bez5);

    // A click applies at the next tick; a click on the node in force reloads nothing.
    wczytania = 0;
    drzewko.UstawBiezacyWiersz(2);
    okno->ZmianaAsortymentuWDrzewku(drzewko, false);
    tyknij();
    EXPECT_EQ(wczytania, 1);
    // Choosing the node that is already in force sets nothing pending, and two more ticks confirm
    // it.
    okno->ZmianaAsortymentuWDrzewku(drzewko, false);
    tyknij();
    tyknij();
    EXPECT_EQ(wczytania, 1);

    // The root and "<bez podasortymentów>" under an assortment.
    int wierszRodzica = -1;
    for (int r = 0; r < drzewko.PodajLiczbeWierszy(); ++r)
        if (drzewko.PodajWezel(r) != nullptr && drzewko.PodajWezel(r)->Id == rodzic)
            wierszRodzica = r;
    ASSERT_GE(wierszRodzica, 0);
    // Napoje is the one assortment with a child, so the "<bez podasortymentów>" node found here is
    // the one under it. Choosing it filters on the parent's id with the sub-assortments left out.
    int pseudo = -1;
    for (int r = 0; r < drzewko.PodajLiczbeWierszy(); ++r)
        if (drzewko.PodajWezel(r) != nullptr && drzewko.PodajWezel(r)->Rodzaj == TQORAsTreeNode::PseudoGalaz)
            pseudo = r;
    ASSERT_GE(pseudo, 0);
    drzewko.UstawBiezacyWiersz(pseudo);
    okno->ZmianaAsortymentuWDrzewku(drzewko, false);
    tyknij();
    EXPECT_EQ(l.AsId, rodzic);
    EXPECT_TRUE(l.BezPodasortymentow);
    drzewko.UstawBiezacyWiersz(0);
    okno->ZmianaAsortymentuWDrzewku(drzewko, false);
    tyknij();
    // The root stands for no assortment filter, and the flag from the node chosen before must be
    // cleared with it.
    EXPECT_EQ(l.AsId, -1);
    EXPECT_FALSE(l.BezPodasortymentow);

    // Leaving the tree for the grid applies a pending move at once.
    wczytania = 0;
    okno->PokazKontrolke(drzewko.GrAsortymenty);
    okno->UstawStanKontrolek();
    przesun(3);
    EXPECT_EQ(wczytania, 0);
    // No tick happens here. The change of focus itself applies the waiting choice, so the grid the
    // user enters shows the goods of the node last chosen.
    okno->PokazKontrolke(okno->GrDane);
    okno->UstawStanKontrolek();
    EXPECT_EQ(wczytania, 1);
    EXPECT_EQ(l.AsId, drzewko.PodajWezel(3)->Id);

    // A window closing drops the pending choice.
    wczytania = 0;
    const int przed = l.AsId;
    // A choice is pending when the window gets its modal result. The clock then jumps 2000 ms,
    // well past the waiting time, and the handler must still leave the list alone.
    przesun(4);
    okno->UstawWynikModalny(2);
    teraz += 2000;
    okno->TmZmianaAsTimer();
    EXPECT_EQ(wczytania, 0);
    EXPECT_EQ(l.AsId, przed);
}

TEST_P(WykazTowarowTest, StoredListSettingsRoundTripAndBadValuesCountAsMissing)
{
    // The stored width is held between 200 and a bound that depends on the second argument: of
    // 1000 at most 795 is given to the tree. So 5000 becomes 795, 50 becomes 200, and 300 passes
    // unchanged.
    for (const auto& [zapisana, wynik] : {std::pair{5000, 795}, std::pair{50, 200}, std::pair{300, 300}})
        EXPECT_EQ(TFmQORWykazTowarow::OgraniczSzerokoscDrzewka(zapisana, 1000), wynik) << zapisana;

    int galezie[3];
    for (int& g : galezie) {
        g = Asortyment(u"Gałąź"_s);
        Asortyment(u"Liść"_s, g);
    }
    UstawKonfiguracje(u"Wykazy"_s, u"ZachowujTypyTowNaWykazach"_s, u"1"_s);
    W().WczytajWszystkieGrupy();
    Lista(W());
    const QString d = TFmQORWykazTowarow::NazwaBazyWKluczu(FLista->PodajBazeDanych()->GetNazwaBazy());
    // A slash separates groups in a settings key, so a database name has to be rewritten before it
    // becomes part of one. Replacing the slash with an underscore would not do: "/a/b" and "_a_b"
    // would then share their settings.
    EXPECT_NE(TFmQORWykazTowarow::NazwaBazyWKluczu(u"/a/b"_s),
              TFmQORWykazTowarow::NazwaBazyWKluczu(u"_a_b"_s));
    // Removes the whole group before writing, so that a value from the previous case cannot stand
    // in for one missing from this one.
    auto zapisz = [&](const QVariantMap& wartosci) {
        auto r = Ustawienia::Uzytkownika();
        r->remove(u"Wykazy/Towary"_s);
        r->beginGroup(u"Wykazy/Towary"_s);
        for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it)
            r->setValue(it.key(), it.value());
        r->endGroup();
        r->sync();
    };
    struct TPrzypadek {
        const char* Status;
        int Tryb;
    };
    // The stored status is matched without regard to case or surrounding spaces, so " Usunięte "
    // gives mode 10. A text that names no status gives 0.
    for (const TPrzypadek& p : {TPrzypadek{" Usunięte ", 10}, TPrzypadek{"Wszystkie", 11},
                                TPrzypadek{"xyz", 0}, TPrzypadek{"", 0}}) {
        // The expanded branches are numbered entries with a count. The count says 5, yet entry 2
        // is missing, so 0 and 1 are taken and 3 is not. The third branch is also stored under
        // another database's name, which must not count here either.
        zapisz({{u"Status"_s, QString::fromUtf8(p.Status)},
                {u"DrzewkoZLewej"_s, u"tak"_s},
                {u"FiltrUslugi"_s, 1},
                {u"Exp_"_s + d + u"_cnt"_s, 5},
                {u"Exp_"_s + d + u"_0"_s, galezie[0]},
                {u"Exp_"_s + d + u"_1"_s, galezie[1]},
                {u"Exp_"_s + d + u"_3"_s, galezie[2]},
                {u"Exp_inna_baza_cnt"_s, 1},
                {u"Exp_inna_baza_0"_s, galezie[2]}});
        Lista(W());
        // Mode 3 is set beforehand, so an expected 0 shows that the stored settings decided, not
        // the list's starting value.
        FLista->Tryb = 3;
        // The list does not offer group 2 of the goods kinds, so applying the stored settings must
        // not leave it chosen.
        FLista->GrupyTypowDostepne.Remove(2);
        auto okno = Okno(W());
        SCOPED_TRACE(p.Status);
        EXPECT_EQ(FLista->Tryb, p.Tryb);
        EXPECT_TRUE(okno->CzyPokazDrzewko());
        EXPECT_FALSE(FLista->GrupyTypowWybrane.Contains(2));
        const TMacSetOfIntegers& rozwiniete = *okno->PodajListeAsortymentowDrzewka()->Rozwiniete;
        EXPECT_TRUE(rozwiniete.Contains(galezie[0]));
        EXPECT_TRUE(rozwiniete.Contains(galezie[1]));
        EXPECT_FALSE(rozwiniete.Contains(galezie[2]));
    }

    // Without parameter 61 the kinds and the status are not read, yet the status is written.
    UstawKonfiguracje(u"Wykazy"_s, u"ZachowujTypyTowNaWykazach"_s, u"0"_s);
    W().WczytajWszystkieGrupy();
    zapisz({{u"Status"_s, u"usuniete"_s}, {u"DrzewkoZLewej"_s, 0}});
    TDmQORListaTowarow& bez = Lista(W());
    bez.Tryb = 3;
    {
        auto okno = Okno(W());
        // With the parameter off the stored status is ignored and the list keeps mode 3. Saving
        // still writes the current mode, so "usuniete" is replaced by the name of mode 3,
        // "stan_ujemny".
        EXPECT_EQ(bez.Tryb, 3);
        EXPECT_FALSE(okno->CzyPokazDrzewko());
        EXPECT_EQ(okno->PodajDrzewko(), nullptr);
        okno->ZapiszUstawienia();
    }
    auto r = Ustawienia::Uzytkownika();
    EXPECT_EQ(r->value(u"Wykazy/Towary/Status"_s).toString().toStdString(), "stan_ujemny");
    EXPECT_EQ(r->value(u"Wykazy/Towary/DrzewkoZLewej"_s).toInt(), 0);
}

// The list asks for an article before it opens. A cancel there has to end the whole call with
// EQORPrzerwanie, with no list window and no message.
TEST_P(WykazTowarowTest, CancellingTheArticleQuestionOpensNothing)
{
    UstawKonfiguracje(u"Wykazy"_s, u"Artykuly"_s, u"1"_s);
    W().WczytajWszystkieGrupy();
    TDmQORListaTowarow& l = Lista(W());
    l.WyborArtykuluPrzyOtwarciu = true;
    // The watcher outlives the test when no list window shows: it keeps its flags and acts only while the
    // test runs.
    auto otwarte = std::make_shared<bool>(false);
    auto trwa = std::make_shared<bool>(true);
    // Serves as a trap: if the list window does appear, it is noted and closed, so that the test
    // fails instead of waiting in a modal window.
    OknaTestowe::PodczasOkna<TOkno>(
        [otwarte, trwa](TOkno& okno) {
            if (!*trwa)
                return;
            *otwarte = true;
            okno.done(2);
        },
        500);
    OknaTestowe::PodczasOkna<TFmQORWykazArtykulow>([](TFmQORWykazArtykulow& okno) { okno.done(2); });
    OknaTestowe::TOdpowiedzi odpowiedzi;
    EXPECT_THROW(l.Przegladaj(), EQORPrzerwanie);
    *trwa = false;
    EXPECT_FALSE(*otwarte);
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
}

TEST_P(WykazTowarowTest, TheHideOnTillsDialogAsksAboutTheUnlockedGoodsAndStartsOnNo)
{
    int wartosc = -1;
    std::vector<QString> pytania;
    // WybierzUkrycTowarNaKasie is modal and returns after the dialog closes, so the handler is
    // registered first and does all of the clicking.
    OknaTestowe::PodczasOkna<TFmQORWyborUkrycTowarNaKasie>([&](TFmQORWyborUkrycTowarNaKasie& okno) {
        EXPECT_EQ(okno.MEdTowarow->text().toStdString(), "5");
        EXPECT_EQ(okno.MEdZBlokada->text().toStdString(), "2");
        EXPECT_EQ(okno.CbUkryc->count(), 3);
        EXPECT_EQ(okno.CbUkryc->currentIndex(), 0);
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"Ok"_s);
        bool obsluzony = false;
        {
            // A refusal returns to the dialog, which stays open with nothing chosen for the
            // caller; the second click, answered with 6, closes it.
            OknaTestowe::TOdpowiedzi odpowiedzi({7});
            okno.StatBarButtonClick(&ok, obsluzony);
            ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
            pytania.push_back(odpowiedzi.Pytania[0].Tekst);
        }
        EXPECT_TRUE(okno.isVisible());
        okno.CbUkryc->setCurrentIndex(2);
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        okno.StatBarButtonClick(&ok, obsluzony);
    });
    EXPECT_TRUE(TFmQORWyborUkrycTowarNaKasie::WybierzUkrycTowarNaKasie(wartosc, 5, 2));
    EXPECT_EQ(wartosc, 2);
    ASSERT_EQ(pytania.size(), 1u);
    // The number is the goods less the locked ones, 5 - 2 = 3. The first item of the combo box was
    // current at the first press, and the value finally returned is that of item 2.
    EXPECT_EQ(pytania[0].toStdString(),
              "Liczba towarów dla których można wykonać operację: 3.\r\nCzy zmienić "
              "ustawienie parametru \"ukryć na Kasix 7\"?");
    // After a cancel the caller's variable must keep the value it had, here 1.
    int nietkniete = 1;
    OknaTestowe::PodczasOkna<TFmQORWyborUkrycTowarNaKasie>([](TFmQORWyborUkrycTowarNaKasie& okno) {
        bool obsluzony = false;
        okno.StatBarButtonClick(&okno.PodajStatBar()->ButtonByName(u"Anuluj"_s), obsluzony);
    });
    EXPECT_FALSE(TFmQORWyborUkrycTowarNaKasie::WybierzUkrycTowarNaKasie(nietkniete, 5, 2));
    EXPECT_EQ(nietkniete, 1);
}

TEST_P(WykazTowarowTest, TheCategoryFilterIsCopiedBackOnlyWhenTheFormIsConfirmed)
{
    DodajTowar(u"A1"_s);
    TDmQORListaTowarow& l = Lista(W());
    l.GrupaEdytowalna = true;
    int wczytania = 0;
    l.OnPoOtwarciu = [&](TDmQORListaElementow&, bool) { ++wczytania; };
    auto okno = Okno(W());
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        // This form changes the group before it answers, even when it answers no. The window
        // therefore has to give it a copy and take the copy back on yes; editing the list's own
        // group would let a cancelled change through.
        TDmQORGrupa::ZarejestrujFormularzFiltra([zatwierdz](TDmQORGrupa& grupa) {
            grupa.TowaryBezKategorii = true;
            return zatwierdz;
        });
        wczytania = 0;
        okno->SbFiltrGrupaClick();
        EXPECT_EQ(l.Grupa().TowaryBezKategorii, zatwierdz);
        // The list is read again just for the confirmed form. Both outcomes have to leave the busy
        // state.
        EXPECT_EQ(wczytania, zatwierdz ? 1 : 0);
        EXPECT_FALSE(okno->CzyZajety());
    }
    // A filter of the goods without a category alone has nothing the clear button removes.
    EXPECT_FALSE(okno->SbFiltrBezGrupy->isEnabled());
    wczytania = 0;
    okno->SbFiltrBezGrupyClick();
    okno->SbFiltrBezProducentaClick();
    EXPECT_EQ(wczytania, 0);
    EXPECT_TRUE(okno->CzyFokusNaDanych());
}

// Hiding a control is not enough, as a key or a call can still reach its action. The test
// therefore drives the action itself and expects the right to be checked there too.
TEST_P(WykazTowarowTest, WithoutTheirRightsTheColumnsAndEShopControlsStayOutOfReach)
{
    ZPrawami({12});
    TDmQORListaTowarow& l = Lista(W());
    auto okno = Okno(W());
    TMStatusButton& kolumny = B(*okno, "Kolumny");
    EXPECT_FALSE(kolumny.GetEnabled());
    EXPECT_FALSE(kolumny.GetVisible());
    // The key reaches the action also with the button disabled: the right is tested again there.
    EXPECT_FALSE(okno->ObsluzPrzycisk(&kolumny, true, true));
    EXPECT_TRUE(okno->CbWysylNaSklepIntern->isHidden());
    EXPECT_TRUE(okno->CbAktywnyWSI->isHidden());
    // The hidden controls are given values and accepted as if the user had done it; without the
    // right neither may reach the list's filters.
    okno->CbWysylNaSklepIntern->setChecked(true);
    okno->AkceptujKontrolke(okno->CbWysylNaSklepIntern);
    okno->CbAktywnyWSI->setCurrentIndex(1);
    okno->AkceptujKontrolke(okno->CbAktywnyWSI);
    EXPECT_FALSE(l.TylkoWysylaneNaSI);
    EXPECT_EQ(l.FiltrAktywnyWSI, 0);
}

TEST_P(WykazTowarowTest, TheVatItemsAreRebuiltOnlyWhenTheRatesChange)
{
    for (int stawka : {2300, 800})
        Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, stawka}});
    TDmQORListaTowarow& l = Lista(W());
    l.FiltrStawkiVat = true;
    l.StawkaVat = 800;
    auto okno = Okno(W());
    // Two rates and the item for no filter make three. The rate 800 is shown as "8 %".
    ASSERT_EQ(okno->CbStawka->count(), 3);
    EXPECT_EQ(okno->CbStawka->currentText().toStdString(), "8 %");
    // The marker replaces the data of one item. It survives as long as the items are left alone
    // and disappears when they are built again, which tells the two apart where the count would
    // not.
    okno->CbStawka->setItemData(1, u"znacznik"_s);
    okno->DostosujKontrolke(okno->CbStawka);
    EXPECT_EQ(okno->CbStawka->itemData(1).toString().toStdString(), "znacznik");
    Baza().ExecSQL(u"insert into Vat (Stawka) values (500)"_s);
    okno->DostosujKontrolke(okno->CbStawka);
    EXPECT_EQ(okno->CbStawka->count(), 4);
    EXPECT_FALSE(okno->CbStawka->itemData(1).isValid());
    // The first item stands for all rates, so accepting it turns the filter off.
    okno->CbStawka->setCurrentIndex(0);
    okno->AkceptujKontrolke(okno->CbStawka);
    EXPECT_FALSE(l.FiltrStawkiVat);
    // Items that do not match the rates last read are rebuilt, also when no rate is left.
    okno->CbStawka->addItem(u"obca"_s);
    Baza().ExecSQL(u"delete from Vat"_s);
    okno->DostosujKontrolke(okno->CbStawka);
    EXPECT_EQ(okno->CbStawka->count(), 1);
}

// The same buttons serve goods and assortments, and the focus decides which. In the tree their
// captions change and the node's kind sets which are enabled: the root cannot be deleted, and the
// "<bez podasortymentów>" node takes none of the three actions by button.
TEST_P(WykazTowarowTest, WithTheTreeFocusedTheRowButtonsActOnAssortmentsByNodeKind)
{
    ZPrawami({7, 12, 133, 134, 154});
    const int rodzic = Asortyment(u"Napoje"_s);
    Asortyment(u"Soki"_s, rodzic);
    auto okno = Okno(W());
    TFmQORDrzewkoAsortymentow& drzewko = *okno->PodajDrzewko();
    drzewko.GrAsortymentyExpandOrCollapseTreeBranch(-1, true);
    okno->PokazKontrolke(drzewko.GrAsortymenty);
    // Puts the captions of three buttons into one text, with + for enabled and - for disabled.
    // "klonuj" is added when cloning is visible, so an expected text without it also checks that
    // cloning is hidden in the tree.
    auto stan = [&](int wiersz) {
        drzewko.UstawBiezacyWiersz(wiersz);
        okno->UstawStanKontrolek();
        std::string wynik;
        for (const char* p : {"Ins", "Del", "Szczegoly"})
            wynik += B(*okno, p).GetText().toStdString() + (B(*okno, p).GetEnabled() ? "+" : "-") + ";";
        return wynik + (B(*okno, "Klonuj").GetVisible() ? "klonuj" : "");
    };
    EXPECT_EQ(stan(0), "Dodaj asortyment+;Usuń asortyment-;Pokaż asortyment+;");
    int pseudo = -1;
    int galaz = -1;
    for (int r = 0; r < drzewko.PodajLiczbeWierszy(); ++r) {
        if (drzewko.PodajWezel(r)->Rodzaj == TQORAsTreeNode::PseudoGalaz)
            pseudo = r;
        // The kind is tested besides the id, so that the "<bez podasortymentów>" node is not taken
        // for the branch it belongs to.
        if (drzewko.PodajWezel(r)->Id == rodzic && drzewko.PodajWezel(r)->Rodzaj == TQORAsTreeNode::Galaz)
            galaz = r;
    }
    ASSERT_GE(pseudo, 0);
    ASSERT_GE(galaz, 0);
    EXPECT_EQ(stan(pseudo), "Dodaj asortyment-;Usuń asortyment-;Pokaż asortyment-;");
    EXPECT_EQ(stan(galaz), "Dodaj asortyment+;Usuń asortyment+;Pokaż asortyment+;");
    // An assortment with sub-assortments is not deleted.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    // The button is enabled and the action counts as handled, although it ends in a refusal. The
    // branch has a child, so the message is shown and the row stays in the table.
    EXPECT_TRUE(okno->ObsluzPrzycisk(&B(*okno, "Del"), true, true));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst.toStdString(),
              "Nie można usuwać asortymentów zawierających inne asortymenty");
    EXPECT_EQ(Liczba(u"select count(*) from Asort where AsId = :A"_s, {{u"A"_s, rodzic}}), 1);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul.toStdString(), "Usuwanie asortymentu");

    // F7 on "<bez podasortymentów>" shows the parent assortment, while Insert and Delete do nothing there.
    drzewko.UstawBiezacyWiersz(pseudo);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(okno->ObsluzPrzycisk(&B(*okno, "Ins"), true, true));
    EXPECT_FALSE(okno->ObsluzPrzycisk(&B(*okno, "Del"), true, true));
    QString pokazana;
    OknaTestowe::PodczasOkna<TFmQORFormularzAsortymentu>([&](TFmQORFormularzAsortymentu& f) {
        pokazana = f.EdNazwa->text();
        f.done(2);
    });
    // The details button looks disabled on this node, yet the key still reaches the action, which
    // shows the parent, Napoje. On the root the same call returns false.
    EXPECT_TRUE(okno->ObsluzPrzycisk(&B(*okno, "Szczegoly"), true, true));
    EXPECT_EQ(pokazana.toStdString(), "Napoje");
    drzewko.UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(okno->ObsluzPrzycisk(&B(*okno, "Szczegoly"), true, true));

    // A node marked for moving stays marked through reloads until it is moved or the mark is dropped.
    int liscie = -1;
    for (int r = 0; r < drzewko.PodajLiczbeWierszy(); ++r)
        if (drzewko.PodajWezel(r)->Rodzaj == TQORAsTreeNode::Lisc)
            liscie = r;
    ASSERT_GE(liscie, 0);
    drzewko.UstawBiezacyWiersz(liscie);
    okno->UstawStanKontrolek();
    ASSERT_TRUE(okno->ObsluzPrzycisk(&B(*okno, "PrzeniesTen"), true, true));
    // A reload builds the rows again, so the mark must not depend on a row number from before it.
    // "PrzeniesTu" is then offered on the root, and the cancel button drops the mark instead of
    // closing.
    okno->Odswiez(true);
    EXPECT_GE(drzewko.PodajWycietyAsortyment(), 0);
    drzewko.UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    EXPECT_TRUE(B(*okno, "PrzeniesTu").GetEnabled());
    EXPECT_EQ(B(*okno, "Anuluj").GetText().toStdString(), "Nie przenoś");
}

TEST_P(WykazTowarowTest, TheStatusBarFollowsTheModeTheListKindTheFocusAndTheRights)
{
    const int id = DodajTowar(u"A1"_s);
    TDmQORListaTowarow::TDrukEtykiet modul;
    // The functions do nothing; having them registered is what lets the window offer the label
    // button.
    modul.DrukujEtykiete1WgId = [](int, bool) {};
    modul.DrukujEtykiete2WgId = [](int, bool) {};
    TDmQORListaTowarow::UstawModulEtykiet(modul);
    // Goes through the 3 * 7 = 21 pairs of list kind and window mode. Each check is written as a
    // condition on the two numbers, so a change of the rules shows up in every pair it touches.
    for (int rodzaj = 0; rodzaj <= 2; ++rodzaj)
        for (int tryb = 0; tryb <= 6; ++tryb) {
            SCOPED_TRACE(testing::Message() << "kind " << rodzaj << " mode " << tryb);
            Lista(W()).TrybOkna = rodzaj;
            auto okno = Okno(W(), tryb);
            Idz(*okno, id);
            EXPECT_EQ(B(*okno, "ZmienWyslijNaKasy").GetVisible(), rodzaj == 0);
            EXPECT_EQ(B(*okno, "ZmienWyslijNaKasy").GetEnabled(), rodzaj == 0);
            EXPECT_EQ(B(*okno, "OK").GetVisible(), tryb != 0);
            EXPECT_EQ(B(*okno, "Wszystko").GetText() == u"Etykieta"_s, tryb == 0 && rodzaj == 0);
            EXPECT_EQ(B(*okno, "OK").GetText().startsWith(u"Wykonaj dla zaznaczonych "_s),
                      rodzaj == 1 && (tryb == 5 || tryb == 6));
            EXPECT_TRUE(B(*okno, "Magazyn").GetVisible());
            EXPECT_TRUE(B(*okno, "Kolumny").GetVisible());
            // Okno reuses an existing list, so the list is dropped after each pass, once its
            // window is gone.
            okno.reset();
            FLista.reset();
        }
    // The focus outside the data, then a user without rights 26, 154 and 296.
    auto okno = Okno(W());
    Idz(*okno, id);
    // The rate filter takes the focus from the data, so the buttons that act on the current goods
    // are disabled. They stay visible; it is the missing rights below that hide two of them.
    okno->PokazKontrolke(okno->CbStawka);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(B(*okno, "Magazyn").GetEnabled());
    EXPECT_FALSE(B(*okno, "Parametry").GetEnabled());
    EXPECT_FALSE(B(*okno, "ZmienWyslijNaKasy").GetEnabled());
    okno.reset();
    FLista.reset();
    ZPrawami({12});
    auto bezPraw = Okno(W());
    Idz(*bezPraw, id);
    EXPECT_FALSE(B(*bezPraw, "Magazyn").GetVisible());
    EXPECT_FALSE(B(*bezPraw, "Kolumny").GetVisible());
    EXPECT_FALSE(B(*bezPraw, "ZmienWyslijNaKasy").GetEnabled());
}

TEST_P(WykazTowarowTest, TheListKind2OpensTheComparisonWindowWhereOneIsRegistered)
{
    TDmQORListaTowarow& l = Lista(W());
    l.TrybOkna = 2;
    // With no comparison window registered, kind 2 falls back to the ordinary goods window.
    EXPECT_NE(dynamic_cast<TOkno*>(l.UtworzOkno(0).get()), nullptr);
    int utworzono = 0;
    TFmQORWykazTowarow::UstawFabrykePorownania([&](TDmQORListaTowarow& lista, int tryb) {
        ++utworzono;
        return std::unique_ptr<TOknoWykazu>(new TOkno(nullptr, &lista, tryb));
    });
    l.UtworzOkno(0);
    EXPECT_EQ(utworzono, 1);
    // The factory is static and its lambda holds a reference to the local counter, so it is
    // removed before the counter goes.
    TFmQORWykazTowarow::UstawFabrykePorownania({});
}

TEST_P(WykazTowarowTest, TheArticlePickerFiltersOnAChoiceAndACancelChangesNothing)
{
    UstawKonfiguracje(u"Wykazy"_s, u"Artykuly"_s, u"1"_s);
    W().WczytajWszystkieGrupy();
    const int bluza = 7;
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'Bluza')"_s);
    DodajTowar(u"B1"_s, {{u"ArtId"_s, bluza}});
    DodajTowar(u"C1"_s);
    TDmQORListaTowarow& l = Lista(W());
    int wczytania = 0;
    l.OnPoOtwarciu = [&](TDmQORListaElementow&, bool) { ++wczytania; };
    auto okno = Okno(W());
    ASSERT_EQ(FLista->PodajIlosc(), 2);
    EXPECT_FALSE(okno->PanArtykul->isHidden());
    wczytania = 0;
    // Closing the picker with 2 cancels and with 1 chooses its current row. The single article
    // stored makes that row known.
    OknaTestowe::PodczasOkna<TFmQORWykazArtykulow>([](TFmQORWykazArtykulow& wykaz) { wykaz.done(2); });
    okno->KliknijPrzycisk(okno->SbFiltrArtykul);
    EXPECT_EQ(wczytania, 0);
    EXPECT_EQ(l.ArtId, -1);
    EXPECT_FALSE(okno->CzyZajety());
    OknaTestowe::PodczasOkna<TFmQORWykazArtykulow>([](TFmQORWykazArtykulow& wykaz) { wykaz.done(1); });
    okno->KliknijPrzycisk(okno->SbFiltrArtykul);
    EXPECT_EQ(l.ArtId, bluza);
    // One choice means one load, and just the goods carrying the article's id remain. The clear
    // button brings both back.
    EXPECT_EQ(wczytania, 1);
    EXPECT_EQ(FLista->PodajIlosc(), 1);
    EXPECT_EQ(okno->EdFiltrArtykul->text().toStdString(), "Bluza");
    okno->SbFiltrBezArtykuluClick();
    EXPECT_EQ(l.ArtId, -1);
    EXPECT_EQ(FLista->PodajIlosc(), 2);
}

TEST_P(WykazTowarowTest, TheStoredCategoryFilterAppliesParametersInOrderAndSkipsDamagedEntries)
{
    UstawKonfiguracje(u"Wykazy"_s, u"ZachowujKatParamNaWykazach"_s, u"1"_s);
    W().WczytajWszystkieGrupy();
    TDmQORListaTowarow& l = Lista(W());
    l.GrupaEdytowalna = true;
    // The filter is stored under the database's name, so the same user can have a different one in
    // each database.
    const QString k =
        u"Wykazy/Towary/"_s + TFmQORWykazTowarow::NazwaBazyWKluczu(l.PodajBazeDanych()->GetNazwaBazy());
    {
        auto r = Ustawienia::Uzytkownika();
        r->beginGroup(k);
        // Parameter 12 has two sound values. Parameter 7 has one sound value and one that is no
        // number, and a further key has no number where the parameter's id belongs. Those two
        // damaged entries are skipped and the rest is still applied.
        r->setValue(u"FiltrKatParamPokTowBezKat"_s, 0);
        r->setValue(u"FiltrKatParamOpis"_s, u"Moje"_s);
        r->setValue(u"FiltrKatParamParWart1_12"_s, 100);
        r->setValue(u"FiltrKatParamParWart2_12"_s, 101);
        r->setValue(u"FiltrKatParamParWart1_7"_s, 200);
        r->setValue(u"FiltrKatParamParWart1_abc"_s, 300);
        r->setValue(u"FiltrKatParamParWart2_7"_s, u"abc"_s);
        r->endGroup();
        r->sync();
    }
    auto okno = Okno(W());
    auto parametry = [&] {
        std::vector<int> wynik;
        TKMQuery& q = *l.Grupa().QWartosci;
        for (q.First(); !q.GetEof(); q.Next())
            wynik.push_back(q.FieldByName(u"ParId"_s).GetAsInteger());
        return wynik;
    };
    // The order is numeric, 7 before 12, where comparing the keys as text would put "12" first.
    // Parameter 12 appears twice, once for each of its values.
    EXPECT_EQ(parametry(), (std::vector<int>{7, 12, 12}));
    EXPECT_EQ(l.Grupa().PodajOpis().toStdString(), "Moje");

    // The goods without a category keep no category or value entries.
    l.Grupa().TowaryBezKategorii = true;
    okno->ZapiszUstawienia();
    // Opens the settings anew to see what was stored. The value entries from before must be gone,
    // or the next opening would join them to the filter of goods without a category.
    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(k);
    for (const QString& n : r->childKeys())
        EXPECT_FALSE(n.contains(u"FiltrKatParamParWart"_s)) << n.toStdString();
    EXPECT_EQ(r->value(u"FiltrKatParamPokTowBezKat"_s).toInt(), 1);
}

TEST_P(WykazTowarowTest, AHeadOfficeChecksTheShopsStockBeforeDeletingChainGoods)
{
    // The setting at 0 forbids deleting chain goods while a shop still has them in stock.
    Baza().ZapiszWartoscKonfiguracji(u"Centrala"_s, u"UsuwanieTowaruZCKUZeStanemWSklepach"_s, u"0"_s);
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Aktywny) values ('Sklep 7', 1)"_s);
    const int sklep = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:S, 7)"_s, {{u"S"_s, sklep}});
    const int sieciowy = DodajTowar(u"C1"_s, {{u"CKU"_s, u"CKU1"_s}});
    const int wlasny = DodajTowar(u"W1"_s);
    // Both goods get a stock of 5 in the shop. They differ in the CKU code alone, so that code
    // decides which of them the check applies to.
    for (int id : {sieciowy, wlasny}) {
        Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId) values (:S, :T, :T)"_s,
                       {{u"S"_s, sklep}, {u"T"_s, id}});
        Baza().ExecSQL(u"insert into SklepIstw (SklepId, SklepTowId, StanMag) values (:S, :T, 5)"_s,
                       {{u"S"_s, sklep}, {u"T"_s, id}});
    }
    auto centrala = Konfiguracja(true, 0);
    Lista(*centrala);
    auto okno = Okno(*centrala);
    auto aktywny = [&](int id) {
        return Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, id}});
    };
    Idz(*okno, sieciowy);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        // The user agrees and then gets a second message with the refusal, after which the action
        // ends with EQORPrzerwanie. The exception must not leave the window busy, and the goods
        // stay active.
        EXPECT_THROW(okno->UsunElement(), EQORPrzerwanie);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_TRUE(odpowiedzi.Pytania[1].Tekst.endsWith(u"Nie można usunąć."_s));
    }
    EXPECT_FALSE(okno->CzyZajety());
    EXPECT_EQ(aktywny(sieciowy), 1);
    Idz(*okno, wlasny);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        okno->UsunElement();
        EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    }
    EXPECT_EQ(aktywny(wlasny), 0);
    // The configuration is local to this test while the list belongs to the fixture, so the window
    // and the list are released before the configuration goes out of scope.
    okno.reset();
    FLista.reset();
}

// Every filter control of the window lies whole inside it, beside no other control, and shows its text whole.
void SprawdzFiltry(QWidget& okno)
{
    for (const char* panel :
         {"PanFiltry", "PanGrupa", "PanProducent", "PanDostawca", "PanOdbiorca", "PanAsortyment"}) {
        auto* p = okno.findChild<QWidget*>(QString::fromLatin1(panel));
        ASSERT_NE(p, nullptr) << panel;
        // The supplier and recipient panels depend on the case, and the controls of a hidden panel
        // have no layout worth measuring.
        if (!p->isVisible())
            continue;
        QList<QWidget*> kontrolki;
        for (QWidget* k : p->findChildren<QWidget*>())
            if (k->isVisible() &&
                (qobject_cast<QLabel*>(k) != nullptr || qobject_cast<QAbstractButton*>(k) != nullptr ||
                 qobject_cast<QComboBox*>(k) != nullptr || qobject_cast<QLineEdit*>(k) != nullptr))
                kontrolki << k;
        for (QWidget* k : kontrolki) {
            SCOPED_TRACE(k->objectName().toStdString());
            // The position is translated to the window's coordinates for the first check. The
            // second uses the parent's own, because a control can lie inside the window and still
            // be cut off by its panel.
            const QRect r(k->mapTo(&okno, QPoint(0, 0)), k->size());
            EXPECT_TRUE(okno.rect().contains(r))
                << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            EXPECT_TRUE(k->parentWidget()->rect().contains(k->geometry()));
            // A line edit may hold a text longer than itself and scroll it, so the width check is
            // left to labels, buttons and combo boxes.
            if (qobject_cast<QLineEdit*>(k) == nullptr) {
                EXPECT_GE(k->width(), k->sizeHint().width());
            }
            // Geometry is relative to the parent, so rectangles can be compared between controls
            // of the same parent only.
            for (QWidget* inna : kontrolki)
                if (inna != k && inna->parentWidget() == k->parentWidget()) {
                    EXPECT_FALSE(k->geometry().intersects(inna->geometry()))
                        << inna->objectName().toStdString();
                }
        }
    }
}

TEST_P(WykazTowarowTest, TheFilterLinesFitA1280PixelScreenInEverySupplierModeWithNothingCut)
{
    UstawKonfiguracje(u"Wykazy"_s, u"Artykuly"_s, u"1"_s);
    // A long name, to show that the supplier's text cannot push the window beyond the screen.
    const int dostawca = Kontrahent(u"Przedsiębiorstwo Handlowo-Usługowe Zenit i Wspólnicy"_s);
    TMacSetOfIntegers dostawcy;
    dostawcy.Add(dostawca);
    struct TPrzypadek {
        const char* Opis;
        int Dostawca;
        bool Zbior;
        bool Centrala;
        int Sklep;
        bool Odbiorca;
    };
    const TPrzypadek przypadki[] = {
        {"no supplier", -1, false, false, 0, false},
        {"one supplier", dostawca, false, false, 0, false},
        {"a shop of a chain", dostawca, false, false, 3, false},
        {"head office", dostawca, false, true, 0, false},
        {"a set of suppliers", -1, true, false, 0, false},
        {"a supplier and a recipient", dostawca, false, false, 0, true},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto w = Konfiguracja(p.Centrala, p.Sklep);
        TDmQORListaTowarow& l = ListaDostawcy(*w, p.Dostawca, p.Zbior ? &dostawcy : nullptr);
        if (p.Odbiorca)
            l.UstawIdOdbiorcy(dostawca);
        auto okno = Okno(*w);
        EXPECT_FALSE(okno->PanArtykul->isHidden());
        // The minimum widths are checked before resizing: a larger minimum would override the 1280
        // asked for, and the filters would be measured in a wider window.
        EXPECT_LE(okno->minimumWidth(), 1280);
        EXPECT_LE(okno->minimumSizeHint().width(), 1280);
        okno->resize(1280, 800);
        okno->show();
        QApplication::processEvents();
        EXPECT_EQ(okno->width(), 1280);
        SprawdzFiltry(*okno);
        // A wide window keeps each filter line on one line of the panel: less than four lines' height in the
        // font the window got.
        okno->resize(1900, 800);
        QApplication::processEvents();
        EXPECT_LT(okno->PanFiltry->height(), 4 * okno->CbPodlegaMPP->sizeHint().height());
        SprawdzFiltry(*okno);
        okno.reset();
        FLista.reset();
    }
}

// Ctrl+E limits the list to the goods the spreadsheet names; a file that names none takes the limit away,
// and an import that fails leaves the filter the window shows in force.
TEST_P(WykazTowarowTest, TheSpreadsheetFilterLimitsTheListToTheGoodsFoundAndAFailedImportKeepsItsFilter)
{
    const int a = DodajTowar(u"A1"_s);
    const int b = DodajTowar(u"A2"_s);
    DodajTowar(u"A3"_s);
    TMacSetOfIntegers znalezione;
    znalezione.Add(a);
    znalezione.Add(b);
    bool blad = false;
    QString tytul;
    // Takes the place of the spreadsheet reader. It works on the local set and flag by reference,
    // so the test changes what the "file" holds between the key presses.
    TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers& wynik) {
        tytul = p.Tytul;
        EXPECT_EQ(p.RodzajImportu, 2);
        if (blad)
            throw EQORWDError(2001);
        wynik = znalezione;
        return true;
    });
    const auto sprzatnij = qScopeGuard([] { TImportXls::Zarejestruj({}); });
    auto okno = Okno(W());
    ASSERT_EQ(okno->GrDane->model()->rowCount(), 3);
    OknaTestowe::TOdpowiedzi odpowiedzi;
    OknaTestowe::Klawisz(okno.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(tytul, u"Filtr towarów z pliku Excel"_s);
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 2);

    blad = true;
    OknaTestowe::Klawisz(okno.get(), Qt::Key_E, Qt::ControlModifier);
    // The failed import shows one message. The reload that follows proves that the list still
    // holds the former goods, and not a half-changed filter hidden behind old rows.
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u) << "the failure is shown";
    okno->Odswiez(true);
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 2) << "the next reload keeps the goods the window showed";

    blad = false;
    znalezione.Clear();
    OknaTestowe::Klawisz(okno.get(), Qt::Key_E, Qt::ControlModifier);
    // A null pointer means no limit. An empty set left in force would instead hide all the goods.
    EXPECT_EQ(FLista->TylkoTowary, nullptr);
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 3);

    // The filter is the window's: the list its caller keeps shows every goods item when shown again.
    znalezione.Add(a);
    OknaTestowe::Klawisz(okno.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 1);
    okno.reset();
    EXPECT_EQ(FLista->TylkoTowary, nullptr);
    okno = Okno(W());
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 3);
}

// The tree keeps the width the user left it at: the reopened window shows it as stored.
TEST_P(WykazTowarowTest, TheReopenedWindowShowsTheTreeAtItsStoredWidth)
{
    {
        auto r = Ustawienia::Uzytkownika();
        r->remove(u"Wykazy/Towary"_s);
        r->setValue(u"Wykazy/Towary/DrzewkoZLewej"_s, 1);
        r->setValue(u"Wykazy/Towary/SzerokoscDrzewka"_s, 333);
        r->sync();
    }
    auto okno = Okno(W());
    QApplication::processEvents();
    // The stored 333 lies within the bounds of the width limit, so it must come back unchanged.
    // Events are processed first, so that the splitter has its final sizes.
    EXPECT_EQ(okno->PanAsortymenty->width(), 333);
    if (qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
        okno->grab().save(QDir::temp().filePath(u"wykaz_drzewko.png"_s));
    // The width the user drags the splitter to is the one kept.
    okno->Splitter->setSizes({280, okno->Splitter->width() - 285});
    // The width is taken from the splitter when the settings are saved, so the 333 stored at the
    // start is replaced by 280.
    okno->ZapiszUstawienia();
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(u"Wykazy/Towary/SzerokoscDrzewka"_s).toInt(), 280);
}

} // namespace

namespace
{

// The chooser a card keeps its goods list for, shown again after its first showing changed what the list's
// settings windows change and was cancelled: a context filter from "Filtrowanie listy" (its button rebuilt
// as the window's controls are brought up to date) and the tree dropped in "Konfiguracja kolumn wykazu".
// The second showing opens with both and chooses.
TEST_P(WykazTowarowTest, TheChooserShownAgainAfterItsSettingsChangedOpensWithThemAndChooses)
{
    {
        // Settings left by another test could hide the tree or restore a filter, so the group is
        // cleared before the first showing.
        auto r = Ustawienia::Uzytkownika();
        r->remove(u"Wykazy/Towary"_s);
        r->sync();
    }
    TFmQORFiltryKontekstowe::Zarejestruj();
    const auto bezFiltrow = qScopeGuard([] { TDmQORListaElementow::UstawEdycjeFiltrow({}); });
    const int towar = DodajTowar(u"A1"_s);
    DodajTowar(u"B2"_s);
    TDmQORListaTowarow& l = Lista(W());
    // The handler runs while WybierzElement waits in its modal window. The two settings windows
    // are modal as well, so each gets its own handler just before the key that opens it.
    OknaTestowe::PodczasOkna<TOkno>([](TOkno& okno) {
        ASSERT_TRUE(okno.CzyPokazDrzewko());
        OknaTestowe::PodczasOkna<TFmQORFiltryKontekstowe>([](TFmQORFiltryKontekstowe& filtry) {
            ASSERT_FALSE(filtry.Wiersze().isEmpty());
            TFmQORFiltrKontekstowy& wiersz = *filtry.Wiersze().front();
            wiersz.EdTekst->setText(u"A1"_s);
            // Setting the text from code does not count as the user's edit, so the change is
            // reported to the filter row by hand.
            wiersz.ZmianaKontrolki(wiersz.EdTekst);
            filtry.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        OknaTestowe::Klawisz(&okno, Qt::Key_F9);
        OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([](TFmQORKonfiguracjaKolumn& ustawienia) {
            ustawienia.CbDrzewkoAsPoLewej->setCurrentIndex(0);
            ustawienia.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        OknaTestowe::Klawisz(&okno, Qt::Key_F8, Qt::ControlModifier);
        EXPECT_FALSE(okno.CzyPokazDrzewko());
        EXPECT_NE(okno.FPFiltryKontekstowe->GetCloseButton(0), nullptr);
        EXPECT_EQ(okno.GrDane->model()->rowCount(), 1);
        // Cancelling the chooser refuses the choice of goods, not the settings made in it: the
        // context filter stays on the list, and the second showing has to start with it.
        B(okno, "Anuluj").DoClick();
    });
    int id = -1;
    EXPECT_FALSE(l.WybierzElement(nullptr, &id));
    ASSERT_EQ(l.FiltryKontekstowe.size(), 1u);

    // Tells whether the second handler ran at all; if no window had appeared, its checks would
    // have been passed over unnoticed.
    bool pokazane = false;
    OknaTestowe::PodczasOkna<TOkno>([&pokazane](TOkno& okno) {
        pokazane = true;
        EXPECT_FALSE(okno.CzyPokazDrzewko());
        EXPECT_NE(okno.FPFiltryKontekstowe->GetCloseButton(0), nullptr);
        EXPECT_EQ(okno.GrDane->model()->rowCount(), 1);
        if (qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
            okno.grab().save(QDir::temp().filePath(u"wybor_towaru_ponownie.png"_s));
        B(okno, "OK").DoClick();
    });
    // The filter leaves A1 as the one row, so pressing OK without moving must return its id.
    EXPECT_TRUE(l.WybierzElement(nullptr, &id));
    EXPECT_TRUE(pokazane);
    EXPECT_EQ(id, towar);
}

} // namespace
