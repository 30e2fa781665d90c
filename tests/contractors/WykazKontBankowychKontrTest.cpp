/*
 * Tests the window that lists bank accounts, both as an in-memory editor of one contractor's
 * accounts and as a view that can be filtered by contractor. SetUp saves a contractor with two
 * accounts and loads it again; the tests then drive the window by button names, check the list
 * module behind it, and query the database separately to tell edits held in memory from saved
 * ones. Message boxes are logged and answered by a handler. Modal windows are handled by
 * zero-delay timers, which must be queued before the call that opens the window.
 */
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "contractors/ui/FmQORFormularzKontaBankowegoKontr.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/FmQORWykazKontBankowychKontr.h"
#include "contractors/ui/FmQORWykazKontrahentow.h"
#include "contractors/ui/RejestracjaOkienBankow.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontaKontrahentaWPamieci.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QString KontoDomyslne = u"PL61 1090 1014 0000 0712 1981 2874"_s;
const QString KontoDrugie = u"PL07 1090 1014 0000 0000 0000 0001"_s;

// A contractor whose own account is its default one, beside a second stored account, edited in memory.
class WykazKontBankowychKontrTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // steps below would still run on a fixture that was not fully prepared.
        if (IsSkipped())
            return;
        ZarejestrujKontaBankowe();
        ZarejestrujOknaBankow();
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        // The number equals the eight digits after the check digits of both test accounts: PL61
        // 1090 1014 gives 10901014.
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank 1090', 10901014)"_s);
        auto k = Nowy();
        k->UstawNazwa(u"Kowalski"_s);
        DodajKonto(k->PodajListeKontBankowych(), KontoDomyslne, true);
        DodajKonto(k->PodajListeKontBankowych(), KontoDrugie);
        Kontr = k->Zapisz();
        // The contractor is loaded into a fresh module, so both accounts start as stored ones. An
        // account added in memory behaves differently: Del removes its row instead of marking it
        // inactive.
        Kontrahent = Nowy();
        Kontrahent->Wczytaj(Kontr);
        // Each entry is logged as "title: text [flags]". Queued answers are taken from the front,
        // and with none queued the handler returns 6, which the deletion tests rely on to get past
        // the questions.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return Odpowiedzi.isEmpty() ? 6 : Odpowiedzi.takeFirst();
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the fixture goes; a later
        // message box would otherwise call into a destroyed object.
        TxTools::UstawObslugeMsgBox({});
        Kontrahent.reset();
        KontrahentBazaTest::TearDown();
    }
    // Asks the current Kontrahent on each call, so a test that replaces the contractor gets the
    // new one's list. References taken before the replacement must not be used after it.
    TDmQORListaKontBankowychKontr& Lista() { return Kontrahent->PodajListeKontBankowych(); }
    std::unique_ptr<TFmQORWykazKontBankowychKontr>
    Okno(bool edycja, TDmQORListaKontBankowychKontr* lista = nullptr, int tryb = 0)
    {
        if (lista == nullptr)
            lista = &Lista();
        // The mode is kept in the list, not in the window, and is set before the window is built
        // over it. It stays set after the window closes, so the last call for a given list
        // decides.
        lista->EdycjaWPamieci = edycja;
        auto okno = std::make_unique<TFmQORWykazKontBankowychKontr>(nullptr, lista, tryb);
        okno->Przygotuj(true);
        okno->show();
        // The tests start outside the filter fields, which matters for F10: with a contractor
        // filtered, its first press moves to the filter field and the next one opens the chooser.
        okno->GrDane->setFocus();
        return okno;
    }
    static bool Klik(TFmQORWykazKontBankowychKontr& okno, const char* nazwa)
    {
        // Calls the window's handler directly and returns its answer. A disabled button still
        // reaches the handler this way, so the tests can check that the handler itself refuses, as
        // with Del in a view-only list.
        return okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)), true,
                                   true);
    }
    static QColor Kolor(TFmQORWykazKontBankowychKontr& okno, int wiersz)
    {
        // The list stays positioned on this row afterwards, so callers set the position again
        // before a click meant for another row.
        okno.Konta().UstawPozycje(wiersz);
        // Both colours start invalid, and a row with no colour of its own returns an invalid one;
        // the tests check that with isValid().
        QColor tlo, tekst;
        okno.UstalKolory(0, wiersz, tlo, tekst, false);
        // The whole row takes the colour, also the last column once the user has hidden another; the
        // grid asks by its column, one per section.
        TMSections& sekcje = okno.Header->GetSections();
        sekcje.GetItem(1)->SetVisible(false);
        QColor tloOstatniej;
        okno.UstalKolory(sekcje.GetCount() - 1, wiersz, tloOstatniej, tekst, false);
        sekcje.GetItem(1)->SetVisible(true);
        EXPECT_EQ(tloOstatniej, tlo);
        return tlo;
    }
    // Reads the stored accounts from the database, not from the list, in id order. Each one
    // becomes "last four characters of the number:default:active:name", so the unnamed default
    // account ending in 2874 gives "2874:1:1:" with nothing after the last colon.
    QString Konta()
    {
        auto q = Otworz(u"select Numer, Domyslne, Aktywne, Nazwa from KontoBankoweKontr where KontrId = :K "
                        "order by KBKId"_s,
                        {{u"K"_s, Kontr}});
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3:%4"_s.arg(q->FieldByName(u"Numer"_s).GetAsString().right(4),
                                          q->FieldByName(u"Domyslne"_s).GetAsString(),
                                          q->FieldByName(u"Aktywne"_s).GetAsString(),
                                          q->FieldByName(u"Nazwa"_s).GetAsString());
        return wynik.join(u' ');
    }
    // Runs on the first shown account window once the modal loop starts.
    static void WOknieKonta(std::function<void(TFmQORFormularzKontaBankowegoKontr&)> akcja)
    {
        QTimer::singleShot(0, [akcja] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORFormularzKontaBankowegoKontr*>(w); o && o->isVisible()) {
                    akcja(*o);
                    // An action that only reads or types leaves the window open, and the modal
                    // loop would then never return to the test. Result 2 closes it as a cancel, so
                    // an action that wants its changes kept must press OK itself.
                    if (o->isVisible())
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no account window";
        });
    }

    // Owns the list that most windows here show, so a window over that list must be gone before
    // this module is replaced or released.
    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent;
    int Kontr = -1;
    QStringList Komunikaty;
    QList<int> Odpowiedzi;
};

