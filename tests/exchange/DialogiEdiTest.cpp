// The dialogs of an EDI import offscreen: the FTP question, the file list and the goods code entry.

#include "tests/exchange/PorownanieEdiTest.h"

#include "documents/DmQORDokument.h"
#include "exchange/ui/FmQORImportEdiZFtp.h"
#include "exchange/ui/FmQORKodTowaru.h"
#include "exchange/ui/FmQORListaEDI.h"
#include "exchange/ui/FmQORWyszukiwarkaEDI.h"
#include "framework/OknoWykazu.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORTary.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
// WOknie is given its callback first, because ZapytajOImportZFtp blocks until its dialog closes:
// the keys are pressed from inside that call. The expectations after it read the return value and
// the two flags it writes.
TEST(ImportEdiZFtp, OdpowiedziKlawiszami)
{
    // Return on the untouched dialog gives true for both flags, while three Downs before it give
    // false for both. Down, Up, Up must answer like the untouched dialog, so the extra Up may not
    // end on the false pair. Escape returns false but still yields two true flags although both
    // start as false, so they are written on cancel as well.
    struct {
        std::vector<Qt::Key> Klawisze;
        bool Wynik, Import, Wybor;
    } const przypadki[] = {
        {{Qt::Key_Return}, true, true, true},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true, false, false},
        {{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, true, true, true},
        {{Qt::Key_Down, Qt::Key_Escape}, false, true, true},
    };
    for (const auto& p : przypadki) {
        const std::vector<Qt::Key> klawisze = p.Klawisze;
        WOknie<TFmQORImportEdiZFtp>([klawisze](TFmQORImportEdiZFtp& o) {
            // The focus widget is asked for again before each key, because an arrow key can move
            // the focus to another choice; a widget remembered from the start would get the later
            // keys in the wrong place. The dialog itself takes the key when nothing has focus.
            for (Qt::Key k : klawisze)
                QTest::keyClick(o.focusWidget() != nullptr ? o.focusWidget() : &o, k);
        });
        bool import = false;
        bool wybor = false;
        EXPECT_EQ(ZapytajOImportZFtp(import, wybor), p.Wynik);
        EXPECT_EQ(import, p.Import);
        EXPECT_EQ(wybor, p.Wybor);
    }
    // The placement is kept after Cancel too.
    auto r = Ustawienia::Uzytkownika();
    EXPECT_TRUE(r->contains(Ustawienia::Klucz(u"Okna\\PrzedImportemEdiFTP"_s) + u"/Left"_s));
}

// Fixture for the file list window. Tests fill Edi->DSLista directly with Plik and read the marks
// back with Znaczniki, so no real EDI files are needed. The system file chooser is replaced by a
// stub that returns WybranyPlik and counts its calls in Wybory, which lets a test tell "not asked"
// from "asked and refused".
class ListaPlikowEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        // A skip raised in the base SetUp leaves only that function, so it has to be asked about
        // here before the module is made.
        if (IsSkipped())
            return;
        Edi = UtworzEdi();
        // The stub captures this fixture, so it may not outlive it: TearDown puts the earlier
        // chooser back from Poprzedni.
        Poprzedni = TFmQORListaEDI::UstawWyborPliku([this](const QString&, const QString&) {
            ++Wybory;
            return WybranyPlik;
        });
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: first the chooser that points at this
        // object, then the module, and the base fixture last.
        TFmQORListaEDI::UstawWyborPliku(Poprzedni);
        Edi.reset();
        EdiTest::TearDown();
    }
    // Adds a row straight to the module's list. The path is only made up from the name and nothing
    // is written to disk. A wybrany of 1 is a marked file, 0 an unmarked one.
    void Plik(const QString& nazwa, const QString& nr, const QString& typ, int wybrany = 0)
    {
        TPlikListyEDI p;
        p.NazwaZb = nazwa;
        p.Sciezka = u"/tmp/"_s + nazwa;
        p.NrDok = nr;
        p.TypDok = typ;
        p.Wybrany = wybrany;
        Edi->DSLista.push_back(p);
    }
    // Reads the marks from the module's list, not from the grid, so files hidden by a filter are
    // included and the order is that of DSLista.
    std::vector<int> Znaczniki() const
    {
        std::vector<int> z;
        for (const TPlikListyEDI& p : Edi->DSLista)
            z.push_back(p.Wybrany);
        return z;
    }

    TDmQORWDBase::TModul<TDmQOREDI> Edi;
    TFmQORListaEDI::TWyborPliku Poprzedni;
    QString WybranyPlik;
    int Wybory = 0;
};

TRELVO_NA_OBU_SILNIKACH(ListaPlikowEdi);

TEST_P(ListaPlikowEdi, PustaLista)
{
    // With no files the outcome depends on whether a file may be pointed out by hand and on the
    // mode. Without that permission, or with it in mode 2, only a message appears. Mode 1 asks
    // first, and answer 7 declines, so the chooser is not called. Mode 0 goes straight to the
    // chooser, with no box and one call.
    struct {
        bool Reczny, Wielu;
        int Tryb;
        std::deque<int> Odpowiedzi;
        const char16_t* Pudelko;
        bool Wynik;
        int Wybory;
    } const przypadki[] = {
        {false, false, 0, {}, u"Import dokumentu z EDI|Brak plików do importu", false, 0},
        {true, false, 2, {}, u"Import dokumentu z EDI|Brak plików do importu", false, 0},
        {true,
         true,
         1,
         {7},
         u"Lista wyboru plików EDI|Brak plików ze sklepów w liście dostarczonej przez sterownik.\r\n"
         u"Możliwe, że odpowiedni parametr w konfiguracji EDI nie został poprawnie ustawiony.\r\n"
         u"Czy chcesz ręcznie wskazać plik na dysku?",
         false,
         0},
        {true, false, 0, {}, nullptr, true, 1},
    };
    WybranyPlik = u"/tmp/reczny.edi"_s;
    for (const auto& p : przypadki) {
        // The last successful case adds a file to the list, so each case starts by emptying it;
        // the call counter starts again for the same reason.
        Edi->DSLista.clear();
        Edi->MoznaWskazacPlik = p.Reczny;
        Wybory = 0;
        // Made anew for each case, so that Pudelka holds only the boxes of this call. Each entry
        // is the box title and its text joined with a bar.
        Odpowiedzi odpowiedzi{p.Odpowiedzi};
        EXPECT_EQ(WybierzPlikEDI(Edi.get(), p.Wielu, 0, {}, p.Tryb), p.Wynik);
        EXPECT_EQ(odpowiedzi.Pudelka.size(), p.Pudelko != nullptr ? 1u : 0u);
        // The size check above does not stop the test, so the vector is asked again before its
        // first element is read.
        if (p.Pudelko != nullptr && !odpowiedzi.Pudelka.empty()) {
            EXPECT_EQ(odpowiedzi.Pudelka[0], QString::fromUtf16(p.Pudelko));
        }
        EXPECT_EQ(Wybory, p.Wybory);
    }
    // These checks look at what the last case left behind, the only one that reaches the chooser:
    // the file pointed out by hand is now the single row and is already marked. The size is
    // asserted because the next lines index the list.
    ASSERT_EQ(Edi->DSLista.size(), 1u);
    EXPECT_EQ(Edi->DSLista[0].Wybrany, 1);
    EXPECT_EQ(Edi->DSLista[0].Sciezka, u"/tmp/reczny.edi"_s);
}

