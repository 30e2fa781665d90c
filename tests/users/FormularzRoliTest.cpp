// The role edit window offscreen on both engines: the short cashier window, a user role's rights typed
// through its controls and grid and shown again, the locked rows the bulk actions leave, the search, and the
// cashier question before a role newly given the tills is saved.

#include "framework/QORPrzerwanie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORRola.h"
#include "users/RejestracjaUzytkownikow.h"
#include "framework/ui/FmQORMemo.h"
#include "tests/framework/OknaTestowe.h"
#include "users/ui/FmQORFormularzRoli.h"
#include "users/ui/RejestracjaOkienUzytkownikow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Tests declare the role first and the window second, because the window is given a bare pointer
// to the role. Locals are destroyed in reverse order, so the window goes while its role still
// exists. Keep that order in new tests.
class FormularzRoliTest : public UzytkownikBazaTest
{
protected:
    // A skip raised in the base SetUp only leaves the base method, so IsSkipped is checked here
    // before anything else is registered. The message box handler replaces a real box, which would
    // wait for a click: it notes the text and returns the answer held in Odpowiedz.
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujUslugiUzytkownikow();
        TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& k, int) {
            Pytania << k + u": "_s + t;
            return Odpowiedz;
        });
    }
    // The handler captures this fixture, so it is cleared before the fixture is destroyed.
    // Googletest runs TearDown after a skipped SetUp too, and clearing a handler that was not set
    // has to stay harmless.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        UzytkownikBazaTest::TearDown();
    }
    // An id of zero or more loads that role and typ is then ignored; a negative id gives a new,
    // unsaved role of the given typ. Typ 0 opens as a user role and typ 1 as the cashier role, as
    // the window titles in the tests show.
    TDmQORWDBase::TModul<TDmQORRola> Rola(int id = -1, int typ = 0)
    {
        auto r = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
        if (id >= 0)
            r->Wczytaj(id);
        else
            r->UstawTyp(typ);
        return r;
    }
    // The window is really shown and made active: isVisible is true only for children of a shown
    // window, and setFocus takes effect only in an active one. Both are relied on by the tests.
    std::unique_ptr<TFmQORFormularzRoli> Okno(TDmQORRola& rola)
    {
        auto okno = std::make_unique<TFmQORFormularzRoli>(nullptr, &rola);
        okno->DostosujWszystkieKontrolki();
        okno->DostosujFormularz();
        okno->show();
        QApplication::setActiveWindow(okno.get());
        return okno;
    }
    // setChecked does not emit clicked, so the helper itself tells the window that the box has
    // changed. Setting the box alone would not stand for a user's click.
    static void Zaznacz(TFmQORFormularzRoli& okno, QCheckBox* pole, bool stan)
    {
        pole->setChecked(stan);
        okno.ZmianaKontrolki(pole);
    }
    // A grid row has the same index as its code in KodyUprawnien. A code that is not listed gives
    // -1, so a caller that passes the result on to the grid must know that the code is there.
    static int Wiersz(const TFmQORFormularzRoli& okno, int kod)
    {
        return int(okno.KodyUprawnien.indexOf(kod));
    }
    // The state is asked from the grid's own callback for column 0, so it is what the grid would
    // draw and not what the role stores. Both flags start as false: a callback that sets neither
    // reads as a clear, locked row.
    static bool Stan(TFmQORFormularzRoli& okno, int kod, bool* zmienny = nullptr)
    {
        bool z = false;
        bool m = false;
        okno.GrUprawnienia->OnGetCheckState(0, Wiersz(okno, kod), z, m);
        if (zmienny)
            *zmienny = m;
        return z;
    }
    // Pictures are taken only when the environment variable names a directory, so an ordinary run
    // writes nothing. The directory must already exist, as saving a pixmap does not create it.
    void Zdjecie(QWidget& okno, const QString& nazwa)
    {
        if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
            okno.grab().save(katalog + u'/' + nazwa);
    }
    // A role that dictates its users' rights, holding the code, and a user of it whose cashier number another
    // till user already has.
    void RolaZKolizjaKasjera(int id, const QString& nazwa, int kod)
    {
        // The role is written with SQL and not through its class, so the test picks the id and no
        // check of the role's own save takes part in the setup.
        Baza().ExecSQL(
            u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, UprawnieniaZRoli) values (:Id, 0, :N, 1, 1)"_s,
            {{u"Id"_s, id}, {u"N"_s, nazwa}});
        Baza().ExecSQL(u"insert into RolaUprawnienie (RolaId, Rodzaj) values (:Id, :K)"_s,
                       {{u"Id"_s, id}, {u"K"_s, kod}});
        // This user holds cashier number 7 and the till right by himself, without any role.
        Zapisany(nazwa + u"_KASJER"_s, [](TDmQORUzytkownik& u) {
            u.UstawNrKasjera(7);
            u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
        });
        // The second user has the same number 7 but no till right of his own. The clash therefore
        // depends on the role: it arises once the role carries ObslugaNaKasach.
        Zapisany(nazwa + u"_ROLI"_s, [id](TDmQORUzytkownik& u) {
            u.UstawNrKasjera(7);
            u.UstawRole(id);
        });
    }
    QStringList Pytania;
    // The handler reads this at the moment of each question, so a test can change the answer
    // between two steps without setting the handler again.
    int Odpowiedz = TxTools::idYes;
};

