/*
 * Drives the list window and its find-by-id dialog through simulated keys and button clicks, then
 * checks captions, marks, messages and returned values. A test builds a list of numbered rows,
 * sets how the window should act through PodajDzialanieOkna, and registers a callback with
 * PodczasOkna before PokazOkno opens the window. The callback works on the open window and closes
 * it, after which PokazOkno hands back its result. Messages raised meanwhile are read from a
 * TOdpowiedzi object in scope. Rows count from 0 and ids from 1, so row 3 holds id 4.
 */
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/MEditor.h"
#include "lists/QORWykLadWTle_AkcjaWykazu.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/FmQORWykLadWTle_SzukajId.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/lists/ui/WykazWOknieTest.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace
{
// The test list with the row actions switched on: add, clone, delete and restore of rows kept as deleted
// ids, details, and the print kinds.
class TWykazZAkcjami : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;

    // The base call fills in the caption; its verdict on availability is then overridden, so the
    // action is offered and enabled whatever the base list decides. The three overrides below work
    // the same way.
    bool PodajOpisSzczegolow(QString& opis, bool a, bool& aktywny) override
    {
        TWykazTestowy::PodajOpisSzczegolow(opis, a, aktywny);
        aktywny = true;
        return true;
    }
    bool PodajOpisDodaj(QString& opis, bool a, bool& aktywny) override
    {
        TWykazTestowy::PodajOpisDodaj(opis, a, aktywny);
        aktywny = true;
        return true;
    }
    bool PodajOpisUsun(QString& opis, bool a, bool& aktywny) override
    {
        TWykazTestowy::PodajOpisUsun(opis, a, aktywny);
        aktywny = true;
        return true;
    }
    bool PodajOpisPrzywroc(QString& opis, bool a, bool& aktywny) override
    {
        TWykazTestowy::PodajOpisPrzywroc(opis, a, aktywny);
        aktywny = true;
        return true;
    }
    // Looks the id up in the set that Usun and Przywroc change, so a row counts as deleted as soon
    // as one of them has run.
    bool CzyUsuniety(int, int, int id, TQORWykLadWTle_DaneWiersza*) override
    {
        return Usuniete.count(id) > 0;
    }
    // Succeeds only on a real change: deleting an id that is already in the set returns false, as
    // does restoring one that is not there.
    bool Usun(int, int id) override { return Usuniete.insert(id).second; }
    bool Przywroc(int, int id) override { return Usuniete.erase(id) > 0; }
    // Records the id instead of opening anything, so a test can check which row the details were
    // asked for.
    bool PokazSzczegoly(int, int id) override
    {
        Szczegoly.push_back(id);
        return false;
    }
    // Permits just the kinds put in Druk; while the set is empty every kind is refused.
    bool CzyAkcjaDozwolona(int rodzaj, bool) override { return Druk.count(rodzaj) > 0; }
    int PodajTrybWyboru() override { return Rodzaj; }

    std::set<int> Usuniete;
    std::vector<int> Szczegoly;
    std::set<int> Druk;
    int Rodzaj = 0;
};

class PoleceniaOkna : public WykazWOknieTest
{
protected:
    // Hides the template of the same name in the base fixture, which is why the call inside has to
    // be qualified.
    TDmQORWDBase::TModul<TWykazZAkcjami> Lista(int ile)
    {
        return WykazWOknieTest::Lista<TWykazZAkcjami>(ile);
    }
    // Finds a button by its internal name, not its caption, since one button changes caption with
    // mode and row: "Del" can read "Usuń", "Przywróć" or "Odznacz wszystko".
    static TMStatusButton* P(TFmQORWykLadWTleOkno& o, const char* nazwa)
    {
        return o.PodajStatBar()->FindButton(QString::fromLatin1(nazwa));
    }
    // The grid active, on the row, as the user leaves it after a click.
    static void NaWierszu(TFmQORWykLadWTleOkno& o, int wiersz)
    {
        o.activateWindow();
        o.GrTabela->setFocus();
        // Focus arrives through the event loop after setFocus, so wait for it; keys and row
        // actions below depend on the grid having it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return o.GrTabela->hasFocus(); }, 2000));
        o.GrTabela->SetRow(wiersz);
        o.GrTabela->selectRow(wiersz);
        // Brings the buttons in line with the row just set, so a caption or state read next
        // belongs to this row and not the previous one.
        o.UstawStanKontrolek();
    }
    // The keypad modifier marks the key as coming from the numeric keypad, which Qt reports apart
    // from the same character on the main keyboard. Extra modifiers, such as Shift, are combined
    // with it.
    static void Keypad(TFmQORWykLadWTleOkno& o, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(o.GrTabela, k, m | Qt::KeypadModifier);
    }
    // Ends the modal window with the cancelled result, for tests that do not care what was chosen.
    static void Zamknij(TFmQORWykLadWTleOkno& o) { o.UstawWynikModalny(TOknoWykLadWTle::Anulowano); }
};

