/*
 * Exercises the regular customer's window and the contractor hooks around it, checking what the
 * window shows, asks, refuses and stores. Many tests queue an action with WOknie and then call
 * Edytuj on a contractor whose TrybStalegoKlienta is set; the action runs on the window that call
 * opens, so it has to be queued first. Others build the window directly and call its methods, or
 * call the hooks themselves. Message boxes are answered by a handler that logs them and picks the
 * reply. The hooks are static or sit in shared objects, so what one test installs must be taken
 * out before the next.
 */
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/UslugiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/ui/FmQORFormularzKontaLoj.h"
#include "customers/ui/FmQORFormularzStalegoKlienta.h"
#include "customers/ui/FmQORKartaLoj.h"
#include "customers/ui/FmQORZgodyKontrahenta.h"
#include "customers/ui/RejestracjaOkienKlientow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/customers/ZgodyTest.h"
#include "tests/support/OknoWyboru.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

// The log and the two replies are members rather than locals, so an action can change an answer
// between two steps while the window is still open.
class OknoStalegoKlientaTest : public ZgodyBazaTest
{
protected:
    void SetUp() override
    {
        ZgodyBazaTest::SetUp();
        // A skip in the base method returns from that method alone, so this one has to ask for
        // itself or it would go on preparing a test that will not run. TearDown still runs for a
        // skipped test.
        if (IsSkipped())
            return;
        ZarejestrujOknaKlientow();
        // With this value at 1 Edytuj opens the regular customer's window; with 0 the same
        // contractor gets the ordinary contractor window. The value is written before the groups
        // are loaded again, and tests that change a setting repeat the same pair of steps.
        Baza().ZapiszWartoscKonfiguracji(u"Inne"_s, u"RegulyRabatowe"_s, u"1"_s);
        Wykazy()->WczytajWszystkieGrupy();
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // gone. It logs title, colon, blank and text; Tytuly and the filters in the tests depend
        // on exactly that form.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            // A title equal to OdmowaDla gets No whatever Odpowiedz holds, so a test can refuse
            // one question and still accept the others.
            return tytul == OdmowaDla ? int(TxTools::idNo) : Odpowiedz;
        });
    }
    void TearDown() override
    {
        // These hooks may hold references to the fixture or to locals of a test that has already
        // ended, so they are emptied before the base is torn down. The account chooser, the person
        // type chooser and the NIP check are put back by the tests that replace them.
        TxTools::UstawObslugeMsgBox({});
        TFmQORFormularzStalegoKlienta::UstawKodCzytnika({});
        TQORBazaDanych::UstawOknoHasla({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        ZgodyBazaTest::TearDown();
    }
    static void WOknie(std::function<void(TFmQORFormularzStalegoKlienta&)> akcja)
    {
        WOknieTypu<TFmQORFormularzStalegoKlienta>(std::move(akcja));
    }
    // Presses the button as a user would, so the window's own checks run and may keep it open.
    // Callers look at isVisible afterwards to tell a refused save from an accepted one.
    static void OK(TFmQORFormularzStalegoKlienta& o) { o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); }
    static void Wpisz(TFmQORFormularzStalegoKlienta& o, QLineEdit* e, const QString& tekst)
    {
        // Setting the text from code does not raise the signals of finished editing, so the
        // control is accepted explicitly on the next line, as leaving the field would do.
        e->setText(tekst);
        o.AkceptujKontrolke(e);
    }
    TDmQORWDBase::TModul<TDmQORKontrahent> NowyStalyKlient()
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        // The mode is set before Edytuj because it decides which window opens. It is a flag on the
        // object and not a stored value: tests that load a contractor by id set it again.
        k->TrybStalegoKlienta = true;
        return k;
    }
    // The captions of the messages shown, without the save confirmation, captioned as the window.
    QStringList Tytuly() const
    {
        QStringList t;
        // Takes the part of each entry before the first colon, so "Nieunikalny numer NIP: ..."
        // gives "Nieunikalny numer NIP". A title that itself held a colon would be cut there. The
        // order of the messages is kept, which lets tests compare the order of the checks.
        for (const QString& m : Komunikaty)
            if (!m.startsWith(u"Nowy klient:"_s) && !m.startsWith(u"Klient ["_s))
                t << m.section(u':', 0, 0);
        return t;
    }
    // Grows through the whole test, over several windows. A test that counts messages of a later
    // step clears it first or filters by a text that cannot have come earlier.
    QStringList Komunikaty;
    int Odpowiedz = int(TxTools::idYes);
    // The questions of this title are answered No.
    QString OdmowaDla;
};

TRELVO_NA_OBU_SILNIKACH(OknoStalegoKlientaTest);

