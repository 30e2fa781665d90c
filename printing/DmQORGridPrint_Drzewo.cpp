/*
 * Draws one cell of a grid print whose text begins with tree codes. RysujPoleDrzewa scales the
 * cell to device pixels, then paints fill, picture and frame sides before it splits the text at
 * the first "_". The part before it is drawn as connecting lines and triangles, and the rest goes
 * to DrawLines, starting at the x offset the codes have used up. Fill and frame need no style, but
 * the text part stops without one, since UstawCzcionkePola builds its font from the style.
 */
#include "printing/DmQORGridPrint.h"

#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintField.h"
#include "platform/korvel/MPrintStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStringList>

QFont TDmQORGridPrint::UstawCzcionkePola(int dpiY, const TMPrintStyle& styl)
{
    QFont czcionka(styl.FontName.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("MS Sans Serif")
                       : styl.FontName);
    // Points become pixels at 72 to the inch: 9 points at 300 dpi give 37. The lower bound of 1
    // matters because Qt refuses a pixel size of zero or less.
    czcionka.setPixelSize(std::max(1, int(styl.FontSize * dpiY / 72)));
    czcionka.setBold(styl.Bold);
    czcionka.setItalic(styl.Italic);
    czcionka.setUnderline(styl.Underline);
    czcionka.setStrikeOut(styl.StrikeOut);
    return czcionka;
}

