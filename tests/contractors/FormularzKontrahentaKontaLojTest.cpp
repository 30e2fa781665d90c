/*
 * Checks how the contractor window handles loyalty accounts, their cards, the link to a parent
 * account and its page and button keys. A typical test fills Konta, the fake account store, gets a
 * record from Odbiorca or Nowy, opens the window over it with Okno, and then drives its controls,
 * grids and status-bar buttons. Accounts go into Konta before Okno, because the window settles on
 * its one-account or many-accounts layout when it opens and keeps it afterwards. Results are read
 * from the controls, the fake list and the call log Wywolania, while TPytania collects message
 * texts and supplies the answers.
 */
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "framework/DmQORListaElementow.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/contractors/KontaLojTestowe.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Adds loyalty accounts to the contractor window's fixture. GoogleTest builds a new fixture object
// for each test, so accounts, logged calls and the refused-password flag do not carry over from
// one test to the next.
class FormularzKontrahentaKontaLojTest : public FormularzKontrahentaTest
{
protected:
    // A saved recipient, loaded afresh.
    TDmQORWDBase::TModul<TDmQORKontrahent> Odbiorca(const QString& nazwa = u"Klient"_s)
    {
        // Nowy() of the fixture supplies the module; k->Nowy() then starts an empty record in it,
        // which has to happen before the setters.
        auto k = Nowy();
        k->Nowy();
        k->UstawNazwa(nazwa);
        k->UstawOdbiorca(true);
        const int id = k->Zapisz();
        // A second module reads the row by its id, so tests see what the database holds and not
        // values left in the module that saved it.
        auto wczytany = Nowy();
        wczytany->Wczytaj(id);
        return wczytany;
    }
    static void Aktywuj(TFmQORFormularzKontrahenta& o, QWidget* kontrolka)
    {
        // The page has to be in front before one of its controls can take the focus. Events are
        // processed after each step so that the page change and the focus change have taken effect
        // before the next one.
        o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
        QApplication::processEvents();
        o.PokazKontrolke(kontrolka);
        QApplication::processEvents();
        // The buttons depend on the page and the focus, so their state is brought up to date here
        // and callers can check it straight away.
        o.UstawStanKontrolek();
    }
    static QStringList Wiersze(TMTextGrid* g, int kolumny)
    {
        // Cell texts come from OnGetText, the grid's own source of text, with cells joined by a
        // bar and one string per row. An empty cell still leaves its bar: a new-account row read
        // with three columns gives "<nowe>||".
        QStringList w;
        for (int r = 0; r < g->GetRowCount(); ++r) {
            QStringList komorki;
            for (int c = 0; c < kolumny; ++c) {
                QString t;
                g->OnGetText(c, r, t);
                komorki << t;
            }
            w << komorki.join(u'|');
        }
        return w;
    }
    static TMStatusButton& Przycisk(TFmQORFormularzKontrahenta& o, const QString& nazwa)
    {
        // Buttons are looked up by their fixed name, since the caption changes with the focus:
        // "UsunTowar" can read "Usuń", "Usuń kartę" or "Usuń konto".
        return o.PodajStatBar()->ButtonByName(nazwa);
    }
    // Lista holds the accounts of the contractor being edited, Zapisane the stored accounts that
    // can be found by id, and Wywolania a text log of calls made to the loyalty module.
    // HasloOdrzucone makes the password check fail, and WybraneKonto is the id returned when an
    // account is picked from a list.
    TKontaLojTestowe Konta;
};

// TEST_P cases run only for a suite that has been instantiated with parameters, so this line has
// to stay for the tests below to run.
TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaKontaLojTest);