TRELVO_NA_OBU_SILNIKACH(FormularzRoliTest);

// The expected height goes through the same scaling function as the window, so the check holds at
// any display scale. The controls tested as hidden belong to the rights, which the cashier role
// does not show.
TEST_P(FormularzRoliTest, RolaKasjeraMaTylkoNazweIDomyslnosc)
{
    Baza().ExecSQL(u"insert into Rola (RolaId, Typ, Nazwa, Aktywna) values (5, 1, 'KASJER', 1)"_s);
    auto rola = Rola(5);
    auto okno = Okno(*rola);
    EXPECT_EQ(okno->windowTitle(), u"Rola Kasjera [5]"_s);
    EXPECT_EQ(okno->height(), TQORBazaDanych::SkalujOdleglosc(144));
    EXPECT_FALSE(okno->CzyRozciagalne());
    EXPECT_FALSE(okno->CbUprawnienia->isVisible());
    EXPECT_FALSE(okno->PanUprawnieniaUzytkownikow->isVisible());
    EXPECT_TRUE(okno->EdNazwa->isVisible());
    EXPECT_TRUE(okno->CbDomyslna->isVisible());
    Zdjecie(*okno, u"rola_kasjera.png"_s);
}

// Values go in through the first window, are saved, and are read by a second role object and a
// second window. What the second half checks therefore comes from the database and not from memory
// left by the first.
TEST_P(FormularzRoliTest, PrawaRoliWpisaneWOknieWracajaPoPonownymOtwarciu)
{
    auto rola = Rola();
    auto okno = Okno(*rola);
    EXPECT_EQ(okno->windowTitle(), u"Nowa rola Użytkownika"_s);
    EXPECT_TRUE(okno->CzyRozciagalne()) << "a user role's window is sizeable";
    EXPECT_FALSE(okno->CbQorvana->isEnabled()) << "the rights are closed until the role dictates them";
    EXPECT_EQ(okno->GrUprawnienia->GetRowCount(), 0);
    okno->EdNazwa->setText(u"MAGAZYNIERZY"_s);
    okno->AkceptujKontrolke(okno->EdNazwa);
    // The order matters: CbQorvana is disabled until CbUprawnienia is on, and the grid has no rows
    // until CbQorvana is on. Only after both do the row lookups below find their codes.
    Zaznacz(*okno, okno->CbUprawnienia, true);
    Zaznacz(*okno, okno->CbQorvana, true);
    ASSERT_EQ(okno->GrUprawnienia->GetRowCount(), 290) << "no lots, no special till-discount rules";
    EXPECT_EQ(Wiersz(*okno, 44), -1);
    EXPECT_EQ(Wiersz(*okno, 125), -1);
    Zaznacz(*okno, okno->CbKasy, true);
    Zaznacz(*okno, okno->CbKierowca, true);
    // Two ways of marking a row are covered: code 3 by a click on its check box, code 4 by the
    // plus key of the numeric keypad. The flag obsluzony must come back true, which tells the grid
    // that the key was used up.
    okno->GrUprawnienia->OnButtonClick(0, Wiersz(*okno, 3), true);
    okno->GrUprawnienia->setFocus();
    okno->GrUprawnienia->SetRow(Wiersz(*okno, 4));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, u"+"_s);
    bool obsluzony = false;
    okno->GrUprawnienia->OnKeyDown(&plus, obsluzony);
    EXPECT_TRUE(obsluzony);
    EXPECT_EQ(okno->GrUprawnienia->GetRow(), Wiersz(*okno, 4) + 1) << "the key moves to the next row";
    Zdjecie(*okno, u"rola_uzytkownika.png"_s);
    const int id = rola->Zapisz();

    auto wczytana = Rola(id);
    auto ponownie = Okno(*wczytana);
    EXPECT_EQ(ponownie->windowTitle(), u"Rola Użytkownika [%1]"_s.arg(id));
    EXPECT_EQ(ponownie->EdNazwa->text(), u"MAGAZYNIERZY"_s);
    EXPECT_TRUE(ponownie->CbUprawnienia->isChecked());
    EXPECT_TRUE(ponownie->CbQorvana->isChecked());
    EXPECT_TRUE(ponownie->CbKasy->isChecked());
    EXPECT_TRUE(ponownie->CbKierowca->isChecked());
    EXPECT_TRUE(Stan(*ponownie, 3));
    EXPECT_TRUE(Stan(*ponownie, 4));
    // Code 5 was never marked, so this line guards against a reload that shows every row as set.
    EXPECT_FALSE(Stan(*ponownie, 5));

    // Without login the grid empties and greys, the grid's buttons go; login back restores them.
    ponownie->GrUprawnienia->setFocus();
    // Clearing this box stands for a role without login. The button states are recomputed by an
    // explicit call to UstawStanKontrolek, so the checks do not depend on when the application
    // would do it.
    Zaznacz(*ponownie, ponownie->CbQorvana, false);
    EXPECT_EQ(ponownie->GrUprawnienia->GetRowCount(), 0);
    ponownie->UstawStanKontrolek();
    for (const char* nazwa : {"Wszystkie", "Zadne", "UprZeSchowka", "Kontekst"})
        EXPECT_FALSE(ponownie->PodajStatBar()->FindButton(QString::fromLatin1(nazwa))->GetVisible()) << nazwa;
    Zaznacz(*ponownie, ponownie->CbQorvana, true);
    EXPECT_EQ(ponownie->GrUprawnienia->GetRowCount(), 290);
    // Qt takes the focus away from a widget that gets disabled, and the grid was greyed above. It
    // is focused again before the button states are recomputed.
    ponownie->GrUprawnienia->setFocus();
    ponownie->UstawStanKontrolek();
    EXPECT_TRUE(ponownie->PodajStatBar()->FindButton(u"Wszystkie"_s)->GetEnabled());
}

