#include "app/ui/SiatkaEdycji.h"

QWidget* TSiatkaEdycji::OtwartyEdytor() const
{
    return state() == QAbstractItemView::EditingState ? indexWidget(currentIndex()) : nullptr;
}

void TSiatkaEdycji::ZatwierdzEdytor()
{
    if (QWidget* edytor = OtwartyEdytor()) {
        commitData(edytor);
        closeEditor(edytor, QAbstractItemDelegate::NoHint);
    }
}

void TSiatkaEdycji::PorzucEdytor()
{
    if (QWidget* edytor = OtwartyEdytor())
        closeEditor(edytor, QAbstractItemDelegate::RevertModelCache);
}

void TSiatkaEdycji::closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka)
{
    const QModelIndex komorka = currentIndex();
    TSiatkaEdytowalna::closeEditor(edytor, wskazowka);
    // The typed text was taken by Enter: the next text goes into the next row's cell, not over this one.
    if (wskazowka == QAbstractItemDelegate::SubmitModelCache && komorka.isValid() &&
        komorka.row() + 1 < model()->rowCount(komorka.parent()))
        setCurrentIndex(komorka.sibling(komorka.row() + 1, komorka.column()));
}
