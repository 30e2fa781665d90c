/*
 * Drives the print settings dialog through its own widgets and checks what reaches the printing
 * module and the stored user settings. A dialog is filled from the module by Wczytaj, its fields
 * are changed the way a user would change them, and Zapisz writes them back to both places. Folder
 * choice, printer set-up and message boxes are answered by lambdas placed in static hooks. Those
 * hooks outlive a dialog and the lambdas may capture locals of the test, so they are cleared or
 * put back before the test ends.
 */
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "printing/ui/FmQORUstawieniaWydrukow.h"
#include "tests/printing/DrukarkaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace
{
// Types into an edit and leaves it, as the user does.
void Wpisz(TFmQORUstawieniaWydrukow& okno, QLineEdit* pole, const QString& tekst)
{
    // setText() does not report the end of editing, so the accept and adjust steps are called here
    // by hand. The corrected text can be read from the field only after both.
    pole->setText(tekst);
    okno.AkceptujKontrolke(pole);
    okno.DostosujKontrolke(pole);
}

TMStatusButton& Przycisk(TFmQORUstawieniaWydrukow& okno, const char* nazwa)
{
    // The reference points into the dialog's button bar, so it must not be kept longer than the
    // dialog itself.
    return okno.findChild<TMStatusButtonBar*>()->ButtonByName(QLatin1String(nazwa));
}
} // namespace

