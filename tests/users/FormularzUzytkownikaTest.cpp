// The user edit window offscreen on both engines: a new user typed through its controls, saved with F2 and
// shown again; what the window shows and allows for each kind of record and right; the tills, warehouses and
// supervised shops grids; the status bar and the speed buttons' actions; the checks before saving; and the
// contractor window opening it through the program's start-up.

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/ui/FmQORDBZmianaHasla.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "tests/users/WyborJednegoWiersza.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzNaSklep.h"
#include "users/QORSchowek.h"
#include "users/RejestracjaUzytkownikow.h"
#include "users/ui/FmQORFormularzUzytkownika.h"
#include "users/ui/RejestracjaOkienUzytkownikow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// Drives the user edit window through its controls and checks both the window and what reaches the
// database. SetUp replaces the message box and the two password windows with handlers that note
// each call in a list and answer from a field, so nothing waits for an operator. The helpers put
// rows in by SQL, build unsaved records, open the window on a record and pass changes to the
// window's own handlers. A test sets the answers first, acts, then compares the lists, the record
// and a fresh read. Parameters and rights are set before the window that depends on them is
// opened.
class FormularzUzytkownikaTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be asked about
        // here; otherwise the lines below would go on for a test that is not to run.
        if (IsSkipped())
            return;
        ZarejestrujUslugiUzytkownikow();
        // The handler gets the text first and the caption second, but notes them as caption, flags
        // and text joined by "|", e.g. "Uwaga|64|Aby wkleić...". One string then checks what was
        // said and how it was asked.
        TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& k, int f) {
            Komunikaty << k + u'|' + QString::number(f) + u'|' + t;
            return Odpowiedz;
        });
        // Each request for a new password is noted as "identifier:context". The contexts met in
        // these tests are 1 when a new user is saved, 2 for the emergency change and 3 for the
        // prepaid password.
        TQORBazaDanych::UstawOknoZmianyHasla(
            [this](TQORBazaDanych&, const QString& ident, TQORKontekstZmianyHasla k) {
                Hasla << ident + u':' + QString::number(k);
                return Haslo;
            });
        // Stands in for the window that asks for the operator's own password again. The default
        // answer is the test database's password, so service operations pass unless a test sets
        // another answer or none.
        TQORBazaDanych::UstawOknoHasla([this](TQORBazaDanych&, int rodzaj) {
            Serwisowe << rodzaj;
            return HasloSerwisowe;
        });
    }
    // The handlers are kept outside the fixture and hold its pointer. They are emptied before the
    // fixture goes, or a later message or password request would call into a destroyed object.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        TQORBazaDanych::UstawOknoZmianyHasla({});
        TQORBazaDanych::UstawOknoHasla({});
        UzytkownikBazaTest::TearDown();
    }
    // Made after its record, so that it goes first.
    std::unique_ptr<TFmQORFormularzUzytkownika> Okno(TDmQORUzytkownik& u)
    {
        // The window gets the caller's record by address, so the record has to outlive it.
        // Declared after the record in the same scope, the window is destroyed first.
        auto okno = std::make_unique<TFmQORFormularzUzytkownika>(nullptr, &u);
        okno->DostosujWszystkieKontrolki();
        okno->show();
        // Qt gives keyboard focus only inside the active window. Without this line the setFocus
        // calls in the tests would not move it, and the status bar buttons that depend on the
        // focused grid could not be checked.
        QApplication::setActiveWindow(okno.get());
        return okno;
    }
    // Inserts a row and returns the key the database gave it. The lock is held over both calls so
    // that no other insert made under it comes in between and has its key returned instead.
    int Wstaw(const QString& sql, const QVariantMap& p = {})
    {
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(sql, p);
        return Baza().PobierzAutoId();
    }
    // Every till brings a warehouse of its own named "Sklep", so calling this also lengthens the
    // warehouses grid. A test that needs a particular till or warehouse among several finds its
    // row by id and not by a fixed position.
    int Kasa(int numer, const QString& nazwa, int rodzaj = 1)
    {
        const int mag = Wstaw(u"insert into Magazyn (Nazwa) values ('Sklep')"_s);
        return Wstaw(
            u"insert into Kasa (MagId, Numer, Nazwa, Rodzaj, Aktywny) values (:M, :N, :Nazwa, :R, 1)"_s,
            {{u"M"_s, mag}, {u"N"_s, numer}, {u"Nazwa"_s, nazwa}, {u"R"_s, rodzaj}});
    }
    // A shop is a contractor with a second row in Sklep under the same id, and that id is returned
    // for both. A contractor without the second row is no shop, which the test of choosing a shop
    // relies on.
    int Sklep(const QString& nazwa)
    {
        const int id = Wstaw(u"insert into Kontrahent (Nazwa, Skrot) values (:N, :N)"_s, {{u"N"_s, nazwa}});
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:S)"_s, {{u"S"_s, id}});
        return id;
    }
    // The caller picks the id, so it can be used at once in other SQL. With zRoli the role
    // dictates its holder's rights; without it, choosing the role leaves the rights already ticked
    // as they are.
    void Rola(int id, const QString& nazwa, bool aktywna = true, bool zRoli = false)
    {
        Baza().ExecSQL(
            u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, UprawnieniaZRoli) values (:Id, 0, :N, "
            ":A, :Z)"_s,
            {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"A"_s, aktywna ? 1 : 0}, {u"Z"_s, zRoli ? 1 : 0}});
    }
    // Builds a shop's user in memory only; the caller saves it if a row is needed. A shop id of -1
    // means that no shop has been chosen yet.
    TDmQORWDBase::TModul<TDmQORUzNaSklep> NowyNaSklep(const QString& ident, int sklep)
    {
        auto u = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
        u->UstawIdentyfikator(ident);
        u->UstawSklepId(sklep);
        return u;
    }
    // Two parameters matter here. 252 at 0 hides the assignment of tills, at 1 shows it with one
    // cashier number for every till, and at 2 lets each till have its own number. 58 at 1 allows
    // the warehouses tab. The tests set them before opening the window.
    void Parametr(int numer, int wartosc)
    {
        Wykazy->PodajParametr(numer)->SetValue(QString::number(wartosc));
    }
    // setText emits neither textEdited nor editingFinished, so the window is told of the change
    // explicitly. It then takes the text over to the record, or puts the old value back in the
    // field when it refuses the new one.
    static void Ustaw(TFmQORFormularzUzytkownika& okno, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        okno.ZmianaKontrolki(pole);
    }
    // Works on a disabled box too, since setChecked does not ask whether the user could click it.
    // The test of the own record uses this to show that the refusal does not rest on the greyed
    // box alone.
    static void Zaznacz(TFmQORFormularzUzytkownika& okno, QCheckBox* pole, bool stan)
    {
        pole->setChecked(stan);
        okno.ZmianaKontrolki(pole);
    }
    // Picks an entry by its caption. A caption that is not listed gives -1 and fails here, but the
    // fatal check leaves only this helper; the calling test goes on with the old choice.
    static void Wybierz(TFmQORFormularzUzytkownika& okno, QComboBox* pole, const QString& tekst)
    {
        const int i = pole->findText(tekst);
        ASSERT_GE(i, 0) << tekst.toStdString();
        pole->setCurrentIndex(i);
        okno.ZmianaKontrolki(pole);
    }
    // Rights are named in the tests by code, while the grid works in rows. The row is the code's
    // position in the window's list, or -1 when the window does not offer that right.
    static int Wiersz(const TFmQORFormularzUzytkownika& okno, int kod)
    {
        return int(okno.KodyUprawnien.indexOf(kod));
    }
    // Returns whether a right is ticked and, if asked, whether it may be changed. This grid's
    // callback gives the tick first and the permission second; the tills, warehouses and shops
    // grids give them the other way round, so the two bools must not be swapped when copied.
    static bool Stan(TFmQORFormularzUzytkownika& okno, int kod, bool* zmienny = nullptr)
    {
        bool z = false;
        bool m = false;
        okno.GrUprawnienia->OnGetCheckState(0, Wiersz(okno, kod), z, m);
        if (zmienny)
            *zmienny = m;
        return z;
    }
    // A hidden page keeps its index in the tab widget, so visibility is asked of the tab and not
    // judged by whether the page can be found.
    static bool Zakladka(const TFmQORFormularzUzytkownika& okno, QWidget* strona)
    {
        return okno.PgCtrl->isTabVisible(okno.PgCtrl->indexOf(strona));
    }
    static TMStatusButton* Przycisk(const TFmQORFormularzUzytkownika& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->FindButton(QString::fromLatin1(nazwa));
    }
    // Goes to the window's handler instead of the button's DoClick, so the checks inside an action
    // can be tested apart from the button's look. True does not prove that something was done:
    // "KopiujNaSklepy" returns it for a back-office user, who is copied nowhere.
    static bool Kliknij(TFmQORFormularzUzytkownika& okno, const char* nazwa)
    {
        return okno.ObsluzPrzycisk(Przycisk(okno, nazwa), true, true);
    }
    // Hands a key straight to the grid's handler, without focus or the event queue. The keypad
    // modifier is set because plus, minus and the asterisk are sent as keys of the numeric pad.
    // The rights grid has its own callback, the other grids share one that is told which grid
    // called.
    static void Klawisz(TFmQORFormularzUzytkownika& okno, TMTextGrid* siatka, int klucz,
                        Qt::KeyboardModifiers shift = {})
    {
        QKeyEvent k(QEvent::KeyPress, klucz, Qt::KeypadModifier | shift);
        bool obsluzony = false;
        if (siatka == okno.GrUprawnienia)
            okno.GrUprawnienia->OnKeyDown(&k, obsluzony);
        else
            okno.GrSiatkiKeyDown(siatka, &k, obsluzony);
    }
    // Saves a picture only when the environment variable names a folder. In an ordinary run it
    // does nothing, and no check depends on it.
    void Zdjecie(QWidget& okno, const QString& nazwa)
    {
        if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
            okno.grab().save(katalog + u'/' + nazwa);
    }
    // The lists grow through the whole test, and saving or opening may add to them. Tests
    // therefore clear them just before the action whose messages or password requests they count.
    QStringList Komunikaty;
    QStringList Hasla;
    // An empty optional stands for a password window that was cancelled, which is not the same as
    // an empty password.
    std::optional<QString> Haslo = u"Tajne-Haslo1"_s;
    // What the operator types when a service operation asks for his own password again.
    std::optional<QString> HasloSerwisowe = TestDatabase::Haslo();
    // The kind of every service password request, in order; an empty list means that the operator
    // was not asked.
    QList<int> Serwisowe;
    // One answer for every message box. A test that needs different answers to different questions
    // puts in a handler of its own.
    int Odpowiedz = TxTools::idYes;
};

// TEST_P only declares a pattern; this gives the suite its parameters, so that each test below
// runs once on each database engine.
TRELVO_NA_OBU_SILNIKACH(FormularzUzytkownikaTest);