TEST_P(OknoStalegoKlientaTest, ARegularCustomersDataAreStoredAndComeBackWhenReopened)
{
    auto k = NowyStalyKlient();
    // The account is put on the unsaved contractor's list before the window opens, because a
    // regular customer without an account is refused at the save. With this single account the
    // window shows the cards panel, here with one row.
    PodajListeKontLoj(*k).ZnajdzLubZalozKonto(-1, 1, 0, u"K-100"_s, true);
    WOknie([](TFmQORFormularzStalegoKlienta& o) {
        EXPECT_EQ(o.windowTitle(), u"Nowy klient"_s);
        EXPECT_TRUE(o.PanPokazKarty->isVisible());
        EXPECT_EQ(o.GrKarty->GetRowCount(), 1);
        EXPECT_EQ(o.MEdStan->text(), u"0,00"_s) << "the balance in Polish form";
        Wpisz(o, o.EdNazwa, u"Anna Nowak"_s);
        Wpisz(o, o.EdUlica, u"Krótka 5"_s);
        Wpisz(o, o.EdKod, u"00-950"_s);
        Wpisz(o, o.EdMiasto, u"Warszawa"_s);
        Wpisz(o, o.EdNIP, u"5260250274"_s);
        // Typed with one decimal and read back below as "12,50", which shows that the discount
        // went through a number and was not kept as the typed text.
        Wpisz(o, o.MEdRabatOdbiorcy, u"12,5"_s);
        o.DtPierwTrans->setDate(QDate(2025, 4, 1));
        o.AkceptujKontrolke(o.DtPierwTrans);
        ZachowajZdjecie(o, u"staly_klient"_s);
        OK(o);
    });
    // This is an assertion because the id taken next means nothing without a successful save. The
    // joined messages tell which check stopped it.
    ASSERT_TRUE(k->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    const int id = k->PodajId();
    EXPECT_EQ(k->PodajNaPrzelewie1(), k->PodajNaPrzelewie1ZNazwy()) << "the transfer lines follow a new name";

    // A second object is loaded by id, so the values the window shows come from what was stored
    // and not from what k still holds in memory.
    auto wczytany = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    wczytany->Wczytaj(id);
    wczytany->TrybStalegoKlienta = true;
    WOknie([id](TFmQORFormularzStalegoKlienta& o) {
        EXPECT_EQ(o.windowTitle(), u"Klient [%1]"_s.arg(id));
        EXPECT_EQ(o.EdNazwa->text(), u"Anna Nowak"_s);
        EXPECT_EQ(o.EdUlica->text(), u"Krótka 5"_s);
        EXPECT_EQ(o.EdMiasto->text(), u"Warszawa"_s);
        EXPECT_EQ(o.EdNIP->text(), u"5260250274"_s);
        EXPECT_EQ(o.MEdRabatOdbiorcy->text(), u"12,50"_s);
        EXPECT_EQ(o.DtPierwTrans->date(), QDate(2025, 4, 1));
        // Hand-edited transfer lines no longer follow the name.
        o.PodajKontrahenta().UstawNaPrzelewie1(u"Własna linia"_s);
        Wpisz(o, o.EdNazwa, u"Anna Kowalska"_s);
        EXPECT_EQ(o.PodajKontrahenta().PodajNaPrzelewie1(), u"Własna linia"_s);
    });
    // The action ends without pressing OK, and Edytuj then reports that nothing was saved. The
    // same pattern closes the other tests that only look at the window.
    EXPECT_FALSE(wczytany->Edytuj());
}

TEST_P(OknoStalegoKlientaTest,
       TheEditSwitchesToTheContractorWindowOnItsRecipientTabAndWithoutRulesOpensItAlways)
{
    auto k = NowyStalyKlient();
    PodajListeKontLoj(*k).ZnajdzLubZalozKonto(-1, 1, 0, u"K-200"_s, true);
    // Proves that the inner action really ran. Without the flag its expectations could be passed
    // over unnoticed if the contractor window never opened.
    bool zwykle = false;
    WOknie([&zwykle](TFmQORFormularzStalegoKlienta& o) {
        // Queued before the click because the contractor window opens before Edytuj returns, after
        // this window has ended with the modal result 4.
        WOknieTypu<TFmQORFormularzKontrahenta>([&zwykle](TFmQORFormularzKontrahenta& z) {
            zwykle = true;
            auto* zakladki = z.findChild<QTabWidget*>();
            // Guards the pointer used on the next line. A failed assertion leaves the lambda
            // alone, so the checks that follow Edytuj still run.
            ASSERT_NE(zakladki, nullptr);
            EXPECT_EQ(zakladki->currentWidget()->objectName(), u"TsOdbiorca"_s);
        });
        o.SbFormularzZwykly->click();
        EXPECT_EQ(o.PodajWynikModalny(), 4);
    });
    EXPECT_FALSE(k->Edytuj());
    EXPECT_TRUE(zwykle);
    // The switch also takes the contractor out of the regular customer mode.
    EXPECT_FALSE(k->TrybStalegoKlienta);

    // Without an account the switch asks first, and the save is refused.
    auto bez = NowyStalyKlient();
    WOknie([this](TFmQORFormularzStalegoKlienta& o) {
        Wpisz(o, o.EdNazwa, u"Bez konta"_s);
        // The answer is No for the click alone: the switch is declined and the modal result stays
        // 0. It goes back to Yes before OK, so the refused save that follows cannot be put down to
        // a No.
        Odpowiedz = int(TxTools::idNo);
        o.SbFormularzZwykly->click();
        Odpowiedz = int(TxTools::idYes);
        EXPECT_EQ(o.PodajWynikModalny(), 0);
        EXPECT_EQ(Komunikaty.filter(u"Niekompletne dane: Brak kont lojalnościowych."_s).size(), 1);
        OK(o);
        // The window stays open although the handler answers Yes, so a missing account is a
        // refusal and not a question that can be waved through.
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Komunikaty.filter(u"Nie można zapisać danych stałego klienta bez konta lojalnościowego."_s)
                      .size(),
                  1);
    });
    EXPECT_FALSE(bez->Edytuj());

    Baza().ZapiszWartoscKonfiguracji(u"Inne"_s, u"RegulyRabatowe"_s, u"0"_s);
    Wykazy()->WczytajWszystkieGrupy();
    // The regular customer mode is set here too, yet with the rules switched off the contractor
    // window is the one awaited.
    auto zwykly = NowyStalyKlient();
    WOknieTypu<TFmQORFormularzKontrahenta>([](TFmQORFormularzKontrahenta&) {});
    EXPECT_FALSE(zwykly->Edytuj());
}