// One active account beside an inactive one still counts as a single account, so the window shows
// the cards panel and hides the accounts grid.
TEST_P(FormularzKontrahentaKontaLojTest, OneActiveAccountShowsItsCardsBalanceAndParent)
{
    const TDateTime dzien = TDateTime::EncodeDate(2026, 3, 1);
    Konta.Lista.Dodaj(3, false, u"Stare"_s);
    TKontoTestowe& konto = Konta.Lista.Dodaj(7, true, u"Główne"_s);
    // The raw value counts ten-thousandths: 1234500 / 10000 = 123.45, the balance expected below.
    konto.Stan = Currency::FromRaw(1234500);
    // The data covers the formatting cases: spaces around a code are trimmed, an unset date gives
    // an empty cell, and half a day added to the date gives 12:00:00 in the time column.
    konto.Karty = {{11, u" 2001 "_s, 2, dzien, TDateTime(), TDateTime(), u"Jan"_s},
                   {12, u"2002"_s, 1, dzien, dzien, TDateTime(dzien.Value() + 0.5), u"Ewa"_s, false}};
    // The parent account cannot be read: its description is the placeholder until the parent changes.
    konto.Matka = 99;
    auto k = Odbiorca();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;

    EXPECT_TRUE(o.JednoKontoLoj);
    EXPECT_TRUE(o.KontoMialoKarty);
    EXPECT_FALSE(o.PanPokazKarty->isHidden());
    EXPECT_TRUE(o.PanPokazKonta->isHidden());
    EXPECT_EQ(o.LblKonta->text(), u"Konto lojalnościowe (id=7):"_s);
    // Nothing in the record was set to make this a regular customer: the active account alone
    // ticks the box, and it also locks it, so the box cannot contradict the account.
    EXPECT_TRUE(o.CbStalyKlient->isChecked());
    EXPECT_FALSE(o.CbStalyKlient->isEnabled());
    EXPECT_EQ(Wiersze(o.GrKarty, 6),
              (QStringList{u"2001|2|2026-03-01|||Jan"_s, u"2002|1|2026-03-01|2026-03-01|2026-03-01 12:00:00|Ewa"_s}));
    EXPECT_EQ(o.MEdStan->text(), QLocale().toString(123.45, 'f', 2));
    EXPECT_EQ(o.EdKontoMatka->text(), u"???"_s);
    // Removing the link depends on the link being there, not on the parent being readable, so a
    // broken link can still be cleared.
    EXPECT_TRUE(o.SbKasujKontoMatka->isEnabled());

    // Once the parent is readable, the text is rebuilt only when the link changes.
    Konta.Zapisane.insert(99, TKontoTestowe());
    // The owner's id has to match the saved contractor, because the description takes the name
    // "Klient" from that record.
    Konta.Zapisane[99].Id = 99;
    Konta.Zapisane[99].KontrId = k->PodajId();
    Konta.Zapisane[99].Nazwa = u"Rodzinne"_s;
    Konta.Zapisane[99].Karty = {{5, u" 9009 "_s}};
    // The link is 99 before and after this call, so the text built earlier is kept even though
    // account 99 can now be read.
    o.DostosujKontrolke(o.EdKontoMatka);
    EXPECT_EQ(o.EdKontoMatka->text(), u"???"_s);
    // Going through -1, which means no parent, makes the next 99 count as a change and so forces
    // the text to be built again.
    konto.Matka = -1;
    o.DostosujKontrolke(o.EdKontoMatka);
    EXPECT_EQ(o.EdKontoMatka->text(), QString());
    EXPECT_FALSE(o.SbKasujKontoMatka->isEnabled());
    EXPECT_EQ(o.SbKasujKontoMatka->text(), u"x"_s);
    konto.Matka = 99;
    o.DostosujKontrolke(o.EdKontoMatka);
    // The text is the parent's trimmed card code, then in brackets the owner's name, the account
    // id and the account name.
    EXPECT_EQ(o.EdKontoMatka->text(), u"9009 (Klient / konto id = 99, Rodzinne)"_s);
    Zrzut(o, u"konta_loj_jedno"_s);

    // The parent's owner is named by his stored name, a natural person too, to a user without right 268.
    Baza().ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId = :K"_s, {{u"K"_s, k->PodajId()}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    // The right was deleted by plain SQL, so the user's data has to be read again before the
    // window can act on its absence.
    Baza().OdswiezDaneUzytkownika(false);
    // The same step through -1 as above: without it the old text would stay and the check would
    // prove nothing about the changed rights.
    konto.Matka = -1;
    o.DostosujKontrolke(o.EdKontoMatka);
    konto.Matka = 99;
    o.DostosujKontrolke(o.EdKontoMatka);
    EXPECT_EQ(o.EdKontoMatka->text(), u"9009 (Klient / konto id = 99, Rodzinne)"_s);
}