TEST_P(FormularzUzytkownikaTest, NowyUzytkownikWpisanyWOknieWracaPoPonownymOtwarciu)
{
    // At 2 each till can have its own cashier number, and with 58 at 1 the warehouses tab can
    // show. Without both, the steps on the tills and warehouses below would have nothing to work
    // on.
    Parametr(252, 2);
    Parametr(58, 1);
    const int kasa = Kasa(3, u"Kasa sali"_s);
    Kasa(4, u"Waga"_s, 2);
    const int magazyn = Wstaw(u"insert into Magazyn (Nazwa) values ('Główny')"_s);
    Rola(20, u"SPRZEDAWCY"_s);
    auto u = Nowy();
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    EXPECT_EQ(okno.windowTitle(), u"Nowy użytkownik"_s);
    EXPECT_FALSE(Zakladka(okno, okno.TsKasy));
    Ustaw(okno, okno.EdIdentyfikator, u"ANNA"_s);
    Ustaw(okno, okno.EdNazwisko, u"Nowak"_s);
    Wybierz(okno, okno.CbJezyk, u"angielski"_s);
    // The tills tab was hidden until now, as checked above; ticking the box gives right 57 and
    // brings the tab out while the window is open.
    Zaznacz(okno, okno.CbKasy, true);
    ASSERT_TRUE(Zakladka(okno, okno.TsKasy));
    // The spaces are typed on purpose: the reopened window has to show "12", so the number is
    // trimmed on its way in.
    Ustaw(okno, okno.EdNrKasjera, u" 12 "_s);
    int wiersz = -1;
    // There is a second till, so the row is looked up by id in the record, whose order the grid
    // follows. The same row number is used again after reopening, which holds because no till is
    // added in between.
    for (int i = 0; i < u->PodajIloscKas(); ++i)
        if (u->PodajIdKasy(i) == kasa)
            wiersz = i;
    ASSERT_GE(wiersz, 0);
    // The till is assigned before it gets a number, as an unassigned till has no number to edit.
    okno.GrKasyButtonClick(0, wiersz, true);
    okno.GrKasyAcceptText(2, wiersz, u"7"_s);
    int wierszMag = -1;
    for (int i = 0; i < u->PodajIloscMagazynow(); ++i)
        if (u->PodajIdMagazynu(i) == magazyn)
            wierszMag = i;
    ASSERT_GE(wierszMag, 0);
    okno.GrMagUzButtonClick(wierszMag, true);
    okno.PgCtrl->setCurrentWidget(okno.TsKasy);
    Zdjecie(okno, u"uzytkownik_kasy.png"_s);
    okno.PgCtrl->setCurrentWidget(okno.TsQorvana);
    // Right 3 is ticked by the button's handler and right 4 by the keypad plus, so both ways into
    // the set are saved and read back. Right 5 is left alone and must come back clear, or a grid
    // that showed everything ticked would pass.
    okno.GrUprawnienia->OnButtonClick(0, Wiersz(okno, 3), true);
    okno.GrUprawnienia->setFocus();
    okno.GrUprawnienia->SetRow(Wiersz(okno, 4));
    Klawisz(okno, okno.GrUprawnienia, Qt::Key_Plus);
    EXPECT_EQ(okno.GrUprawnienia->GetRow(), Wiersz(okno, 4) + 1) << "the key moves to the next row";
    // This role does not dictate rights, so the two just ticked have to survive the choice; the
    // reopened window checks them.
    Wybierz(okno, okno.CbRolaUzytkownika, u"SPRZEDAWCY"_s);
    Zdjecie(okno, u"uzytkownik_nowy.png"_s);
    // Cleared so that the list shows the save alone asked for a password, exactly once, under the
    // typed identifier and in context 1.
    Hasla.clear();
    ASSERT_TRUE(Przycisk(okno, "OK")->DoClick());
    EXPECT_EQ(okno.PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Hasla, QStringList{u"ANNA:1"_s});
    const int id = u->PodajId();
    ASSERT_GT(id, 0);

    // A new record is read from the database by id and shown in a second window. Checking the
    // first record again would only show what was still in memory.
    auto wczytany = Wczytany(id);
    auto ponownieOkno = Okno(*wczytany);
    auto& ponownie = *ponownieOkno;
    EXPECT_EQ(ponownie.windowTitle(), u"Użytkownik [%1]"_s.arg(id));
    EXPECT_EQ(ponownie.EdIdentyfikator->text(), u"ANNA"_s);
    EXPECT_EQ(ponownie.EdNazwisko->text(), u"Nowak"_s);
    EXPECT_EQ(ponownie.CbJezyk->currentText(), u"angielski"_s);
    EXPECT_TRUE(ponownie.CbKasy->isChecked());
    EXPECT_EQ(ponownie.PgCtrl->currentWidget(), ponownie.TsQorvana);
    EXPECT_EQ(ponownie.EdNrKasjera->text(), u"12"_s);
    QString tekst;
    ponownie.GrKasyGetText(2, wiersz, tekst);
    EXPECT_EQ(tekst, u"7"_s);
    bool zmienny = false;
    bool zaznaczony = false;
    ponownie.GrMagUzGetCheckState(wierszMag, zmienny, zaznaczony);
    EXPECT_TRUE(zaznaczony);
    EXPECT_TRUE(Stan(ponownie, 3));
    EXPECT_TRUE(Stan(ponownie, 4));
    EXPECT_FALSE(Stan(ponownie, 5));
    EXPECT_EQ(ponownie.CbRolaUzytkownika->currentText(), u"SPRZEDAWCY"_s);
    EXPECT_TRUE(ponownie.SbPowKontrahent->isVisibleTo(&ponownie));
}

TEST_P(FormularzUzytkownikaTest, BudowaOknaZaleznaOdRekorduIParametrow)
{
    // Opens the same new record with the assignment of tills off and on. Only the three till
    // controls may differ; the checks after them have to hold both times.
    for (int przydzial : {0, 1}) {
        Parametr(252, przydzial);
        auto u = Nowy();
        auto oknoOkno = Okno(*u);
        auto& okno = *oknoOkno;
        // isHidden is asked and not isVisible, because a control on a tab that is not in front is
        // invisible without having been hidden itself.
        for (QWidget* w : std::initializer_list<QWidget*>{okno.BPrzydzialDoKas, okno.LblKasy, okno.PanKasy})
            EXPECT_EQ(w->isHidden(), przydzial == 0) << w->objectName().toStdString();
        EXPECT_TRUE(Zakladka(okno, okno.TSSklepy));
        EXPECT_FALSE(okno.CbOpiekun->isHidden());
        EXPECT_TRUE(okno.CbUzytShoper->isHidden());
        EXPECT_TRUE(okno.SbPowKontrahent->isHidden());
        EXPECT_TRUE(okno.LblPracownik->isHidden());
        EXPECT_TRUE(okno.CzyRozciagalne());
        // The least size is compared after scaling, so the check holds at other screen scales as
        // well.
        EXPECT_GE(okno.minimumWidth(), TQORBazaDanych::SkalujOdleglosc(765));
        EXPECT_GE(okno.minimumHeight(), TQORBazaDanych::SkalujOdleglosc(460));
    }

    const int sklep = Sklep(u"Sklep Centrum"_s);
    auto sklepowy = NowyNaSklep(u"KASIA"_s, sklep);
    auto wSklepieOkno = Okno(*sklepowy);
    auto& wSklepie = *wSklepieOkno;
    EXPECT_EQ(wSklepie.windowTitle(), u"Nowy użytkownik - Sklep: Sklep Centrum"_s);
    EXPECT_FALSE(Zakladka(wSklepie, wSklepie.TSSklepy));
    EXPECT_TRUE(wSklepie.CbOpiekun->isHidden());

    // The record is saved inactive, which is how a user is deleted here: the row stays, the title
    // says so and the icon gets a second picture laid over it.
    const int byly = Zapisany(u"BYLY"_s, [](TDmQORUzytkownik& u) { u.UstawAktywny(false); });
    auto usuniety = Wczytany(byly);
    auto wUsunietymOkno = Okno(*usuniety);
    auto& wUsunietym = *wUsunietymOkno;
    EXPECT_EQ(wUsunietym.windowTitle(), u"Usunięty użytkownik [%1]"_s.arg(byly));
    EXPECT_FALSE(wUsunietym.SbPowKontrahent->isHidden());
    QString obraz, nakladka;
    wUsunietym.PodajIkone(obraz, nakladka);
    EXPECT_EQ(obraz + u'/' + nakladka, u"Uzytkownik/ElementUsuniety"_s);
    auto wlasny = Wczytany(Baza().GetUzId());
    obraz.clear();
    nakladka.clear();
    // The window lives only to the end of this statement, which is long enough to ask for the
    // icon, and it goes before its record does.
    Okno(*wlasny)->PodajIkone(obraz, nakladka);
    EXPECT_EQ(obraz + u'/' + nakladka, u"UzytkownikBiezacy/"_s);
    // A shop user is never the one logged in, whatever its id.
    Baza().ExecSQL(u"insert into UzNaSklep (UzNSId, SklepId, Identyfikator, Aktywny) values (:Id, :S, "
                   "'SKLEPOWY', 1)"_s,
                   {{u"Id"_s, Baza().GetUzId()}, {u"S"_s, sklep}});
    // Reads the row just put into UzNaSklep under the logged-in user's id. Back-office and shop
    // users are numbered separately, so an equal id alone must not make this the current user.
    auto sklepowyZalogowanego = NowyNaSklep(QString(), sklep);
    sklepowyZalogowanego->Wczytaj(Baza().GetUzId());
    obraz.clear();
    Okno(*sklepowyZalogowanego)->PodajIkone(obraz, nakladka);
    EXPECT_EQ(obraz + u'/' + nakladka, u"Uzytkownik/"_s);

    // A deleted role is listed only while it is the user's.
    Rola(21, u"STARA"_s, false);
    // Role 21 is deleted but held by the user, 22 is deleted and not held, 23 is active. The list
    // therefore has to offer 21 and 23 and leave out 22.
    Rola(22, u"DAWNA"_s, false);
    Rola(23, u"NOWA"_s);
    auto zRola = Nowy();
    zRola->UstawRole(21);
    auto wRoliOkno = Okno(*zRola);
    auto& wRoli = *wRoliOkno;
    EXPECT_GE(wRoli.CbRolaUzytkownika->findText(u"STARA"_s), 0);
    EXPECT_GE(wRoli.CbRolaUzytkownika->findText(u"NOWA"_s), 0);
    EXPECT_EQ(wRoli.CbRolaUzytkownika->findText(u"DAWNA"_s), -1);
    EXPECT_EQ(wRoli.CbRolaUzytkownika->currentText(), u"STARA"_s);
    Zdjecie(wRoli, u"uzytkownik_role.png"_s);
}

