#pragma once

#include "platform/korvel/ui/MDataSetModel.h"

#include <QPointer>
#include <QTableView>
#include <functional>

class QLineEdit;
class TMCustomDataSet;
class TMHeader;

// A grid over a data set, its columns the sections of a shared header (TMHeader), its rows read on
// demand through TMDataSetModel: the grid holds the same few widgets over 10 rows or 10,000. The grid's
// row follows the data set's current row and moves it. Style 1 selects whole rows, style 2 many rows,
// which become the data set's marked rows.
//
// A cell whose edit style (the model's OnGetEditStyle) is esSimple or esUpDown takes typed text in place:
// a printable key, Paste, F2 or a double click opens one editor over the cell, and the text goes to the
// window through OnAcceptText, never into the data set: on Enter, on a step to another cell and when the
// editor loses the focus (Tab, a click elsewhere); Esc drops it. The up and down buttons of esUpDown go to
// OnUpDownClick. In a grid that takes typed text (OnAcceptText given) Tab and Shift+Tab step to the next and
// previous cell that opens an editor (past a row's end to the next row, never past the last row or the
// first: there they stay) and keep the focus.
class TMDataGrid : public QTableView
{
public:
    enum : int { esNone = 0, esSimple = 1, esUpDown = 4 };
    using TOnGetEditText = std::function<void(int column, int row, QString& text)>;
    // The editor is closed when this runs; an error passes to the caller of the closing.
    using TOnAcceptText = std::function<void(int column, int row, const QString& text)>;
    using TOnUpDownClick = std::function<void(int column, int row, bool up)>;
    // Corrects the cell a key moves the cursor to.
    using TOnNavigation = std::function<void(int& column, int& row)>;

    // Key events as the window sees them; `handled` stops the grid's own handling.
    using TOnKeyDown = std::function<void(QKeyEvent* key, bool& handled)>;
    // A typed character (8 Backspace, 22 Ctrl+V included); `handled` consumes it.
    using TOnKeyPress = std::function<void(QChar key, bool& handled)>;
    // Whether the grid itself handles the key (asked for the space bar).
    using TOnCanProcessKeyDown = std::function<bool(int key)>;
    using TOnCellClick = std::function<void(int column, int row, QPoint global, Qt::MouseButton button,
                                            Qt::KeyboardModifiers shift, bool doubleClick)>;
    using TOnSelectCell = std::function<void(int column, int row)>;
    // Kinds of a navigation step, numbered as the lists' hooks know them; any other step is nkOther.
    enum : int { nkOther = 0, nkLeft = 7, nkRight = 8, nkFirstColumn = 23, nkLastColumn = 24 };
    // After a key moved the cursor: the kind and the cell before and after the step.
    using TOnNavigationStep =
        std::function<void(int kind, int oldColumn, int oldRow, int newColumn, int newRow)>;
    using TOnEvent = std::function<void()>;

    TMDataGrid(QWidget* parent, TMHeader* header);

    TMDataSetModel& GetModel() const { return *FModel; }
    // Binds the grid to the data set, or detaches it (null).
    void SetDataSet(TMCustomDataSet* dataSet);
    TMCustomDataSet* GetDataSet() const { return FModel->GetDataSet(); }
    void SetStyle(int style);

    // While updating the grid has no rows and paints nothing of the data set.
    void BeginUpdate() { FModel->BeginUpdate(); }
    void EndUpdate();
    // The rows were read again: the grid shows them and goes to the data set's current row.
    void Reload();
    // The grid's row becomes the data set's current row.
    void FollowDataSet();
    int GetRow() const;
    // Moves the data set and the grid to the row; a new row raises OnSelectCell.
    void SetRow(int row);
    int GetTopRow() const;
    void SetTopRow(int row);
    int GetVisibleRowCount() const;
    void InvalidateRow(int row);

    // Opens the editor of the current cell when its edit style allows one; `text` replaces the edit text.
    bool ShowEditor(const QString* text = nullptr);
    bool IsEditing() const { return FEditor != nullptr; }
    QWidget* GetEditor() const { return FEditor; }
    // Closes the editor and hands its text to OnAcceptText.
    void HideEditorNoMove();
    void DiscardEditor();

    TOnKeyDown OnKeyDown;
    TOnKeyPress OnKeyPress;
    TOnCanProcessKeyDown OnCanProcessKeyDown;
    TOnCellClick OnCellClick;
    TOnSelectCell OnSelectCell;
    TOnEvent OnTopLeftChanged;
    TOnEvent OnExit;
    TOnGetEditText OnGetEditText;
    TOnAcceptText OnAcceptText;
    TOnUpDownClick OnUpDownClick;
    TOnNavigation OnNavigation;
    TOnNavigationStep OnNavigationStep;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    // Tab or Shift+Tab: a grid that takes typed text steps through its cells and keeps the focus, any other
    // hands the focus on.
    void Tabulator(bool naprzod);
    void Klik(QMouseEvent* event, bool podwojny);
    int EditStyle(int column, int row) const;
    void CloseEditor(QString* text);

    TMDataSetModel* FModel;
    int FStyle = 1;
    // The kind of the step the key being handled asked for; -1 while none.
    int FKrokNawigacji = -1;
    bool FSynchronizacja = false;
    // A reset of the model deletes the editor with the cell's widget.
    QPointer<QWidget> FEditor;
    QPointer<QLineEdit> FEditorText;
    int FEditColumn = -1;
    int FEditRow = -1;
    // The column of the last current cell, which a reset of the model forgets.
    int FKolumna = -1;
};
