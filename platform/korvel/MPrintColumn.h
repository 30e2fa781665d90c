#pragma once

#include <QString>

// A column of a band; widths in tenths of a millimetre.
class TMPrintColumn
{
public:
    QString Name;
    int Width = 0;
    int DefaultWidth = 0;
    // Width in characters when the band prints as text.
    int TextWidth = 0;
    int DefaultTextWidth = 0;
    bool Active = true;
    // A column that a horizontally split band repeats on each of its parts.
    bool Repeated = false;

    void SetWidth(int value) { Width = value; }
    void SetActive(bool value) { Active = value; }
    int GetRealWidth() const { return Active ? Width : 0; }
    int GetRealTextWidth() const { return Active ? TextWidth : 0; }
};