TEST_P(FormularzUzytkownikaTest, JezykINumerKasjera)
{
    auto u = Nowy();
    // A language the window does not list, in small letters and with a trailing space. It has to
    // be added as a fourth entry after the three fixed ones, trimmed and in capitals as "DE", so
    // that opening the window does not lose it.
    u->UstawJezyk(u"de "_s);
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    ASSERT_EQ(okno.CbJezyk->count(), 4);
    EXPECT_EQ(okno.CbJezyk->itemText(3), u"DE"_s);
    EXPECT_EQ(okno.CbJezyk->currentIndex(), 3);
    // Nothing was chosen anew; passing the selected entry on already stores the tidied "DE" in
    // place of "de ".
    okno.ZmianaKontrolki(okno.CbJezyk);
    EXPECT_EQ(u->PodajJezyk(), u"DE"_s);
    Wybierz(okno, okno.CbJezyk, u"<domyślny>"_s);
    EXPECT_EQ(u->PodajJezyk(), QString());
    Wybierz(okno, okno.CbJezyk, u"polski"_s);
    EXPECT_EQ(u->PodajJezyk(), u"PL"_s);

    // The first switch to the tills replaces a number another cashier holds by the lowest free one.
    Zapisany(u"KASJER1"_s, [](TDmQORUzytkownik& k) {
        // With 1 and 2 held by two saved cashiers, the record's own 1 is taken. Ticking the tills
        // looks for the lowest free number and has to give 3.
        k.UstawNrKasjera(1);
        k.Uprawnienia << Uprawnienie::ObslugaNaKasach;
    });
    Zapisany(u"KASJER2"_s, [](TDmQORUzytkownik& k) {
        k.UstawNrKasjera(2);
        k.Uprawnienia << Uprawnienie::ObslugaNaKasach;
    });
    u->UstawNrKasjera(1);
    Zaznacz(okno, okno.CbKasy, true);
    EXPECT_EQ(u->PodajNrKasjera(), 3);
    EXPECT_EQ(okno.EdNrKasjera->text(), u"3"_s);
    // The field takes three characters: above 999 cannot be typed.
    for (const QString& tekst : {u"0"_s, u"-1"_s, u"abc"_s, u""_s}) {
        // Zero, a negative number, letters and an empty field are all refused the same way: the
        // record keeps 3 and the field shows 3 again.
        Ustaw(okno, okno.EdNrKasjera, tekst);
        EXPECT_EQ(u->PodajNrKasjera(), 3) << tekst.toStdString();
        EXPECT_EQ(okno.EdNrKasjera->text(), u"3"_s);
    }
    Ustaw(okno, okno.EdNrKasjera, u" 12 "_s);
    EXPECT_EQ(u->PodajNrKasjera(), 12);
    // 1 still belongs to the first cashier, so a second search would give another number. It stays
    // because the search ran at the first tick only; after that the typed number is left for the
    // question asked on saving.
    Ustaw(okno, okno.EdNrKasjera, u"1"_s);
    Zaznacz(okno, okno.CbKasy, false);
    Zaznacz(okno, okno.CbKasy, true);
    EXPECT_EQ(u->PodajNrKasjera(), 1) << "a free number is looked for once per window";
}

TEST_P(FormularzUzytkownikaTest, ZakladkiWedlugUprawnienIParametrow)
{
    // The first four flags are what is set on the record and in the parameter, the last four are
    // the tabs expected from it. Warehouses are a case of their own: in "no log-in" they are
    // allowed by the parameter, yet their tab stays hidden.
    struct TPrzypadek {
        const char* Opis;
        bool Kasy, Logowanie, Magazyny, Opiekun;
        bool TsQorvana, TsKasy, TsMagUz, TSOpiekun;
    };
    for (const TPrzypadek& p : {
             TPrzypadek{"log-in only", false, true, false, false, true, false, false, false},
             TPrzypadek{"tills", true, true, false, false, true, true, false, false},
             TPrzypadek{"warehouses", false, true, true, false, true, false, true, false},
             TPrzypadek{"no log-in", true, false, true, false, false, true, false, false},
             TPrzypadek{"supervisor", false, true, false, true, true, false, false, true},
         }) {
        Parametr(58, p.Magazyny ? 1 : 0);
        auto u = Nowy();
        // All of this is set before the window is made, so what is tested is the choice of tabs on
        // opening. Switching them in an open window is covered by the test that ticks the tills.
        if (p.Kasy)
            u->Uprawnienia << Uprawnienie::ObslugaNaKasach;
        u->BezLogowaniaDoProgramow = !p.Logowanie;
        u->UstawOpiekun(p.Opiekun);
        auto oknoOkno = Okno(*u);
        auto& okno = *oknoOkno;
        EXPECT_EQ(Zakladka(okno, okno.TsQorvana), p.TsQorvana) << p.Opis;
        EXPECT_EQ(Zakladka(okno, okno.TsKasy), p.TsKasy) << p.Opis;
        EXPECT_EQ(Zakladka(okno, okno.TsMagUz), p.TsMagUz) << p.Opis;
        EXPECT_EQ(Zakladka(okno, okno.TSOpiekun), p.TSOpiekun) << p.Opis;
        // The suite's tab comes first when it shows; a user who may not log in starts on the
        // tills.
        EXPECT_EQ(okno.PgCtrl->currentWidget(), p.TsQorvana ? okno.TsQorvana : okno.TsKasy) << p.Opis;
        // F5 and F9 only reach a shown tab.
        EXPECT_EQ(Kliknij(okno, "TabQorvana"), p.TsQorvana) << p.Opis;
        EXPECT_EQ(Kliknij(okno, "TabSklepOp"), p.TSOpiekun) << p.Opis;
    }
}

TEST_P(FormularzUzytkownikaTest, BezPrawaAdministracjiWszystkoTylkoDoOdczytu)
{
    Parametr(252, 2);
    Kasa(1, u"Kasa"_s);
    // JAN is saved with the tills right before the operator loses right 0, so there are tills and
    // fields to show and only the operator's rights stand in the way.
    const int id =
        Zapisany(u"JAN"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << Uprawnienie::ObslugaNaKasach; });
    Prawa({Uprawnienie::LogowanieDoProgramow});
    auto u = Wczytany(id);
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    EXPECT_FALSE(okno.CzyMoznaZapisac());
    for (QWidget* k : std::initializer_list<QWidget*>{okno.EdIdentyfikator, okno.EdNazwisko, okno.CbJezyk,
                                                      okno.CbQorvana, okno.CbKasy, okno.CbRolaUzytkownika,
                                                      okno.EdNrKasjera, okno.EdKodKasjera})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    bool zmienny = true;
    Stan(okno, 3, &zmienny);
    EXPECT_FALSE(zmienny);
    bool zaznaczony = false;
    okno.GrKasyGetCheckState(0, zmienny, zaznaczony);
    EXPECT_FALSE(zmienny);
    // A copy of the set is kept, and then the button, the plus and the asterisk are each tried.
    // Comparing whole sets also catches a change to a right other than 3.
    const TQORUprawnienia przed = u->Uprawnienia;
    okno.GrUprawnienia->OnButtonClick(0, Wiersz(okno, 3), true);
    okno.GrUprawnienia->SetRow(Wiersz(okno, 3));
    Klawisz(okno, okno.GrUprawnienia, Qt::Key_Plus);
    Klawisz(okno, okno.GrUprawnienia, Qt::Key_Asterisk);
    EXPECT_EQ(u->Uprawnienia, przed);
    // The tills grid is tried too: its handler has to refuse by itself, since it is called here
    // past any disabled control.
    okno.GrKasyButtonClick(0, 0, true);
    EXPECT_FALSE(u->CzyKasaPrzydzielona(0));
    EXPECT_FALSE(Przycisk(okno, "OK")->GetEnabled());
}

TEST_P(FormularzUzytkownikaTest, WlasnyRekordZachowujeAdministracjeILogowanie)
{
    auto u = Wczytany(Baza().GetUzId());
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    bool zmienny = true;
    EXPECT_TRUE(Stan(okno, Uprawnienie::AdministracjaUzytkownikow, &zmienny));
    EXPECT_FALSE(zmienny);
    // Both ways of clearing a right are tried on the own right 0, the button and the keypad minus,
    // as each goes through a handler of its own.
    okno.GrUprawnienia->OnButtonClick(0, Wiersz(okno, Uprawnienie::AdministracjaUzytkownikow), false);
    okno.GrUprawnienia->SetRow(Wiersz(okno, Uprawnienie::AdministracjaUzytkownikow));
    Klawisz(okno, okno.GrUprawnienia, Qt::Key_Minus);
    EXPECT_TRUE(u->Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow));
    EXPECT_FALSE(okno.CbQorvana->isEnabled());
    // The box is disabled, but the helper changes it all the same. The record must keep the log-in
    // right even then, or an administrator could shut himself out.
    Zaznacz(okno, okno.CbQorvana, false);
    EXPECT_FALSE(u->BezLogowaniaDoProgramow);
    EXPECT_TRUE(u->Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow));
    // "Żadne" on the grid clears every free row and right 2, and leaves the own right 0.
    u->Uprawnienia << 2 << 3;
    // The "Wszystkie" and "Zadne" buttons act on the grid that has the focus. The focus is set
    // first and the state of the controls worked out after it, or the button would be judged for
    // another control.
    okno.GrUprawnienia->setFocus();
    okno.UstawStanKontrolek();
    ASSERT_TRUE(Przycisk(okno, "Zadne")->GetEnabled());
    ASSERT_TRUE(Przycisk(okno, "Zadne")->DoClick());
    EXPECT_FALSE(u->Uprawnienia.Contains(2));
    EXPECT_FALSE(u->Uprawnienia.Contains(3));
    EXPECT_TRUE(u->Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow));

    // A shop user whose id happens to be the logged-in user's is no own record.
    const int sklep = Sklep(u"Sklep"_s);
    auto sklepowy = NowyNaSklep(u"OBCY"_s, sklep);
    sklepowy->Uprawnienia << Uprawnienie::AdministracjaUzytkownikow;
    auto wSklepieOkno = Okno(*sklepowy);
    auto& wSklepie = *wSklepieOkno;
    Stan(wSklepie, Uprawnienie::AdministracjaUzytkownikow, &zmienny);
    EXPECT_TRUE(zmienny);
    EXPECT_TRUE(wSklepie.CbQorvana->isEnabled());

    // Nor is a saved one: pasting rights without 0 and 60 takes them from it.
    const int jan = Zapisany(u"JAN"_s, [](TDmQORUzytkownik& z) { z.Uprawnienia << 3; });
    {
        // The source window is closed at the end of this block. The copied rights have to outlast
        // it, since the paste happens later in another window.
        auto zrodlo = Wczytany(jan);
        auto zrodloOkno = Okno(*zrodlo);
        ASSERT_TRUE(Kliknij(*zrodloOkno, "UprDoSchowka"));
    }
    int tenSamId = -1;
    // Shop users are saved one after another until the new id reaches the logged-in user's: were
    // that id 3, the third save would end the loop. Ten tries bound it, and the check after it
    // fails if the ids miss each other.
    for (int i = 0; i < 10 && tenSamId < Baza().GetUzId(); ++i) {
        auto s = NowyNaSklep(u"KASIA%1"_s.arg(i), sklep);
        // The record starts with rights 0 and 60 so that the paste has something to take away. On
        // the operator's own record these two would have stayed.
        s->Uprawnienia << Uprawnienie::AdministracjaUzytkownikow << Uprawnienie::LogowanieDoProgramow;
        s->NoweHaslo = u"tajne"_s;
        tenSamId = s->Zapisz();
    }
    ASSERT_EQ(tenSamId, Baza().GetUzId());
    auto zapisany = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
    zapisany->Wczytaj(tenSamId);
    auto zapisanyOkno = Okno(*zapisany);
    ASSERT_TRUE(Kliknij(*zapisanyOkno, "UprZeSchowka"));
    EXPECT_TRUE(zapisany->Uprawnienia.Contains(3));
    EXPECT_FALSE(zapisany->Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow));
    EXPECT_FALSE(Stan(*zapisanyOkno, Uprawnienie::AdministracjaUzytkownikow));
}