TEST_P(FormularzKontrahentaKontaLojTest, TwoActiveAccountsAreListedAndDeletedOnlyAfterQuestionAndPassword)
{
    // The references a and b are used after more accounts are added and after the deletions, so
    // the fake list must not move its accounts when it grows.
    TKontoTestowe& a = Konta.Lista.Dodaj(1, true, u"Pierwsze"_s);
    a.Stan = Currency::FromRaw(25000);
    a.Karty = {{1, u"A1"_s}, {2, u"A2"_s}, {3, u"A3"_s}};
    TKontoTestowe& b = Konta.Lista.Dodaj(2, true, u"Drugie"_s);
    // The last value marks the card as not valid, which the grid shows as "(nieważna)" after its
    // code.
    b.Karty = {{4, u"B1"_s, 0, {}, {}, {}, {}, false}};
    Konta.Lista.Dodaj(3, true, u"Trzecie"_s);
    auto k = Odbiorca();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    ASSERT_FALSE(o.JednoKontoLoj);
    EXPECT_FALSE(o.PanPokazKonta->isHidden());
    EXPECT_EQ(o.LblKonta->text(), u"Konta lojalnościowe:"_s);
    // With several active accounts there is no single one to return, and passing true does not
    // create one either.
    EXPECT_EQ(o.PodajKontoLoj(true), nullptr);
    const QString zero = QLocale().toString(0.0, 'f', 2);
    // The third column gives the first card's code and, with more than one card, their number:
    // "A1, kart: 3". An account without cards leaves it empty. The balance 25000 / 10000 is shown
    // as 2.5 with two decimals.
    EXPECT_EQ(Wiersze(o.GrKonta, 3),
              (QStringList{u"Pierwsze|"_s + QLocale().toString(2.5, 'f', 2) + u"|A1, kart: 3"_s,
                           u"Drugie|"_s + zero + u"|B1 (nieważna)"_s, u"Trzecie|"_s + zero + u"|"_s}));

    Aktywuj(o, o.GrKonta);
    EXPECT_TRUE(Przycisk(o, u"UsunTowar"_s).GetVisible());
    EXPECT_EQ(Przycisk(o, u"UsunTowar"_s).GetText(), u"Usuń konto"_s);
    TPytania pytania;
    // No keeps the account; a refused password too.
    pytania.Odpowiedz = TxTools::idNo;
    o.GrKonta->SetRow(0);
    // DoClick reports that the click was handled, not that something was deleted: it returns true
    // here although the answer was No.
    EXPECT_TRUE(Przycisk(o, u"UsunTowar"_s).DoClick());
    EXPECT_TRUE(Konta.Lista.CzyAktywnyWiersz(0));
    ASSERT_EQ(pytania.Teksty.size(), 1);
    EXPECT_TRUE(pytania.Teksty[0].startsWith(u"Usuwanie konta|Uwaga: konto lojalnościowe"_s));
    EXPECT_TRUE(pytania.Teksty[0].endsWith(u"przywrócić!\r\n\r\nCzy na pewno usunąć wskazane konto lojalnościowe?"_s));
    // Deletion needs two consents in turn, Yes to the question and then an accepted password. Here
    // the first is given and the second refused, so the account has to stay active.
    pytania.Odpowiedz = TxTools::idYes;
    Konta.HasloOdrzucone = true;
    Przycisk(o, u"UsunTowar"_s).DoClick();
    EXPECT_TRUE(Konta.Lista.CzyAktywnyWiersz(0));
    EXPECT_TRUE(a.Aktywne);
    Konta.HasloOdrzucone = false;
    // Row 0 is chosen each time because a deleted account leaves the grid and the next one moves
    // up. After three passes, list positions 0, 1 and 2 are all inactive.
    for (int i = 0; i < 3; ++i) {
        o.GrKonta->SetRow(0);
        EXPECT_TRUE(Przycisk(o, u"UsunTowar"_s).DoClick());
    }
    EXPECT_FALSE(Konta.Lista.CzyAktywnyWiersz(0) || Konta.Lista.CzyAktywnyWiersz(1) || Konta.Lista.CzyAktywnyWiersz(2));
    EXPECT_FALSE(a.Aktywne || b.Aktywne);
    EXPECT_TRUE(Konta.Wywolania.contains(u"WeryfikacjaHasla 3"_s));
    // The mode stays; the grid now offers only the new-account row.
    EXPECT_FALSE(o.JednoKontoLoj);
    EXPECT_EQ(Wiersze(o.GrKonta, 3), QStringList{u"<nowe>||"_s});

    // The deleted accounts come back, greyed, with the box; deleting one again says so.
    o.CbKontaUsuniete->click();
    // Three deleted accounts and the new-account row make four.
    EXPECT_EQ(o.GrKonta->GetRowCount(), 4);
    // They stay listed when the window is shown again while another page is in front.
    o.PgCtrl->setCurrentWidget(o.TsOgolne);
    o.DostosujWszystkieKontrolki();
    EXPECT_EQ(o.GrKonta->GetRowCount(), 4);
    o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
    QColor tlo, pismo;
    // Deleted accounts use the palette's disabled text colour, so the check follows the current
    // style and not a fixed colour.
    o.GrKonta->OnGetColors(0, 0, tlo, pismo);
    EXPECT_EQ(pismo, o.GrKonta->palette().color(QPalette::Disabled, QPalette::Text));
    // Selected, a deleted account is drawn in silver, not in the highlight's text colour of an active one.
    o.GrKonta->setFocus();
    o.GrKonta->SetRow(0);
    QApplication::processEvents();
    // The cell is grabbed from the viewport because the colour of a selected row is settled while
    // painting, and OnGetColors alone would not show it.
    const QImage wiersz =
        o.GrKonta->viewport()->grab(o.GrKonta->visualRect(o.GrKonta->model()->index(0, 0))).toImage();
    // The brightest red of the cell is the text's: up to silver's 192 on the highlight's blue; white 255.
    int czerwien = 0;
    for (int y = 0; y < wiersz.height(); ++y)
        for (int x = 0; x < wiersz.width(); ++x)
            czerwien = std::max(czerwien, wiersz.pixelColor(x, y).red());
    // Silver text peaks at about 192 and falls between the limits. White text would reach 255 and
    // break the upper one, while a cell with no light text would break the lower one.
    EXPECT_GT(czerwien, 120);
    EXPECT_LT(czerwien, 210);
    pytania.Teksty.clear();
    // The argument is a position in the list; the account there was deleted above, so the call
    // stops with a message and returns false without asking for confirmation.
    EXPECT_FALSE(o.UsunKonto(1));
    EXPECT_EQ(pytania.Teksty, QStringList{u"Usuwanie konta|Konto jest już usunięte"_s});

    // The new-account row opens a new account and keeps it after OK.
    o.OtworzKontoWiersza(3);
    ASSERT_EQ(Konta.Lista.PodajIlosc(), 4);
    EXPECT_EQ(Konta.Lista.Konto(3).Nazwa, u"Konto lojalnościowe"_s);
    EXPECT_EQ(Konta.Lista.Konto(3).KontrId, k->PodajId());
    EXPECT_EQ(Konta.Lista.Konto(3).Wlasciciel, k.get());
    EXPECT_TRUE(Konta.Wywolania.contains(u"EdytujKonto Konto lojalnościowe"_s));
    Zrzut(o, u"konta_loj_wiele"_s);
}

