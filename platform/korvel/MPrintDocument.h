#pragma once

#include "platform/korvel/MPrintPage.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TMPrintBand;

// The document a build callback fills: records of bands laid out on pages, in tenths of a millimetre, or in
// characters and lines when the document is built as text.
class TMPrintDocument
{
public:
    using TNowaStrona = std::function<void(TMPrintDocument& document, TMPrintPage& page)>;

    TMPrintDocument(int pageWidth, int pageHeight, bool textMode);

    bool TextMode() const { return FTextMode; }
    int GetPageWidth() const { return FPageWidth; }
    int GetPageHeight() const { return FPageHeight; }
    // Room kept free at the bottom of every new page for the footers of CountAndModifyRecords.
    void SetFooterReserve(int height) { FFooterReserve = height; }

    // Each record fires the band's placement event, which fills the band; the band as it then is goes onto
    // the current page or, when it no longer fits, onto a new one (a band taller than a page still gets a
    // page of its own).
    void AddRecordsInOneColumn(TMPrintBand& band, int count);
    // The same, the callback running on every new page before its first record (headers).
    void AddRecordsInOneColumnEx(TMPrintBand& band, int count, const TNowaStrona& onNewPage);
    // A band wider than the page in horizontal parts, each on pages of its own: the repeated columns on
    // every part, the others as many as fit.
    void AddMultipageRecords(TMPrintBand& band, int count, const TNowaStrona& onNewPage);
    // The band in the given number of further horizontal parts, each part on pages of its own: its
    // placement event chooses the columns of a record's part (TMPrintPlacement::HorizontalPart, from 0).
    void AddMultipageRecords(int furtherParts, TMPrintBand& band, int count, const TNowaStrona& onNewPage);
    // The band's modification event once per page on a copy, which then becomes the page's footer.
    void CountAndModifyRecords(TMPrintBand& band);

    int GetPageCount() const { return int(FPages.size()); }
    TMPrintPage& Page(int index) const { return *FPages.at(index); }
    TMPrintPage& NewPage(int part = 0);
    void ClearPages();

    // The page drawn in units of a tenth of a millimetre (the painter set up for that); output kind as the
    // owner-draw event takes it.
    void DrawPage(QPainter& painter, int index, int outputKind) const;
    // A text-mode page as lines of characters.
    QStringList PageText(int index) const;

    // Columns of each horizontal part of the band for the page width; always ends, a column wider than the
    // page making a part of its own.
    std::vector<std::vector<int>> SplitColumns(const TMPrintBand& band) const;

private:
    void Umiesc(TMPrintBand& band, int count, int part, const TNowaStrona& onNewPage, bool newPageFirst);

    int FPageWidth;
    int FPageHeight;
    bool FTextMode;
    int FFooterReserve = 0;
    std::vector<std::unique_ptr<TMPrintPage>> FPages;
};