TEST_P(FormularzUzytkownikaTest, RolaDyktujacaPrawaZastepujeZbiorIBlokujeSiatke)
{
    Rola(30, u"MAGAZYN"_s, true, true);
    // The role brings the rights 60 and 7 and not 3, which the user holds. After the choice 7 must
    // be there and 3 gone, so a role merely added to the old set would fail.
    Baza().ExecSQL(u"insert into RolaUprawnienie (RolaId, Rodzaj) values (30, 60), (30, 7)"_s);
    auto u = Nowy();
    u->Uprawnienia << 3;
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    Wybierz(okno, okno.CbRolaUzytkownika, u"MAGAZYN"_s);
    EXPECT_TRUE(u->Uprawnienia.Contains(7));
    EXPECT_FALSE(u->Uprawnienia.Contains(3)) << "the role's rights replace the set";
    // The tills box is one of the rights, so it is locked together with the grid.
    EXPECT_FALSE(okno.CbKasy->isEnabled());
    bool zmienny = true;
    Stan(okno, 5, &zmienny);
    EXPECT_FALSE(zmienny);
    okno.GrUprawnienia->setFocus();
    okno.UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(okno, "Wszystkie")->GetEnabled());
    EXPECT_FALSE(Kliknij(okno, "UprZeSchowka")) << "a role that dictates the rights takes no paste";
}

TEST_P(FormularzUzytkownikaTest, SiatkaKasNumerKasjeraNaKasie)
{
    Kasa(1, u"Kasa 1"_s);
    const int id = Zapisany(u"KASJER"_s, [](TDmQORUzytkownik& u) {
        u.UstawNrKasjera(5);
        u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
    });
    // Reads the number column of the first till as the grid would draw it. That text can differ
    // from the stored number: with none of its own, an assigned till shows the general one.
    const auto tekst = [](TFmQORFormularzUzytkownika& okno) {
        QString t;
        okno.GrKasyGetText(2, 0, t);
        return t;
    };
    Parametr(252, 1);
    {
        auto u = Wczytany(id);
        auto oknoOkno = Okno(*u);
        auto& okno = *oknoOkno;
        EXPECT_EQ(tekst(okno), QString()) << "an unassigned till shows no number";
        okno.GrKasyButtonClick(0, 0, true);
        EXPECT_EQ(tekst(okno), u"5"_s);
        // At 1 both a typed number and a step have to be ignored. The till goes on showing the
        // general 5 and stores no number of its own.
        okno.GrKasyAcceptText(2, 0, u"7"_s);
        okno.GrKasyButtonClick(2, 0, false);
        EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 0) << "at 1 the numbers are the same on every till";
    }
    // The parameter changes only after the first window is gone, and both record and window are
    // made again, so nothing worked out under the old value is carried over.
    Parametr(252, 2);
    auto u = Wczytany(id);
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    okno.GrKasyButtonClick(0, 0, true);
    okno.GrKasyAcceptText(2, 0, u" 7 "_s);
    EXPECT_EQ(tekst(okno), u"7"_s);
    // Numbers above 999, negative ones and text are refused and leave 7 standing. Zero is not
    // refused: it means no number of its own, as the next check shows.
    for (const QString& t : {u"1000"_s, u"-1"_s, u"x"_s}) {
        okno.GrKasyAcceptText(2, 0, t);
        EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 7) << t.toStdString();
    }
    okno.GrKasyAcceptText(2, 0, u"0"_s);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 0);
    EXPECT_EQ(tekst(okno), u"5"_s) << "the general number shows again";
    okno.GrKasyAcceptText(2, 0, u"999"_s);
    // In the number column the last argument is the direction, false for up and true for down,
    // while in the first column it is the new tick. The steps go 999 to none, none to 1, and 1
    // back to none.
    okno.GrKasyButtonClick(2, 0, false);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 0) << "up from 999";
    okno.GrKasyButtonClick(2, 0, false);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 1) << "up from none";
    okno.GrKasyButtonClick(2, 0, true);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 0) << "down from 1";
    okno.GrKasyAcceptText(2, 0, u"8"_s);
    okno.GrKasyAcceptText(2, 0, u""_s);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 0) << "a cleared cell";

    // The number's editor takes three digits.
    okno.GrKasy->setFocus();
    okno.GrKasy->SetRow(0);
    okno.GrKasy->setCurrentIndex(okno.GrKasy->model()->index(0, 2));
    ASSERT_TRUE(okno.GrKasy->ShowEditor());
    // The editor is made by the grid when it opens, so its field can only be found after
    // ShowEditor.
    auto* edytor = okno.GrKasy->findChild<QLineEdit*>(u"TekstKomorki"_s);
    ASSERT_NE(edytor, nullptr);
    EXPECT_EQ(edytor->maxLength(), 3);
}

TEST_P(FormularzUzytkownikaTest, NumerKasjeraNaKasieKrokiemWGoreIWDol)
{
    Kasa(1, u"Kasa 1"_s);
    // Stays unassigned, to show that its number cell does not open for editing while the first
    // till's does.
    Kasa(2, u"Kasa 2"_s);
    const int id = Zapisany(u"KASJER"_s, [](TDmQORUzytkownik& u) {
        u.UstawNrKasjera(5);
        u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
    });
    Parametr(252, 2);
    auto u = Wczytany(id);
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    okno.GrKasyButtonClick(0, 0, true);
    okno.PgCtrl->setCurrentWidget(okno.TsKasy);
    TMTextGrid* siatka = okno.GrKasy;
    siatka->setFocus();
    // SetCell takes the column first and then the row: this is the number cell of the second till.
    siatka->SetCell(2, 1);
    EXPECT_FALSE(siatka->ShowEditor()) << "an unassigned till has no number to edit";
    siatka->SetCell(2, 0);
    ASSERT_TRUE(siatka->ShowEditor());
    auto* tekst = siatka->GetEditor()->findChild<QLineEdit*>(u"TekstKomorki"_s);
    auto* wGore = siatka->GetEditor()->findChild<QToolButton*>(u"PrzyciskWGore"_s);
    auto* wDol = siatka->GetEditor()->findChild<QToolButton*>(u"PrzyciskWDol"_s);
    ASSERT_TRUE(tekst && wGore && wDol);
    Zdjecie(okno, u"uzytkownik_kasy_krok.png"_s);
    EXPECT_EQ(tekst->text(), QString()) << "the general number is not the till's own";

    // Each step: what is typed first (none when empty), then a key or a button; the number stored and
    // the text the editor shows afterwards.
    struct TKrok {
        QString Wpisane;
        int Klawisz;
        QToolButton* Przycisk;
        int Numer;
        QString Tekst;
    };
    // The steps run on in one open editor, each from where the last one ended. Down at none stays
    // at none, but up from 999 goes back to none. A number typed after a step replaces the shown
    // one: 998 typed over 1 gives 999, where digits merely added would stop at 199 and step to
    // 200.
    for (const TKrok& k : {
             TKrok{{}, Qt::Key_Up, nullptr, 1, u"1"_s},
             TKrok{{}, Qt::Key_Down, nullptr, 0, {}},
             TKrok{{}, Qt::Key_Down, nullptr, 0, {}},
             TKrok{{}, 0, wGore, 1, u"1"_s},
             TKrok{u"998"_s, 0, wGore, 999, u"999"_s},
             TKrok{{}, Qt::Key_Up, nullptr, 0, {}},
             TKrok{u"x"_s, Qt::Key_Up, nullptr, 1, u"1"_s},
             TKrok{u"40"_s, 0, wDol, 39, u"39"_s},
         }) {
        const std::string opis = k.Wpisane.toStdString() + " " + std::to_string(k.Numer);
        if (!k.Wpisane.isEmpty())
            QTest::keyClicks(tekst, k.Wpisane);
        // A step with no button uses its key, so the arrow keys and the two buttons are shown to
        // do the same.
        if (k.Przycisk != nullptr)
            QTest::mouseClick(k.Przycisk, Qt::LeftButton);
        else
            QTest::keyClick(tekst, Qt::Key(k.Klawisz));
        // A step must not close the editor; the next one types into the same field.
        ASSERT_TRUE(siatka->GetEditing()) << opis;
        EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), k.Numer) << opis;
        EXPECT_EQ(tekst->text(), k.Tekst) << opis;
    }
    EXPECT_EQ(siatka->GetRow(), 0) << "the keys step, the cursor stays";
    // Typing alone does not count as a step: the 12 is stored when Return accepts the cell, which
    // also closes the editor.
    QTest::keyClicks(tekst, u"12"_s);
    QTest::keyClick(tekst, Qt::Key_Return);
    EXPECT_FALSE(siatka->GetEditing());
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 12);

    // A digit typed on the grid opens the editor with it, and the step starts from it.
    QTest::keyClick(siatka, Qt::Key_4);
    ASSERT_TRUE(siatka->GetEditing());
    // The editor was closed by Return and opened again by the digit, so its field is looked up
    // anew and the old pointer is not used.
    tekst = siatka->GetEditor()->findChild<QLineEdit*>(u"TekstKomorki"_s);
    QTest::keyClick(tekst, Qt::Key_Up);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 5);
    QTest::keyClick(tekst, Qt::Key_Escape);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 5) << "a step is kept when the editor is dropped";
}

TEST_P(FormularzUzytkownikaTest, NadzorSklepowWymagaPrawa101ICentrali)
{
    Sklep(u"Sklep A"_s);
    Sklep(u"Sklep B"_s);
    const int id = Zapisany(u"OPIEKUN"_s, [](TDmQORUzytkownik& u) { u.UstawOpiekun(true); });
    // Says whether the first shop's tick may be changed. It is the one sign checked for each mix
    // of head office and right 101 below.
    const auto zmienny = [](TFmQORFormularzUzytkownika& okno) {
        bool m = false;
        bool z = false;
        okno.GrSklepOpGetCheckState(0, m, z);
        return m;
    };
    {
        auto u = Wczytany(id);
        auto oknoOkno = Okno(*u);
        auto& okno = *oknoOkno;
        ASSERT_GE(u->PodajIloscSklepowOpiekuna(), 2);
        EXPECT_FALSE(zmienny(okno)) << "not a chain's head office";
        // The plus, the asterisk and the "Wszystkie" button are all tried where supervision is not
        // allowed, and afterwards no shop may be assigned. A locked tick alone would not show
        // that.
        okno.GrSklepOp->SetRow(0);
        Klawisz(okno, okno.GrSklepOp, Qt::Key_Plus);
        Klawisz(okno, okno.GrSklepOp, Qt::Key_Asterisk);
        okno.GrSklepOp->setFocus();
        Kliknij(okno, "Wszystkie");
        for (int i = 0; i < u->PodajIloscSklepowOpiekuna(); ++i)
            EXPECT_FALSE(u->CzySklepOpiekunaPrzydzielony(i));
    }
    UstawCentrale();
    Prawa({Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow});
    {
        auto u = Wczytany(id);
        // The temporary window lasts until the whole statement ends, so the grid can still be
        // asked through the reference.
        EXPECT_FALSE(zmienny(*Okno(*u))) << "without right 101";
    }
    Prawa({Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow,
           Uprawnienie::PrzydzialSklepowOpiekuna});
    auto u = Wczytany(id);
    auto oknoOkno = Okno(*u);
    auto& okno = *oknoOkno;
    EXPECT_TRUE(zmienny(okno));
    EXPECT_TRUE(okno.CbOpiekun->isEnabled());
    okno.GrSklepOp->SetRow(0);
    // Here plus ticks the current shop and moves on one row, so two shops are needed for the
    // cursor to have somewhere to go.
    Klawisz(okno, okno.GrSklepOp, Qt::Key_Plus);
    EXPECT_TRUE(u->CzySklepOpiekunaPrzydzielony(0));
    EXPECT_EQ(okno.GrSklepOp->GetRow(), 1);

    // The shops grid only moves its cursor on plus, and its buttons read "Ustaw" and "Usuń".
    const int sklep = Sklep(u"Sklep C"_s);
    TMacSetOfIntegers sklepy;
    sklepy.Add(sklep);
    u->UstawSklepy(sklepy);
    // The shops were put straight into the record, past the window. The grid has to be brought up
    // to date before row 0 can be chosen in it.
    okno.DostosujKontrolke(okno.GRSklepUz);
    okno.GRSklepUz->setFocus();
    okno.GRSklepUz->SetRow(0);
    Klawisz(okno, okno.GRSklepUz, Qt::Key_Plus);
    EXPECT_EQ(u->PodajIloscSklepow(), 1);
    // The captions follow the grid in focus: on the user's shops the same two buttons choose and
    // remove, where elsewhere they tick all or none.
    okno.UstawStanKontrolek();
    EXPECT_EQ(Przycisk(okno, "Wszystkie")->GetText(), u"Ustaw"_s);
    EXPECT_EQ(Przycisk(okno, "Zadne")->GetText(), u"Usuń"_s);
    ASSERT_TRUE(Przycisk(okno, "Zadne")->DoClick());
    EXPECT_EQ(u->PodajIloscSklepow(), 0);

    // Head office is head office whatever number of shops its setting gives.
    UstawCentrale(0);
    auto bezLiczby = Wczytany(id);
    EXPECT_TRUE(zmienny(*Okno(*bezLiczby))) << "a head office without its number of shops";
}

