#pragma once

#include "platform/korvel/MPrintBand.h"

#include <QString>
#include <vector>

// A template file of named bands. The file is JSON of our own layout:
// {"bands": [{"name", "columns": [{"name", "width", "textWidth", "repeated"}], "rows": [{"name", "height",
// "textLines"}], "styles": [{"name", "font", "size", "bold", "italic", "alignment", "margin", "pitch",
// "spacing", "margins": [l, t, r, b], "bitmapText"}], "fields": [{"name", "column", "columnSpan", "row",
// "rowSpan", "style", "text", "wrap", "frames": "LTRB", "frameWidths": [l, t, r, b], "frameColor", "fill",
// "ownerDraw", "alignment", "verticalAlignment", "picture" (PNG in base64), "pictureScale"}]}]}; a field's
// alignment (0 left, 1 centre, 2 right) overrides its style's. Keys left out keep the defaults.
class TMPrintProject
{
public:
    void SetPath(const QString& path) { FPath = path; }
    const QString& GetPath() const { return FPath; }

    // Reads every band of the file; raises EMException when it cannot be read.
    void LoadAllBands();
    // Copies the named band into the band given; false when the file has none of that name, unless
    // mustExist makes that an error.
    bool ReadBand(TMPrintBand& band, const QString& name, bool mustExist);
    // Puts the band into the file under its name, replacing one of the same name, and saves the file.
    void WriteBand(const TMPrintBand& band);
    void DeleteBand(const QString& name);

    int GetBandCount() const { return int(FBands.size()); }
    const TMPrintBand& GetBand(int index) const { return FBands.at(index); }
    const TMPrintBand* FindBand(const QString& name) const;

private:
    void Wczytaj();
    void Zapisz() const;

    QString FPath;
    bool FLoaded = false;
    std::vector<TMPrintBand> FBands;
};
