/*
 * Tests the currency edit window and its rate dialog against a database: rights, the rate and its
 * reverse, saving, the rate history, focus order and translation. Okno makes a record and a window
 * around it, Wpisz puts text into an editor and has the window take it, and the checks then read
 * the record in Waluta, the window's texts or the tables. Each Okno call replaces Waluta, so a
 * window must be gone before the next one is made. Tests that expect questions install their own
 * message handler, which TearDown clears.
 */
#include "contractors/ui/FmQORFormularzWaluty.h"
#include "contractors/ui/FmQORKursWaluty.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/RozmiarOkna.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using TestLiczb::L;

namespace
{

class FormularzWalutyTest : public WalutaBazaTest
{
protected:
    void TearDown() override
    {
        // Comes first because the tests' handlers capture locals of the test body by reference,
        // and those are gone by now. The record is then released before the base takes down what
        // it was made from.
        TxTools::UstawObslugeMsgBox({});
        Waluta.reset();
        WalutaBazaTest::TearDown();
    }
    // A negative id gives a new, unsaved currency; any other is loaded first. The window works on
    // the record held in Waluta without owning it, so drop an earlier window before calling this
    // again.
    std::unique_ptr<TFmQORFormularzWaluty> Okno(int id, TDmQORWDWykazy* wykazy = nullptr)
    {
        Waluta = Nowa(wykazy);
        if (id >= 0)
            Waluta->Wczytaj(id);
        auto okno = std::make_unique<TFmQORFormularzWaluty>(nullptr, Waluta.get());
        okno->WczytajUstawienia();
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    static void Wpisz(TFmQORFormularzWaluty& okno, QLineEdit* pole, const QString& tekst)
    {
        // As typed: the editors take only text the user changed.
        pole->setText(tekst);
        // setText clears the modified flag, so it has to be set after the text.
        pole->setModified(true);
        okno.AkceptujKontrolke(pole);
    }
    // Stores a currency with sales rate 4.284 and purchase rate 4.2 and gives back its id. The
    // reverse of the sales rate is 1 / 4.284 = 0.23343, shown as 0.2334.
    int Euro()
    {
        auto w = Nowa();
        w->UstawKod(u"EUR"_s);
        w->UstawNazwa(u"Euro"_s);
        w->UstawKurs(L("4.284"));
        w->UstawKursZak(L("4.2"));
        return w->Zapisz();
    }
    TDmQORWDBase::TModul<TDmQORWaluta> Waluta;
};

TRELVO_NA_OBU_SILNIKACH(FormularzWalutyTest);

TEST_P(FormularzWalutyTest, RightsDecideWhatCanBeChanged)
{
    const int id = Euro();
    // Right 1 covers the currency's data, right 42 its rates, and either one is enough to save.
    const struct {
        const char* Opis;
        std::initializer_list<int> Prawa;
        bool Dane, Kursy, Zapis;
    } przypadki[] = {
        {"right 1", {1}, true, false, true},
        {"right 42", {42}, false, true, true},
        {"both", {1, 42}, true, true, true},
        {"none", {}, false, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto okno = Okno(id, ZPrawami(p.Prawa));
        // A stored currency opens on the sales rate for a user who may change rates.
        EXPECT_EQ(okno->focusWidget() == okno->MEdPLN, p.Kursy);
        EXPECT_EQ(okno->EdNazwa->isEnabled(), p.Dane);
        EXPECT_EQ(okno->CbDomyslna->isEnabled(), p.Dane);
        EXPECT_EQ(okno->EdSkrot1->isEnabled(), p.Dane);
        for (TMEditor* e : {okno->MEdPLN, okno->MEdEUR, okno->MEdPLNZak, okno->MEdEURZak})
            EXPECT_EQ(e->isReadOnly(), !p.Kursy) << e->objectName().toStdString();
        EXPECT_FALSE(okno->MEdSpread->isReadOnly());
        EXPECT_EQ(okno->CzyMoznaZapisac(), p.Zapis);
        // What a right does not cover is not taken.
        Wpisz(*okno, okno->EdNazwa, u"Inna"_s);
        Wpisz(*okno, okno->MEdPLN, u"5"_s);
        Wpisz(*okno, okno->MEdSpread, u"3"_s);
        EXPECT_EQ(Waluta->PodajNazwa(), p.Dane ? u"Inna"_s : u"Euro"_s);
        EXPECT_EQ(Waluta->PodajKurs(), p.Kursy ? L("5") : L("4.284"));
        // The typed spread is a percentage: 3 becomes 0.03. Its editor accepts typing in all four
        // cases, so only the value taken shows that it goes with right 1 and not with the rates.
        EXPECT_EQ(Waluta->PodajSpread(), p.Dane ? L("0.03") : L("0"));
    }
}

TEST_P(FormularzWalutyTest, ReverseRateAndDefaultCurrency)
{
    {
        // In its own block, so this window is destroyed before Okno below replaces the record it
        // works on.
        auto nowa = Okno(-1);
        EXPECT_NE(nowa->focusWidget(), nowa->MEdPLN) << "a new currency opens where the base puts it";
        // The user may resize and maximise it, down to its smallest size.
        EXPECT_TRUE(nowa->CzyRozciagalne());
        EXPECT_TRUE(nowa->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_GE(nowa->minimumWidth(), 656);
        EXPECT_GE(nowa->minimumHeight(), 440);
    }
    const int id = Euro();
    auto okno = Okno(id);
    ZachowajZdjecie(*okno, u"waluty_waluta"_s);
    EXPECT_EQ(okno->windowTitle(), u"Waluta [%1]"_s.arg(id));
    EXPECT_EQ(okno->MEdEUR->text(), FormatujKurs(false, L("0.2334")));
    EXPECT_EQ(okno->LblPLN->text(), u"PLN = 1.00 EUR"_s);
    // The shown reverse, typed again, must not be turned back into a rate: 1 / 0.2334 is about
    // 4.2845, which would drift from the stored 4.284.
    Wpisz(*okno, okno->MEdEUR, u"0.2334"_s);
    EXPECT_EQ(Waluta->PodajKurs(), L("4.284"));
    // A changed reverse is taken: 1 / 0.23 = 4.34783, rounded to 4.3478, and the rate's editor
    // follows.
    Wpisz(*okno, okno->MEdEUR, u"0.2300"_s);
    EXPECT_EQ(Waluta->PodajKurs(), L("4.3478"));
    EXPECT_EQ(okno->MEdPLN->text(), FormatujKurs(false, L("4.3478")));
    // Taking the whole window keeps a reverse rate typed after the rate itself.
    for (auto [pole, tekst] : {std::pair{okno->MEdPLN, u"5"_s}, std::pair{okno->MEdEUR, u"0.25"_s}}) {
        pole->setText(tekst);
        pole->setModified(true);
    }
    okno->AkceptujWszystkieKontrolki();
    // The rate gives 5 first, then the reverse gives 1 / 0.25 = 4, which replaces it.
    EXPECT_EQ(Waluta->PodajKurs(), L("4"));

    // A typed code relabels at once.
    okno->EdKod->setText(u"USD"_s);
    // setText does not emit textEdited, so the signal is raised by hand.
    okno->EdKod->textEdited(u"USD"_s);
    EXPECT_EQ(okno->LblPLN->text(), u"PLN = 1.00 USD"_s);
    EXPECT_EQ(okno->LblEURZak->text(), u"USD"_s);

    // A default currency shows rate 1 and its purchase editor locks. Clearing the box brings back
    // the 4 from before, so ticking it must not lose the earlier rate.
    okno->CbDomyslna->setChecked(true);
    okno->AkceptujKontrolke(okno->CbDomyslna);
    EXPECT_EQ(okno->MEdPLN->text(), FormatujKurs(false, L("1")));
    EXPECT_TRUE(okno->MEdPLNZak->isReadOnly());
    okno->CbDomyslna->setChecked(false);
    okno->AkceptujKontrolke(okno->CbDomyslna);
    EXPECT_EQ(okno->MEdPLN->text(), FormatujKurs(false, L("4")));
    EXPECT_FALSE(okno->MEdPLNZak->isReadOnly());
}

// The rate labels name both currencies: codes as long as the field takes, of wide letters, stay whole.
TEST_P(FormularzWalutyTest, TheRateLabelsHoldTheLongestCodes)
{
    // Znaczenie is cleared on the stored currencies before the W one is added as the default, so
    // the labels name that one on the left.
    Baza().ExecSQL(u"update Waluta set Znaczenie = 0"_s);
    Dodaj(u"WWWWWWWWWW"_s, u"Domyślna"_s, true);
    // Stored so, then typed so.
    const int dluga = Dodaj(u"MMMMMMMMMM"_s);
    // Euro() runs before the first pass. The long code comes from the database the first time and
    // is typed over EUR the second.
    for (const int id : {dluga, Euro()}) {
        auto okno = Okno(id);
        okno->show();
        QApplication::processEvents();
        if (id != dluga) {
            okno->EdKod->setText(u"MMMMMMMMMM"_s);
            okno->EdKod->textEdited(okno->EdKod->text());
            QApplication::processEvents();
        }
        EXPECT_EQ(okno->LblPLN->text(), u"WWWWWWWWWW = 1.00 MMMMMMMMMM"_s);
        EXPECT_GT(SprawdzKontrolki(*okno), 0) << id;
        ZachowajZdjecie(*okno, u"waluty_dlugie_kody"_s);
        okno->hide();
    }
}

TEST_P(FormularzWalutyTest, ANoToTheNameQuestionsSavesNothing)
{
    Dodaj(u"USD"_s, u"Dolar"_s, false, false);
    QStringList pytania;
    // Answers 7, a refusal, to each question and keeps title, text and flags, so the list below
    // pins what was asked and in which order.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytania << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
        return 7;
    });
    auto okno = Okno(-1);
    EXPECT_EQ(okno->windowTitle(), u"Nowa waluta"_s);
    // XXX is a free code, so only the name is left to ask about. The first check stops at the
    // empty name, the second at Dolar, which counts as taken even though its currency is deleted.
    Wpisz(*okno, okno->EdKod, u"XXX"_s);
    EXPECT_THROW(okno->SprawdzPoprawnosc(), EQORPrzerwanie);
    Wpisz(*okno, okno->EdNazwa, u"Dolar"_s);
    EXPECT_THROW(okno->SprawdzPoprawnosc(), EQORPrzerwanie);
    EXPECT_EQ(pytania,
              (QStringList{
                  u"Zapis waluty: Uwaga: pole nazwa nie jest wypełnione.\r\nCzy na pewno zapisać walutę z "
                  "pustą nazwą? [260]"_s,
                  u"Zapis waluty - nieunikalna nazwa: Uwaga: nazwa \"Dolar\" jest już używana przez inną "
                  "walutę:\r\n\"Dolar\" (id: 1, status: usunięta, kod: USD)\r\nCzy na pewno zapisać walutę z "
                  "nieunikalną nazwą? [260]"_s}));
    EXPECT_EQ(Liczba(u"select count(*) from Waluta"_s), 1);
}

// Edits and a rate typed offscreen, F2, and the currency read again shows the same.
TEST_P(FormularzWalutyTest, WhatIsTypedAndSavedComesBack)
{
    const int id = Euro();
    QStringList pytania;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        pytania << tekst;
        return 6;
    });
    {
        auto okno = Okno(id);
        okno->show();
        // Keyboard focus goes only to a widget in the active window, and the KursSp button shows
        // while the history grid has it but not while EdNazwa does.
        QApplication::setActiveWindow(okno.get());
        okno->GrKursy->setFocus();
        okno->UstawStanKontrolek();
        EXPECT_TRUE(okno->PodajStatBar()->ButtonByName(u"KursSp"_s).isVisible());
        EXPECT_TRUE(okno->PodajStatBar()->ButtonByName(u"KursSp"_s).GetEnabled());
        okno->EdNazwa->setFocus();
        okno->UstawStanKontrolek();
        EXPECT_FALSE(okno->PodajStatBar()->ButtonByName(u"KursSp"_s).isVisible());

        Wpisz(*okno, okno->EdNazwa, u"Euro nowe"_s);
        Wpisz(*okno, okno->MEdPLNZak, u"4.1"_s);
        Wpisz(*okno, okno->EdSkrot1, u"€"_s);
        // Works on the same record as the window; true picks the sales rate. PokazStroneDaty
        // starts on the date page, the first ok() moves on to the rate and the second one takes
        // it.
        TFmQORKursWaluty kurs(nullptr, Waluta.get(), true);
        kurs.PokazStroneDaty();
        kurs.DtpData->setDate(QDate(2026, 3, 2));
        const auto ok = [&] { kurs.ObsluzPrzycisk(&kurs.PodajStatBar()->ButtonByName(u"OK"_s), true, true); };
        ok();
        kurs.EdNrTabeli->setText(u"A/12"_s);
        kurs.AkceptujKontrolke(kurs.EdNrTabeli);
        Wpisz(*okno, okno->MEdPLN, u"4.2"_s); // the window's own rate, replaced by the newest day's
        // Not handed to AkceptujKontrolke: the second ok() has to take the pending text itself.
        kurs.MEdKurs->setText(u"4.4"_s);
        kurs.MEdKurs->setModified(true);
        ok();
        // Puts the record's 4.4 in place of the 4.2 still standing in the editor before the save.
        okno->DostosujWszystkieKontrolki();
        okno->ObsluzPrzycisk(&okno->PodajStatBar()->ButtonByName(u"OK"_s), true, true);
    }
    // One question in all: neither step of the rate dialog asked anything.
    EXPECT_EQ(pytania, QStringList{u"Czy na pewno zapisać?"_s});
    auto okno = Okno(id);
    EXPECT_EQ(okno->EdNazwa->text(), u"Euro nowe"_s);
    EXPECT_EQ(okno->EdSkrot1->text(), u"€"_s);
    EXPECT_EQ(okno->MEdPLN->text(), FormatujKurs(false, L("4.4")));
    EXPECT_EQ(okno->MEdPLNZak->text(), FormatujKurs(false, L("4.1")));
    ASSERT_EQ(Waluta->QKursy->GetCount(), 1);
    EXPECT_EQ(okno->MEdNrTabeli->text(), u"A/12"_s);
    EXPECT_EQ(Liczba(u"select count(*) from KursWaluty where Kurs = 4.4 and NrTabeli = 'A/12'"_s), 1);
}

