/*
 * Drives the person-type edit window and the list of types through their own controls, and checks
 * both what they show and what lands in the database. Edytuj and the multi-chooser block while
 * their window is open, so a test queues its step first and then makes the call; the step runs
 * inside the open window. Message boxes go to a handler that records them and returns the answer
 * currently set, and the consent picker can be replaced by one that chooses queued ids. A second
 * fixture repeats the setup as a head office.
 */
#include "contractors/DmQORListaTypowOsob.h"
#include "customers/DmQORListaZgod.h"
#include "customers/ui/FmQORFormularzTypuOsoby.h"
#include "customers/ui/FmQORWykazTypowOsob.h"
#include "customers/ui/RejestracjaOkienKlientow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/customers/ZgodyTest.h"
#include "tests/support/OknoWyboru.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class OknaTypowOsobTest : public ZgodyBazaTest
{
protected:
    // A skip in the base SetUp returns from that function alone, so IsSkipped is asked again
    // before the windows and the handler are registered.
    void SetUp() override
    {
        ZgodyBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujOknaKlientow();
        // Both answers are read through this at the moment a box appears, so a step can change
        // them while its window is still open.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return tytul == u"Brak zgód"_s ? OdpowiedzBrakZgod : Odpowiedz;
        });
    }
    // Runs after a skipped SetUp too. The handler and the picker set by Wybieraj hold this, so
    // both have to be replaced before the fixture goes away; registering the windows again does
    // that for the picker.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        ZarejestrujOknaKlientow();
        ZgodyBazaTest::TearDown();
    }
    // The consent picker chooses these consents one by one.
    void Wybieraj(QList<int> zgody)
    {
        // The start id is noted when the window is created, and the next id is taken from Wybory
        // when it runs. Queue at least as many ids as pickers will open, since takeFirst must not
        // be called on an empty list.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaZgod>(
            [this, zgody](TDmQORListaElementow& lista, int) mutable {
                Szukane << lista.SzukanyId;
                return std::make_unique<TOknoWyboru>([&lista, this](TOknoWyboru&) {
                    // The list must be loaded before ZnajdzElement can move to the id. An id it
                    // does not hold ends the picker as a cancel.
                    lista.Wczytaj();
                    const int id = Wybory.takeFirst();
                    if (!lista.ZnajdzElement(id, -1))
                        return int(TDmQORListaElementow::WynikAnuluj);
                    return int(TDmQORListaElementow::WynikOK);
                });
            });
        Wybory = zgody;
    }
    // Must come before Edytuj, which returns when the window has closed and so leaves no later
    // moment to act in it.
    static void WOknie(std::function<void(TFmQORFormularzTypuOsoby&)> akcja)
    {
        WOknieTypu<TFmQORFormularzTypuOsoby>(std::move(akcja));
    }
    // Focus goes to the grid and the control states are refreshed first, so the button is clicked
    // in the state it has for the grid's current row.
    static void Przycisk(TFmQORFormularzTypuOsoby& o, const char* nazwa)
    {
        o.GrZgody->setFocus();
        o.UstawStanKontrolek();
        o.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)).DoClick();
    }
    // Goes through the grid's own text callback, so it gives the text the cells show: "Gamma|W"
    // for a required consent, "Alfa|" for one that is not.
    static QStringList Wiersze(TFmQORFormularzTypuOsoby& o)
    {
        QStringList w;
        for (int r = 0; r < o.GrZgody->GetRowCount(); ++r) {
            QString nazwa, wymagana;
            o.GrZgody->OnGetText(0, r, nazwa);
            o.GrZgody->OnGetText(1, r, wymagana);
            w << nazwa + u'|' + wymagana;
        }
        return w;
    }
    // One "title: text" entry for each box, in the order they appeared.
    QStringList Komunikaty;
    QList<int> Wybory;
    // Where each picker started.
    QList<int> Szukane;
    int Odpowiedz = int(TxTools::idYes);
    // Kept apart from Odpowiedz so that a test can refuse to save without consents and still say
    // Yes to other questions.
    int OdpowiedzBrakZgod = int(TxTools::idYes);
};

TRELVO_NA_OBU_SILNIKACH(OknaTypowOsobTest);

