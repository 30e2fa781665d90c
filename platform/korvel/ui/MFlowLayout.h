#pragma once

#include <QLayout>
#include <QList>

// Items left to right in rows of a fixed height, a new row when the next item would pass the right edge.
// The size hint is every item in one row; narrower, the layout asks for the height of the rows it then
// needs (height for width), so a bar of buttons wraps instead of widening its window past the screen.
class TMFlowLayout : public QLayout
{
public:
    TMFlowLayout(QWidget* parent, int rowHeight, int spacing);
    ~TMFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // Moves an item to another place in the order; indexes outside the items do nothing.
    void moveItem(int from, int to);
    // The rows the items take at this width (at least one).
    int rowCount(int width) const;

private:
    // Places the items in rect, or only counts the rows; the rows taken.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> FItems;
    int FRowHeight;
};