// Each mode's buttons while the index still loads and once it is complete: visibility, state and caption.
TEST_P(PoleceniaOkna, PrzyciskiTrybowPodczasIPoWczytaniu)
{
    // Expected visibility, enabled state and caption of one button, in the order the table below
    // lists them.
    struct TStan {
        bool Widoczny;
        bool Aktywny;
        const char* Tekst;
    };
    // One window set-up: Tryb 0 leaves the list for browsing, 1 chooses one row, 2 chooses many.
    // Buttons left out of Przyciski are not checked for that case.
    struct TPrzypadek {
        int Tryb;
        bool Kompletny;
        std::vector<std::pair<const char*, TStan>> Przyciski;
    };
    // The same buttons serve different modes. "Ins" adds a row in mode 0 but marks everything in
    // mode 2, and "Anuluj" reads "Powrót" when there is nothing to choose. In modes 1 and 2 the
    // accepting buttons are visible but disabled until the index is complete; in mode 0 adding
    // works during loading too.
    const std::vector<TPrzypadek> przypadki = {
        {0,
         false,
         {{"Anuluj", {true, true, "Powrót"}}, {"OK", {false, false, "OK"}}, {"Ins", {true, true, "Dodaj"}}}},
        {0,
         true,
         {{"Anuluj", {true, true, "Powrót"}},
          {"Del", {true, true, "Usuń"}},
          {"Szczegoly", {true, true, "Szczegóły"}},
          {"Klonuj", {false, false, "Klonuj"}}}},
        {1, false, {{"OK", {true, false, "OK"}}, {"BezWyboru", {true, false, "Bez wyboru"}}}},
        {1,
         true,
         {{"OK", {true, true, "OK"}},
          {"BezWyboru", {true, true, "Bez wyboru"}},
          {"Anuluj", {true, true, "Anuluj"}}}},
        {2,
         false,
         {{"OK", {true, false, "OK"}},
          {"Ins", {true, false, "Zaznacz wszystko"}},
          {"Del", {true, false, "Odznacz wszystko"}},
          {"Klonuj", {false, false, "Klonuj"}}}},
        {2,
         true,
         {{"OK", {true, true, "OK"}},
          {"Ins", {true, true, "Zaznacz wszystko"}},
          {"Del", {true, true, "Odznacz wszystko"}}}},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(testing::Message() << "tryb " << c.Tryb << (c.Kompletny ? " kompletny" : " wczytuje"));
        // 30 rows load at once for the complete cases; 400 rows together with the raised
        // Opoznienie keep the index unfinished while the window is being examined.
        auto lista = Lista(c.Kompletny ? 30 : 400);
        if (!c.Kompletny)
            lista->Opoznienie = 20000;
        TQORWykLadWTle_DzialanieOkna& d = lista->PodajDzialanieOkna();
        if (c.Tryb == 1)
            d.UstawWyborJednego(true);
        else if (c.Tryb == 2)
            d.UstawWyborWielu();
        OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
            if (c.Kompletny)
                EXPECT_TRUE(Kompletny(o));
            else
                QTest::qWait(300);
            // Needs a first row already in the grid, even in the loading cases, which is what the
            // short wait above allows for.
            NaWierszu(o, 0);
            // Guards the premise of the case: if loading finished too early, or not at all, the
            // button states below would be measured against the wrong half of the table.
            EXPECT_EQ(o.CzyIndeksKompletny(), c.Kompletny);
            for (const auto& [nazwa, s] : c.Przyciski) {
                SCOPED_TRACE(nazwa);
                TMStatusButton* p = P(o, nazwa);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->GetVisible(), s.Widoczny);
                EXPECT_EQ(p->GetEnabled(), s.Aktywny);
                // Captions hold Polish letters, so they are decoded as UTF-8; the button names are
                // plain ASCII and get by with Latin-1.
                EXPECT_EQ(p->GetText(), QString::fromUtf8(s.Tekst));
            }
            // Enter accepts in choose-one mode with a row: its key text says so.
            if (c.Tryb == 1) {
                EXPECT_EQ(P(o, "OK")->GetShortCutText(),
                          c.Kompletny ? QStringLiteral("F2, Enter") : QStringLiteral("F2"));
            }
            if (c.Tryb == 0 && c.Kompletny) {
                // With nothing to choose, Enter goes to the details instead of OK, and the key
                // text of that button shows it.
                EXPECT_EQ(P(o, "Szczegoly")->GetShortCutText(), QStringLiteral("F7, Enter"));
            }
            EXPECT_FALSE(P(o, "PokazFiltry")->GetVisible());
            if (c.Tryb == 2 && !c.Kompletny) {
                // Nothing marks while the index loads.
                Keypad(o, Qt::Key_Plus);
                Keypad(o, Qt::Key_Asterisk);
                EXPECT_EQ(lista->PodajLiczbeZaznaczonych(), 0);
            }
            Zamknij(o);
        });
        lista->PokazOkno();
    }
}