TEST_P(ListaPlikowEdi, ReczneWskazaniePlikuWOknieImportu)
{
    // The fixture's stub is taken out again, so that the chooser in place before it opens a real
    // QFileDialog.
    TFmQORListaEDI::UstawWyborPliku(Poprzedni);
    Edi->DSLista.clear();
    Edi->MoznaWskazacPlik = true;
    // With no filter of the module's own, the dialog has to offer the all-files filter first.
    Edi->FiltrPliku.clear();
    QString tytul, filtry;
    // The title and filters are copied while the dialog is alive, since it may be gone once the
    // call returns. Rejecting it is what makes WybierzPlikEDI return false below.
    OknaTestowe::PodczasOkna<QFileDialog>([&](QFileDialog& okno) {
        tytul = okno.windowTitle();
        filtry = okno.nameFilters().join(u'|');
        okno.reject();
    });
    Odpowiedzi odpowiedzi;
    EXPECT_FALSE(WybierzPlikEDI(Edi.get(), false, 0, {}, 0));
    EXPECT_EQ(tytul, u"IMPORT EDI - wskaż plik do wciągnięcia"_s);
    EXPECT_TRUE(filtry.startsWith(u"Wszystkie pliki"_s)) << filtry.toStdString();
}

TEST_P(ListaPlikowEdi, FiltryRodzajuINumeru)
{
    // Files b and c share the number FV/2 but differ in kind, while a and c share the kind, so the
    // two filters select different pairs.
    Plik(u"a"_s, u"FV/1"_s, u"FV"_s);
    Plik(u"b"_s, u"FV/2"_s, u"PZ"_s);
    Plik(u"c"_s, u"FV/2"_s, u"FV"_s);
    Edi->MoznaWskazacPlik = true;
    // Wiersze of -1 means that the row count is not checked. Mode 2 with no kind given enables the
    // kind filter and disables pointing out a file; the same mode with kind 40 does the opposite.
    // The number FV/2 leaves two rows, is added to the title in quotes, and row 1 becomes the
    // current one.
    struct {
        int Tryb;
        const char16_t* Nr;
        int Rodzaj;
        bool Combo;
        bool Wskaz;
        int Wiersze;
        const char16_t* Tytul;
        int Biezacy;
    } const przypadki[] = {
        {0, u"", 0, false, true, 3, u"Wybierz plik EDI do importu...", 0},
        {1, u"", 0, false, true, -1, u"Wybierz plik EDI do importu...", 0},
        {2, u"", 0, true, false, -1, u"Wybierz plik EDI do importu...", 0},
        {2, u"", 40, false, true, 3, u"Wybierz plik EDI do importu...", 0},
        {0, u"FV/2", 0, false, true, 2, u"Wybierz plik EDI do importu... (\"FV/2\")", 1},
    };
    for (const auto& p : przypadki) {
        WOknie<TFmQORListaEDI>([&](TFmQORListaEDI& o) {
            QStringList pozycje;
            for (int i = 0; i < o.CbFiltrTypDok->count(); ++i)
                pozycje << o.CbFiltrTypDok->itemText(i);
            EXPECT_EQ(pozycje.first(), u"<wszystkie>"_s);
            EXPECT_EQ(pozycje.size(), 44); // every kind but 21 and 40
            EXPECT_EQ(o.CbFiltrTypDok->isEnabled(), p.Combo) << p.Tryb;
            EXPECT_EQ(o.PodajStatBar()->ButtonByName(u"WskazPlik"_s).GetEnabled(), p.Wskaz) << p.Tryb;
            if (p.Wiersze >= 0) {
                EXPECT_EQ(o.GrLista->GetRowCount(), p.Wiersze) << p.Tryb;
            }
            EXPECT_EQ(o.windowTitle(), QString::fromUtf16(p.Tytul));
            EXPECT_EQ(o.GrLista->GetRow(), p.Biezacy);
            // The window has to be closed from inside the callback, otherwise the modal call would
            // not return. Cancel is also why each case expects false.
            o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        EXPECT_FALSE(WybierzPlikEDI(Edi.get(), false, p.Rodzaj, QString::fromUtf16(p.Nr), p.Tryb));
    }
}

TEST_P(ListaPlikowEdi, WieleplikowZnacznikiISortowanie)
{
    // The starting marks are 1, 1, 0, so the cancel below has something to clear.
    Plik(u"a"_s, u"1"_s, u"FV"_s, 1);
    Plik(u"b"_s, u"2"_s, u"PZ"_s, 1);
    Plik(u"c"_s, u"3"_s, u"FV"_s, 0);
    // Cancel clears every mark, also those of the shops' files.
    WOknie<TFmQORListaEDI>([](TFmQORListaEDI& o) { QTest::keyClick(o.GrLista, Qt::Key_Escape); });
    EXPECT_FALSE(WybierzPlikEDI(Edi.get(), true, 0, {}, 0));
    EXPECT_EQ(Znaczniki(), (std::vector<int>{0, 0, 0}));

    // The first Enter narrows the marks to the current file, the second imports it.
    Edi->DSLista[0].Wybrany = Edi->DSLista[1].Wybrany = 1;
    // The steps in this window build on one another, each starting from the marks the previous one
    // left. Their order and the current row therefore matter.
    WOknie<TFmQORListaEDI>([this](TFmQORListaEDI& o) {
        o.GrLista->setFocus();
        // Row 2 is file c, the one that is not marked. Enter on it turns 1, 1, 0 into 0, 0, 1 and
        // has to leave the window open, because marks on other files were dropped and the user
        // should see that before importing.
        o.GrLista->SetRow(2);
        QTest::keyClick(o.GrLista, Qt::Key_Return);
        EXPECT_EQ(Znaczniki(), (std::vector<int>{0, 0, 1}));
        EXPECT_TRUE(o.isVisible());
        // Keypad plus on the last row marks it and stays there; asterisk inverts the shown files.
        QTest::keyClick(o.GrLista, Qt::Key_Asterisk, Qt::KeypadModifier);
        // The asterisk turns 0, 0, 1 into 1, 1, 0, which gives the plus key an unmarked last row
        // to work on.
        EXPECT_EQ(Znaczniki(), (std::vector<int>{1, 1, 0}));
        QTest::keyClick(o.GrLista, Qt::Key_Plus, Qt::KeypadModifier);
        // Row 2 is the last one, so there is no next row to step to after marking.
        EXPECT_EQ(o.GrLista->GetRow(), 2);
        EXPECT_EQ(Znaczniki(), (std::vector<int>{1, 1, 1}));
        // A file hidden by the kind filter is unmarked for good.
        o.ZaznaczPliki(-1, -1);
        o.ZaznaczPliki(1, -1);
        // The filter used here is the document number: only c has number 3, so the refresh hides a
        // and b and takes their marks away.
        o.SzukanyNrDok = u"3"_s;
        o.OdswiezListe();
        EXPECT_EQ(Znaczniki(), (std::vector<int>{0, 0, 1}));
        // Without the number the list is refreshed in full, and a and b stay unmarked: the refresh
        // changed the marks in DSLista itself, not just the view.
        o.SzukanyNrDok.clear();
        o.OdswiezListe();
        EXPECT_EQ(Znaczniki(), (std::vector<int>{0, 0, 1}));
        // The refreshes may have moved the current row, so it is set again. File c is by now the
        // only marked one, so a single Enter imports at once with nothing left to narrow.
        o.GrLista->SetRow(2);
        QTest::keyClick(o.GrLista, Qt::Key_Return);
    });
    EXPECT_TRUE(WybierzPlikEDI(Edi.get(), true, 0, {}, 0));
    EXPECT_EQ(Znaczniki(), (std::vector<int>{0, 0, 1}));

    // The same title twice sorts descending; the module keeps the order for the next opening.
    WOknie<TFmQORListaEDI>([](TFmQORListaEDI& o) {
        o.Sortuj(1);
        o.Sortuj(1);
        // Column 1 was sorted twice, so its header section must show the image for the second
        // direction.
        EXPECT_EQ(o.HdLista->GetSections().GetItem(1)->GetSecondImageIndex(), 11);
        QString tekst;
        // File c has both the highest name and the highest number of the three, so it comes first
        // in descending order.
        o.GrLista->OnGetText(0, 0, tekst);
        EXPECT_EQ(tekst, u"c"_s);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(WybierzPlikEDI(Edi.get(), true, 0, {}, 0));
    // The window was cancelled, yet the column and direction remain in the module: the sort order
    // does not depend on accepting the dialog.
    EXPECT_EQ(Edi->KolumnaSortowania, 1);
    EXPECT_TRUE(Edi->SortowanieMalejace);
}

// Fixture for the goods code dialog. It holds A, an active goods item with a main code and an
// extra one, and D, a deactivated one. Tests either call Wpisz, which drives the dialog itself, or
// register their own callback and call WpiszZIloscia or WpiszKodTowaru. Wyk decides which set of
// dictionaries the two helpers use.
class KodTowaruEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        A = Towar(u"5900000000011"_s);
        // The extra code 222 stands for 6 units of A, so entering it has to give A together with
        // 6, while the main code gives 1.
        KodDodatkowy(A, u"222"_s, 6);
        D = Towar(u"333"_s);
        // The row stays in the table with Aktywny set to 0. The dialog can still find code 333 and
        // has to treat it as deleted rather than unknown.
        Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :Id"_s, {{u"Id"_s, D}});
    }
    void TearDown() override
    {
        // These go before the base teardown, and the module before the connection, because the
        // module was built on a plain pointer to that connection. Left to the member destructors,
        // they would be released only after the base had torn down its own state.
        FListaBezPraw.reset();
        FWykazyBezPraw.reset();
        FPolaczenie.reset();
        EdiTest::TearDown();
    }
    // Once BezPrawa296 has run, the module without the right is used until the end of the test;
    // there is no way back within one test.
    TDmQORWDWykazy* Wyk() { return FWykazyBezPraw ? FWykazyBezPraw.get() : Wykazy.get(); }
    // Deletes the rows of right 296 and then builds a second dictionary module on a connection of
    // its own. Its groups are loaded after the delete, so nothing it reads from that table can
    // contain the right.
    void BezPrawa296()
    {
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 296"_s);
        FPolaczenie = Db().NowePolaczenie();
        FWykazyBezPraw = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, FPolaczenie.get());
        FWykazyBezPraw->WczytajWszystkieGrupy();
    }
    // Types the code, presses "Znajdź" and leaves the dialog with Cancel when it stayed open.
    bool Wpisz(const QString& kod, int tryb, int& towId, Currency& naKod)
    {
        // New lists are made for each call, so a choice or a cached row from one case cannot
        // influence the next.
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wyk());
        auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wyk());
        kody->Wczytaj();
        WOknie<TFmQORKodTowaru>([kod](TFmQORKodTowaru& o) {
            o.EdKod->setText(kod);
            o.PodajStatBar()->ButtonByName(u"Kod"_s).DoClick();
            // A modal result of 0 means that the dialog refused the code and is still open.
            // Without the Cancel the call below would wait forever.
            if (o.PodajWynikModalny() == 0)
                o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        QString k;
        bool zListy = false, pelny = false, kwota = false, jestIlosc = false;
        Currency wartosc, ilosc;
        return WpiszKodTowaru(towId, k, lista.get(), kody.get(), zListy, tryb, pelny, kwota, wartosc, ilosc,
                              jestIlosc, nullptr, nullptr, {}, nullptr, nullptr, &naKod);
    }
    // Opens the dialog in mode 2 with a quantity allowed, on fresh lists.
    bool WpiszZIloscia(int& towId, Currency& ilosc, bool& jestIlosc)
    {
        // Unlike Wpisz, this helper registers no callback. The caller has to call WOknie first, or
        // nothing would close the dialog.
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wyk());
        auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wyk());
        kody->Wczytaj();
        QString k;
        bool zListy = false, pelny = false, kwota = false;
        Currency wartosc;
        // Works in both directions: true on entry allows a quantity, and on return it tells
        // whether one was given.
        jestIlosc = true;
        return WpiszKodTowaru(towId, k, lista.get(), kody.get(), zListy, 2, pelny, kwota, wartosc, ilosc,
                              jestIlosc, nullptr, nullptr, {}, nullptr, nullptr, nullptr);
    }
    int A = -1, D = -1;
    // Declared before the module that uses it, so that it is also destroyed after it.
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyBezPraw;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FListaBezPraw;
};