void TDmQORGridPrint::RysujPoleDrzewa(const TMPrintBand& pasmo, TMPrintField& pole, const QRect& obciecie,
                                      int rodzajWyjscia, int dpiX, int dpiY, const QRect& prostokat,
                                      QPainter& plotno)
{
    // 254 units make one inch, so a unit is a tenth of a millimetre: 100 units at 300 dpi give
    // pixel 118. Both corners are scaled, not the size, so cells that share an edge round to the
    // same pixel.
    const QRect komorka(QPoint(prostokat.left() * dpiX / 254, prostokat.top() * dpiY / 254),
                        QPoint(prostokat.right() * dpiX / 254, prostokat.bottom() * dpiY / 254));
    // The given clip wins, then the painter's own, and with neither the cell stands for itself, so
    // the intersection test below cannot reject it.
    const QRect przyciecie =
        obciecie.isValid()     ? QRect(QPoint(obciecie.left() * dpiX / 254, obciecie.top() * dpiY / 254),
                                       QPoint(obciecie.right() * dpiX / 254, obciecie.bottom() * dpiY / 254))
        : plotno.hasClipping() ? plotno.clipBoundingRect().toAlignedRect()
                               : komorka;
    if (komorka.width() <= 0 || komorka.height() <= 0 || !komorka.intersects(przyciecie))
        return;
    if (pole.Fill.isValid())
        plotno.fillRect(komorka, pole.Fill);
    const TMPrintStyle* styl = pasmo.FindStyle(pole.Style);
    // A negative alignment in the field means "not set" and falls back to the style, then to 0.
    const int wyrownanie = pole.Alignment >= 0 ? pole.Alignment : styl ? styl->Alignment : 0;
    TMPrintField::DrawPicture(plotno, komorka, pole.Picture, pole.PictureScale, wyrownanie,
                              pole.VerticalAlignment, pole.Fill, dpiX, dpiY);

    // A frame is as thick as the outer column or row it lies on.
    const int kolumna = pasmo.ColumnIndex(pole.Column);
    const int wiersz = pasmo.RowIndex(pole.Row);
    // Sides are numbered 0 left, 1 top, 2 right, 3 bottom; right and bottom measure the last
    // column or row of the span. A 3 unit column at 72 dpi rounds to 0 pixels: output kinds 2 and
    // 3 then drop that side, the others still draw one pixel. The cap keeps a bar inside its cell.
    const auto grubosc = [&](int bok) {
        int jednostek = 0;
        if (bok == 0 && kolumna >= 0)
            jednostek = pasmo.Column(kolumna).GetRealWidth() * dpiX / 254;
        else if (bok == 2 && kolumna >= 0 && kolumna + pole.ColumnSpan - 1 < pasmo.ColumnCount())
            jednostek = pasmo.Column(kolumna + pole.ColumnSpan - 1).GetRealWidth() * dpiX / 254;
        else if (bok == 1 && wiersz >= 0)
            jednostek = pasmo.Row(wiersz).GetRealHeight() * dpiY / 254;
        else if (bok == 3 && wiersz >= 0 && wiersz + pole.RowSpan - 1 < pasmo.RowCount())
            jednostek = pasmo.Row(wiersz + pole.RowSpan - 1).GetRealHeight() * dpiY / 254;
        jednostek = std::min(jednostek, bok % 2 == 0 ? komorka.width() : komorka.height());
        return rodzajWyjscia == 2 || rodzajWyjscia == 3 ? jednostek : std::max(1, jednostek);
    };
    const QColor kolorRamki = pole.FrameColor.isValid() ? pole.FrameColor : QColor(Qt::black);
    for (int bok = 0; bok < 4; ++bok) {
        if (pole.FrameWidth(bok) <= 0)
            continue;
        const int g = grubosc(bok);
        if (g <= 0)
            continue;
        const QRect pasek = bok == 0   ? QRect(komorka.left(), komorka.top(), g, komorka.height())
                            : bok == 1 ? QRect(komorka.left(), komorka.top(), komorka.width(), g)
                            : bok == 2 ? QRect(komorka.right() - g + 1, komorka.top(), g, komorka.height())
                                       : QRect(komorka.left(), komorka.bottom() - g + 1, komorka.width(), g);
        plotno.fillRect(pasek, kolorRamki);
    }

    // Wrapping needs the real column and row; when either index is negative the text is split at
    // its own line breaks instead.
    QStringList linie = kolumna >= 0 && wiersz >= 0 ? pole.ComputeTrueLines(pasmo, false)
                                                    : pole.GetLines().split(QLatin1Char('\n'));
    if (!styl || pole.GetLines().isEmpty() || linie.isEmpty())
        return;

    // The tree codes run up to the first "_", over as many lines as they wrapped onto; a text without "_" is
    // all codes and is printed as well.
    QString kody;
    int z = 0;
    for (; z < linie.size(); ++z) {
        const int podkreslnik = int(linie[z].indexOf(QLatin1Char('_')));
        if (podkreslnik < 0) {
            kody += linie[z];
            continue;
        }
        // The "_" stays in the codes, where it matches no branch of the drawing loop. "11" and
        // "2_Abc" on two lines give the codes "112_" and leave "Abc" as the first line to print.
        kody += linie[z].left(podkreslnik + 1);
        linie[z] = linie[z].mid(podkreslnik + 1);
        break;
    }
    if (z < linie.size())
        linie = linie.mid(z);

    plotno.setBrush(Qt::NoBrush);
    plotno.setFont(UstawCzcionkePola(dpiY, *styl));
    const QFontMetrics miara(plotno.font(), plotno.device());
    // The unit of all tree measures is a fifth of the width of "x", so the tree grows with the
    // font and is never zero.
    const double e = std::max(1, miara.horizontalAdvance(QLatin1Char('x'))) / 5.0;

    const int srodek = komorka.top() + komorka.height() / 2;
    double p = 2 * e;
    for (int i = 0; i < kody.size(); ++i) {
        const QChar kod = kody[i];
        // A triangle code belongs to the line code before it, so that line leaves out its
        // horizontal branch.
        const QChar nastepny = i + 1 < kody.size() ? kody[i + 1] : QChar();
        const bool galaz = nastepny != u'4' && nastepny != u'5';
        if (kod == u'0') {
            p += 8 * e;
        } else if (kod == u'1' || kod == u'2' || kod == u'3') {
            // With e = 1 and the code "1" first, p is 2: the vertical line stands at left + 4, the
            // branch runs to left + 8, and p moves on to 10. Code 2 stops at the middle of the
            // cell; code 3 has no branch.
            const int x = int(komorka.left() + p + 2 * e);
            plotno.drawLine(x, komorka.top(), x, kod == u'2' ? srodek : komorka.bottom());
            if (kod != u'3' && galaz)
                plotno.drawLine(x, srodek, int(x + 4 * e), srodek);
            p += 8 * e;
        } else if (kod == u'4' || kod == u'5') {
            // Only the outline: the brush stays clear, as for the whole text part of the cell.
            plotno.save();
            plotno.setPen(QPen(Qt::black));
            // p has already passed the preceding code, so 7e is taken back to reach its line; p
            // itself does not move here.
            const double c = komorka.left() + p - 7 * e;
            QPolygon trojkat;
            if (kod == u'5')
                trojkat << QPoint(int(c - 4 * e), int(srodek + 4 * e))
                        << QPoint(int(c + 4 * e), int(srodek + 4 * e))
                        << QPoint(int(c + 4 * e), int(srodek - 4 * e));
            else
                trojkat << QPoint(int(c - 2 * e), int(srodek + 6 * e)) << QPoint(int(c + 4 * e), srodek)
                        << QPoint(int(c - 2 * e), int(srodek - 6 * e));
            plotno.drawPolygon(trojkat);
            plotno.restore();
        }
    }

    TMPrintField::DrawLines(plotno, komorka, int(komorka.left() + p), linie, *styl, wyrownanie,
                            pole.VerticalAlignment, dpiX, rodzajWyjscia == 2 && styl->BitmapText);
}
