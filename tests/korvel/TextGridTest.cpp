// The text grid drawn offscreen: the colours a window gives for its cells, on the selected row too when the
// window asks for it, while other grids keep the style's highlight.

#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace TextGridTest_detail
{

TEST(TextGrid, KoloryZaznaczonegoWiersza)
{
    const QColor niebieski(0x00, 0x60, 0xA7), zolty(0xFF, 0xFF, 0xDF);
    for (const bool kolory : {false, true}) {
        QWidget okno;
        auto* naglowek = new TMHeader(&okno);
        naglowek->GetSections().Add(QStringLiteral("A"), QStringLiteral("A"), 80);
        naglowek->GetSections().Add(QStringLiteral("B"), QStringLiteral("B"), 80);
        auto* siatka = new TMTextGrid(&okno, naglowek, QStringLiteral("Siatka"));
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(naglowek);
        uklad->addWidget(siatka);
        // Column 0 of the current row blue, column 1 with nothing given; other rows yellow.
        siatka->OnGetColors = [siatka, niebieski, zolty](int c, int r, QColor& tlo, QColor&) {
            if (r != siatka->GetRow())
                tlo = zolty;
            else if (c == 0)
                tlo = niebieski;
        };
        siatka->SetRowCount(3);
        siatka->SetColorsOverSelection(kolory);
        okno.resize(240, 160);
        okno.show();
        siatka->SetCell(0, 1);
        QApplication::processEvents();
        const QImage obraz = siatka->viewport()->grab().toImage();
        const auto kolor = [&](int c, int r) {
            const QRect k = siatka->visualRect(siatka->model()->index(r, c));
            return QColor(obraz.pixel(k.center() + QPoint(k.width() / 4, 0)));
        };
        const QColor zaznaczenie = siatka->palette().color(
            siatka->isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
        const QColor tloSiatki = siatka->palette().color(QPalette::Base);
        EXPECT_EQ(kolor(0, 0), zolty) << kolory;
        EXPECT_EQ(kolor(1, 2), zolty) << kolory;
        // Without the option the style's highlight covers the row (the current cell has the focus tint too).
        if (kolory)
            EXPECT_EQ(kolor(0, 1), niebieski);
        EXPECT_EQ(kolor(1, 1), kolory ? tloSiatki : zaznaczenie) << kolory;
    }
}

} // namespace TextGridTest_detail