TRELVO_NA_OBU_SILNIKACH(KodTowaruEdi);

TEST_P(KodTowaruEdi, KodyIOdpowiedzi)
{
    // The same answer can mean opposite things for a deleted item: 7 accepts code 333 in mode 2
    // but refuses it in mode 3. Mode 1 accepts it with no question. Without the right, mode 2 asks
    // with different flags and 6 accepts, while mode 3 only informs. An unknown or refused code
    // still reports 1 unit.
    struct {
        const char16_t* Kod;
        int Tryb;
        bool Prawo;
        std::deque<int> Odpowiedzi;
        bool Wynik;
        int Towar; // 0 A, 1 D, -1 none
        double NaKod;
        const char16_t* Tytul;
        int Styl;
    } const przypadki[] = {
        {u"5900000000011", 2, true, {}, true, 0, 1, nullptr, 0},
        {u"222", 2, true, {}, true, 0, 6, nullptr, 0},
        {u"12345", 2, true, {}, false, -1, 1, u"Zły kod towaru", 0x30},
        {u"333", 2, true, {2}, false, -1, 1, u"Kod towaru usuniętego", 0x223},
        {u"333", 2, true, {7}, true, 1, 1, u"Kod towaru usuniętego", 0x223},
        {u"333", 1, true, {}, true, 1, 1, nullptr, 0},
        {u"333", 3, true, {7}, false, -1, 1, u"Kod towaru usuniętego", 0x134},
        {u"333", 2, false, {6}, true, 1, 1, u"Kod towaru usuniętego", 0x124},
        {u"333", 3, false, {}, false, -1, 1, u"Kod towaru usuniętego", 0x30},
    };
    for (const auto& p : przypadki) {
        // The switch to the module without the right cannot be undone within the test, so the
        // cases with Prawo false have to stay at the end of the table.
        if (!p.Prawo && !FWykazyBezPraw)
            BezPrawa296();
        std::vector<int> style;
        std::vector<QString> tytuly;
        // The table is const and the handler takes answers off the queue, so it works on a copy.
        std::deque<int> kolejka = p.Odpowiedzi;
        auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString&, const QString& c, int f) {
            style.push_back(f);
            tytuly.push_back(c);
            // A box with no answer prepared gets the default for its flags. An unexpected question
            // then shows up as a failed comparison instead of blocking the run.
            if (kolejka.empty())
                return TxTools::DomyslnaOdpowiedz(f);
            const int o = kolejka.front();
            kolejka.pop_front();
            return o;
        });
        // The start value is neither a goods id nor the -1 expected on refusal, so a -1 afterwards
        // proves that the function wrote it.
        int towId = -2;
        Currency naKod;
        EXPECT_EQ(Wpisz(QString::fromUtf16(p.Kod), p.Tryb, towId, naKod), p.Wynik)
            << QString::fromUtf16(p.Kod).toStdString() << " " << p.Tryb;
        // The handler refers to variables of this iteration, so it has to be removed before they
        // go. It is done ahead of the checks because the ASSERT below can leave the test at once.
        TxTools::UstawObslugeMsgBox(poprzednia);
        EXPECT_EQ(towId, p.Towar == 0   ? A
                         : p.Towar == 1 ? D
                                        : -1)
            << QString::fromUtf16(p.Kod).toStdString() << " " << p.Tryb;
        EXPECT_EQ(naKod, Currency::FromDouble(p.NaKod)) << QString::fromUtf16(p.Kod).toStdString();
        if (p.Tytul == nullptr) {
            EXPECT_TRUE(tytuly.empty()) << QString::fromUtf16(p.Kod).toStdString() << " " << p.Tryb;
        } else {
            ASSERT_FALSE(tytuly.empty()) << QString::fromUtf16(p.Kod).toStdString() << " " << p.Tryb;
            EXPECT_EQ(tytuly[0], QString::fromUtf16(p.Tytul));
            EXPECT_EQ(style[0], p.Styl) << QString::fromUtf16(p.Kod).toStdString() << " " << p.Tryb;
        }
    }
}