TEST_P(FormularzUzytkownikaTest, PrzyciskiWedlugRekorduIPraw)
{
    const int sklep = Sklep(u"Sklep"_s);
    const int jan = Zapisany(u"JAN"_s);
    auto sklepowy = NowyNaSklep(u"KASIA"_s, sklep);
    sklepowy->NoweHaslo = u"tajne"_s;
    const int kasia = sklepowy->Zapisz();
    // The two names with an underscore would otherwise hide the fixture's methods Nowy and
    // Zapisany inside this test.
    enum TRekord { Nowy_, Zapisany_, Wlasny, Sklepowy, KopiaSklepu };
    const auto rekord = [&](TRekord r) -> TDmQORWDBase::TModul<TDmQORUzytkownik> {
        switch (r) {
        case Nowy_:
            return Nowy();
        case Zapisany_:
            return Wczytany(jan);
        case Wlasny:
            return Wczytany(Baza().GetUzId());
        case Sklepowy: {
            // A shop's user is built as its own type and then handed over as a plain user. release
            // gives up ownership so that only the returned holder deletes the record.
            auto u = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
            u->Wczytaj(kasia);
            return TDmQORWDBase::TModul<TDmQORUzytkownik>(u.release());
        }
        case KopiaSklepu: {
            // A back-office user that carries a shop id. It loses the changes of password and the
            // copying to shops, though in the table it keeps the e-mail account and the clipboard.
            auto u = Wczytany(jan);
            u->IdSklepu = sklep;
            return u;
        }
        }
        return Nowy();
    };
    // The buttons' enabled state, the speed buttons' visibility.
    struct TPrzypadek {
        TRekord Rekord;
        bool Administrator;
        bool NarzedziaDoSchowka, KopiujNaSklepy, WymusZmianeHasla, KonfigEmail, PowiazanyKontrahent,
            PasekNarzDoSchowka;
        bool SbZmianaHasla, SbZmianaHaslaPrepaid, SbWymusZmianeHasla;
    };
    // The flags follow the order of the struct's fields. A shown button does not mean a permitted
    // action: the sixth row, a saved user without right 0, still shows SbZmianaHasla, yet running
    // the change at the end of the loop must return false.
    const TPrzypadek przypadki[] = {
        {Nowy_, true, false, false, true, false, false, true, false, true, true},
        {Zapisany_, true, true, false, true, true, true, true, true, true, true},
        {Wlasny, true, true, false, false, true, true, true, false, true, false},
        {Sklepowy, true, true, true, true, true, true, true, false, true, true},
        {KopiaSklepu, true, true, false, false, true, true, true, false, false, false},
        {Zapisany_, false, false, false, false, false, true, false, true, true, false},
        {Wlasny, false, false, false, false, true, true, false, false, true, false},
        {Sklepowy, false, false, false, false, false, true, false, false, true, false},
    };
    for (const TPrzypadek& p : przypadki) {
        // The rights are taken away before the record and window are made and given back after
        // them, so each row starts as an administrator whatever the row before it did.
        if (!p.Administrator)
            Prawa({Uprawnienie::LogowanieDoProgramow});
        auto u = rekord(p.Rekord);
        auto okno = Okno(*u);
        const std::string opis =
            std::to_string(p.Rekord) + (p.Administrator ? " with" : " without") + " right 0";
        EXPECT_EQ(Przycisk(*okno, "NarzedziaDoSchowka")->GetEnabled(), p.NarzedziaDoSchowka) << opis;
        EXPECT_EQ(Przycisk(*okno, "PanelDoSchowka")->GetEnabled(), p.NarzedziaDoSchowka) << opis;
        // Visible for a shop's user alone; whether it is also enabled depends on the operator's
        // right, which the next line checks.
        EXPECT_EQ(Przycisk(*okno, "KopiujNaSklepy")->GetVisible(), p.Rekord == Sklepowy) << opis;
        EXPECT_EQ(Przycisk(*okno, "KopiujNaSklepy")->GetEnabled(), p.KopiujNaSklepy) << opis;
        EXPECT_EQ(Przycisk(*okno, "WymusZmianeHasla")->GetEnabled(), p.WymusZmianeHasla) << opis;
        EXPECT_EQ(Przycisk(*okno, "KonfigEmail")->GetEnabled(), p.KonfigEmail) << opis;
        EXPECT_EQ(!okno->SbKonfigEmail->isHidden(), p.KonfigEmail) << opis;
        EXPECT_EQ(Przycisk(*okno, "PowiazanyKontrahent")->GetEnabled(), p.PowiazanyKontrahent) << opis;
        EXPECT_EQ(Przycisk(*okno, "PasekNarzDoSchowka")->GetEnabled(), p.PasekNarzDoSchowka) << opis;
        EXPECT_EQ(!okno->SbZmianaHasla->isHidden(), p.SbZmianaHasla) << opis;
        EXPECT_EQ(!okno->SbZmianaHaslaPrepaid->isHidden(), p.SbZmianaHaslaPrepaid) << opis;
        EXPECT_EQ(!okno->SbWymusZmianeHasla->isHidden(), p.SbWymusZmianeHasla) << opis;
        EXPECT_FALSE(Przycisk(*okno, "UprZeSchowka")->GetVisible()) << "nothing copied yet";
        // However many of the upper row show, each caption and key shows whole in the window as it opens.
        QApplication::processEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 okno->LblZmianaHasla, okno->SbZmianaHasla, okno->LblZmianaHaslaPrepaid,
                 okno->SbZmianaHaslaPrepaid, okno->LblWymusZmianeHasla, okno->SbWymusZmianeHasla,
                 okno->LblKonfigEmail, okno->SbKonfigEmail, okno->LblPracownik, okno->SbPowKontrahent})
            if (w->isVisible())
                EXPECT_GE(w->width(), w->sizeHint().width()) << opis << ": " << w->objectName().toStdString()
                                                             << " in a window " << okno->width() << " wide";
        // The rights are checked again where the action runs, whatever the bar shows.
        EXPECT_EQ(Kliknij(*okno, "ZmianaHasla"), p.SbZmianaHasla && p.Administrator) << opis;
        if (!p.Administrator)
            Prawa({Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow});
    }
}

TEST_P(FormularzUzytkownikaTest, SchowekIWklejanieDoNowegoRekordu)
{
    const int jan = Zapisany(u"JAN"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << 3 << 4; });
    {
        // The rights, the tools and the toolbar are all copied from a saved user, whose window
        // then goes; what follows works from the clipboard alone.
        auto zrodlo = Wczytany(jan);
        auto okno = Okno(*zrodlo);
        ASSERT_TRUE(Kliknij(*okno, "UprDoSchowka"));
        ASSERT_TRUE(Kliknij(*okno, "NarzedziaDoSchowka"));
        ASSERT_TRUE(Kliknij(*okno, "PasekNarzDoSchowka"));
    }
    auto u = Nowy();
    auto okno = Okno(*u);
    EXPECT_TRUE(Przycisk(*okno, "UprZeSchowka")->GetVisible());
    EXPECT_TRUE(Przycisk(*okno, "NarzedziaZeSchowka")->GetVisible());
    Komunikaty.clear();
    // Rights can be pasted into a record not yet saved, because they are part of it and are stored
    // with it.
    EXPECT_TRUE(Kliknij(*okno, "UprZeSchowka"));
    EXPECT_TRUE(u->Uprawnienia.Contains(3));
    EXPECT_TRUE(Stan(*okno, 4));
    Komunikaty.clear();
    // Four clicks give three messages. The pastes need a saved user and say so, each naming its
    // own settings, while the copy to shops passes over a back-office user in silence. All four
    // still return true.
    for (const char* nazwa : {"NarzedziaZeSchowka", "PanelZeSchowka", "PasekNarzZeSchowka", "KopiujNaSklepy"})
        EXPECT_TRUE(Kliknij(*okno, nazwa)) << nazwa;
    EXPECT_EQ(
        Komunikaty,
        (QStringList{u"Uwaga|64|Aby wkleić ustawienia zakładki \"Narzędzia\" należy najpierw zapisać "
                     "użytkownika"_s,
                     u"Uwaga|64|Aby wkleić ustawienia zakładki \"Panel sklepu\" należy najpierw zapisać "
                     "użytkownika"_s,
                     u"Uwaga|64|Aby wkleić ustawienia ikonek paska narzędziowego należy najpierw zapisać "
                     "użytkownika"_s}))
        << "a back-office user is copied to no shop";
}