TEST_F(DrukarkaTest, SettingsDialogClampsItsNumbersAndSavesOnOk)
{
    // The start values each meet a rule: a port the list does not offer, a printer name in other
    // case and spacing, and a right margin of 50 that a wide left margin will push down.
    Modul->Drukarka.PortName = QStringLiteral("COM9");
    Modul->NazwaDrukarki = QStringLiteral(" laser a4");
    Modul->Drukarka.SetDeadMargins(2, 50);
    TFmQORUstawieniaWydrukow okno(nullptr, *Modul);
    okno.Wczytaj();
    // The stored name differs from the list's " Laser A4 " in case and in the trailing space, and
    // still selects entry 1.
    EXPECT_EQ(okno.findChild<QComboBox*>(QStringLiteral("CbDriver"))->currentIndex(), 1);
    EXPECT_EQ(okno.findChild<QComboBox*>(QStringLiteral("CbPDFDriver"))->currentText(),
              QStringLiteral("<bez eksportu do PDF>"));
    // COM9 is not offered, so nothing is selected, and saving below gives an empty port name.
    EXPECT_EQ(okno.CbPortName->currentIndex(), -1);
    // The preview's scrolling track bar between its two ends, its label focusing the track bar.
    EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("LblFast"))->text(), QStringLiteral("szybkie"));
    EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("LblSlow"))->text(), QStringLiteral("płynne"));
    EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("LblPrev"))->buddy(),
              okno.findChild<QSlider*>(QStringLiteral("TbDiv")));

    // A left margin of 60 with the stored right one of 50 makes 110. The right one gives way to
    // 39, so that the two together come to 99.
    Wpisz(okno, okno.findChild<QLineEdit*>(QStringLiteral("EdMargL")), QStringLiteral("60"));
    EXPECT_EQ(okno.EdMargR->text(), QStringLiteral("39"));
    // A number below the lowest allowed is raised to it, not refused: -3 becomes 0 here, and below
    // a text height of 5 becomes 10 and a page count of 0 becomes 1.
    Wpisz(okno, okno.EdMargT, QStringLiteral("-3"));
    EXPECT_EQ(okno.EdMargT->text(), QStringLiteral("0"));
    Wpisz(okno, okno.findChild<QLineEdit*>(QStringLiteral("EdTextHeight")), QStringLiteral("5"));
    EXPECT_EQ(okno.EdTextHeight->text(), QStringLiteral("10"));
    Wpisz(okno, okno.findChild<QLineEdit*>(QStringLiteral("EdMinRange")), QStringLiteral("0"));
    EXPECT_EQ(okno.EdMinRange->text(), QStringLiteral("1"));
    // The literal holds two backslashes at its end. They go together with the outer spaces, while
    // the leading slash of the path stays.
    Wpisz(okno, okno.findChild<QLineEdit*>(QStringLiteral("EdPDFWewnFolder")),
          QStringLiteral(" /srv/pdf\\\\ "));
    EXPECT_EQ(okno.EdPDFWewnFolder->text(), QStringLiteral("/srv/pdf"));
    okno.findChild<QComboBox*>(QStringLiteral("CbPDFDriver"))->setCurrentIndex(3);

    // grab() lays the dialog out and paints it without showing it, so the positions compared below
    // are settled ones.
    okno.resize(okno.sizeHint());
    okno.grab().save(QStringLiteral("/tmp/ustawienia_wydrukow.png"));
    // The margins lie like the sides of a page, the all-users switch below both columns.
    const auto miejsce = [&](QWidget* w) { return QRect(w->mapTo(&okno, QPoint()), w->size()); };
    // The rectangles are in the dialog's own coordinates, so widgets with different parents can be
    // compared.
    EXPECT_LT(miejsce(okno.EdMargT).bottom(), miejsce(okno.EdMargL).top());
    EXPECT_EQ(miejsce(okno.EdMargL).top(), miejsce(okno.EdMargR).top());
    EXPECT_LT(miejsce(okno.EdMargL).right(), miejsce(okno.EdMargT).left());
    EXPECT_GT(miejsce(okno.EdMargR).left(), miejsce(okno.EdMargT).right());
    EXPECT_GT(miejsce(okno.EdMargB).top(), miejsce(okno.EdMargL).bottom());
    EXPECT_GT(miejsce(okno.CbZrodloKonfiguracji).top(), miejsce(okno.CbIndirect).bottom());
    EXPECT_GT(miejsce(okno.CbZrodloKonfiguracji).top(), miejsce(okno.CbAvoidRasterPrinting).bottom());
    // Tab order through the margins: left, top, right, bottom.
    QStringList kolejnosc;
    // The focus chain is a ring that also holds widgets the Tab key skips. Only those accepting
    // Tab are noted, and the walk ends at the fifth.
    for (QWidget* w = okno.CbDriver->nextInFocusChain(); kolejnosc.size() < 5; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            kolejnosc << w->objectName();
    EXPECT_EQ(kolejnosc,
              (QStringList{QStringLiteral("EdMargL"), QStringLiteral("EdMargT"), QStringLiteral("EdMargR"),
                           QStringLiteral("EdMargB"), QStringLiteral("CbDriverPrefersText")}));
    // Each folder button starts its dialog from its own edit's folder.
    QStringList starty;
    // The hook notes the start folder and answers with an empty string. The folder saved below is
    // still /srv/pdf, so an empty answer leaves the edit as it was.
    TFmQORUstawieniaWydrukow::UstawWyborKatalogu([&](const QString& start) {
        starty << start;
        return QString();
    });
    okno.SbPDFWewn->click();
    okno.SbPDFFolder->click();
    EXPECT_EQ(starty, (QStringList{QStringLiteral("/srv/pdf"), okno.EdPDFFolder->text()}));
    TFmQORUstawieniaWydrukow::UstawWyborKatalogu({});
    // No modal loop runs here, so the click only has to give the result 1, and the test calls
    // Zapisz itself.
    EXPECT_TRUE(Przycisk(okno, "OK").DoClick());
    EXPECT_EQ(okno.PodajWynikModalny(), 1);
    okno.Zapisz();
    EXPECT_EQ(Modul->Drukarka.DeadMargin(0), 60);
    EXPECT_EQ(Modul->Drukarka.DeadMargin(2), 39);
    EXPECT_EQ(Modul->Drukarka.TextHeight(), 10);
    EXPECT_EQ(Modul->Drukarka.MinPageCountToQuery(), 1);
    // Saving stores the name as the list spells it, not as it was read from the settings.
    EXPECT_EQ(Modul->NazwaDrukarki, QStringLiteral(" Laser A4 "));
    EXPECT_EQ(Modul->NazwaDrukarkiPDF, QStringLiteral("PDF Writer"));
    auto zapisane = Ustawienia::Uzytkownika();
    EXPECT_EQ(zapisane->value(QStringLiteral("Wydruki/PortName")).toString(), QString());
    EXPECT_EQ(zapisane->value(QStringLiteral("Wydruki/DeadMarginRight")).toInt(), 39);
    EXPECT_EQ(zapisane->value(QStringLiteral("Wydruki/PDFWewnFolder")).toString(),
              QStringLiteral("/srv/pdf"));
}