// A quantity typed before the code ("12", the star key, the code) goes out with the goods; a negative one
// is refused for goods that are no returnable packaging, and a code that any goods item uses, even a
// deleted one, cannot start a new goods card.
TEST_P(KodTowaruEdi, IloscPrzedKodemINowyKod)
{
    // A null Ilosc skips the quantity step. In the last case the code belongs to D, which is
    // deactivated, and adding a new card under it is still refused.
    struct {
        const char* Ilosc;
        const char16_t* Kod;
        const char* Przycisk;
        bool Wynik;
        double Wynikowa;
        const char16_t* Tytul;
    } const przypadki[] = {
        {"12", u"5900000000011", "Kod", true, 12, nullptr},
        {"-1", u"5900000000011", "Kod", false, 0, u"Nie opakowanie zwrotne"},
        {nullptr, u"333", "Dodaj", false, 0, u"Kod jest wykorzystany"},
    };
    for (const auto& p : przypadki) {
        QStringList tytuly;
        auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString&, const QString& c, int f) {
            tytuly << c;
            return TxTools::DomyslnaOdpowiedz(f);
        });
        bool panel = false;
        WOknie<TFmQORKodTowaru>([&](TFmQORKodTowaru& o) {
            if (p.Ilosc != nullptr) {
                QTest::keyClicks(o.EdKod, QString::fromLatin1(p.Ilosc));
                QTest::keyClick(o.EdKod, '*');
                // The star key has to move the typed digits out of the code box: the quantity
                // panel appears and the box is empty, ready for the code. This is only recorded
                // here and checked after the dialog has closed.
                panel = o.PanIlosc->isVisibleTo(&o) && o.EdKod->text().isEmpty();
            }
            o.EdKod->setText(QString::fromUtf16(p.Kod));
            o.PodajStatBar()->ButtonByName(QString::fromLatin1(p.Przycisk)).DoClick();
            if (o.PodajWynikModalny() == 0)
                o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        int towId = -1;
        Currency ilosc;
        bool jestIlosc = false;
        EXPECT_EQ(WpiszZIloscia(towId, ilosc, jestIlosc), p.Wynik) << p.Przycisk;
        TxTools::UstawObslugeMsgBox(poprzednia);
        if (p.Ilosc != nullptr)
            EXPECT_TRUE(panel) << p.Ilosc;
        if (p.Wynik) {
            EXPECT_TRUE(jestIlosc);
            EXPECT_EQ(ilosc, Currency::FromDouble(p.Wynikowa));
        }
        // The whole list of titles is compared, so an extra box fails the case just as a missing
        // one does.
        EXPECT_EQ(tytuly, p.Tytul != nullptr ? QStringList{QString::fromUtf16(p.Tytul)} : QStringList())
            << p.Przycisk;
    }
}

