/*
 * Drives the parameter edit window against a database and checks what it shows, what it refuses
 * and what reaches the record. Some cases open it through the record's Edytuj, with a queued
 * action typing and clicking inside the modal loop; others build the window directly around a
 * record and press its buttons between checks. Message boxes are answered by the fixture's
 * handler, which gathers their texts in Komunikaty. Typing goes through the grid's own editor, so
 * its rules apply.
 */
#include "contractors/DmQORKthParam.h"
#include "contractors/ui/FmQORFormularzKthParam.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontrahentTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKthParamTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip in the base SetUp does not leave this method by itself, so it has to stop here.
        if (IsSkipped())
            return;
        ZarejestrujOknaKontrahentow();
        // The handler keeps each text and answers with the box's default button, except that a
        // default of No becomes Yes, so a cautious question does not stop a save. It captures this
        // and must not outlive the fixture.
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int flagi) {
            Komunikaty << tekst;
            return TxTools::DomyslnaOdpowiedz(flagi) == TxTools::idNo ? int(TxTools::idYes)
                                                                      : TxTools::DomyslnaOdpowiedz(flagi);
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(Poprzednia);
        KontrahentBazaTest::TearDown();
    }
    // Types the text into the grid's row as a user does: the editor opens, takes the text and closes.
    static void Wpisz(TFmQORFormularzKthParam& okno, int wiersz, const QString& tekst)
    {
        okno.GrWartosci->setFocus();
        okno.GrWartosci->SetRow(wiersz);
        ASSERT_TRUE(okno.GrWartosci->ShowEditor(&tekst));
        // As the grid's Enter does: a refused text is shown.
        try {
            // A refusal arrives as an exception. ShowExceptionNow sends its text through the
            // message handler, so a test finds it in Komunikaty.
            okno.GrWartosci->HideEditorNoMove();
        } catch (const std::exception& blad) {
            EMException::ShowExceptionNow(blad);
        }
        okno.GrWartosci->setFocus();
    }
    static QString Komorka(TFmQORFormularzKthParam& okno, int wiersz)
    {
        QString t;
        okno.GrWartosci->OnGetText(0, wiersz, t);
        return t;
    }
    // Runs `akcja` on the parameter window once its modal edit shows.
    static void WOknie(std::function<void(TFmQORFormularzKthParam&)> akcja)
    {
        // Call this before Edytuj: the zero timer only queues the action, and the modal loop
        // inside Edytuj delivers it. The action is copied because this function has returned by
        // then; what it captures by reference must live until Edytuj ends.
        QTimer::singleShot(0, [akcja] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORFormularzKthParam*>(w); o && o->isVisible()) {
                    akcja(*o);
                    // A failed step leaves the window open: it goes, so the test ends.
                    if (o->isVisible() && o->PodajWynikModalny() == 0)
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no parameter window";
        });
    }
    QStringList Komunikaty;
    TxTools::TObslugaMsgBox Poprzednia;
};

TRELVO_NA_OBU_SILNIKACH(FormularzKthParamTest);

