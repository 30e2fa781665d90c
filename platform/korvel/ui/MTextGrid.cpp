#include "platform/korvel/ui/MTextGrid.h"

#include "platform/korvel/ui/MHeader.h"

#include <QHeaderView>
#include <QKeyEvent>

class TMTextGrid::TModel : public TMColumnModel
{
public:
    TModel(TMTextGrid& grid, TMHeader* header) : TMColumnModel(&grid, header), FGrid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : FGrid.FRowCount;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : FHeader->GetSections().GetCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int c = index.column();
        const int r = index.row();
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole) {
            QString tekst;
            if (FGrid.OnGetText)
                FGrid.OnGetText(c, r, tekst);
            return tekst;
        }
        if (role == Qt::CheckStateRole) {
            if (!CzyWybor(c, r))
                return {};
            bool zaznaczony = false;
            bool zmienny = false;
            FGrid.OnGetCheckState(c, r, zaznaczony, zmienny);
            return zaznaczony ? Qt::Checked : Qt::Unchecked;
        }
        if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && FGrid.OnGetColors) {
            QColor tlo;
            QColor tekst;
            FGrid.OnGetColors(c, r, tlo, tekst);
            const QColor& kolor = role == Qt::BackgroundRole ? tlo : tekst;
            return kolor.isValid() ? QVariant(kolor) : QVariant();
        }
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || !FGrid.OnButtonClick)
            return false;
        FGrid.OnButtonClick(index.column(), index.row(), value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (CzyWybor(index.column(), index.row())) {
            bool zaznaczony = false;
            bool zmienny = false;
            FGrid.OnGetCheckState(index.column(), index.row(), zaznaczony, zmienny);
            if (zmienny)
                f |= Qt::ItemIsUserCheckable;
        }
        return f;
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void Zmiana(int c1, int r1, int c2, int r2) { emit dataChanged(index(r1, c1), index(r2, c2)); }

private:
    bool CzyWybor(int c, int r) const
    {
        return FGrid.OnGetEditStyle && FGrid.OnGetCheckState && FGrid.OnGetEditStyle(c, r) == 7;
    }
    TMTextGrid& FGrid;
};

TMTextGrid::TMTextGrid(QWidget* parent, TMHeader* header, const QString& name) : QTableView(parent)
{
    setObjectName(name);
    FModel = new TModel(*this, header);
    setModel(FModel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    header->Attach(this);
}

void TMTextGrid::SetRowCount(int rows)
{
    rows = std::max(0, rows);
    const int wiersz = GetRow();
    FRowCount = rows;
    FModel->Reset();
    if (wiersz >= 0 && rows > 0)
        SetRow(std::min(wiersz, rows - 1));
}

int TMTextGrid::GetRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TMTextGrid::SetRow(int row)
{
    if (row < 0 || row >= FRowCount)
        return;
    int kolumna = std::max(0, currentIndex().column());
    setCurrentIndex(FModel->index(row, kolumna));
}

void TMTextGrid::InvalidateCell(int column, int row)
{
    if (row >= 0 && row < FRowCount && column >= 0 && column < FModel->columnCount())
        FModel->Zmiana(column, row, column, row);
}

void TMTextGrid::InvalidateRows(int from, int to)
{
    from = std::max(0, from);
    to = std::min(FRowCount - 1, to);
    if (from <= to && FModel->columnCount() > 0)
        FModel->Zmiana(0, from, FModel->columnCount() - 1, to);
}

void TMTextGrid::Repaint()
{
    viewport()->update();
}

void TMTextGrid::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    if (OnKeyDown)
        OnKeyDown(event, handled);
    if (handled) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TMTextGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (OnSelectCell && current.isValid())
        OnSelectCell(current.column(), current.row());
}
