#pragma once

#include "platform/korvel/ui/MColumnModel.h"

#include <QColor>
#include <QTableView>
#include <functional>

class TMHeader;

// A grid whose cells the window gives through its events; its columns are the sections of a header,
// shared with other grids or its own. Edit style 7 puts a check box into a cell.
class TMTextGrid : public QTableView
{
public:
    using TOnGetText = std::function<void(int column, int row, QString& text)>;
    using TOnGetColors = std::function<void(int column, int row, QColor& background, QColor& text)>;
    using TOnGetEditStyle = std::function<int(int column, int row)>;
    using TOnGetCheckState = std::function<void(int column, int row, bool& checked, bool& changeable)>;
    using TOnButtonClick = std::function<void(int column, int row, bool checked)>;
    using TOnKeyDown = std::function<void(QKeyEvent* key, bool& handled)>;
    using TOnSelectCell = std::function<void(int column, int row)>;

    TMTextGrid(QWidget* parent, TMHeader* header, const QString& name);

    int GetRowCount() const { return FRowCount; }
    void SetRowCount(int rows);
    int GetRow() const;
    void SetRow(int row);
    void InvalidateCell(int column, int row);
    void InvalidateRows(int from, int to);
    void Repaint();

    TOnGetText OnGetText;
    TOnGetColors OnGetColors;
    TOnGetEditStyle OnGetEditStyle;
    TOnGetCheckState OnGetCheckState;
    TOnButtonClick OnButtonClick;
    TOnKeyDown OnKeyDown;
    TOnSelectCell OnSelectCell;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class TModel;
    TModel* FModel;
    int FRowCount = 0;
};
