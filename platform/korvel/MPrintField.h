#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class TMPrintBand;
class TMPrintStyle;

// A text placed in a band over a range of its columns and rows.
class TMPrintField
{
public:
    QString Name;
    QString Column; // first column
    int ColumnSpan = 1;
    QString Row; // first row
    int RowSpan = 1;
    QString Style;
    QString Text;
    bool WordWrap = false;
    // Frames per side: 0 left, 1 top, 2 right, 3 bottom.
    bool Frames[4] = {false, false, false, false};
    // Widths of the frames, same sides; 0 gives a side that Frames sets the width 1.
    int FrameWidths[4] = {0, 0, 0, 0};
    QColor FrameColor; // invalid: black
    QColor Fill;       // invalid: none
    // 0 left, 1 centre, 2 right; -1 takes the style's.
    int Alignment = -1;
    // 0 top, 1 middle, 2 bottom.
    int VerticalAlignment = 0;
    // Drawn behind the text, placed by the alignments and cut to the field; a picture without an alpha
    // channel takes its bottom-left colour as transparent.
    QImage Picture;
    // The picture's pixels per inch; 0 takes the picture's own.
    double PictureScale = 0;
    // Drawn by the band's owner-draw handler in place of the text.
    bool OwnerDraw = false;

    void SetText(const QString& value) { Text = value; }
    void SetFrame(int side, bool value)
    {
        if (side >= 0 && side < 4)
            Frames[side] = value;
    }
    void SetFill(const QColor& value) { Fill = value; }
    int FrameWidth(int side) const
    {
        if (side < 0 || side >= 4)
            return 0;
        return FrameWidths[side] > 0 ? FrameWidths[side] : Frames[side] ? 1 : 0;
    }
    QString GetLines() const { return Text; }
    // The lines the text takes in the field's width as the band lays it out (tenths of a millimetre), or
    // in characters in text mode.
    QStringList ComputeTrueLines(const TMPrintBand& band, bool textMode) const;

    // Draws the picture into the cell (device pixels) through a bitmap on the background (white when none).
    static void DrawPicture(QPainter& canvas, const QRect& cell, const QImage& picture, double scale,
                            int alignment, int verticalAlignment, const QColor& background, int xResolution,
                            int yResolution);
    // Writes the lines with the canvas's font into the cell from `left` on, by the style's margins, spacing
    // and pitch and the alignments, each line clipped to the cell; `throughBitmap` writes each line into a
    // bitmap first.
    static void DrawLines(QPainter& canvas, const QRect& cell, int left, const QStringList& lines,
                          const TMPrintStyle& style, int alignment, int verticalAlignment, int xResolution,
                          bool throughBitmap);
};
