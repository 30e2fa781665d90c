#pragma once

#include <QColor>
#include <QString>

// How a field's text looks: font, emphasis, alignment and the inner margin, in tenths of a millimetre.
class TMPrintStyle
{
public:
    QString Name;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 9; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    // The window system's colour value of the text: red in the low byte; 0 is black.
    int Color = 0;
    // 0 left, 1 centre, 2 right.
    int Alignment = 0;
    int Margin = 5;
    // Above 0 every character takes this width (tenths of a millimetre, like every length here).
    double Pitch = 0;
    // The step from line to line as a share of the line height.
    double Spacing = 1.0;
    // Inner margins left, top, right, bottom in widths of "x" (sides) and line heights (top and bottom);
    // below 0 the side takes Margin.
    double Margins[4] = {-1, -1, -1, -1};
    // Lines written through a bitmap in output kind 2, for devices that cannot place a font's glyphs.
    bool BitmapText = false;

    void SetFont(const QString& name, double size)
    {
        FontName = name;
        FontSize = size;
    }
    void SetBold(bool value) { Bold = value; }
    void SetItalic(bool value) { Italic = value; }
    void SetUnderline(bool value) { Underline = value; }
    void SetStrikeOut(bool value) { StrikeOut = value; }
    void SetColor(int value) { Color = value; }
    QColor GetQColor() const { return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF); }
    void SetMargin(int value) { Margin = value; }
    int GetMargin() const { return Margin; }
    void SetSpacing(double value) { Spacing = value; }
    void SetMargins(double left, double top, double right, double bottom)
    {
        Margins[0] = left;
        Margins[1] = top;
        Margins[2] = right;
        Margins[3] = bottom;
    }
    // Whether the text is laid out line by line (spacing, pitch or margins in letters asked for).
    bool LaidOutByLines() const
    {
        return Pitch > 0 || Spacing != 1.0 || Margins[0] >= 0 || Margins[1] >= 0 || Margins[2] >= 0 ||
               Margins[3] >= 0;
    }
};
