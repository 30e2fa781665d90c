/*
 * Exercises the consent windows as a user would: the consent form with its text versions, the
 * lists, the dialog holding a contractor's decisions and the single frame that shows one decision.
 * Steps for modal windows are queued before the call that opens them and run while it blocks; a
 * step may queue another for a window it opens itself. What was typed or chosen is then compared
 * with the database, with values handed back to the caller, or with the recorded message boxes.
 */
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "customers/DmQORListaZgod.h"
#include "customers/DrukZgod.h"
#include "customers/ui/FmQORFormularzStalegoKlienta.h"
#include "customers/ui/FmQORFormularzZgody.h"
#include "customers/ui/FmQORJednaZgoda.h"
#include "customers/ui/FmQORWykazTypowOsob.h"
#include "customers/ui/FmQORWykazZgod.h"
#include "customers/ui/FmQORZgodyKontrahenta.h"
#include "customers/ui/RejestracjaOkienKlientow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/customers/ZgodyTest.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

class OknaZgodTest : public ZgodyBazaTest
{
protected:
    // The check for a skipped base SetUp keeps the rest from running on a test that will not go
    // ahead.
    void SetUp() override
    {
        ZgodyBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujOknaKlientow();
        // Odpowiedz is looked up when the box appears, so a step may switch from No to Yes between
        // two clicks.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // The handler holds this and must not outlive the fixture.
        TxTools::UstawObslugeMsgBox({});
        ZgodyBazaTest::TearDown();
    }
    // Runs the step in the consent window the next modal edit shows, then leaves it if the step did not.
    static void WOknie(std::function<void(TFmQORFormularzZgody&)> akcja)
    {
        WOknieTypu<TFmQORFormularzZgody>(std::move(akcja));
    }
    static void OK(TFmQORFormularzZgody& okno) { okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); }
    // Uses click rather than setChecked because in Qt only the former emits clicked, as a user's
    // choice does.
    static void Wybierz(TFmQORFormularzZgody& okno, QRadioButton* opcja) { opcja->click(); }
    // Setting the text from code does not make the window take it in; AkceptujKontrolke does that
    // step for the one control.
    static void Wpisz(TFmQORFormularzZgody& okno, QPlainTextEdit* memo, const QString& tekst)
    {
        memo->setPlainText(tekst);
        okno.AkceptujKontrolke(memo);
    }
    // Returns a list window already loaded, shown and active. It works on the caller's list
    // through a plain pointer, so declare the list before the window and let it live longer.
    // Activation comes before setFocus because Qt gives focus only within the active window.
    std::unique_ptr<TFmQORWykazZgod> Wykaz(TDmQORListaZgod& lista,
                                           int tryb = TDmQORListaElementow::TrybPrzegladania)
    {
        auto okno = std::make_unique<TFmQORWykazZgod>(nullptr, &lista, tryb);
        okno->Przygotuj(true);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        okno->GrDane->setFocus();
        okno->UstawStanKontrolek();
        return okno;
    }
    // Runs the step in the next consents dialog shown, then leaves it if the step did not.
    static void WDialogu(std::function<void(TFmQORZgodyKontrahenta&)> akcja)
    {
        WOknieTypu<TFmQORZgodyKontrahenta>(std::move(akcja));
    }
    // Asks the button's own visible flag by name, so a hidden button still has to exist in the
    // bar.
    static bool Widoczny(TFmQORZgodyKontrahenta& o, const char* przycisk)
    {
        return o.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).GetVisible();
    }
    static void Kliknij(TFmQORZgodyKontrahenta& o, const char* przycisk)
    {
        o.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
    QStringList Komunikaty;
    int Odpowiedz = int(TxTools::idYes);
};

TRELVO_NA_OBU_SILNIKACH(OknaZgodTest);