TEST_P(FormularzKontrahentaKontaLojTest, ParentAccountIsChosenThroughItsOwnerAndNeverFormsACycle)
{
    auto wlasciciel = Odbiorca(u"Właściciel"_s);
    auto bezKont = Odbiorca(u"Bez kont"_s);
    // Both are regular customers in the database; the loyalty module knows accounts of the first only.
    for (const int id : {wlasciciel->PodajId(), bezKont->PodajId()})
        Baza().ExecSQL(u"insert into KontoLoj (KontrId, Nazwa) values (:K, 'Konto')"_s, {{u"K"_s, id}});
    // This account is put among the stored ones and not in Konta.Lista, because it belongs to
    // another contractor than the one being edited.
    TKontoTestowe stare;
    stare.Id = 40;
    stare.KontrId = wlasciciel->PodajId();
    stare.Nazwa = u"Rodzica"_s;
    Konta.Zapisane.insert(40, stare);
    // The chooser below captures this by reference, so each click can pick a different owner
    // without registering the window again.
    int wybor = -1;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow& lista, int) {
        // Stands in for the user's choice: it loads the list, stops on the contractor wanted and
        // answers OK, leaving the list's position as the choice. If the id is not listed it
        // answers Cancel.
        return std::make_unique<TOknoWyboru>([&lista, &wybor](TOknoWyboru&) {
            lista.Wczytaj();
            for (int i = 0; i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                if (lista.PodajId() == wybor)
                    return int(TDmQORListaElementow::WynikOK);
            }
            return int(TDmQORListaElementow::WynikAnuluj);
        });
    });
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"Nowy klient"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    TPytania pytania;
    // The contractor is new and has no account, so the box has to be ticked by hand before the
    // recipient page is used.
    o.CbStalyKlient->click();
    Aktywuj(o, o.EdTermPlatOdb);

    // An owner without accounts: a warning, and nothing is created.
    wybor = bezKont->PodajId();
    o.SbKontoMatka->click();
    EXPECT_EQ(pytania.Teksty, QStringList{u"Powiązanie z kontem matką|Wskazany kontrahent nie ma konta lojalnościowego"_s});
    EXPECT_EQ(Konta.Lista.PodajIlosc(), 0);

    // An owner with one account: taken without a second list, on an account created for the purpose.
    wybor = wlasciciel->PodajId();
    o.SbKontoMatka->click();
    ASSERT_EQ(Konta.Lista.PodajIlosc(), 1);
    EXPECT_EQ(Konta.Lista.Konto(0).Matka, 40);
    EXPECT_EQ(Konta.Lista.Konto(0).Nazwa, u"Konto lojalnościowe"_s);
    // The contractor has not been saved yet, so the account created for it has no owner id to hold
    // and keeps -1.
    EXPECT_EQ(Konta.Lista.Konto(0).KontrId, -1);
    EXPECT_FALSE(Konta.Wywolania.join(u',').contains(u"WybierzKonto"_s));
    EXPECT_EQ(o.EdKontoMatka->text(), u"(Właściciel / konto id = 40, Rodzica)"_s);

    // A parent whose own parent chain leads back to this account is refused.
    Konta.Lista.Konto(0).Id = 50;
    TKontoTestowe wnuk;
    wnuk.Id = 41;
    wnuk.KontrId = wlasciciel->PodajId();
    wnuk.Matka = 50;
    Konta.Zapisane.insert(41, wnuk);
    // The owner now has two accounts, 40 and 41, so the owner alone no longer decides the parent
    // and an account has to be picked.
    Konta.WybraneKonto = 41;
    pytania.Teksty.clear();
    o.SbKontoMatka->click();
    // The refusal leaves the earlier link to 40 in place and does not clear it.
    EXPECT_EQ(Konta.Lista.Konto(0).Matka, 40);
    ASSERT_EQ(pytania.Teksty.size(), 2);
    EXPECT_TRUE(pytania.Teksty[1].endsWith(u"Konto nie może być swoim własnym kontem-matką."_s));

    // Delete on the parent's field removes the link after a question.
    pytania.Teksty.clear();
    Aktywuj(o, o.EdKontoMatka);
    o.DostosujKontrolke(o.EdKontoMatka);
    // The small button shows the key that does its work while the parent's field has the focus;
    // without the focus it shows "x".
    EXPECT_EQ(o.SbKasujKontoMatka->text(), u"Del"_s);
    QTest::keyClick(o.EdKontoMatka, Qt::Key_Delete);
    EXPECT_EQ(pytania.Teksty, QStringList{u"Powiązanie z kontem/kartą matką|Czy na pewno usunąć powiązanie?"_s});
    EXPECT_EQ(Konta.Lista.Konto(0).Matka, -1);
    EXPECT_EQ(o.EdKontoMatka->text(), QString());
    o.hide();
}

