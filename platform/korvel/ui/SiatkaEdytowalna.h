#pragma once

#include <QTableView>

// A table view whose cells a delegate edits where the model flags them editable. Tab and Shift+Tab, an editor
// open or not, go on to the next and previous cell the model lets be edited (past a row's end to the next
// row; never past the last row or the first, where they stay) and keep the focus, so that what is typed next
// goes into a cell, never into one that takes no text, over the one just left or over another row's stored
// value. A view whose edit triggers are off hands the focus on as any control does. Rows read again (a reset
// of the model) keep the cursor's cell and the focus.
class TSiatkaEdytowalna : public QTableView
{
public:
    using QTableView::QTableView;

    void setModel(QAbstractItemModel* model) override;
    // A view that takes typing never searches its rows by a typed key the cell does not take: the cursor
    // would go to a row whose text begins with it, and the keys after it would replace that row's stored
    // value.
    void keyboardSearch(const QString& search) override;

protected:
    bool event(QEvent* event) override;
    // The editor a Tab closes asks it for the next cell to edit.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The cell Tab or Shift+Tab goes to; invalid where no cell may be edited.
    QModelIndex KomorkaKroku(bool naprzod) const;

    QMetaObject::Connection FPrzedOdczytem;
    QMetaObject::Connection FPoOdczycie;
    // The cursor's cell and whether the view held the focus, as a reset of the model found them.
    int FWiersz = -1;
    int FKolumna = -1;
    bool FFokus = false;
};
