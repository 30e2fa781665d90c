#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

// Draws the text of the rows it is told of in its own colour when they are selected too, so that a row's
// look (a placeholder's green, a deleted item's grey) reads on the highlight.
class TKolorZaznaczonegoWiersza : public QStyledItemDelegate
{
public:
    TKolorZaznaczonegoWiersza(QObject* rodzic, QColor kolor, std::function<bool(int wiersz)> wybrany);

protected:
    void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override;

private:
    QColor Kolor;
    std::function<bool(int)> Wybrany;
};
