#pragma once

#include "platform/korvel/Currency.h"

#include <QString>

// One extra code of a goods record.
struct TKodDod {
    QString Kod;
    QString Subsys;
    QString Skrot;
    int PrefPLU = 0;
    Currency IleWKodzie;
    int PoziomCen = 0;
};
