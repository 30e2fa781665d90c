#pragma once

#include <QAbstractTableModel>

class TMHeader;

// Model of a grid whose columns are the sections of a header (TMHeader): one column per section, in
// the sections' order. The header tells it when the sections changed.
class TMColumnModel : public QAbstractTableModel
{
public:
    TMColumnModel(QObject* parent, TMHeader* header) : QAbstractTableModel(parent), FHeader(header) {}

    TMHeader* GetHeader() const { return FHeader; }
    // The columns are read again; the rows stay.
    virtual void ColumnsChanged()
    {
        beginResetModel();
        endResetModel();
    }

protected:
    TMHeader* FHeader;
};