// The cases below are TEST_P, which GoogleTest runs only for a fixture instantiated with
// parameters.
TRELVO_NA_OBU_SILNIKACH(WykazKontBankowychKontrTest);

TEST_P(WykazKontBankowychKontrTest, DeletingRefusesTheDefaultAsksTwiceForASavedAccountAndDelRestoresIt)
{
    auto okno = Okno(true);
    EXPECT_EQ(okno->windowTitle(), u"Konta bankowe / znaleziono: 2"_s);
    QStringList tytuly;
    for (int i = 0; i < okno->Header->GetSections().GetCount(); ++i)
        tytuly << okno->Header->GetSections().GetItem(i)->GetTitle();
    EXPECT_EQ(tytuly.join(u','), u"Id,Nr konta,Opis,Wykaz VAT,Domyślne,Typ,Nazwa kontrahenta,Waluta,Bank"_s);
    Lista().UstawPozycje(0);
    // The question comes before the refusal, so the answer 6 to the first message is needed to
    // reach the second. The click counts as handled although the account stays active.
    EXPECT_TRUE(Klik(*okno, "Del"));
    EXPECT_EQ(Komunikaty,
              (QStringList{u"Konta bankowe: Czy na pewno chcesz usunąć to konto? [292]"_s,
                           u"Konto domyślne: Nie można usunąć konta ponieważ jest ustawione jako "
                           "domyślne.\nAby usunąć to konto należy ustawić inne jako domyślne. [48]"_s}));
    EXPECT_TRUE(KontoWiersza(Lista(), 0).CzyAktywne());

    Komunikaty.clear();
    Lista().UstawPozycje(1);
    Klik(*okno, "Del");
    // A stored account brings a second question about its being assigned. The size is asserted
    // because the next line indexes the second entry.
    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_TRUE(Komunikaty[1].startsWith(u"Konta bankowe: Usunięcie przypisanego konta bankowego"_s));
    // Deleting a stored account marks it inactive and keeps its row, which is what lets a second
    // Del restore it.
    EXPECT_FALSE(KontoWiersza(Lista(), 1).CzyAktywne());
    EXPECT_EQ(Lista().PodajIlosc(), 2) << "the row stays";
    EXPECT_EQ(Kolor(*okno, 1), QColor(0xF7, 0xD7, 0xD7));
    QString obrazek, nakladka;
    okno->PodajObrazekWiersza(obrazek, nakladka, 0);
    EXPECT_EQ(nakladka, u"ElementUsuniety"_s);
    // The caption follows the current row, still row 1 after Kolor, so for an inactive account the
    // Del button offers to restore.
    okno->UstawStanKontrolek();
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Del"_s).GetText(), u"Przywróć"_s);
    // Pending paint events are handled first, so that the picture shows the new state.
    QApplication::processEvents();
    ZachowajZdjecie(*okno, u"banki3_wykaz_kont_kontr"_s);
    Komunikaty.clear();
    Lista().UstawPozycje(1);
    Klik(*okno, "Del");
    EXPECT_TRUE(Komunikaty.isEmpty()) << "restoring asks nothing";
    EXPECT_TRUE(KontoWiersza(Lista(), 1).CzyAktywne());
    // This account is active in the database, so restoring it returns the row to its plain look.
    // An account stored as inactive turns violet instead, as the next test shows.
    EXPECT_FALSE(Kolor(*okno, 1).isValid());
    // The row menu deletes in memory too.
    Komunikaty.clear();
    Lista().UstawPozycje(1);
    okno->PMIUsunClick();
    EXPECT_EQ(Komunikaty.size(), 2);
    EXPECT_FALSE(KontoWiersza(Lista(), 1).CzyAktywne());
    EXPECT_EQ(Konta(), u"2874:1:1: 0001:0:1:"_s) << "nothing is written before the contractor is saved";
}

