#pragma once

#include "app/engine/DataRecBase.h"
#include "platform/korvel/Currency.h"

// A stock level of one goods item in one warehouse.
class StanRec : public DataRecBase
{
public:
    int MagId = 0;
    Currency Stan;

    void Clear()
    {
        MagId = 0;
        Stan = Currency();
    }
};
