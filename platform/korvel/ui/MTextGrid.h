#pragma once

#include "platform/korvel/ui/MColumnModel.h"
#include "platform/korvel/ui/MObrazkiWiersza.h"

#include <QColor>
#include <QPoint>
#include <QStringList>
#include <QTableView>
#include <functional>

class QComboBox;
class QFont;
class QLineEdit;
class TMHeader;

// A grid whose cells the window gives through its events; its columns are the sections of a header,
// shared with other grids or its own. Edit style 7 puts a check box into a cell; styles 1 to 4 edit the
// cell in place (a text editor, one with a button, a drop-down list, one with up and down buttons), and
// the typed text goes to the window through OnAcceptText, never into the grid: on Enter, on a step to
// another cell and when the editor loses the focus (Tab, a click elsewhere); Esc drops it. In a grid that
// takes typed text (OnAcceptText given) Tab and Shift+Tab step to the next and previous cell that opens an
// editor (past a row's end to the next row, never past the last row or the first) and keep the focus; from
// the last such cell Tab goes on to the adding row that OnIsAddingRow names, else stays. A printable key or
// Paste (the clipboard's first line) on a cell not being edited opens its editor with that text (on a cell
// that takes none, the editor of the cell of its row that OnNavigation gives), F2 or a double click with the
// cell's own edit text. The up and down buttons (and the Up and Down keys in that
// editor) step the value through OnButtonClick, `checked` true for down; the editor then shows OnGetEditText
// again.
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
    // The font of a cell, starting from the grid's own.
    using TOnChangeFont = std::function<void(int column, int row, QFont& font)>;

    // In-place editors of OnGetEditStyle; esDropList offers the items of the drop list only, with no typing.
    enum : int {
        esNone = 0,
        esSimple = 1,
        esEllipsis = 2,
        esPickList = 3,
        esUpDown = 4,
        esDropList = 5,
        esCheckBox = 7
    };
    using TOnGetEditText = std::function<void(int column, int row, QString& text)>;
    using TOnGetAlignment = std::function<void(int column, int row, Qt::Alignment& alignment)>;
    // `index` is the drop-down item picked, -1 when the text was typed.
    using TOnAcceptText = std::function<void(int column, int row, const QString& text, int index)>;
    using TOnGetDropList = std::function<void(int column, int row, QStringList& items)>;
    // The most characters the text editor of a cell takes; 0 (as it starts) no limit.
    using TOnGetEditLimit = std::function<void(int column, int row, int& limit)>;
    using TOnEditButtonClick = std::function<void(int column, int row, bool& accept)>;
    // Corrects the cell a key moves the cursor to.
    using TOnNavigation = std::function<void(int& column, int& row)>;
    // A cursor move asked for by a key, before the grid makes it. `kind` is the movement: 0 up, 1 down,
    // 2 left, 3 right, 4 home, 5 end, 6 page up, 7 page down, 8 next cell, 9 previous cell. `handled` set
    // leaves the cursor where the window put it (it may have moved it itself).
    using TOnNavigationRequest = std::function<void(int kind, bool& handled)>;
    // Whether the row is the grid's adding row where it takes no typing (Enter or a double click adds through
    // it): Tab, and Enter's step, go on to it from the last cell that takes text.
    using TOnIsAddingRow = std::function<bool(int row)>;
    // Names of the row's pictures (picture, overlay, picture, overlay), drawn in its first shown cell.
    using TOnGetGraphicNames = std::function<void(int row, QStringList& names)>;
    // A mouse click the grid leaves to the window: a double click on a cell without an in-place editor.
    using TOnCellClick = std::function<void(int column, int row, QPoint global, Qt::MouseButton button,
                                            Qt::KeyboardModifiers shift, bool doubleClick)>;

    TMTextGrid(QWidget* parent, TMHeader* header, const QString& name);

    int GetRowCount() const { return FRowCount; }
    void SetRowCount(int rows);
    int GetRow() const;
    void SetRow(int row);
    void InvalidateCell(int column, int row);
    void InvalidateRows(int from, int to);
    // Repaints the column's visible cells alone.
    void InvalidateColumn(int column);
    void Repaint();
    // The first row in view, and how many whole rows the view shows (at least 1).
    int GetTopRow() const;
    int GetVisibleRowCount() const;
    // On, the selected cells are drawn with the colours of OnGetColors (the grid's own where it gives none)
    // instead of the style's highlight: for windows whose colours already mark the current row and cell.
    void SetColorsOverSelection(bool on);
    bool GetColorsOverSelection() const { return FColorsOverSelection; }
    // As a data grid's: 2 lets several rows be selected together, any other style one row; the grid starts
    // with one row.
    void SetStyle(int style);

    TOnGetText OnGetText;
    TOnGetColors OnGetColors;
    TOnGetEditStyle OnGetEditStyle;
    TOnGetCheckState OnGetCheckState;
    TOnButtonClick OnButtonClick;
    TOnKeyDown OnKeyDown;
    TOnSelectCell OnSelectCell;
    TOnChangeFont OnChangeFont;
    TOnGetEditText OnGetEditText;
    TOnGetAlignment OnGetAlignment;
    TOnAcceptText OnAcceptText;
    TOnGetDropList OnGetDropList;
    TOnGetEditLimit OnGetEditLimit;
    TOnEditButtonClick OnEditButtonClick;
    TOnNavigation OnNavigation;
    TOnNavigationRequest OnNavigationRequest;
    TOnIsAddingRow OnIsAddingRow;
    TOnGetGraphicNames OnGetGraphicNames;
    TMOnGetPicture OnGetPicture;
    TOnCellClick OnCellClick;

    // Opens the editor of the current cell when its edit style allows one; `text` replaces the edit text.
    bool ShowEditor(const QString* text = nullptr);
    // Closes the editor and hands its text to OnAcceptText (errors pass to the caller).
    void HideEditorNoMove();
    // The same, then the cursor moves on to the next cell that takes text, as Tab steps (past a row's end to
    // the next row, from the last one to the adding row or nowhere), so that what is typed next lands in a
    // cell and never over another row's stored value; a window that
    // moved the cursor while taking the text has chosen the next cell itself, and one that follows the entry
    // taken in its ordered list moves the cursor there after the step (ZaznaczPoKroku).
    void HideEditorGoForward();
    // Closes the editor; what it holds is dropped.
    void DiscardEditor();
    bool GetEditing() const { return FEditor != nullptr; }
    QWidget* GetEditor() const { return FEditor; }
    int GetColumn() const;
    void SetCell(int column, int row);
    // A grid that takes typed text never searches its rows by a typed key.
    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Opens the editor for a printable key with its text: on the current cell, or where that takes no text on
    // the cell of the same row that OnNavigation corrects it to.
    bool PokazEdytorDlaKlawisza(const QString& tekst);
    // Tab or Shift+Tab: a grid that takes typed text steps through its cells and keeps the focus, any other
    // hands the focus on.
    void Tabulator(bool naprzod);
    // The step of Tab or Shift+Tab through the cells that take text.
    void KrokPoKomorkach(bool naprzod);
    // Whether a cell of that edit style opens an editor that a key types into.
    static bool CzyStylEdytora(int styl);
    // Runs a step of an event of the grid's own: an error is shown, the grid goes on and false is returned.
    template <class F> bool Run(F&& f);
    void CloseEditor(QString* text, int* index);
    void EditButton();
    void Step(bool down);

    class TModel;
    TModel* FModel;
    int FRowCount = 0;
    QWidget* FEditor = nullptr;
    QLineEdit* FEditorText = nullptr;
    QComboBox* FEditorList = nullptr;
    int FEditColumn = -1;
    int FEditRow = -1;
    int FEditStyle = esNone;
    int FPicked = -1;
    bool FColorsOverSelection = false;
    int FStyle = 1;
};
