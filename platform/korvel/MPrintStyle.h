#pragma once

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
    // 0 left, 1 centre, 2 right.
    int Alignment = 0;
    int Margin = 5;

    void SetFont(const QString& name, double size)
    {
        FontName = name;
        FontSize = size;
    }
    void SetBold(bool value) { Bold = value; }
    void SetItalic(bool value) { Italic = value; }
    void SetAlignment(int value) { Alignment = value; }
    void SetMargin(int value) { Margin = value; }
    int GetMargin() const { return Margin; }
};