// What PokazOkno reads from the window: OK (1) chooses, "Bez wyboru" (12) accepts with nothing, cancel (2)
// does not accept.
TEST_P(PoleceniaOkna, WynikiOkna)
{
    auto lista = Lista(10);
    lista->PodajDzialanieOkna().UstawWyborJednego(true);
    // One list is opened three times in a row, so the order matters: "Anuluj" after "BezWyboru"
    // also proves that NicNieWybrano does not linger from the previous opening.
    for (const char* przycisk : {"OK", "BezWyboru", "Anuluj"}) {
        SCOPED_TRACE(przycisk);
        OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
            EXPECT_TRUE(Kompletny(o));
            NaWierszu(o, 2);
            EXPECT_TRUE(P(o, przycisk)->DoClick());
        });
        const bool przyjete = lista->PokazOkno();
        const TQORWykLadWTle_DzialanieOkna& d = lista->PodajDzialanieOkna();
        // The name is wrapped in std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(przyjete, std::string(przycisk) != "Anuluj");
        EXPECT_EQ(d.NicNieWybrano, std::string(przycisk) == "BezWyboru");
        if (std::string(przycisk) == "OK") {
            // Row 2 was current when OK was clicked, and row 2 holds id 3.
            EXPECT_EQ(d.WybranyId, 3);
        }
    }
}

