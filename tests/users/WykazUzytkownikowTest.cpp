// The user list window offscreen on both engines: caption, filters reloading only on a change, the rights
// behind its actions, a cashier at a till refused before any question, and the contractor window's choice
// of its employee's user through the program's start-up.

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/QORWDError.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "tests/users/WyborJednegoWiersza.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzNaSklep.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORUzNaSklep.h"
#include "users/RejestracjaUzytkownikow.h"
#include "users/ui/FmQORFormularzUzytkownika.h"
#include "users/ui/FmQORWykazUzytkownikow.h"
#include "users/ui/RejestracjaOkienUzytkownikow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

// The tests open the user list window, work its filters, buttons and actions as an operator would,
// and compare the result with recorded message boxes and database rows. SetUp saves one active and
// one inactive user and creates the list; Otworz then builds a new window on whatever list and
// filters the test has set, so these are prepared before it is called. The window's actions work
// on the list's current row, which ZnajdzElement moves. Chooser windows are registered for the
// whole program, so a test that registers one for roles or contractors puts an empty one back at
// its end.
class WykazUzytkownikowTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        // Without this the users would be saved even after the base fixture had skipped the test.
        if (IsSkipped())
            return;
        // Boxes are recorded as "k: t [f]" and answered with the value Odpowiedz has at that
        // moment.
        TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& k, int f) {
            Pytania << k + u": "_s + t + u" ["_s + QString::number(f) + u']';
            return Odpowiedz;
        });
        Jan = Zapisany(u"JAN"_s);
        // Together with the test's own user this makes two active users and one inactive: the
        // default list finds 2 rows, the one with every status 3.
        Byly = Zapisany(u"BYLY"_s, [](TDmQORUzytkownik& u) { u.UstawAktywny(false); });
        Lista = TDmQORWDBase::Utworz<TDmQORListaUzytkownikow>(nullptr, Wykazy.get());
    }
    void TearDown() override
    {
        // The window was built on a plain pointer to the list, so it is released first. The
        // message handler goes before the fixture whose address it holds.
        Okno.reset();
        Lista.reset();
        TxTools::UstawObslugeMsgBox({});
        UzytkownikBazaTest::TearDown();
    }
    void Otworz(int tryb)
    {
        // The old window is destroyed before its successor is built, so two never share the list.
        Okno.reset();
        Okno = std::make_unique<TFmQORWykazUzytkownikow>(nullptr, Lista.get(), tryb);
        Okno->Przygotuj(true);
        Okno->show();
        QApplication::setActiveWindow(Okno.get());
        Okno->GrDane->setFocus();
        Okno->UstawStanKontrolek();
    }
    TDmQORWDBase::TModul<TDmQORListaUzytkownikow> Lista{nullptr, {}};
    std::unique_ptr<TFmQORWykazUzytkownikow> Okno;
    QStringList Pytania;
    // 6 lets an action go ahead and 7 declines it.
    int Odpowiedz = 6;
    int Jan = -1, Byly = -1;
};

