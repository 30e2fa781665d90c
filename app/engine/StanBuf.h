#pragma once

#include "app/engine/DataBufBase.h"

// Stock levels of the record being imported, one per warehouse named in it.
class StanBuf : public DataBufBase
{
public:
    int Compare(int kierunek, const DataRecBase& a, const DataRecBase& b) const override;
    void CopyRec(DataRecBase& cel, const DataRecBase& zrodlo) const override;
    std::unique_ptr<DataRecBase> NewRec() const override;
};