// A name of 130 characters goes in and 120 come back from the table, and the save must succeed,
// not fail on the column's length. All letters are the same, so only the length is checked, not
// which end was cut.
TEST_P(FormularzRoliTest, NazwaNieDluzszaNizKolumna)
{
    auto rola = Rola();
    auto okno = Okno(*rola);
    okno->EdNazwa->setText(QString(130, u'r'));
    okno->AkceptujKontrolke(okno->EdNazwa);
    const int id = rola->Zapisz();
    EXPECT_EQ(Tekst(u"select Nazwa from Rola where RolaId = :Id"_s, {{u"Id"_s, id}}).toStdString(),
              QString(120, u'r').toStdString());
}

TEST_P(FormularzRoliTest, ZbiorczeZaznaczenieOmijaWierszeZablokowane)
{
    auto rola = Rola();
    // Both settings are made before the window opens: dictated rights and login are what fill the
    // grid, and the bulk buttons need rows to work on.
    rola->UstawUprawnieniaZRoli(true);
    rola->Uprawnienia << Uprawnienie::LogowanieDoProgramow;
    auto okno = Okno(*rola);
    okno->GrUprawnienia->setFocus();
    okno->UstawStanKontrolek();
    ASSERT_TRUE(okno->PodajStatBar()->FindButton(u"Wszystkie"_s)->DoClick());
    // Holds the first code that is checked but cannot be changed, or -1. The assertion after the
    // loop needs at least one, otherwise the test would say nothing about locked rows.
    int zablokowany = -1;
    for (int kod : okno->KodyUprawnien) {
        bool zmienny = false;
        EXPECT_TRUE(Stan(*okno, kod, &zmienny)) << kod;
        if (!zmienny && zablokowany < 0)
            zablokowany = kod;
    }
    ASSERT_GE(zablokowany, 0) << "a full set forces some codes";
    ASSERT_TRUE(okno->PodajStatBar()->FindButton(u"Zadne"_s)->DoClick());
    EXPECT_FALSE(Stan(*okno, 2));
    // With the full set gone, nothing forces a code any more, so every row must be changeable
    // again. A lock that stayed behind would show here.
    for (int kod : okno->KodyUprawnien) {
        bool zmienny = false;
        Stan(*okno, kod, &zmienny);
        EXPECT_TRUE(zmienny) << kod << " is free once nothing forces it";
    }
    // Comparing the whole list proves that no code of the full set is left, the forced ones
    // included. Login stays because it has no row in the grid for the bulk action to clear.
    EXPECT_EQ(rola->Uprawnienia.GetKody(), QList<int>{Uprawnienie::LogowanieDoProgramow});
}