TEST_P(WykazUzytkownikowTest, FiltryITytul)
{
    Otworz(TDmQORListaElementow::TrybWyboruWielu);
    EXPECT_EQ(Okno->windowTitle(), u"Wybierz użytkowników / znaleziono: 2"_s);
    EXPECT_EQ(Okno->CbFiltrKtorzy->count(), 5) << "no chain's head office: no shop item";
    EXPECT_TRUE(Okno->EdSklep->isHidden());
    EXPECT_EQ(Okno->CbTylkoPracujacyNaKasix7->text(), u"Tylko pracujący na Kasix7 / MM"_s);
    const TMSections& sekcje = Okno->Header->GetSections();
    ASSERT_EQ(sekcje.GetCount(), 5) << "a plain list has no shop columns";
    for (int i = 0; i < sekcje.GetCount(); ++i)
        EXPECT_EQ(sekcje.GetItem(i)->GetTitleAlignment(), Qt::AlignCenter) << i;
    EXPECT_EQ(Okno->CbTylkoPracujacyNaKasix7->layoutDirection(), Qt::RightToLeft) << "caption left of the box";
    if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
        Okno->grab().save(katalog + u"/wykaz_uzytkownikow.png"_s);

    // The status in force sends the focus back without reloading; another one reloads.
    Okno->CbFiltrAktywni->setCurrentIndex(0);
    Okno->AkceptujKontrolke(Okno->CbFiltrAktywni);
    EXPECT_EQ(Okno->windowTitle(), u"Wybierz użytkowników / znaleziono: 2"_s);
    // Index 2 lets in the inactive BYLY as well, so the title goes from 2 to 3. Choosing the index
    // is not enough for the test: AkceptujKontrolke is what carries it into FiltrAktywni.
    Okno->CbFiltrAktywni->setCurrentIndex(2);
    Okno->AkceptujKontrolke(Okno->CbFiltrAktywni);
    EXPECT_EQ(Lista->FiltrAktywni, 2);
    EXPECT_EQ(Okno->windowTitle(), u"Wybierz użytkowników / znaleziono: 3"_s);
    Okno->CbFiltrKtorzy->setCurrentIndex(1);
    Okno->AkceptujKontrolke(Okno->CbFiltrKtorzy);
    EXPECT_EQ(Lista->FiltrKtorzy, 1);
    EXPECT_EQ(Okno->windowTitle(), u"Wybierz użytkowników / znaleziono: 1"_s) << "the test's own user";
    Okno->CbTylkoPracujacyNaKasix7->setChecked(true);
    Okno->AkceptujKontrolke(Okno->CbTylkoPracujacyNaKasix7);
    EXPECT_TRUE(Lista->TylkoPracujacyNaKasix7);

    // A who filter the caller fixed is not offered at all.
    EXPECT_FALSE(Okno->CbFiltrKtorzy->isHidden());
    Lista->MoznaZmieniacFiltrKtorzy = false;
    // The flag changes after the window has been shown, so the control has to be adjusted again
    // for it to show. The label must be hidden along with the box.
    Okno->DostosujKontrolke(Okno->CbFiltrKtorzy);
    EXPECT_TRUE(Okno->CbFiltrKtorzy->isHidden());
    EXPECT_TRUE(Okno->LblFiltrKtorzy2->isHidden());
}

TEST_P(WykazUzytkownikowTest, AkcjeIPrawa)
{
    // BYLY is inactive, so the filter has to be widened before the window reads the list, or the
    // row would not be found.
    Lista->FiltrAktywni = 2;
    Otworz(TDmQORListaElementow::TrybPrzegladania);
    ASSERT_TRUE(Lista->ZnajdzElement(Byly, -1));
    EXPECT_TRUE(Okno->CzyMoznaPrzywrocic());
    EXPECT_FALSE(Okno->CzyMoznaUsunac());
    // The answer is no, so the question must appear and Aktywny must stay 0.
    Odpowiedz = 7;
    EXPECT_FALSE(Okno->PrzywrocElement());
    EXPECT_EQ(Pytania.last(), u"Użytkownicy: Czy na pewno chcesz przywrócić tego użytkownika? [292]"_s);
    EXPECT_EQ(Tekst(u"select Aktywny from Uzytkownik where UzId = :U"_s, {{u"U"_s, Byly}}), u"0"_s);

    // A cashier logged on at a till: 2921 before any question.
    {
        // The lock covers each insert and the PobierzAutoId after it, so that no other thread's
        // insert comes between them and changes the id read.
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(u"insert into Kasa (Numer, Nazwa, Stanowisko) values (1, 'Kasa 1', 'ST')"_s);
        const int kasa = Baza().PobierzAutoId();
        Baza().ExecSQL(
            u"insert into Dok (TypDok, Aktywny, Opcja3, Data, DataDod, Param3, Param4) values (70, 1, 0, "
            "'2026-01-10 00:00:00', '2026-01-10 00:00:00', 3600, 7200)"_s);
        const int dok = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into DokKasa (DokId, KasaId) values (:D, :K)"_s,
                       {{u"D"_s, dok}, {u"K"_s, kasa}});
        // Jan is tied to the till in two steps: this row with RodzajPow 1 points at the Dok row,
        // and DokKasa points from there to the till.
        Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 1, :D)"_s,
                       {{u"U"_s, Jan}, {u"D"_s, dok}});
    }
    ASSERT_TRUE(Lista->ZnajdzElement(Jan, -1));
    // The restore question is still recorded, so it is cleared for the empty check below. The
    // answer goes back to 6, so that a refusal cannot be the effect of a declined question.
    Pytania.clear();
    Odpowiedz = 6;
    // Zero stays if nothing is thrown, so a deletion that goes through fails the comparison with
    // 2921.
    int kod = 0;
    try {
        Okno->UsunElement();
    } catch (const EQORWDError& e) {
        kod = e.MacCode();
    }
    EXPECT_EQ(kod, 2921);
    EXPECT_TRUE(Pytania.isEmpty());

    // Without right 0 the window only lists and chooses.
    Prawa({60});
    Otworz(TDmQORListaElementow::TrybPrzegladania);
    ASSERT_TRUE(Lista->ZnajdzElement(Jan, -1));
    EXPECT_FALSE(Okno->CzyMoznaDodac());
    EXPECT_FALSE(Okno->CzyMoznaUsunac());
    EXPECT_FALSE(Okno->CzyMoznaPokazacSzczegoly());
}