TEST_P(OknoStalegoKlientaTest, SeveralAccountsAreListedWithTheirCardsAndDeletedAfterTheServicePassword)
{
    const int id = DodajKontrahenta(u"Klient z kontami"_s);
    const int k1 = DodajKonto(id, true, 1, u"Pierwsze"_s);
    // Three cards on one account make the list show a count, ", kart: 3", while the second account
    // with its one card shows that card's code.
    for (int i = 0; i < 3; ++i)
        DodajKarte(k1, u"A%1"_s.arg(i));
    const int k2 = DodajKonto(id, true, 1, u"Drugie"_s);
    // The date makes this card no longer valid, and the account list then marks it as "B1
    // (nieważna)".
    DodajKarte(k2, u"B1"_s, Dzien(2020, 1, 1));
    // The account is added as inactive, so the list starts with two rows and has three once
    // deleted accounts are shown.
    const int k3 = DodajKonto(id, false, 1, u"Usunięte"_s);
    Q_UNUSED(k3);
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->Wczytaj(id);
    k->TrybStalegoKlienta = true;
    int hasla = 0;
    // Takes the place of the password prompt by returning the password at once. The counter shows
    // that deleting one account asks for it once, and the expected kind is 3.
    TQORBazaDanych::UstawOknoHasla([&hasla](TQORBazaDanych&, int rodzaj) -> std::optional<QString> {
        ++hasla;
        EXPECT_EQ(rodzaj, 3);
        return TestDatabase::Haslo();
    });
    WOknie([&](TFmQORFormularzStalegoKlienta& o) {
        EXPECT_TRUE(o.PanPokazKonta->isVisible());
        // The grid asks for its texts through OnGetText(column, row, text), so calling the handler
        // gives exactly what a cell would draw. Column 0 holds the account's name and column 2 its
        // cards.
        const auto tekst = [&o](int kolumna, int wiersz) {
            QString t;
            o.GrKonta->OnGetText(kolumna, wiersz, t);
            return t;
        };
        ASSERT_EQ(o.GrKonta->GetRowCount(), 2);
        EXPECT_EQ(tekst(0, 0), u"Pierwsze"_s);
        EXPECT_TRUE(tekst(2, 0).endsWith(u", kart: 3"_s)) << tekst(2, 0).toStdString();
        EXPECT_EQ(tekst(2, 1), u"B1 (nieważna)"_s);
        EXPECT_EQ(o.LblKonta->text(), u"Konta lojalnościowe:"_s);
        ZachowajZdjecie(o, u"staly_klient_konta"_s);
        bool otwarte = false;
        // The action for the account window is queued before the click, since the flag is read
        // straight after it. The last argument of OnCellClick marks a double click.
        WOknieTypu<TFmQORFormularzKontaLoj>([&otwarte](TFmQORFormularzKontaLoj&) { otwarte = true; });
        o.GrKonta->OnCellClick(0, 0, QPoint(), Qt::LeftButton, Qt::NoModifier, true);
        EXPECT_TRUE(otwarte) << "a double click opens the account";
        EXPECT_TRUE(o.UsunKontoWiersza(1));
        EXPECT_EQ(hasla, 1);
        EXPECT_EQ(Komunikaty.filter(u"Usuwanie konta: Uwaga: konto lojalnościowe"_s).size(), 1);
        o.CbKontaUsuniete->setChecked(true);
        o.AkceptujKontrolke(o.CbKontaUsuniete);
        ASSERT_EQ(o.GrKonta->GetRowCount(), 3);
        for (int wiersz : {0, 1}) {
            // A colour made without arguments is invalid, so one that is still invalid after the
            // call means the handler left the grid's own colour. Row 0 is still active here and
            // row 1 is deleted.
            QColor tlo, kolor;
            o.GrKonta->OnGetColors(0, wiersz, tlo, kolor);
            EXPECT_EQ(kolor.isValid(), wiersz == 1) << "only the deleted account is greyed";
        }
        // A second deletion of the same account changes nothing and returns false with a message.
        // Deleting row 0 afterwards removes the last active account, which is why the list then
        // falls back to its "<nowe>" row.
        EXPECT_FALSE(o.UsunKontoWiersza(1));
        EXPECT_EQ(Komunikaty.filter(u"Usuwanie konta: Konto jest już usunięte"_s).size(), 1);
        EXPECT_TRUE(o.UsunKontoWiersza(0));
        o.CbKontaUsuniete->setChecked(false);
        o.AkceptujKontrolke(o.CbKontaUsuniete);
        QString nowe;
        o.GrKonta->OnGetText(0, 0, nowe);
        EXPECT_EQ(nowe, u"<nowe>"_s) << "no active account is left";
    });
    EXPECT_FALSE(k->Edytuj());
}

TEST_P(OknoStalegoKlientaTest, ChecksRefuseOrAskInTheirOrderBeforeSaving)
{
    DodajOsobe(u"Inny"_s);
    // Stored with dashes while the window gets plain digits: '526-025-02-74' and 5260250274 must
    // be taken as the same number for the question about a repeated NIP to appear.
    Baza().ExecSQL(u"update Kontrahent set NIP = '526-025-02-74'"_s);
    const int z = DodajZgode(u"Wymagana"_s);
    // The type carries the consent in both sets, and confirming the decisions without it brings up
    // "Brak zgody wymaganej".
    const int typ = DodajTypOsoby(u"Klient"_s, {z}, {z});
    auto k = NowyStalyKlient();
    k->UstawOsoba(true);
    k->DodajTypOsoby(typ);
    PodajListeKontLoj(*k).ZnajdzLubZalozKonto(-1, 1, 0, u"K-300"_s, true);
    Odpowiedz = int(TxTools::idYes);
    WOknie([this](TFmQORFormularzStalegoKlienta& o) {
        Wpisz(o, o.EdNazwa, u"Nowa osoba"_s);
        Wpisz(o, o.EdNIP, u"5260250274"_s);
        // The new-decisions dialog opens for a new person; left without the required consent.
        WOknieTypu<TFmQORZgodyKontrahenta>(
            [](TFmQORZgodyKontrahenta& d) { d.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); });
        // Yes carries the save past the repeated NIP, but for a new person the missing consent is
        // a refusal, so the window stays open all the same. Comparing the whole list fixes the
        // order of the two checks and shows that nothing else was asked.
        OK(o);
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Tytuly(), (QStringList{u"Nieunikalny numer NIP"_s, u"Brak zgody wymaganej"_s}));
        EXPECT_TRUE(Komunikaty.last().contains(u"Nie można zapisać nowego kontrahenta."_s));
    });
    EXPECT_FALSE(k->Edytuj());
    // The one row is the person added at the start, so the refused contractor left nothing behind.
    EXPECT_EQ(Wartosc(u"select count(*) from Kontrahent"_s).toInt(), 1);
}

