#pragma once

#include <QAbstractTableModel>
#include <functional>

// The preview of a sheet's rows: each cell's text is asked of the workbook when the grid shows it, so the
// preview keeps nothing per cell however many rows it spans. The header row names the columns by their
// letters, the header column gives the sheet's row numbers.
class TModelPodgladu : public QAbstractTableModel
{
public:
    using TTekst = std::function<QString(int wiersz, int kolumna)>;

    TModelPodgladu(QObject* rodzic, TTekst tekst);

    // Rows `pierwszy` to `ostatni` of the sheet (none when the last is below the first), `kolumn` columns.
    void Ustaw(int pierwszy, int ostatni, int kolumn);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    TTekst FTekst;
    int FPierwszy = 1;
    int FWierszy = 0;
    int FKolumn = 0;
};
