/*
 * Holds records through base pointers and leaves creating, copying, comparing and merging them to
 * the derived class's overrides, so every record stored is a copy this buffer owns.
 */
#include "app/engine/DataBufBase.h"

#include "app/engine/DataRecBase.h"

DataBufBase::DataBufBase() = default;
DataBufBase::~DataBufBase() = default;

void DataBufBase::Clear()
{
    FRekordy.clear();
}

void DataBufBase::Add(const DataRecBase& rec)
{
    if (FMerge) {
        for (auto& zapisany : FRekordy) {
            if (Compare(0, *zapisany, rec) == 0) {
                Merge(*zapisany, rec);
                return;
            }
        }
    }
    auto nowy = NewRec();
    CopyRec(*nowy, rec);
    FRekordy.push_back(std::move(nowy));
}

bool DataBufBase::Get(int n, DataRecBase& rec) const
{
    if (n < 0 || n >= Count())
        return false;
    CopyRec(rec, *FRekordy[size_t(n)]);
    return true;
}

int DataBufBase::Count() const
{
    return int(FRekordy.size());
}

int DataBufBase::Assign(const DataBufBase& inny)
{
    // Without this exit Clear would delete the very records about to be copied.
    if (&inny == this)
        return Count();
    Clear();
    FMerge = inny.FMerge;
    for (const auto& rec : inny.FRekordy) {
        auto kopia = NewRec();
        CopyRec(*kopia, *rec);
        FRekordy.push_back(std::move(kopia));
    }
    return Count();
}

// By default an equal record is dropped when merging is on: the stored one stays as it was.
void DataBufBase::Merge(DataRecBase&, const DataRecBase&) const {}
