#pragma once

#include "platform/qordb/QORBazaDanych.h"

#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QPalette>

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

// The tool's windows take the database package's control look again whenever they get a new parent.
inline void PoZmianieRodzica(QWidget* okno, const QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::ParentChange && okno->parentWidget())
        TQORBazaDanych::ZastosujNowyWygladKontrolek(okno, 1);
}

} // namespace WygladPol