TEST_P(FormularzRoliTest, SzukanieBezWzgleduNaWielkoscLiterIZatrzymanieNaKoncach)
{
    auto rola = Rola();
    rola->UstawUprawnieniaZRoli(true);
    rola->Uprawnienia << Uprawnienie::LogowanieDoProgramow;
    auto okno = Okno(*rola);
    okno->TekstSzukania = u"ról"_s;
    ASSERT_TRUE(okno->SzukajUprawnien());
    const std::deque<int> male = okno->WynikiSzukania;
    // At least two hits are needed, otherwise the first and the last result would be the same row
    // and the stepping below would prove nothing.
    ASSERT_GE(male.size(), 2u);
    okno->TekstSzukania = u"RÓL"_s.toLower();
    ASSERT_TRUE(okno->SzukajUprawnien());
    EXPECT_EQ(okno->WynikiSzukania, male);
    // The search results are row numbers, and a successful search also moves the grid to the first
    // of them.
    EXPECT_EQ(okno->GrUprawnienia->GetRow(), male.front());
    okno->PrzejdzDoWyniku(false);
    EXPECT_EQ(okno->NrWyniku, 0);
    // Two steps more than there are hits, to run past the end. With 3 hits the loop makes 5 steps
    // from index 0 and must stop at 2, without wrapping to the start.
    for (std::size_t i = 0; i < male.size() + 2; ++i)
        okno->PrzejdzDoWyniku(true);
    EXPECT_EQ(okno->NrWyniku, int(male.size()) - 1);
    EXPECT_EQ(okno->GrUprawnienia->GetRow(), male.back());
}

// The role is already saved and has login but no tills, so KasyPotwierdzone starts as false.
// Ticking the till box then makes its user clash over number 7, and SprawdzPoprawnosc has to ask
// before the save.
TEST_P(FormularzRoliTest, ZapisanaRolaZNowymiKasamiPytaOKolizjeNumerowKasjerow)
{
    RolaZKolizjaKasjera(12, u"SPRZEDAWCY"_s, Uprawnienie::LogowanieDoProgramow);
    auto rola = Rola(12);
    auto okno = Okno(*rola);
    EXPECT_FALSE(okno->KasyPotwierdzone);
    Zaznacz(*okno, okno->CbKasy, true);
    QStringList pytania;
    TFmQORFormularzRoli::UstawPokazTekst([&](const QString& t, const QString& k) {
        pytania << k + u": "_s + t;
        return false;
    });
    EXPECT_THROW(okno->SprawdzPoprawnosc(), EQORPrzerwanie);
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_TRUE(pytania[0].startsWith(u"Użytkownicy na kasach: Wszystkim użytkownikom tej roli włączono "
                                      "znacznik: \"Obsługa na kasach\"\r\n"_s));
    EXPECT_TRUE(pytania[0].endsWith(u"\r\nKontynuować zapis roli użytkownika?\r\n"_s));
    // A refusal must not count as consent: the flag stays false, so the next check asks again,
    // which the following lines use to answer yes.
    EXPECT_FALSE(okno->KasyPotwierdzone);
    TFmQORFormularzRoli::UstawPokazTekst([&](const QString&, const QString&) { return true; });
    okno->SprawdzPoprawnosc();
    EXPECT_TRUE(okno->KasyPotwierdzone);
    TFmQORFormularzRoli::UstawPokazTekst({});
    // The consent given above is remembered in the window, so this check passes with the viewer
    // already cleared and no one there to answer.
    okno->SprawdzPoprawnosc();
}

