/*
 * Lays records of a band out on pages, then paints the pages or turns them into lines of text.
 * Umiesc does the placing: for each record it lets the band's event fill the band, measures the
 * result and opens a new page when the record does not fit. A band wider than the page goes
 * through it once for each group of columns. DrawPage and PageText read only what the pages have
 * stored, so placing comes first, and CountAndModifyRecords touches only pages that exist when it
 * is called.
 */
#include "platform/korvel/MPrintDocument.h"

#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintField.h"
#include "platform/korvel/MPrintMetrics.h"

#include <QPainter>
#include <algorithm>

TMPrintDocument::TMPrintDocument(int pageWidth, int pageHeight, bool textMode)
    : FPageWidth(pageWidth), FPageHeight(pageHeight), FTextMode(textMode)
{
}

// A page gets its index in the document and its index within its horizontal part. After pages of
// parts 0, 0 and 1, a new page of part 1 gets 3 and 1.
TMPrintPage& TMPrintDocument::NewPage(int part)
{
    int wCzesci = 0;
    for (const auto& strona : FPages)
        if (strona->GetHorizontalPart() == part)
            ++wCzesci;
    FPages.push_back(
        std::make_unique<TMPrintPage>(int(FPages.size()), part, wCzesci, FPageHeight, FTextMode));
    // Reserved before the page is returned, so neither the new page callback nor a record sees the
    // page without it.
    FPages.back()->ReserveBottom(FFooterReserve);
    return *FPages.back();
}

// Destroys the pages, so references obtained from NewPage end here.
void TMPrintDocument::ClearPages()
{
    FPages.clear();
}

void TMPrintDocument::AddRecordsInOneColumn(TMPrintBand& band, int count)
{
    AddRecordsInOneColumnEx(band, count, {});
}

void TMPrintDocument::AddRecordsInOneColumnEx(TMPrintBand& band, int count, const TNowaStrona& onNewPage)
{
    // No new page is forced, so the records continue on the last page if there is one.
    Umiesc(band, count, 0, onNewPage, false);
}

void TMPrintDocument::Umiesc(TMPrintBand& band, int count, int part, const TNowaStrona& onNewPage,
                             bool newPageFirst)
{
    // Null means that the first record must open a page, either because the document has none or
    // because the caller asked for a fresh one.
    TMPrintPage* strona = (FPages.empty() || newPageFirst) ? nullptr : FPages.back().get();
    const auto nowa = [&] {
        strona = &NewPage(part);
        if (onNewPage)
            onNewPage(*this, *strona);
    };
    // Counts the records placed by this call, so it starts at 0 even on a page that already holds
    // others.
    int naStronie = 0;
    for (int i = 0; i < count; ++i) {
        TMPrintPlacement miejsce;
        miejsce.Index = i;
        miejsce.Count = count;
        miejsce.HorizontalPart = part;
        miejsce.PositionOnPage = naStronie;
        // Judged by the band's height before it is filled: the record after this one would not fit.
        const int wysokoscPrzed = band.GetTotalHeight(FTextMode);
        // Room is needed for this record and one more of the same height: with the top at 2000, a
        // height of 300 and the bottom at 2500, 2600 is too far and this record is the last.
        // Before any page exists, only the final record is marked.
        miejsce.LastOnPage =
            i == count - 1 || (strona && strona->Top() + 2 * wysokoscPrzed > strona->Bottom());
        if (band.OnPlacement)
            band.OnPlacement(band, *this, miejsce);
        // Measured again because the event may have changed the rows.
        const int wysokosc = band.GetTotalHeight(FTextMode);
        // A page without records takes even a record that is too tall; moving it on would only
        // leave an empty page behind.
        if (!strona || (strona->HasRecords() && strona->Top() + wysokosc > strona->Bottom())) {
            const bool bylaStrona = strona != nullptr;
            nowa();
            naStronie = 0;
            // Filled for the old page's place, the record is filled again as the first of the new page (a
            // band that heads every page shows its header rows then).
            if (bylaStrona && band.OnPlacement && miejsce.PositionOnPage != 0) {
                // The event can thus run twice for one Index, so a handler that adds up totals
                // must not take each call for a new record.
                miejsce.PositionOnPage = 0;
                miejsce.LastOnPage = i == count - 1 || strona->Top() + 2 * wysokosc > strona->Bottom();
                band.OnPlacement(band, *this, miejsce);
            }
        }
        strona->AddRecord(band, i, part);
        ++naStronie;
    }
    // With no records a page is still made if none is at hand, so the callback can put its content
    // there.
    if (count == 0 && !strona)
        nowa();
}

