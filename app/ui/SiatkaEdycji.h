#pragma once

#include "platform/korvel/ui/SiatkaEdytowalna.h"

// A grid whose open cell editor the window can close from code: with its text taken, before a command
// reads the data, or dropped, when the row under it moves away. Enter takes a cell's text and moves on to
// the next row; Tab steps as in every grid whose cells a delegate edits.
class TSiatkaEdycji : public TSiatkaEdytowalna
{
public:
    using TSiatkaEdytowalna::TSiatkaEdytowalna;

    void ZatwierdzEdytor();
    void PorzucEdytor();

protected:
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override;

private:
    QWidget* OtwartyEdytor() const;
};
