/*
 * Gives a grid a window onto a sheet's rows, holding only the window's bounds and a text callback.
 * Ustaw resets the model, and each later request shifts the view's zero-based index to the sheet's
 * numbering.
 */
#include "exchange/ui/ModelPodgladu.h"

#include "exchange/KomorkiSkoroszytu.h"

#include <algorithm>

TModelPodgladu::TModelPodgladu(QObject* rodzic, TTekst tekst) : QAbstractTableModel(rodzic), FTekst(std::move(tekst))
{
}

void TModelPodgladu::Ustaw(int pierwszy, int ostatni, int kolumn)
{
    beginResetModel();
    FPierwszy = pierwszy;
    // Rows 5 to 9 give 9 - 5 + 1 = 5.
    FWierszy = std::max(0, ostatni - pierwszy + 1);
    FKolumn = std::max(0, kolumn);
    endResetModel();
}

int TModelPodgladu::rowCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : FWierszy;
}

int TModelPodgladu::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : FKolumn;
}

QVariant TModelPodgladu::data(const QModelIndex& indeks, int rola) const
{
    if (rola != Qt::DisplayRole || !indeks.isValid())
        return {};
    // With FPierwszy 5, cell (2, 0) asks for row 7, column 1.
    return FTekst(FPierwszy + indeks.row(), indeks.column() + 1);
}

QVariant TModelPodgladu::headerData(int sekcja, Qt::Orientation kierunek, int rola) const
{
    if (rola != Qt::DisplayRole)
        return {};
    if (kierunek == Qt::Horizontal)
        return TKomorkiSkoroszytu::LiteryKolumny(sekcja + 1);
    return QString::number(FPierwszy + sekcja);
}
