/*
 * Gives the rows its predicate accepts their own highlighted-text colour and leaves the rest of
 * the option as the base class filled it.
 */
#include "contractors/ui/KolorZaznaczonegoWiersza.h"

#include <QPalette>

TKolorZaznaczonegoWiersza::TKolorZaznaczonegoWiersza(QObject* rodzic, QColor kolor,
                                                     std::function<bool(int wiersz)> wybrany)
    : QStyledItemDelegate(rodzic), Kolor(kolor), Wybrany(std::move(wybrany))
{
}

void TKolorZaznaczonegoWiersza::initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const
{
    QStyledItemDelegate::initStyleOption(opcje, indeks);
    // An empty Wybrany would throw std::bad_function_call here.
    if (Wybrany(indeks.row()))
        opcje->palette.setColor(QPalette::HighlightedText, Kolor);
}
