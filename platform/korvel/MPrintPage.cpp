/*
 * Places bands on a page by copying their current layout, text and looks into records, so the
 * caller can refill the same band for the next record. Headers and records move FTop down from the
 * top of the page, while footers move FFooterTop up from its bottom. Whether a band still fits is
 * for the caller to decide.
 */
#include "platform/korvel/MPrintPage.h"

#include "platform/korvel/MPrintBand.h"

#include <algorithm>

// The first match wins, case ignored. The pointer leads into Fields and holds until that vector
// changes.
const TMPlacedField* TMPlacedRecord::Field(const QString& name) const
{
    for (const TMPlacedField& pole : Fields)
        if (pole.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &pole;
    return nullptr;
}

QString TMPlacedRecord::Text(const QString& fieldName) const
{
    const TMPlacedField* pole = Field(fieldName);
    return pole ? pole->Lines.join(QLatin1Char('\n')) : QString();
}

TMPlacedRecord TMPrintPage::Obraz(const TMPrintBand& band, int y, int recordIndex, int part) const
{
    TMPlacedRecord obraz;
    obraz.BandName = band.Name;
    obraz.RecordIndex = recordIndex;
    obraz.HorizontalPart = part;
    obraz.Rect = QRect(0, y, FTextMode ? band.GetTextTotalWidth() : band.GetTotalWidth(),
                       band.GetTotalHeight(FTextMode));
    obraz.OnOwnerDraw = band.OnOwnerDraw;
    for (int i = 0; i < band.FieldCount(); ++i) {
        const TMPrintField& pole = band.Field(i);
        const QRect prostokat = band.FieldRect(pole, FTextMode);
        // A field of a hidden column or row takes no room and is not printed.
        if (prostokat.width() <= 0 || prostokat.height() <= 0)
            continue;
        TMPlacedField umieszczone;
        umieszczone.Name = pole.Name;
        umieszczone.Lines = pole.ComputeTrueLines(band, FTextMode);
        // The band gives the rectangle relative to itself; y moves it to its place on the page.
        umieszczone.Rect = prostokat.translated(0, y);
        // An unknown style name leaves the default style, and the field's own alignment, when not
        // negative, then overrides the style's.
        if (const TMPrintStyle* styl = band.FindStyle(pole.Style))
            umieszczone.Style = *styl;
        if (pole.Alignment >= 0)
            umieszczone.Style.Alignment = pole.Alignment;
        std::copy(std::begin(pole.Frames), std::end(pole.Frames), std::begin(umieszczone.Frames));
        std::copy(std::begin(pole.FrameWidths), std::end(pole.FrameWidths),
                  std::begin(umieszczone.FrameWidths));
        umieszczone.FrameColor = pole.FrameColor;
        umieszczone.Fill = pole.Fill;
        umieszczone.OwnerDraw = pole.OwnerDraw;
        umieszczone.VerticalAlignment = pole.VerticalAlignment;
        umieszczone.Picture = pole.Picture;
        umieszczone.PictureScale = pole.PictureScale;
        umieszczone.Column = pole.Column;
        umieszczone.ColumnSpan = pole.ColumnSpan;
        umieszczone.Row = pole.Row;
        umieszczone.RowSpan = pole.RowSpan;
        obraz.Fields.push_back(std::move(umieszczone));
    }
    return obraz;
}

void TMPrintPage::AddHeaderBandImage(const TMPrintBand& band)
{
    // The record index -1 keeps headers and footers out of Records().
    FItems.push_back(Obraz(band, FTop, -1, FPart));
    FTop += band.GetTotalHeight(FTextMode);
}

void TMPrintPage::AddFooterBandImage(const TMPrintBand& band)
{
    const int wysokosc = band.GetTotalHeight(FTextMode);
    // FFooterTop starts far above any page height, so the first footer is measured from FHeight.
    // On a page of 2970, footers of 100 and then 50 stand at 2870 and 2820.
    FFooterTop = std::min(FFooterTop, FHeight) - wysokosc;
    FItems.push_back(Obraz(band, FFooterTop, -1, FPart));
}

void TMPrintPage::AddRecord(const TMPrintBand& band, int recordIndex, int part)
{
    FItems.push_back(Obraz(band, FTop, recordIndex, part));
    FTop += band.GetTotalHeight(FTextMode);
    ++FRecords;
}

std::vector<const TMPlacedRecord*> TMPrintPage::Records() const
{
    // The pointers lead into FItems, so adding another band to the page can invalidate them.
    std::vector<const TMPlacedRecord*> wynik;
    for (const TMPlacedRecord& element : FItems)
        if (element.RecordIndex >= 0)
            wynik.push_back(&element);
    return wynik;
}
