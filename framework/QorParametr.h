#pragma once

#include <QString>

// One entry of a pick list: the text shown and the number it stands for.
struct TQorParametr {
    QString Nazwa;
    int Wartosc = -1;
};
