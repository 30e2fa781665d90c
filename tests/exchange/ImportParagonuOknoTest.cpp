/*
 * Drives the receipt import through its window, from the entry functions ImportujParagonNaDokument
 * and ImportujParagonyNaDokument to the lines that reach the target. The fixture registers the
 * real form as the import window for the length of a test. WOknie takes a callback that gets the
 * form once it is shown; the callback checks the controls, then presses OK or Anuluj so that the
 * import call can return. Parameter 232 selects between a transfer without a window and a window
 * for viewing, while a target of type 24 gets a window for choosing lines.
 */
#include "exchange/ImportParagonowNaDokument.h"
#include "exchange/ui/FmQORImportParagonu.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/exchange/ImportParagonuTest.h"
#include "tests/exchange/PorownanieEdiTest.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Swaps the global import window hook for the real form and puts the previous one back afterwards,
// so other suites in the same program are not affected.
class OknoImportuParagonuTest : public ImportParagonuTest
{
protected:
    void SetUp() override
    {
        ImportParagonuTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before anything is registered or created.
        if (IsSkipped())
            return;
        // Passing an empty hook returns the one in place. It must be taken before Zarejestruj
        // overwrites it.
        FPoprzednie = UstawOknoImportuParagonu({});
        TFmQORImportParagonu::Zarejestruj();
        Tow = Towar();
    }
    void TearDown() override
    {
        // After a skip FPoprzednie was never filled, and restoring it would wipe the hook that is
        // still installed.
        if (!IsSkipped())
            UstawOknoImportuParagonu(FPoprzednie);
        ImportParagonuTest::TearDown();
    }
    // Asks the grid for the state of the box in column 0 and returns whether it can be used.
    // Whether it is ticked is ignored.
    static bool Aktywne(TFmQORImportParagonu& o, int wiersz)
    {
        bool zaznaczony = false;
        bool aktywny = false;
        o.GrPozycje->OnGetCheckState(0, wiersz, zaznaczony, aktywny);
        return aktywny;
    }
    static QString Licznik(QLabel* l) { return l->text(); }

    // Id of the goods item created afresh in SetUp, -1 until then.
    int Tow = -1;

private:
    TOknoImportuParagonu FPoprzednie;
};
TRELVO_NA_OBU_SILNIKACH(OknoImportuParagonuTest);

TEST_P(OknoImportuParagonuTest, ModeZeroTransfersTheInitialMarksWithoutAWindow)
{
    Parametr(232, 0);
    const int stary = Paragon(D(2023, 12, 1), {{Tow, "1", "5"}}, u"PAR S"_s);
    const int dobry = Paragon(D(2024, 3, 20), {{Tow, "2", "5"}, {Tow, "1", "4", 0, 1}}, u"PAR D"_s);
    // The callback is a tripwire: it fails the test if the form appears during the first import.
    QTimer* okno =
        WOknie<TFmQORImportParagonu>([](TFmQORImportParagonu&) { ADD_FAILURE() << "window shown"; });
    auto cel = Cel(36);
    TMacSetOfIntegers paragony;
    paragony.Add(stary);
    paragony.Add(dobry);
    EXPECT_TRUE(ImportujParagonyNaDokument(cel.get(), paragony, -1, nullptr));
    // Deleting the timer ends the watch, so it cannot fire during a later step.
    delete okno;
    // The set is changed by the call: the refused receipt is removed and the accepted one stays.
    EXPECT_EQ(paragony.Values(), std::vector<int>{dobry});
    EXPECT_EQ(cel->PodajPozycje()->PodajLiczbePozycji(), 2);

    // Every receipt refused: nothing shown, the set comes back empty.
    TMacSetOfIntegers odrzucone;
    odrzucone.Add(stary);
    auto drugi = Cel(36);
    EXPECT_FALSE(ImportujParagonyNaDokument(drugi.get(), odrzucone, -1, nullptr));
    EXPECT_EQ(odrzucone.GetCount(), 0);
    // One refused receipt document ends the import silently.
    EXPECT_THROW(ImportujParagonNaDokument(drugi.get(), stary, true, -1, nullptr), EQORPrzerwanie);
    EXPECT_EQ(drugi->PodajPozycje()->PodajLiczbePozycji(), 0);
}

