/*
 * Lays out items in wrapping rows. One routine, arrange(), both counts the rows for a width and
 * sets the items' places, so the height asked for through heightForWidth agrees with what
 * setGeometry later does. The layout owns the items in its list until takeAt hands one to the
 * caller.
 */
#include "platform/korvel/ui/MFlowLayout.h"

#include <QWidget>
#include <algorithm>

TMFlowLayout::TMFlowLayout(QWidget* parent, int rowHeight, int spacing)
    : QLayout(parent), FRowHeight(rowHeight)
{
    setSpacing(spacing);
}

TMFlowLayout::~TMFlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting a widget's item
    // leaves the widget itself alone.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TMFlowLayout::addItem(QLayoutItem* item)
{
    FItems.append(item);
}

int TMFlowLayout::count() const
{
    return static_cast<int>(FItems.size());
}

QLayoutItem* TMFlowLayout::itemAt(int index) const
{
    return FItems.value(index);
}

QLayoutItem* TMFlowLayout::takeAt(int index)
{
    return index >= 0 && index < FItems.size() ? FItems.takeAt(index) : nullptr;
}

void TMFlowLayout::moveItem(int from, int to)
{
    if (from < 0 || from >= FItems.size() || to < 0 || to >= FItems.size() || from == to)
        return;
    FItems.move(from, to);
    invalidate();
}

Qt::Orientations TMFlowLayout::expandingDirections() const
{
    return {};
}

bool TMFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TMFlowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + rowCount(width) * FRowHeight;
}

int TMFlowLayout::rowCount(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize TMFlowLayout::minimumSize() const
{
    // The widest item alone in its row; the height of one row, the rest comes from the height for width.
    int width = 0;
    for (const QLayoutItem* item : FItems)
        if (!item->isEmpty())
            width = std::max(width, item->sizeHint().width());
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), FRowHeight + m.top() + m.bottom()};
}

QSize TMFlowLayout::sizeHint() const
{
    int width = 0;
    for (const QLayoutItem* item : FItems)
        if (!item->isEmpty())
            width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), FRowHeight + m.top() + m.bottom()};
}

void TMFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int TMFlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int row = 0;
    bool first = true;
    for (QLayoutItem* item : FItems) {
        // A hidden widget's item counts as empty and takes neither width nor spacing.
        if (item->isEmpty())
            continue;
        // An item wider than the area is cut to it, and the first item never wraps, so no row
        // stays empty.
        const int width = std::min(item->sizeHint().width(), std::max(area.width(), 0));
        // QRect's right() is the last pixel inside, hence the + 1. With an area of 100, spacing 5
        // and three items of 40, the second ends at 85 and stays, while the third would end at 130
        // and opens row 1, so 2 rows are returned.
        if (!first && x + spacing() + width > area.right() + 1) {
            x = area.x();
            ++row;
        } else if (!first) {
            x += spacing();
        }
        if (place)
            item->setGeometry(QRect(x, area.y() + row * FRowHeight, width, FRowHeight));
        x += width;
        first = false;
    }
    return row + 1;
}
