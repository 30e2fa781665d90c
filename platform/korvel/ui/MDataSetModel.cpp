/*
 * Reads table cells out of a data set that has one current row: a cell request moves the data set
 * to the wanted row, reads, and moves it back. Fields are looked up by section name when the model
 * rebinds, and cell reads then go by column index. SetDataSet, Reload and the outermost EndUpdate
 * rebind inside a model reset, so the views see new fields and a new row count together. During an
 * update the row count is 0, which turns cell reads away before they touch the data set.
 */
#include "platform/korvel/ui/MDataSetModel.h"

#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MObrazkiWiersza.h"

#include <QPixmap>
#include <stdexcept>

TMDataSetModel::TMDataSetModel(QObject* parent, TMHeader* header) : TMColumnModel(parent, header) {}

template <class F> auto TMDataSetModel::NaWierszu(int row, F&& f) const
{
    const int poprzedni = FDataSet->GetPosition();
    if (poprzedni != row)
        FDataSet->SetPosition(row);
    // The destructor runs after f() has produced its result and also when f() throws, so both ways
    // out restore the position. The old position is put back only if it still is a row: with 5
    // rows in the data set, an old position of 7 or -1 is dropped.
    struct TPowrot {
        TMCustomDataSet* D;
        int P;
        ~TPowrot()
        {
            if (P >= 0 && P < D->GetCount() && D->GetPosition() != P)
                D->SetPosition(P);
        }
    } powrot{FDataSet, poprzedni};
    return f();
}

void TMDataSetModel::SetDataSet(TMCustomDataSet* dataSet)
{
    beginResetModel();
    FDataSet = dataSet;
    WiazPola();
    endResetModel();
}

void TMDataSetModel::BeginUpdate()
{
    // Calls nest. The counter goes up before the reset, so the views find rowCount() at 0 when
    // they ask again.
    if (FUpdate++ > 0)
        return;
    beginResetModel();
    endResetModel();
}

void TMDataSetModel::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, and of nested calls only the outermost
    // reloads.
    if (FUpdate == 0 || --FUpdate > 0)
        return;
    Reload();
}

void TMDataSetModel::Reload()
{
    beginResetModel();
    WiazPola();
    endResetModel();
}

void TMDataSetModel::ColumnsChanged()
{
    Reload();
}

void TMDataSetModel::RefreshRow(int row)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TMDataSetModel::WiazPola()
{
    FFields.clear();
    // Each section gets an entry, hidden ones included, because the index in FFields is the
    // model's column. During an update, or with an inactive data set, the entries are all null.
    const TMSections& sekcje = FHeader->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        FFields.push_back(FDataSet != nullptr && FUpdate == 0 && FDataSet->GetActive()
                              ? FDataSet->FindField(sekcje.GetItem(i)->GetName().trimmed())
                              : nullptr);
}

TMField* TMDataSetModel::GetField(int column) const
{
    return column >= 0 && column < int(FFields.size()) ? FFields[size_t(column)] : nullptr;
}

int TMDataSetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || FUpdate > 0 || FDataSet == nullptr || !FDataSet->GetActive())
        return 0;
    return FDataSet->GetCount();
}

int TMDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FHeader->GetSections().GetCount();
}

QString TMDataSetModel::CellText(int column, int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    ++CellsRead;
    QString tekst;
    // A cell holding a number its text cannot be made of (an amount past the range another program stored)
    // says so, and the rest of its row and list show.
    try {
        // The window reads its own texts from the row, as the model stands the data set on it.
        if (OnGetText && NaWierszu(row, [&] { return OnGetText(column, row, tekst); }))
            return tekst;
        TMField* pole = GetField(column);
        if (pole == nullptr)
            return {};
        return NaWierszu(row, [pole] { return pole->GetDisplayText(); });
    } catch (const std::overflow_error&) {
        return TLiczbaPozaZakresem::Napis();
    }
}

bool TMDataSetModel::CzyPoleWyboru(int column) const
{
    // The check box stands in the first shown column.
    return OnGetEditStyle && column == FHeader->GetVisibleSection(0);
}

QVariant TMDataSetModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    // During an update or without an active data set rowCount() is 0, so this test also keeps the
    // hooks below from running then.
    if (!index.isValid() || row >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return CellText(column, row);
    case Qt::TextAlignmentRole:
        if (const TMSection* s = FHeader->GetSections().GetItem(column))
            return int(s->GetAlignment());
        return {};
    case Qt::CheckStateRole: {
        if (!CzyPoleWyboru(column) || OnGetEditStyle(column, row) != 7 || !OnGetCheckState)
            return {};
        bool zaznaczony = false;
        bool zmienny = false;
        NaWierszu(row, [&] { OnGetCheckState(row, zaznaczony, zmienny); });
        return zaznaczony ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (!OnGetColors)
            return {};
        QColor tlo;
        QColor tekst;
        NaWierszu(row, [&] { OnGetColors(column, row, tlo, tekst); });
        // One hook call yields both colours and the role picks one; a colour the hook left unset
        // is invalid, and the view then uses its own.
        const QColor& kolor = role == Qt::BackgroundRole ? tlo : tekst;
        return kolor.isValid() ? QVariant(kolor) : QVariant();
    }
    case RolaObrazkow:
    case Qt::DecorationRole: {
        if (!OnGetGraphicNames || column != FHeader->GetVisibleSection(0))
            return {};
        QStringList nazwy;
        NaWierszu(row, [&] { OnGetGraphicNames(row, nazwy); });
        if (role == RolaObrazkow)
            return nazwy;
        const QPixmap obraz = ZlozObrazkiWiersza(nazwy, OnGetPicture);
        return obraz.isNull() ? QVariant() : QVariant(obraz);
    }
    default:
        return {};
    }
}

bool TMDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !OnButtonClick || index.row() >= rowCount())
        return false;
    // Unlike the reads, a click leaves the data set on the clicked row, so the hook finds that row
    // current.
    const int row = index.row();
    if (FDataSet->GetPosition() != row)
        FDataSet->SetPosition(row);
    OnButtonClick(row, value.toInt() == Qt::Checked);
    RefreshRow(row);
    return true;
}

Qt::ItemFlags TMDataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // CzyPoleWyboru is false without an OnGetEditStyle hook, so it has to come before the call of
    // that hook.
    if (index.isValid() && CzyPoleWyboru(index.column()) &&
        OnGetEditStyle(index.column(), index.row()) == 7 && OnGetCheckState) {
        bool zaznaczony = false;
        bool zmienny = false;
        NaWierszu(index.row(), [&] { OnGetCheckState(index.row(), zaznaczony, zmienny); });
        if (zmienny)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}
