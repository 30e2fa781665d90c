#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class TMPrintBand;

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
    QColor Fill; // invalid: none
    // 0 left, 1 centre, 2 right; -1 takes the style's.
    int Alignment = -1;
    // Drawn by the band's owner-draw handler in place of the text.
    bool OwnerDraw = false;

    void SetText(const QString& value) { Text = value; }
    void SetFrame(int side, bool value)
    {
        if (side >= 0 && side < 4)
            Frames[side] = value;
    }
    void SetFill(const QColor& value) { Fill = value; }
    QString GetLines() const { return Text; }
    // The lines the text takes in the field's width as the band lays it out (tenths of a millimetre), or
    // in characters in text mode.
    QStringList ComputeTrueLines(const TMPrintBand& band, bool textMode) const;
};
