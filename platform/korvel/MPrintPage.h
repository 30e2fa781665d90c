#pragma once

#include "platform/korvel/MPrintStyle.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class TMPrintBand;
class TMPrintField;

// One field as it stands on a page: its lines, where (tenths of a millimetre, or characters and lines in text
// mode) and how it looks.
struct TMPlacedField {
    QString Name;
    QStringList Lines;
    QRect Rect;
    TMPrintStyle Style;
    bool Frames[4] = {false, false, false, false};
    int FrameWidths[4] = {0, 0, 0, 0};
    QColor FrameColor;
    QColor Fill;
    bool OwnerDraw = false;
    int VerticalAlignment = 0;
    QImage Picture;
    double PictureScale = 0;
    // Where the field stands in its band, for an owner-draw handler that measures its columns and rows.
    QString Column;
    int ColumnSpan = 1;
    QString Row;
    int RowSpan = 1;
};

// One band placed on a page: a record of the document, or a header or footer image.
struct TMPlacedRecord {
    QString BandName;
    int RecordIndex = -1; // -1 for header and footer images
    int HorizontalPart = 0;
    QRect Rect;
    std::vector<TMPlacedField> Fields;
    // The band's owner-draw handler, kept for drawing the page later.
    std::function<void(TMPrintField& field, const QRect& clip, int outputKind, int xResolution,
                       int yResolution, const QRect& rect, QPainter& canvas)>
        OnOwnerDraw;

    const TMPlacedField* Field(const QString& name) const;
    QString Text(const QString& fieldName) const;
};

class TMPrintPage
{
public:
    TMPrintPage(int pageIndex, int part, int indexInPart, int height, bool textMode)
        : FPageIndex(pageIndex), FPart(part), FIndexInPart(indexInPart), FHeight(height), FTextMode(textMode)
    {
    }

    int GetPageIndex() const { return FPageIndex; }
    int GetHorizontalPart() const { return FPart; }
    // The page's place among the pages of its horizontal part, from 0.

    // Places the band's current state at the top, below earlier header images.
    void AddHeaderBandImage(const TMPrintBand& band);
    // Places it at the bottom, above earlier footer images.
    void AddFooterBandImage(const TMPrintBand& band);
    void AddRecord(const TMPrintBand& band, int recordIndex, int part);

    int Top() const { return FTop; }
    int Bottom() const { return FBottom; }
    void ReserveBottom(int height) { FBottom = FHeight - height; }
    bool HasRecords() const { return FRecords > 0; }

    const std::vector<TMPlacedRecord>& Items() const { return FItems; }
    // The records of the document on the page, without header and footer images.
    std::vector<const TMPlacedRecord*> Records() const;

private:
    TMPlacedRecord Obraz(const TMPrintBand& band, int y, int recordIndex, int part) const;

    int FPageIndex;
    int FPart;
    int FIndexInPart;
    int FHeight;
    bool FTextMode;
    int FTop = 0;
    int FBottom = 0x3fffffff;
    int FFooterTop = 0x3fffffff;
    int FRecords = 0;
    std::vector<TMPlacedRecord> FItems;
};