TEST_P(WykazKontBankowychKontrTest, TheStatusFilterReloadsKeepingTheEditsAndARestoredAccountTurnsViolet)
{
    // The highest KBKId belongs to the second account, 0001. Its row stays stored as inactive, and
    // the contractor is loaded again because the module from SetUp was read before this change.
    TDmQORKontoBankoweKontr::Usun(Baza(), Liczba(u"select max(KBKId) from KontoBankoweKontr"_s));
    Kontrahent = Nowy();
    Kontrahent->Wczytaj(Kontr);
    auto okno = Okno(true);
    EXPECT_EQ(Lista().PodajIlosc(), 1);
    ZmienKonto(Lista(), 0, [](TDmQORKontoBankoweKontr& k) { k.UstawNazwe(u"Pierwsze"_s); });
    okno->FiltrStatusu.Cb->setCurrentIndex(2);
    // Index 2 brings in the inactive account as well, so the list grows from one row to two. The
    // name changed in memory just before must survive that reload.
    okno->AkceptujKontrolke(okno->FiltrStatusu.Cb);
    EXPECT_EQ(Lista().FiltrAktywne, 2);
    ASSERT_EQ(Lista().PodajIlosc(), 2);
    EXPECT_EQ(KontoWiersza(Lista(), 0).PodajNazwe(), u"Pierwsze"_s) << "the edit survives the reload";
    Lista().UstawPozycje(1);
    // On an inactive row Del restores. The account is still inactive in the database, so its row
    // is coloured until the contractor is saved.
    Klik(*okno, "Del");
    EXPECT_EQ(Kolor(*okno, 1), QColor(0xFF, 0xE0, 0xFA));
    // The status already chosen does not reload: the restored row stays where it is.
    okno->AkceptujKontrolke(okno->FiltrStatusu.Cb);
    EXPECT_EQ(Kolor(*okno, 1), QColor(0xFF, 0xE0, 0xFA));
    Kontrahent->Zapisz();
    // Saving writes both edits: the first account gets its name, and 0001 is active again.
    EXPECT_EQ(Konta(), u"2874:1:1:Pierwsze 0001:0:1:"_s);
}