TEST_P(WykazUzytkownikowTest, KontrahentWybieraUzytkownikaLubBrakPowiazania)
{
    ZarejestrujOknaUzytkownikow();
    // A reference to the registered service itself, so clearing the service at the end of the test
    // empties this too.
    const auto& wybierz = TUslugiFormularzaKontrahenta::Biezace().WybierzUzytkownika;
    ASSERT_TRUE(bool(wybierz));
    // The service shows a modal window and returns only when that closes, so the closing is queued
    // first and runs from the window's own event loop. An id of -1 leaves the current row alone.
    const auto zamknij = [](int wynik, int id) {
        QTimer::singleShot(0, [wynik, id] {
            auto* okno = qobject_cast<TFmQORWykazUzytkownikow*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            // The window opens with every status listed, which is what lets the inactive BYLY be
            // chosen below.
            EXPECT_EQ(okno->Uzytkownicy().FiltrAktywni, 2);
            if (id >= 0)
                okno->Uzytkownicy().ZnajdzElement(id, -1);
            okno->done(wynik);
        });
    };
    // The three ways to close give three different results: OK the chosen user's id,
    // WynikWszystkie -1 for no link, and cancelling an empty optional. The caller can thus tell
    // dropping the link from leaving it as it was.
    zamknij(TDmQORListaElementow::WynikOK, Byly);
    EXPECT_EQ(wybierz(Wykazy.get(), Jan, u"Brak powiązania"_s), std::optional<int>(Byly));
    zamknij(TDmQORListaElementow::WynikWszystkie, -1);
    EXPECT_EQ(wybierz(Wykazy.get(), Jan, u"Brak powiązania"_s), std::optional<int>(-1));
    zamknij(TDmQORListaElementow::WynikAnuluj, -1);
    EXPECT_EQ(wybierz(Wykazy.get(), Jan, u"Brak powiązania"_s), std::nullopt);
    // The windows stay this test's own: other tests run without them.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaUzytkownikow>({});
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaRol>({});
    TUslugiFormularzaKontrahenta::Biezace().WybierzUzytkownika = {};
}