TEST_P(OknoStalegoKlientaTest, TheCardReaderPollsEvery400msAndWaits5sAfterAnError)
{
    auto k = NowyStalyKlient();
    PodajListeKontLoj(*k).ZnajdzLubZalozKonto(-1, 1, 0, u"K-400"_s, true);
    // The window is built and shown without Edytuj, so the timer's handler can be called by hand
    // and the test need not wait for real ticks.
    TFmQORFormularzStalegoKlienta okno(nullptr, k.get());
    okno.DostosujWszystkieKontrolki();
    okno.show();
    QApplication::setActiveWindow(&okno);
    EXPECT_EQ(okno.TimerCzytnika->interval(), 400);
    EXPECT_TRUE(okno.TimerCzytnika->isActive());
    int odczyty = 0;
    bool blad = true;
    // The exception plays a failing reader. Returning false with the text untouched means that the
    // reader works but no card was read.
    TFmQORFormularzStalegoKlienta::UstawKodCzytnika([&](QWidget* w, QString&) {
        EXPECT_EQ(w, &okno);
        ++odczyty;
        if (blad)
            throw std::runtime_error("czytnik");
        return false;
    });
    // Drops earlier messages so that the count of one below belongs to the reader's error.
    Komunikaty.clear();
    okno.TimerCzytnikaTimer();
    EXPECT_EQ(okno.TimerCzytnika->interval(), 5000);
    EXPECT_EQ(Komunikaty.size(), 1);
    blad = false;
    // One poll without an exception is enough to go from 5000 back to 400, even though it read no
    // card. Hiding the window later stops the timer altogether.
    okno.TimerCzytnikaTimer();
    EXPECT_EQ(okno.TimerCzytnika->interval(), 400);
    EXPECT_EQ(odczyty, 2);
    okno.hide();
    EXPECT_FALSE(okno.TimerCzytnika->isActive());
}

TEST_P(OknoStalegoKlientaTest, AnAccountWithoutACardAnInvalidNipAndAPersonWithoutTypeAreAskedAbout)
{
    // Validity checking is switched on in the settings, so the missing question in the first part
    // comes from the missing hook and not from the setting.
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"KontrolaPoprawnosciNIP"_s, u"1"_s);
    Wykazy()->WczytajWszystkieGrupy();
    // The registration fills the check; this part is about a window without one.
    TFmQORFormularzStalegoKlienta::UstawSprawdzNIP({});
    auto k = NowyStalyKlient();
    k->UstawOsoba(true);
    auto& konta = PodajListeKontLoj(*k);
    // Adds an empty account directly, because ZnajdzLubZalozKonto is given a card code and would
    // not leave the account without a card. The new row is made the current one.
    konta.UstawPozycje(konta.DodajWiersz(TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, Wykazy())));
    WOknie([&](TFmQORFormularzStalegoKlienta& o) {
        Wpisz(o, o.EdNazwa, u"Bez karty"_s);
        Wpisz(o, o.EdNIP, u"123"_s);
        // Without a NIP hook no validity question.
        Odpowiedz = int(TxTools::idYes);
        OK(o);
        EXPECT_EQ(Tytuly(), (QStringList{u"Brak karty stałego klienta"_s, u"Brak typu osoby fizycznej"_s}));
        ASSERT_FALSE(o.isVisible()) << "both answered Yes";
    });
    ASSERT_TRUE(k->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();

    // The first part's messages are dropped, since its titles would otherwise mix with those of
    // the second window.
    Komunikaty.clear();
    // The hook answers in two parts: the flag says that a check was made, the result says that the
    // number is wrong.
    TFmQORFormularzStalegoKlienta::UstawSprawdzNIP([](const QString&, bool& sprawdzono) {
        sprawdzono = true;
        return false;
    });
    auto drugi = NowyStalyKlient();
    PodajListeKontLoj(*drugi).ZnajdzLubZalozKonto(-1, 1, 0, u"K-500"_s, true);
    WOknie([&](TFmQORFormularzStalegoKlienta& o) {
        Wpisz(o, o.EdNazwa, u"Zły NIP"_s);
        Wpisz(o, o.EdNIP, u"123"_s);
        // Refusing this one question keeps the window open. The refusal is lifted right after OK
        // so that it cannot reach later messages.
        OdmowaDla = u"Błędny numer NIP"_s;
        OK(o);
        OdmowaDla.clear();
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Komunikaty.filter(u"Błędny numer NIP: Numer NIP jest nieprawidłowy."_s).size(), 1);
    });
    EXPECT_FALSE(drugi->Edytuj());
    TFmQORFormularzStalegoKlienta::UstawSprawdzNIP({});
}

