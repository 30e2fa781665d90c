#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TDmQORWDWykazy;

// One contractor parameter with its values, in the values' order.
struct TParametrKth {
    int Id = -1;
    QString Nazwa;
    std::vector<int> IdWartosci;
    QStringList Teksty;
};

// The parameters of a kind (0 shop parameters, 1 regular-customer parameters) in their order.
std::vector<TParametrKth> WczytajParametryKth(TDmQORWDWykazy* wykazy, int rodzaj);
