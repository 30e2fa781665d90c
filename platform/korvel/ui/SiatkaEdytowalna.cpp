#include "platform/korvel/ui/SiatkaEdytowalna.h"

#include "platform/korvel/ui/OpuszczenieEdytora.h"

#include <QApplication>
#include <QEvent>

void TSiatkaEdytowalna::setModel(QAbstractItemModel* model)
{
    disconnect(FPrzedOdczytem);
    disconnect(FPoOdczycie);
    QTableView::setModel(model);
    if (model == nullptr)
        return;
    // A window that reads its rows again as it takes a typed text resets its model, which forgets the cursor,
    // and takes the open editor, which holds the focus, with it.
    FPrzedOdczytem = connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        FWiersz = currentIndex().row();
        FKolumna = currentIndex().column();
        FFokus = hasFocus() || isAncestorOf(QApplication::focusWidget());
    });
    FPoOdczycie = connect(model, &QAbstractItemModel::modelReset, this, [this] {
        const int wiersze = this->model()->rowCount(rootIndex());
        const int kolumny = this->model()->columnCount(rootIndex());
        if (FWiersz >= 0 && wiersze > 0 && kolumny > 0)
            setCurrentIndex(this->model()->index(std::min(FWiersz, wiersze - 1),
                                                 std::min(FKolumna, kolumny - 1), rootIndex()));
        if (FFokus && !hasFocus())
            setFocus();
    });
}

void TSiatkaEdytowalna::keyboardSearch(const QString& search)
{
    if (editTriggers() == NoEditTriggers)
        QTableView::keyboardSearch(search);
}

QModelIndex TSiatkaEdytowalna::KomorkaKroku(bool naprzod) const
{
    if (editTriggers() == NoEditTriggers)
        return {};
    return KomorkaTabulatora(
        *this, naprzod, [](const QModelIndex& i) { return i; },
        [](const QModelIndex& i) { return i.flags().testFlag(Qt::ItemIsEditable); });
}

bool TSiatkaEdytowalna::event(QEvent* event)
{
    if (bool naprzod = true; CzyTabulator(*event, naprzod))
        if (const QModelIndex cel = KomorkaKroku(naprzod); cel.isValid()) {
            if (cel != currentIndex())
                setCurrentIndex(cel);
            return true;
        }
    return QTableView::event(event);
}

QModelIndex TSiatkaEdytowalna::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveNext || action == MovePrevious)
        if (const QModelIndex cel = KomorkaKroku(action == MoveNext); cel.isValid())
            return cel;
    return QTableView::moveCursor(action, modifiers);
}

void TSiatkaEdytowalna::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A reset while the editor handed in its text has taken the editor already: the step it asks for goes on
    // from the cell the reset kept, as it would have from the editor's.
    const bool krok =
        hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    if (state() != EditingState && krok) {
        const QModelIndex cel = KomorkaKroku(hint == QAbstractItemDelegate::EditNextItem);
        if (!cel.isValid())
            return;
        setCurrentIndex(cel);
        if (cel.flags().testFlag(Qt::ItemIsEditable) && !editTriggers().testFlag(CurrentChanged))
            edit(cel);
        return;
    }
    QTableView::closeEditor(editor, hint);
}
