#pragma once

#include <QString>

class TMPrintBand;
class TMPrintField;

// A row of a band; its height in tenths of a millimetre.
class TMPrintRow
{
public:
    QString Name;
    int Height = 50;
    bool Visible = true;
    // Lines of text the row takes when the band prints as text.
    int TextLines = 1;

    void SetHeight(int value) { Height = value; }
    void SetVisible(bool value) { Visible = value; }
    int GetRealHeight(bool textMode = false) const { return Visible ? (textMode ? TextLines : Height) : 0; }
    // Grows the row so that the given fields of the band, which start in it, show all their lines; in text
    // mode a line is one row of text.
    void AdjustToFields(const TMPrintBand& band, TMPrintField* const* fields, int count, bool onlyGrow,
                        bool textMode);
    // The height that shows all the lines of the field's text in its width: units, or lines in text mode.
    static int FieldHeight(const TMPrintBand& band, const TMPrintField& field, bool textMode);
};
