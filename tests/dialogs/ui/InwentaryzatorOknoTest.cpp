/*
 * Tests of the settings window of TDmQORInwentaryzator, both when the module opens it through
 * Konfiguruj and when it runs by itself through KonfigurujInwentaryzator. The settings live in the
 * installation's store, WczytajUstawienia copies them into the module, and the window writes them
 * back on OK or has them read again on cancelling. Each test registers a handler with PodczasOkna
 * and then makes the call that opens the window; the handler changes controls, reports each change
 * with ZmianaKontrolki and clicks a button to end the run. The last test checks the layout of the
 * parameter grid's header.
 */
#include "dialogs/ui/FmQORInwentaryzator.h"
#include "exchange/DmQORInwentaryzator.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/UstawieniaBezZapisu.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>

namespace
{

using namespace OknaTestowe;
using namespace Qt::StringLiterals;

class InwentaryzatorOkno : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // The base class can skip the test, and the skip does not leave this function by itself.
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        TFmQORInwentaryzator::Zarejestruj();
    }
    void TearDown() override
    {
        // The window is registered statically, so it is removed for the tests that follow.
        // TearDown runs after a skipped SetUp too, when nothing was registered, and clearing does
        // no harm then.
        UstawOknoKonfiguracjiInwentaryzatora({});
        TowarTest::TearDown();
    }
};

TRELVO_NA_OBU_SILNIKACH(InwentaryzatorOkno);

// The module's own run: Esc brings the stored settings back, OK stores the window's.
TEST_P(InwentaryzatorOkno, EscRestoresTheStoredSettingsAndOkStoresTheNewOnes)
{
    {
        // The block lets go of the settings object before the module opens the store on its own.
        auto s = Ustawienia::Instalacji();
        s->setValue(u"Inwentaryzator/ZbijacPozycje"_s, 0);
        s->setValue(u"Inwentaryzator/ImportZPliku"_s, 1);
    }
    auto inw = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, &Wykazy());
    inw->WczytajUstawienia(false);
    // The order of the buttons matters. Both rounds expect "tak" and "nigdy" on opening, and the
    // first one changes both before cancelling, so the second would fail at once if the cancelled
    // changes had stayed.
    for (const char* przycisk : {"Anuluj", "OK"}) {
        SCOPED_TRACE(przycisk);
        PodczasOkna<TFmQORInwentaryzator>([przycisk](TFmQORInwentaryzator& o) {
            EXPECT_EQ(o.CbTyp->currentText(), u"<nie wybrany>"_s);
            EXPECT_EQ(o.CbImportZPliku->currentText(), u"tak"_s);
            EXPECT_EQ(o.CbZbijac->currentText(), u"nigdy"_s);
            o.CbZbijac->setCurrentIndex(1);
            o.ZmianaKontrolki(o.CbZbijac);
            o.CbImportZPliku->setCurrentIndex(0);
            o.ZmianaKontrolki(o.CbImportZPliku);
            o.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
        });
        const bool ok = inw->Konfiguruj(false);
        // True only for the "OK" button, told by its first letter.
        EXPECT_EQ(ok, przycisk[0] == 'O');
        if (!ok) {
            EXPECT_EQ(inw->ZbijacPozycje, 0);
            EXPECT_TRUE(inw->ImportZPliku);
        }
    }
    // Read from the store and not from the module, to prove that the values were written: index 1
    // of the merging list is stored as 1 and index 0 of the import list as 0.
    EXPECT_EQ(Ustawienia::Instalacji()->value(u"Inwentaryzator/ZbijacPozycje"_s).toInt(), 1);
    EXPECT_EQ(Ustawienia::Instalacji()->value(u"Inwentaryzator/ImportZPliku"_s).toInt(), 0);
}