TEST_P(FormularzKontrahentaKontaLojTest, CardButtonsFollowThePanelTheFocusAndTheCard)
{
    TKontoTestowe& konto = Konta.Lista.Dodaj(7, true, u"Główne"_s);
    // The id tells the cards apart: 11 is a card already in the database, and -1 one that has not
    // been saved yet.
    konto.Karty = {{11, u"2001"_s}, {-1, u"2002"_s}};
    auto k = Odbiorca();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    TPytania pytania;

    // One row per place of the focus, with the expected state of the add, delete and details
    // buttons. Szczegoly covers both the visibility and the caption of the details button.
    struct TStan {
        const char* Opis;
        QWidget* Strona;
        QWidget* Fokus;
        bool Dodaj;
        const char* UsunTekst;
        bool Szczegoly;
    };
    const TStan stany[] = {
        {"cards grid", o.TsOdbiorca, o.GrKarty, true, "Usuń kartę", true},
        {"other control of the page", o.TsOdbiorca, o.EdTermPlatOdb, true, "Usuń", false},
        {"general page", o.TsOgolne, o.EdNIP, false, "Usuń", false},
    };
    for (const TStan& s : stany) {
        SCOPED_TRACE(s.Opis);
        o.PgCtrl->setCurrentWidget(s.Strona);
        QApplication::processEvents();
        o.PokazKontrolke(s.Fokus);
        QApplication::processEvents();
        o.UstawStanKontrolek();
        TMStatusButton& dodaj = Przycisk(o, u"DodajTowary"_s);
        EXPECT_EQ(dodaj.GetVisible(), s.Dodaj);
        EXPECT_EQ(dodaj.GetEnabled(), s.Dodaj);
        // Away from the recipient page the button goes back to its caption and plain Ins for
        // goods. With cards it needs Ctrl+Ins.
        EXPECT_EQ(dodaj.GetText(), s.Dodaj ? u"Dodaj kartę"_s : u"Dodaj towary"_s);
        EXPECT_EQ(dodaj.GetShortCut(), s.Dodaj ? QKeySequence(Qt::CTRL | Qt::Key_Insert) : QKeySequence(Qt::Key_Insert));
        EXPECT_EQ(Przycisk(o, u"UsunTowar"_s).GetText(), QString::fromUtf8(s.UsunTekst));
        EXPECT_EQ(Przycisk(o, u"TabOdbiorca"_s).GetVisible(), s.Szczegoly);
        EXPECT_EQ(Przycisk(o, u"TabOdbiorca"_s).GetText(), s.Szczegoly ? u"Szczegóły"_s : u"TabOdbiorca"_s);
    }

    Aktywuj(o, o.GrKarty);
    // A saved card stays; F7 opens its details with the code locked.
    o.GrKarty->SetRow(0);
    QTest::keyClick(o.GrKarty, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(pytania.Teksty,
              QStringList{u"Usuwanie karty|Wskazana karta jest już wpisana do bazy. Nie można jej usunąć."_s});
    EXPECT_EQ(konto.Karty.size(), 2u);
    QTest::keyClick(o.GrKarty, Qt::Key_F7);
    // The log gives the card's row and then one digit for each editable field; the leading 0 is
    // the locked code. A row of -1 stands for a card not yet in the list.
    EXPECT_EQ(Konta.Wywolania.last(), u"SzczegolyKarty 0 0111111"_s);
    // A card added in this window goes without a question; its details are all editable.
    o.GrKarty->SetRow(1);
    QTest::keyClick(o.GrKarty, Qt::Key_F7);
    EXPECT_EQ(Konta.Wywolania.last(), u"SzczegolyKarty 1 1111111"_s);
    QTest::keyClick(o.GrKarty, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(konto.Karty.size(), 1u);
    // The count is still the one message from the saved card, which shows that no question was
    // asked this time.
    EXPECT_EQ(pytania.Teksty.size(), 1);
    // Ctrl+Ins adds a card through the details of a new card.
    QTest::keyClick(o.GrKarty, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Konta.Wywolania.last(), u"SzczegolyKarty -1 1111111"_s);
    EXPECT_EQ(o.GrKarty->GetRowCount(), 2);
    Zrzut(o, u"konta_loj_karty"_s);
}

TEST_P(FormularzKontrahentaKontaLojTest, EnterInTheCardsGridOpensACardOnlyWhenThereIsOne)
{
    TKontoTestowe& konto = Konta.Lista.Dodaj(7, true, u"Główne"_s);
    auto k = Odbiorca();
    for (const bool zKarta : {false, true}) {
        SCOPED_TRACE(zKarta ? "a card" : "no card");
        konto.Karty.clear();
        if (zKarta)
            konto.Karty = {{11, u"2001"_s}};
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        Aktywuj(o, o.GrKarty);
        // Opening the window may log calls of its own, so the count is taken just before Enter.
        // Only a longer log makes its last entry count as the result of this key.
        const qsizetype wywolania = Konta.Wywolania.size();
        bool dalej = true;
        // The second argument goes in as true, meaning the focus should move on; the handler
        // clears it when it opens a card.
        o.ObsluzEnter(o.GrKarty, dalej, false);
        EXPECT_EQ(dalej, !zKarta) << "without cards the focus moves on as after a plain Enter";
        EXPECT_EQ(Konta.Wywolania.size() > wywolania && Konta.Wywolania.last().startsWith(u"SzczegolyKarty"_s),
                  zKarta);
    }
}

TEST_P(FormularzKontrahentaKontaLojTest, EnterOnTheParentAccountChoosesItOnlyWhileItMayBeChanged)
{
    auto wlasciciel = Odbiorca(u"Właściciel"_s);
    Baza().ExecSQL(u"insert into KontoLoj (KontrId, Nazwa) values (:K, 'Konto')"_s, {{u"K"_s, wlasciciel->PodajId()}});
    TKontoTestowe stare;
    stare.Id = 40;
    stare.KontrId = wlasciciel->PodajId();
    Konta.Zapisane.insert(40, stare);
    int wybory = 0;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&lista, &wybory, &wlasciciel](TOknoWyboru&) {
            ++wybory;
            lista.Wczytaj();
            for (int i = 0; i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                if (lista.PodajId() == wlasciciel->PodajId())
                    return int(TDmQORListaElementow::WynikOK);
            }
            return int(TDmQORListaElementow::WynikAnuluj);
        });
    });
    TKontoTestowe& konto = Konta.Lista.Dodaj(7, true, u"Główne"_s);
    auto k = Odbiorca();
    // The case with two accounts has to come last: the second account is added to the shared list
    // and is not taken out again.
    const struct {
        const char* nazwa;
        bool dwaKonta;
        bool ctrl;
        bool wybor;
        bool dalej;
    } przypadki[] = {
        {"Enter chooses and moves on", false, false, true, true},
        {"Ctrl+Enter chooses and stays", false, true, true, false},
        {"two accounts: a plain Enter", true, false, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // An earlier pass may have linked the account to a parent, so the link is cleared to give
        // each pass the same start.
        konto.Matka = -1;
        if (p.dwaKonta)
            Konta.Lista.Dodaj(8, true, u"Drugie"_s);
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        wybory = 0;
        // The flag starts as it would for the key pressed, true for Enter and false for
        // Ctrl+Enter. With two active accounts no single account can take a parent, so the chooser
        // does not open and the flag stays true.
        bool dalej = !p.ctrl;
        o.ObsluzEnter(o.EdKontoMatka, dalej, p.ctrl);
        EXPECT_EQ(wybory > 0, p.wybor);
        EXPECT_EQ(dalej, p.dalej);
    }
}

