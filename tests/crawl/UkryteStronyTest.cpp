// The crawl's seed, loaded and opened as the program does it: on every card of a stored record and of a new
// one, a page its window hides (a right not held, a box not ticked, a kind not chosen) never shows to be
// typed into, as the card opens and after each of its check boxes is clicked either way: neither the tab
// bar's own steps (the arrows on the focused bar, the mouse wheel over it) nor asking for the page by name
// make it the one shown. Both engines, offscreen.

#include "framework/ui/FmQORWDDlgBase.h"
#include "tests/crawl/KartyZasiewuCrawl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace
{

using BudowyModulow::Nazwa;

class UkryteStrony : public TKartyZasiewuCrawl
{
protected:
    // The wheel turned once over the tab bar, as a clerk scrolls over the tabs.
    static void Kolko(QTabBar& pasek, int kat)
    {
        const QPointF punkt = pasek.tabRect(pasek.currentIndex()).center();
        QWheelEvent kolko(punkt, pasek.mapToGlobal(punkt), QPoint(), QPoint(0, kat), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&pasek, &kolko);
        QApplication::processEvents();
    }

    // Every page control of the card in its state now: from each shown page, each step of the tab bar and
    // each hidden page asked for by name leave a shown page in front, so no field of a hidden one shows to
    // be typed into. Gives the hidden pages met, by their names.
    std::set<std::string> Sprawdz(QWidget& karta, const std::string& stan)
    {
        std::set<std::string> ukryte;
        const char* jak[] = {"Right",          "Left",         "End",          "Home",
                             "the wheel down", "the wheel up", "asking for it"};
        for (QTabWidget* strony : karta.findChildren<QTabWidget*>()) {
            if (strony->window() != &karta || !strony->isVisible())
                continue;
            QList<int> schowane;
            for (int i = 0; i < strony->count(); ++i)
                if (!strony->isTabVisible(i)) {
                    schowane << i;
                    ukryte.insert(Nazwa(typeid(karta)) + "|" + strony->widget(i)->objectName().toStdString());
                }
            // The same pages shown and hidden on a card of the same kind step alike: stepped once.
            QString uklad = strony->objectName();
            for (int i = 0; i < strony->count(); ++i)
                uklad += strony->isTabVisible(i) ? u'1' : u'0';
            if (schowane.isEmpty() || !FSprawdzone.insert(Nazwa(typeid(karta)) + uklad.toStdString()).second)
                continue;
            const int poczatkowa = strony->currentIndex();
            QTabBar* pasek = strony->tabBar();
            for (int i = 0; i < strony->count(); ++i) {
                if (!strony->isTabVisible(i))
                    continue;
                for (int krok = 0; krok < 6 + int(schowane.size()); ++krok) {
                    strony->setCurrentIndex(i);
                    QApplication::processEvents();
                    if (krok >= 6) {
                        strony->setCurrentIndex(schowane[krok - 6]);
                    } else if (!pasek->isVisible()) {
                        continue;
                    } else if (krok < 4) {
                        pasek->setFocus(Qt::TabFocusReason);
                        const Qt::Key klawisz[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home};
                        QTest::keyClick(pasek, klawisz[krok]);
                    } else {
                        Kolko(*pasek, krok == 4 ? -120 : 120);
                    }
                    QApplication::processEvents();
                    const int teraz = strony->currentIndex();
                    EXPECT_TRUE(strony->isTabVisible(teraz) && strony->widget(teraz)->isVisible())
                        << stan << ": " << jak[std::min(krok, 6)] << " on the tabs of "
                        << strony->objectName().toStdString() << " from "
                        << strony->widget(i)->objectName().toStdString() << " shows the hidden page "
                        << strony->widget(teraz)->objectName().toStdString();
                }
            }
            if (poczatkowa >= 0 && strony->isTabVisible(poczatkowa))
                strony->setCurrentIndex(poczatkowa);
        }
        return ukryte;
    }

    // The cards' kinds and the layouts of their pages already stepped through.
    std::set<std::string> FSprawdzone;
};

TRELVO_NA_OBU_SILNIKACH(UkryteStrony);

// Each card of the table as it opens and after each of its check boxes was clicked, and clicked back.
TEST_P(UkryteStrony, APageTheCardHidesNeverShowsToBeTypedInto)
{
    std::set<std::string> ukryte;
    int pokazane = 0;
    int klikniete = 0;
    // A window a box opens (a question, a chooser) is left with Esc, as a clerk who only looks leaves it.
    QPointer<QWidget> karta;
    QTimer zamykaj;
    zamykaj.setInterval(5);
    QObject::connect(&zamykaj, &QTimer::timeout, [&karta] {
        auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (okno == nullptr || karta == nullptr || okno == karta)
            return;
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus != nullptr && okno->isAncestorOf(fokus) ? fokus : okno, Qt::Key_Escape);
        if (okno->isVisible())
            okno->reject();
    });
    for (TKartaZasiewu& k : KartyZasiewu()) {
        SCOPED_TRACE(k.Nazwa);
        QStringList przed;
        const bool pokazana = WKarcie(
            [&] { k.Rekord->Edytuj(); },
            [&](TFmQORWDDlgBase& okno) {
                karta = &okno;
                zamykaj.start();
                const std::string klasa = Nazwa(typeid(okno));
                ukryte.merge(Sprawdz(okno, klasa + " as it opens"));
                for (QCheckBox* pole : okno.findChildren<QCheckBox*>()) {
                    for (int raz = 0; raz < 2; ++raz) {
                        if (!okno.isVisible() || !pole->isVisible() || !pole->isEnabled())
                            break;
                        pole->click();
                        QApplication::processEvents();
                        ++klikniete;
                        ukryte.merge(Sprawdz(okno, klasa + " after " + pole->objectName().toStdString() +
                                                       (raz == 0 ? " clicked" : " clicked back")));
                    }
                }
                zamykaj.stop();
                Odpowiedz = TxTools::idYes;
                okno.activateWindow();
                Klawisz(okno, Qt::Key_Escape);
                if (okno.isVisible())
                    okno.QDialog::done(2);
            },
            przed);
        EXPECT_TRUE(pokazana) << "the card did not show";
        pokazane += pokazana;
    }
    // The user card hides its till page from a user without the till right: a table that met no hidden
    // page would prove nothing.
    EXPECT_TRUE(ukryte.count("TFmQORFormularzUzytkownika|TsKasy"));
    std::cout << pokazane << " cards, " << klikniete << " boxes clicked, " << ukryte.size()
              << " hidden pages:";
    for (const std::string& u : ukryte)
        std::cout << " " << u;
    std::cout << std::endl;
}

} // namespace