TEST_P(WykazUzytkownikowTest, PrzyciskiSchowka)
{
    ZarejestrujUslugiUzytkownikow();
    // UprawnieniaZRoli 1 makes role 20 dictate the rights of its users; role 21 further down has 0
    // and does not.
    Baza().ExecSQL(
        u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, UprawnieniaZRoli) values (20, 0, 'DYKTUJE', 1, 1)"_s);
    const int zRoli = Zapisany(u"ZROLI"_s, [](TDmQORUzytkownik& u) { u.UstawRole(20); });
    // Right 7 is the marker of this test: where it turns up later shows whether a paste took
    // place.
    Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, 7)"_s, {{u"U"_s, Jan}});
    Otworz(TDmQORListaElementow::TrybPrzegladania);
    TMStatusButtonBar* bar = Okno->PodajStatBar();
    const auto przycisk = [bar](const char* nazwa) -> TMStatusButton& {
        return bar->ButtonByName(QString::fromLatin1(nazwa));
    };
    // The buttons' state is worked out by this call, so it is repeated after each change of row or
    // of what is held.
    Okno->ModyfikujPrzyciski(bar);
    EXPECT_TRUE(przycisk("UprDoSchowka").GetVisible());
    EXPECT_FALSE(przycisk("UprZeSchowka").GetVisible()) << "nothing held yet";

    ASSERT_TRUE(Lista->ZnajdzElement(Jan, -1));
    EXPECT_TRUE(Okno->ObsluzPrzycisk(&przycisk("UprDoSchowka"), true, true));
    EXPECT_TRUE(
        Pytania.last().startsWith(u"Informacja: Skopiowano do schowka uprawnienia użytkownika: JAN"_s));
    Okno->ModyfikujPrzyciski(bar);
    EXPECT_TRUE(przycisk("UprZeSchowka").GetVisible());
    EXPECT_TRUE(przycisk("UprZeSchowka").GetEnabled());
    // A user whose role dictates its rights: shown but not enabled, and the action refuses too.
    ASSERT_TRUE(Lista->ZnajdzElement(zRoli, -1));
    Okno->ModyfikujPrzyciski(bar);
    EXPECT_FALSE(przycisk("UprZeSchowka").GetEnabled());
    // The count is taken before the attempt instead of being assumed zero, so the test proves just
    // that the paste changed nothing.
    const QString przed =
        Tekst(u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = 7"_s, {{u"U"_s, zRoli}});
    Okno->ObsluzPrzycisk(&przycisk("UprZeSchowka"), true, true);
    EXPECT_EQ(Tekst(u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = 7"_s, {{u"U"_s, zRoli}}),
              przed);

    // The toolbar of a user with none stored: nothing to copy.
    ASSERT_TRUE(Lista->ZnajdzElement(Jan, -1));
    // The toolbar is held apart from the rights: Jan's rights are still held from the earlier
    // copy, yet the toolbar's paste button stays hidden because this copy found nothing.
    Okno->ObsluzPrzycisk(&przycisk("PasekNarzDoSchowka"), true, true);
    EXPECT_TRUE(Pytania.last().startsWith(u"Brak danych do kopiowania: "_s));
    Okno->ModyfikujPrzyciski(bar);
    EXPECT_FALSE(przycisk("PasekNarzZeSchowka").GetVisible());

    // Into the users of a chosen role: not into a role that dictates its rights, and a role list that fails
    // to open ends the action quietly.
    Baza().ExecSQL(
        u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, UprawnieniaZRoli) values (21, 0, 'ZWYKLA', 1, 0)"_s);
    const int czlonek = Zapisany(u"CZLONEK"_s, [](TDmQORUzytkownik& u) { u.UstawRole(21); });
    // Each registration replaces the one before, so the same action meets role 20, then a window
    // that cannot be created, then role 21.
    Wybieraj<TDmQORListaRol>(20);
    Pytania.clear();
    EXPECT_FALSE(Okno->WklejUprawnieniaRoli());
    EXPECT_EQ(Pytania, QStringList{u"Uprawnienia definiowane w roli użytkownika: Wybrana rola ma zdefiniowane "
                                   "uprawnienia - które są przypisane dla użytkowników.\nAby zmienić te "
                                   "uprawnienia należy wejść w edycję roli. [48]"_s});
    // The error is thrown while the window is being made, before there is anything to choose. The
    // action must return false without a message.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaRol>(
        [](TDmQORListaElementow&, int) -> std::unique_ptr<TOknoWykazu> { throw EQORWDError(2801); });
    Pytania.clear();
    EXPECT_FALSE(Okno->WklejUprawnieniaRoli());
    EXPECT_TRUE(Pytania.isEmpty());
    Wybieraj<TDmQORListaRol>(21);
    EXPECT_TRUE(Okno->WklejUprawnieniaRoli());
    // The rights copied from Jan are still held, so the member of role 21 receives right 7 exactly
    // once.
    EXPECT_EQ(Tekst(u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = 7"_s, {{u"U"_s, czlonek}}),
              u"1"_s);
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaRol>({});
}

TEST_P(WykazUzytkownikowTest, UzytkownicyNaSklepy)
{
    ZarejestrujUslugiUzytkownikow();
    int sklep = -1;
    {
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values ('Sklep Rynek', 'R')"_s);
        sklep = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:S)"_s, {{u"S"_s, sklep}});
    }
    auto u = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
    u->UstawIdentyfikator(u"OLA"_s);
    u->UstawSklepId(sklep);
    const int ola = u->Zapisz();
    // The shop users' list is kept in the fixture's handle for the plain list, so Otworz and the
    // same window class serve both. The window tells them apart through CzyUzytkownicyNaSklepy.
    TDmQORWDBase::TModul<TDmQORListaUzytkownikow> naSklepy =
        TDmQORWDBase::Utworz<TDmQORListaUzNaSklep>(nullptr, Wykazy.get());
    Lista = std::move(naSklepy);
    Otworz(TDmQORListaElementow::TrybPrzegladania);
    EXPECT_TRUE(Okno->CzyUzytkownicyNaSklepy());
    EXPECT_EQ(Okno->PodajKluczWykazu(), u"UzytkownicyNaSklepy"_s);
    // The users saved in SetUp are not shop users, so OLA is the only row and the current one for
    // the deletion below.
    ASSERT_EQ(Lista->PodajIlosc(), 1);
    EXPECT_EQ(Lista->Query->FieldByName(u"NazwaSklepu"_s).GetAsString(), u"Sklep Rynek"_s);
    TMStatusButtonBar* bar = Okno->PodajStatBar();
    Okno->ModyfikujPrzyciski(bar);
    EXPECT_TRUE(bar->ButtonByName(u"KopiujNaSklepy"_s).GetVisible());

    // The shop's only user: warned first; No changes nothing.
    Odpowiedz = 7;
    EXPECT_FALSE(Okno->UsunElement());
    EXPECT_EQ(Pytania.last(),
              u"Użytkownicy: Nie wykryto ani jednego aktywnego użytkownika, praca na sklepie nie "
              "będzie możliwa! Czy chcesz kontynuować? [308]"_s);
    EXPECT_EQ(Tekst(u"select Aktywny from UzNaSklep where UzNSId = :U"_s, {{u"U"_s, ola}}), u"1"_s);
    Odpowiedz = 6;
    EXPECT_TRUE(Okno->UsunElement());
    EXPECT_EQ(Tekst(u"select Aktywny from UzNaSklep where UzNSId = :U"_s, {{u"U"_s, ola}}), u"0"_s);
    // The deletion also leaves a change entry that carries the user's id; for id 5 the last one
    // would read 140:5: with nothing after the second colon.
    EXPECT_EQ(ZmianyTabeli(26).last(), u"140:%1:"_s.arg(ola));

    // Tab settings copied here are a shop user's: a plain user list does not offer them.
    Lista->FiltrAktywni = 2;
    Otworz(TDmQORListaElementow::TrybPrzegladania);
    ASSERT_TRUE(Lista->ZnajdzElement(ola, -1));
    // The bar belongs to the window that Otworz has just replaced, so it has to be fetched anew.
    bar = Okno->PodajStatBar();
    Okno->ObsluzPrzycisk(&bar->ButtonByName(u"NarzedziaDoSchowka"_s), true, true);
    Okno->ModyfikujPrzyciski(bar);
    EXPECT_TRUE(bar->ButtonByName(u"NarzedziaZeSchowka"_s).GetVisible());
    // Head office imposing the users still lets its shop users take tab settings.
    Okno->UzytkownicyZCentrali = true;
    Okno->ModyfikujPrzyciski(bar);
    EXPECT_TRUE(bar->ButtonByName(u"NarzedziaZeSchowka"_s).GetVisible());
    EXPECT_FALSE(bar->ButtonByName(u"NarzedziaDoSchowka"_s).GetEnabled());
    // The copied tab settings are still held here, so the button is hidden because of the kind of
    // list and not for want of content.
    Lista = TDmQORWDBase::Utworz<TDmQORListaUzytkownikow>(nullptr, Wykazy.get());
    Otworz(TDmQORListaElementow::TrybPrzegladania);
    Okno->ModyfikujPrzyciski(Okno->PodajStatBar());
    EXPECT_FALSE(Okno->PodajStatBar()->ButtonByName(u"NarzedziaZeSchowka"_s).GetVisible());
    EXPECT_FALSE(Okno->PodajStatBar()->ButtonByName(u"KopiujNaSklepy"_s).GetVisible());
}

