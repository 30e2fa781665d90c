/*
 * Measures laid-out windows against what their controls and cells need and reports each shortfall
 * as a gtest failure. SprawdzOknoModalne joins the parts: a timer catches the dialog inside its
 * own modal loop, runs the button bar and control checks on it and cancels it. PrzejdzZakladki
 * runs a check passed in on each visible page of a tab widget, and SprawdzKolumny serves lists and
 * grids on its own. The checks read the geometry of the moment, so the window must be laid out
 * before they are called.
 */
#include "tests/support/RozmiarOkna.h"

#include "framework/QORPrzerwanie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

void SprawdzPasekPrzyciskow(QWidget& okno)
{
    auto* pasek = okno.findChild<TMStatusButtonBar*>();
    // A window without the bar fails here, and only this function is left; its caller goes on.
    ASSERT_NE(pasek, nullptr);
    for (int i = 0; i < pasek->GetCount(); ++i) {
        TMStatusButton* b = pasek->GetButton(i);
        if (!b->isVisible())
            continue;
        // A button's own geometry is relative to its parent, so its corner is mapped to the window
        // before the two are compared.
        const QRect r(b->mapTo(&okno, QPoint(0, 0)), b->size());
        EXPECT_TRUE(okno.rect().contains(r)) << b->objectName().toStdString();
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
    }
}

namespace
{
// The path of names from the window down to the control, for the message of a failed check.
std::string Sciezka(const QWidget& okno, const QWidget& w)
{
    // A control without a name appears by its class. Parents without a name and Qt's internal ones
    // are left out, so the path may skip levels.
    QString s = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &okno; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            s = p->objectName() + u'/' + s;
    return s.toStdString();
}

bool Wewnetrzna(const QWidget& w)
{
    return w.objectName().startsWith(QLatin1String("qt_"));
}

// The viewport of a scroll area or an item view: what it holds is scrolled, not laid out inside it.
bool Widok(const QWidget& w)
{
    auto* obszar = qobject_cast<const QAbstractScrollArea*>(w.parentWidget());
    return obszar != nullptr && obszar->viewport() == &w;
}

// Inside a panel folded to nothing on purpose (a fixed height or width of 0): the window shows none of it.
bool WZwinietym(const QWidget& okno, const QWidget& w)
{
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &okno; p = p->parentWidget())
        if (p->maximumHeight() == 0 || p->maximumWidth() == 0)
            return true;
    return false;
}

// Parts that Qt's complex controls make for themselves, laid out by those controls.
bool CzescKontrolki(const QWidget& w)
{
    // The direct children of a scroll area (its viewport, its scroll bars) are placed by the area
    // and passed over. What lies in the viewport is still measured, although the viewport itself
    // has a "qt_" name: hence the exception for Widok.
    const QWidget* rodzic = w.parentWidget();
    return Wewnetrzna(w) || rodzic == nullptr || (Wewnetrzna(*rodzic) && !Widok(*rodzic)) ||
           qobject_cast<const QAbstractScrollArea*>(rodzic) != nullptr || rodzic->inherits("QComboBox") ||
           rodzic->inherits("QAbstractSpinBox") || rodzic->inherits("QTabBar");
}
} // namespace

int SprawdzKontrolki(QWidget& okno)
{
    int zmierzone = 0;
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        // isVisibleTo answers as if the window were shown, so a control counts even while the
        // window is not on screen. A child that is a window of its own has no place in this
        // layout.
        if (!w->isVisibleTo(&okno) || w->isWindow() || CzescKontrolki(*w) || WZwinietym(okno, *w))
            continue;
        // Counted before the text checks, so panels and empty labels add to the result too.
        ++zmierzone;
        const std::string nazwa = Sciezka(okno, *w);
        // Inside an item view or a scroll area only the content's own layout counts.
        if (!Widok(*w->parentWidget())) {
            // Both rectangles are in the parent's coordinates: a control at x 90 and 20 wide ends
            // at 110 and fails in a panel 100 wide.
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << nazwa << " leaves its panel: " << w->geometry().x() << "," << w->geometry().y() << " "
                << w->width() << "x" << w->height() << " in " << w->parentWidget()->width() << "x"
                << w->parentWidget()->height();
        }
        const QSize potrzeba = w->sizeHint();
        if (auto* etykieta = qobject_cast<QLabel*>(w)) {
            if (etykieta->text().isEmpty())
                continue;
            // A wrapped label may be narrower than its size hint as long as its height holds the
            // lines that its present width makes.
            if (etykieta->wordWrap()) {
                EXPECT_GE(etykieta->height(), etykieta->heightForWidth(etykieta->width())) << nazwa << " cut";
            } else {
                EXPECT_GE(etykieta->width(), potrzeba.width())
                    << nazwa << " cut: " << etykieta->text().toStdString();
                EXPECT_GE(etykieta->height(), etykieta->fontMetrics().height()) << nazwa << " cut";
            }
        } else if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
            // Check boxes and radio buttons are abstract buttons too, so this branch must stay
            // before the general one, which leaves the indicator out of the width.
            auto* b = static_cast<QAbstractButton*>(w);
            // A box narrowed to its square shows no text on purpose (a label beside it may show it).
            const int pole = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) + 4;
            // With an indicator 16 pixels wide, a box of up to 20 counts as narrowed, and one of
            // 21 must show its whole text.
            if (b->text().isEmpty() || b->width() <= pole)
                continue;
            EXPECT_GE(b->width(), potrzeba.width()) << nazwa << " cut: " << b->text().toStdString();
            EXPECT_GE(b->height(), b->fontMetrics().height()) << nazwa << " cut";
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            QString tekst = b->text();
            // The '&' marks the shortcut letter and is not drawn: "&Save" takes the width of
            // "Save".
            tekst.remove(u'&');
            // Only text and icon are counted, without the margins of the size hint, so a tight
            // button passes while its text fits.
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(tekst) +
                                      (b->icon().isNull() ? 0 : b->iconSize().width()))
                << nazwa << " cut: " << b->text().toStdString();
            EXPECT_GE(b->height(), b->fontMetrics().height()) << nazwa << " cut";
        }
    }
    return zmierzone;
}

