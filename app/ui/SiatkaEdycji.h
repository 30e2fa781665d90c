#pragma once

#include <QTableView>

// A grid whose open cell editor the window can close from code: with its text taken, before a command
// reads the data, or dropped, when the row under it moves away.
class TSiatkaEdycji : public QTableView
{
public:
    using QTableView::QTableView;

    void ZatwierdzEdytor();
    void PorzucEdytor();

private:
    QWidget* OtwartyEdytor() const;
};