TEST_P(FormularzUzytkownikaTest, AkcjeHaselIPaska)
{
    // A till user: the prepaid password is on the tills' page.
    const int jan =
        Zapisany(u"JAN"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << Uprawnienie::ObslugaNaKasach; });
    // The stored digest before any change. It must be the same after a refused or cancelled
    // attempt and different after the one that goes through.
    const QString skrot = Tekst(u"select HasloSkrot from Uzytkownik where UzId = :U"_s, {{u"U"_s, jan}});
    auto u = Wczytany(jan);
    auto okno = Okno(*u);

    // The emergency change asks first, No preselected; No changes nothing and asks for no password.
    Odpowiedz = TxTools::idNo;
    // Both lists are emptied so that exactly one question and no password request can be shown for
    // the answer No.
    Hasla.clear();
    Komunikaty.clear();
    EXPECT_FALSE(okno->KliknijPrzycisk(okno->SbZmianaHasla));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(
        Komunikaty[0].startsWith(u"Awaryjna zmiana hasła|292|Uwaga: Zmiana hasła została przewidziana "_s));
    EXPECT_TRUE(Hasla.isEmpty());
    Odpowiedz = TxTools::idYes;
    // The question is now answered with Yes, so only the cancelled password window can stop the
    // change.
    Haslo.reset();
    EXPECT_FALSE(okno->KliknijPrzycisk(okno->SbZmianaHasla)) << "a cancelled password window";
    EXPECT_EQ(Tekst(u"select HasloSkrot from Uzytkownik where UzId = :U"_s, {{u"U"_s, jan}}), skrot);
    Haslo = u"Nowe-Haslo1"_s;
    Komunikaty.clear();
    EXPECT_TRUE(okno->KliknijPrzycisk(okno->SbZmianaHasla));
    EXPECT_EQ(Komunikaty.last(), u"Awaryjna zmiana hasła|64|Hasło wybranego użytkownika zostało zmienione"_s);
    EXPECT_NE(Tekst(u"select HasloSkrot from Uzytkownik where UzId = :U"_s, {{u"U"_s, jan}}), skrot);
    EXPECT_EQ(Hasla.last(), u"JAN:2"_s);

    // The prepaid password needs its identifier first.
    Hasla.clear();
    Komunikaty.clear();
    // Three spaces count as no identifier. The refusal has to come before the password window, so
    // the list of requests stays empty.
    okno->EdIdentPrepaid->setText(u"   "_s);
    EXPECT_FALSE(okno->KliknijPrzycisk(okno->SbZmianaHaslaPrepaid));
    EXPECT_EQ(Komunikaty, QStringList{u"|48|Proszę najpierw wypełnić identyfikator PrePaid."_s});
    EXPECT_TRUE(Hasla.isEmpty());

    // The forced change of a saved user is written at once.
    const QString wymuszona =
        u"select count(*) from Uzytkownik where UzId = :U and WymusZmianeHasla is not null"_s;
    EXPECT_EQ(Tekst(wymuszona, {{u"U"_s, jan}}), u"0"_s);
    // The question is answered with Yes, the count goes from 0 to 1, and the window was never
    // saved in between.
    okno->KliknijPrzycisk(okno->SbWymusZmianeHasla);
    EXPECT_EQ(
        Komunikaty.last(),
        u"Wymuszenie zmiany hasła|36|Czy ustawić teraz użytkownikowi wymuszenie zmiany hasła przy kolejnym "
        "logowaniu?"_s);
    EXPECT_EQ(Tekst(wymuszona, {{u"U"_s, jan}}), u"1"_s);

    // The toolbar icons of the logged-in user are configured elsewhere.
    auto wlasny = Wczytany(Baza().GetUzId());
    auto wlasneOkno = Okno(*wlasny);
    Komunikaty.clear();
    bool konfigurowano = false;
    // The hook is shared by all windows and holds a reference to a local variable, so it is
    // emptied before the test ends.
    TFmQORFormularzUzytkownika::OnKonfigurujPasekNarzedziowy() = [&](TMConfig&, bool) {
        konfigurowano = true;
        return false;
    };
    // On the operator's own record the button only explains and must not reach the hook. On JAN's
    // the same button does reach it.
    wlasneOkno->KliknijPrzycisk(wlasneOkno->SbNarzedzia);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(
        u"Uwaga|64|Konfiguracja ikonek paska narzędziowego dla aktualnie zalogowanego użytkownika\n"_s));
    EXPECT_FALSE(konfigurowano);
    okno->KliknijPrzycisk(okno->SbNarzedzia);
    EXPECT_TRUE(konfigurowano);
    TFmQORFormularzUzytkownika::OnKonfigurujPasekNarzedziowy() = {};
}

// What a new record cannot do yet does nothing; the prepaid password waits in it without a word. The e-mail
// account of another user needs right 0, the own one does not.
TEST_P(FormularzUzytkownikaTest, AkcjeNowegoIWlasnegoRekordu)
{
    QList<int> konta;
    auto& email = TFmQORFormularzUzytkownika::EdytujKonfiguracjeEMailUzytkownika();
    // Takes the place of the program's e-mail editor and notes whose account was to be edited,
    // keeping the former one.
    const auto poprzedni = std::exchange(email, [&konta](TDmQORWDWykazy*, int id) { konta << id; });
    // Puts the former editor back on every way out of the test, also when a check leaves it early.
    const auto przywroc = qScopeGuard([&] { email = poprzedni; });

    auto nowy = Nowy();
    nowy->UstawIdentyfikator(u"NOWY"_s);
    nowy->Uprawnienia << Uprawnienie::ObslugaNaKasach;
    auto okno = Okno(*nowy);
    Komunikaty.clear();
    // The three handlers are called directly, so it is they that refuse a record without an id,
    // and not a hidden or disabled button.
    okno->SbZmianaHaslaClick();
    okno->SbPowKontrahentClick();
    okno->SbKonfigEmailClick();
    EXPECT_TRUE(Komunikaty.isEmpty());
    EXPECT_TRUE(Hasla.isEmpty());
    EXPECT_TRUE(konta.isEmpty());
    // The identifier comes first, since without one the password is refused with a message.
    Ustaw(*okno, okno->EdIdentPrepaid, u"PP-1"_s);
    okno->SbZmianaHaslaPrepaidClick();
    // The window marks on the button that a password is waiting, and the record holds the password
    // until the insert.
    EXPECT_EQ(okno->SbZmianaHaslaPrepaid->property("Tag").toInt(), 1);
    EXPECT_EQ(nowy->NoweHasloPrepaid, *Haslo);
    EXPECT_EQ(Hasla, QStringList{u"NOWY:3"_s}) << "asked under the log-in identifier";
    EXPECT_TRUE(Komunikaty.isEmpty()) << "stored with the insert, so nothing to tell yet";

    const int jan = Zapisany(u"JAN"_s);
    Prawa({Uprawnienie::LogowanieDoProgramow});
    // Without right 0 both accounts are tried, JAN's and the operator's own. Only the own id may
    // reach the editor, so the list ends with one entry.
    for (const int id : {jan, Baza().GetUzId()}) {
        auto u = Wczytany(id);
        Okno(*u)->SbKonfigEmailClick();
    }
    EXPECT_EQ(konta, QList<int>{Baza().GetUzId()});
}

// A password changed at once waits for the operator's own password: cancelled or wrong, nothing is stored or
// registered, and only the right one lets the change through.
TEST_P(FormularzUzytkownikaTest, HasloSerwisoweStrzezeObuZmianHasel)
{
    // A till user: the prepaid password is on the tills' page.
    const int jan =
        Zapisany(u"JAN"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << Uprawnienie::ObslugaNaKasach; });
    auto u = Wczytany(jan);
    auto okno = Okno(*u);
    // Filled in so that a missing identifier cannot be the reason for refusing the prepaid change;
    // only the service password may stop it.
    okno->EdIdentPrepaid->setText(u"JAN-PP"_s);
    // Both passwords are read as one text. coalesce keeps an empty column from turning the whole
    // of it into null.
    const QString stan =
        u"select coalesce(HasloSkrot, '') || '|' || coalesce(HasloPrepaid, '') from Uzytkownik "
        "where UzId = :U"_s;
    // Counts what the register of changes holds for this user under the two actions, so that a
    // refused change is shown to leave no trace there either.
    const auto zmiany = [this, jan] {
        return Tekst(u"select count(*) from Zmiana where Tabela = 2 and Akcja in (136, 137) and TabId = :U"_s,
                     {{u"U"_s, jan}});
    };
    const QString przed = Tekst(stan, {{u"U"_s, jan}});
    const QString zmianPrzed = zmiany();
    struct TSciezka {
        const char* opis;
        QToolButton* przycisk;
    } sciezki[] = {{"awaryjna zmiana hasła", okno->SbZmianaHasla},
                   {"hasło PrePaid", okno->SbZmianaHaslaPrepaid}};
    for (const TSciezka& sc : sciezki) {
        // The empty optional is the cancelled window, "zle" a wrong password. Both stop the
        // change, but only the wrong one is answered with a message, as there is nothing to tell
        // someone who cancelled.
        for (const std::optional<QString>& serwisowe : {std::optional<QString>(), std::optional(u"zle"_s)}) {
            const std::string opis = std::string(sc.opis) + (serwisowe ? ", złe hasło" : ", anulowane");
            HasloSerwisowe = serwisowe;
            Serwisowe.clear();
            Komunikaty.clear();
            EXPECT_FALSE(okno->KliknijPrzycisk(sc.przycisk)) << opis;
            // Exactly one request: after a refusal the operator is not asked again within the same
            // click.
            EXPECT_EQ(Serwisowe, QList<int>{3}) << opis;
            EXPECT_EQ(Tekst(stan, {{u"U"_s, jan}}), przed) << opis;
            EXPECT_EQ(zmiany(), zmianPrzed) << opis;
            EXPECT_FALSE(Komunikaty.join(u'\n').contains(u"zostało zmienione"_s)) << opis;
            EXPECT_EQ(Komunikaty.join(u'\n').contains(u"Nieprawidłowe hasło."_s), serwisowe.has_value())
                << opis;
        }
    }
    // With the right password both paths have to go through on the very same window, which shows
    // that the service password alone held them back.
    HasloSerwisowe = TestDatabase::Haslo();
    for (const TSciezka& sc : sciezki)
        EXPECT_TRUE(okno->KliknijPrzycisk(sc.przycisk)) << sc.opis;
    // The two halves are compared apart, so that a change of one password cannot pass for both.
    const QStringList po = Tekst(stan, {{u"U"_s, jan}}).split(u'|');
    const QStringList wczesniej = przed.split(u'|');
    EXPECT_NE(po.value(0), wczesniej.value(0));
    EXPECT_NE(po.value(1), wczesniej.value(1));
}

// A user without right 57, a plain one and a shop's, has no till page: every key of what that page holds is
// refused as the page is, from whatever field it is pressed in, and nothing the page holds changes (a prepaid
// password changed there would be stored at once, past the window's cancel).
TEST_P(FormularzUzytkownikaTest, KlawiszeUkrytejStronyKasOdmawiajaJakOna)
{
    const int sklep = Sklep(u"Sklep Centrum"_s);
    // The prepaid identifier is given because a missing one would stop Ctrl+M with a message of
    // its own. As it is, only the hidden page can be the reason.
    const int jan = Zapisany(u"JAN"_s, [](TDmQORUzytkownik& u) { u.UstawIdentPrepaid(u"JAN-PP"_s); });
    const QString haslo = u"select coalesce(HasloPrepaid, '') from Uzytkownik where UzId = :U"_s;
    const QString przed = Tekst(haslo, {{u"U"_s, jan}});
    struct TKlawisz {
        const char* Opis;
        int Klawisz;
        Qt::KeyboardModifiers Modyfikatory;
    };
    const TKlawisz klawisze[] = {{"Ctrl+M, the prepaid password", Qt::Key_M, Qt::ControlModifier},
                                 {"F6, the page itself", Qt::Key_F6, Qt::NoModifier}};
    for (const bool sklepowy : {false, true}) {
        // The shop's user is turned into the plain user's holder so that both branches have one
        // type. It stays unsaved, which is why the record itself is checked and not only the
        // database.
        auto u = sklepowy ? TDmQORWDBase::TModul<TDmQORUzytkownik>(NowyNaSklep(u"KASJER"_s, sklep))
                          : Wczytany(jan);
        if (sklepowy)
            u->UstawIdentPrepaid(u"KASJER-PP"_s);
        auto okno = Okno(*u);
        ASSERT_FALSE(Zakladka(*okno, okno->TsKasy));
        for (const TKlawisz& k : klawisze)
            for (QLineEdit* pole : {okno->EdIdentyfikator, okno->EdNazwisko}) {
                SCOPED_TRACE(std::string(sklepowy ? "shop user, " : "plain user, ") + k.Opis);
                Hasla.clear();
                Komunikaty.clear();
                // A real key event is sent to the focused field, because the test is about keys
                // pressed there finding their way to the hidden page. The Klawisz helper would go
                // round that way.
                pole->setFocus();
                QTest::keyClick(pole, k.Klawisz, k.Modyfikatory);
                QApplication::processEvents();
                EXPECT_TRUE(Hasla.isEmpty());
                // The refusal is silent: no message, no password window, no change of page.
                EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
                EXPECT_NE(okno->PgCtrl->currentWidget(), okno->TsKasy);
                EXPECT_TRUE(u->NoweHasloPrepaid.isEmpty());
            }
    }
    // The window was not saved, so this catches a password written to the database at once.
    EXPECT_EQ(Tekst(haslo, {{u"U"_s, jan}}), przed);
}