TEST_P(WykazUzytkownikowTest, CentralaFiltrujeUzytkownikowSklepu)
{
    // A shop is a contractor row plus a Sklep row with the same id, so the name shown in the
    // filter comes from the contractor.
    const auto sklep = [this](const QString& nazwa) {
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values (:N, :N)"_s, {{u"N"_s, nazwa}});
        const int id = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:S)"_s, {{u"S"_s, id}});
        return id;
    };
    const int a = sklep(u"Sklep A"_s);
    const int b = sklep(u"Sklep B"_s);
    const int ola = Zapisany(u"OLA"_s);
    TDmQORUzytkownik::PowiazZeSklepem(Baza(), Jan, a);
    TDmQORUzytkownik::PowiazZeSklepem(Baza(), ola, b);
    // The list made in SetUp predates the head office setting, so it is dropped and a new one is
    // created once the setting is in place.
    Lista.reset();
    UstawCentrale();
    Lista = TDmQORWDBase::Utworz<TDmQORListaUzytkownikow>(nullptr, Wykazy.get());
    Otworz(TDmQORListaElementow::TrybPrzegladania);
    EXPECT_FALSE(Okno->EdSklep->isHidden());
    EXPECT_EQ(Okno->EdSklep->text(), u"<nie wybrano>"_s);
    // One item more than the 5 seen without a head office: the shop item.
    EXPECT_EQ(Okno->CbFiltrKtorzy->count(), 6);
    // The walk moves the list's current row and leaves it on the last one. Sorting makes the
    // comparisons independent of the order of the list.
    const auto identyfikatory = [this] {
        QStringList wynik;
        for (int i = 0; i < Lista->PodajIlosc(); ++i) {
            Lista->UstawPozycje(i);
            wynik << Lista->PodajIdentyfikator();
        }
        wynik.sort();
        return wynik;
    };
    const QStringList wszyscy = identyfikatory();
    ASSERT_TRUE(wszyscy.contains(u"OLA"_s) && wszyscy.contains(u"JAN"_s));
    // The registered window picks shop B as soon as the filter button opens it. Only OLA is linked
    // to B, so JAN has to disappear.
    Wybieraj<TDmQORListaKontrahentow>(b);
    Okno->SbFiltrGrupaClick();
    EXPECT_EQ(identyfikatory(), QStringList{u"OLA"_s});
    EXPECT_EQ(Okno->EdSklep->text(), u"Sklep B"_s);
    // With -1 the chooser finds nothing and answers WynikAnuluj, so here cancelling clears the
    // shop that was chosen before.
    Wybieraj<TDmQORListaKontrahentow>(-1);
    Okno->SbFiltrGrupaClick();
    EXPECT_EQ(identyfikatory(), wszyscy) << "no choice lifts the filter";
    EXPECT_EQ(Okno->EdSklep->text(), u"<nie wybrano>"_s);
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
}