// Marking by keypad in choose-many mode, the check box, and Enter on the single marked row.
TEST_P(PoleceniaOkna, ZaznaczanieKlawiszamiIEnter)
{
    auto lista = Lista(10);
    TMacSetOfCoords wynik;
    lista->PodajDzialanieOkna().UstawWyborWielu();
    // The list writes the accepted marks into this set, so it has to live until PokazOkno has
    // returned.
    lista->PodajDzialanieOkna().Zaznaczone = &wynik;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        NaWierszu(o, 0);
        Keypad(o, Qt::Key_Plus);
        EXPECT_TRUE(lista->CzyWierszZaznaczony(0));
        // Plus marks the current row and steps down, so repeated presses mark consecutive rows.
        EXPECT_EQ(o.GrTabela->GetRow(), 1);
        Keypad(o, Qt::Key_Asterisk);
        // The asterisk inverts the marks: row 0 was marked out of 10 rows, so it is cleared and
        // the other 9 become marked.
        EXPECT_EQ(lista->PodajLiczbeZaznaczonych(), 9);
        // Shift with minus clears the marks in the whole list, not just on the current row.
        Keypad(o, Qt::Key_Minus, Qt::ShiftModifier);
        EXPECT_EQ(lista->PodajLiczbeZaznaczonych(), 0);
        // Calls the grid's button handler directly, standing in for a click on the check box of
        // row 4.
        o.GrTabelaButtonClick(4, true);
        EXPECT_TRUE(lista->CzyWierszZaznaczony(4));
        // Enter on another row moves the single mark there; on the marked row it accepts.
        NaWierszu(o, 6);
        QTest::keyClick(o.GrTabela, Qt::Key_Return);
        EXPECT_TRUE(lista->CzyWierszZaznaczony(6));
        EXPECT_FALSE(lista->CzyWierszZaznaczony(4));
        EXPECT_EQ(P(o, "OK")->GetShortCutText(), QStringLiteral("F2, Enter"));
        // The second Enter finds row 6 already marked and accepts, which closes the window; no
        // explicit close is needed.
        QTest::keyClick(o.GrTabela, Qt::Key_Return);
    });
    EXPECT_TRUE(lista->PokazOkno());
    EXPECT_EQ(wynik.GetCount(), 1);
    // Marks are returned as pairs. Row 6 gives the pair (-1, 7), with the row's id as the second
    // value.
    EXPECT_TRUE(wynik.Contains(-1, 7));

    // Only one may be marked: + replaces the mark and moves on, * on the marked row clears it.
    auto jeden = Lista(10);
    jeden->PodajDzialanieOkna().UstawWyborWielu(true, true, false);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // "Ins" would mark everything, which cannot apply when a single mark is the limit, so the
        // button is hidden.
        EXPECT_FALSE(P(o, "Ins")->GetVisible());
        NaWierszu(o, 2);
        Keypad(o, Qt::Key_Plus);
        NaWierszu(o, 5);
        Keypad(o, Qt::Key_Plus);
        // Row 2 was marked first and then row 5: the count stays at 1 because the second mark
        // replaced the first.
        EXPECT_EQ(jeden->PodajLiczbeZaznaczonych(), 1);
        EXPECT_TRUE(jeden->CzyWierszZaznaczony(5));
        EXPECT_EQ(o.GrTabela->GetRow(), 6);
        // Plus has moved the grid on to row 6, so go back to the marked row before pressing the
        // asterisk.
        NaWierszu(o, 5);
        Keypad(o, Qt::Key_Asterisk);
        EXPECT_EQ(jeden->PodajLiczbeZaznaczonych(), 0);
        Zamknij(o);
    });
    jeden->PokazOkno();
}