TEST_P(OknoStalegoKlientaTest, TheParentAccountIsChosenAmongRegularCustomersAndCleared)
{
    // The three customers stand for the three ways a choice can go: no account is reported, one
    // account is linked at once, and two accounts call for a second chooser.
    const int bezKonta = DodajKontrahenta(u"Bez konta"_s);
    const int zKontem = DodajKontrahenta(u"Matka"_s);
    const int matka = DodajKonto(zKontem, true, 1, u"Konto matki"_s);
    DodajKarte(matka, u"M-1"_s);
    const int zDwoma = DodajKontrahenta(u"Dwa konta"_s);
    DodajKonto(zDwoma, true, 1, u"Pierwsze"_s);
    const int drugie = DodajKonto(zDwoma, true, 1, u"Drugie"_s);
    // The value -2 means that the chooser was not opened. It cannot be -1, because that is what
    // the window passes when there is no current link to start on.
    int wybrany = bezKonta, szukanyKlient = -2, szukaneKonto = -2;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
        [&wybrany, &szukanyKlient](TDmQORListaElementow& lista, int) {
            // Noted when the chooser is created, before the list is loaded or moved, so it is the
            // starting point the window asked for.
            szukanyKlient = lista.SzukanyId;
            return std::make_unique<TOknoWyboru>([&lista, &wybrany](TOknoWyboru&) {
                lista.Wczytaj();
                if (!lista.ZnajdzElement(wybrany, -1))
                    lista.UstawPozycje(lista.DodajWierszElementu(wybrany));
                return int(TDmQORListaElementow::WynikOK);
            });
        });
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontLoj>(
        [&szukaneKonto, drugie](TDmQORListaElementow& lista, int) {
            szukaneKonto = lista.SzukanyId;
            return std::make_unique<TOknoWyboru>([&lista, drugie](TOknoWyboru&) {
                lista.Wczytaj();
                EXPECT_TRUE(lista.ZnajdzElement(drugie, -1));
                return int(TDmQORListaElementow::WynikOK);
            });
        });
    auto k = NowyStalyKlient();
    PodajListeKontLoj(*k).ZnajdzLubZalozKonto(-1, 1, 0, u"K-600"_s, true);
    WOknie([&](TFmQORFormularzStalegoKlienta& o) {
        o.SbKontoMatka->click();
        EXPECT_EQ(szukanyKlient, -1);
        EXPECT_EQ(Komunikaty.filter(u"Wskazany kontrahent nie ma konta lojalnościowego"_s).size(), 1);
        wybrany = zKontem;
        o.SbKontoMatka->click();
        EXPECT_EQ(o.PodajBiezaceKonto(false)->PodajKontoMatke(), matka)
            << "one account is linked without a chooser";
        EXPECT_EQ(szukaneKonto, -2);
        // The text is built from the card code, the owner, the account's id and its name. With id
        // 7 it would read "M-1 (Matka / konto id = 7, Konto matki)".
        EXPECT_EQ(o.EdKontoMatka->text(), u"M-1 (Matka / konto id = %1, Konto matki)"_s.arg(matka));
        ZachowajZdjecie(o, u"staly_klient_matka"_s);

        // A change starts both choosers on the current link.
        wybrany = zDwoma;
        o.SbKontoMatka->click();
        // Both choosers open on the present link, the owner zKontem and the account matka,
        // although the choice about to be made is another contractor.
        EXPECT_EQ(szukanyKlient, zKontem);
        EXPECT_EQ(szukaneKonto, matka);
        EXPECT_EQ(o.PodajBiezaceKonto(false)->PodajKontoMatke(), drugie);
        EXPECT_EQ(o.EdKontoMatka->text(), u"(Dwa konta / konto id = %1, Drugie)"_s.arg(drugie))
            << "no blank before the bracket without a card";
        bool dalej = true;
        // Both are set back to -2 so that the checks below see the choosers opened by Enter and
        // not the values left by the last click.
        szukanyKlient = szukaneKonto = -2;
        // The flag goes in as true and must come back false, so the handler has to clear it itself
        // when Ctrl is held.
        o.ObsluzEnter(o.EdKontoMatka, dalej, true);
        EXPECT_EQ(szukanyKlient, zDwoma) << "Enter in the parent's field chooses";
        EXPECT_EQ(szukaneKonto, drugie);
        EXPECT_FALSE(dalej) << "Ctrl+Enter keeps the focus";

        EXPECT_TRUE(o.SbKasujKontoMatka->isEnabled());
        // The button carries the "Del" hint while the parent's field has the focus.
        // UstawStanKontrolek is called after each move of the focus to refresh it.
        o.EdKontoMatka->setFocus();
        o.UstawStanKontrolek();
        EXPECT_EQ(o.SbKasujKontoMatka->text(), u"Del"_s);
        o.EdNazwa->setFocus();
        o.UstawStanKontrolek();
        EXPECT_TRUE(o.SbKasujKontoMatka->text().isEmpty());
        // A plain Del in the person types offers to clear the link, once.
        OdmowaDla = u"Powiązanie z kontem/kartą matką"_s;
        QTest::keyClick(o.EdTypyOs, Qt::Key_Delete);
        OdmowaDla.clear();
        EXPECT_EQ(Komunikaty.filter(u"Czy na pewno usunąć powiązanie?"_s).size(), 1);
        EXPECT_EQ(o.PodajBiezaceKonto(false)->PodajKontoMatke(), drugie);
        // Without this the count of one after the click would include the question already refused
        // from the person types field.
        Komunikaty.clear();
        o.SbKasujKontoMatka->click();
        EXPECT_EQ(Komunikaty.filter(u"Czy na pewno usunąć powiązanie?"_s).size(), 1);
        EXPECT_EQ(o.PodajBiezaceKonto(false)->PodajKontoMatke(), -1);
        EXPECT_TRUE(o.EdKontoMatka->text().isEmpty());
    });
    EXPECT_FALSE(k->Edytuj());
    // TearDown empties the contractor chooser but not this one, and its lambda refers to locals
    // that end with this test.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontLoj>({});
}

TEST_P(OknoStalegoKlientaTest, ACardCodeStillInForceElsewhereRefusesTheSave)
{
    DodajKarte(DodajKonto(DodajKontrahenta(u"Ma kartę"_s)), u"K-700"_s);
    auto k = NowyStalyKlient();
    // The code goes onto the unsaved contractor's own list without complaint; the clash with the
    // card stored for another customer comes up at the save. The handler answers Yes, so the open
    // window shows a refusal.
    PodajListeKontLoj(*k).ZnajdzLubZalozKonto(-1, 1, 0, u"K-700"_s, true);
    WOknie([this](TFmQORFormularzStalegoKlienta& o) {
        Wpisz(o, o.EdNazwa, u"Druga karta"_s);
        OK(o);
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Tytuly(), QStringList{u"Nieunikalny kod karty"_s});
    });
    EXPECT_FALSE(k->Edytuj());
    EXPECT_EQ(Wartosc(u"select count(*) from Kontrahent"_s).toInt(), 1);
}