// The window's own run stores on OK and reads the stored settings back otherwise, before its placement is
// written; a merging mode it does not know shows as "zawsze"; Enter stays in the parameter grid.
TEST_P(InwentaryzatorOkno, TheWindowStoresOnOkAndReadsBackOtherwise)
{
    auto inw = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, &Wykazy());
    Ustawienia::Instalacji()->setValue(u"Inwentaryzator/ZbijacPozycje"_s, 0);
    inw->WczytajUstawienia(false);
    // Changed in the module only, while the store holds 0. After the cancelled run the value has
    // to be 0, which tells reading the store again from merely keeping what the module had before.
    inw->ZbijacPozycje = 7;
    PodczasOkna<TFmQORInwentaryzator>([](TFmQORInwentaryzator& o) {
        EXPECT_EQ(o.CbZbijac->currentText(), u"zawsze"_s);
        const std::pair<const char*, QString> etykiety[] = {
            {"LblTyp", u"Typ urządzenia:"_s},
            {"LblImportZPliku", u"Awaryjny import z pliku \"Inwent.imp\":"_s},
            {"LblZbijac", u"Zbijać pozycje z tym samym kodem:"_s}};
        for (const auto& [nazwa, tekst] : etykiety) {
            // Found by object name, so the names of the labels are part of what this test holds
            // fixed.
            const auto* l = o.findChild<QLabel*>(QString::fromLatin1(nazwa));
            ASSERT_NE(l, nullptr) << nazwa;
            EXPECT_EQ(l->text(), tekst);
        }
        // Starts as true so that the check proves ObsluzEnter cleared it; left true, Enter would
        // go on from the grid.
        bool dalej = true;
        o.ObsluzEnter(o.GrParametry, dalej, false);
        EXPECT_FALSE(dalej);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORInwentaryzator::KonfigurujInwentaryzator(*inw));
    EXPECT_EQ(inw->ZbijacPozycje, 0) << "the stored mode read back";
    PodczasOkna<TFmQORInwentaryzator>([](TFmQORInwentaryzator& o) {
        o.CbZbijac->setCurrentIndex(1);
        o.ZmianaKontrolki(o.CbZbijac);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(TFmQORInwentaryzator::KonfigurujInwentaryzator(*inw));
    EXPECT_EQ(Ustawienia::Instalacji()->value(u"Inwentaryzator/ZbijacPozycje"_s).toInt(), 1);
    // The device type was never touched in this run.
    EXPECT_EQ(Ustawienia::Instalacji()->value(u"Inwentaryzator/TypUrzadzenia"_s).toString(), QString())
        << "no type chosen stores an empty one";
}

// An account that may not write the installation's settings learns so at OK: the error goes on to the
// window's caller (the program shows it) before anything is written, and the stored settings stay.
TEST_P(InwentaryzatorOkno, OkWithSettingsThatCannotBeWrittenRaisesTheFailure)
{
    auto inw = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, &Wykazy());
    Ustawienia::Instalacji()->setValue(u"Inwentaryzator/ZbijacPozycje"_s, 0);
    inw->WczytajUstawienia(false);
    // Created only after the starting value is stored and loaded, since saving fails while it
    // exists.
    TUstawieniaBezZapisu bezZapisu;
    // The whole content is compared later, so a partial write would show as well.
    const QByteArray przed = bezZapisu.Tresc();
    PodczasOkna<TFmQORInwentaryzator>([](TFmQORInwentaryzator& o) {
        o.CbZbijac->setCurrentIndex(1);
        o.ZmianaKontrolki(o.CbZbijac);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    // Caught by hand because the message is checked too: it has to name the settings file.
    // ADD_FAILURE does not end the test, so the content is compared in either case.
    try {
        inw->Konfiguruj(false);
        ADD_FAILURE() << "the failed save was taken for one that succeeded";
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().contains(bezZapisu.Plik())) << e.MacMessage().toStdString();
    }
    EXPECT_EQ(bezZapisu.Tresc(), przed);
}

} // namespace

// The parameters grid stands under its own header: after a drag each section stays over its column.
TEST_P(InwentaryzatorOkno, TheParametersHeaderStaysOverItsColumns)
{
    auto inw = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, &Wykazy());
    inw->WczytajUstawienia(false);
    PodczasOkna<TFmQORInwentaryzator>([](TFmQORInwentaryzator& o) {
        QApplication::processEvents();
        TMHeader& h = *o.HdParametry;
        ASSERT_TRUE(h.isVisible());
        EXPECT_FALSE(o.GrParametry->horizontalHeader()->isVisible()) << "one header over the grid";
        // Compares position and width of every section with its grid column. Pending events run
        // first, so that a resize has reached the grid before it is measured.
        const auto nadKolumnami = [&](const char* krok) {
            QApplication::processEvents();
            for (int i = 0; i < h.count(); ++i) {
                EXPECT_EQ(h.sectionViewportPosition(i), o.GrParametry->columnViewportPosition(i)) << krok << i;
                EXPECT_EQ(h.sectionSize(i), o.GrParametry->columnWidth(i)) << krok << i;
            }
        };
        nadKolumnami("opened");
        // Makes the first section 40 pixels wider, as a drag would; the sections after it have to
        // move along with their columns.
        h.resizeSection(0, h.sectionSize(0) + 40);
        nadKolumnami("a drag");
        // A picture for looking at; no check depends on it or on whether it could be saved.
        o.grab().save(QDir::temp().filePath(u"inwentaryzator_parametry.png"_s));
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    // The result does not matter here, the checks are all in the handler above.
    inw->Konfiguruj(false);
}