// Delete and restore follow the row; the caller's actions get the chosen keys, the second of two actions with
// one shortcut and an action on a fixed button's key get none, and no keys give the message.
TEST_P(PoleceniaOkna, UsuwaniePrzywracanieIAkcjeDodatkowe)
{
    auto lista = Lista(10);
    TQORWykLadWTle_DzialanieOkna& d = lista->PodajDzialanieOkna();
    std::vector<std::pair<QString, int>> wywolania;
    // Logs the action's name with a number that tells the two cases apart: a single pair gives its
    // id, anything else gives the negated count. Id 4 alone is logged as 4, two marked rows as -2.
    auto obsluga = [&](QObject*, const QString& nazwa, bool&, const TMacSetOfCoords& pary) {
        wywolania.emplace_back(nazwa, pary.GetCount() == 1 ? pary.GetValues(0).second : -pary.GetCount());
    };
    const quint16 ctrlK = TQORWykLadWTle_Filtr::TekstNaSkrot(QStringLiteral("Ctrl+K"));
    // A is added before B with the same shortcut, and the order decides which one keeps it.
    d.DodajAkcje(QStringLiteral("A"), QStringLiteral("Akcja A"), ctrlK, obsluga);
    d.DodajAkcje(QStringLiteral("B"), QStringLiteral("Akcja B"), ctrlK, obsluga);
    d.DodajAkcje(QStringLiteral("C"), QStringLiteral("Akcja C"),
                 TQORWykLadWTle_Filtr::TekstNaSkrot(QStringLiteral("F8")), obsluga);
    OknaTestowe::TOdpowiedzi odpowiedzi;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // Buttons of added actions are named by their position in the order of adding, starting
        // from 0.
        TMStatusButton* a = P(o, "DodAkcja_0");
        TMStatusButton* b = P(o, "DodAkcja_1");
        TMStatusButton* c = P(o, "DodAkcja_2");
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(a->GetShortCut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        EXPECT_TRUE(b->GetShortCut().isEmpty());
        EXPECT_TRUE(c->GetShortCut().isEmpty());
        // Placed right after the closing buttons.
        EXPECT_EQ(o.PodajStatBar()->IndexOf(a), o.PodajStatBar()->IndexOf(P(o, "Anuluj")) + 1);

        // Takes the focus away from the grid so that no row counts as chosen; the click on B then
        // has no keys to pass and must end in a message titled with the action's caption.
        o.GrTabela->clearFocus();
        o.setFocus();
        b->DoClick();
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Nic nie wybrano"));
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Akcja B"));

        NaWierszu(o, 3);
        QTest::keyClick(o.GrTabela, Qt::Key_K, Qt::ControlModifier);
        // One entry proves two things: Ctrl+K reached A with the id of row 3, and the earlier
        // click on B did not get as far as the handler.
        EXPECT_EQ(wywolania, (std::vector<std::pair<QString, int>>{{QStringLiteral("A"), 4}}));

        QTest::keyClick(o.GrTabela, Qt::Key_Delete);
        EXPECT_TRUE(lista->Usuniete.count(4));
        // Wait for a complete index before touching the grid again, since the row's new state is
        // read from the list after the deletion. The same wait follows the restore.
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.CzyIndeksKompletny(); }, 10000));
        NaWierszu(o, 3);
        EXPECT_EQ(P(o, "Del")->GetText(), QStringLiteral("Przywróć"));
        // The same key now restores, because the current row is a deleted one; the set loses id 4
        // again.
        QTest::keyClick(o.GrTabela, Qt::Key_Delete);
        EXPECT_FALSE(lista->Usuniete.count(4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.CzyIndeksKompletny(); }, 10000));
        NaWierszu(o, 3);
        EXPECT_EQ(P(o, "Del")->GetText(), QStringLiteral("Usuń"));
        QTest::keyClick(o.GrTabela, Qt::Key_Return);
        // A single entry shows that Enter asked for the details once, for the row still holding id
        // 4 after the delete and restore.
        EXPECT_EQ(lista->Szczegoly, std::vector<int>{4});
        Zamknij(o);
    });
    lista->PokazOkno();

    auto wielu = Lista(5);
    wielu->PodajDzialanieOkna().UstawWyborWielu();
    // A shortcut of 0 means none, so this action can be run from its button alone.
    wielu->PodajDzialanieOkna().DodajAkcje(QStringLiteral("A"), QStringLiteral("Akcja A"), 0, obsluga);
    OknaTestowe::TOdpowiedzi brak;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // In choose-many mode the marks are what counts, not the current row: with none marked the
        // action gives a message, worded differently from the one for a missing row.
        P(o, "DodAkcja_0")->DoClick();
        wielu->ZaznaczJeden(1);
        wielu->ZaznaczJeden(2);
        P(o, "DodAkcja_0")->DoClick();
        Zamknij(o);
    });
    wielu->PokazOkno();
    ASSERT_EQ(brak.Pytania.size(), 1u);
    EXPECT_EQ(brak.Pytania[0].Tekst, QStringLiteral("Nic nie zaznaczono"));
    // The log is shared with the first window, hence the look at its last entry: two marked rows
    // give -2.
    EXPECT_EQ(wywolania.back(), (std::pair<QString, int>{QStringLiteral("A"), -2}));
}