// A right-click on a history row selects it and offers the rate items, which open the dialog on its date.
TEST_P(FormularzWalutyTest, ARightClickOnTheHistoryOffersTheRateItems)
{
    const int id = Euro();
    // Two days, so the click on the older one has a row to move from: the window opens at position
    // 1, 9 March, and position 0 is 2 March.
    for (int dzien : {2, 9})
        Baza().ExecSQL(u"insert into KursWaluty (WalId, Data, Kurs, KursZak, Spread, NrTabeli, NrTabeliZak) "
                       "values (:Id, :Data, 4.3, 4.1, 0.02, :Nr, :NrZak)"_s,
                       {{u"Id"_s, id},
                        {u"Data"_s, QDateTime(QDate(2026, 3, dzien), QTime())},
                        {u"Nr"_s, u"S/%1"_s.arg(dzien)},
                        {u"NrZak"_s, u"Z/%1"_s.arg(dzien)}});
    const struct {
        const char* Opis;
        std::initializer_list<int> Prawa;
        bool Pozycje;
    } przypadki[] = {{"right 42", {42}, true}, {"right 1", {1}, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto okno = Okno(id, ZPrawami(p.Prawa));
        okno->show();
        QApplication::setActiveWindow(okno.get());
        ASSERT_EQ(Waluta->QKursy->GetPosition(), 1); // opened on the newest day
        const QRect komorka = okno->GrKursy->visualRect(okno->GrKursy->model()->index(0, 1));
        auto* popMen = okno->findChild<QMenu*>(u"PopMen"_s);
        auto* zakup = okno->findChild<QAction*>(u"PMIKursZak"_s);
        auto* sprzedaz = okno->findChild<QAction*>(u"PMIKursSp"_s);
        ASSERT_TRUE(popMen != nullptr && zakup != nullptr && sprzedaz != nullptr);
        // visualRect is in viewport coordinates, so the click goes to the viewport. The menu must
        // open without an event loop of its own, or this call would not return while it is up.
        QTest::mouseClick(okno->GrKursy->viewport(), Qt::RightButton, {}, komorka.center());
        EXPECT_TRUE(popMen->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), okno->GrKursy);
        EXPECT_EQ(Waluta->QKursy->GetPosition(), 0);
        // The cells show the day, the rates with four decimals and the spreads as percentages.
        const auto komorkaKursu = [&](int kolumna) {
            return okno->GrKursy->model()->index(0, kolumna).data().toString();
        };
        EXPECT_EQ(komorkaKursu(0), u"2026-03-02"_s);
        EXPECT_EQ(komorkaKursu(1), QString());
        EXPECT_EQ(komorkaKursu(2), QString());
        EXPECT_EQ(komorkaKursu(3), FormatujKurs(true, L("4.1")));
        EXPECT_EQ(komorkaKursu(5), FormatujProcent(2, L("0.02")));
        EXPECT_EQ(komorkaKursu(6), FormatujKurs(true, L("4.3")));
        // The table numbers follow the chosen row.
        EXPECT_EQ(okno->MEdNrTabeli->text(), u"S/2"_s);
        EXPECT_EQ(okno->MEdNrTabeliZak->text(), u"Z/2"_s);
        EXPECT_EQ(zakup->text(), u"Dodaj / edytuj kurs dla dokumentów &ZAKUPU"_s);
        EXPECT_EQ(sprzedaz->text(), u"Dodaj / edytuj kurs dla dokumentów &SPRZEDAŻY"_s);
        // Without right 42 the items stay in the menu but are disabled.
        EXPECT_EQ(zakup->isEnabled(), p.Pozycje);
        EXPECT_EQ(sprzedaz->isEnabled(), p.Pozycje);
        popMen->hide();
        if (!p.Pozycje)
            continue;
        QDate data;
        // Queued before trigger, which blocks in the dialog's modal loop until this closes it. If
        // no dialog came up, data would stay an invalid date and the check would fail.
        QTimer::singleShot(0, [&] {
            if (auto* kurs = dynamic_cast<TFmQORKursWaluty*>(QApplication::activeModalWidget())) {
                data = kurs->DtpData->date();
                kurs->reject();
            }
        });
        sprzedaz->trigger();
        EXPECT_EQ(data, QDate(2026, 3, 2));
    }
}