// The password window refuses in Polish a password longer than its stores hold, before anything reaches the
// database (a server refuses the enciphered prepaid password past its column's 255 characters); the longest
// it takes, of two-byte letters, is stored and comes back.
TEST_P(FormularzUzytkownikaTest, OknoHaslaOdmawiaHaslaDluzszegoNizJegoZapis)
{
    // This test needs the real password window and not the fixture's prepared answer, as it works
    // on that window's own fields and label.
    TFmQORDBZmianaHasla::Zarejestruj();
    // A till user: the prepaid password is on the tills' page.
    const int jan =
        Zapisany(u"JAN"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << Uprawnienie::ObslugaNaKasach; });
    auto u = Wczytany(jan);
    auto okno = Okno(*u);
    okno->EdIdentPrepaid->setText(u"JAN-PP"_s);
    // Each "ł" takes two bytes in UTF-8, so half the limit in letters fills it exactly: 80 letters
    // make 160. The "x" added below is then one too many.
    const QString najdluzsze = QString(TFmQORDBZmianaHasla::NajdluzszeHaslo / 2, u'ł');
    bool obejrzane = false;
    // The click below does not return while the password window is open, so the work on that
    // window is queued beforehand and runs from inside its event loop.
    QTimer::singleShot(0, [&] {
        auto* haslo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(haslo, nullptr);
        auto* ok = haslo->findChild<QPushButton*>(u"BtnOK"_s);
        for (const char* pole : {"EdHaslo", "EdPowtorzHaslo"})
            haslo->findChild<QLineEdit*>(QString::fromLatin1(pole))->setText(najdluzsze + u'x');
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(haslo->findChild<QLabel*>(u"LbZgodnosc"_s)->text(),
                  u"Hasło jest za długie: może mieć najwyżej 160 znaków, a litera ze znakiem diakrytycznym "
                  "liczy się za dwa."_s);
        QApplication::processEvents();
        SprawdzKontrolki(*haslo);
        Zdjecie(*haslo, u"haslo_za_dlugie.png"_s);
        // The same window is used again with the x taken off: the button must come back to life,
        // so a refused password can be corrected without starting over.
        for (const char* pole : {"EdHaslo", "EdPowtorzHaslo"})
            haslo->findChild<QLineEdit*>(QString::fromLatin1(pole))->setText(najdluzsze);
        EXPECT_TRUE(ok->isEnabled());
        // A failed check inside the lambda leaves only the lambda. This flag tells the test
        // afterwards that the lambda got this far.
        obejrzane = true;
        ok->click();
    });
    EXPECT_TRUE(okno->KliknijPrzycisk(okno->SbZmianaHaslaPrepaid));
    EXPECT_TRUE(obejrzane);
    EXPECT_EQ(Komunikaty.last(),
              u"Zmiana hasła PrePaid|64|Hasło logowania do serwisu PrePaid zostało zmienione"_s);
    // The password is read back and compared letter by letter, which a value cut short on the way
    // would not pass.
    EXPECT_EQ(u->PodajHasloPrepaid(jan), najdluzsze);
}

TEST_P(FormularzUzytkownikaTest, OdmowaPrzedZapisemZostawiaOknoINicNieZapisuje)
{
    // Holds cashier number 9, which the new user is about to ask for.
    Zapisany(u"KASJER"_s, [](TDmQORUzytkownik& k) {
        k.UstawNrKasjera(9);
        k.Uprawnienia << Uprawnienie::ObslugaNaKasach;
    });
    const QString ile = u"select count(*) from Uzytkownik"_s;
    const QString przed = Tekst(ile);
    auto u = Nowy();
    u->UstawIdentyfikator(u"NOWY"_s);
    auto okno = Okno(*u);
    Zaznacz(*okno, okno->CbKasy, true);
    Ustaw(*okno, okno->EdNrKasjera, u"9"_s);
    // A cancelled password window stops the save without a word.
    Haslo.reset();
    Komunikaty.clear();
    // DoClick says only that the button was pressed, not that anything was saved. The modal result
    // of 0 and the unchanged count of users show the refusal.
    EXPECT_TRUE(Przycisk(*okno, "OK")->DoClick());
    EXPECT_EQ(okno->PodajWynikModalny(), 0);
    EXPECT_EQ(Tekst(ile), przed);
    EXPECT_TRUE(u->NoweHaslo.isEmpty());
    // The cashier number question: No leaves the window open on the number.
    Haslo = u"Tajne-Haslo1"_s;
    // Answers No to the question about the cashier number and Yes to everything else, so that this
    // question alone can stop the save.
    TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& k, int f) {
        Komunikaty << k + u'|' + QString::number(f) + u'|' + t;
        return k.startsWith(u"Używany numer kasjera"_s) ? TxTools::idNo : TxTools::idYes;
    });
    Komunikaty.clear();
    // The focus is put on another tab on purpose. Ending up in the number's field on the tills tab
    // can then only come from the refusal itself.
    okno->GrUprawnienia->setFocus();
    EXPECT_TRUE(Przycisk(*okno, "OK")->DoClick());
    EXPECT_EQ(okno->PodajWynikModalny(), 0);
    EXPECT_EQ(Tekst(ile), przed);
    EXPECT_TRUE(Komunikaty.filter(u"Używany numer kasjera|308|"_s).size() == 1)
        << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(okno->PgCtrl->currentWidget(), okno->TsKasy);
    EXPECT_EQ(okno->PodajAktywnaKontrolke(), okno->EdNrKasjera);
}

TEST_P(FormularzUzytkownikaTest, KontrahentOtwieraOknoUzytkownika)
{
    // Connects the windows as the program does at start-up. These connections are shared by the
    // whole test run, so the end of the test takes them out again.
    ZarejestrujOknaUzytkownikow();
    const int jan = Zapisany(u"JAN"_s);
    QString tytul;
    // Queued before the call that opens the window, because that call waits until the window is
    // closed. The lambda notes the title and closes the window with a result of its own.
    QTimer::singleShot(0, [&tytul] {
        auto* okno = dynamic_cast<TFmQORFormularzUzytkownika*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        tytul = okno->windowTitle();
        okno->UstawWynikModalny(2);
    });
    TUslugiFormularzaKontrahenta::Biezace().EdytujUzytkownika(Wykazy.get(), jan);
    EXPECT_EQ(tytul, u"Użytkownik [%1]"_s.arg(jan));
    // The windows stay this test's own: other tests run without them.
    TDmQORElement::ZarejestrujFormularz<TDmQORUzytkownik>({});
    TDmQORElement::ZarejestrujFormularz<TDmQORUzNaSklep>({});
    TDmQORElement::ZarejestrujFormularz<TDmQORRola>({});
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaUzytkownikow>({});
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaRol>({});
    // The contractor window's two hooks are emptied as well, since it was through one of them that
    // the user window was opened.
    TUslugiFormularzaKontrahenta::Biezace().WybierzUzytkownika = {};
    TUslugiFormularzaKontrahenta::Biezace().EdytujUzytkownika = {};
}

TEST_P(FormularzUzytkownikaTest, EnterWSiatceKasIFokusPoZmianieZakladki)
{
    Kasa(1, u"Kasa 1"_s);
    Kasa(2, u"Kasa 2"_s);
    const int id =
        Zapisany(u"KASJER"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << Uprawnienie::ObslugaNaKasach; });
    for (int przydzial : {1, 2}) {
        Parametr(252, przydzial);
        auto u = Wczytany(id);
        auto okno = Okno(*u);
        // Both tills are assigned, so at 2 the walk with Enter has two number cells to pass and
        // then an end to run past.
        okno->GrKasyButtonClick(0, 0, true);
        okno->GrKasyButtonClick(0, 1, true);
        ASSERT_TRUE(Kliknij(*okno, "TabKasy"));
        // Lets the events of the tab change run before asking which control has the focus.
        QApplication::processEvents();
        EXPECT_EQ(okno->PodajAktywnaKontrolke(), okno->EdKodKasjera) << "the tab's first control";
        okno->GrKasy->setFocus();
        okno->GrKasy->SetCell(0, 0);
        bool dalej = true;
        // The false coming back means that the grid dealt with Enter itself and the window must
        // not go on to its next control.
        okno->ObsluzEnter(okno->GrKasy, dalej, false);
        EXPECT_FALSE(dalej);
        if (przydzial == 1) {
            EXPECT_EQ(okno->GrKasy->GetColumn(), 0) << "nothing moves without own numbers";
            continue;
        }
        EXPECT_EQ(okno->GrKasy->GetColumn(), 2) << "an assigned till goes to its number";
        EXPECT_EQ(okno->GrKasy->GetRow(), 0);
        // The editor is opened each time because Enter in an edited number is what moves down a
        // till: from the tick of the first to its number, then to the second's number, then out of
        // the grid.
        ASSERT_TRUE(okno->GrKasy->ShowEditor());
        okno->ObsluzEnter(okno->GrKasy, dalej, false);
        EXPECT_EQ(okno->GrKasy->GetRow(), 1);
        EXPECT_EQ(okno->GrKasy->GetColumn(), 2);
        ASSERT_TRUE(okno->GrKasy->ShowEditor());
        okno->ObsluzEnter(okno->GrKasy, dalej, false);
        EXPECT_EQ(okno->PodajAktywnaKontrolke(), okno->EdIdentyfikator) << "past the last till";
    }
}

TEST_P(FormularzUzytkownikaTest, NowyUzytkownikSklepuWybieraSklepPrzedOtwarciem)
{
    const int sklep = Sklep(u"Sklep Centrum"_s);
    // A contractor with no row in Sklep, to be offered as a wrong choice.
    const int dostawca = Wstaw(u"insert into Kontrahent (Nazwa, Skrot) values ('Hurt', 'H')"_s);
    struct TPrzypadek {
        int Wybrany;
        bool Otwarte;
    };
    // Nothing chosen and a contractor that is no shop must both keep the window from opening and
    // leave the shop id at -1; only the real shop is taken over.
    for (const TPrzypadek& p :
         {TPrzypadek{-1, false}, TPrzypadek{dostawca, false}, TPrzypadek{sklep, true}}) {
        // Replaces the contractors' list by one that at once picks the given row, with -1 for
        // none.
        Wybieraj<TDmQORListaKontrahentow>(p.Wybrany);
        auto u = NowyNaSklep(u"KASIA"_s, -1);
        auto okno = Okno(*u);
        Komunikaty.clear();
        // Asking whether the record may be edited is what brings up the choice of shop, so the
        // record is checked after this call and not before.
        EXPECT_EQ(okno->CzyMoznaEdytowac(), p.Otwarte) << p.Wybrany;
        EXPECT_TRUE(Komunikaty.isEmpty()) << "silently";
        EXPECT_EQ(u->PodajSklepId(), p.Otwarte ? sklep : -1);
    }
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
}