// No window callback is registered: the dialog must accept the reader's code and close by itself.
TEST_P(KodTowaruEdi, KodCzytnikaDzialaJakZnajdz)
{
    int podane = 0;
    auto poprzedni = TFmQORKodTowaru::UstawKodCzytnika([&](QWidget*, QString& kod) {
        // The first call delivers the code and later ones report nothing, so however often the
        // dialog asks, one scan is seen.
        if (podane++ > 0)
            return false;
        kod = u" 222 "_s;
        return true;
    });
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
    kody->Wczytaj();
    int towId = -1;
    QString k;
    bool zListy = false, pelny = false, kwota = false, jestIlosc = false;
    Currency wartosc, ilosc;
    EXPECT_TRUE(WpiszKodTowaru(towId, k, lista.get(), kody.get(), zListy, 2, pelny, kwota, wartosc, ilosc,
                               jestIlosc, nullptr, nullptr, {}, nullptr, nullptr, nullptr));
    EXPECT_EQ(towId, A);
    // The code was read with spaces around it; it comes back trimmed, and 222 leads to A as its
    // extra code.
    EXPECT_EQ(k, u"222"_s);
    // The reader stub refers to a local counter, so it may not stay installed after the test.
    TFmQORKodTowaru::UstawKodCzytnika(poprzedni);
}

// A checkout scale that is always ready; the weighing itself is the test's.
class WagaGotowa : public TFmQORKodTowaru::TWaga
{
public:
    explicit WagaGotowa(bool moznaWazyc) : FMoznaWazyc(moznaWazyc) {}
    bool CzyOtwarta() override { return true; }
    bool Otworz() override { return true; }
    void RozpocznijWazenie() override {}
    // No reading comes from the scale object itself; the tests supply the weight through the
    // UstawZwazTowar hook.
    bool OdczytajWage(bool&, double&, QString&) override { return false; }
    void ZakonczWazenie() override {}
    void Zamknij() override {}
    QString PodajKodDomyslny() override { return {}; }
    // One answer, given in the constructor, serves for whatever goods id is asked about.
    bool CzyTowarMoznaWazyc(int) override { return FMoznaWazyc; }

private:
    bool FMoznaWazyc;
};

// A quantity from the scale loses the tare of the goods item, typed by code or picked from the list; one
// typed by hand keeps it, and goods the scale may not weigh are refused before any tare is asked.
TEST_P(KodTowaruEdi, ZwazonaIloscTraciTareTowaru)
{
    Parametr(235, u"1"_s);
    bool moznaWazyc = true;
    // The factory refers to the local flag and reads it when it creates a scale, so each case can
    // set the flag before opening its dialog.
    auto poprzedniaWaga = TFmQORKodTowaru::UstawUtworzWage(
        [&moznaWazyc](TDmQORWDWykazy*) -> std::unique_ptr<TFmQORKodTowaru::TWaga> {
            return std::make_unique<WagaGotowa>(moznaWazyc);
        });
    auto poprzednieWazenie =
        TFmQORKodTowaru::UstawZwazTowar([](TFmQORKodTowaru::TWaga&, double& ilosc, QString& kod) {
            // The hook gives both a weight and the code of A, so the weighed cases can press the
            // code button without typing anything.
            ilosc = 1.5;
            kod = u"5900000000011"_s;
            return true;
        });
    // Replaces the goods list window with one that loads the list, moves to A and answers 1 for
    // accepted, or 2 when A is not found.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([this](TDmQORListaElementow& l, int) {
        return std::make_unique<TOknoWyboru>([this, &l](TOknoWyboru&) {
            l.Wczytaj();
            return l.ZnajdzElement(A, -1) ? 1 : 2;
        });
    });
    enum TDroga { Wpisana, Zwazona, ZwazonaZListy };
    // The tares are subtracted from 1.5. A single tare is taken without asking: 0,2 gives 1.3, and
    // 2 gives 0 rather than a negative quantity. With two tares a window asks: row 1 of "0,1;0,3"
    // gives 1.2, row 0 gives 1.4, and its Cancel refuses the goods. A typed 1,5 stays as it is.
    struct {
        const char* Tary;
        TDroga Droga;
        bool MoznaWazyc;
        // The row chosen in the tare window, -1 for its Cancel, -2 when none is to open.
        int Wiersz;
        bool Wynik;
        double Ilosc;
    } const przypadki[] = {
        {"0,2", Zwazona, true, -2, true, 1.3},
        {"2", Zwazona, true, -2, true, 0},
        {"0,1;0,3", Zwazona, true, 1, true, 1.2},
        {"0,1;0,3", Zwazona, true, -1, false, 0},
        {"", Zwazona, true, -2, true, 1.5},
        {"0,2", Wpisana, true, -2, true, 1.5},
        {"0,1;0,3", ZwazonaZListy, true, 0, true, 1.4},
        {"0,2", ZwazonaZListy, false, -2, false, 0},
        {"0,2", Zwazona, false, -2, false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Tary) + " " + std::to_string(p.Droga) +
                     (p.MoznaWazyc ? "" : " not weighable"));
        // The tares of a goods item are kept as text in Opis1, separated by semicolons and with
        // decimal commas. The update comes before WpiszZIloscia makes its new goods list.
        Baza().ExecSQL(u"update Towar set Opis1 = :O where TowId = :T"_s,
                       {{u"O"_s, QString::fromLatin1(p.Tary)}, {u"T"_s, A}});
        moznaWazyc = p.MoznaWazyc;
        Odpowiedzi odpowiedzi;
        bool oknoTar = false;
        bool zostalo = false;
        const int wiersz = p.Wiersz;
        const TDroga droga = p.Droga;
        WOknie<TFmQORKodTowaru>([&oknoTar, &zostalo, wiersz, droga](TFmQORKodTowaru& o) {
            // The quantity has to be in place before the code is confirmed, because confirming the
            // code is what ends the dialog. Both ways give 1.5, so a difference in the result can
            // only come from the tare.
            if (droga == Wpisana) {
                o.EdKod->setText(u"1,5"_s);
                o.PodajStatBar()->ButtonByName(u"Ilosc"_s).DoClick();
                o.EdKod->setText(u"5900000000011"_s);
            } else {
                o.PodajStatBar()->ButtonByName(u"Zwaz"_s).DoClick();
            }
            // The tare window opens from within the button press below, so its callback has to be
            // registered before that press. It is registered only in cases that expect the window.
            if (wiersz != -2)
                WOknie<TFmQORTary>([&oknoTar, wiersz](TFmQORTary& t) {
                    oknoTar = true;
                    if (wiersz < 0) {
                        t.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
                        return;
                    }
                    t.GrTary->SetRow(wiersz);
                    t.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
                });
            o.PodajStatBar()->ButtonByName(droga == ZwazonaZListy ? u"Lista"_s : u"Kod"_s).DoClick();
            if (o.PodajWynikModalny() == 0) {
                zostalo = true;
                EXPECT_EQ(o.Ilosc, Currency::FromDouble(1.5)) << "a refusal leaves the weight";
                o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
            }
        });
        int towId = -1;
        bool jestIlosc = true;
        Currency ilosc;
        EXPECT_EQ(WpiszZIloscia(towId, ilosc, jestIlosc), p.Wynik);
        EXPECT_EQ(oknoTar, p.Wiersz != -2);
        EXPECT_EQ(zostalo, !p.Wynik);
        // Cancelling the tare window also refuses the goods, but silently; a box belongs only to
        // goods that may not be weighed.
        EXPECT_EQ(odpowiedzi.Pudelka.size(), p.MoznaWazyc ? 0u : 1u);
        if (!p.MoznaWazyc && !odpowiedzi.Pudelka.empty()) {
            EXPECT_EQ(odpowiedzi.Pudelka[0],
                      u"Towar nie może być ważony|Jednostka miary wybranego towaru wyklucza jego ważenie"_s);
        }
        if (p.Wynik) {
            EXPECT_EQ(towId, A);
            EXPECT_TRUE(jestIlosc);
            EXPECT_EQ(ilosc, Currency::FromDouble(p.Ilosc));
        }
    }
    // An empty function takes the replacement list window away, as the lambda refers to this test.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
    TFmQORKodTowaru::UstawZwazTowar(poprzednieWazenie);
    TFmQORKodTowaru::UstawUtworzWage(poprzedniaWaga);
}

