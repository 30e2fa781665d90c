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
