// Every kind of grid that takes typed text, offscreen: keys typed on a cell that takes none never reach
// another row. A view's own search by the typed key would move the cursor to the row whose text begins with
// it, and the next key would open that row's editor over its stored value. In the text grid a window's moves
// may give the typed key a cell of the same row (an adding row's one text cell), which takes the keys whole.

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/SiatkaEdytowalna.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// A grid of two rows in a window: the first holds "15" where the keys would go over it, the second has the
// cursor on a cell that takes no typing. `wartosc` gives what the first row holds after the keys; `wpisany`
// what the second row took, where it takes the keys in another cell.
struct TSiatka {
    const char* Rodzaj;
    std::function<QWidget*(QWidget&)> Utworz;
    std::function<QString()> Wartosc;
    std::function<QString()> Wpisany = [] { return QString(); };
    QString Oczekiwany = {};
};

TEST(KlawiszBezEdytora, KeysOnACellThatTakesNoneReachNoOtherRow)
{
    QStringList teksty;
    QString wpisany;
    TMConfig cfg(QStringLiteral("KlawiszBezEdytora"));
    QStandardItemModel model;
    TMHeader* naglowek = nullptr;
    const auto tekstowa = [&](bool nawigacja) {
        return [&, nawigacja](QWidget& okno) -> QWidget* {
            teksty = {QStringLiteral("15"), QStringLiteral("<nowy>")};
            wpisany.clear();
            naglowek = new TMHeader(&okno);
            naglowek->GetSections().Add(QStringLiteral("Tekst"), QStringLiteral("Tekst"), 80);
            naglowek->GetSections().Add(QStringLiteral("Liczba"), QStringLiteral("Liczba"), 80);
            auto* g = new TMTextGrid(&okno, naglowek, QStringLiteral("Siatka"));
            // Column 1 holds the same text, so that a search in either column finds the first row.
            g->OnGetText = [&](int, int r, QString& t) { t = teksty[r]; };
            g->OnGetEditText = g->OnGetText;
            g->OnGetEditStyle = [](int c, int r) {
                return r == 1 && c == 1 ? TMTextGrid::esNone : TMTextGrid::esSimple;
            };
            g->OnAcceptText = [&](int c, int r, const QString& t, int) {
                if (r == 1)
                    wpisany = QString::number(c) + u':' + t;
                else
                    teksty[r] = t;
            };
            if (nawigacja)
                g->OnNavigation = [](int& c, int& r) {
                    if (r == 1)
                        c = 0;
                };
            g->SetRowCount(2);
            g->SetCell(1, 1);
            return g;
        };
    };
    const TSiatka siatki[] = {
        {"text grid", tekstowa(false), [&] { return teksty[0]; }},
        {"text grid whose window moves the key to the row's text cell", tekstowa(true),
         [&] { return teksty[0]; }, [&] { return wpisany; }, QStringLiteral("0:17")},
        {"editable table view",
         [&](QWidget& okno) -> QWidget* {
             model.clear();
             auto* pierwszy = new QStandardItem(QStringLiteral("15"));
             auto* drugi = new QStandardItem(QStringLiteral("<nowy>"));
             drugi->setEditable(false);
             model.appendRow(pierwszy);
             model.appendRow(drugi);
             auto* g = new TSiatkaEdytowalna(&okno);
             g->setModel(&model);
             g->setEditTriggers(QAbstractItemView::AnyKeyPressed);
             g->setCurrentIndex(model.index(1, 0));
             return g;
         },
         [&] { return model.item(0)->text(); }},
        {"parameter grid",
         [&](QWidget& okno) -> QWidget* {
             cfg.AddParam(QStringLiteral("15"), QStringLiteral("15"))->SetTitle(QStringLiteral("15"));
             TMCfgParam* zablokowany = cfg.AddParam(QStringLiteral("Zablokowany"), QStringLiteral("1"));
             zablokowany->SetTitle(QStringLiteral("Zablokowany"));
             zablokowany->SetAllowEdit(false);
             auto* g = new TMCfgGrid(&okno);
             g->SetConfig(&cfg);
             g->setCurrentCell(1, 0);
             return g;
         },
         [&] { return cfg.FindParam(QStringLiteral("15"))->GetValue(); }},
    };
    for (const TSiatka& s : siatki) {
        SCOPED_TRACE(s.Rodzaj);
        naglowek = nullptr;
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        QWidget* g = s.Utworz(okno);
        if (naglowek != nullptr && naglowek->parentWidget() == &okno)
            uklad->addWidget(naglowek);
        uklad->addWidget(g);
        okno.resize(300, 200);
        okno.show();
        QApplication::setActiveWindow(&okno);
        g->setFocus();
        QApplication::processEvents();
        for (const char* klawisz : {"1", "7"})
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(klawisz));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(s.Wartosc(), QStringLiteral("15"));
        EXPECT_EQ(s.Wpisany(), s.Oczekiwany);
    }
}

} // namespace