// Find by id: a row in the grid becomes current; a missing one is reported, with the three lines about the
// index while it still loads.
TEST_P(PoleceniaOkna, ZnajdzId)
{
    // Prepares the answer for a find dialog that is not open yet, so it has to be called before
    // the click that opens it.
    const auto Szukaj = [](const QString& tekst) {
        // The text is captured by value because this callback runs after Szukaj has returned and
        // its parameter is gone.
        OknaTestowe::PodczasOkna<TFmQORWykLadWTle_SzukajId>([tekst](TFmQORWykLadWTle_SzukajId& s) {
            s.MEdIdWlasny->setText(tekst);
            s.MEdIdWlasny->setFocus();
            QTest::keyClick(s.MEdIdWlasny, Qt::Key_Return);
        });
    };
    auto lista = Lista(50);
    OknaTestowe::TOdpowiedzi odpowiedzi;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        Szukaj(QStringLiteral("17"));
        P(o, "ZnajdzId")->DoClick();
        EXPECT_EQ(o.GrTabela->GetRow(), 16);
        // A successful search moves to the row without a message, so the one message counted after
        // the window closes belongs to id 77.
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
        Szukaj(QStringLiteral("77"));
        P(o, "ZnajdzId")->DoClick();
        Zamknij(o);
    });
    lista->PokazOkno();
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              QStringLiteral("W wyświetlanym wyniku nie ma wiersza z identyfikatorem 77.\r\n"));
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Nie znaleziono Id"));

    // A large, slowed list: the first rows can be shown while most ids have not arrived yet.
    auto duza = Lista(2000);
    duza->Opoznienie = 5000;
    OknaTestowe::TOdpowiedzi wczytywanie;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        // Waits for some rows, not for a complete index, as the rest of the test needs loading to
        // be still under way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return o.GrTabela->GetRowCount() > 0; }, 10000));
        o.UstawStanKontrolek();
        // This id lies within the 2000 rows but far from the start, so the search misses it for
        // now; that is the case the longer message describes.
        Szukaj(QStringLiteral("1900"));
        P(o, "ZnajdzId")->DoClick();
        Zamknij(o);
    });
    duza->PokazOkno();
    ASSERT_EQ(wczytywanie.Pytania.size(), 1u);
    EXPECT_EQ(wczytywanie.Pytania[0].Tekst,
              QStringLiteral("W wyświetlanym wyniku nie ma wiersza z identyfikatorem 1900.\r\n"
                             "Indeks wykazu jest jeszcze przesyłany z bazy danych\r\n"
                             "i ten identyfikator może się jeszcze pojawić w wyniku.\r\n"
                             "Można za chwilę ponowić wyszukiwanie."));
}

// "Ustawienia" opens the column settings over the list's columns; without the right it is neither shown nor
// run.
TEST_P(PoleceniaOkna, KolumnyWykazu)
{
    auto lista = Lista(5);
    // Set from the inner callback and checked after the list closes, as a callback that did not
    // run would otherwise go unnoticed.
    bool otwarte = false;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // Registered from within the open list window and before the click below, which opens the
        // settings on top of it.
        OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([&](TFmQORKonfiguracjaKolumn& k) {
            otwarte = true;
            // 2 is the cancelling result, so the column settings are left as they were.
            k.UstawWynikModalny(2);
        });
        EXPECT_TRUE(P(o, "Kolumny")->GetVisible());
        EXPECT_TRUE(P(o, "Kolumny")->DoClick());
        Zamknij(o);
    });
    lista->PokazOkno();
    EXPECT_TRUE(otwarte);
}

// Parameterised tests run only for the values their fixture is instantiated with, so each fixture
// here needs its own line of this macro.
TRELVO_NA_OBU_SILNIKACH(PoleceniaOkna);

// The find-by-id dialog on its own: scopes and their controls, a shop's pair, a contractor that is no shop.
class SzukajId : public BazaTest
{
};