// Groups the column indexes into parts that fit the page width, keeping room for the repeated
// columns in each. On a page of 1000 with a repeated column of 200, columns of 500, 400 and 300
// split into 500 alone (700 used) and 400 with 300 (900 used).
std::vector<std::vector<int>> TMPrintDocument::SplitColumns(const TMPrintBand& band) const
{
    const auto szerokosc = [&](int i) {
        return FTextMode ? band.Column(i).GetRealTextWidth() : band.Column(i).GetRealWidth();
    };
    std::vector<int> powtarzane;
    int szerPowtarzanych = 0;
    for (int i = 0; i < band.ColumnCount(); ++i)
        if (band.Column(i).Active && band.Column(i).Repeated) {
            powtarzane.push_back(i);
            szerPowtarzanych += szerokosc(i);
        }
    std::vector<std::vector<int>> czesci;
    int i = 0;
    while (i < band.ColumnCount()) {
        std::vector<int> czesc;
        int szer = szerPowtarzanych;
        bool cokolwiek = false;
        while (i < band.ColumnCount()) {
            const TMPrintColumn& k = band.Column(i);
            if (!k.Active || k.Repeated) {
                ++i;
                continue;
            }
            // A pass that would place nothing takes the next column alone, so the split always ends.
            if (cokolwiek && szer + szerokosc(i) > FPageWidth)
                break;
            czesc.push_back(i);
            szer += szerokosc(i);
            cokolwiek = true;
            ++i;
        }
        // Only inactive or repeated columns were left, and they do not make a part of their own.
        if (!cokolwiek)
            break;
        czesc.insert(czesc.end(), powtarzane.begin(), powtarzane.end());
        // Puts the repeated columns back among the others in the band's order.
        std::sort(czesc.begin(), czesc.end());
        czesci.push_back(std::move(czesc));
    }
    // With no ordinary active column there is still one part, so the result is never empty.
    if (czesci.empty())
        czesci.push_back(powtarzane);
    return czesci;
}

void TMPrintDocument::AddMultipageRecords(TMPrintBand& band, int count, const TNowaStrona& onNewPage)
{
    // A single part continues on the last page, while several parts each begin on a new one, and
    // all pages of a part precede those of the next.
    const auto czesci = SplitColumns(band);
    if (czesci.size() <= 1) {
        Umiesc(band, count, 0, onNewPage, false);
        return;
    }
    // The loop below overwrites Active, so the caller's flags are kept here by column index. The
    // placement event must not add columns meanwhile, as they would have no saved flag.
    std::vector<bool> aktywne;
    for (int i = 0; i < band.ColumnCount(); ++i)
        aktywne.push_back(band.Column(i).Active);
    try {
        for (size_t c = 0; c < czesci.size(); ++c) {
            // Set anew from the saved flags for each part, so a column the event switched in one
            // part does not carry over to the next.
            for (int i = 0; i < band.ColumnCount(); ++i)
                band.Column(i).Active =
                    aktywne[i] && std::find(czesci[c].begin(), czesci[c].end(), i) != czesci[c].end();
            Umiesc(band, count, int(c), onNewPage, true);
        }
    } catch (...) {
        // The band belongs to the caller, so its flags are put back before the exception goes on.
        for (int i = 0; i < band.ColumnCount(); ++i)
            band.Column(i).Active = aktywne[i];
        throw;
    }
    for (int i = 0; i < band.ColumnCount(); ++i)
        band.Column(i).Active = aktywne[i];
}

