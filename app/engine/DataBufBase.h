#pragma once

#include <memory>
#include <vector>

class DataRecBase;

// An owned list of records of one kind; derived buffers say how their records
// are created, copied, compared and merged.
class DataBufBase
{
public:
    DataBufBase();
    virtual ~DataBufBase();
    DataBufBase(const DataBufBase&) = delete;
    DataBufBase& operator=(const DataBufBase&) = delete;

    // Deletes every record.
    void Clear();
    // Stores a copy of the record, or merges it into an equal stored one when
    // merging is on.
    void Add(const DataRecBase& rec);
    // Copies stored record n into rec; false (rec untouched) when n is out of range.
    bool Get(int n, DataRecBase& rec) const;
    int Count() const;
    // Makes this buffer an independent copy of another of the same kind;
    // the number of records copied.
    virtual int Assign(const DataBufBase& inny);

    virtual int Compare(int kierunek, const DataRecBase& a, const DataRecBase& b) const = 0;
    virtual void CopyRec(DataRecBase& cel, const DataRecBase& zrodlo) const = 0;
    virtual void Merge(DataRecBase& zapisany, const DataRecBase& nowy) const;
    virtual std::unique_ptr<DataRecBase> NewRec() const = 0;

private:
    std::vector<std::unique_ptr<DataRecBase>> FRekordy;
    bool FMerge = false;
};
