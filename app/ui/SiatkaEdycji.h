#pragma once

#include <QTableView>

// A grid whose open cell editor the window can close from code: with its text taken, before a command
// reads the data, or dropped, when the row under it moves away. Enter takes a cell's text and moves on to
// the next row.
class TSiatkaEdycji : public QTableView
{
public:
    using QTableView::QTableView;

    void ZatwierdzEdytor();
    void PorzucEdytor();

protected:
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override;

private:
    QWidget* OtwartyEdytor() const;
};