TEST_P(FormularzKontrahentaKontaLojTest, RegularCustomerParametersAreOfferedOnlyToAUserWhoMayModify)
{
    Konta.Lista.Dodaj(7, true, u"Główne"_s);
    const int id = Odbiorca()->PodajId();
    // The pass with all rights has to run first, because the second deletes them from the database
    // and nothing puts them back.
    for (const bool modyfikuje : {true, false}) {
        SCOPED_TRACE(modyfikuje ? "all rights" : "taxpayer statuses only");
        if (!modyfikuje)
            Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj <> 243"_s);
        // The connection and the wykazy module are made anew in each pass, after the rights were
        // changed, and the record and its window are built on them.
        auto polaczenie = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
        auto k = Nowy(wykazy.get());
        k->Wczytaj(id);
        auto okno = Okno(*k);
        EXPECT_TRUE(okno->CbStalyKlient->isChecked());
        EXPECT_EQ(okno->SbParametryStKli->isEnabled(), modyfikuje);
    }
}

TEST_P(FormularzKontrahentaKontaLojTest, FirstCardCreatesTheAccountOfANewContractor)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"Nowy"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    // The tick alone brings up the recipient page, although the contractor was not marked as a
    // recipient.
    o.CbStalyKlient->click();
    ASSERT_TRUE(o.PgCtrl->isTabVisible(o.PgCtrl->indexOf(o.TsOdbiorca)));
    // A regular customer that is no recipient may be given a discount at once.
    EXPECT_TRUE(o.MEdRabatOdbiorcy->isEnabled());
    // Ticking the box creates nothing.
    EXPECT_EQ(Konta.Lista.PodajIlosc(), 0);
    Aktywuj(o, o.EdTermPlatOdb);
    EXPECT_TRUE(Przycisk(o, u"DodajTowary"_s).DoClick());
    ASSERT_EQ(Konta.Lista.PodajIlosc(), 1);
    EXPECT_EQ(Konta.Lista.Konto(0).Nazwa, u"Konto lojalnościowe"_s);
    EXPECT_EQ(Konta.Lista.Konto(0).Karty.size(), 1u);
    // The focus goes to the cards grid, which had nothing to show until the account was created.
    EXPECT_EQ(o.PodajAktywnaKontrolke(), o.GrKarty);
}