TEST_P(FormularzUzytkownikaTest, PolaTekstoweNieDluzszeNizKolumny)
{
    const int sklep = Sklep(u"Sklep Centrum"_s);
    // Longer than the widest of the four columns, which holds 120, so every field has something to
    // cut.
    const QString dlugi = QString(130, u'x');
    for (const bool naSklep : {false, true}) {
        auto uzytkownikSklepu = NowyNaSklep(QString(), sklep);
        auto uzytkownik = Nowy();
        // Both records are made each time and one is picked by address. The cast gives the two
        // branches a common type, and the holders above keep the records alive longer than the
        // window.
        TDmQORUzytkownik* u = naSklep ? static_cast<TDmQORUzytkownik*>(uzytkownikSklepu.get()) : uzytkownik.get();
        auto okno = Okno(*u);
        // The cashier's code and the prepaid identifier are on the tills page, so the tills are
        // switched on before these fields are filled.
        Zaznacz(*okno, okno->CbKasy, true);
        for (QLineEdit* pole : {okno->EdIdentyfikator, okno->EdNazwisko, okno->EdKodKasjera,
                                okno->EdIdentPrepaid})
            Ustaw(*okno, pole, dlugi);
        Komunikaty.clear();
        ASSERT_TRUE(Przycisk(*okno, "OK")->DoClick());
        ASSERT_EQ(okno->PodajWynikModalny(), 1) << naSklep << Komunikaty.join(u'\n').toStdString();
        const QString tabela = naSklep ? u"UzNaSklep"_s : u"Uzytkownik"_s;
        const QString klucz = naSklep ? u"UzNSId"_s : u"UzId"_s;
        struct TKolumna {
            const char* Nazwa;
            int Dlugosc;
        };
        // The stored text has to be exactly as long as its column: longer would be refused or cut
        // by the database, and shorter would mean that the field takes less than the column can
        // hold.
        for (const TKolumna& k : {TKolumna{"Identyfikator", 40}, TKolumna{"Nazwisko", 120},
                                  TKolumna{"KodKasjera", 20}, TKolumna{"IdentPrepaid", 40}})
            EXPECT_EQ(Tekst(u"select %1 from %2 where %3 = %4"_s.arg(QString::fromLatin1(k.Nazwa), tabela, klucz)
                                .arg(u->PodajId()))
                          .toStdString(),
                      QString(k.Dlugosc, u'x').toStdString())
                << naSklep << k.Nazwa;
    }
}

TEST_P(FormularzUzytkownikaTest, SzukanieUprawnienPokazujePrzyciskiTrafien)
{
    auto u = Nowy();
    auto okno = Okno(*u);
    // The status bar is worked out anew when asked. The button for the next hit shows only after a
    // search has found something.
    okno->UstawStanKontrolek();
    EXPECT_TRUE(Przycisk(*okno, "Kontekst")->GetVisible());
    EXPECT_FALSE(Przycisk(*okno, "KontekstNext")->GetVisible());
    okno->TekstKontekstu = u"RÓL"_s.toLower();
    ASSERT_TRUE(okno->SzukajKontekstu());
    // A copy, because the next search fills the window's list again and the two results are to be
    // compared.
    const std::deque<int> trafienia = okno->WierszeKontekstu;
    okno->TekstKontekstu = u"ról"_s;
    ASSERT_TRUE(okno->SzukajKontekstu());
    EXPECT_EQ(okno->WierszeKontekstu, trafienia);
    okno->UstawStanKontrolek();
    EXPECT_TRUE(Przycisk(*okno, "KontekstNext")->GetVisible());
    // Two steps more than there are hits. With three hits that makes five steps, and the cursor
    // must still be on the third: the walk stops at the last one and does not start again.
    for (std::size_t i = 0; i < trafienia.size() + 2; ++i)
        okno->PrzejdzDoKontekstu(true);
    EXPECT_EQ(okno->GrUprawnienia->GetRow(), trafienia.back());
    // Without the suite tab the search goes with it.
    Zaznacz(*okno, okno->CbQorvana, false);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*okno, "Kontekst")->GetVisible());
    EXPECT_FALSE(Przycisk(*okno, "KontekstNext")->GetVisible());
}

TEST_P(FormularzUzytkownikaTest, KopiaNaSklepyTylkoZapisanegoUzytkownikaSklepu)
{
    const int sklep = Sklep(u"Sklep"_s);
    const int jan = Zapisany(u"JAN"_s);
    // A shop user whose id is the back-office user's: copying the one must never copy the other.
    int kasia = -1;
    // Shop users are saved until one gets JAN's id, ten at the most; the check after the loop
    // stops the test if the ids do not meet.
    for (int i = 0; i < 10 && kasia < jan; ++i) {
        auto s = NowyNaSklep(u"KASIA%1"_s.arg(i), sklep);
        s->NoweHaslo = u"tajne"_s;
        kasia = s->Zapisz();
    }
    ASSERT_EQ(kasia, jan);
    int wybory = 0;
    // Counts how often the choice of shops is opened and cancels it each time, so nothing is
    // copied and the count alone tells whether copying was begun.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
        [&wybory](TDmQORListaElementow& lista, int) -> std::unique_ptr<TOknoWykazu> {
            ++wybory;
            return std::make_unique<TWyborJednegoWiersza>(lista, -1);
        });
    auto u = Wczytany(jan);
    auto okno = Okno(*u);
    // The click is accepted but must not reach the choice of shops, though a shop user with the
    // same id exists.
    EXPECT_TRUE(Kliknij(*okno, "KopiujNaSklepy"));
    EXPECT_EQ(wybory, 0);
    auto sklepowy = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
    sklepowy->Wczytaj(kasia);
    auto wSklepie = Okno(*sklepowy);
    // Here the choice is opened, and cancelling it breaks the action off with an exception that
    // passes out of the handler.
    EXPECT_THROW(Kliknij(*wSklepie, "KopiujNaSklepy"), EQORPrzerwanie) << "the shops' choice was cancelled";
    EXPECT_EQ(wybory, 1);
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
}

TEST_P(FormularzUzytkownikaTest, WszystkieIZadneWSiatceKas)
{
    Parametr(252, 2);
    Kasa(1, u"Kasa 1"_s);
    Kasa(2, u"Kasa 2"_s);
    const int id =
        Zapisany(u"KASJER"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << Uprawnienie::ObslugaNaKasach; });
    auto u = Wczytany(id);
    auto okno = Okno(*u);
    ASSERT_TRUE(Kliknij(*okno, "TabKasy"));
    // The grid in focus decides what the two buttons act on and what they are called, so the focus
    // comes before the state is worked out.
    okno->GrKasy->setFocus();
    okno->UstawStanKontrolek();
    ASSERT_TRUE(Przycisk(*okno, "Wszystkie")->GetVisible());
    EXPECT_EQ(Przycisk(*okno, "Wszystkie")->GetText(), u"Wszystkie"_s);
    ASSERT_TRUE(Kliknij(*okno, "Wszystkie"));
    EXPECT_TRUE(u->CzyKasaPrzydzielona(0) && u->CzyKasaPrzydzielona(1));
    okno->GrKasy->SetCell(2, 0);
    const QString tekst = u"9"_s;
    // Opens the cell with "9" already typed but not yet accepted, the state in which clearing all
    // tills must be refused.
    ASSERT_TRUE(okno->GrKasy->ShowEditor(&tekst));
    EXPECT_FALSE(Kliknij(*okno, "Zadne")) << "not while the cell is edited";
    EXPECT_TRUE(u->CzyKasaPrzydzielona(0));
    // Dropping the editor throws the 9 away, after which the same button works and no number may
    // be left behind.
    okno->GrKasy->DiscardEditor();
    ASSERT_TRUE(Kliknij(*okno, "Zadne"));
    EXPECT_FALSE(u->CzyKasaPrzydzielona(0) || u->CzyKasaPrzydzielona(1));
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 0) << "the typed number was never taken";
}

} // namespace

// A shop user's till fields after "Obsługa na kasach" is clicked, either way: what is typed into them, with
// the "Kasy" page asked for by name, reaches the saved record, or the fields take no typing; none takes it
// and drops it on save.
TEST_P(FormularzUzytkownikaTest, PolaKasPoKliknieciuObslugiNaKasachZapisujaWpisAlboGoNieBiora)
{
    const int sklep = Sklep(u"Sklep Centrum"_s);
    // One pass takes the tills from a cashier, the other gives them to a clerk, so both directions
    // of the click are covered.
    for (const bool kasjer : {false, true}) {
        SCOPED_TRACE(kasjer ? "a cashier unticked" : "a clerk ticked");
        auto u = NowyNaSklep(kasjer ? u"KASJER"_s : u"SPRZEDAWCA"_s, sklep);
        u->UstawNazwisko(u"Nowak"_s);
        if (kasjer)
            u->Uprawnienia << Uprawnienie::ObslugaNaKasach;
        auto okno = Okno(*u);
        // Clicks near the left edge at half height, where the box itself is. The middle of a wide
        // control could lie beyond its caption, and a check box does not react there.
        QTest::mouseClick(okno->CbKasy, Qt::LeftButton, {}, QPoint(4, okno->CbKasy->height() / 2));
        QApplication::processEvents();
        ASSERT_NE(okno->CbKasy->isChecked(), kasjer);
        EXPECT_EQ(Zakladka(*okno, okno->TsKasy), !kasjer);
        // The page is asked for by name even in the pass where its tab has just been hidden, to
        // see whether its fields could still be typed into.
        okno->PgCtrl->setCurrentWidget(okno->TsKasy);
        QApplication::processEvents();
        struct TPole {
            QLineEdit* Pole;
            const char* Kolumna;
            QString Tekst;
            QString Wpisane;
        };
        std::vector<TPole> pola{{okno->EdKodKasjera, "KodKasjera", u"K-123"_s, {}},
                                {okno->EdIdentPrepaid, "IdentPrepaid", u"anna.kasa"_s, {}}};
        for (TPole& p : pola) {
            // A clerk clicks into a field he sees, and the keys go where the focus is.
            if (!p.Pole->isVisible())
                continue;
            // The click, the keys and the Tab are real events. The text goes to whatever has the
            // focus and not to the field directly, as it would for a person typing.
            QTest::mouseClick(p.Pole, Qt::LeftButton);
            QApplication::processEvents();
            if (QWidget* fokus = QApplication::focusWidget()) {
                QTest::keyClicks(fokus, p.Tekst);
                // What the field itself took is read before leaving it. A field that refused the
                // keys, or never had the focus, then shows something other than the text typed.
                p.Wpisane = p.Pole->text();
                QTest::keyClick(fokus, Qt::Key_Tab);
            }
        }
        Komunikaty.clear();
        ASSERT_TRUE(Przycisk(*okno, "OK")->DoClick());
        ASSERT_EQ(okno->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
        for (const TPole& p : pola) {
            const QString zapisane =
                Tekst(u"select %1 from UzNaSklep where UzNSId = %2"_s.arg(QString::fromLatin1(p.Kolumna))
                          .arg(u->PodajId()));
            // Passes when the text was saved, or when the field did not take it in the first
            // place. A skipped field has nothing typed and so passes here; a field that showed
            // "K-123" while the record lacks it fails.
            EXPECT_TRUE(zapisane == p.Tekst || p.Wpisane != p.Tekst)
                << p.Kolumna << ": the field took \"" << p.Wpisane.toStdString() << "\", the record holds \""
                << zapisane.toStdString() << "\"";
            // For the clerk who was given the tills a refusal is not enough: the fields must take
            // the text and the saved record must hold it.
            if (!kasjer)
                EXPECT_EQ(zapisane.toStdString(), p.Tekst.toStdString()) << p.Kolumna;
        }
    }
}