// Splits no columns: the whole band is placed once for each part, and its event can tell the parts
// apart by HorizontalPart. With furtherParts at 2 the parts are 0, 1 and 2, the first continuing
// on the last page; a negative value counts as 0.
void TMPrintDocument::AddMultipageRecords(int furtherParts, TMPrintBand& band, int count,
                                          const TNowaStrona& onNewPage)
{
    for (int c = 0; c <= std::max(0, furtherParts); ++c)
        Umiesc(band, count, c, onNewPage, c > 0);
}

void TMPrintDocument::CountAndModifyRecords(TMPrintBand& band)
{
    // The handler must not add or clear pages, since this loop is walking the list.
    for (auto& strona : FPages) {
        // A fresh copy for each page keeps what the handler writes away from the next page and
        // from the caller's band.
        TMPrintBand kopia(band);
        if (band.OnModification)
            band.OnModification(kopia, *this, strona->GetPageIndex(), strona->GetHorizontalPart());
        strona->AddFooterBandImage(kopia);
    }
}

// Paints each field in layers: fill, picture, frame, then text or the owner's drawing, so later
// layers cover earlier ones.
void TMPrintDocument::DrawPage(QPainter& painter, int index, int outputKind) const
{
    const TMPrintPage& strona = Page(index);
    for (const TMPlacedRecord& rekord : strona.Items()) {
        for (const TMPlacedField& pole : rekord.Fields) {
            const QRectF r(pole.Rect);
            if (pole.Fill.isValid())
                painter.fillRect(r, pole.Fill);
            TMPrintField::DrawPicture(painter, pole.Rect, pole.Picture, pole.PictureScale,
                                      pole.Style.Alignment, pole.VerticalAlignment, pole.Fill,
                                      MPrintMetrics::Rozdzielczosc, MPrintMetrics::Rozdzielczosc);
            const QColor ramka = pole.FrameColor.isValid() ? pole.FrameColor : QColor(Qt::black);
            // Left, top, right, bottom: the order in which Frames and FrameWidths are indexed.
            const QLineF boki[4] = {{r.topLeft(), r.bottomLeft()},
                                    {r.topLeft(), r.topRight()},
                                    {r.topRight(), r.bottomRight()},
                                    {r.bottomLeft(), r.bottomRight()}};
            for (int b = 0; b < 4; ++b) {
                // A width above zero wins over the flag; a flag alone counts as width 1.
                const int grubosc = pole.FrameWidths[b] > 0 ? pole.FrameWidths[b] : pole.Frames[b] ? 1 : 0;
                if (grubosc > 0) {
                    painter.setPen(QPen(ramka, 2 * grubosc));
                    painter.drawLine(boki[b]);
                }
            }
            // The frame left its own pen in the painter, so the text colour is set after it.
            painter.setPen(QPen(pole.Style.GetQColor(), 2));
            if (pole.OwnerDraw && rekord.OnOwnerDraw) {
                // The handler expects a band field, so one is rebuilt from the stored data;
                // changes made to it are dropped after the call.
                TMPrintField kopia;
                kopia.Name = pole.Name;
                kopia.Column = pole.Column;
                kopia.ColumnSpan = pole.ColumnSpan;
                kopia.Row = pole.Row;
                kopia.RowSpan = pole.RowSpan;
                kopia.Text = pole.Lines.join(QLatin1Char('\n'));
                kopia.Style = pole.Style.Name;
                std::copy(std::begin(pole.Frames), std::end(pole.Frames), std::begin(kopia.Frames));
                std::copy(std::begin(pole.FrameWidths), std::end(pole.FrameWidths),
                          std::begin(kopia.FrameWidths));
                kopia.FrameColor = pole.FrameColor;
                kopia.Fill = pole.Fill;
                kopia.Alignment = pole.Style.Alignment;
                kopia.VerticalAlignment = pole.VerticalAlignment;
                kopia.Picture = pole.Picture;
                kopia.PictureScale = pole.PictureScale;
                // Keeps the handler's pen, font or transform from reaching the fields drawn next.
                painter.save();
                rekord.OnOwnerDraw(kopia, pole.Rect, outputKind, MPrintMetrics::Rozdzielczosc,
                                   MPrintMetrics::Rozdzielczosc, pole.Rect, painter);
                painter.restore();
                continue;
            }
            QFont czcionka = MPrintMetrics::Czcionka(&pole.Style);
            // The painter's device may have another resolution than the layout's: the size goes in units.
            czcionka.setPixelSize(
                std::max(1, int(pole.Style.FontSize * MPrintMetrics::Rozdzielczosc / 72.0)));
            painter.setFont(czcionka);
            // The plain drawText below covers only top-aligned text of styles that are not laid
            // out by lines.
            if (pole.Style.LaidOutByLines() || pole.VerticalAlignment != 0) {
                TMPrintField::DrawLines(painter, pole.Rect, pole.Rect.left(), pole.Lines, pole.Style,
                                        pole.Style.Alignment, pole.VerticalAlignment,
                                        MPrintMetrics::Rozdzielczosc,
                                        outputKind == 2 && pole.Style.BitmapText);
                continue;
            }
            const int m = pole.Style.GetMargin();
            const Qt::Alignment wyrownanie = (pole.Style.Alignment == 1   ? Qt::AlignHCenter
                                              : pole.Style.Alignment == 2 ? Qt::AlignRight
                                                                          : Qt::AlignLeft) |
                                             Qt::AlignTop;
            // No word wrap is asked for, so the text breaks only where the stored lines do.
            painter.drawText(r.adjusted(m, m, -m, -m), int(wyrownanie), pole.Lines.join(QLatin1Char('\n')));
        }
    }
}