TEST_P(FormularzWalutyTest, TheHistoryGridEditsNothingAndTakesNavigationKindFour)
{
    auto okno = Okno(Euro());
    EXPECT_EQ(okno->GrKursyGetEditStyle(1, 0), 0);
    EXPECT_EQ(okno->GrKursy->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int rodzaj : {0, 1, 2, 3, 4, 5}) {
        bool obsluzone = false;
        // The flag starts false on each pass, so the answer for one kind cannot carry over to the
        // next.
        okno->GrKursyNavigation(rodzaj, obsluzone);
        EXPECT_EQ(obsluzone, rodzaj == 4) << rodzaj;
    }
}

// A rate in the thousands reads in the editors as in the history grid, and is typed over without spaces.
TEST_P(FormularzWalutyTest, RateEditorsShowTheRateGroupedAndEditItPlain)
{
    auto w = Nowa();
    w->UstawKod(u"XAU"_s);
    w->UstawNazwa(u"Złoto"_s);
    w->UstawKurs(L("4321.1235"));
    w->UstawKursZak(L("4300"));
    auto okno = Okno(w->Zapisz());
    // Takes the base window type, so the same check serves the edit window and the rate dialog.
    // True asks for the text as shown, false for the text being edited.
    const auto teksty = [](TFmQORWDBase& o, QWidget* pole) {
        QString wyswietlany, edytowany;
        o.PodajTekstKontrolki(wyswietlany, pole, true);
        o.PodajTekstKontrolki(edytowany, pole, false);
        return wyswietlany + u'|' + edytowany;
    };
    EXPECT_EQ(teksty(*okno, okno->MEdPLN), FormatujKurs(true, L("4321.1235")) + u'|' +
                                               FormatujKurs(false, L("4321.1235")));
    EXPECT_EQ(teksty(*okno, okno->MEdPLNZak), FormatujKurs(true, L("4300")) + u'|' +
                                                  FormatujKurs(false, L("4300")));
    // Guards the checks above: were the two formats alike, they would pass without telling grouped
    // from plain.
    ASSERT_NE(FormatujKurs(true, L("4300")), FormatujKurs(false, L("4300")));
    // Leaving the editor untouched keeps the rate.
    okno->AkceptujKontrolke(okno->MEdPLN);
    EXPECT_EQ(Waluta->PodajKurs(), L("4321.1235"));

    TFmQORKursWaluty kurs(nullptr, Waluta.get(), true);
    kurs.PokazStroneDaty();
    kurs.ObsluzPrzycisk(&kurs.PodajStatBar()->ButtonByName(u"OK"_s), true, true);
    EXPECT_EQ(teksty(kurs, kurs.MEdKurs), FormatujKurs(true, L("4321.1235")) + u'|' +
                                              FormatujKurs(false, L("4321.1235")));
}