TEST_P(OknoStalegoKlientaTest, ThePersonTypeChoiceReplacesTheTypesAndEnterMovesOnAfterAConfirmedChoice)
{
    const int a = DodajTypOsoby(u"Alfa"_s, {}), b = DodajTypOsoby(u"Beta"_s, {});
    const int id = DodajOsobe(u"Osoba"_s, {a});
    DodajKarte(DodajKonto(id), u"K-700"_s);
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->Wczytaj(id);
    k->TrybStalegoKlienta = true;
    int wynik = int(TDmQORListaElementow::WynikOK);
    TMacSetOfIntegers przed;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTypowOsob>([&](TDmQORListaElementow&, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            // Keeps the types marked when the chooser opened, before they are replaced by Beta.
            // The marks are pairs, and the person types sit under -1.
            okno.Zaznaczone.ExtractSetOfY(-1, przed);
            okno.Zaznaczone.Clear();
            okno.Zaznaczone.Add(-1, b);
            return wynik;
        });
    });
    WOknie([&](TFmQORFormularzStalegoKlienta& o) {
        struct {
            const char* Opis;
            int Wynik;
            bool Dalej;
        } przypadki[] = {{"a new choice", int(TDmQORListaElementow::WynikOK), true},
                         {"the same choice confirmed", int(TDmQORListaElementow::WynikOK), true},
                         {"no choice", int(TDmQORListaElementow::WynikAnuluj), false}};
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.Opis);
            wynik = p.Wynik;
            bool dalej = false;
            o.ObsluzEnter(o.EdTypyOs, dalej, false);
            EXPECT_EQ(dalej, p.Dalej);
            EXPECT_EQ(o.EdTypyOs->text(), u"Beta"_s);
        }
        // The set holds the marks of the last opening. By then the first choice had replaced Alfa
        // with Beta, so finding Alfa would mean that types are added instead of replaced.
        EXPECT_TRUE(przed.Contains(b) && !przed.Contains(a)) << "the chooser starts on the types held";
        bool karta = false;
        WOknieTypu<TFmQORKartaLoj>([&karta](TFmQORKartaLoj&) { karta = true; });
        o.GrKarty->setFocus();
        o.GrKarty->SetRow(0);
        o.UstawStanKontrolek();
        o.GrKarty->OnCellClick(0, 0, QPoint(), Qt::LeftButton, Qt::NoModifier, true);
        EXPECT_TRUE(karta) << "a double click on a card opens its details";
    });
    EXPECT_FALSE(k->Edytuj());
    // Puts the regular windows back in place of the chooser above, whose lambdas refer to this
    // test's locals.
    ZarejestrujOknaKlientow();
}

TEST_P(OknoStalegoKlientaTest, AForgetMarkIsConfirmedAgainAtTheSaveAndCancelKeepsThePerson)
{
    const int typ = DodajTypOsoby(u"Klient"_s, {});
    const int id = DodajOsobe(u"Do zapomnienia"_s, {typ});
    DodajKarte(DodajKonto(id), u"K-800"_s);
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->Wczytaj(id);
    k->TrybStalegoKlienta = true;
    int przyciski = 0, zapomniec = int(TxTools::idCancel);
    // Replaces the fixture's handler because this test has to see the flags. Messages are logged
    // in the same form, so Tytuly still works.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        Komunikaty << tytul + u": "_s + tekst;
        if (tytul != u"Zapominanie danych osobowych"_s)
            return Odpowiedz;
        // The low four bits hold the set of buttons; the mask drops the other flags so that the
        // value can be compared with mbOKCancel.
        przyciski = flagi & 0xF;
        return zapomniec;
    });
    WOknie([&](TFmQORFormularzStalegoKlienta& o) {
        o.PodajKontrahenta().ZapomnijPrzyZapisie = true;
        OK(o);
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Tytuly(), QStringList{u"Zapominanie danych osobowych"_s});
        EXPECT_TRUE(Komunikaty.last().contains(u"[OK] - rozpocznij teraz procedurę \"zapominania\""_s));
        EXPECT_EQ(przyciski, int(TxTools::mbOKCancel));
        // Cancel takes the mark off and leaves the window open on the person types. A second
        // attempt therefore has to set the mark again, as the next window does.
        EXPECT_FALSE(o.PodajKontrahenta().ZapomnijPrzyZapisie);
        EXPECT_EQ(o.PodajAktywnaKontrolke(), o.EdTypyOs);
    });
    EXPECT_FALSE(k->Edytuj());
    EXPECT_EQ(Wartosc(u"select Osoba from Kontrahent where KontrId = :K"_s, {{u"K"_s, id}}).toInt(), 1);

    zapomniec = int(TxTools::idOK);
    WOknie([](TFmQORFormularzStalegoKlienta& o) {
        o.PodajKontrahenta().ZapomnijPrzyZapisie = true;
        OK(o);
    });
    EXPECT_TRUE(k->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    // Osoba goes from 1 to -1 once the forgetting is confirmed and saved, while after the
    // cancelled attempt it was still 1.
    EXPECT_EQ(Wartosc(u"select Osoba from Kontrahent where KontrId = :K"_s, {{u"K"_s, id}}).toInt(), -1);
}