// Follows one new consent from a refused blank text to a saved first version, then reads it back
// through a freshly loaded object.
TEST_P(OknaZgodTest, ANewConsentIsWrittenUnderNewTextAndABlankTextIsRefused)
{
    auto z = NowaZgoda();
    WOknie([this](TFmQORFormularzZgody& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowa zgoda od osób fizycznych"_s);
        // A consent not yet saved has no version to show, so the new text is the sole choice and
        // can be typed at once.
        EXPECT_TRUE(okno.RbNowa->isChecked());
        EXPECT_FALSE(okno.RbAktualna->isEnabled());
        EXPECT_FALSE(okno.RbStara->isEnabled());
        EXPECT_FALSE(okno.EdKodWersjiAktualnej->isVisible());
        EXPECT_FALSE(okno.MemTekst->isReadOnly());
        okno.EdNazwa->setText(u"Newsletter"_s);
        // Three spaces count as no text: OK gives the message and leaves the window open for
        // another try.
        Wpisz(okno, okno.MemTekst, u"   "_s);
        OK(okno);
        EXPECT_EQ(Komunikaty.filter(u"Brak tekstu: Nie wpisano tekstu zgody."_s).size(), 1);
        EXPECT_TRUE(okno.isVisible());
        // Typed or pasted text stops at the columns' lengths.
        okno.MemKomentarz->insertPlainText(QString(300, u'k'));
        EXPECT_EQ(okno.MemKomentarz->toPlainText().size(), 255);
        // Of 25600 characters 25500 stay. Wpisz then replaces this filler as a whole, so none of
        // it is saved.
        okno.MemTekst->insertPlainText(QString(25600, u't'));
        EXPECT_EQ(okno.MemTekst->toPlainText().size(), 25500);
        Wpisz(okno, okno.MemTekst, u"Zgadzam się na wysyłkę."_s);
        Wpisz(okno, okno.MemKomentarz, u"z formularza"_s);
        ZachowajZdjecie(okno, u"zgoda_nowa"_s);
        OK(okno);
    });
    ASSERT_TRUE(z->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    auto zapisana = Zgoda(z->PodajId());
    EXPECT_EQ(zapisana->PodajNazwe(), u"Newsletter"_s);
    EXPECT_EQ(zapisana->PodajKomentarz(), u"z formularza"_s);
    // Looks the wording up by the saved version code, which shows that the save created a version
    // and did more than store the name.
    EXPECT_EQ(TDmQORZgoda::PodajTekstWersji(Wykazy(), zapisana->PodajWersje(), z->PodajId(), -1),
              u"Zgadzam się na wysyłkę."_s);
}

TEST_P(OknaZgodTest, EarlierVersionsAreBrowsedAndAnUnchangedNewTextIsRefused)
{
    const int id = DodajZgode(u"Z"_s, u"Pierwszy"_s);
    // Each round loads the consent again and saves with NowaWersja set, so "Drugi" and "Trzeci"
    // become versions of their own after "Pierwszy".
    for (const QString& tekst : {u"Drugi"_s, u"Trzeci"_s}) {
        auto z = Zgoda(id);
        z->NowaWersja = true;
        z->UstawNowyTekst(tekst);
        z->Zapisz();
    }
    QStringList wersje;
    // The codes come oldest first: wersje[0] is "Pierwszy" and wersje[2] the current "Trzeci". The
    // checks below index into this order.
    TDmQORZgoda::PodajWersjeTekstu(Wykazy(), wersje, id, -1);
    ASSERT_EQ(wersje.size(), 3);
    auto z = Zgoda(id);
    WOknie([&](TFmQORFormularzZgody& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Zgoda od osób fizycznych [%1]"_s.arg(id));
        EXPECT_TRUE(okno.RbAktualna->isChecked());
        EXPECT_EQ(okno.EdKodWersjiAktualnej->text(), wersje[2]);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Trzeci"_s);
        EXPECT_TRUE(okno.MemTekst->isReadOnly());
        // The box offers earlier versions only, two of the three, and starts on the latest of
        // them, wersje[1].
        ASSERT_EQ(okno.CbKodWersjiStarej->count(), 2);
        EXPECT_EQ(okno.CbKodWersjiStarej->currentText(), wersje[1]);
        Wybierz(okno, okno.RbStara);
        EXPECT_TRUE(okno.CbKodWersjiStarej->isVisible());
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Drugi"_s);
        // Index 0 is the oldest text. A selection made from code has to be taken in explicitly
        // before the memo follows it.
        okno.CbKodWersjiStarej->setCurrentIndex(0);
        okno.AkceptujKontrolke(okno.CbKodWersjiStarej);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Pierwszy"_s);

        // A new text starts from the current wording; saved unchanged it is refused.
        Wybierz(okno, okno.RbNowa);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Trzeci"_s);
        EXPECT_FALSE(okno.MemTekst->isReadOnly());
        OK(okno);
        EXPECT_EQ(Komunikaty.filter(u"Tekst bez zmian: Nie zmieniono tekstu zgody."_s).size(), 1);
        // Typed under the new text, then back to the current version: the name saves, the text does not.
        Wpisz(okno, okno.MemTekst, u"Czwarty"_s);
        // Leaving the new text for the current version puts "Trzeci" back in the memo, so
        // "Czwarty" is not what OK saves.
        Wybierz(okno, okno.RbAktualna);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Trzeci"_s);
        okno.EdNazwa->setText(u"Z2"_s);
        ZachowajZdjecie(okno, u"zgoda_wersje"_s);
        OK(okno);
    });
    ASSERT_TRUE(z->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    EXPECT_EQ(Zgoda(id)->PodajNazwe(), u"Z2"_s);
    // The version code is unchanged although the name was saved, so a change of name alone adds no
    // version.
    EXPECT_EQ(Zgoda(id)->PodajWersje(), wersje[2]);
}

TEST_P(OknaZgodTest, DeletedAndHeadOfficeConsentsWriteNoVersion)
{
    const int usunieta = DodajZgode(u"Usunięta"_s, u"Stary"_s);
    // Deleting leaves the consent and its version readable, which lets the code be noted here and
    // compared after the edit.
    TDmQORZgoda::UsunZgode(Wykazy(), usunieta);
    auto z = Zgoda(usunieta);
    const QString wersja = z->PodajWersje();
    WOknie([](TFmQORFormularzZgody& okno) {
        EXPECT_TRUE(okno.windowTitle().endsWith(u" USUNIĘTA"_s));
        EXPECT_FALSE(okno.RbStara->isEnabled()) << "one version only";
        // A new text can still be typed for a deleted consent and OK accepts the window, yet the
        // version code stays as it was.
        Wybierz(okno, okno.RbNowa);
        Wpisz(okno, okno.MemTekst, u"Nowy"_s);
        OK(okno);
    });
    ASSERT_TRUE(z->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    EXPECT_EQ(Zgoda(usunieta)->PodajWersje(), wersja);
    EXPECT_TRUE(Komunikaty.filter(u"tekstu zgody"_s).isEmpty()) << "no text check for a deleted consent";

    const int centralna = DodajZgode(u"Centralna"_s);
    // A head office id and a shop number together make the consent one imposed from above, and its
    // fields must then be locked.
    Baza().ExecSQL(u"update Zgoda set CentrZgId = 9 where ZgId = :Id"_s, {{u"Id"_s, centralna}});
    UstawSklep(4);
    auto c = Zgoda(centralna);
    WOknie([](TFmQORFormularzZgody& okno) {
        EXPECT_TRUE(okno.windowTitle().endsWith(u" NARZUCONY Z CENTRALI"_s));
        EXPECT_FALSE(okno.EdNazwa->isEnabled());
        EXPECT_TRUE(okno.MemKomentarz->isReadOnly());
        EXPECT_FALSE(okno.RbNowa->isEnabled());
        ZachowajZdjecie(okno, u"zgoda_centralna"_s);
    });
    // The step leaves without OK, so the edit reports that nothing was accepted.
    EXPECT_FALSE(c->Edytuj());
}

// Three consents cover the cases: a free active one, one placed on a person type's form, and a
// deleted one. The list starts with active ones, hence the count of 2 in the title.
TEST_P(OknaZgodTest, TheListFiltersAsksBeforeDeletingAndShowsRefusals)
{
    const int a = DodajZgode(u"Aktywna"_s);
    const int naFormularzu = DodajZgode(u"Na formularzu"_s);
    DodajTypOsoby(u"Klient"_s, {naFormularzu});
    const int usunieta = DodajZgode(u"Usunięta"_s);
    TDmQORZgoda::UsunZgode(Wykazy(), usunieta);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaZgod>(nullptr, false, Wykazy());
    auto okno = Wykaz(*lista);
    EXPECT_EQ(okno->windowTitle(), u"Zgody / znaleziono: 2"_s);
    ZachowajZdjecie(*okno, u"zgody_wykaz"_s);

    ASSERT_TRUE(lista->ZnajdzElement(a, -1));
    // Answering No must end the deletion with false and leave only the question among the
    // messages.
    Odpowiedz = int(TxTools::idNo);
    EXPECT_FALSE(okno->UsunElement());
    EXPECT_EQ(Komunikaty, QStringList{u"Zgody: Czy na pewno chcesz usunąć tę zgodę z listy aktywnych?"_s});
    Odpowiedz = int(TxTools::idYes);
    ASSERT_TRUE(lista->ZnajdzElement(naFormularzu, -1));
    // Turns a refusal into its code so that it can be compared in one line; 0 stands for no
    // exception.
    const auto kod = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    };
    // Even with Yes, a consent that stands on a form cannot be deleted, and the refusal arrives as
    // an exception.
    EXPECT_EQ(kod([&] { okno->UsunElement(); }), 2978);

    auto* cb = okno->findChild<QComboBox*>(u"CbFiltrAktywne"_s);
    ASSERT_NE(cb, nullptr);
    // Choice 1 lists deleted consents, here just one. The Del button changes its meaning with the
    // filter and now restores.
    cb->setCurrentIndex(1);
    okno->AkceptujKontrolke(cb);
    EXPECT_EQ(lista->FiltrAktywnych, 1);
    ASSERT_EQ(lista->PodajIlosc(), 1);
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Del"_s).GetText(), u"Przywróć"_s);
    EXPECT_TRUE(okno->PrzywrocElement());
    // Read from the table, since the window's return value alone would not show that the consent
    // is active again.
    EXPECT_EQ(Wartosc(u"select Aktywna from Zgoda where ZgId = :Id"_s, {{u"Id"_s, usunieta}}).toInt(), 1);

    // OK takes in every control at once: a filter chosen but not yet taken stays unapplied.
    cb->setCurrentIndex(2);
    okno->AkceptujWszystkieKontrolki();
    EXPECT_EQ(lista->FiltrAktywnych, 1);

    // F6 opens the filter from any control, and only while it may be changed.
    TMStatusButton& f6 = okno->PodajStatBar()->ButtonByName(u"FiltrAktywne"_s);
    okno->DostosujWszystkieKontrolki();
    // Focus sits on the filter itself, and the button must still report the key as handled.
    cb->setFocus();
    EXPECT_TRUE(okno->ObsluzPrzycisk(&f6, true, true));
    cb->hidePopup();
    // With changes to the filter forbidden, the refreshed box is disabled and the same button must
    // report that it did nothing.
    lista->CzyZmianaFiltru = false;
    okno->DostosujWszystkieKontrolki();
    EXPECT_FALSE(cb->isEnabled());
    EXPECT_FALSE(okno->ObsluzPrzycisk(&f6, true, true));
}

// The same two lists are shown in five modes. Choosing one, or one or all, gives a singular
// caption; choosing many or marking gives the plural; browsing gives the plain name.
TEST_P(OknaZgodTest, TheListsCaptionsFollowTheirModes)
{
    DodajZgode(u"Z"_s);
    DodajTypOsoby(u"T"_s, {});
    auto zgody = TDmQORWDBase::Utworz<TDmQORListaZgod>(nullptr, false, Wykazy());
    auto typy = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy());
    struct {
        int Tryb;
        QString Zgody, Typy;
    } przypadki[] = {
        {TDmQORListaElementow::TrybPrzegladania, u"Zgody"_s, u"Typy osób fizycznych"_s},
        {TDmQORListaElementow::TrybWyboruJednego, u"Wybierz zgodę"_s, u"Wybierz typ osoby fizycznej"_s},
        {TDmQORListaElementow::TrybWyboruJednegoLubWszystkich, u"Wybierz zgodę"_s,
         u"Wybierz typ osoby fizycznej"_s},
        {TDmQORListaElementow::TrybWyboruWielu, u"Wybierz zgody"_s, u"Wybierz typy osób fizycznych"_s},
        {TDmQORListaElementow::TrybZaznaczania, u"Wybierz zgody"_s, u"Wybierz typy osób fizycznych"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Tryb);
        TFmQORWykazZgod wZgod(nullptr, zgody.get(), p.Tryb);
        // The mode's caption and the count appear with Przygotuj; a window just constructed shows
        // the plain name in every mode.
        EXPECT_EQ(wZgod.windowTitle(), u"Zgody"_s) << "before loading";
        wZgod.Przygotuj(true);
        EXPECT_EQ(wZgod.windowTitle(), p.Zgody + u" / znaleziono: 1"_s);
        TFmQORWykazTypowOsob wTypow(nullptr, typy.get(), p.Tryb);
        EXPECT_EQ(wTypow.windowTitle(), u"Typy osób fizycznych"_s);
        wTypow.Przygotuj(true);
        EXPECT_EQ(wTypow.windowTitle(), p.Typy + u" / znaleziono: 1"_s);
    }
}

TEST_P(OknaZgodTest, TheWindowsTakeTheirButtonTextsFromTheirSections)
{
    auto zgody = TDmQORWDBase::Utworz<TDmQORListaZgod>(nullptr, false, Wykazy());
    auto typy = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy());
    const int tryb = TDmQORListaElementow::TrybPrzegladania;
    // Declared after both lists, so the windows are destroyed before the lists they point to.
    std::vector<std::unique_ptr<TFmQORWDDlgBase>> okna;
    {
        // Each line holds a section, a key and a text separated by tabs. The object lives only
        // within this block while the texts are checked after it, so the windows must take them
        // during construction.
        TJezykTestowy jezyk("QorWyDok_FQorWyZg_001\tStatBarButtonsSzczegolText\tDetails\n"
                            "QorWyDok_FQorWyZg_001\tStatBarButtonsKontekstText_00001\tColumn context\n"
                            "QorWyDok_FQorWyTO_001\tStatBarButtonsKolumnyText\tColumns\n"
                            "QorWyDok_FQorZgdy_001\tStatBarButtonsEnterText\tConfirm\n"
                            "QorWyDok_FQorZgdy_001\tStatBarButtonsPrevCtrlText\tPrevious\n");
        ASSERT_TRUE(jezyk.CzyWczytany());
        okna.push_back(std::make_unique<TFmQORWykazZgod>(nullptr, zgody.get(), tryb));
        okna.push_back(std::make_unique<TFmQORWykazTypowOsob>(nullptr, typy.get(), tryb));
        okna.push_back(std::make_unique<TFmQORZgodyKontrahenta>(nullptr, Wykazy(), TOsobaZgod{},
                                                                TMacSetOfIntegers(), false, false, false, false,
                                                                false));
    }
    // Okno is the index in the order of the push_back calls: 0 the consent list, 1 the type list,
    // 2 the contractor's dialog. "OK" has no line in the test language and keeps its own text.
    struct {
        size_t Okno;
        const char* Przycisk;
        QString Tekst;
    } przypadki[] = {
        {0, "Szczegoly", u"Details"_s}, {0, "KontekstKol", u"Column context"_s}, {0, "OK", u"OK"_s},
        {1, "Kolumny", u"Columns"_s},   {2, "Enter", u"Confirm"_s},              {2, "PrevCtrl", u"Previous"_s},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(okna[p.Okno]->PodajStatBar()->ButtonByName(QString::fromLatin1(p.Przycisk)).GetText(), p.Tekst)
            << p.Przycisk;
}

// Two dialogs are nested here: the first shows recorded decisions, and its ZmianaDecyzji opens the
// second, which writes new ones. One consent starts out accepted and the other undecided, so both
// kinds of status are seen.
TEST_P(OknaZgodTest, FromTheListTheRecordedDecisionsAreShownAndNewOnesWrittenAtOnce)
{
    const int z1 = DodajZgode(u"Marketing"_s, u"Tekst marketingu"_s), z2 = DodajZgode(u"Profilowanie"_s);
    // The last argument lists the required consents, so z1 gets the "WYMAGANA" caption and z2 does
    // not.
    const int typ = DodajTypOsoby(u"Klient"_s, {z1, z2}, {z1});
    const int osoba = DodajOsobe(u"Jan Nowak"_s, {typ});
    UstawStan(osoba, z1, true, u"20240131120000000000"_s, Zgoda(z1)->PodajWersje());
    std::vector<int> druki;
    // The hook makes the Wydruk buttons visible and notes the kind of print requested. It holds a
    // reference to the local druki and is therefore cleared before the test ends.
    UstawDrukujZgody([&druki](TDmQORWDWykazy*, int rodzaj, const QList<int>&, const TMacSetOfIntegers&,
                              const QStringList*, const QStringList*, const TMacSetOfIntegers*, int,
                              int) { druki.push_back(rodzaj); });
    WDialogu([&](TFmQORZgodyKontrahenta& o) {
        EXPECT_EQ(o.EdOpisKontrahenta->text(), u"Jan Nowak"_s);
        EXPECT_FALSE(o.CbFormaZgody->isVisible());
        // A failed ASSERT in a lambda ends this step and not the whole test.
        ASSERT_EQ(o.Ramki.size(), 2u);
        EXPECT_EQ(o.Ramki[0]->EdNazwa->text(), u"Marketing"_s);
        EXPECT_EQ(o.Ramki[0]->MemTekst->toPlainText(), u"Tekst marketingu"_s);
        EXPECT_EQ(o.Ramki[0]->CbZgoda->text(), u"ZGODA (WYMAGANA):"_s);
        EXPECT_FALSE(o.Ramki[0]->CbZgoda->isEnabled());
        // The time comes from the key passed to UstawStan: 20240131120000000000 reads as
        // 2024-01-31 12:00.
        EXPECT_TRUE(o.Ramki[0]->LblZgoda->text().startsWith(u"AKCEPTACJA zarejestrowano: 2024-01-31 12:00"_s))
            << o.Ramki[0]->LblZgoda->text().toStdString();
        EXPECT_EQ(o.Ramki[1]->LblZgoda->text(), u"nie było jeszcze decyzji"_s);
        // The second frame begins exactly where the first ends.
        EXPECT_EQ(o.Ramki[1]->y(), o.Ramki[0]->y() + o.Ramki[0]->height());
        EXPECT_TRUE(Widoczny(o, "ZmianaDecyzji"));
        EXPECT_TRUE(Widoczny(o, "Zapomnij"));
        EXPECT_FALSE(Widoczny(o, "OK"));
        ASSERT_TRUE(Widoczny(o, "Wydruk"));
        Kliknij(o, "Wydruk");
        ZachowajZdjecie(o, u"zgody_kontrahenta"_s);
        // The new decisions open next, to be written at once.
        WDialogu([](TFmQORZgodyKontrahenta& n) {
            // This step is queued inside the outer one, before the click on ZmianaDecyzji that
            // opens its dialog and blocks until it closes.
            ASSERT_EQ(n.CbFormaZgody->count(), 8);
            EXPECT_EQ(n.CbFormaZgody->itemText(7), u"inny sposób"_s);
            EXPECT_EQ(n.CbFormaZgody->currentIndex(), 0) << "no date: today and form 1";
            EXPECT_EQ(n.DtpDataZgody->date(), QDate::currentDate());
            EXPECT_EQ(n.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Zapisz teraz"_s);
            EXPECT_FALSE(n.PanRazemZKarta->isVisible());
            // New decisions start unchecked, even for Marketing, which was accepted before.
            EXPECT_FALSE(n.Ramki[0]->CbZgoda->isChecked());
            // Index 4 is stored as form 5, as forms are counted from 1; the query at the end
            // checks this.
            n.CbFormaZgody->setCurrentIndex(4);
            n.AkceptujKontrolke(n.CbFormaZgody);
            n.Ramki[1]->CbZgoda->setChecked(true);
            ZachowajZdjecie(n, u"zgody_nowe"_s);
            Kliknij(n, "Wydruk");
            Kliknij(n, "OK");
        });
        Kliknij(o, "ZmianaDecyzji");
    });
    // True because the inner dialog wrote new decisions, although the outer one was left without
    // OK.
    EXPECT_TRUE(ObsluzZgodyKontrahenta(Wykazy(), osoba));
    UstawDrukujZgody({});
    // The dialog of recorded decisions asks for print 2, the one for new decisions for print 1, in
    // the order of the clicks.
    EXPECT_EQ(druki, (std::vector<int>{2, 1}));
    // The first two events are left out. What follows has one entry for each consent: Marketing
    // was left unchecked and is written as 0, withdrawing the earlier acceptance, and Profilowanie
    // as 1.
    EXPECT_EQ(Zdarzenia(osoba).mid(2), (QStringList{u"101:%1:0"_s.arg(z1), u"101:%1:1"_s.arg(z2)}));
    EXPECT_EQ(Wartosc(u"select FormaDec from StanZgody where KontrId = :K and ZgId = :Z"_s,
                      {{u"K"_s, osoba}, {u"Z"_s, z2}})
                  .toInt(),
              5);
}

TEST_P(OknaZgodTest, NoChangeOrForgettingForOtherContractorsOrInAShopReplicatingTheForgetting)
{
    const int z = DodajZgode(u"Z"_s);
    const int typ = DodajTypOsoby(u"T"_s, {z});
    const int firma = DodajKontrahenta(u"Firma"_s);
    const int bezTypow = DodajOsobe(u"Bez typów"_s);
    const int osoba = DodajOsobe(u"Ewa"_s, {typ});
    // Changing needs a person with a type, since the consents come from the types; forgetting
    // needs just a person. A shop that replicates the forgetting loses that button but may still
    // change decisions.
    struct {
        int Id;
        bool Sklep;
        bool Zmiana, Zapomnij;
    } przypadki[] = {{firma, false, false, false},
                     {bezTypow, false, false, true},
                     {osoba, false, true, true},
                     {osoba, true, true, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Id);
        // The shop setup is not undone, so this case has to stay last in the table or it would
        // alter the cases after it.
        if (p.Sklep) {
            Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, u"ReplKthZapominanie"_s, u"1"_s);
            UstawSklep(3);
        }
        WDialogu([&](TFmQORZgodyKontrahenta& o) {
            EXPECT_EQ(Widoczny(o, "ZmianaDecyzji"), p.Zmiana);
            EXPECT_EQ(Widoczny(o, "Zapomnij"), p.Zapomnij);
            EXPECT_FALSE(Widoczny(o, "Wydruk")) << "no print hook";
        });
        // Nothing was changed in the dialog, so the call reports false in all four cases.
        EXPECT_FALSE(ObsluzZgodyKontrahenta(Wykazy(), p.Id));
    }
}

// Here the dialog writes nothing itself: decisions, form and date go back through the pointers,
// and saving them is left to the card.
TEST_P(OknaZgodTest, DecisionsForACardBeingEditedAreHandedBackOrGivenUp)
{
    const int z1 = DodajZgode(u"A"_s), z2 = DodajZgode(u"B"_s);
    const int typ = DodajTypOsoby(u"T"_s, {z1, z2});
    TMacSetOfIntegers typy, zgody;
    typy.Add(typ);
    zgody.Add(z1);
    // 999 belongs to no consent of the type, so it gets no frame. It must come back untouched,
    // beside whatever the user decides.
    zgody.Add(999);
    // Neither the form nor the date is a usable start value: 9 falls back to the last choice on
    // offer, and the empty date to today.
    int forma = 9;
    TDateTime data;
    bool rezygnacja = false;
    WDialogu([](TFmQORZgodyKontrahenta& o) {
        EXPECT_TRUE(o.PanRazemZKarta->isVisible());
        EXPECT_TRUE(o.Ramki[0]->CbZgoda->isChecked());
        EXPECT_EQ(o.CbFormaZgody->currentText(), u"inny sposób"_s) << "form 9 is not offered";
        o.Ramki[0]->CbZgoda->setChecked(false);
        o.Ramki[1]->CbZgoda->setChecked(true);
        Kliknij(o, "OK");
    });
    EXPECT_TRUE(NoweZgody(Wykazy(), {}, typy, true, rezygnacja, &zgody, &forma, &data));
    // z1 was cleared and z2 checked, while 999 passed through.
    EXPECT_EQ(zgody.Values(), (std::vector<int>{z2, 999}));
    // The last choice, "inny sposób", is handed back as 0 and not as its position in the box.
    EXPECT_EQ(forma, 0);
    EXPECT_EQ(data.ToQDateTime().date(), QDate::currentDate());
    // No event was recorded, as the card has not been saved.
    EXPECT_EQ(Wartosc(u"select count(*) from ZdarzOs"_s).toInt(), 0);

    WDialogu([this](TFmQORZgodyKontrahenta& o) {
        // Rezygnacja asks first. No keeps the dialog open, Yes closes it and sets the flag, so the
        // question is counted twice below.
        Odpowiedz = int(TxTools::idNo);
        Kliknij(o, "Rezygnacja");
        EXPECT_TRUE(o.isVisible());
        Odpowiedz = int(TxTools::idYes);
        Kliknij(o, "Rezygnacja");
    });
    // False alone would not tell a plain cancel from giving up; rezygnacja makes the difference
    // for the card.
    EXPECT_FALSE(NoweZgody(Wykazy(), {}, typy, true, rezygnacja, &zgody, &forma, &data));
    EXPECT_TRUE(rezygnacja);
    EXPECT_EQ(Komunikaty.filter(u"Rezygnacja z wprowadzenia zmian"_s).size(), 2);
}

// Both cards of a person lend new decisions to the record until it is saved. "Rezygnacja" gives up decisions
// the record does not hold yet: offered at their first recording, where Yes leaves the record without them,
// and not at a later edit, whose cancel keeps what was recorded before.
TEST_P(OknaZgodTest, ACardsFirstDecisionsAreGivenUpByRezygnacjaAndALaterCancelKeepsThem)
{
    const int z = DodajZgode(u"Newsletter"_s);
    const int typ = DodajTypOsoby(u"Klient"_s, {z});
    struct TKarta {
        const char* Nazwa;
        bool StalyKlient;
    };
    // Four runs in all: either card, each with the decisions given up or recorded. Every run
    // starts with a new record, so nothing carries over.
    for (const TKarta& karta : {TKarta{"contractor card", false}, TKarta{"regular customer's card", true}}) {
        SCOPED_TRACE(karta.Nazwa);
        for (const bool rezygnacja : {true, false}) {
            SCOPED_TRACE(rezygnacja ? "given up" : "recorded, then cancelled");
            auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
            k->TrybStalegoKlienta = karta.StalyKlient;
            k->UstawNazwa(u"Jan Nowak"_s);
            k->UstawOsoba(true);
            k->DodajTypOsoby(typ);
            // Just one of the two windows is built, in place. Both are declared after k, so the
            // window goes before the record it edits.
            std::optional<TFmQORFormularzKontrahenta> kontrahenta;
            std::optional<TFmQORFormularzStalegoKlienta> stalego;
            QToolButton* przycisk = nullptr;
            if (karta.StalyKlient) {
                // emplace returns the new window, so its button can be taken at once and the rest
                // of the run need not know which card is open.
                przycisk = stalego.emplace(nullptr, k.get()).SbZgody;
                stalego->DostosujWszystkieKontrolki();
            } else {
                przycisk = kontrahenta.emplace(nullptr, k.get()).SbZgody;
                kontrahenta->DostosujWszystkieKontrolki();
            }
            // Written by the step and read after the click, because the dialog and its buttons are
            // gone by then.
            bool oferowana = false;
            WDialogu([&](TFmQORZgodyKontrahenta& o) {
                oferowana = Widoczny(o, "Rezygnacja");
                o.Ramki[0]->CbZgoda->setChecked(true);
                Kliknij(o, rezygnacja ? "Rezygnacja" : "OK");
            });
            // The click opens the dialog and returns when it has closed, so the step has run by
            // the next line.
            przycisk->click();
            EXPECT_TRUE(oferowana) << "at the first recording";
            // A null set means that the record holds no decisions at all, which differs from a set
            // with nothing accepted.
            EXPECT_EQ(k->ZgodyUdzielone != nullptr, !rezygnacja);
            if (!rezygnacja) {
                // At the second opening the record already holds the decision: the box starts
                // checked, and Anuluj must leave it so.
                WDialogu([&](TFmQORZgodyKontrahenta& o) {
                    oferowana = Widoczny(o, "Rezygnacja");
                    EXPECT_TRUE(o.Ramki[0]->CbZgoda->isChecked());
                    Kliknij(o, "Anuluj");
                });
                przycisk->click();
                EXPECT_FALSE(oferowana) << "at a later edit";
                ASSERT_NE(k->ZgodyUdzielone, nullptr);
                EXPECT_TRUE(k->ZgodyUdzielone->Contains(z));
            }
            // Lent decisions become events only at this save: one for the consent if recorded,
            // none if given up. The colons around the id keep it from matching part of a longer
            // number.
            const int id = k->Zapisz();
            EXPECT_EQ(Zdarzenia(id).filter(u":%1:"_s.arg(z)).size(), rezygnacja ? 0 : 1)
                << Zdarzenia(id).join(u' ').toStdString();
        }
    }
}

TEST_P(OknaZgodTest, AFrameTellsWhatDecisionIsRegistered)
{
    const int z = DodajZgode(u"Z"_s, u"Treść"_s);
    const QString wersja = Zgoda(z)->PodajWersje();
    const TDateTime data = TDateTime::FromQDate(QDate(2025, 2, 3));
    // The status is built from three parts: the decision, the time taken from Klucz, and a bracket
    // with date and form that appears if either is set. Form 0 with a date reads "inny sposób"; a
    // form without a date leaves the date blank, hence the two spaces. The ten-digit key gives no
    // time, and without a time a refusal reads as no decision yet. An editable frame shows no
    // status.
    struct {
        const char* Opis;
        bool Edytowalna, Akceptacja;
        int Forma;
        TDateTime Data;
        QString Klucz, Stan;
    } przypadki[] = {
        {"editable", true, true, 3, data, u"20240131120000000000"_s, QString()},
        {"accepted, no form or date", false, true, 0, TDateTime(), u"20240131120000000000"_s,
         u"AKCEPTACJA zarejestrowano: 2024-01-31 12:00:00"_s},
        {"refused with a date", false, false, 0, data, u"20240131120000000000"_s,
         u"ODMOWA zarejestrowano: 2024-01-31 12:00:00 (decyzja 2025-02-03 inny sposób)"_s},
        {"a form without a date", false, true, 1, TDateTime(), u"20240131120000000000"_s,
         u"AKCEPTACJA zarejestrowano: 2024-01-31 12:00:00 (decyzja  na piśmie dostarczona osobiście)"_s},
        {"no key, accepted", false, true, 0, TDateTime(), QString(), u"AKCEPTACJA"_s},
        {"no key, not accepted", false, false, 0, TDateTime(), u"2024013112"_s,
         u"nie było jeszcze decyzji"_s},
    };
    // The frames are locals with this widget as parent. Declared first, it is destroyed last, so
    // each frame has left it by then and is not deleted twice.
    QWidget rodzic;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TFmQORJednaZgoda ramka(&rodzic, nullptr, Wykazy(), p.Edytowalna, z, false, wersja, p.Forma, p.Data);
        ramka.WczytajZgode();
        ramka.UstawStan(p.Akceptacja, p.Edytowalna, p.Klucz);
        EXPECT_EQ(ramka.LblZgoda->text(), p.Stan);
        EXPECT_EQ(ramka.CbZgoda->isEnabled(), p.Edytowalna);
        EXPECT_EQ(ramka.MemTekst->toPlainText(), u"Treść"_s);
        // Without a preceding frame the position is the parent's corner.
        EXPECT_EQ(ramka.pos(), QPoint(0, 0));
    }
    // Stacked frames follow each other without a gap; the text reads larger than the name.
    TFmQORJednaZgoda pierwsza(&rodzic, nullptr, Wykazy(), false, z, true, wersja, 0, TDateTime());
    // Moved before the next frame is built, as that one takes its place from its predecessor on
    // construction: x stays 5 and y becomes 7 plus the height.
    pierwsza.move(5, 7);
    TFmQORJednaZgoda druga(&rodzic, &pierwsza, Wykazy(), false, z, false, wersja, 0, TDateTime());
    EXPECT_EQ(druga.pos(), QPoint(5, 7 + pierwsza.height()));
    EXPECT_EQ(pierwsza.CbZgoda->text(), u"ZGODA (WYMAGANA):"_s);
    EXPECT_EQ(druga.CbZgoda->text(), u"ZGODA:"_s);
    EXPECT_GT(druga.MemTekst->font().pointSizeF(), druga.EdNazwa->font().pointSizeF());

    // The longest status wraps within the frame rather than being cut off; the frame grows to hold it.
    pierwsza.resize(620, pierwsza.height());
    // The width is set before UstawStan because the wrapping, and so the height needed, depends on
    // it.
    pierwsza.UstawStan(true, false, u"20240131120000000000"_s);
    EXPECT_EQ(pierwsza.height(), 163) << "one line fits the designed height";
    // Form 6 together with a date gives a status too long for one line at the same width of 620.
    TFmQORJednaZgoda dluga(&rodzic, nullptr, Wykazy(), false, z, true, wersja, 6, data);
    dluga.resize(620, dluga.height());
    dluga.UstawStan(true, false, u"20240131120000000000"_s);
    const QRect stan = dluga.LblZgoda->geometry();
    // The label must be at least as tall as its wrapped text needs, and the next checks keep it
    // inside the frame, below the text and to the right of the box.
    EXPECT_GE(stan.height(), dluga.LblZgoda->heightForWidth(stan.width()));
    EXPECT_LE(stan.bottom(), dluga.height());
    EXPECT_GE(stan.top(), dluga.MemTekst->geometry().bottom());
    EXPECT_GE(stan.left(), dluga.CbZgoda->geometry().right());
    EXPECT_GE(dluga.CbZgoda->width(), dluga.CbZgoda->sizeHint().width());
    // The version code must fit in full, with 8 pixels to spare.
    EXPECT_GE(dluga.EdWersja->width(), dluga.EdWersja->fontMetrics().horizontalAdvance(wersja) + 8);
    // In Qt right() is left plus width minus 1, so at a width of 620 the field ends at 609 and ten
    // pixels stay free.
    EXPECT_EQ(dluga.EdWersja->geometry().right(), dluga.width() - 11) << "kept at the right edge";
    ZachowajZdjecie(dluga, u"zgoda_ramka"_s);
}

} // namespace
