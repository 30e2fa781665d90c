/*
 * Turns a field's text into lines and paints pictures and text lines into a cell of device pixels.
 * ComputeTrueLines works in the band's layout units or, in text mode, in characters, while
 * DrawPicture and DrawLines are static and take the cell, resolution and alignments as arguments.
 * Both drawing functions place things with Polozenie and key out one colour with
 * UczynPrzezroczystym.
 */
#include "platform/korvel/MPrintField.h"

#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintMetrics.h"
#include "platform/korvel/MPrintStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

QStringList TMPrintField::ComputeTrueLines(const TMPrintBand& band, bool textMode) const
{
    // The width belongs to the band's columns, so the same text can break differently in another
    // band or in text mode.
    const QRect prostokat = band.FieldRect(*this, textMode);
    return MPrintMetrics::Linie(Text, band.FindStyle(Style), prostokat.width(), WordWrap, textMode);
}

namespace
{
// Where a thing `size` long goes in [from, from + room): 0 at the start, 1 in the middle, 2 at the end.
int Polozenie(int from, int room, int size, int alignment)
{
    // With from 10 and room 100, a size of 40 starts at 40 in the middle and at 70 at the end. A
    // size of 120 starts at 0 or -10, so the callers have to cut off the overhang.
    if (alignment == 1)
        return from + (room - size) / 2;
    if (alignment == 2)
        return from + room - size;
    return from;
}

// The image must be in a 32-bit format, as its rows are read as QRgb. The comparison is exact and
// includes alpha, so a pixel that is merely close to the colour stays.
void UczynPrzezroczystym(QImage& obraz, QRgb kolor)
{
    for (int y = 0; y < obraz.height(); ++y) {
        QRgb* linia = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        for (int x = 0; x < obraz.width(); ++x)
            if (linia[x] == kolor)
                linia[x] = 0;
    }
}
} // namespace

void TMPrintField::DrawPicture(QPainter& canvas, const QRect& cell, const QImage& picture, double scale,
                               int alignment, int verticalAlignment, const QColor& background,
                               int xResolution, int yResolution)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0 || cell.isEmpty())
        return;
    // Pixels per inch, taken from the caller's scale, then from the picture's own resolution, then
    // 96. A picture of 3780 dots per metre gives about 96.
    const double naCalX = scale > 0                     ? scale
                          : picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254
                                                        : 96;
    const double naCalY = scale > 0                     ? scale
                          : picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() * 0.0254
                                                        : 96;
    // A picture 192 pixels wide at 96 per inch takes 600 pixels on a 300 dpi device. The lower
    // bound of 1 keeps a tiny picture from rounding away to nothing.
    const int szer = std::max(1, int(std::lround(picture.width() * xResolution / naCalX)));
    const int wys = std::max(1, int(std::lround(picture.height() * yResolution / naCalY)));
    const QRect miejsce(Polozenie(cell.left(), cell.width(), szer, alignment),
                        Polozenie(cell.top(), cell.height(), wys, verticalAlignment), szer, wys);
    // The bitmap covers just the visible part, so a picture scaled far beyond the cell needs no
    // more memory than the cell.
    const QRect wyciety = miejsce.intersected(cell);
    if (wyciety.isEmpty())
        return;
    QImage obraz = picture.convertToFormat(QImage::Format_ARGB32);
    if (!picture.hasAlphaChannel()) {
        // A plain bitmap says what is see-through by the colour of its bottom-left pixel.
        UczynPrzezroczystym(obraz, obraz.pixel(0, obraz.height() - 1));
    }
    QImage bitmapa(wyciety.size(), QImage::Format_ARGB32);
    // See-through pixels of the picture show this colour, not what the canvas already held there.
    bitmapa.fill(background.isValid() ? background : QColor(Qt::white));
    {
        QPainter p(&bitmapa);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The offset is zero or negative: a picture that starts 20 pixels left of the cell is
        // drawn at -20 and the bitmap's edge cuts it.
        p.drawImage(QRect(miejsce.topLeft() - wyciety.topLeft(), miejsce.size()), obraz);
    }
    canvas.drawImage(wyciety.topLeft(), bitmapa);
}