TEST_P(OknoStalegoKlientaTest, ASavedPersonMissingARequiredConsentIsAskedAndYesSaves)
{
    const int z = DodajZgode(u"Wymagana"_s);
    const int typ = DodajTypOsoby(u"Klient"_s, {z}, {z});
    const int id = DodajOsobe(u"Zapisana"_s, {typ});
    DodajKarte(DodajKonto(id), u"K-900"_s);
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->Wczytaj(id);
    k->TrybStalegoKlienta = true;
    // Opens the decisions and confirms them without giving the consent, then presses OK. It is
    // shared by the refused and the accepted save, which differ in the handler's answer alone.
    const auto bezZgody = [](TFmQORFormularzStalegoKlienta& o) {
        WOknieTypu<TFmQORZgodyKontrahenta>([](TFmQORZgodyKontrahenta& d) {
            EXPECT_EQ(d.EdOpisKontrahenta->text(), u"Zapisana"_s);
            d.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        o.EdytujDecyzjeZgod();
        OK(o);
    };
    // Untouched decisions are not tested at all.
    WOknie([this](TFmQORFormularzStalegoKlienta& o) {
        Wpisz(o, o.EdUlica, u"Nowa 1"_s);
        // Set to No as a trap: had the question come up, this save would fail. The refusal stays
        // in force for the next window, where the question does appear and keeps it open.
        OdmowaDla = u"Brak zgody wymaganej"_s;
        OK(o);
    });
    EXPECT_TRUE(k->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    EXPECT_TRUE(Tytuly().isEmpty());

    WOknie([&](TFmQORFormularzStalegoKlienta& o) {
        bezZgody(o);
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Tytuly(), QStringList{u"Brak zgody wymaganej"_s});
        // For a person already stored the missing consent is a question and Yes saves, whereas a
        // new person is refused outright.
        EXPECT_TRUE(Komunikaty.last().contains(u"Czy na pewno zmodyfikować dane kontrahenta?"_s));
    });
    EXPECT_FALSE(k->Edytuj());

    OdmowaDla.clear();
    WOknie(bezZgody);
    EXPECT_TRUE(k->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
}

TEST_P(OknoStalegoKlientaTest, ANewRegularCustomerIsNotAskedForANipBeforeHisWindow)
{
    struct TRejestry : TRejestryPubliczne {
        int Pytania = 0;
        std::optional<QString> PodajNIP(const QString&, const QString&) override
        {
            ++Pytania;
            return std::nullopt;
        }
        bool CzyRejestrDostepny(TDmQORWDWykazy*, int) override { return true; }
        bool PobierzDaneKontrahentaZRejestrow(TDmQORKontrahent&, const QString&) override { return false; }
    };
    auto rejestry = std::make_shared<TRejestry>();
    TUslugiKontrahenta::Biezace().RejestryPubliczne = rejestry;
    Wykazy()->PobierzDaneRejestru = [](TQORDaneImpKontrahenta&, TQORKonfImpDaneKontr&) {};
    auto k = NowyStalyKlient();
    bool okno = false;
    WOknie([&okno](TFmQORFormularzStalegoKlienta& o) {
        okno = true;
        TDmQORKontrahent& nowy = o.PodajKontrahenta();
        EXPECT_FALSE(nowy.CzyCzynnyPodatnikUE());
        EXPECT_FALSE(nowy.CzyCzynnyPodatnikNonUE());
        EXPECT_EQ(nowy.PodajStatusPodatnikaVat(), 0);
        EXPECT_EQ(o.PodajStatBar()->ButtonByName(u"Szczegoly"_s).GetShortCutText(), u"F7, Enter"_s);
    });
    EXPECT_FALSE(k->Edytuj());
    // Shows that the window did open, so the zero questions counted next are not the result of an
    // edit that ended early.
    EXPECT_TRUE(okno);
    EXPECT_EQ(rejestry->Pytania, 0);

    // An ordinary new contractor is asked.
    auto zwykly = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    EXPECT_FALSE(zwykly->Edytuj());
    EXPECT_EQ(rejestry->Pytania, 1);
    // The registers sit in a shared service object and would otherwise stay installed for later
    // tests.
    TUslugiKontrahenta::Biezace().RejestryPubliczne.reset();
    Wykazy()->PobierzDaneRejestru = {};
}

TEST_P(OknoStalegoKlientaTest, TheCardColumnsTakeTheirTitlesFromTheWindowsSection)
{
    auto k = NowyStalyKlient();
    // Held in an optional so that the window can be built inside the block, while the test
    // language is loaded, and examined after that language object is gone.
    std::optional<TFmQORFormularzStalegoKlienta> okno;
    {
        // Each line gives the section, the key and the text, split by tabs. The "T:" prefix tells
        // a loaded title from a built-in one; KodKarty has no line and keeps "Kod karty".
        const TJezykTestowy jezyk("QorWyDok_FQorFmSk\tHdKartySectionsUniewaznTitle\tT:Uniewazniono\n"
                                  "QorWyDok_FQorFmSk\tHdKartySectionsPosiadacTitle\tT:Posiadacz\n");
        ASSERT_TRUE(jezyk.CzyWczytany());
        okno.emplace(nullptr, k.get());
    }
    TFmQORFormularzStalegoKlienta& o = *okno;
    TMSections& sekcje = o.HdKarty->GetSections();
    EXPECT_EQ(sekcje.Find(u"Uniewazniono"_s)->GetTitle(), u"T:Uniewazniono"_s);
    EXPECT_EQ(sekcje.Find(u"Posiadacz"_s)->GetTitle(), u"T:Posiadacz"_s);
    EXPECT_EQ(sekcje.Find(u"KodKarty"_s)->GetTitle(), u"Kod karty"_s);
}

TEST_P(OknoStalegoKlientaTest, TheBalanceShowsOnTheWindowColourAndInTheInfoColoursWithTheFocus)
{
    auto k = NowyStalyKlient();
    TFmQORFormularzStalegoKlienta o(nullptr, k.get());
    const QPalette okna = QApplication::palette();
    // Reads the palette afresh at each call, because the field changes its colours when the focus
    // comes and goes.
    const auto kolory = [&](QPalette::ColorGroup grupa) {
        const QPalette p = o.MEdStan->palette();
        return std::pair{p.color(grupa, QPalette::Text), p.color(grupa, QPalette::Base)};
    };
    EXPECT_EQ(kolory(QPalette::Active), std::pair(okna.color(QPalette::WindowText), okna.color(QPalette::Window)));
    EXPECT_EQ(kolory(QPalette::Disabled),
              std::pair(okna.color(QPalette::Disabled, QPalette::WindowText), okna.color(QPalette::Window)));
    // Focus events are sent straight to the field, so the test does not depend on the window being
    // shown or activated.
    QFocusEvent wejscie(QEvent::FocusIn);
    QApplication::sendEvent(o.MEdStan, &wejscie);
    EXPECT_EQ(kolory(QPalette::Active),
              std::pair(okna.color(QPalette::ToolTipText), okna.color(QPalette::ToolTipBase)));
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(o.MEdStan, &wyjscie);
    EXPECT_EQ(kolory(QPalette::Active), std::pair(okna.color(QPalette::WindowText), okna.color(QPalette::Window)));
}

TEST_P(OknoStalegoKlientaTest, TheContractorWindowsForgetWarningTakesItsFormFromTheCaller)
{
    int przyciski = 0;
    // Answers OK to whatever is shown and keeps the set of buttons. The same answer confirms the
    // OK/Cancel form and does not count as Yes in the Yes/No form.
    TxTools::UstawObslugeMsgBox([&przyciski](const QString&, const QString&, int flagi) {
        przyciski = flagi & 0xF;
        return int(TxTools::idOK);
    });
    const auto& potwierdz = TUslugiFormularzaKontrahenta::Biezace().PotwierdzZapomnienie;
    EXPECT_FALSE(potwierdz(Wykazy(), false)) << "OK is no answer to Yes/No";
    EXPECT_EQ(przyciski, int(TxTools::mbYesNo));
    EXPECT_TRUE(potwierdz(Wykazy(), true));
    EXPECT_EQ(przyciski, int(TxTools::mbOKCancel));

    // The new decisions name the person the contractor window edits.
    const int z = DodajZgode(u"Zgoda"_s);
    TMacSetOfIntegers typy, zgody;
    typy.Add(DodajTypOsoby(u"Klient"_s, {z}));
    // The name is copied out while the dialog is open, since the dialog itself belongs to the call
    // being tested.
    QString nazwa;
    WOknieTypu<TFmQORZgodyKontrahenta>([&nazwa](TFmQORZgodyKontrahenta& d) {
        nazwa = d.EdOpisKontrahenta->text();
        d.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    int forma = 0;
    double data = 0;
    EXPECT_EQ(TUslugiFormularzaKontrahenta::Biezace().WprowadzZgody(Wykazy(), u"Jan Nowy"_s, typy, zgody,
                                                                    forma, data, true),
              1);
    EXPECT_EQ(nazwa, u"Jan Nowy"_s);
}

TEST_P(OknoStalegoKlientaTest, AShopShowsACentralCustomersFirstTransactionOnlyWhenStoredAndNeverChangesIt)
{
    UstawSklep(3);
    const int zDniem = DodajKontrahenta(u"Z datą"_s);
    const int bezDnia = DodajKontrahenta(u"Bez daty"_s);
    // A filled CentrKontrId makes both contractors customers known to the head office, whose first
    // transaction date the shop may not change.
    Baza().ExecSQL(u"update Kontrahent set CentrKontrId = KontrId + 1000"_s);
    // The entry with meaning 12 holds the date as year, month and day without separators, so
    // '20230506' is shown as 6 May 2023.
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 12, '20230506')"_s,
                   {{u"K"_s, zDniem}});
    for (const int id : {zDniem, bezDnia}) {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        k->Wczytaj(id);
        k->TrybStalegoKlienta = true;
        TFmQORFormularzStalegoKlienta okno(nullptr, k.get());
        okno.DostosujWszystkieKontrolki();
        // The window is never shown in this test, so isVisible would be false for everything.
        // isHidden tells whether the field itself was hidden.
        EXPECT_EQ(okno.DtPierwTrans->isHidden(), id == bezDnia);
        EXPECT_FALSE(okno.DtPierwTrans->isEnabled());
        EXPECT_TRUE(okno.EdPierwSklep->isHidden()) << "a shop names no shop";
        // Sets a date in spite of the disabled field and accepts it. The stored entry must stay
        // "20230506" for the first customer and absent for the second.
        okno.DtPierwTrans->setDate(QDate(2024, 1, 1));
        okno.AkceptujKontrolke(okno.DtPierwTrans);
        EXPECT_EQ(k->PodajOpis(12), id == zDniem ? u"20230506"_s : QString());
        if (id == zDniem) {
            EXPECT_EQ(okno.DataPierwszejTransakcji.ToQDate(), QDate(2023, 5, 6));
        }
    }
}

// At a chain's head office the earliest shop's copy of the first transaction is shown with its shop.
class OknoStalegoKlientaCentraliTest : public OknoStalegoKlientaTest
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp so that whatever it loads already sees a head office. TearDown
        // works in the reverse order and removes the key, so other tests do not run as one.
        Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, true);
        OknoStalegoKlientaTest::SetUp();
    }
    void TearDown() override
    {
        OknoStalegoKlientaTest::TearDown();
        Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
    }
};