int SprawdzKolumny(QAbstractItemView& widok)
{
    QHeaderView* naglowek = nullptr;
    // A grid draws its lines inside its cells.
    int linia = 0;
    if (auto* drzewo = qobject_cast<QTreeView*>(&widok)) {
        naglowek = drzewo->header();
    } else if (auto* siatka = qobject_cast<QTableView*>(&widok)) {
        naglowek = siatka->horizontalHeader();
        linia = siatka->showGrid() ? 1 : 0;
    }
    if (naglowek == nullptr) {
        ADD_FAILURE() << widok.objectName().toStdString() << " has no column header";
        return 0;
    }
    const std::string nazwa = widok.objectName().toStdString();
    // As the view draws its cells: in its font and style, one line each.
    QStyleOptionViewItem opcja;
    // Must come before the lines below: initFrom sets the font metrics from the viewport and would
    // overwrite those of the view's font.
    opcja.initFrom(widok.viewport());
    opcja.font = widok.font();
    opcja.fontMetrics = QFontMetrics(opcja.font);
    opcja.widget = &widok;
    opcja.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QAbstractItemModel* model = widok.model();
    int zmierzone = 0;
    for (int kolumna = 0; kolumna < model->columnCount(); ++kolumna) {
        if (naglowek->isSectionHidden(kolumna))
            continue;
        const int szerokosc = naglowek->sectionSize(kolumna);
        EXPECT_GE(szerokosc, naglowek->sectionSizeHint(kolumna))
            << nazwa
            << " header cut: " << model->headerData(kolumna, Qt::Horizontal).toString().toStdString();
        // Takes rows of the model's top level only; children of a tree's rows are not measured.
        for (int wiersz = 0; wiersz < model->rowCount(); ++wiersz) {
            const QModelIndex komorka = model->index(wiersz, kolumna);
            if (komorka.data().toString().isEmpty())
                continue;
            ++zmierzone;
            // The cell's own delegate says how wide it wants to be: a cell needing 80 in a grid
            // with lines drawn needs a column of 81.
            EXPECT_GE(szerokosc,
                      widok.itemDelegateForIndex(komorka)->sizeHint(opcja, komorka).width() + linia)
                << nazwa << " cut in column " << kolumna << ": " << komorka.data().toString().toStdString();
        }
    }
    // Hidden columns add nothing to the length. Columns of 120 and 90 make 210 and fail in a
    // viewport 200 wide.
    EXPECT_LE(naglowek->length(), widok.viewport()->width()) << nazwa << " needs scrolling sideways";
    return zmierzone;
}

void ZachowajZdjecie(QWidget& okno, const QString& nazwa)
{
    if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
        okno.grab().save(QDir(katalog).filePath(nazwa + QStringLiteral(".png")));
}

void PrzejdzZakladki(QWidget& okno, QTabWidget& zakladki, const QString& przedrostek,
                     void (*sprawdz)(QWidget& strona))
{
    const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART");
    for (int i = 0; i < zakladki.count(); ++i) {
        if (!zakladki.isTabVisible(i))
            continue;
        // The page is made current before the check, since the tab widget shows and lays out only
        // its current page. The last visible page stays current at the end.
        zakladki.setCurrentIndex(i);
        // The page's buttons change on the first pass; the bar lays them out again on the second.
        QApplication::processEvents();
        QApplication::processEvents();
        if (sprawdz)
            sprawdz(*zakladki.widget(i));
        if (!katalog.isEmpty())
            okno.grab().save(QDir(katalog).filePath(przedrostek + u'_' + zakladki.widget(i)->objectName() +
                                                    QStringLiteral(".png")));
    }
}

void SprawdzOknoModalne(const std::string& nazwa, const std::function<void()>& otworz,
                        const std::function<void(QDialog&)>& wOknie)
{
    SCOPED_TRACE(nazwa);
    bool pokazane = false;
    QTimer czekaj;
    czekaj.setInterval(5);
    QObject::connect(&czekaj, &QTimer::timeout, [&] {
        // Until the dialog is up, a tick finds no modal QDialog and leaves the work to the next
        // one, 5 ms later.
        auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (okno == nullptr)
            return;
        // Stopped before anything else: wOknie and processEvents can run the event loop, where
        // another tick would enter this handler again for the same dialog.
        czekaj.stop();
        pokazane = true;
        if (wOknie)
            wOknie(*okno);
        // Lets the layout follow what wOknie changed before the picture and the measuring.
        QApplication::processEvents();
        ZachowajZdjecie(*okno, QString::fromStdString(nazwa));
        SprawdzPasekPrzyciskow(*okno);
        SprawdzKontrolki(*okno);
        // Ends the dialog's modal loop, without which otworz would not return.
        okno->reject();
    });
    // Started before otworz, which blocks until the dialog closes; the ticks arrive through the
    // dialog's own event loop.
    czekaj.start();
    // Only EQORPrzerwanie, which a cancelled entry may raise, is swallowed; other exceptions reach
    // the test.
    try {
        otworz();
    } catch (const EQORPrzerwanie&) {
    }
    // Without this, an otworz that returns without showing a dialog would pass with nothing
    // checked.
    EXPECT_TRUE(pokazane);
}