void TMPrintField::DrawLines(QPainter& canvas, const QRect& cell, int left, const QStringList& lines,
                             const TMPrintStyle& style, int alignment, int verticalAlignment, int xResolution,
                             bool throughBitmap)
{
    if (lines.isEmpty())
        return;
    // Measured for the canvas's own device, so the sizes below are in the same pixels as the cell.
    const QFontMetrics miara(canvas.font(), canvas.device());
    const int szerX = std::max(1, miara.horizontalAdvance(QLatin1Char('x')));
    const int wysokoscLinii = std::max(1, miara.height());
    // A line height of 20 with spacing 1.5 steps by 30, and three lines then take 20 + 2 * 30 =
    // 80. A negative spacing is held at a step of 0.
    const int krok = std::max(0, int(std::lround(wysokoscLinii * style.Spacing)));
    const int wysokoscTekstu = wysokoscLinii + krok * int(lines.size() - 1);
    const double mm = xResolution / 254.0;
    // A side of Margins that is not negative counts widths of "x" (left, right) or line heights
    // (top, bottom); a negative one falls back to Margin in tenths of a millimetre. At 254 dpi a
    // Margin of 10 is 10 pixels, at 508 dpi 20.
    const int marginy[4] = {
        int(std::lround(style.Margins[0] >= 0 ? style.Margins[0] * szerX : style.Margin * mm)),
        int(std::lround(style.Margins[1] >= 0 ? style.Margins[1] * wysokoscLinii : style.Margin * mm)),
        int(std::lround(style.Margins[2] >= 0 ? style.Margins[2] * szerX : style.Margin * mm)),
        int(std::lround(style.Margins[3] >= 0 ? style.Margins[3] * wysokoscLinii : style.Margin * mm))};
    const QRect obszar(QPoint(left + marginy[0], cell.top() + marginy[1]),
                       QPoint(cell.right() - marginy[2], cell.bottom() - marginy[3]));
    const double skok = style.Pitch > 0 ? style.Pitch * mm : 0;
    int gora = Polozenie(obszar.top(), obszar.height(), wysokoscTekstu, verticalAlignment);
    for (const QString& linia : lines) {
        const int szer = skok > 0 ? int(std::ceil(linia.size() * skok)) : miara.horizontalAdvance(linia);
        const int lewo = Polozenie(obszar.left(), obszar.width(), szer, alignment);
        const QRect miejsce(lewo, gora, std::max(1, szer), wysokoscLinii);
        // Advanced before the visibility test, so a skipped line still takes up its room.
        gora += krok;
        if (!miejsce.intersects(cell))
            continue;
        const auto pisz = [&](QPainter& p, int x, int y) {
            if (skok <= 0) {
                p.drawText(QRect(x, y, std::max(1, szer), wysokoscLinii), Qt::AlignLeft | Qt::AlignTop,
                           linia);
                return;
            }
            // Each position is rounded from the line's start, so the error does not add up: with a
            // step of 11.8 the character at index 10 stands at 118, not at 120. The box is wider
            // than the step so that a broad glyph is not cut.
            for (int i = 0; i < linia.size(); ++i)
                p.drawText(
                    QRect(x + int(std::lround(i * skok)), y, int(std::ceil(skok)) + szerX, wysokoscLinii),
                    Qt::AlignLeft | Qt::AlignTop, linia.mid(i, 1));
        };
        canvas.save();
        // A clip that the caller has set is narrowed, not replaced; restore() brings it back after
        // the line.
        canvas.setClipRect(cell, canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        if (throughBitmap) {
            // White is see-through, unless the text itself is white.
            const bool biala = canvas.pen().color() == QColor(Qt::white);
            QImage bitmapa(cell.width(), wysokoscLinii, QImage::Format_ARGB32);
            // White text needs another ground, since the ground's colour is what gets keyed out
            // below.
            bitmapa.fill(biala ? Qt::black : Qt::white);
            {
                QPainter p(&bitmapa);
                p.setFont(canvas.font());
                p.setPen(canvas.pen());
                // The bitmap begins at the cell's left edge, so the text's position is made
                // relative to it.
                pisz(p, lewo - cell.left(), 0);
            }
            UczynPrzezroczystym(bitmapa, biala ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            canvas.drawImage(QPoint(cell.left(), miejsce.top()), bitmapa);
        } else {
            pisz(canvas, lewo, miejsce.top());
        }
        canvas.restore();
    }
}