// The program shows the clashes in the text viewer: "Tak" and "Anuluj", saving to a file, both scroll bars.
TEST_P(FormularzRoliTest, KolizjeKasjerowWPrzegladarceTekstu)
{
    RolaZKolizjaKasjera(12, u"SPRZEDAWCY"_s, Uprawnienie::LogowanieDoProgramow);
    ZarejestrujOknaUzytkownikow();
    auto rola = Rola(12);
    auto okno = Okno(*rola);
    Zaznacz(*okno, okno->CbKasy, true);
    bool pokazane = false;
    // The callback is set up before the check that opens the window, because SprawdzPoprawnosc
    // returns only after the viewer has been answered. Clicking OK at its end is what lets the
    // check go on.
    OknaTestowe::PodczasOkna<TFmQORMemo>([&](TFmQORMemo& memo) {
        pokazane = true;
        EXPECT_EQ(memo.windowTitle(), u"Użytkownicy na kasach"_s);
        TMStatusButtonBar* bar = memo.PodajStatBar();
        EXPECT_EQ(bar->ButtonByName(u"OK"_s).GetText(), u"Tak"_s);
        EXPECT_EQ(bar->ButtonByName(u"Wyjscie"_s).GetText(), u"Anuluj"_s);
        EXPECT_FALSE(bar->ButtonByName(u"Zapisz"_s).isHidden());
        EXPECT_NE(memo.Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        bar->ButtonByName(u"OK"_s).DoClick();
    });
    okno->SprawdzPoprawnosc();
    // Without this flag the expectations inside the callback could be skipped unnoticed if the
    // viewer never opened.
    EXPECT_TRUE(pokazane);
    EXPECT_TRUE(okno->KasyPotwierdzone);
    TFmQORFormularzRoli::UstawPokazTekst({});
}

// The signed-in user is made a member of role 13, which is what makes it his own. Such a role must
// keep login and user administration, or he could lock himself out by editing it.
TEST_P(FormularzRoliTest, WlasnaRolaZachowujeLogowanieIAdministracje)
{
    Baza().ExecSQL(u"insert into Rola (RolaId, Typ, Nazwa, Aktywna) values (13, 0, 'MOJA', 1)"_s);
    Baza().ExecSQL(u"update Uzytkownik set Rola = 13 where UzId = :U"_s, {{u"U"_s, Baza().GetUzId()}});
    auto rola = Rola(13);
    auto okno = Okno(*rola);
    ASSERT_TRUE(okno->CzyWlasnaRola());
    Zaznacz(*okno, okno->CbUprawnienia, true);
    EXPECT_TRUE(rola->Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow));
    EXPECT_TRUE(rola->Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow));
    Zaznacz(*okno, okno->CbQorvana, false);
    EXPECT_TRUE(okno->CbQorvana->isChecked()) << "the own saved role cannot lose login";
    EXPECT_FALSE(rola->TylkoUprawnieniaKasowe);
    // The flag starts as true, so the false expected below must come from the grid callback and
    // not from the initial value.
    bool zmienny = true;
    EXPECT_TRUE(Stan(*okno, Uprawnienie::AdministracjaUzytkownikow, &zmienny));
    EXPECT_FALSE(zmienny);
    // A direct click event on the locked row, asking to clear it, must change nothing. The lock
    // has to hold in the handler, not only in how the row is drawn.
    okno->GrUprawnienia->OnButtonClick(0, Wiersz(*okno, Uprawnienie::AdministracjaUzytkownikow), false);
    EXPECT_TRUE(rola->Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow));

    // Without right 1 nothing can be changed, nor do the grid's buttons act.
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 1"_s, {{u"U"_s, Baza().GetUzId()}});
    // The right was deleted straight in the table, so the signed-in user's data is refreshed
    // before a new window is opened on it.
    Baza().OdswiezDaneUzytkownika(false);
    auto tylkoOdczyt = Okno(*rola);
    for (QWidget* k : std::initializer_list<QWidget*>{tylkoOdczyt->EdNazwa, tylkoOdczyt->CbDomyslna,
                                                      tylkoOdczyt->CbUprawnienia, tylkoOdczyt->CbQorvana})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    tylkoOdczyt->GrUprawnienia->setFocus();
    tylkoOdczyt->UstawStanKontrolek();
    for (const char* nazwa : {"Wszystkie", "Zadne"})
        EXPECT_FALSE(tylkoOdczyt->PodajStatBar()->FindButton(QString::fromLatin1(nazwa))->GetEnabled())
            << nazwa;
    // A full copy taken before the click, so the comparison catches a change to any code and not
    // only to code 3.
    const TQORUprawnienia przed = rola->Uprawnienia;
    tylkoOdczyt->GrUprawnienia->OnButtonClick(0, Wiersz(*tylkoOdczyt, 3), true);
    EXPECT_EQ(rola->Uprawnienia, przed);
}