// With discount rules the recipient page offers the regular-customer window, which takes over the record
// with what was typed so far; without an account there is nothing to take over.
TEST_P(FormularzKontrahentaKontaLojTest, RegularCustomerWindowTakesOverOnlyAContractorWithAnAccount)
{
    Wykazy()->ParametrWgNumeru(576)->SetAsInteger(1);
    // Gives the window the number of active accounts, counted from the same fake list, so that
    // both sources agree on whether there is an account.
    TUslugiFormularzaKontrahenta::Biezace().StanKontLoj = [this](TDmQORWDWykazy*, TDmQORKontrahent&) {
        TUslugiFormularzaKontrahenta::TStanKontLoj stan;
        for (int i = 0; i < Konta.Lista.PodajIlosc(); ++i)
            stan.AktywneKonta += Konta.Lista.CzyAktywnyWiersz(i) ? 1 : 0;
        return stan;
    };
    for (const bool zKontem : {false, true}) {
        SCOPED_TRACE(zKontem ? "with an account" : "without an account");
        Konta.Lista.Wiersze.clear();
        if (zKontem)
            Konta.Lista.Dodaj(7, true, u"Główne"_s);
        TPytania pytania;
        auto k = Odbiorca();
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        // With an active account the box is already ticked and locked, so it is clicked only in
        // the pass without one.
        if (!zKontem)
            o.CbStalyKlient->click();
        ASSERT_TRUE(o.CbStalyKlient->isChecked());
        Aktywuj(o, o.EdTermPlatOdb);
        EXPECT_FALSE(o.SbFormularzStalegoKlienta->isHidden());
        // The text is typed but the field is not left, so 21 reaches the record only if the button
        // stores the window's edits before it does anything else.
        o.EdTermPlatOdb->setText(u"21"_s);
        pytania.Teksty.clear();
        o.SbFormularzStalegoKlienta->click();
        EXPECT_EQ(k->PodajTermPlatOdb(), 21) << "the edits so far are in the record";
        if (zKontem) {
            EXPECT_TRUE(pytania.Teksty.isEmpty()) << pytania.Teksty.join(u'\n').toStdString();
            EXPECT_TRUE(k->TrybStalegoKlienta);
            // The modal result 4 is how the window tells its caller that the regular-customer
            // window should take over; without an account the window must not end with it.
            EXPECT_EQ(o.PodajWynikModalny(), 4);
        } else {
            EXPECT_EQ(pytania.Teksty,
                      QStringList{u"Dane stałego klienta|Nie dodano konta lojalnościowego"_s});
            EXPECT_FALSE(k->TrybStalegoKlienta);
            EXPECT_NE(o.PodajWynikModalny(), 4);
        }
    }
    // A contractor that had several accounts and has none active now is shown the accounts grid, where the
    // new-account row is.
    Konta.Lista.Wiersze.clear();
    Konta.Lista.Dodaj(1, true, u"Pierwsze"_s);
    Konta.Lista.Dodaj(2, true, u"Drugie"_s);
    TPytania pytania;
    auto k = Odbiorca();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    // The window was opened with two active accounts and keeps that layout when both are switched
    // off below, so it is the accounts grid that gets the focus in the end.
    ASSERT_FALSE(o.JednoKontoLoj);
    for (int i = 0; i < 2; ++i) {
        Konta.Lista.UstawAktywnyWiersz(i, false);
        Konta.Lista.Konto(i).Aktywne = false;
    }
    Aktywuj(o, o.EdTermPlatOdb);
    o.SbFormularzStalegoKlienta->click();
    EXPECT_EQ(pytania.Teksty, QStringList{u"Dane stałego klienta|Nie dodano konta lojalnościowego"_s});
    EXPECT_EQ(o.PodajAktywnaKontrolke(), o.GrKonta);
}