TEST_P(OknaTypowOsobTest, TheConsentFormIsBuiltInTheWindowAndSavedInItsOrder)
{
    const int a = DodajZgode(u"Alfa"_s), b = DodajZgode(u"Beta"_s), c = DodajZgode(u"Gamma"_s);
    // The fourth id repeats the first, to provoke the refusal of a duplicate.
    Wybieraj({a, b, c, a});
    auto typ = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
    WOknie([this, a, b, c](TFmQORFormularzTypuOsoby& o) {
        EXPECT_EQ(o.windowTitle(), u"Nowy typ osoby fizycznej"_s);
        EXPECT_FALSE(o.CbNarzucac->isVisible()) << "no head office";
        EXPECT_FALSE(o.SbDrukuj->isVisible()) << "no print hook";
        o.EdNazwa->setText(u"Klient sklepu"_s);
        for (int i = 0; i < 3; ++i)
            Przycisk(o, "Dodaj");
        // The picker returns Alfa again. It is refused with a message, the list stays at three,
        // and the grid moves to row 0, where Alfa already stands.
        Przycisk(o, "Dodaj");
        EXPECT_EQ(Komunikaty.filter(u"Zły wybór: Wskazana zgoda jest już na liście"_s).size(), 1);
        EXPECT_EQ(Szukane, (QList<int>{-1, a, b, c})) << "each picker starts on the consent chosen last";
        EXPECT_EQ(o.GrZgody->GetRow(), 0);
        EXPECT_EQ(Wiersze(o), (QStringList{u"Alfa|"_s, u"Beta|"_s, u"Gamma|"_s}));
        // Row 2 is Gamma: it becomes required and moves above Beta, and the selection follows it
        // to row 1.
        o.GrZgody->SetRow(2);
        Przycisk(o, "Wymagana");
        Przycisk(o, "Wyzej");
        EXPECT_EQ(o.GrZgody->GetRow(), 1);
        EXPECT_EQ(Wiersze(o), (QStringList{u"Alfa|"_s, u"Gamma|W"_s, u"Beta|"_s}));
        o.GrZgody->SetRow(0);
        Przycisk(o, "Wyzej");
        EXPECT_EQ(Wiersze(o).first(), u"Alfa|"_s) << "the first row does not move up";
        // Row 0 is still selected, so the question names Alfa, and the default Yes removes it.
        Przycisk(o, "Usun");
        EXPECT_EQ(
            Komunikaty
                .filter(u"Usuwanie zgody: Czy na pewno usunąć zgodę \"Alfa\" z aktualnego formularza zgód?"_s)
                .size(),
            1);
        EXPECT_EQ(Wiersze(o), (QStringList{u"Gamma|W"_s, u"Beta|"_s}));
        ZachowajZdjecie(o, u"typ_osoby"_s);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(typ->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    // Positions are numbered from 1 in the final order, without a gap for the deleted Alfa: Gamma
    // at 1 and required, Beta at 2 and not.
    EXPECT_EQ(Kolumna(u"select ZgId || ':' || Kolejnosc || ':' || Wymagana from FormZgod where TypOsId = :T "
                      "order by Kolejnosc"_s,
                      {{u"T"_s, typ->PodajId()}}),
              (QStringList{u"%1:1:1"_s.arg(c), u"%1:2:0"_s.arg(b)}));
    auto wczytany = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
    wczytany->Wczytaj(typ->PodajId());
    WOknie([](TFmQORFormularzTypuOsoby& o) {
        EXPECT_EQ(Wiersze(o), (QStringList{u"Gamma|W"_s, u"Beta|"_s}));
    });
    // The step only looked and did not press OK, so the edit counts as not accepted.
    EXPECT_FALSE(wczytany->Edytuj());
}

TEST_P(OknaTypowOsobTest, AnActiveTypeWithoutConsentsAsksBeforeSavingAndAShopsImposedTypeIsReadOnly)
{
    auto typ = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
    // The first OK is answered No: the window must stay open and TypOs must stay empty. The answer
    // then changes within the same step, and the second OK saves.
    OdpowiedzBrakZgod = int(TxTools::idNo);
    WOknie([this](TFmQORFormularzTypuOsoby& o) {
        o.EdNazwa->setText(u"Pusty"_s);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Komunikaty.filter(u"Brak zgód: Nie wybrano ani jednej zgody."_s).size(), 1);
        EXPECT_EQ(Wartosc(u"select count(*) from TypOs"_s).toInt(), 0);
        OdpowiedzBrakZgod = int(TxTools::idYes);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(typ->Edytuj());
    const int id = typ->PodajId();

    // Deleted, it saves without the question.
    TDmQORTypOsoby::UsunTypOsoby(Wykazy(), id);
    // Dropping the earlier messages makes the later check for "Brak zgód" speak of this save
    // alone.
    Komunikaty.clear();
    auto usuniety = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
    usuniety->Wczytaj(id);
    WOknie([](TFmQORFormularzTypuOsoby& o) {
        EXPECT_TRUE(o.windowTitle().endsWith(u" USUNIĘTY"_s));
        o.EdNazwa->setText(u"Pusty 2"_s);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(usuniety->Edytuj());
    EXPECT_TRUE(Komunikaty.filter(u"Brak zgód"_s).isEmpty());

    // A head office id together with a shop number makes the type an imposed one. It is still
    // deleted as well, so the title must carry both endings.
    Baza().ExecSQL(u"update TypOs set CentrTypOsId = 77 where TypOsId = :Id"_s, {{u"Id"_s, id}});
    UstawSklep(2);
    // The object was loaded before the update, so it is read again to pick up the new column
    // value.
    usuniety->Wczytaj(id);
    WOknie([](TFmQORFormularzTypuOsoby& o) {
        EXPECT_EQ(o.windowTitle(), u"Typ osoby fizycznej [%1] NARZUCONY Z CENTRALI USUNIĘTY"_s.arg(
                                       o.PodajTypOsoby().PodajId()));
        EXPECT_FALSE(o.EdNazwa->isEnabled());
        EXPECT_FALSE(o.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled());
    });
    EXPECT_FALSE(usuniety->Edytuj());
}

// At a chain's head office a type may be imposed on every shop.
class OknaTypowOsobCentraliTest : public OknaTypowOsobTest
{
protected:
    // The setting is written before the base SetUp, so whatever is prepared there already finds a
    // head office.
    void SetUp() override
    {
        Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, true);
        OknaTypowOsobTest::SetUp();
    }
    void TearDown() override
    {
        OknaTypowOsobTest::TearDown();
        // Left behind, the setting would reach later tests, and the ones expecting CbNarzucac to
        // be hidden would fail.
        Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
    }
};

TRELVO_NA_OBU_SILNIKACH(OknaTypowOsobCentraliTest);

TEST_P(OknaTypowOsobCentraliTest, TheImposeBoxShowsAndTakesTheFlagAndTheCommentKeepsToItsColumn)
{
    auto typ = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
    ASSERT_TRUE(typ->CzyNarzucac());
    WOknie([](TFmQORFormularzTypuOsoby& o) {
        EXPECT_TRUE(o.CbNarzucac->isVisible());
        EXPECT_TRUE(o.CbNarzucac->isChecked()) << "a new type at head office is imposed";
        o.EdNazwa->setText(u"Sieciowy"_s);
        // Inserted at the cursor as a paste would be: of 300 characters 255 stay, and the same
        // length is read back from the database below.
        o.MemKomentarz->insertPlainText(QString(300, u'k'));
        EXPECT_EQ(o.MemKomentarz->toPlainText().size(), 255);
        // The box starts checked, so one click clears it, and the 0 in the final "0|255" proves
        // that the choice reached the row.
        o.CbNarzucac->click();
        ZachowajZdjecie(o, u"typ_osoby_centrala"_s);
        for (const QString& nazwa : {u"Nazwa"_s, u"Wymagana"_s}) {
            TMSection* s = o.HdZgody->GetSections().Find(nazwa);
            EXPECT_EQ(s->GetMinSize(), s->GetMaxSize()) << "fixed width";
        }
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(typ->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    EXPECT_EQ(Wartosc(u"select Narzucac || '|' || length(Komentarz) from TypOs where TypOsId = :T"_s,
                      {{u"T"_s, typ->PodajId()}})
                  .toString(),
              u"0|255"_s);
}

TEST_P(OknaTypowOsobTest, TheTypeListAsksBeforeDeletingAndShowsAShopsRefusal)
{
    const int typ = DodajTypOsoby(u"Klient"_s, {});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy());
    auto okno =
        std::make_unique<TFmQORWykazTypowOsob>(nullptr, lista.get(), TDmQORListaElementow::TrybPrzegladania);
    okno->Przygotuj(true);
    okno->show();
    okno->GrDane->setFocus();
    okno->UstawStanKontrolek();
    EXPECT_EQ(okno->windowTitle(), u"Typy osób fizycznych / znaleziono: 1"_s);
    // UsunElement works on the list's current element, so the type is made current first.
    ASSERT_TRUE(lista->ZnajdzElement(typ, -1));
    Odpowiedz = int(TxTools::idNo);
    EXPECT_FALSE(okno->UsunElement());
    EXPECT_EQ(Komunikaty,
              QStringList{u"Typy osób fizycznych: Czy na pewno chcesz usunąć ten typ osoby fizycznej?"_s});
    EXPECT_EQ(Wartosc(u"select Aktywny from TypOs where TypOsId = :Id"_s, {{u"Id"_s, typ}}).toInt(), 1);

    // The filter: OK's taking in of every control leaves a choice not yet taken alone; F6 opens it from any
    // control.
    auto* cb = okno->findChild<QComboBox*>(u"CbFiltrAktywne"_s);
    ASSERT_NE(cb, nullptr);
    cb->setCurrentIndex(2);
    okno->AkceptujWszystkieKontrolki();
    EXPECT_EQ(lista->FiltrAktywnych, 0);
    EXPECT_EQ(lista->PodajIlosc(), 1);
    // Qt gives a widget keyboard focus only in the active window, which the focus changes below
    // rely on.
    QApplication::setActiveWindow(okno.get());
    cb->setFocus();
    EXPECT_TRUE(okno->ObsluzPrzycisk(&okno->PodajStatBar()->ButtonByName(u"FiltrAktywne"_s), true, true));
    // An open popup would go on taking the input meant for the window, so it is closed before
    // focus returns to the grid.
    cb->hidePopup();
    okno->GrDane->setFocus();

    Baza().ExecSQL(u"update TypOs set CentrTypOsId = 5 where TypOsId = :Id"_s, {{u"Id"_s, typ}});
    UstawSklep(2);
    // With Yes the deletion goes past the question and reaches the shop's refusal. A kod still at
    // 0 would mean that nothing was thrown.
    Odpowiedz = int(TxTools::idYes);
    int kod = 0;
    try {
        okno->UsunElement();
    } catch (const EQORWDError& e) {
        kod = e.MacCode();
    }
    EXPECT_EQ(kod, 2972);
    EXPECT_EQ(Wartosc(u"select Aktywny from TypOs where TypOsId = :Id"_s, {{u"Id"_s, typ}}).toInt(), 1);
}

// Opened as the regular customer's card opens it, the multi-chooser marks rows: its row menu shows no entry that
// would add or delete, as its status bar shows none.
TEST_P(OknaTypowOsobTest, TheMarkingChoosersRowMenuShowsNoAddOrDelete)
{
    DodajTypOsoby(u"Klient"_s, {});
    DodajTypOsoby(u"Hurtownik"_s, {});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy());
    QString tytul;
    QStringList pokazane;
    // The timer fires in the event loop of the modal chooser opened below. Capturing locals by
    // reference holds because that call does not return before the window closes.
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TFmQORWykazTypowOsob*>(QApplication::activeModalWidget());
        if (okno == nullptr)
            return;
        tytul = okno->windowTitle();
        const QRect komorka = okno->GrDane->visualRect(okno->GrDane->model()->index(0, 0));
        QTest::mouseClick(okno->GrDane->viewport(), Qt::RightButton, {}, komorka.center());
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Only what a user would see is collected; a disabled entry gets a suffix, which is
            // why the names are later compared by their beginning.
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    pokazane << a->objectName() + (a->isEnabled() ? QString() : u" (wyłączone)"_s);
            okno->grab().save(u"/tmp/wybor-typy-osob.png"_s);
            menu->grab().save(u"/tmp/wybor-typy-osob-menu.png"_s);
            menu->close();
        }
        // Ends the modal loop, and with it the blocked call below.
        okno->reject();
    });
    TMacSetOfIntegers wybrane;
    lista->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false);
    EXPECT_TRUE(tytul.startsWith(u"Wybierz typy osób fizycznych"_s)) << tytul.toStdString();
    // With an empty list the loop below would pass without checking anything, so a menu that did
    // not open must fail here.
    ASSERT_FALSE(pokazane.isEmpty());
    for (const char* nazwa : {"PMIDodaj", "PMIUsun", "PMIPrzywroc"})
        for (const QString& p : pokazane)
            EXPECT_FALSE(p.startsWith(QString::fromLatin1(nazwa))) << pokazane.join(u", "_s).toStdString();
}

} // namespace