// A weighed quantity for goods the scale may not weigh is refused for the goods before the full weighed
// code is: the weight stays for another code.
TEST_P(KodTowaruEdi, WazenieWykluczonePrzedPelnymKodemWazonym)
{
    // The code definition has prefix 27 and a constant part of 5 characters, so 2700124 identifies
    // the goods. The six question marks in the goods code stand where the entered 2700124015000
    // has 015000, which makes both 13 characters long.
    Baza().ExecSQL(
        u"insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie) "
        u"values (27, 'Waga', 5, 0, 0, 3)"_s);
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values (:K, 'Ser')"_s,
                   {{u"K"_s, u"2700124"_s + QString(6, u'?')}});
    auto poprzedniaWaga =
        TFmQORKodTowaru::UstawUtworzWage([](TDmQORWDWykazy*) -> std::unique_ptr<TFmQORKodTowaru::TWaga> {
            return std::make_unique<WagaGotowa>(false);
        });
    auto poprzednieWazenie =
        TFmQORKodTowaru::UstawZwazTowar([](TFmQORKodTowaru::TWaga&, double& ilosc, QString& kod) {
            ilosc = 1.5;
            // Only the weight arrives from the scale; the code is typed separately below, so that
            // it can be a full weighed code.
            kod.clear();
            return true;
        });
    Odpowiedzi odpowiedzi;
    bool zostalo = false;
    WOknie<TFmQORKodTowaru>([&zostalo](TFmQORKodTowaru& o) {
        o.PodajStatBar()->ButtonByName(u"Zwaz"_s).DoClick();
        o.EdKod->setText(u"2700124015000"_s);
        o.PodajStatBar()->ButtonByName(u"Kod"_s).DoClick();
        zostalo = o.PodajWynikModalny() == 0;
        // The refusal concerns the goods, not the weight: the quantity must still count as
        // entered, so another code can be tried without weighing again.
        EXPECT_TRUE(o.IloscWpisana);
        EXPECT_EQ(o.Ilosc, Currency::FromDouble(1.5));
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    int towId = -1;
    bool jestIlosc = true;
    Currency ilosc;
    EXPECT_FALSE(WpiszZIloscia(towId, ilosc, jestIlosc));
    EXPECT_TRUE(zostalo);
    // Comparing the whole vector shows that this is the only box, so no complaint about the full
    // weighed code came before or after it.
    EXPECT_EQ(odpowiedzi.Pudelka,
              std::vector<QString>{
                  u"Towar nie może być ważony|Jednostka miary wybranego towaru wyklucza jego ważenie"_s});
    TFmQORKodTowaru::UstawZwazTowar(poprzednieWazenie);
    TFmQORKodTowaru::UstawUtworzWage(poprzedniaWaga);
}

// A lot number that lots of two goods items share gives the goods of the earliest delivery, and every lot.
TEST_P(KodTowaruEdi, NumerPartiiDajeTowarNajwczesniejszejDostawy)
{
    Baza().OznaczUpgrade(117);
    // Without lot handling the rest of the test would prove nothing, so it stops here if marking
    // the upgrade did not switch it on.
    ASSERT_TRUE(Wykazy->CzyPracaZPartiami());
    Parametr(715, u"1"_s);
    const int pozniejszy = Towar(u"5900000000103"_s);
    const int wczesniejszy = Towar(u"5900000000110"_s);
    // The first lot has the lowest id but the latest date, so choosing by id would give the wrong
    // goods. Lots 2 and 3 share the date 2026-03-01 09:00, and Kolejny 2 before 3 settles it in
    // favour of wczesniejszy.
    const struct {
        int PMId, TowId;
        const char* Data;
        int Kolejny;
    } partie[] = {{1, pozniejszy, "2026-03-02 08:00:00", 1},
                  {2, wczesniejszy, "2026-03-01 09:00:00", 2},
                  {3, pozniejszy, "2026-03-01 09:00:00", 3}};
    for (const auto& p : partie)
        Baza().ExecSQL(u"insert into PrtMag (TowId, PMId, MagId, NrPartii, Status, Pozostalo, Data, KolejnyWDniu, "
                       u"Stawka) values (:T, :P, 1, 'L-7', 1, 4, :D, :K, 2300)"_s,
                       {{u"T"_s, p.TowId}, {u"P"_s, p.PMId}, {u"D"_s, QString::fromLatin1(p.Data)},
                        {u"K"_s, p.Kolejny}});
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Nowy();
    dok->UstawTypDok(1);
    // The same warehouse as in the inserted lots, so that they belong to the document's warehouse.
    dok->UstawMagId(1);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
    kody->Wczytaj();
    WOknie<TFmQORKodTowaru>([](TFmQORKodTowaru& o) {
        o.EdKod->setText(u"L-7"_s);
        o.PodajStatBar()->ButtonByName(u"Kod"_s).DoClick();
        if (o.PodajWynikModalny() == 0)
            o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    int towId = -1;
    QString kod;
    bool zListy = false, pelny = false, kwota = false, jestIlosc = false;
    Currency wartosc, ilosc;
    TMacSetOfIntegers znalezione(100);
    EXPECT_TRUE(WpiszKodTowaru(towId, kod, lista.get(), kody.get(), zListy, 2, pelny, kwota, wartosc, ilosc,
                               jestIlosc, &znalezione, dok.get(), {}, nullptr, nullptr, nullptr));
    EXPECT_EQ(towId, wczesniejszy);
    // The goods come from one lot, but the set has to hold all three, including the two of the
    // other goods item.
    EXPECT_EQ(znalezione.GetCount(), 3);
}

// The list opens asking for an article first when the operator ticked that, and opens on the goods item
// chosen last; so does the list that parameter 549 opens at once.
TEST_P(KodTowaruEdi, ListaNajpierwArtykulINaWybranymTowarze)
{
    Parametr(67, u"1"_s);
    std::vector<bool> artykulNajpierw;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow& l, int) {
        // The flag is read at the moment the list window is created, which is when it has to be
        // set already. Each opening adds one entry, so the vector also counts the openings.
        artykulNajpierw.push_back(static_cast<TDmQORListaTowarow&>(l).WyborArtykuluPrzyOtwarciu);
        return std::make_unique<TOknoWyboru>([this, &l](TOknoWyboru&) {
            l.Wczytaj();
            return l.ZnajdzElement(A, -1) ? 1 : 2;
        });
    });
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
    auto artykuly = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
    lista->ListaArtykulow = artykuly.get();
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
    kody->Wczytaj();
    auto wybierz = [&] {
        int towId = -1;
        QString k;
        bool zListy = false, pelny = false, kwota = false, jestIlosc = false;
        Currency wartosc, ilosc;
        // Reset before each call, so that finding A there afterwards shows that this call stored
        // the chosen goods.
        lista->SzukanyId = -1;
        EXPECT_TRUE(WpiszKodTowaru(towId, k, lista.get(), kody.get(), zListy, 2, pelny, kwota, wartosc, ilosc,
                                   jestIlosc, nullptr, nullptr, {}, nullptr, nullptr, nullptr));
        EXPECT_EQ(towId, A);
        EXPECT_EQ(lista->SzukanyId, A);
    };
    for (const bool zaznaczony : {false, true}) {
        WOknie<TFmQORKodTowaru>([zaznaczony](TFmQORKodTowaru& o) {
            EXPECT_TRUE(o.PanArtykuly->isVisibleTo(&o));
            // The box may come up with the state of an earlier opening, so it is cleared first and
            // each pass starts alike.
            o.CbArtykuly->setChecked(false);
            if (zaznaczony) {
                // Focus follows only in the active window; a loaded machine activates it late.
                EXPECT_TRUE(QTest::qWaitForWindowActive(&o));
                // Ticked with the mouse, the box hands the keys back to the code box at once.
                QTest::mouseClick(o.CbArtykuly, Qt::LeftButton, {}, QPoint(6, o.CbArtykuly->height() / 2));
                EXPECT_TRUE(o.CbArtykuly->isChecked());
                // The first check asks which widget the dialog would give the keys to; the second
                // also requires that the dialog is the active window.
                EXPECT_EQ(o.focusWidget(), o.EdKod);
                EXPECT_TRUE(o.EdKod->hasFocus());
            }
            o.PodajStatBar()->ButtonByName(u"Lista"_s).DoClick();
        });
        wybierz();
    }
    Parametr(549, u"1"_s);
    // No callback for the code dialog is registered this time, because the list should open
    // directly. The tick from the second pass still applies, hence the third true in the vector
    // below.
    wybierz();
    EXPECT_EQ(artykulNajpierw, (std::vector<bool>{false, true, true}));
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
}

TEST_P(KodTowaruEdi, Parametr549OtwieraListeOdRazu)
{
    Parametr(549, u"1"_s);
    int okna = 0;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow&, int) {
        ++okna;
        return std::make_unique<TOknoWyboru>([](TOknoWyboru&) { return 2; });
    });
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
    kody->Wczytaj();
    // A guard that should not fire: it reports a failure and closes the code dialog if that is
    // shown after all. It is still waiting when the call returns, so it is deleted by hand, before
    // the dialog is really opened further down.
    QTimer* straznik = WOknie<TFmQORKodTowaru>([](TFmQORKodTowaru& o) {
        ADD_FAILURE() << "okno kodu pokazane";
        o.UstawWynikModalny(2);
    });
    int towId = -1;
    QString k = u"abc"_s;
    bool zListy = false, pelny = false, kwota = false, jestIlosc = false;
    Currency wartosc, ilosc;
    EXPECT_FALSE(WpiszKodTowaru(towId, k, lista.get(), kody.get(), zListy, 2, pelny, kwota, wartosc, ilosc,
                                jestIlosc, nullptr, nullptr, {}, nullptr, nullptr, nullptr));
    delete straznik;
    EXPECT_EQ(okna, 1);
    // The list was cancelled, so the result is false, but the call still reports that the list was
    // used and leaves the code passed in untouched.
    EXPECT_TRUE(zListy);
    EXPECT_EQ(k, u"abc"_s);

    // A configured checkout scale is weighed on in the dialog, so the dialog is shown all the same.
    auto poprzedniaWaga =
        TFmQORKodTowaru::UstawUtworzWage([](TDmQORWDWykazy*) -> std::unique_ptr<TFmQORKodTowaru::TWaga> {
            return std::make_unique<WagaGotowa>(true);
        });
    bool pokazane = false;
    QString wOknie;
    QTimer* czekanie = WOknie<TFmQORKodTowaru>([&](TFmQORKodTowaru& o) {
        pokazane = true;
        wOknie = o.EdKod->text();
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    // The first call was made with no quantity allowed; weighing needs one, so it is allowed here.
    jestIlosc = true;
    EXPECT_FALSE(WpiszKodTowaru(towId, k, lista.get(), kody.get(), zListy, 2, pelny, kwota, wartosc, ilosc,
                                jestIlosc, nullptr, nullptr, {}, nullptr, nullptr, nullptr));
    TFmQORKodTowaru::UstawUtworzWage(poprzedniaWaga);
    // The timer is deleted here only if its callback did not run; otherwise it must not be
    // touched.
    if (!pokazane)
        delete czekanie;
    EXPECT_TRUE(pokazane);
    EXPECT_EQ(wOknie, u"abc"_s);
    // Still one from the first call: with the scale configured, the list was not opened.
    EXPECT_EQ(okna, 1);
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
}
} // namespace

