#pragma once

#include "platform/korvel/MPrintColumn.h"
#include "platform/korvel/MPrintField.h"
#include "platform/korvel/MPrintRow.h"
#include "platform/korvel/MPrintStyle.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TMPrintDocument;

// Where a record is being placed, as the placement event sees it.
struct TMPrintPlacement {
    int Index = 0;
    int Count = 0;
    int HorizontalPart = 0;
    int PositionOnPage = 0; // records already on the page
    bool LastOnPage = false;
};

// A band: columns across, rows down, fields over them and the styles of their texts. Copies are deep, so a
// band read from a template can be filled and placed again and again.
class TMPrintBand
{
public:
    TMPrintBand() = default;
    explicit TMPrintBand(const QString& name) : Name(name) {}
    TMPrintBand(const TMPrintBand& other);
    TMPrintBand& operator=(const TMPrintBand& other);
    TMPrintBand(TMPrintBand&&) noexcept = default;
    TMPrintBand& operator=(TMPrintBand&&) noexcept = default;
    ~TMPrintBand() = default;

    QString Name;

    TMPrintColumn& AddColumn(const QString& name, int width, int textWidth = 0);
    TMPrintColumn& InsertColumn(int index, const QString& name, int width, int textWidth = 0);
    TMPrintRow& AddRow(const QString& name, int height);
    TMPrintStyle& AddStyle(const QString& name);
    TMPrintField& AddField(const QString& name, const QString& column, const QString& row);

    int ColumnCount() const { return int(FColumns.size()); }
    int RowCount() const { return int(FRows.size()); }
    int StyleCount() const { return int(FStyles.size()); }
    int FieldCount() const { return int(FFields.size()); }
    TMPrintColumn& Column(int index) const { return *FColumns.at(index); }
    TMPrintRow& Row(int index) const { return *FRows.at(index); }
    TMPrintStyle& Style(int index) const { return *FStyles.at(index); }
    TMPrintField& Field(int index) const { return *FFields.at(index); }

    // Raise EMException naming the band and the item when it is missing.
    TMPrintColumn& ColumnByName(const QString& name) const;
    TMPrintField& FieldByName(const QString& name) const;
    TMPrintRow& RowByName(const QString& name) const;
    TMPrintColumn* FindColumn(const QString& name) const;
    TMPrintField* FindField(const QString& name) const;
    TMPrintRow* FindRow(const QString& name) const;
    TMPrintStyle* FindStyle(const QString& name) const;
    int ColumnIndex(const QString& name) const;
    int RowIndex(const QString& name) const;

    void StoreDefaultColumnWidths();
    void RestoreDefaultColumnWidths();
    // Scales the active columns so that together they are the given width.
    void AdjustColumnsToNewWidth(int width);
    int GetTotalWidth() const;
    int GetTextTotalWidth() const;
    int GetTotalHeight(bool textMode = false) const;
    void SetTextCondensed(bool value) { TextCondensed = value; }
    bool TextCondensed = false;

    // The field's rectangle in the band, tenths of a millimetre (characters and lines in text mode).
    QRect FieldRect(const TMPrintField& field, bool textMode = false) const;

    std::function<void(TMPrintBand& band, TMPrintDocument& document, const TMPrintPlacement& placement)>
        OnPlacement;
    std::function<void(TMPrintBand& band, TMPrintDocument& document, int pageIndex, int part)> OnModification;
    // Draws an owner-draw field: the clip, the output kind (0 screen or printer, 1 PDF, 2 text), the
    // resolutions, the rectangle in tenths of a millimetre and the device.
    std::function<void(TMPrintField& field, const QRect& clip, int outputKind, int xResolution,
                       int yResolution, const QRect& rect, QPainter& canvas)>
        OnOwnerDraw;

private:
    std::vector<std::unique_ptr<TMPrintColumn>> FColumns;
    std::vector<std::unique_ptr<TMPrintRow>> FRows;
    std::vector<std::unique_ptr<TMPrintStyle>> FStyles;
    std::vector<std::unique_ptr<TMPrintField>> FFields;
};