// An editor holding roles (1) but not users (0) edits his own role: switching the dictated rights on gives it
// log-in only, his rows of the rights he lacks stay locked while clear, the till and driver boxes too; the
// saved role hands him no right 0.
TEST_P(FormularzRoliTest, EdytorRoliNieNadajeSobieUprawnien)
{
    Baza().ExecSQL(u"insert into Rola (RolaId, Typ, Nazwa, Aktywna) values (13, 0, 'MOJA', 1)"_s);
    const int ja = Baza().GetUzId();
    Baza().ExecSQL(u"update Uzytkownik set Rola = 13 where UzId = :U"_s, {{u"U"_s, ja}});
    // The editor keeps 1 for roles, 60 for login and 3 as an ordinary right he may pass on. Codes
    // 0 and 5, tried below, are among those he loses.
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj not in (1, 3, 60)"_s, {{u"U"_s, ja}});
    Baza().OdswiezDaneUzytkownika(false);
    auto rola = Rola(13);
    auto okno = Okno(*rola);
    ASSERT_TRUE(okno->CzyWlasnaRola());
    Zaznacz(*okno, okno->CbUprawnienia, true);
    EXPECT_TRUE(rola->Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow));
    EXPECT_FALSE(rola->Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow));
    EXPECT_FALSE(okno->CbKasy->isEnabled());
    EXPECT_FALSE(okno->CbKierowca->isEnabled());
    for (const int kod : {int(Uprawnienie::AdministracjaUzytkownikow), 5}) {
        bool zmienny = true;
        EXPECT_FALSE(Stan(*okno, kod, &zmienny)) << kod;
        EXPECT_FALSE(zmienny) << kod;
        okno->GrUprawnienia->OnButtonClick(0, Wiersz(*okno, kod), true);
        EXPECT_FALSE(rola->Uprawnienia.Contains(kod)) << kod;
    }
    // The same click that did nothing for 0 and 5 works for 3, which the editor holds. This shows
    // that the lock depends on the single right and not on the whole window.
    okno->GrUprawnienia->OnButtonClick(0, Wiersz(*okno, 3), true);
    EXPECT_TRUE(rola->Uprawnienia.Contains(3));
    Zdjecie(*okno, u"rola_edytora_bez_praw.png"_s);

    // Saving a role that dictates rights also writes them to its users, so the effect is checked
    // in Uprawnienie for the editor himself: no row for 0 and exactly one for 3.
    rola->Zapisz();
    EXPECT_EQ(Tekst(u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = 0"_s, {{u"U"_s, ja}}),
              u"0"_s);
    EXPECT_EQ(Tekst(u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = 3"_s, {{u"U"_s, ja}}),
              u"1"_s);
}

// A role that stopped dictating keeps its old rows. Its member, holding roles (1) and log-in alone, switches the
// dictated rights on again for his own role and saves: of the old rows he gets only what he held already.
TEST_P(FormularzRoliTest, StareWierszeRoliNieDajaUprawnienPoPonownymWlaczeniu)
{
    Baza().ExecSQL(u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, UprawnieniaZRoli) values (13, 0, 'MOJA', 1, 0)"_s);
    // Of these old rows the member holds 1 and 60 himself, while 0 and 200 are the ones that must
    // not reach him.
    Baza().ExecSQL(u"insert into RolaUprawnienie (RolaId, Rodzaj) values (13, 0), (13, 1), (13, 60), (13, 200)"_s);
    const int ja = Baza().GetUzId();
    Baza().ExecSQL(u"update Uzytkownik set Rola = 13 where UzId = :U"_s, {{u"U"_s, ja}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj not in (1, 60)"_s, {{u"U"_s, ja}});
    Baza().OdswiezDaneUzytkownika(false);
    auto rola = Rola(13);
    EXPECT_FALSE(rola->MoznaNadac(Uprawnienie::AdministracjaUzytkownikow));
    EXPECT_FALSE(rola->MoznaNadac(200));
    auto okno = Okno(*rola);
    Zaznacz(*okno, okno->CbUprawnienia, true);
    EXPECT_FALSE(Stan(*okno, Uprawnienie::AdministracjaUzytkownikow));
    EXPECT_FALSE(Stan(*okno, 200));
    rola->Zapisz();
    const QString prawa = u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = :R"_s;
    for (const int kod : {int(Uprawnienie::AdministracjaUzytkownikow), 200})
        EXPECT_EQ(Tekst(prawa, {{u"U"_s, ja}, {u"R"_s, kod}}), u"0"_s) << kod;
    EXPECT_EQ(Tekst(prawa, {{u"U"_s, ja}, {u"R"_s, 1}}), u"1"_s);
    // The rights held in memory for the session are checked as well, because the table could be
    // right while the signed-in user already acts with more.
    EXPECT_FALSE(Baza().GetUprawnienia().Contains(Uprawnienie::AdministracjaUzytkownikow));
}

TEST_P(FormularzRoliTest, PytanieOKasyTylkoDlaZapisanejRoliBezKasPrzyOtwarciu)
{
    int pytan = 0;
    TFmQORFormularzRoli::UstawPokazTekst([&](const QString&, const QString&) {
        ++pytan;
        return false;
    });
    RolaZKolizjaKasjera(14, u"KASY"_s, Uprawnienie::ObslugaNaKasach);
    auto miala = Rola(14);
    auto okno = Okno(*miala);
    EXPECT_TRUE(okno->KasyPotwierdzone);
    okno->SprawdzPoprawnosc();
    auto nowa = Rola();
    nowa->UstawUprawnieniaZRoli(true);
    nowa->Uprawnienia << Uprawnienie::ObslugaNaKasach;
    auto nowe = Okno(*nowa);
    nowe->SprawdzPoprawnosc();
    EXPECT_EQ(pytan, 0);
    TFmQORFormularzRoli::UstawPokazTekst({});
}

// The row count follows from the two switches: 290 with none, 292 when the special rules add 44
// and 45, and 296 when lots add 125, 186, 114 and 173. A new right with its own row changes all
// three numbers, and the 290 in the round-trip test too.
TEST_P(FormularzRoliTest, WierszeUprawnienZalezaOdPartiiIZasadSpecjalnych)
{
    struct TPrzypadek {
        bool Partie;
        bool Zasady;
        int Wierszy;
    };
    // The switches only go on, so the cases run from none to both.
    for (const TPrzypadek& p :
         {TPrzypadek{false, false, 290}, TPrzypadek{false, true, 292}, TPrzypadek{true, true, 296}}) {
        if (p.Zasady)
            Baza().ZapiszWartoscKonfiguracji(u"Tervalis"_s, u"ZasadySpecjalne"_s, u"1"_s);
        if (p.Partie)
            Baza().OznaczUpgrade(117);
        // Role and window are created anew in each pass, after the switches are set, so the list
        // of codes is built for the current configuration.
        auto rola = Rola();
        auto okno = Okno(*rola);
        EXPECT_EQ(okno->KodyUprawnien.size(), p.Wierszy) << p.Partie << p.Zasady;
        EXPECT_EQ(okno->KodyUprawnien.contains(44), p.Zasady);
        EXPECT_EQ(okno->KodyUprawnien.contains(45), p.Zasady);
        for (int kod : {125, 186, 114, 173})
            EXPECT_EQ(okno->KodyUprawnien.contains(kod), p.Partie) << kod;
        // These codes have no row under any of the three settings. Login, 60, is one of them: it
        // is set by the CbQorvana box instead.
        for (int kod : {17, 57, 58, 59, 60, 72, 73, 150, 191, 252, 265})
            EXPECT_FALSE(okno->KodyUprawnien.contains(kod)) << kod;
    }
}

} // namespace