namespace
{
TEST(WyszukiwarkaEdi, KryteriaWObieStrony)
{
    // With both sources off, the window falls back to the file's names: false and false come back
    // as true and false. The other combinations return as they were given.
    struct {
        bool Poczatek, Edi, Baza;
        const char* Zaznaczony;
    } const przypadki[] = {
        {false, true, true, "RbOba"},
        {true, true, false, "RbEDI"},
        {false, false, false, "RbEDI"},
        {false, false, true, "RbBaza"},
    };
    for (const auto& p : przypadki) {
        QString widziany;
        WOknie<TFmQORWyszukiwarkaEDI>([&](TFmQORWyszukiwarkaEDI& o) {
            for (QRadioButton* rb : {o.RbEDI, o.RbBaza, o.RbOba})
                if (rb->isChecked())
                    widziany = rb->objectName();
            EXPECT_EQ(o.RbPoczatek->isChecked(), p.Poczatek);
            o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        QString tekst = u"ser"_s;
        // PokazFm writes its results into these arguments, so it gets copies of the table's
        // values.
        bool poczatek = p.Poczatek, edi = p.Edi, baza = p.Baza;
        EXPECT_TRUE(TFmQORWyszukiwarkaEDI::PokazFm(tekst, poczatek, edi, baza));
        EXPECT_EQ(widziany, QString::fromLatin1(p.Zaznaczony));
        // What the window showed comes back: database names off shows the file's names only.
        EXPECT_EQ(edi, widziany != u"RbBaza"_s);
        EXPECT_EQ(baza, widziany != u"RbEDI"_s);
    }
}

TEST(WyszukiwarkaEdi, KlawiszeIFokusWPoluTekstu)
{
    QStringList zrodla;
    WOknie<TFmQORWyszukiwarkaEDI>([&](TFmQORWyszukiwarkaEDI& o) {
        TMStatusButtonBar& bar = *o.PodajStatBar();
        EXPECT_FALSE(bar.ButtonByName(u"OK"_s).GetEnabled());
        // Two spaces are enough to enable OK, so the text is not trimmed; the same two spaces are
        // expected back after the dialog closes.
        o.EdFragment->setText(u"  "_s);
        EXPECT_TRUE(bar.ButtonByName(u"OK"_s).GetEnabled());
        // F11 twice and F12 three times come back where they started.
        QTest::keyClick(o.EdFragment, Qt::Key_F11);
        EXPECT_TRUE(o.RbPoczatek->isChecked());
        QTest::keyClick(o.EdFragment, Qt::Key_F11);
        EXPECT_TRUE(o.RbFragment->isChecked());
        // Both sources are on at the start, so the cycle begins at Oba and three presses of F12
        // pass through EDI and Baza back to Oba.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(o.EdFragment, Qt::Key_F12);
            zrodla << (o.RbEDI->isChecked() ? u"EDI"_s : o.RbBaza->isChecked() ? u"Baza"_s : u"Oba"_s);
        }
        // A click on a choice leaves the focus in the text, and Tab never stops on a choice.
        QTest::mouseClick(o.RbBaza, Qt::LeftButton);
        // Lets a focus change that is queued by the click take place before the focus is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), o.EdFragment);
        EXPECT_EQ(o.RbEDI->focusPolicy(), Qt::NoFocus);
        QTest::keyClick(o.EdFragment, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), o.EdFragment);
        QTest::keyClick(o.EdFragment, Qt::Key_Return);
    });
    QString tekst;
    bool poczatek = false, edi = true, baza = true;
    EXPECT_TRUE(TFmQORWyszukiwarkaEDI::PokazFm(tekst, poczatek, edi, baza));
    EXPECT_EQ(zrodla, (QStringList{u"EDI"_s, u"Baza"_s, u"Oba"_s}));
    EXPECT_EQ(tekst, u"  "_s);
    // The last choice was the click on RbBaza, so only the database source remains on, although
    // both were passed in as true.
    EXPECT_FALSE(edi);
    EXPECT_TRUE(baza);

    // Cancel leaves the caller's criteria alone.
    WOknie<TFmQORWyszukiwarkaEDI>([](TFmQORWyszukiwarkaEDI& o) {
        o.EdFragment->setText(u"inny"_s);
        o.RbPoczatek->setChecked(true);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    // The window changes both the text and the match type before Cancel, so the two checks below
    // would notice either of them leaking out.
    tekst = u"ser"_s;
    EXPECT_FALSE(TFmQORWyszukiwarkaEDI::PokazFm(tekst, poczatek, edi, baza));
    EXPECT_EQ(tekst, u"ser"_s);
    EXPECT_FALSE(poczatek);
}
} // namespace
