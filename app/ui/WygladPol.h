#pragma once

#include "platform/qordb/QORBazaDanych.h"

#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

// What the tool's field windows share of their look: the caption colours of the catalogue rows and the
// headers painted in the menu colour.
namespace WygladPol
{

// The goods row that needs the online-shop link.
inline constexpr int WierszSklepuInternetowego = 72;
// Marked (composite) captions, plain captions, rows not available.
inline const QColor Czerwony(255, 0, 0);
inline const QColor Czarny(0, 0, 0);
inline const QColor Srebrny(192, 192, 192);

inline void KolorNaglowka(QHeaderView* naglowek, const QWidget* okno)
{
    QPalette paleta = naglowek->palette();
    paleta.setColor(QPalette::Button, okno->palette().color(QPalette::Window));
    naglowek->setPalette(paleta);
}

// A grid's column as wide as the widest text of its cells and of its header needs in the grid's font, and
// never narrower than the `najmniej` pixels it was laid out for.
inline int SzerokoscKolumny(const QTableView* siatka, int kolumna, int najmniej)
{
    // The grid's own measure, which its base class makes public: every row's text, beside the grid's line.
    const int komorki = static_cast<const QAbstractItemView*>(siatka)->sizeHintForColumn(kolumna);
    return std::max({najmniej, komorki, siatka->horizontalHeader()->sectionSizeHint(kolumna)});
}

// What a grid takes beside its columns: its frame and the vertical scroll bar of a list longer than it shows.
inline int ObramowanieSiatki(const QTableView* siatka)
{
    return 2 * siatka->frameWidth() + siatka->verticalScrollBar()->sizeHint().width();
}

// The tool's windows take the database package's control look again whenever they get a new parent.
inline void PoZmianieRodzica(QWidget* okno, const QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::ParentChange && okno->parentWidget())
        TQORBazaDanych::ZastosujNowyWygladKontrolek(okno, 1);
}

} // namespace WygladPol