TRELVO_NA_OBU_SILNIKACH(OknoStalegoKlientaCentraliTest);

TEST_P(OknoStalegoKlientaCentraliTest, TheEarliestShopCopyOfTheFirstTransactionIsShownWithItsShopAndLocked)
{
    auto sklep = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    sklep->UstawNazwa(u"Sklep Rynek"_s);
    sklep->UstawSklep(true);
    sklep->UstawNrSklepu(2);
    // A shop is itself a contractor with a flag and a number. The id returned here links the
    // shop's copies of customers to it.
    const int sklepId = sklep->Zapisz();
    const int id = DodajKontrahenta(u"Klient sieci"_s);
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 12, '20240301')"_s,
                   {{u"K"_s, id}});
    // Ties the shop's own customer number 501 to the central customer, so the entry added next for
    // 501 counts as a copy of the same person's data.
    Baza().ExecSQL(
        u"insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa) values (:S, 501, :K, 'k')"_s,
        {{u"S"_s, sklepId}, {u"K"_s, id}});
    Baza().ExecSQL(u"insert into SklepKontrOpis (SklepId, SklepKontrId, Znaczenie, Tekst) "
                   "values (:S, 501, 12, '20240115')"_s,
                   {{u"S"_s, sklepId}});
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->Wczytaj(id);
    k->TrybStalegoKlienta = true;
    TFmQORFormularzStalegoKlienta okno(nullptr, k.get());
    okno.DostosujWszystkieKontrolki();
    EXPECT_FALSE(okno.DtPierwTrans->isHidden());
    EXPECT_FALSE(okno.DtPierwTrans->isEnabled());
    // The central entry says 1 March 2024 and the shop's copy 15 January 2024; the earlier one
    // wins, and the shop it came from is named beside it.
    EXPECT_EQ(okno.DtPierwTrans->date(), QDate(2024, 1, 15));
    ASSERT_FALSE(okno.EdPierwSklep->isHidden());
    EXPECT_EQ(okno.EdPierwSklep->text(), u"nr 2 'Sklep Rynek'"_s);
    okno.show();
    ZachowajZdjecie(okno, u"staly_klient_centrala"_s);
}

} // namespace