// Head office takes the users only by its own key: a group that names goods alone leaves the users to the
// shop, in the list and in the user window, and the key takes them away from both.
TEST_P(WykazUzytkownikowTest, UzytkownicyCentraliTylkoZKlucza)
{
    const QString grupa = u"KontrolaCentralna"_s;
    Baza().ZapiszWartoscKonfiguracji(grupa, u"WymianaZCentrala"_s, u"1"_s);
    Baza().ZapiszWartoscKonfiguracji(grupa, u"ZarzTowK"_s, u"1"_s);
    // The pass without the key has to come first, because the second pass adds ZarzUzytK and
    // nothing removes it.
    for (bool centrala : {false, true}) {
        if (centrala)
            Baza().ZapiszWartoscKonfiguracji(grupa, u"ZarzUzytK"_s, u"1"_s);
        // The settings were written straight to the database, so the groups are read again before
        // a window is opened on them.
        Wykazy->WczytajWszystkieGrupy();
        Otworz(TDmQORListaElementow::TrybPrzegladania);
        ASSERT_TRUE(Lista->ZnajdzElement(Jan, -1));
        EXPECT_EQ(Okno->CzyMoznaDodac(), !centrala);
        EXPECT_EQ(Okno->CzyMoznaUsunac(), !centrala);
        auto u = Wczytany(Jan);
        // Declared after the user it edits, so the form is destroyed first.
        TFmQORFormularzUzytkownika okno(nullptr, u.get());
        EXPECT_EQ(okno.CzyMoznaZapisac(), !centrala);
    }
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(WykazUzytkownikowTest);