TEST_P(FormularzKthParamTest, ValuesAreTypedInPlaceAndSavedThroughTheRecordsEdit)
{
    auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    p->UstawWymagany(1);
    WOknie([this](TFmQORFormularzKthParam& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy parametr stałych klientów"_s);
        okno.EdNazwa->setText(u"  Region "_s);
        EXPECT_EQ(okno.GrWartosci->GetRowCount(), 1);
        EXPECT_EQ(Komorka(okno, 0), u"<nowy tekst>"_s);
        // Typing on the entry row adds a value and a new entry row below it, so one value gives
        // two rows. The spaces around it, and around the name, are gone after the save.
        Wpisz(okno, 0, u"  Północ "_s);
        EXPECT_EQ(okno.GrWartosci->GetRowCount(), 2);
        EXPECT_EQ(okno.GrWartosci->GetRow(), 1) << "the cursor stays on the entry row";
        Wpisz(okno, 1, QString(50, u'x'));
        Wpisz(okno, 2, u"Południe"_s);
        Wpisz(okno, 3, u"Zachód"_s);
        // Differs from row 0 only in case, so it counts as a repeat. The grid has four values and
        // the entry row, and stays at five.
        Wpisz(okno, 4, u"pÓŁnoc"_s);
        EXPECT_EQ(okno.GrWartosci->GetRowCount(), 5) << "a value used already is refused";
        ASSERT_FALSE(Komunikaty.isEmpty());
        EXPECT_TRUE(Komunikaty.last().startsWith(u"Powtórzona wartość parametru"_s));
        Wpisz(okno, 2, u"ZACHÓD"_s);
        EXPECT_EQ(Komorka(okno, 2), u"Południe"_s);
        // Removing Zachód moves the entry row up from 4 to 3, where the blank text then goes.
        Wpisz(okno, 3, QString());
        EXPECT_EQ(okno.GrWartosci->GetRowCount(), 4) << "clearing a value removes it";
        Wpisz(okno, 3, u"   "_s);
        EXPECT_EQ(okno.GrWartosci->GetRowCount(), 4) << "clearing the entry row does nothing";
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(p->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    const int id = p->PodajId();
    // A second record reads the values back, so the checks see the database and not what p still
    // holds.
    auto wczytany = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    wczytany->Wczytaj(id);
    EXPECT_EQ(wczytany->PodajNazwa(), u"Region"_s);
    ASSERT_EQ(wczytany->PodajLiczbeWartosci(), 3);
    EXPECT_EQ(wczytany->PodajTekstWartosci(0), u"Północ"_s);
    EXPECT_EQ(wczytany->PodajTekstWartosci(1), QString(40, u'x'));
    EXPECT_EQ(wczytany->PodajTekstWartosci(2), u"Południe"_s);

    WOknie([id](TFmQORFormularzKthParam& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Parametr stałych klientów ["_s + QString::number(id) + u"]"_s);
        EXPECT_EQ(Komorka(okno, 2), u"Południe"_s) << "reloaded, it shows what was saved";
        okno.GrWartosci->setFocus();
        okno.GrWartosci->SetRow(2);
        // The buttons depend on focus and row; without this refresh the click could meet one still
        // disabled.
        okno.UstawStanKontrolek();
        okno.SBarLista->ButtonByName(u"WGore"_s).DoClick();
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(wczytany->Edytuj());
    // p still has the order from its own save. Read again, Południe has gone from index 2 to 1 and
    // the x value from 1 to 2.
    p->Wczytaj(id);
    EXPECT_EQ(p->PodajTekstWartosci(1), u"Południe"_s);
    EXPECT_EQ(p->PodajTekstWartosci(2), QString(40, u'x'));
}

TEST_P(FormularzKthParamTest, TheListButtonsActOnlyOnAValueThatCanMove)
{
    auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    p->UstawWymagany(7);
    p->DodajWartosc(u"a"_s);
    TFmQORFormularzKthParam okno(nullptr, p.get());
    okno.DostosujWszystkieKontrolki();
    okno.show();
    EXPECT_EQ(okno.windowTitle(), u"Nowy parametr ???"_s);
    TMStatusButton& gora = okno.SBarLista->ButtonByName(u"WGore"_s);
    TMStatusButton& dol = okno.SBarLista->ButtonByName(u"WDol"_s);
    // Focus and row come first, then UstawStanKontrolek works out the buttons from them. The pair
    // is up, then down.
    const auto stan = [&](int wiersz) {
        okno.GrWartosci->setFocus();
        okno.GrWartosci->SetRow(wiersz);
        okno.UstawStanKontrolek();
        return std::pair{gora.GetEnabled(), dol.GetEnabled()};
    };
    EXPECT_EQ(stan(0), std::pair(false, false)) << "one value";
    Wpisz(okno, 1, u"b"_s);
    Wpisz(okno, 2, u"c"_s);
    // With a, b and c in rows 0 to 2, up needs a value above and down needs one below; the entry
    // row does not count.
    EXPECT_EQ(stan(0), std::pair(false, true));
    EXPECT_EQ(stan(1), std::pair(true, true));
    EXPECT_EQ(stan(2), std::pair(true, false));
    EXPECT_EQ(stan(3), std::pair(false, false)) << "the entry row";
    // A picture for a look by eye, only when asked for.
    if (!qEnvironmentVariableIsEmpty("TRELVO_ZDJECIA_WYKAZOW"))
        okno.grab().save(qEnvironmentVariable("TRELVO_ZDJECIA_WYKAZOW") + u"/parametr.png"_s);
    // In row 0 the up button is disabled and its DoClick returns false. Down turns a, b, c into b,
    // a, c, and the cursor follows a to row 1.
    stan(0);
    EXPECT_FALSE(gora.DoClick());
    EXPECT_TRUE(dol.DoClick());
    EXPECT_EQ(p->PodajTekstWartosci(1), u"a"_s);
    EXPECT_EQ(okno.GrWartosci->GetRow(), 1);
}

TEST_P(FormularzKthParamTest, TheSaveRefusesWhatTheRecordRefusesAndAUserWithoutRightOneOnlyLooks)
{
    auto inny = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    inny->UstawNazwe(u"Branża"_s);
    inny->DodajWartosc(u"x"_s);
    inny->Zapisz();
    auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    TFmQORFormularzKthParam okno(nullptr, p.get());
    okno.DostosujWszystkieKontrolki();
    okno.show();
    // Each case gets past the check before it: an empty name, a taken one, then a free name with
    // no values. CzyNowy staying true shows that nothing was stored.
    for (const auto& [nazwa, oczekiwany] : {std::pair{u""_s, u"Nie podano nazwy dla parametru"_s},
                                            std::pair{u"Branża"_s, u"Nazwa parametru nie jest unikalna"_s},
                                            std::pair{u"Nowa"_s, u"Nie wprowadzono ani jednej wartości"_s}}) {
        okno.EdNazwa->setText(nazwa);
        Komunikaty.clear();
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        EXPECT_TRUE(Komunikaty.join(u"|"_s).contains(oczekiwany)) << Komunikaty.join(u"|"_s).toStdString();
        EXPECT_TRUE(p->CzyNowy());
    }
    okno.hide();

    // The right is deleted first, then a new connection and a new TDmQORWDWykazy are made, so
    // nothing the earlier ones have read can still grant it. The record depends on both and,
    // declared after them, is destroyed before them.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 1"_s);
    auto baza = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    auto bezPrawa = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, wykazy.get());
    bezPrawa->Wczytaj(inny->PodajId());
    TFmQORFormularzKthParam podglad(nullptr, bezPrawa.get());
    podglad.DostosujWszystkieKontrolki();
    EXPECT_FALSE(podglad.EdNazwa->isEnabled());
    EXPECT_FALSE(podglad.GrWartosci->isEnabled());
    EXPECT_EQ(podglad.GrWartosci->GetRowCount(), 1) << "no entry row";
    EXPECT_EQ(podglad.GrWartosci->OnGetEditStyle(0, 0), int(TMTextGrid::esNone));
}

} // namespace