TEST_P(FormularzKontrahentaKontaLojTest, PageKeysSkipHiddenPagesAndWrap)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"Tylko producent"_s);
    k->UstawProducent(true);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PokazKontrolke(o.EdNazwa);
    QApplication::processEvents();
    // Hidden pages: the keys do nothing.
    for (const QKeyCombination klawisz : {QKeyCombination(Qt::Key_F6), QKeyCombination(Qt::Key_F7),
                                          QKeyCombination(Qt::Key_F9), QKeyCombination(Qt::Key_F10)}) {
        // The focus widget is asked for again before every key, because a page change moves the
        // focus and a key sent to the old control would not test the page in front.
        QTest::keyClick(QApplication::focusWidget(), klawisz.key(), klawisz.keyboardModifiers());
        EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsOgolne) << klawisz.key();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsProducent);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsDaneLog);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsProdukcja);
    // The last page wraps to the first; the hidden supplier, recipient, shop and discount pages are skipped.
    QStringList kolejnosc;
    // Even steps use Ctrl+Tab and odd ones F11, so both keys are shown to move forward. Five pages
    // are visible, so the sixth step returns to the page of the first, TsAdresy.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_F11 : Qt::Key_Tab,
                        i % 2 ? Qt::NoModifier : Qt::ControlModifier);
        QApplication::processEvents();
        kolejnosc << o.PgCtrl->currentWidget()->objectName();
    }
    EXPECT_EQ(kolejnosc, (QStringList{u"TsAdresy"_s, u"TsOgolne"_s, u"TsProducent"_s, u"TsDaneLog"_s,
                                      u"TsProdukcja"_s, u"TsAdresy"_s}));
    // The focus lands on the first control of the page reached.
    EXPECT_TRUE(o.TsAdresy->isAncestorOf(o.PodajAktywnaKontrolke()));
    // Shift turns the direction round: from TsAdresy back to TsProdukcja.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsProdukcja);
}

TEST_P(FormularzKontrahentaKontaLojTest, KeyCaptionsAndHiddenButtonsFollowTheFocus)
{
    auto k = Odbiorca();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsAdresy);
    QApplication::processEvents();
    o.PokazKontrolke(o.CbAdresy);
    QApplication::processEvents();
    o.UstawStanKontrolek();
    EXPECT_EQ(o.SbDodajAdres->text(), u"Ins"_s);
    EXPECT_EQ(o.SbUsunAdres->text(), u"Del"_s);
    EXPECT_EQ(o.SbDodajWojewodztwo->text(), u"+"_s);
    // The address's fields take no focus with no address chosen: the default's chooser does.
    o.PokazKontrolke(o.CbDomyslnyAdres);
    QApplication::processEvents();
    o.UstawStanKontrolek();
    EXPECT_EQ(o.SbDodajAdres->text(), u"+"_s);
    EXPECT_EQ(o.SbUsunAdres->text(), u"-"_s);

    // "CtrlP" never shows, but Ctrl+P opens the regular customer's parameters on the recipient page.
    int parametry = 0;
    TUslugiFormularzaKontrahenta::Biezace().WybierzParametryKontrahenta = [&](TDmQORWDWykazy*, TDmQORKontrahent&,
                                                                               int rodzaj, bool) {
        parametry = 10 + rodzaj;
        return false;
    };
    // This contractor has no account, so the box is ticked by hand to make it a regular customer.
    o.CbStalyKlient->click();
    Aktywuj(o, o.EdTermPlatOdb);
    EXPECT_FALSE(Przycisk(o, u"CtrlP"_s).GetVisible());
    EXPECT_EQ(Przycisk(o, u"CtrlP"_s).GetText(), u"Parametry st. kli."_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(parametry, 11);
    // No "Zastosuj" here: Shift+F2 saves nothing.
    EXPECT_FALSE(Przycisk(o, u"Zastosuj"_s).GetVisible());
    // Clicking a hidden button that has nothing to do here returns false, unlike "CtrlP", which is
    // hidden as well but still answers its key.
    EXPECT_FALSE(Przycisk(o, u"Zastosuj"_s).DoClick());
    EXPECT_FALSE(Przycisk(o, u"Obrot"_s).GetVisible());
    EXPECT_FALSE(Przycisk(o, u"EksportDaneOsobowe"_s).DoClick());
    Zrzut(o, u"konta_loj_pasek"_s);
    // Closed as the user closes it, while the field that has the focus can still be taken.
    o.hide();
}

} // namespace
