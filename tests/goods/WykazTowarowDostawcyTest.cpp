/*
 * Checks the window listing the goods linked to a contractor as supplier, recipient or producer,
 * or imposed on a chain's shop. The fixture writes contractors, shops and links by SQL, builds a
 * list and its window over a chosen configuration, and presses buttons through the window's own
 * handler. Results are read back both from the list and from the tables. Windows and questions
 * that would block are answered by callbacks or planned answers, which must be set up before the
 * button is pressed. The window uses the list and the list uses the configuration, so they are
 * released in that order.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/OknoWykazu.h"
#include "framework/Postep.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "goods/ui/FmQORWykazTowarowDostawcy.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QSettings>
#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using TOknoTowarowKontrahenta = TFmQORWykazTowarowDostawcy;
using TOdpowiedzi = OknaTestowe::TOdpowiedzi;

// Results of a question box, in the form in which TOdpowiedzi takes its planned answers.
constexpr int OdpTak = 6;
constexpr int OdpNie = 7;
constexpr int OdpAnuluj = 2;

// The chooser of target shops: it answers OK with the shops it was given, less those the test takes away.
class TWyborSklepow : public TOknoWykazu
{
public:
    explicit TWyborSklepow(TDmQORListaElementow& lista) : FLista(lista) {}
    // The row count goes to a static member because the chooser belongs to the code under test,
    // and the test holds no pointer to it.
    void Przygotuj(bool) override
    {
        FLista.Wczytaj();
        Wiersze = FLista.PodajIlosc();
    }
    // Nothing is shown and the call returns at once. With Odznacz empty, the answer is the whole
    // selection that was handed in through UstawBlokady.
    int ShowModal() override
    {
        for (int id : Odznacz)
            FZaznaczone.Remove(-1, id);
        return Anulowanie ? TDmQORListaElementow::WynikAnuluj : TDmQORListaElementow::WynikOK;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    // The marked shops arrive here from the code under test and are copied, so ShowModal can take
    // some away without touching the caller's set.
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords& zaznaczone) override
    {
        FZaznaczone = zaznaczone;
    }
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }

    // The factory creates the window in the middle of the operation, so the test steers it through
    // statics. They keep their values between cases: a test that sets Anulowanie has to set it
    // back.
    static inline std::vector<int> Odznacz;
    static inline bool Anulowanie = false;
    static inline int Wiersze = -1;

private:
    TDmQORListaElementow& FLista;
    TMacSetOfCoords FZaznaczone;
};

// Progress that asks to stop once the given number of checks has been made.
class TPostepDoPrzerwania : public TPostep
{
public:
    // The number is how many checks pass before the stop. With 3 the counter goes 2, 1, 0 and the
    // fourth check brings it to -1, which asks to stop. Checks made before the copying starts do
    // not use it up.
    explicit TPostepDoPrzerwania(int sprawdzen) : FSprawdzen(sprawdzen) {}
    void UstawTekst1(const QString& t) override
    {
        // The flag is set by the first line that starts with "Powielanie" and never cleared, so
        // later lines about single shops do not end the counting.
        Linie << t;
        FPowielanie = FPowielanie || t.startsWith(u"Powielanie"_s);
    }
    void UstawTekst2(const QString& t) override { Linie << t; }
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    // Only the copying to shops is stopped; the list's reloads run through.
    bool CzyPrzerwac() override { return FPowielanie && --FSprawdzen < 0; }
    // There is no second thread here, so the code runs directly in the caller's.
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    QStringList Linie;

private:
    int FSprawdzen;
    bool FPowielanie = false;
};

// Holds one window at a time, together with the list and the chain configuration it works on. The
// helpers below act on that current window, so Okno has to be called before Nacisnij, Wiersze or
// Idz.
class WykazTowarowDostawcyTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        if (IsSkipped())
            return;
        // No message box waits for a user: those a case does not plan are answered by their default.
        FOdpowiedzi = std::make_unique<TOdpowiedzi>();
        // The modules open their windows through a registry, so the goods windows are registered
        // before any case presses a button that needs one.
        ZarejestrujOknaTowarow();
        ZPrawami({8, 13, 26, 154, 296, 297});
        FDostawca = Kontrahent(u"Hurtownia Zenit"_s);
        // The ids are collected in the order of insertion, and the tests compare them with results
        // sorted by TowId. The price 4.5 is looked for later as the purchase price of new links.
        for (const char* kod : {"A1", "B2", "C3"})
            FTowary.push_back(DodajTowar(QString::fromLatin1(kod), {{u"CenaEw"_s, 4.5}}));
    }
    void TearDown() override
    {
        // The window goes first, then its list, and the configuration last, as each works on the
        // next one. The registrations in between are program-wide and would otherwise reach the
        // following case.
        FOkno.reset();
        FLista.reset();
        TUslugiFormularzaKontrahenta::Przywroc();
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        UstawWykonawcePostepu({});
        FSiec.reset();
        FOdpowiedzi.reset();
        FormularzeSlownikowTest::TearDown();
    }
    int Kontrahent(const QString& nazwa)
    {
        // All three role flags are set, so one contractor can serve as supplier, recipient and
        // producer in the same case.
        Baza().ExecSQL(
            u"insert into Kontrahent (Nazwa, Dostawca, Odbiorca, Producent) values (:N, 1, 1, 1)"_s,
            {{u"N"_s, nazwa}});
        // The id belongs to the latest insert, so no other insert may come between the two
        // statements.
        return Baza().PobierzAutoId();
    }
    int Sklep(const QString& nazwa)
    {
        // A shop is a contractor with a row in Sklep under the same id, and here that id serves as
        // the shop number too.
        const int id = Kontrahent(nazwa);
        Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:S, :S)"_s, {{u"S"_s, id}});
        return id;
    }
    // The configuration of a chain's head office, or of its shop 3, on the user's connection.
    TDmQORWDWykazy& Siec(bool centrala)
    {
        // The installation settings are needed only while the configuration module is created and
        // loaded. They are removed straight afterwards, so that a configuration created later does
        // not take itself for part of a chain.
        auto instalacja = Ustawienia::Instalacji();
        instalacja->setValue(centrala ? u"Instalacja/CentralaSieci"_s : u"Instalacja/LiczbaSklepowSieci"_s,
                             centrala ? QVariant(true) : QVariant(5));
        instalacja->sync();
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, centrala ? u"0"_s : u"3"_s);
        // This replaces the previous module, so a window or list still working on the old one has
        // to be released before Siec is called.
        FSiec = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        FSiec->WczytajWszystkieGrupy();
        instalacja->remove(u"Instalacja/CentralaSieci"_s);
        instalacja->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        instalacja->sync();
        return *FSiec;
    }
    TDmQORWDWykazy& Centrala() { return Siec(true); }
    TOknoTowarowKontrahenta& Okno(int rola, int kontrId, TDmQORWDWykazy* wykazy = nullptr,
                                  TDmQORKontrahent* odbiorca = nullptr)
    {
        // The old window must be destroyed before the assignment below replaces the list it shows.
        // Arguments are evaluated earlier still: in Okno(..., &Centrala()) the new configuration
        // is already made when this line runs.
        FOkno.reset();
        // Without a configuration of its own the window gets W(), the ordinary one that is not a
        // head office.
        FLista = UtworzListeTowarowKontrahenta(wykazy != nullptr ? wykazy : &W(), rola, kontrId);
        FOkno = PrzygotujWykazTowarowKontrahenta(*FLista, odbiorca);
        FOkno->show();
        FOkno->GrDane->setFocus();
        // Events raised by showing the window are handled first, and then the state of the buttons
        // is computed explicitly, so the checks do not depend on when the window would do it.
        QApplication::processEvents();
        FOkno->UstawStanKontrolek();
        return *FOkno;
    }
    // Presses a button of the bar as its key does.
    bool Nacisnij(const char* nazwa)
    {
        // The focus is put back on the grid before each press. The result tells whether the window
        // handled the button, so false is the expected answer for one that is hidden or not
        // allowed.
        FOkno->GrDane->setFocus();
        return FOkno->ObsluzPrzycisk(&FOkno->PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)), true,
                                     true);
    }
    std::vector<int> Wiersze()
    {
        // These are the ids held by the list module, not the table's contents, so comparing them
        // with Idy shows whether the list was reloaded after a write.
        TMacSetOfIntegers idy;
        FLista->PodajWszystkieId(idy);
        return idy.Values();
    }
    void Idz(int towId)
    {
        // A failed assertion leaves only this helper, not the calling test. The list finds the
        // item first, and then the grid's row is set to the list's position.
        ASSERT_TRUE(FLista->ZnajdzElement(towId, -1));
        FOkno->GrDane->SetRow(FLista->PodajPozycje());
    }
    // The goods chooser, the real goods list window: it offers `oferowane` and returns the goods marked.
    void WybierzWOknieTowarow(std::vector<int>* oferowane, std::vector<int> wybrane)
    {
        // This only plans the answer; the button pressed next opens the window. The callback
        // therefore keeps its own copy of the ids to mark, while the offered ids are written
        // through the pointer, whose vector must still exist then.
        OknaTestowe::PodczasOkna<TFmQORWykazTowarow>([oferowane, wybrane](TFmQORWykazTowarow& okno) {
            TMacSetOfIntegers idy;
            okno.PodajListe()->PodajWszystkieId(idy);
            *oferowane = idy.Values();
            for (int id : wybrane)
                okno.PodajZaznaczone().Add(-1, id);
            // An empty choice stands for Cancel, so a test cannot use this helper to confirm with
            // nothing marked.
            okno.done(wybrane.empty() ? TDmQORListaElementow::WynikAnuluj : TDmQORListaElementow::WynikOK);
        });
    }
    std::vector<int> Idy(const QString& sql, const QVariantMap& p)
    {
        // The query has to return a column named TowId, and the order of the result is left to its
        // order by clause.
        std::vector<int> wynik;
        auto q = Otworz(sql, p);
        for (; !q->GetEof(); q->Next())
            wynik.push_back(q->FieldByName(u"TowId"_s).GetAsInteger());
        return wynik;
    }
    std::vector<int> Narzucone(int sklep)
    {
        // Only links of FDostawca are read; goods imposed on the shop from another supplier do not
        // appear.
        return Idy(u"select TowId from SklepNarzDost where SklepId = :S and KontrId = :K order by TowId"_s,
                   {{u"S"_s, sklep}, {u"K"_s, FDostawca}});
    }
    void Narzuc(int sklep, std::initializer_list<int> towary)
    {
        // An imposed link comes with the shop's supplier lock, so both rows are written. Tests of
        // removing rely on the lock being there from the start.
        for (int t : towary) {
            Baza().ExecSQL(u"insert into SklepNarzDost (SklepId, TowId, KontrId) values (:S, :T, :K)"_s,
                           {{u"S"_s, sklep}, {u"T"_s, t}, {u"K"_s, FDostawca}});
            Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId, BlokDostawcow) values (:S, :T, 1)"_s,
                           {{u"S"_s, sklep}, {u"T"_s, t}});
        }
    }
    static QColor Kolor(TOknoTowarowKontrahenta& okno)
    {
        // The relation is shown by the grid's background, which is read from the palette, so no
        // painting is needed.
        return okno.GrDane->palette().color(QPalette::Base);
    }

    // Stays in place for the whole case, while a test that plans or counts questions creates its
    // own object in an inner scope.
    std::unique_ptr<TOdpowiedzi> FOdpowiedzi;
    int FDostawca = -1;
    std::vector<int> FTowary;
    // These three are declared from the configuration up to the window, so that even without
    // TearDown the window would be destroyed first.
    TDmQORWDBase::TModul<TDmQORWDWykazy> FSiec;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FLista;
    std::unique_ptr<TOknoTowarowKontrahenta> FOkno;
};

TRELVO_NA_OBU_SILNIKACH(WykazTowarowDostawcyTest);

TEST_P(WykazTowarowDostawcyTest, TheContractorWindowsButtonsShowTheGoodsOfTheRole)
{
    const int a = FTowary[0], b = FTowary[1];
    for (int t : {a, b}) {
        Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s,
                       {{u"K"_s, FDostawca}, {u"T"_s, t}});
        Baza().ExecSQL(u"insert into Odbiorca (KontrId, TowId) values (:K, :T)"_s,
                       {{u"K"_s, FDostawca}, {u"T"_s, t}});
    }
    // Only one item gets the producer, while two are linked to the supplier and recipient roles.
    // The differing counts in the titles show that each role reads its own relation.
    Baza().ExecSQL(u"update Towar set Producent = :K where TowId = :T"_s, {{u"K"_s, FDostawca}, {u"T"_s, a}});
    struct TPrzypadek {
        int Rodzaj;
        const char* Etykieta;
        const char* Tytul;
        QColor Kolor;
    };
    const TPrzypadek przypadki[] = {
        {RolaDostawcy, "Dostawca:", "Lista towarów dostawcy / znaleziono: 2", Qt::white},
        {RolaOdbiorcy, "Odbiorca:", "Lista towarów odbiorcy / znaleziono: 2", QColor(255, 255, 250)},
        {RolaProducenta, "Producent:", "Lista towarów producenta / znaleziono: 1", QColor(255, 255, 224)},
    };
    // The contractor is named by his stored name, a natural person's too, to a user without right 268.
    Baza().ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId = :K"_s, {{u"K"_s, FDostawca}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    Baza().OdswiezDaneUzytkownika(false);
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &W());
    kontrahent->Wczytaj(FDostawca);
    // The stored settings are removed first, so the check at the end proves that these windows
    // wrote them.
    Ustawienia::Uzytkownika()->remove(u"Wykazy/TowaryDostawcy"_s);
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Rodzaj);
        bool pokazane = false;
        OknaTestowe::PodczasOkna<TOknoTowarowKontrahenta>([&](TOknoTowarowKontrahenta& okno) {
            pokazane = true;
            // The guard closes the window on every way out of the callback; without it the modal
            // call below would not return.
            const auto zamknij = qScopeGuard([&] { okno.done(2); });
            EXPECT_EQ(okno.LblDostawca->text().toStdString(), p.Etykieta);
            EXPECT_EQ(okno.StDostawca->text(), u"Hurtownia Zenit"_s);
            EXPECT_EQ(okno.windowTitle().toStdString(), p.Tytul);
            EXPECT_EQ(Kolor(okno), p.Kolor);
            TDmQORListaTowarow& l = *okno.PodajListeTowarow();
            EXPECT_EQ(l.Tryb, 11);
            EXPECT_FALSE(l.TrybEdytowalny);
            // Exactly one of the three contractor ids is filled, the one of the role, and the
            // other two stay at -1. For a producer, for example, IdProducenta is the contractor
            // while supplier and recipient are -1.
            EXPECT_EQ(l.PodajIdDostawcy(), p.Rodzaj == RolaDostawcy ? FDostawca : -1);
            EXPECT_EQ(l.IdProducenta, p.Rodzaj == RolaProducenta ? FDostawca : -1);
            EXPECT_EQ(l.PodajIdOdbiorcy(), p.Rodzaj == RolaOdbiorcy ? FDostawca : -1);
            EXPECT_EQ(okno.PodajDostawcaTryb(), p.Rodzaj == RolaDostawcy ? 1 : 0);
            // The very same contractor object is expected for a recipient, not another one loaded
            // with the same id.
            EXPECT_EQ(okno.FOdbiorca, p.Rodzaj == RolaOdbiorcy ? kontrahent.get() : nullptr);
            // Not a head office: the supplier line alone, and F5, F6 do nothing.
            EXPECT_EQ(okno.PanFiltry->height(), 33);
            EXPECT_TRUE(okno.CbRodzaj->isHidden());
            EXPECT_TRUE(okno.CbSklep->isHidden());
            // F9 filters on the whole list, Ctrl+F9 on the sort column.
            EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Kontekst"_s).GetText(), u"Kontekst - nazwa"_s);
            EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"KontekstKol"_s).GetText(), u"Kontekst"_s);
            okno.GrDane->setFocus();
            for (const char* b : {"Rodzaj", "Sklep", "Powiel"})
                EXPECT_FALSE(okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(QString::fromLatin1(b)),
                                                 true, true))
                    << b;
        });
        // This blocks until the callback planned above calls done. The flag then shows that the
        // window really opened, as otherwise none of the checks inside would have run.
        TUslugiFormularzaKontrahenta::Biezace().PokazTowaryKontrahenta(&W(), *kontrahent, p.Rodzaj);
        EXPECT_TRUE(pokazane);
    }
    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(u"Wykazy/TowaryDostawcy"_s);
    EXPECT_FALSE(r->allKeys().isEmpty());
}

TEST_P(WykazTowarowDostawcyTest, AnUnknownContractorShowsOneErrorAndQuestionMarks)
{
    // Created before the window, so that it catches the error raised while the contractor is being
    // loaded. The count of one guards against the same error being repeated for the caption and
    // for the title.
    TOdpowiedzi odpowiedzi;
    TOknoTowarowKontrahenta& okno = Okno(RolaProducenta, 987654);
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(okno.StDostawca->text(), u"???"_s);
    EXPECT_EQ(okno.windowTitle(), u"Lista towarów producenta / znaleziono: 0"_s);
}

TEST_P(WykazTowarowDostawcyTest, AHeadOfficeWithShopsChoosesTheRelationAndTheShop)
{
    // Shop B is created first and so has the lower id. Finding Sklep A at the top of the box
    // therefore proves sorting by name.
    const int sklepB = Sklep(u"Sklep B"_s);
    const int sklepA = Sklep(u"Sklep A"_s);
    Narzuc(sklepA, {FTowary[0]});
    Narzuc(sklepB, {FTowary[1], FTowary[2]});
    // The ordinary link is to the third item, which is not imposed on shop A. The starting list
    // can thus be told from the shop's list by its contents.
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s,
                   {{u"K"_s, FDostawca}, {u"T"_s, FTowary[2]}});
    TOknoTowarowKontrahenta& okno = Okno(RolaDostawcy, FDostawca, &Centrala());
    int wczytania = 0;
    // Counts the openings of the list from here on; the first load has already taken place in
    // Okno.
    FLista->OnPoOtwarciu = [&](TDmQORListaElementow&, bool) { ++wczytania; };
    EXPECT_EQ(okno.PanFiltry->height(), 81);
    ASSERT_EQ(okno.CbSklep->count(), 2);
    EXPECT_EQ(okno.CbSklep->itemText(0), u"Sklep A"_s);
    EXPECT_EQ(FLista->IdSklepuDostawcy, sklepA);
    EXPECT_EQ(okno.CbRodzaj->currentIndex(), 0);
    EXPECT_FALSE(okno.CbSklep->isEnabled());
    EXPECT_EQ(Kolor(okno), QColor(Qt::white));
    EXPECT_EQ(Wiersze(), std::vector<int>{FTowary[2]});

    // One choice in a box, followed by the relation, shop, number of reloads, rows and colour
    // expected after it.
    struct TKrok {
        QComboBox* Lista;
        int Pozycja;
        int Tryb;
        int Sklep;
        int Wczytan;
        std::vector<int> Wiersze;
        QColor Kolor;
    };
    // The steps build on each other. The second repeats the first and must not reload. The third
    // changes only the shop. The fourth moves to the next relation, keeps shop B and finds nothing
    // there.
    const TKrok kroki[] = {
        {okno.CbRodzaj, 1, 2, sklepA, 1, {FTowary[0]}, QColor(255, 224, 224)},
        {okno.CbRodzaj, 1, 2, sklepA, 0, {FTowary[0]}, QColor(255, 224, 224)},
        {okno.CbSklep, 1, 2, sklepB, 1, {FTowary[1], FTowary[2]}, QColor(255, 224, 224)},
        {okno.CbRodzaj, 2, 3, sklepB, 1, {}, QColor(224, 255, 224)},
    };
    for (const TKrok& k : kroki) {
        SCOPED_TRACE(k.Pozycja);
        wczytania = 0;
        // Setting the index is only the first half; the window takes the choice over in
        // AkceptujKontrolke, which the test calls for the control concerned.
        k.Lista->setCurrentIndex(k.Pozycja);
        okno.AkceptujKontrolke(k.Lista);
        EXPECT_EQ(okno.PodajDostawcaTryb(), k.Tryb);
        EXPECT_EQ(FLista->IdSklepuDostawcy, k.Sklep);
        EXPECT_EQ(wczytania, k.Wczytan);
        EXPECT_EQ(Wiersze(), k.Wiersze);
        EXPECT_EQ(Kolor(okno), k.Kolor);
        EXPECT_TRUE(okno.CbSklep->isEnabled());
    }
    // The shop's information is only read: neither adding, removing, pasting nor copying to shops.
    okno.UstawStanKontrolek();
    EXPECT_FALSE(okno.CzyDodawanieDostepne());
    EXPECT_FALSE(okno.CzyUsuwanieDostepne());
    TMStatusButtonBar& bar = *okno.PodajStatBar();
    EXPECT_FALSE(bar.ButtonByName(u"Wklej"_s).GetVisible());
    EXPECT_FALSE(bar.ButtonByName(u"Powiel"_s).GetVisible());
    EXPECT_TRUE(bar.ButtonByName(u"Kopiuj"_s).GetVisible());
    EXPECT_TRUE(Nacisnij("Rodzaj"));
    // The button opened the drop-down list of the box, which is closed again so that the popup
    // does not stay open into the teardown.
    okno.CbRodzaj->hidePopup();
}

TEST_P(WykazTowarowDostawcyTest, InsAndDelWriteTheLinkOfTheRoleAndTheChooserLeavesOutLinkedGoods)
{
    const int a = FTowary[0], b = FTowary[1], c = FTowary[2];
    const int sklep = Sklep(u"Sklep A"_s);
    // One relation to write: the role, whether it goes through a shop of a head office, and the
    // query that reads the stored links back.
    struct TPrzypadek {
        const char* Opis;
        int Rola;
        bool WSklepie;
        QString Odczyt;
    };
    const TPrzypadek przypadki[] = {
        {"supplier", RolaDostawcy, false, u"select TowId from Dostawca where KontrId = :K order by TowId"_s},
        {"recipient", RolaOdbiorcy, false, u"select TowId from Odbiorca where KontrId = :K order by TowId"_s},
        {"producer", RolaProducenta, false, u"select TowId from Towar where Producent = :K order by TowId"_s},
        {"imposed in a shop", RolaDostawcy, true,
         u"select TowId from SklepNarzDost where KontrId = :K order by TowId"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TOknoTowarowKontrahenta& okno = Okno(p.Rola, FDostawca, p.WSklepie ? &Centrala() : nullptr);
        // Index 1 of the relation box selects the goods imposed on the shop. The only shop is
        // already the current one.
        if (p.WSklepie) {
            okno.CbRodzaj->setCurrentIndex(1);
            okno.AkceptujKontrolke(okno.CbRodzaj);
        }
        std::vector<int> oferowane;
        // A cancelled chooser writes nothing.
        WybierzWOknieTowarow(&oferowane, {});
        ASSERT_TRUE(Nacisnij("Ins"));
        EXPECT_EQ(Wiersze(), std::vector<int>{});
        WybierzWOknieTowarow(&oferowane, {a, b});
        ASSERT_TRUE(Nacisnij("Ins"));
        // Nothing was linked yet, so all three goods are offered. In the next round a and b are
        // linked and only c remains.
        EXPECT_EQ(oferowane, (std::vector<int>{a, b, c}));
        EXPECT_EQ(Idy(p.Odczyt, {{u"K"_s, FDostawca}}), (std::vector<int>{a, b}));
        EXPECT_EQ(Wiersze(), (std::vector<int>{a, b}));
        WybierzWOknieTowarow(&oferowane, {c});
        ASSERT_TRUE(Nacisnij("Ins"));
        EXPECT_EQ(oferowane, std::vector<int>{c});
        if (p.Rola == RolaDostawcy && !p.WSklepie) {
            // The purchase price of each new supplier link comes from the goods' CenaEw, which
            // SetUp wrote as 4.5. Three links were added in two rounds, so three rows match.
            EXPECT_EQ(Liczba(u"select count(*) from Dostawca where KontrId = :K and CenaZak = 4.5"_s,
                             {{u"K"_s, FDostawca}}),
                      3);
        }
        if (p.WSklepie) {
            // Imposing an item on the shop also sets its supplier lock, once for each of the three
            // added goods.
            EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where SklepId = :S and BlokDostawcow <> 0"_s,
                             {{u"S"_s, sklep}}),
                      3);
        }

        Idz(b);
        {
            // No keeps the link; Yes drops it (in a shop, the only supplier's lock goes as well).
            TOdpowiedzi odpowiedzi({OdpNie});
            ASSERT_TRUE(Nacisnij("Del"));
            ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
            EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 0x124);
        }
        EXPECT_EQ(Idy(p.Odczyt, {{u"K"_s, FDostawca}}), (std::vector<int>{a, b, c}));
        // The row is looked up again, so that the second deletion does not depend on where the
        // refused one left the cursor.
        Idz(b);
        {
            // The second answer is used only in the shop case, where b has no other imposed
            // supplier and a further question asks about its lock.
            TOdpowiedzi odpowiedzi({OdpTak, OdpTak});
            ASSERT_TRUE(Nacisnij("Del"));
            ASSERT_EQ(odpowiedzi.Pytania.size(), p.WSklepie ? 2u : 1u);
            if (p.WSklepie) {
                EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, u"Jedyny dostawca"_s);
                EXPECT_EQ(odpowiedzi.Pytania[1].Flagi, 0x123);
            }
        }
        EXPECT_EQ(Idy(p.Odczyt, {{u"K"_s, FDostawca}}), (std::vector<int>{a, c}));
        EXPECT_EQ(Wiersze(), (std::vector<int>{a, c}));
        if (p.WSklepie) {
            EXPECT_EQ(
                Liczba(
                    u"select count(*) from SklepFlagi where SklepId = :S and TowId = :T and BlokDostawcow <> 0"_s,
                    {{u"S"_s, sklep}, {u"T"_s, b}}),
                0);
        }
        // The window and list are released here, because the next round may call Centrala(), which
        // replaces the configuration before Okno gets to release them. The links are deleted as
        // well, so each role starts from an empty list.
        FOkno.reset();
        FLista.reset();
        Baza().ExecSQL(u"delete from Dostawca"_s);
        Baza().ExecSQL(u"delete from Odbiorca"_s);
        Baza().ExecSQL(u"delete from SklepNarzDost"_s);
        Baza().ExecSQL(u"update Towar set Producent = null"_s);
    }
}

TEST_P(WykazTowarowDostawcyTest, RemovingIsRefusedByTheHeadOfficesLocksAndTheRecipientsPrices)
{
    const int a = FTowary[0], b = FTowary[1], c = FTowary[2];
    for (int t : {a, b, c}) {
        Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s,
                       {{u"K"_s, FDostawca}, {u"T"_s, t}});
        Baza().ExecSQL(u"insert into Odbiorca (KontrId, TowId) values (:K, :T)"_s,
                       {{u"K"_s, FDostawca}, {u"T"_s, t}});
    }
    // A shop of a chain, where head office's goods carry its locks.
    TDmQORWDWykazy& sklep = Siec(false);
    Baza().ExecSQL(u"update Towar set CKU = 'C' || Kod"_s);
    // Each kind of lock is put on a different item: a gets the lock of suppliers, b the lock of
    // changes. This shows which of the two stops which removal.
    Baza().ExecSQL(u"update Towar set BlokDostawcow = 1 where TowId = :T"_s, {{u"T"_s, a}});
    Baza().ExecSQL(u"update Towar set BlokZmian = 1 where TowId = :T"_s, {{u"T"_s, b}});
    {
        TOknoTowarowKontrahenta& okno = Okno(RolaDostawcy, FDostawca, &sklep);
        Idz(a);
        // The supplier lock refuses the removal with an error.
        EXPECT_EQ(KodBledu([&] { okno.UsunElement(); }), 2869);
        Idz(b);
        TOdpowiedzi odpowiedzi({OdpNie});
        // The lock of changes does not stop the removal of a supplier link, so it gets as far as
        // the question. The answer is No, which keeps the row for the recipient checks below.
        EXPECT_EQ(KodBledu([&] { okno.UsunElement(); }), 0);
    }
    // The discount and the fixed price are kept apart, on a and c, because each has its own
    // refusal text. The two parameters are switched on before the recipient's window is opened.
    Baza().ExecSQL(u"update Odbiorca set RabatTow = -5 where TowId = :T"_s, {{u"T"_s, a}});
    Baza().ExecSQL(u"update Odbiorca set StalaCena = 10 where TowId = :T"_s, {{u"T"_s, c}});
    sklep.PodajParametr(227)->SetValue(u"1"_s);
    sklep.PodajParametr(228)->SetValue(u"1"_s);
    auto odbiorca = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &sklep);
    odbiorca->Wczytaj(FDostawca);
    TOknoTowarowKontrahenta& okno = Okno(RolaOdbiorcy, FDostawca, &sklep, odbiorca.get());
    Idz(b);
    // The same item b that could be removed from a supplier is refused for a recipient, now with a
    // different error.
    EXPECT_EQ(KodBledu([&] { okno.UsunElement(); }), 2864);
    struct TPrzypadek {
        int Towar;
        QString Tekst;
    };
    const TPrzypadek przypadki[] = {
        {a,
         u"Nie można usunąć towaru ponieważ na ten towar jest ustalony rabat z odbiorcą.\n\nNależy najpierw "
         "usunąć stałe ceny / rabaty dla takiego towaru u odbiorcy.\n"_s},
        {c, u"Nie można usunąć towaru ponieważ na ten towar jest ustalona stała cena z odbiorcą.\n\nNależy "
            "najpierw usunąć stałe ceny / rabaty dla takiego towaru u odbiorcy.\n"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        Idz(p.Towar);
        // The planned Yes must not matter: a single message with the reason appears, UsunElement
        // returns false and no link is deleted, as the final count of three confirms.
        TOdpowiedzi odpowiedzi({OdpTak});
        EXPECT_FALSE(okno.UsunElement());
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, p.Tekst);
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 0x30);
    }
    EXPECT_EQ(Liczba(u"select count(*) from Odbiorca where KontrId = :K"_s, {{u"K"_s, FDostawca}}), 3);
}

TEST_P(WykazTowarowDostawcyTest, PastingComparesTheListsAndDropsAndAddsInOneStep)
{
    const int a = FTowary[0], b = FTowary[1], c = FTowary[2];
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s,
                   {{u"K"_s, FDostawca}, {u"T"_s, a}});
    TOknoTowarowKontrahenta& okno = Okno(RolaDostawcy, FDostawca);
    // Reads the table and not the list on screen, so that a paste is judged by what was really
    // stored.
    auto dostawcy = [&] {
        return Idy(u"select TowId from Dostawca where KontrId = :K order by TowId"_s, {{u"K"_s, FDostawca}});
    };
    {
        TOdpowiedzi odpowiedzi;
        ASSERT_TRUE(Nacisnij("Kopiuj"));
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Skopiowano listę"_s);
    }
    {
        TOdpowiedzi odpowiedzi;
        // The clipboard holds the list just copied, so both differences are zero and the box only
        // reports that nothing changes.
        ASSERT_TRUE(Nacisnij("Wklej"));
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(
            odpowiedzi.Pytania[0].Tekst,
            u"Nowych towarów, których nie ma na liście: 0,\r\ndotychczasowych towarów, których nie ma wśród "
            "nowych: 0.\r\nBrak zmian."_s);
    }
    // Compared with the current list of a alone, these two are new and a is missing among them,
    // which gives the counts 2 and 1 in the question.
    TMacSetOfIntegers inne;
    inne.Add(b);
    inne.Add(c);
    FLista->KopiujDoSchowka(inne);
    // The order matters, as each round starts from a alone. Cancel changes nothing. No adds to the
    // list and gives a, b, c, after which the extra links are deleted. Yes clears first and leaves
    // b and c.
    for (int odpowiedz : {OdpAnuluj, OdpNie, OdpTak}) {
        SCOPED_TRACE(odpowiedz);
        if (odpowiedz == OdpTak)
            FLista->KopiujDoSchowka(inne);
        TOdpowiedzi odpowiedzi({odpowiedz});
        ASSERT_TRUE(Nacisnij("Wklej"));
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 0x23);
        if (odpowiedz == OdpAnuluj) {
            EXPECT_EQ(
                odpowiedzi.Pytania[0].Tekst,
                u"Nowych towarów, których nie ma na liście: 2,\r\ndotychczasowych towarów, których nie ma "
                "wśród nowych: 1.\r\nCzy przed dodaniem nowych towarów wyczyścić listę?"_s);
            EXPECT_EQ(dostawcy(), std::vector<int>{a});
        } else if (odpowiedz == OdpNie) {
            EXPECT_EQ(dostawcy(), (std::vector<int>{a, b, c}));
            Baza().ExecSQL(u"delete from Dostawca where TowId <> :T"_s, {{u"T"_s, a}});
            // The rows were deleted past the window, so the list is refreshed before the next
            // paste compares against it.
            okno.Odswiez(true);
        } else {
            EXPECT_EQ(dostawcy(), (std::vector<int>{b, c}));
        }
    }
    EXPECT_EQ(Wiersze(), (std::vector<int>{b, c}));
    // Text that is not a copied list is refused with an error before anything is compared or
    // written.
    QApplication::clipboard()->setText(u"nie lista"_s);
    EXPECT_EQ(KodBledu([&] { Nacisnij("Wklej"); }), 2893);

    // A failed addition leaves the old links: the dropping and the adding are one transaction.
    Baza().ExecSQL(u"alter table Towar rename column CenaEw to CenaEwX"_s);
    TMacSetOfIntegers nowe;
    nowe.Add(a);
    FLista->KopiujDoSchowka(nowe);
    TOdpowiedzi odpowiedzi({OdpTak});
    EXPECT_THROW(Nacisnij("Wklej"), std::exception);
    EXPECT_EQ(dostawcy(), (std::vector<int>{b, c}));
}

TEST_P(WykazTowarowDostawcyTest, CopyingAShopsListToOtherShopsKeepsTheShopsDoneBeforeAStop)
{
    const int a = FTowary[0], b = FTowary[1], c = FTowary[2];
    const int sklepA = Sklep(u"Sklep A"_s);
    const int sklepB = Sklep(u"Sklep B"_s);
    const int sklepC = Sklep(u"Sklep C"_s);
    // Shop A is the source. Shop B shares one item with it and shop C none, so the copy has to
    // drop goods as well as add them.
    Narzuc(sklepA, {a, b});
    Narzuc(sklepB, {b, c});
    Narzuc(sklepC, {c});
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
        [](TDmQORListaElementow& lista, int) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TWyborSklepow>(lista);
        });
    int sprawdzen = 0;
    QStringList linie;
    // Replaces the progress window for the copying. The allowed number of checks is captured by
    // reference, so each press below uses the value assigned just before it.
    UstawWykonawcePostepu(
        [&](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem& operacja) {
            TPostepDoPrzerwania postep(sprawdzen);
            // A stop ends the operation with an exception, which the progress run takes as stopped.
            const auto zapisz = qScopeGuard([&] { linie += postep.Linie; });
            operacja(postep);
            return true;
        });
    TOknoTowarowKontrahenta& okno = Okno(RolaDostawcy, FDostawca, &Centrala());
    okno.CbRodzaj->setCurrentIndex(1);
    okno.AkceptujKontrolke(okno.CbRodzaj);
    okno.UstawStanKontrolek();
    EXPECT_TRUE(okno.PodajStatBar()->ButtonByName(u"Powiel"_s).GetVisible());

    // Cancel in the shop chooser writes nothing but keeps the answer about the locks.
    TWyborSklepow::Anulowanie = true;
    {
        TOdpowiedzi odpowiedzi({OdpTak});
        ASSERT_TRUE(Nacisnij("Powiel"));
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 0x123);
    }
    EXPECT_TRUE(okno.CzyZdejmujeBlokady());
    // The chooser offers two of the three shops, because the source shop is left out.
    EXPECT_EQ(TWyborSklepow::Wiersze, 2);
    EXPECT_EQ(Narzucone(sklepB), (std::vector<int>{b, c}));

    // Three checks per shop pass: shop B is done, the stop comes before C's.
    TWyborSklepow::Anulowanie = false;
    sprawdzen = 3;
    {
        TOdpowiedzi odpowiedzi({OdpNie});
        ASSERT_TRUE(Nacisnij("Powiel"));
        // The answer kept from the cancelled attempt was Yes, and the question now carries the
        // flags 0x23 where the first one had 0x123.
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 0x23);
    }
    EXPECT_FALSE(okno.CzyZdejmujeBlokady());
    EXPECT_EQ(Narzucone(sklepA), (std::vector<int>{a, b}));
    // Shop B had b and c. After the copy it has exactly the source's a and b, so c was dropped and
    // a added.
    EXPECT_EQ(Narzucone(sklepB), (std::vector<int>{a, b}));
    EXPECT_EQ(Narzucone(sklepC), std::vector<int>{c});
    EXPECT_TRUE(linie.contains(u"Powielanie listy sklepu Sklep A na inne sklepy"_s));
    // The line about shop C was already shown, so the stop came while C was being handled, and
    // still nothing of C was changed.
    EXPECT_TRUE(linie.contains(u"Sklep C - analiza sytuacji..."_s));

    // A limit far above what the run needs lets the same copy reach the end, and shop C gets the
    // source's list as well.
    sprawdzen = 100;
    {
        TOdpowiedzi odpowiedzi({OdpNie});
        ASSERT_TRUE(Nacisnij("Powiel"));
    }
    EXPECT_EQ(Narzucone(sklepC), (std::vector<int>{a, b}));
}

TEST_P(WykazTowarowDostawcyTest, OnlyShownColumnsAreFetchedAndTheirRightsCount)
{
    struct TPrzypadek {
        std::vector<int> Prawa;
        std::vector<const char*> Pokazane;
        quint64 Grupy;
        bool Zmiana;
    };
    // Turns group numbers into a mask with one bit each: {0, 21} gives 1 + 2097152 = 2097153.
    auto bity = [](std::initializer_list<int> grupy) {
        quint64 b = 0;
        for (int g : grupy)
            b |= quint64(1) << g;
        return b;
    };
    // The first two cases show the same columns and differ only in rights. Without rights 13 and
    // 26 the groups 4, 10 and 17 are left out of the query, although their columns are visible,
    // while group 21 stays.
    const TPrzypadek przypadki[] = {
        {{13, 26}, {"Marza", "CenaEw", "IloscZBlokada", "Kategoria"}, bity({0, 4, 10, 17, 21}), true},
        {{}, {"Marza", "CenaEw", "IloscZBlokada", "Kategoria"}, bity({0, 21}), true},
        // Columns that need no group change nothing to fetch.
        {{}, {"TowId", "Stawka"}, bity({0}), false},
    };
    for (const TPrzypadek& p : przypadki) {
        // The rights are set before the window is created, so that the window and its list are
        // built with them.
        ZPrawami(p.Prawa);
        TOknoTowarowKontrahenta& okno = Okno(RolaDostawcy, FDostawca);
        for (const char* pole : p.Pokazane)
            okno.Header->GetSections().Find(QString::fromLatin1(pole))->SetVisible(true);
        // The first call reports whether the set of fetched groups changed; the second finds
        // nothing new and returns false, so showing the same columns again gives no cause to
        // reload.
        EXPECT_EQ(okno.PrzygotujKolumnyZapytania(), p.Zmiana);
        EXPECT_EQ(FLista->KolumnyWyniku, p.Grupy);
        EXPECT_FALSE(okno.PrzygotujKolumnyZapytania());
        // Without right 26 the stock's button is gone and does nothing.
        okno.UstawStanKontrolek();
        const bool stany = std::find(p.Prawa.begin(), p.Prawa.end(), 26) != p.Prawa.end();
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Magazyn"_s).GetVisible(), stany);
        if (!stany) {
            EXPECT_FALSE(Nacisnij("Magazyn"));
        }
    }
    // The column settings need the list windows' right 156.
    EXPECT_FALSE(Nacisnij("Kolumny"));
    ZPrawami({156});
    // A new window is opened after right 156 has been granted, rather than reusing the one built
    // without it.
    Okno(RolaDostawcy, FDostawca);
    bool otwarte = false;
    OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([&](TFmQORKonfiguracjaKolumn& d) {
        otwarte = true;
        d.done(2);
    });
    EXPECT_TRUE(Nacisnij("Kolumny"));
    EXPECT_TRUE(otwarte);
}

TEST_P(WykazTowarowDostawcyTest,
       TheOnlySuppliersLockGoesOnYesStaysOnNoAndCancelOrAnotherImposedSupplierKeepIt)
{
    const int t = FTowary[0];
    const int inny = Kontrahent(u"Hurtownia Orion"_s);
    // Answers for the two possible questions, how many questions are expected, and whether the
    // link and the lock remain afterwards.
    struct TPrzypadek {
        const char* Opis;
        bool InnyNarzucony;
        std::vector<int> Odpowiedzi;
        size_t Pytan;
        bool LinkZostaje;
        bool BlokadaZostaje;
    };
    // The first Yes confirms removing the link and the second answer decides about the lock.
    // Cancel there also withdraws the first Yes, so the link stays. With another imposed supplier
    // the second question is not asked and the lock stays.
    const TPrzypadek przypadki[] = {
        {"yes", false, {OdpTak, OdpTak}, 2, false, false},
        {"no", false, {OdpTak, OdpNie}, 2, false, true},
        {"cancel", false, {OdpTak, OdpAnuluj}, 2, true, true},
        {"another imposed supplier", true, {OdpTak}, 1, false, true},
    };
    int numer = 0;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // Each round gets a new shop with a number in its name, so links and locks of earlier
        // rounds do not count in its checks.
        const int sklep = Sklep(u"Sklep "_s + QString::number(++numer));
        Narzuc(sklep, {t});
        if (p.InnyNarzucony)
            Baza().ExecSQL(u"insert into SklepNarzDost (SklepId, TowId, KontrId) values (:S, :T, :K)"_s,
                           {{u"S"_s, sklep}, {u"T"_s, t}, {u"K"_s, inny}});
        TOknoTowarowKontrahenta& okno = Okno(RolaDostawcy, FDostawca, &Centrala());
        okno.CbRodzaj->setCurrentIndex(1);
        okno.AkceptujKontrolke(okno.CbRodzaj);
        // The shops of earlier rounds are still in the box, so the current one is found by its
        // name and not by a fixed position.
        okno.CbSklep->setCurrentIndex(okno.CbSklep->findText(u"Sklep "_s + QString::number(numer)));
        okno.AkceptujKontrolke(okno.CbSklep);
        ASSERT_EQ(Wiersze(), std::vector<int>{t});
        Idz(t);
        {
            TOdpowiedzi odpowiedzi(p.Odpowiedzi);
            Nacisnij("Del");
            ASSERT_EQ(odpowiedzi.Pytania.size(), p.Pytan);
            if (p.Pytan == 2) {
                EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, u"Jedyny dostawca"_s);
            }
        }
        // The other supplier's link is not counted here, so an empty result is right even where
        // that link still stands.
        EXPECT_EQ(Narzucone(sklep), p.LinkZostaje ? std::vector<int>{t} : std::vector<int>{});
        EXPECT_EQ(
            Liczba(
                u"select count(*) from SklepFlagi where SklepId = :S and TowId = :T and BlokDostawcow <> 0"_s,
                {{u"S"_s, sklep}, {u"T"_s, t}}),
            p.BlokadaZostaje ? 1 : 0);
        // Released at the end of the round, because the next call of Centrala() replaces the
        // configuration that this window and list work on.
        FOkno.reset();
        FLista.reset();
    }
}

} // namespace