// With parameter 232 at 1 the user sees the lines but has no choice among them. Marking by key,
// filter box and button is tried in turn, and OK must still transfer both lines.
TEST_P(OknoImportuParagonuTest, ModeOneShowsTheLinesButNothingCanBeMarked)
{
    Parametr(232, 1);
    const int par = Paragon(D(2024, 3, 20), {{Tow, "2", "5"}, {Tow, "1", "3"}}, u"PAR 1"_s);
    // The checks in the callback count for nothing if it never runs, so this flag is verified
    // after the import.
    bool pokazane = false;
    WOknie<TFmQORImportParagonu>([&](TFmQORImportParagonu& o) {
        pokazane = true;
        EXPECT_FALSE(Aktywne(o, 0));
        EXPECT_EQ(o.windowTitle(), u"Import paragonu fiskalnego na fakturę"_s);
        EXPECT_EQ(o.StCechy->text(), NrDok(par));
        EXPECT_TRUE(o.StUrzadzenie->text().isEmpty());
        o.GrPozycje->setFocus();
        // Home, with or without Ctrl, leaves the cursor on its line; the arrows still move it.
        o.GrPozycje->setCurrentIndex(o.GrPozycje->model()->index(1, 3));
        // The cursor starts at row 1, column 3, away from both the first line and the first
        // column, so a jump in either direction would be noticed.
        for (const Qt::KeyboardModifiers m :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            QTest::keyClick(o.GrPozycje, Qt::Key_Home, m);
            EXPECT_EQ(o.GrPozycje->currentIndex().row(), 1);
            EXPECT_EQ(o.GrPozycje->currentIndex().column(), 3);
        }
        QTest::keyClick(o.GrPozycje, Qt::Key_Up);
        EXPECT_EQ(o.GrPozycje->currentIndex().row(), 0);
        QTest::keyClick(o.GrPozycje, Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClick(o.GrPozycje, Qt::Key_Asterisk, Qt::KeypadModifier);
        o.CbFiltrTowary->click();
        EXPECT_FALSE(o.PodajStatBar()->ButtonByName(u"Zadne"_s).DoClick());
        EXPECT_TRUE(o.Import.CzyWybrana(0));
        EXPECT_TRUE(o.Import.CzyWybrana(1));
        EXPECT_EQ(o.CbFiltrTowary->checkState(), Qt::Checked);
        EXPECT_EQ(o.LblLicznikTow->text(), u"2/2"_s);
        EXPECT_FALSE(o.LblFiltrTowary->isEnabled());
        // Both lines are still marked: 2 at 5 and 1 at 3 make 13.
        EXPECT_EQ(o.MEdWybrane->text(), u"13,00"_s);
        // The picture is meant for looking at; nothing compares it, and a failed save does not
        // fail the test.
        o.grab().save(QDir::temp().filePath(u"FmQORImportParagonu_faktura.png"_s));
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    auto cel = Cel(36);
    EXPECT_TRUE(ImportujParagonNaDokument(cel.get(), par, true, -1, nullptr));
    EXPECT_TRUE(pokazane);
    EXPECT_EQ(cel->PodajPozycje()->PodajLiczbePozycji(), 2);
}

// Quantities show as many decimals as the goods item's unit allows, and the first column the picture of the
// goods kind.
TEST_P(OknoImportuParagonuTest, QuantitiesAtTheUnitPrecisionAndKindPictures)
{
    Parametr(232, 1);
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
    const int szt = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 2)"_s);
    const int kg = Baza().PobierzAutoId();
    const int sztuki = Towar();
    const int waga = Towar();
    const int opakowanie = Towar();
    Baza().ExecSQL(u"update Towar set JMId = :J where TowId = :T"_s, {{u"J"_s, szt}, {u"T"_s, sztuki}});
    Baza().ExecSQL(u"update Towar set JMId = :J where TowId = :T"_s, {{u"J"_s, kg}, {u"T"_s, waga}});
    const int par =
        Paragon(D(2024, 3, 20), {{sztuki, "2", "5"}, {waga, "1.5", "4"}, {opakowanie, "1.5", "1", 0, 1}});
    bool pokazane = false;
    WOknie<TFmQORImportParagonu>([&](TFmQORImportParagonu& o) {
        pokazane = true;
        // The column is looked up by its section name, so the test does not depend on the column
        // order.
        const int ilosc = o.HdPozycje->GetSections().Find(u"Ilosc"_s)->GetIndex();
        auto tekst = [&](int wiersz) {
            QString t;
            o.GrPozycje->OnGetText(ilosc, wiersz, t);
            return t;
        };
        EXPECT_EQ(tekst(0), u"2"_s);
        EXPECT_EQ(tekst(1), u"1,50"_s);
        EXPECT_EQ(tekst(2), u"1,500"_s) << "a unit without a precision shows 3 decimals";
        auto obrazek = [&](int wiersz) {
            QStringList nazwy;
            o.GrPozycje->OnGetGraphicNames(wiersz, nazwy);
            return nazwy;
        };
        EXPECT_EQ(obrazek(0), QStringList{u"Towar"_s});
        EXPECT_EQ(obrazek(2), QStringList{u"Opakowanie"_s});
        // The receipt has three lines, so row 3 is past the end and must give an empty list.
        EXPECT_TRUE(obrazek(3).isEmpty());
        EXPECT_FALSE(o.GrPozycje->OnGetPicture(u"Opakowanie"_s, QString()).isNull());
        EXPECT_FALSE(o.GrPozycje->OnGetPicture(u"PrePaid"_s, QString()).isNull());
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    auto cel = Cel(36);
    EXPECT_FALSE(ImportujParagonNaDokument(cel.get(), par, true, -1, nullptr));
    EXPECT_TRUE(pokazane);
}

// Parameter 232 is 0 here, which transfers without a window for an invoice, yet a target of type
// 24 still opens one and lets the user choose. The five lines are worth 1 to 5, so the total tells
// which are marked.
TEST_P(OknoImportuParagonuTest, ComplaintChoosesLinesWithFiltersAndCounters)
{
    Parametr(232, 0);
    const int par = Paragon(
        D(2024, 3, 20), {{Tow, "1", "1"}, {Tow, "1", "2"}, {Tow, "1", "3"}, {Tow, "1", "4"}, {Tow, "1", "5"}},
        u"PAR 5"_s);
    WOknie<TFmQORImportParagonu>([&](TFmQORImportParagonu& o) {
        EXPECT_TRUE(o.Import.WyborPozycji);
        EXPECT_TRUE(o.LblOpis->isHidden());
        EXPECT_TRUE(o.Bevel1->isHidden());
        // Nothing left of the last line: its box is inactive, and neither a click nor "*" marks it.
        o.Import.DSPozycje[4].IloscDostepna = Currency();
        o.Import.DSPozycje[4].Wybrana = 0;
        EXPECT_TRUE(Aktywne(o, 0));
        EXPECT_FALSE(Aktywne(o, 4));
        o.GrPozycjeButtonClick(4, true);
        EXPECT_FALSE(o.Import.CzyWybrana(4));

        o.PodajStatBar()->ButtonByName(u"Zadne"_s).DoClick();
        EXPECT_EQ(o.CbFiltrTowary->checkState(), Qt::Unchecked);
        EXPECT_EQ(o.LblLicznikTow->text(), u"0/5"_s);
        o.GrPozycjeButtonClick(0, true);
        o.GrPozycjeButtonClick(2, true);
        EXPECT_EQ(o.CbFiltrTowary->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(o.LblLicznikTow->text(), u"2/5"_s);
        // Rows 0 and 2 are worth 1 and 3, together 4.
        EXPECT_EQ(o.MEdWybrane->text(), u"4,00"_s);
        EXPECT_EQ(o.CbFiltrSpOpak->checkState(), Qt::Unchecked);
        EXPECT_EQ(o.LblLicznikSpOpak->text(), u"0/0"_s);

        o.GrPozycje->setFocus();
        QTest::keyClick(o.GrPozycje, Qt::Key_Asterisk, Qt::KeypadModifier);
        // The key inverts the marks: rows 0 and 2 are cleared, 1 and 3 are set, so the count stays
        // at 2. Row 4 has nothing left and is passed over, which is why the rows are checked as
        // well.
        EXPECT_EQ(o.LblLicznikTow->text(), u"2/5"_s);
        EXPECT_TRUE(o.Import.CzyWybrana(1));
        EXPECT_FALSE(o.Import.CzyWybrana(4));

        // The filter box marks its whole group that has something left.
        o.CbFiltrTowary->click();
        EXPECT_EQ(o.LblLicznikTow->text(), u"4/5"_s);
        // The box stays partly checked after marking everything it can, because the used-up line
        // still counts among the 5.
        EXPECT_EQ(o.CbFiltrTowary->checkState(), Qt::PartiallyChecked);
        // A second click finds every available line marked and therefore clears the group.
        o.CbFiltrTowary->click();
        EXPECT_EQ(o.LblLicznikTow->text(), u"0/5"_s);

        o.grab().save(QDir::temp().filePath(u"FmQORImportParagonu.png"_s));
        o.resize(o.minimumSize());
        o.grab().save(QDir::temp().filePath(u"FmQORImportParagonu_min.png"_s));
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    auto cel = Cel(24);
    // Anuluj makes the import return false, and the target must remain without lines.
    EXPECT_FALSE(ImportujParagonNaDokument(cel.get(), par, true, -1, nullptr));
    EXPECT_EQ(cel->PodajPozycje()->PodajLiczbePozycji(), 0);
}
} // namespace