TEST_P(FormularzWalutyTest, MovingOnGoesDownThePurchaseColumnBeforeTheSalesOne)
{
    auto okno = Okno(Euro());
    okno->show();
    QApplication::setActiveWindow(okno.get());
    // Seventeen stops: the common data, the purchase column, the sales column, then EdSkrot1 and
    // EdSkrot100. A control added to the window's focus path has to be added here in its place.
    const QWidget* const kolejnosc[] = {
        okno->EdNazwa,   okno->EdKod,     okno->CbDomyslna,     okno->CbDlaZakupu,
        okno->MEdPLNZak, okno->MEdEURZak, okno->CbImportKursuZakupu, okno->MEdSpreadZak,
        okno->CbDlaSprzedazy, okno->CbReszta, okno->CbUkryjNaKASIX, okno->MEdPLN,
        okno->MEdEUR,    okno->CbImportKursuSprzedazy, okno->MEdSpread, okno->EdSkrot1,
        okno->EdSkrot100};
    okno->EdNazwa->setFocus();
    // Names are compared rather than pointers, so a failure prints the whole path. The start is
    // the first stop, which leaves sixteen moves.
    QStringList przebyte{okno->focusWidget()->objectName()};
    for (size_t i = 1; i < std::size(kolejnosc); ++i) {
        okno->PrzejdzDoKontrolki(true);
        przebyte << okno->focusWidget()->objectName();
    }
    QStringList oczekiwane;
    for (const QWidget* w : kolejnosc)
        oczekiwane << w->objectName();
    EXPECT_EQ(przebyte, oczekiwane);
    // The table numbers are shown, never reached.
    for (const QLineEdit* nr : {okno->MEdNrTabeliZak, okno->MEdNrTabeli}) {
        EXPECT_EQ(nr->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(nr->palette().color(QPalette::Base), nr->palette().color(QPalette::ToolTipBase))
            << "in the colours of a hint";
    }
}

// The edit window and the rate dialog translate their status bars under their own sections, in the forms'
// order.
TEST_P(FormularzWalutyTest, StatusButtonsTranslateUnderTheWindowsOwnSections)
{
    // Each line holds section, key and text, split by tabs. Key 00005 belongs to NextCtrl and
    // 00009 to KursSp in the window, 00001 to PrevCtrl and 00006 to Anuluj in the dialog. The
    // endings W and K tell which section answered. The language is loaded before either window is
    // made.
    TJezykTestowy jezyk("QorWyDok_FQorFmWa\tStatBarButtons1Text_00005\tNast W\n"
                        "QorWyDok_FQorFmWa\tStatBarButtons1Text_00009\tSprzedaz W\n"
                        "QorWyDok_FQorKuWa\tStatBarButtons1Text_00001\tPoprz K\n"
                        "QorWyDok_FQorKuWa\tStatBarButtons1Text_00006\tAnuluj K\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    auto okno = Okno(Euro());
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"NextCtrl"_s).GetText(), u"Nast W"_s);
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"KursSp"_s).GetText(), u"Sprzedaz W"_s);
    TFmQORKursWaluty kurs(nullptr, Waluta.get(), true);
    EXPECT_EQ(kurs.PodajStatBar()->ButtonByName(u"PrevCtrl"_s).GetText(), u"Poprz K"_s);
    EXPECT_EQ(kurs.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Anuluj K"_s);
}

} // namespace