TEST_P(WykazKontBankowychKontrTest, TheContractorFilterShowsItsNameOrUnknownAndClearsToAll)
{
    // The stored name, a natural person's too, for a user without right 268.
    Baza().ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId = :K"_s, {{u"K"_s, Kontr}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    Baza().OdswiezDaneUzytkownika(false);
    // This list is separate from the contractor's own. Its filter is set before the window is
    // created, because Okno loads the accounts and fills the filter field while preparing it.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy());
    lista->FiltrKontrahentaDostepny = true;
    lista->FiltrKontrId = Kontr;
    auto okno = Okno(false, lista.get());
    EXPECT_EQ(okno->EdFiltrKontrahent->text(), u"Kowalski"_s);
    EXPECT_TRUE(okno->SbKasujKontrahenta->isEnabled());
    okno->SbKasujKontrahenta->click();
    // The value -1 means no contractor filter, which leaves the field empty and the clear button
    // disabled.
    EXPECT_EQ(lista->FiltrKontrId, -1);
    EXPECT_EQ(okno->EdFiltrKontrahent->text(), QString());
    EXPECT_FALSE(okno->SbKasujKontrahenta->isEnabled());

    // No contractor has this id. The field is set directly on the list, so the control has to be
    // refreshed by hand before its text is checked.
    lista->FiltrKontrId = Kontr + 100;
    okno->DostosujKontrolke(okno->EdFiltrKontrahent);
    EXPECT_EQ(okno->EdFiltrKontrahent->text(), u"???"_s);

    // The contractor's own list has no contractor filter, and F10 is not there while editing in memory.
    auto wlasne = Okno(true);
    EXPECT_FALSE(wlasne->EdFiltrKontrahent->isVisible());
    EXPECT_FALSE(Klik(*wlasne, "FiltrKontrahent"));
}

TEST_P(WykazKontBankowychKontrTest, F10ChoosesTheContractorWhoseAccountsAreListedOrAll)
{
    ZarejestrujOknaKontrahentow();
    auto inny = Nowy();
    inny->UstawNazwa(u"Zieliński"_s);
    DodajKonto(inny->PodajListeKontBankowych(), u"11 2222"_s);
    inny->Zapisz();
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy());
    lista->FiltrKontrahentaDostepny = true;
    auto okno = Okno(false, lista.get());
    // With no filter the list holds the two accounts from SetUp and the one just saved for the
    // other contractor.
    EXPECT_EQ(lista->PodajIlosc(), 3);
    QString wszyscy;
    // Queues the answer to the chooser, so it must be called before the click that opens it. A
    // negative id presses the all button; another id is looked up in the list and confirmed with
    // OK. The id is captured by value because the timer fires after this lambda has returned.
    const auto wybierz = [&](int kontrId) {
        QTimer::singleShot(0, [&wszyscy, kontrId] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORWykazKontrahentow*>(w); o && o->isVisible()) {
                    // The caption is read before the buttons are pressed, since a press may close
                    // the window.
                    wszyscy = o->PodajStatBar()->ButtonByName(u"Wszystko"_s).GetText();
                    if (kontrId < 0)
                        o->PodajStatBar()->ButtonByName(u"Wszystko"_s).DoClick();
                    else if (o->PodajListe()->ZnajdzElement(kontrId, -1))
                        o->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
                    if (o->isVisible())
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no contractor list";
        });
    };
    // With no contractor filtered F10 opens the chooser at once.
    wybierz(Kontr);
    EXPECT_TRUE(Klik(*okno, "FiltrKontrahent"));
    EXPECT_EQ(wszyscy, u"Wszyscy kontrahenci"_s);
    EXPECT_EQ(lista->FiltrKontrId, Kontr);
    EXPECT_EQ(lista->PodajIlosc(), 2);
    EXPECT_EQ(okno->EdFiltrKontrahent->text(), u"Kowalski"_s);
    QApplication::processEvents();
    ZachowajZdjecie(*okno, u"banki3_wykaz_filtr"_s);
    // With one filtered, F10 goes to its field first; the chooser's all button shows every account again.
    EXPECT_TRUE(Klik(*okno, "FiltrKontrahent"));
    EXPECT_EQ(okno->PodajAktywnaKontrolke(), okno->EdFiltrKontrahent);
    wybierz(-1);
    EXPECT_TRUE(Klik(*okno, "FiltrKontrahent"));
    EXPECT_EQ(lista->FiltrKontrId, -1);
    EXPECT_EQ(lista->PodajIlosc(), 3);
    EXPECT_TRUE(okno->EdFiltrKontrahent->text().isEmpty());
}