TEST_P(SzukajId, ZakresyParaSklepuIBledy)
{
    // The spaces around the name are deliberate: the dialog is expected to show it trimmed, as "nr
    // 12 Sklep Pięć".
    Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa) values (5, ' Sklep Pięć ')"));
    Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa) values (6, 'Hurtownia')"));
    // Contractor 5 is a shop because a Sklep row has the same id; 6 gets no such row and serves as
    // the invalid case later.
    Baza().ExecSQL(QStringLiteral("insert into Sklep (SklepId, NrSklepu) values (5, 12)"));

    // Which groups of controls a scope shows: 0 the own id, 1 the shop and replica id pair, 2 both
    // together with the radio buttons to pick between them.
    struct TZakres {
        int Rodzaj;
        bool Wlasne;
        bool Repliki;
        bool Opcje;
    };
    for (const TZakres z :
         {TZakres{0, true, false, false}, TZakres{1, false, true, false}, TZakres{2, true, true, true}}) {
        SCOPED_TRACE(z.Rodzaj);
        TFmQORWykLadWTle_SzukajId s(nullptr, z.Rodzaj, nullptr, &Baza());
        // The dialog is not shown in this loop, so the layout step is called by hand.
        s.RozmiescKontrolki();
        // isVisible would be false for a child of a dialog that is not shown; isVisibleTo tells
        // whether it would appear once the dialog does.
        EXPECT_EQ(s.MEdIdWlasny->isVisibleTo(&s), z.Wlasne);
        EXPECT_EQ(s.LblIdWlasny->isVisibleTo(&s), z.Wlasne);
        EXPECT_EQ(s.MEdIdSklepu->isVisibleTo(&s), z.Repliki);
        EXPECT_EQ(s.MEdIdRepliki->isVisibleTo(&s), z.Repliki);
        EXPECT_EQ(s.RbWlasne->isVisibleTo(&s), z.Opcje);
        EXPECT_EQ(s.LblOpisGlowny->text(), QStringLiteral("Szukaj dokumentu o podanym niżej ID systemowym:"));
    }

    // These go in as the starting values and come back as the result. A shop id of 5 makes the
    // dialog start on the replica choice, and OK without edits returns the same pair.
    int sklep = 5, id = 1234;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTle_SzukajId>([&](TFmQORWykLadWTle_SzukajId& s) {
        EXPECT_TRUE(s.RbRepliki->isChecked());
        EXPECT_EQ(s.MEdIdSklepu->text(), QStringLiteral("5"));
        EXPECT_EQ(s.EdSklep->text(), QStringLiteral("nr 12 Sklep Pięć"));
        EXPECT_EQ(s.MEdIdRepliki->text(), QStringLiteral("1234"));
        ZachowajZdjecie(s, QStringLiteral("SzukajId"));
        s.PodajStatBar()->FindButton(QStringLiteral("OK"))->DoClick();
    });
    EXPECT_TRUE(SzukajDokumentuPoId(nullptr, &Baza(), sklep, id, 2));
    EXPECT_EQ(sklep, 5);
    EXPECT_EQ(id, 1234);

    // A contractor that is no shop: the warning, no name, and OK does not close on the replica path.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    bool otwarte = false;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTle_SzukajId>([&](TFmQORWykLadWTle_SzukajId& s) {
        s.MEdIdSklepu->setText(QStringLiteral("6"));
        s.MEdIdRepliki->setText(QStringLiteral("10"));
        s.PodajStatBar()->FindButton(QStringLiteral("OK"))->DoClick();
        // Read between the two clicks, since "Anuluj" closes the dialog and the answer would then
        // be false either way.
        otwarte = s.isVisible();
        EXPECT_EQ(s.EdSklep->text(), QString());
        s.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->DoClick();
    });
    sklep = -1;
    id = -1;
    EXPECT_FALSE(SzukajDokumentuPoId(nullptr, &Baza(), sklep, id, 1));
    EXPECT_TRUE(otwarte);
    ASSERT_FALSE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              QStringLiteral("Nieprawidłowy identyfikator kontrahenta albo kontrahent nie jest sklepem: 6"));
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Nieprawidłowy identyfikator sklepu"));
    // The typed 6 must not leak out: after a cancel the caller's variable keeps the value it had
    // before the call.
    EXPECT_EQ(sklep, -1);

    // A typed negative id, "-1" too, keeps the previous one; an emptied own id keeps the dialog open on F2;
    // Enter in a filled one closes with (-1, id).
    OknaTestowe::PodczasOkna<TFmQORWykLadWTle_SzukajId>([&](TFmQORWykLadWTle_SzukajId& s) {
        for (const QString& ujemny : {QStringLiteral("-1"), QStringLiteral("-5")}) {
            s.MEdIdWlasny->setText(ujemny);
            s.PodajStatBar()->FindButton(QStringLiteral("OK"))->DoClick();
            EXPECT_TRUE(s.isVisible());
            // 77 is the id passed in below, so a rejected entry brings back the starting value
            // instead of leaving the field empty or negative.
            EXPECT_EQ(s.MEdIdWlasny->text(), QStringLiteral("77")) << ujemny.toStdString();
        }
        s.MEdIdWlasny->clear();
        s.PodajStatBar()->FindButton(QStringLiteral("OK"))->DoClick();
        EXPECT_TRUE(s.isVisible());
        s.MEdIdWlasny->setText(QStringLiteral("88"));
        s.MEdIdWlasny->setFocus();
        QTest::keyClick(s.MEdIdWlasny, Qt::Key_Return);
    });
    sklep = -1;
    id = 77;
    EXPECT_TRUE(SzukajDokumentuPoId(nullptr, &Baza(), sklep, id, 0));
    // An own document has no shop, so the first value of the result stays at -1 and just the id
    // changes, from 77 to 88.
    EXPECT_EQ(sklep, -1);
    EXPECT_EQ(id, 88);
}

TRELVO_NA_OBU_SILNIKACH(SzukajId);
} // namespace