// Takes field rectangles as characters and lines, so it suits a document laid out in text mode.
QStringList TMPrintDocument::PageText(int index) const
{
    const TMPrintPage& strona = Page(index);
    // The page is as tall as its lowest field needs: one at y 3 with two lines asks for five.
    int wysokosc = 0;
    for (const TMPlacedRecord& rekord : strona.Items())
        for (const TMPlacedField& pole : rekord.Fields)
            wysokosc = std::max(wysokosc, pole.Rect.y() + int(pole.Lines.size()));
    QStringList linie(wysokosc);
    for (const TMPlacedRecord& rekord : strona.Items()) {
        for (const TMPlacedField& pole : rekord.Fields) {
            for (int l = 0; l < pole.Lines.size() && l < pole.Rect.height(); ++l) {
                QString tekst = pole.Lines[l].left(pole.Rect.width());
                // Never negative, since the text was just cut to the width. In a width of 10, a
                // centred text of 7 leaves 3 and gets one space before it.
                const int luz = pole.Rect.width() - int(tekst.size());
                if (pole.Style.Alignment == 2)
                    tekst = QString(luz, QLatin1Char(' ')) + tekst;
                else if (pole.Style.Alignment == 1)
                    tekst = QString(luz / 2, QLatin1Char(' ')) + tekst;
                QString& linia = linie[pole.Rect.y() + l];
                const int x = pole.Rect.x();
                // Padded to the end of the text first, so the replacement overwrites characters in
                // place. For "AB" and a text of 3 at x 5, the line grows to 8 and positions 5 to 7
                // are replaced; where fields overlap, the later one wins.
                if (linia.size() < x + tekst.size())
                    linia = linia.leftJustified(x + int(tekst.size()), QLatin1Char(' '));
                linia.replace(x, tekst.size(), tekst);
            }
        }
    }
    // Blank lines stay in the list as empty strings, so the lines below keep their positions.
    for (QString& linia : linie) {
        while (linia.endsWith(QLatin1Char(' ')))
            linia.chop(1);
    }
    return linie;
}