TEST_P(WykazKontBankowychKontrTest, TheContractorWindowOpensTheListToMarkAndTakesTheDefaultAccountAndItsBank)
{
    // Both accounts are linked to the bank after SetUp had loaded the contractor, so the
    // contractor is loaded again to see the link.
    Baza().ExecSQL(u"update KontoBankoweKontr set BankId = (select max(BankId) from Bank)"_s);
    Kontrahent = Nowy();
    Kontrahent->Wczytaj(Kontr);
    Kontrahent->UstawKonto(QString());
    Kontrahent->UstawBank(QString());
    // What the contractor window needs beside the accounts, from the folders above.
    TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
    u.Wojewodztwa = [](TDmQORWDWykazy*) { return QStringList{u"mazowieckie"_s}; };
    u.NazwaKraju = [](TDmQORWDWykazy*, int) { return QString(); };
    u.RodzajeWysylki = [](TDmQORWDWykazy*) { return QStringList(); };
    u.Kurierzy = [](TDmQORWDWykazy*) { return QStringList(); };
    // Accounts changed in the list stay with the contractor even when the list is left without a choice.
    for (const bool potwierdz : {true, false}) {
        SCOPED_TRACE(potwierdz ? "confirmed" : "cancelled");
        // Cleared in each round, so that the cancelled round cannot pass on values left by the
        // confirmed one.
        Kontrahent->UstawKonto(QString());
        Kontrahent->UstawBank(QString());
        auto formularz = std::make_unique<TFmQORFormularzKontrahenta>(nullptr, Kontrahent.get());
        formularz->DostosujWszystkieKontrolki();
        formularz->show();
        QString tytul;
        bool wPamieci = false;
        // The locals can be captured by reference because the click below returns only after the
        // modal list has closed.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORWykazKontBankowychKontr*>(w); o && o->isVisible()) {
                    tytul = o->windowTitle();
                    wPamieci = o->Konta().EdycjaWPamieci;
                    o->PodajStatBar()->ButtonByName(potwierdz ? u"OK"_s : u"Anuluj"_s).DoClick();
                    if (o->isVisible())
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no account list";
        });
        formularz->SbUstawKontoBankoweClick();
        EXPECT_EQ(tytul, u"Wybierz konta / znaleziono: 2"_s);
        // Okno is not used in this test, so the test never sets this mode itself.
        EXPECT_TRUE(wPamieci);
        // These hold in both rounds: even when the list is cancelled, the contractor takes the
        // number of its default account and that account's bank.
        EXPECT_EQ(Kontrahent->PodajKonto(), KontoDomyslne);
        EXPECT_EQ(Kontrahent->PodajBank(), u"Bank 1090"_s);
        // The window holds a plain pointer to the contractor, so it goes before the next round
        // changes that contractor.
        formularz.reset();
    }
    // The replaced services sit in a shared object and would otherwise carry over into later
    // tests.
    TUslugiFormularzaKontrahenta::Przywroc();
}

TEST_P(WykazKontBankowychKontrTest, ANewAccountGoesAtOnceAndTheContractorForgetsItsNumber)
{
    DodajKonto(Lista(), u"PL10 0000 0000"_s);
    // The list has this number with spaces and the contractor without them; the two must still
    // match for the fields to be cleared below.
    Kontrahent->UstawKonto(u"PL1000000000"_s);
    Kontrahent->UstawBank(u"Bank"_s);
    auto okno = Okno(true);
    ASSERT_EQ(Lista().PodajIlosc(), 3) << "a new account comes back after the window's load";
    EXPECT_EQ(Kolor(*okno, 2), QColor(0xE0, 0xFF, 0xE0));
    Lista().UstawPozycje(2);
    Klik(*okno, "Del");
    // An account that was never stored brings one question instead of two, and its row disappears,
    // from three rows to two, rather than turning inactive.
    EXPECT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Lista().PodajIlosc(), 2);
    EXPECT_TRUE(Kontrahent->PodajKonto().isEmpty());
    EXPECT_TRUE(Kontrahent->PodajBank().isEmpty());
}