TEST_F(DrukarkaTest, SettingsDialogWithoutPrintersStaysOpenAndCancelWritesNothing)
{
    QStringList komunikaty;
    // The former handler is kept so that the last line of the test can put it back. The new one
    // writes into a local list and must not stay installed.
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& t, const QString&, int) {
        komunikaty << t;
        return 1;
    });
    Drukarki->FIstnieje = false;
    {
        TFmQORUstawieniaWydrukow okno(nullptr, *Modul);
        okno.Wczytaj();
        EXPECT_FALSE(okno.CbDriver->isEnabled());
        // With no printer present OK is refused: the click gives false and the result stays 0,
        // which keeps the dialog open.
        EXPECT_FALSE(Przycisk(okno, "OK").DoClick());
        EXPECT_EQ(okno.PodajWynikModalny(), 0);
        EXPECT_EQ(komunikaty, QStringList{QStringLiteral(
                                  "Nie można zapisać konfiguracji, brak dostępnych drukarek w systemie!")});
    }
    Drukarki->FIstnieje = true;

    // A printer set-up confirmed, then Esc: nothing saved, the answer still true.
    TFmQORUstawieniaWydrukow::UstawUstawienieDrukarki([](int& indeks) {
        indeks = 2;
        return true;
    });
    // The timer has to be queued before EdytujUstawieniaWydrukow blocks in the dialog's event
    // loop. It fires inside that loop, finds the visible dialog and works it from there.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = dynamic_cast<TFmQORUstawieniaWydrukow*>(w); okno && okno->isVisible()) {
                // Entry 0 is chosen first, so the 2 seen after the click can only have come from
                // the hook.
                okno->CbDriver->setCurrentIndex(0);
                okno->SbMore->click();
                EXPECT_EQ(okno->CbDriver->currentIndex(), 2);
                Wpisz(*okno, okno->EdMargL, QStringLiteral("20"));
                okno->findChild<TMStatusButtonBar*>()->ButtonByName(QStringLiteral("Anuluj")).DoClick();
            }
    });
    EXPECT_TRUE(EdytujUstawieniaWydrukow(*Modul));
    // The margin of 20 typed before the cancel reaches neither the module nor the settings.
    EXPECT_EQ(Modul->Drukarka.DeadMargin(0), 0);
    EXPECT_FALSE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Wydruki/DeadMarginLeft")));
    TFmQORUstawieniaWydrukow::UstawUstawienieDrukarki({});
    TxTools::UstawObslugeMsgBox(poprzednia);
}

TEST_F(DrukarkaTest, TheScrollingTrackBarAndTheEnlargementStoreTheLowestValuesTheyOffer)
{
    struct Przypadek {
        int Zapisane, Pozycja;
    };
    // Beyond the ends the track bar shows its nearest end, and that end is what is stored; the fast end, 0,
    // is a position like any other.
    for (const Przypadek& p : {Przypadek{7, 4}, Przypadek{-2, 0}, Przypadek{0, 0}}) {
        SCOPED_TRACE(p.Zapisane);
        // The value goes straight into the settings, since a slider would cut 7 to its own range
        // before it could be stored. The module has to read it before the dialog is filled from
        // the module.
        Zapisz(false, QStringLiteral("Wydruki/ScrollDiv"), p.Zapisane);
        Modul->WczytajUstawienia();
        TFmQORUstawieniaWydrukow okno(nullptr, *Modul);
        okno.Wczytaj();
        EXPECT_EQ(okno.TbDiv->value(), p.Pozycja);
        okno.Zapisz();
        EXPECT_EQ(Ustawienia::Uzytkownika()->value(QStringLiteral("Wydruki/ScrollDiv")).toInt(), p.Pozycja);
    }
    // An enlargement of 0 % is one the edit takes: it is stored and shown again as typed.
    {
        TFmQORUstawieniaWydrukow okno(nullptr, *Modul);
        okno.Wczytaj();
        Wpisz(okno, okno.EdFactor, QStringLiteral("0"));
        okno.Zapisz();
    }
    // toInt() gives 0 for an absent key as well, so the second dialog below is what shows that 0
    // was kept and not replaced by a default.
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(QStringLiteral("Wydruki/Factor")).toInt(), 0);
    Modul->WczytajUstawienia();
    TFmQORUstawieniaWydrukow okno(nullptr, *Modul);
    okno.Wczytaj();
    EXPECT_EQ(okno.EdFactor->text(), QStringLiteral("0"));
}
