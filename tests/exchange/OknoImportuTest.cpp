/*
 * Drives the Excel import window through its named child widgets and status bar buttons on a test
 * database, then checks widget states, recorded messages and stored format entries. The fixture
 * swaps the message box and the file chooser for handlers that note their arguments and give back
 * preset answers, so no test waits for a person. Kinds 0, 1 and 2 store formats of type Towar,
 * Kontr and WykTow and have entries of their own. Opening a window destroys the one held before,
 * so a reference from an earlier call ends there. The last suite runs on both engines, and one
 * plain test covers the workbook functions without a window.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "exchange/ui/FQorImpXls.h"
#include "framework/ImportXls.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "tests/support/JezykTestowy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "tests/exchange/WpisyFormatow.h"
#include "tests/exchange/Wydruk.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QString PlikSkoroszytu(const QString& nazwa)
{
    // TRELVO_TEST_DATA has to expand to a string literal: it is joined to "/skoroszyty/" at
    // compile time, before QStringLiteral makes the string.
    return QStringLiteral(TRELVO_TEST_DATA "/skoroszyty/") + nazwa;
}

// Holds the window together with the modules it points to. The two handlers installed in SetUp
// capture this, so they have to be taken out again before the fixture is destroyed.
class OknoImportuTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip inside the base SetUp only leaves that function. Without this check the modules
        // would be built although the test is not going to run.
        if (IsSkipped())
            return;
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        // The setter hands back the handler in force before, which TearDown puts back. A message
        // is kept as "caption: text", the form the expectations use.
        FPoprzedniaObsluga = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int f) {
            Komunikaty << c + u": "_s + t;
            Flagi << f;
            return Odpowiedz;
        });
        // The folder proposed to the user is noted for checking, and the preset path is returned
        // as if it had been picked.
        FPoprzedniWybor = TFQorImpXls::UstawWyborPliku([this](QWidget*, const QString& katalog, const QString&) {
            KatalogDialogu = katalog;
            return WybranyPlik;
        });
    }
    void TearDown() override
    {
        // After a skip the handlers were never replaced and the saved ones are still empty, so
        // putting them back would overwrite the ones in force.
        if (!IsSkipped()) {
            TxTools::UstawObslugeMsgBox(FPoprzedniaObsluga);
            TFQorImpXls::UstawWyborPliku(FPoprzedniWybor);
        }
        // The window was given plain pointers to the other two modules, so it goes first; the
        // document was built on FWykazy and goes next. Left to the destructors, members would go
        // in reverse order of declaration, FWykazy first. The base TearDown comes last because the
        // modules were created on its database.
        FOkno.reset();
        FDokument.reset();
        FWykazy.reset();
        BazaTest::TearDown();
    }

    // Builds a window, prepares it for the kind and only then shows it. The new window exists
    // before the old one is destroyed by the assignment. This overload would hide the base class's
    // functions of the same name, which the using declaration further down brings back.
    TFQorImpXls& Otworz(int rodzaj, bool trybRabatow = false, TImportXls::TObslugaWyniku wynik = {},
                        TDmQORDokument* dokument = nullptr)
    {
        FOkno = std::make_unique<TFQorImpXls>(nullptr, FWykazy.get(), TImportXls::TObslugaPozycji(), dokument,
                                              TImportXls::TObslugaPoImporcie(), nullptr, false);
        FOkno->Przygotuj(rodzaj, std::move(wynik), trybRabatow);
        FOkno->show();
        return *FOkno;
    }

    // Looks in the window opened last. The ASSERT macros cannot be used in a function that returns
    // a value, so an unknown name or a wrong type is reported with its name and null is still
    // returned.
    template <class T = QWidget> T* K(const char* nazwa)
    {
        T* k = FOkno->findChild<T*>(QLatin1String(nazwa));
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }

    void Klik(const char* przycisk) { FOkno->PodajStatBar()->ButtonByName(QLatin1String(przycisk)).DoClick(); }

    void Wpisz(const char* pole, const QString& tekst)
    {
        QLineEdit* e = K<QLineEdit>(pole);
        e->clear();
        // Key events take the same path as real typing, so input rules and read-only entries apply
        // here, unlike with setText.
        QTest::keyClicks(e, tekst);
        // Neither Return nor a change of focus happens here, so the signal that ends an entry has
        // to be sent by hand; otherwise handlers waiting for it would not run.
        emit e->editingFinished();
    }

    // The buttons shown and enabled, in bar order.
    QStringList Przyciski()
    {
        QStringList wynik;
        TMStatusButtonBar* bar = FOkno->PodajStatBar();
        for (int i = 0; i < bar->GetCount(); ++i) {
            TMStatusButton* b = bar->GetButton(i);
            // These four names are left out whatever their state, so the expected lists need not
            // mention them.
            if (b->GetVisible() && b->GetEnabled() && !QStringList{u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s}.contains(b->GetName()))
                wynik << b->GetName();
        }
        return wynik;
    }

    // Asks the database rather than the window, so the checks see what was stored. The number
    // counts from 1, and an empty list means there is no such entry.
    QStringList Wpis(int nr) { return WpisFormatu(Baza(), nr); }
    using BazaTest::Otworz;

    TDmQORWDWykazy& Wykazy() { return *FWykazy; }

    // Filled in step with Flagi: the same index in both belongs to the same message.
    QStringList Komunikaty;
    QList<int> Flagi;
    // The answer given to each question: 6 agrees and 7 declines. A test that needs a refusal sets
    // it before the click, and it stays until changed.
    int Odpowiedz = 6;
    QString WybranyPlik;
    QString KatalogDialogu;
    std::unique_ptr<TFQorImpXls> FOkno;
    TDmQORWDBase::TModul<TDmQORDokument> FDokument;

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    TxTools::TObslugaMsgBox FPoprzedniaObsluga;
    TFQorImpXls::TWyborPliku FPoprzedniWybor;
};

// Suites get their parameters by name, so the tests of this one run on SQLite alone, while a
// derived suite needs an instantiation of its own.
INSTANTIATE_TEST_SUITE_P(Silniki, OknoImportuTest, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

TEST_P(OknoImportuTest, OpensOnTheKindsPageWithDesignTexts)
{
    TFQorImpXls& okno = Otworz(1);
    auto* strony = K<QTabWidget>("PCImport");
    // The tab widget serves as a stack of pages: the kind picks the page in code, and the hidden
    // tab bar keeps the user from switching.
    EXPECT_EQ(strony->currentWidget()->objectName(), u"TsPotwierdzenie"_s);
    EXPECT_FALSE(strony->tabBar()->isVisible());
    EXPECT_FALSE(strony->isTabVisible(0));
    EXPECT_FALSE(strony->isTabVisible(2));
    // No workbook and no format: the sheet list offers one sheet.
    auto* arkusze = K<QComboBox>("CbArkuszKontr");
    EXPECT_EQ(arkusze->count(), 1);
    EXPECT_EQ(arkusze->currentText(), u"Arkusz1"_s);
    EXPECT_EQ(okno.windowTitle(), u"Import Excel"_s);
    EXPECT_TRUE(okno.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(K<QLabel>("LblWykazTowKodKol")->text(), u"Kolumna z kodem towaru "_s);
    EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"KatalogImportu"_s).GetText(), u"Katalog Importu"_s);
    EXPECT_EQ(Przyciski(), (QStringList{u"Anuluj"_s, u"Otworz"_s, u"NowyFormat"_s}));

    for (int rodzaj : {0, 2}) {
        Otworz(rodzaj);
        EXPECT_EQ(K<QComboBox>(rodzaj == 0 ? "CbArkusz" : "CbArkuszWykTow")->currentText(), u"Arkusz1"_s);
    }
    // The verification follows parameter 47: bar code by default, SWW when goods go by their central index.
    EXPECT_EQ(Otworz(0).findChild<QComboBox*>(u"CbWeryfiTow"_s)->currentText(), u"Kod kreskowy"_s);
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"Indeks1Centralny"_s, u"1"_s);
    // The setting was written through the database, so the module's groups are loaded again before
    // the next window is opened on it. SWW is then expected in that new window.
    Wykazy().WczytajWszystkieGrupy();
    EXPECT_EQ(Otworz(0).findChild<QComboBox*>(u"CbWeryfiTow"_s)->currentText(), u"SWW"_s);
}

// Walks one format through its states: none, new, shown, being changed, shown again, default,
// deleted. At most steps the bar is compared as an exact, ordered list, so an extra button fails
// as well as an absent one.
TEST_P(OknoImportuTest, TheFormatStatesFollowTheButtons)
{
    TFQorImpXls& okno = Otworz(2);
    const QStringList wolny = {u"Anuluj"_s, u"Otworz"_s, u"NowyFormat"_s};
    const QStringList nowy = {u"Zapisz"_s, u"Anuluj"_s, u"Otworz"_s, u"AnulujNowyFormat"_s, u"KatalogImportu"_s};
    const QStringList pokazany = {u"Anuluj"_s, u"Zmiana"_s, u"UsunFormat"_s, u"Otworz"_s, u"NowyFormat"_s,
                                  u"UstawJakoDomyslny"_s};
    const QStringList edycja = {u"Zapisz"_s, u"AnulujZmiane"_s, u"Anuluj"_s, u"Otworz"_s, u"Wyczysc"_s,
                                u"NowyFormat"_s, u"KatalogImportu"_s};
    EXPECT_EQ(Przyciski(), wolny);

    Klik("NowyFormat");
    EXPECT_EQ(Przyciski(), nowy);
    EXPECT_FALSE(K("GrFormatWykTow")->isEnabled());
    Wpisz("ENazSzablonuWykTow", u"Lista"_s);
    Wpisz("EdWykTowKodKol", u" b "_s);
    K<QComboBox>("CbSzukajWykTow")->setCurrentIndex(0);
    K<QCheckBox>("CbSzukajTezKodyDod")->setChecked(true);
    Klik("Zapisz");
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Przyciski(), pokazany);
    EXPECT_EQ(okno.PodajNrBiezacegoFormatu(), 1);
    EXPECT_FALSE(K("EdWykTowKodKol")->isEnabled());
    EXPECT_EQ(K<TMTextGrid>("GrFormatWykTow")->GetRowCount(), 1);
    // The entry uses field names common to the kinds, not the widget names: the column typed into
    // EdWykTowKodKol comes back as EKodEAN, and " b " has lost its blanks.
    EXPECT_EQ(Wpis(1), (QStringList{u"Nazwa=Lista"_s, u"Typ=WykTow"_s, u"CbWeryfiTow=0"_s,
                                    u"CbArkusz=Arkusz1"_s, u"EKodEAN=b"_s, u"CbSzukajTezKodyDod=1"_s}));

    Klik("Zmiana");
    EXPECT_EQ(Przyciski(), edycja);
    EXPECT_TRUE(K("EdWykTowKodKol")->isEnabled());
    Wpisz("EdWykTowKodKol", u"C"_s);
    Klik("AnulujZmiane");
    EXPECT_EQ(Przyciski(), pokazany);
    // Giving up the change has to bring back the stored "b" in place of the "C" just typed.
    EXPECT_EQ(K<QLineEdit>("EdWykTowKodKol")->text(), u"b"_s);

    Klik("UstawJakoDomyslny");
    EXPECT_TRUE(Wpis(1).contains(u"Domyslny=1"_s));
    EXPECT_EQ(okno.PodajNrBiezacegoFormatu(), 1);
    EXPECT_TRUE(Przyciski().contains(u"UsunDomyslny"_s));

    // Deleting asks first; No keeps the format.
    Odpowiedz = 7;
    Klik("UsunFormat");
    EXPECT_EQ(Komunikaty.value(0), u"Usunięcie formatu: Na pewno chcesz usunąć format: Lista"_s);
    EXPECT_EQ(Flagi.value(0), 36);
    EXPECT_FALSE(Wpis(1).isEmpty());
    Odpowiedz = 6;
    Klik("UsunFormat");
    EXPECT_TRUE(Wpis(1).isEmpty());
    EXPECT_TRUE(Wpis(0).isEmpty());
    // -1 stands for no current format; real formats count from 1.
    EXPECT_EQ(okno.PodajNrBiezacegoFormatu(), -1);
    EXPECT_EQ(K<QLineEdit>("EdWykTowKodKol")->text(), QString());
    EXPECT_EQ(K<TMTextGrid>("GrFormatWykTow")->GetRowCount(), 0);
    EXPECT_EQ(Przyciski(), (QStringList{u"Anuluj"_s, u"Otworz"_s, u"NowyFormat"_s, u"UsunDomyslny"_s}));
}

TEST_P(OknoImportuTest, RefusedSavesStoreNothingAndKeepTheEntries)
{
    Otworz(0);
    Klik("NowyFormat");
    Klik("Zapisz");
    EXPECT_EQ(Komunikaty.value(0), u"Zapis formatu: Brak nazwy formatu."_s);
    Wpisz("ENazSzablon", u"Cennik"_s);
    Wpisz("ECenaZak", u"D"_s);
    // Index 1 verifies goods by SWW, which needs the ESWW column. That one is left empty, so the
    // save is refused although the name and a price column are now given.
    K<QComboBox>("CbWeryfiTow")->setCurrentIndex(1);
    Klik("Zapisz");
    EXPECT_EQ(Komunikaty.value(1), u"Weryfikacja towaru: Nie został wskazany identyfikator kolumny kodu SWW."_s);
    EXPECT_EQ(Flagi.value(1), 16);
    EXPECT_TRUE(Wpis(1).isEmpty());
    EXPECT_EQ(K<QLineEdit>("ECenaZak")->text(), u"D"_s);
    EXPECT_TRUE(Przyciski().contains(u"AnulujNowyFormat"_s));

    // Leaving the new format asks nothing; leaving the window while entering one asks.
    Odpowiedz = 7;
    Klik("Anuluj");
    EXPECT_EQ(Komunikaty.value(2), u"Uwaga: Na pewno zrezygnować z nowego formatu?"_s);
    EXPECT_EQ(Flagi.value(2), 292);
    // A modal result of 0 shows that the answer No kept the window open.
    EXPECT_EQ(FOkno->PodajWynikModalny(), 0);
}

TEST_P(OknoImportuTest, GoodsFormatRoundTripsThroughTheEntries)
{
    TFQorImpXls& okno = Otworz(0);
    Klik("NowyFormat");
    Wpisz("ENazSzablon", u" Dostawca "_s);
    const char* pola[] = {"ECenaZak", "ECenaSp", "ECenaHurt", "ECenaDod", "ECenaNoc", "EWartosc", "EVat",
                          "ENazwaTow", "EJm", "EIlosc", "EIleWZgrzewce", "EKomentarz1", "EKomentarz2",
                          "EOpis1", "EOpis2", "EOpis3", "EOpis4", "EKodEAN", "ESWW", "EPkwiu", "EKodCN",
                          "EGrupaGTU", "EAsort", "EStanPocz", "ERow", "ERowStop"};
    int i = 0;
    // The 26 entries get the letters A to Z in list order, ECenaZak "A" and ERowStop "Z", so a
    // value stored under the wrong field would show. A 27th entry would start again at "A".
    for (const char* pole : pola)
        Wpisz(pole, u" %1 "_s.arg(QChar(u'A' + i++ % 26)));
    // Without a sales document the entry is locked for typing; its value still travels with the format.
    K<QLineEdit>("ECenaSpPrzedRab")->setText(u" Z "_s);
    K<QCheckBox>("ChBCenaSpBrutto")->setChecked(true);
    K<QComboBox>("CbWeryfiTow")->setCurrentIndex(0);
    Klik("Zapisz");
    ASSERT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
    // Taken as a copy, because the window that owns the list is destroyed by the next opening.
    // value(0) gives a default format if the list is empty, so the checks fail without a crash.
    const FormatImportu zapisany = okno.PodajFormaty().Formaty.value(0);
    EXPECT_EQ(zapisany.Nazwa, u"Dostawca"_s);
    // Set by code and not typed, this value keeps its blanks, whereas the typed " A " of ECenaZak
    // is stored as "A".
    EXPECT_EQ(zapisany.ECenaSpPrzedRab, u" Z "_s);
    EXPECT_EQ(zapisany.ECenaZak, u"A"_s);
    EXPECT_EQ(zapisany.ChBCenaSpBrutto, 1);
    EXPECT_EQ(zapisany.CbWeryfiTow, 0);
    // A goods format keeps its code page; the working folder is given back after the store.
    EXPECT_TRUE(Wpis(1).contains(u"KodowanieImp=0"_s));
    EXPECT_TRUE(okno.PodajKatalogImpRoboczy().isEmpty());

    // A second window shows the stored format in its entries once it is chosen in the grid.
    Otworz(0);
    auto* siatka = K<TMTextGrid>("GrFormatList");
    ASSERT_EQ(siatka->GetRowCount(), 1);
    siatka->SetRow(0);
    // The selection handler is called directly, so choosing a format does not depend on mouse
    // events or on the grid having the focus.
    siatka->OnSelectCell(0, 0);
    EXPECT_EQ(K<QLineEdit>("ENazSzablon")->text(), u"Dostawca"_s);
    EXPECT_EQ(K<QLineEdit>("ECenaSpPrzedRab")->text(), u" Z "_s);
    EXPECT_EQ(K<QLineEdit>("ERowStop")->text(), u"Z"_s);
    EXPECT_TRUE(K<QCheckBox>("ChBCenaSpBrutto")->isChecked());
    EXPECT_FALSE(K<QCheckBox>("ChBCenaZakBrutto")->isChecked());
    // A format that is only shown stays locked until its change is started.
    EXPECT_FALSE(K("ECenaZak")->isEnabled());
    // Without a workbook the format's sheet is the only one offered, taken from the format.
    EXPECT_EQ(K<QComboBox>("CbArkusz")->count(), 1);
    // 0 means no sheet of a real workbook is chosen; with a workbook open the numbers start at 1.
    EXPECT_EQ(FOkno->PodajNrArkusza(), 0);
    // A format without a folder proposes the binaries' "EDI" folder.
    EXPECT_EQ(FOkno->PodajKatalogImpRoboczy(), TFQorImpXls::KatalogBinariow() + u"EDI"_s);

    // A contractor format stores no code page and no verification.
    Otworz(1);
    Klik("NowyFormat");
    Wpisz("ENazSzablonKontr", u"NIPy"_s);
    Wpisz("ENIPKontr", u"c"_s);
    Klik("Zapisz");
    // All kinds share one numbering: the goods format saved above holds entry 1, so this one
    // becomes entry 2.
    EXPECT_EQ(Wpis(2), (QStringList{u"Nazwa=NIPy"_s, u"Typ=Kontr"_s, u"ENIPKontr=c"_s, u"CbArkusz=Arkusz1"_s}));
}

// The tax id is read either from one cell, such as A1, or from a column with a range of rows. The
// one filled last empties the other, and the row entries are locked while a cell is given, since a
// single cell has no range.
TEST_P(OknoImportuTest, ContractorCellAndColumnExcludeEachOther)
{
    Otworz(1);
    Wpisz("ENIPKontr", u"B"_s);
    EXPECT_TRUE(K("ERowKontr")->isEnabled());
    Wpisz("ECellKontr", u"A1"_s);
    EXPECT_EQ(K<QLineEdit>("ENIPKontr")->text(), QString());
    EXPECT_FALSE(K("ERowKontr")->isEnabled());
    EXPECT_FALSE(K("ERowStopKontr")->isEnabled());
    Wpisz("ENIPKontr", u"C"_s);
    EXPECT_EQ(K<QLineEdit>("ECellKontr")->text(), QString());
    EXPECT_TRUE(K("ERowKontr")->isEnabled());
}

TEST_P(OknoImportuTest, DiscountModeOffersTheCodesAndTwoPrices)
{
    Otworz(0, true);
    EXPECT_EQ(K<QLabel>("LCenaZak")->text(), u"Stała cena"_s);
    EXPECT_EQ(K<QLabel>("LCenaSp")->text(), u"Rabat%"_s);
    // isHidden tells whether the widget itself was hidden, so the result does not depend on the
    // state of the page around it.
    for (const char* ukryte : {"LCenaHurt", "LVat", "LOpis1", "EVat", "ECenaHurt", "ChBCenaZakBrutto"})
        EXPECT_TRUE(K(ukryte)->isHidden()) << ukryte;
    for (const char* widoczne : {"ECenaZak", "ECenaSp", "EKodEAN", "ESWW"})
        EXPECT_FALSE(K(widoczne)->isHidden()) << widoczne;
}

TEST_P(OknoImportuTest, OpensWorkbooksAndPreviewsTheChosenRows)
{
    TFQorImpXls& okno = Otworz(2);
    WybranyPlik = PlikSkoroszytu(u"pierwszy_pusty.xlsx"_s);
    Klik("Otworz");
    EXPECT_EQ(KatalogDialogu, TFQorImpXls::KatalogBinariow() + u"EDI"_s);
    auto* arkusze = K<QComboBox>("CbArkuszWykTow");
    ASSERT_EQ(arkusze->count(), 1);
    EXPECT_EQ(arkusze->currentText(), u"Dane"_s);
    // Empty sheets are left out of the list but still counted: the only sheet offered is the
    // second in the workbook, so its number is 2 and not its place in the list.
    EXPECT_EQ(okno.PodajNrArkusza(), 2);
    auto* podglad = K<QTableView>("SgPodgladWykTow");
    EXPECT_TRUE(podglad->isVisible());
    QAbstractItemModel* m = podglad->model();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u"B"_s);
    EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), u"1"_s);
    // Model indexes count from 0, so this is cell B2.
    EXPECT_EQ(m->index(1, 1).data().toString(), u"7"_s);
    // The preview takes the workbook's font at a small size.
    EXPECT_EQ(podglad->font().family(), u"Calibri"_s);
    EXPECT_EQ(podglad->font().pointSize(), 8);
    EXPECT_EQ(podglad->horizontalHeader()->font().pointSize(), 8);
    // No search kind chosen yet: nothing to import.
    EXPECT_FALSE(Przyciski().contains(u"Import"_s));
    K<QComboBox>("CbSzukajWykTow")->setCurrentIndex(0);
    // QComboBox does not emit activated for a choice made by code, so the states are worked out
    // again by hand before the bar is read.
    FOkno->UstawStanKontrolek();
    EXPECT_TRUE(Przyciski().contains(u"Import"_s));

    // Row entries: 0 shows 1, -3 shows 3, a text empties the entry; a text as last row empties all three.
    struct Przypadek {
        const char* Pole;
        QString Wpisany;
        QString Pokazany;
        int Wierszy;
    };
    // The cases run in this order on one window, and each starts from what the previous one left.
    // The sheet has two rows: first row "-2" becomes 2 and leaves one row, "x" empties the entry
    // and brings both back, so last row "-1", shown as 1, again leaves one. Swapping cases would
    // change the expected counts.
    for (const Przypadek& p : {Przypadek{"EdRowStartWykTow", u"0"_s, u"1"_s, 2},
                               Przypadek{"EdRowStartWykTow", u"-2"_s, u"2"_s, 1},
                               Przypadek{"EdRowStartWykTow", u"x"_s, QString(), 2},
                               Przypadek{"EdRowStopWykTow", u"-1"_s, u"1"_s, 1},
                               Przypadek{"EdRowStopWykTow", u"y"_s, QString(), 2}}) {
        Wpisz(p.Pole, p.Wpisany);
        EXPECT_EQ(K<QLineEdit>(p.Pole)->text(), p.Pokazany) << p.Pole << " " << p.Wpisany.toStdString();
        // The model was fetched once, before the loop, so a new row range has to show up in that
        // same object.
        EXPECT_EQ(m->rowCount(), p.Wierszy) << p.Pole << " " << p.Wpisany.toStdString();
    }

    // The file held opens nothing; the same sheet stays.
    Klik("Otworz");
    EXPECT_EQ(okno.PodajNrArkusza(), 2);
    // An unreadable file: the reader's message under the window's, no file chosen, the sheet kept.
    QTemporaryDir katalog;
    QFile zly(katalog.filePath(u"zly.xls"_s));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    // Plain text under an .xls name: the name fits, so the refusal has to come from the content.
    // Closing the file afterwards writes the text to disk before the window reads it.
    zly.write("to nie jest skoroszyt");
    zly.close();
    WybranyPlik = zly.fileName();
    Klik("Otworz");
    // Stops the test here if no message came, as the next line reads the first element.
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].contains(u"Wystąpił problem z formatowaniem pliku xls/xlsx.\r\n\r\nPlik nie jest "_s))
        << Komunikaty[0].toStdString();
    EXPECT_TRUE(okno.PodajPlikXls().isEmpty());
    EXPECT_EQ(okno.PodajNrArkusza(), 2);

    // A second workbook with a sheet of the same name chooses it, else the first listed.
    WybranyPlik = PlikSkoroszytu(u"pierwszy_pusty.xls"_s);
    Klik("Otworz");
    EXPECT_EQ(arkusze->currentText(), u"Dane"_s);
    EXPECT_EQ(okno.PodajNrArkusza(), 2);
    WybranyPlik = PlikSkoroszytu(u"komorki.xlsx"_s);
    Klik("Otworz");
    EXPECT_EQ(arkusze->currentText(), u"Komorki"_s);
    // This workbook has no sheet called Dane, so the choice falls back to the first one listed.
    EXPECT_EQ(okno.PodajNrArkusza(), 1);
    WybranyPlik = PlikSkoroszytu(u"wszystkie_puste.xlsx"_s);
    Klik("Otworz");
    EXPECT_EQ(arkusze->count(), 0);
    // With no sheet to offer, the number is 1 and does not return to the 0 of a window without a
    // workbook.
    EXPECT_EQ(okno.PodajNrArkusza(), 1);
}

TEST_P(OknoImportuTest, GoodsPreviewFollowsTheRights)
{
    // The window receives only a plain pointer, so the fixture owns the document and keeps it
    // alive until the window is gone.
    FDokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &Wykazy());
    FDokument->UstawTypDok(43);
    TFQorImpXls& okno = Otworz(0, false, {}, FDokument.get());
    // The test user holds every right, 236 included.
    EXPECT_FALSE(okno.CzyPokazacPodglad());
    // The type changes while the window is already open, so the answer has to follow the document
    // at the time of the call and not a value kept from the opening.
    FDokument->UstawTypDok(3);
    EXPECT_TRUE(okno.CzyPokazacPodglad());
    WybranyPlik = PlikSkoroszytu(u"pierwszy_pusty.xlsx"_s);
    Klik("Otworz");
    EXPECT_TRUE(K("SgPodglad")->isVisible());
}

TEST(ImportXls, EntriesAnswerWhetherSomethingWasFound)
{
    TMacSetOfIntegers znalezione;
    // A leftover from an earlier use: the result below must be exactly 5, which proves that the
    // set is emptied before the new choice is added.
    znalezione.Add(99);
    // The registration is shared by the whole program, so the current one is kept and put back at
    // the end. The replacement captures local variables by reference and must not outlive this
    // test.
    const TImportXls::TOkno poprzednie = TImportXls::Okno();
    QList<int> rodzaje;
    TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers& wynik) {
        rodzaje << p.RodzajImportu;
        if (p.RodzajImportu == 1)
            wynik.Add(5);
        return true;
    });
    EXPECT_TRUE(WybierzKontrahentowZXls(u"K"_s, nullptr, znalezione));
    EXPECT_EQ(znalezione.Values(), std::vector<int>{5});
    // The handler returns true here too but adds nothing. The answer is still false, so it depends
    // on whether the set holds anything, not on what the handler returns.
    EXPECT_FALSE(WybierzTowaryZXls(u"T"_s, nullptr, znalezione));
    EXPECT_EQ(znalezione.GetCount(), 0);
    EXPECT_EQ(rodzaje, (QList<int>{1, 2}));
    TImportXls::Zarejestruj(poprzednie);
}

} // namespace

namespace
{

// Storing all formats must not move the current format: the entries show it and deleting acts on it.
TEST_P(OknoImportuTest, SettingTheDefaultKeepsTheShownFormatCurrent)
{
    TFormatyImportu formaty(Baza());
    ASSERT_TRUE(formaty.WczytajFormaty());
    for (const QString& nazwa : {u"A"_s, u"B"_s}) {
        FormatImportu f = TFormatyImportu::NowyFormat();
        f.Nazwa = nazwa;
        f.Typ = u"Kontr"_s;
        // No window is involved here, so the number is set by hand: one more than the formats
        // already in the list, giving A number 1 and B number 2.
        f.NrFormatu = int(formaty.Formaty.size()) + 1;
        formaty.Formaty.append(f);
    }
    formaty.ZapiszFormaty();

    TFQorImpXls& okno = Otworz(1);
    auto* siatka = K<TMTextGrid>("GrFormatKontr");
    siatka->OnSelectCell(0, 0);
    EXPECT_EQ(K<QLineEdit>("ENazSzablonKontr")->text(), u"A"_s);
    Klik("UstawJakoDomyslny");
    EXPECT_EQ(okno.PodajNrBiezacegoFormatu(), 1);
    // The preset answer is still 6, so the question is agreed to and the format is deleted at
    // once.
    Klik("UsunFormat");
    // B moves from entry 2 to entry 1, so the numbering has no gap after a deletion. KodowanieImp
    // is present because this format was stored directly; a contractor format saved through the
    // window has no such line.
    EXPECT_EQ(Wpis(1), (QStringList{u"Nazwa=B"_s, u"Typ=Kontr"_s, u"KodowanieImp=0"_s}));
    EXPECT_TRUE(Wpis(2).isEmpty());
    // The default mark went with the deleted format: the window opens again without a current format.
    Otworz(1);
    EXPECT_EQ(FOkno->PodajNrBiezacegoFormatu(), -1);
}

TEST_P(OknoImportuTest, RefusedValidationOnSaveHasEachKindsCaption)
{
    // Gives each of the three caption keys a different text, so the start of a message shows which
    // key the window used for that kind.
    const TJezykTestowy jezyk("QorWyDok_FQorIXls\twTxToolsMsgBoxerrorc_str\tTowar\n"
                              "QorWyDok_FQorIXls\tnTxToolsMsgBoxerrorc_str\tKontr\n"
                              "QorWyDok_FQorIXls\tkTxToolsMsgBoxerrorc_str_00001\tWykTow\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    struct Przypadek {
        int Rodzaj;
        const char* Nazwa;
        const char* Pole;
        QString Tytul;
    };
    // Each entry makes the kind's validation fail: a digit in a column, no tax-id place, no code column.
    const Przypadek przypadki[] = {{0, "ENazSzablon", "ECenaZak", u"Towar"_s},
                                   {1, "ENazSzablonKontr", nullptr, u"Kontr"_s},
                                   {2, "ENazSzablonuWykTow", nullptr, u"WykTow"_s}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Rodzaj);
        // The count and the index below refer to this round alone, so messages from the previous
        // kind are dropped.
        Komunikaty.clear();
        Otworz(p.Rodzaj);
        Klik("NowyFormat");
        Wpisz(p.Nazwa, u"Format"_s);
        if (p.Pole)
            Wpisz(p.Pole, u"1"_s);
        // Goods are verified by bar code by default. With that column given, the only thing left
        // to refuse is the digit typed into ECenaZak.
        if (p.Rodzaj == 0)
            Wpisz("EKodEAN", u"A"_s);
        // A search kind is chosen, so that the code column left empty is what stops the save.
        if (p.Rodzaj == 2)
            K<QComboBox>("CbSzukajWykTow")->setCurrentIndex(0);
        Klik("Zapisz");
        ASSERT_EQ(Komunikaty.size(), 1);
        EXPECT_TRUE(Komunikaty[0].startsWith(p.Tytul + u": "_s)) << Komunikaty[0].toStdString();
        // Entry 1 has to be free after every round, so a format stored by an earlier kind would
        // show as well.
        EXPECT_TRUE(Wpis(1).isEmpty());
    }
}

// The format lists on either engine: a double click on a format does what Enter on it does, as a clerk takes
// one for the other.
class ListyFormatow : public OknoImportuTest
{
};

// Being a separate suite lets these tests run on both engines while the inherited fixture code
// stays the same.
TRELVO_NA_OBU_SILNIKACH(ListyFormatow);

TEST_P(ListyFormatow, ADoubleClickOnAFormatActsAsEnterOnItInEveryKindsList)
{
    struct TRodzaj {
        int Rodzaj;
        QString Typ;
        const char* Siatka;
    };
    const TRodzaj rodzaje[] = {
        {0, u"Towar"_s, "GrFormatList"}, {1, u"Kontr"_s, "GrFormatKontr"}, {2, u"WykTow"_s, "GrFormatWykTow"}};
    TFormatyImportu formaty(Baza());
    ASSERT_TRUE(formaty.WczytajFormaty());
    for (const TRodzaj& r : rodzaje)
        for (const QString& nazwa : {u"A"_s, u"B"_s}) {
            FormatImportu f = TFormatyImportu::NowyFormat();
            f.Nazwa = r.Typ + nazwa;
            f.Typ = r.Typ;
            // Numbers run on across the kinds: Towar gets 1 and 2, Kontr 3 and 4, WykTow 5 and 6.
            f.NrFormatu = int(formaty.Formaty.size()) + 1;
            formaty.Formaty.append(f);
        }
    formaty.ZapiszFormaty();
    for (const TRodzaj& r : rodzaje) {
        SCOPED_TRACE(r.Siatka);
        // Where the focus goes from the second format, and which format is then current, by Enter and by a
        // double click, each in a window of its own.
        auto wynik = [&](bool dwuklik) {
            TFQorImpXls& okno = Otworz(r.Rodzaj);
            // focusWidget answers for the active window only, so the window is made active before
            // any focus is set or read.
            QApplication::setActiveWindow(&okno);
            auto* siatka = K<TMTextGrid>(r.Siatka);
            siatka->setFocus();
            const QModelIndex wiersz = siatka->model()->index(1, 0);
            if (dwuklik) {
                // The rectangle is in viewport coordinates, which is why the mouse events below go
                // to the viewport and not to the grid itself.
                const QPoint punkt = siatka->visualRect(wiersz).center();
                // A single click comes first, as it does by hand, so the row is already selected
                // when the double click arrives.
                QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, punkt);
                QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, {}, punkt);
            } else {
                siatka->setCurrentIndex(wiersz);
                QTest::keyClick(siatka, Qt::Key_Return);
            }
            QWidget* fokus = QApplication::focusWidget();
            // Both results travel as one pair, so a single comparison covers them. If nothing has
            // the focus, the name is empty.
            return std::pair{fokus != nullptr ? fokus->objectName().toStdString() : std::string(),
                             okno.PodajNrBiezacegoFormatu()};
        };
        // No target widget is written down: the two ways only have to agree, so the order of
        // entries in the window may change without touching this test.
        EXPECT_EQ(wynik(true), wynik(false));
    }
}

} // namespace