TEST_P(WykazKontBankowychKontrTest, WithoutEditingInMemoryTheListOnlyShows)
{
    auto okno = Okno(false);
    Lista().UstawPozycje(1);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(okno->PodajStatBar()->ButtonByName(u"Ins"_s).GetEnabled());
    EXPECT_FALSE(okno->PodajStatBar()->ButtonByName(u"Del"_s).GetEnabled());
    // The buttons are disabled, and the handler must refuse as well when it is called directly.
    EXPECT_FALSE(Klik(*okno, "Del"));
    EXPECT_FALSE(Klik(*okno, "Ins"));
    EXPECT_TRUE(KontoWiersza(Lista(), 1).CzyAktywne());
    // Details show the account read-only, and nothing typed stays.
    bool tylkoOdczyt = false;
    // The action only looks at the window, so WOknieKonta closes it with a cancel.
    WOknieKonta([&](TFmQORFormularzKontaBankowegoKontr& o) {
        tylkoOdczyt = !o.CzyMoznaZapisac() && !o.EdNazwa->isEnabled();
    });
    Lista().UstawPozycje(1);
    Klik(*okno, "Szczegoly");
    EXPECT_TRUE(tylkoOdczyt);
    EXPECT_FALSE(Lista().CzySaZmiany());
}

TEST_P(WykazKontBankowychKontrTest,
       AnAccountAddedOrEditedInTheListIsSavedWithTheContractorAndComesBackTheSame)
{
    auto okno = Okno(true);
    WOknieKonta([](TFmQORFormularzKontaBankowegoKontr& o) {
        o.EdNumer->setText(u"PL83 1010 1023 0000 2613 9510 0000"_s);
        o.AkceptujKontrolke(o.EdNumer);
        o.EdNazwa->setText(u"Trzecie"_s);
        o.AkceptujKontrolke(o.EdNazwa);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(Klik(*okno, "Ins"));
    // If the new account is refused, the logged messages are printed as the reason.
    ASSERT_EQ(Lista().PodajIlosc(), 3) << Komunikaty.join(u"|"_s).toStdString();
    QString tekst;
    // Both indexes count from zero: row 2 is the added account and column 2 is Opis, after Id and
    // Nr konta.
    okno->PodajTekstKomorki(2, 2, tekst);
    EXPECT_EQ(tekst, u"Trzecie"_s);
    // Details of a stored account: a cancelled edit leaves it, an accepted one changes the row only.
    WOknieKonta([](TFmQORFormularzKontaBankowegoKontr& o) {
        o.EdNazwa->setText(u"Anulowane"_s);
        o.AkceptujKontrolke(o.EdNazwa);
    });
    Lista().UstawPozycje(1);
    Klik(*okno, "Szczegoly");
    EXPECT_EQ(KontoWiersza(Lista(), 1).PodajNazwe(), QString());
    WOknieKonta([](TFmQORFormularzKontaBankowegoKontr& o) {
        o.EdNazwa->setText(u"Drugie"_s);
        o.AkceptujKontrolke(o.EdNazwa);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    Lista().UstawPozycje(1);
    Klik(*okno, "Szczegoly");
    EXPECT_EQ(Lista().PodajIlosc(), 3);
    // The list already has three accounts and a new name, while the database still has the two
    // original rows.
    EXPECT_EQ(Konta(), u"2874:1:1: 0001:0:1:"_s);
    okno.reset();
    Kontrahent->Zapisz();
    // The added account appears as 0000, the last four digits of its number, and is not the
    // default because 2874 keeps that place.
    EXPECT_EQ(Konta(), u"2874:1:1: 0001:0:1:Drugie 0000:0:1:Trzecie"_s);
    auto wczytany = Nowy();
    wczytany->Wczytaj(Kontr);
    TDmQORListaKontBankowychKontr& lista = wczytany->PodajListeKontBankowych();
    ASSERT_EQ(lista.PodajIlosc(), 3);
    QString nazwa;
    WOknieKonta([&](TFmQORFormularzKontaBankowegoKontr& o) { nazwa = o.EdNazwa->text(); });
    // Declared after wczytany, whose list it shows, so the window is destroyed first.
    auto ponownie = Okno(true, &lista);
    lista.UstawPozycje(2);
    Klik(*ponownie, "Szczegoly");
    EXPECT_EQ(nazwa, u"Trzecie"_s);
}

} // namespace
