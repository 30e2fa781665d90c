#pragma once

#include <memory>
#include <vector>

// A record of a grid print buffer; its buffer creates and frees it.
class DataGrPrRecBase
{
public:
    virtual ~DataGrPrRecBase() = default;
};

// An ordered, owning list of records whose kind the derived buffer supplies.
class DataGrPrBufBase
{
public:
    DataGrPrBufBase() = default;
    DataGrPrBufBase(const DataGrPrBufBase&) = delete;
    DataGrPrBufBase& operator=(const DataGrPrBufBase&) = delete;
    virtual ~DataGrPrBufBase() = default;

    int LiczbaDodanych = 0;
    // Dodaj merges a record into an equal one already held instead of adding it.
    bool ScalajDuplikaty = false;

    // Adds a copy of the record; the argument stays the caller's.
    void Dodaj(const DataGrPrRecBase& rekord);
    // False, the out value untouched, outside 0 .. count - 1.
    bool PodajRekord(int pozycja, DataGrPrRecBase*& rekord) const;
    int PodajLiczbeRekordow() const { return int(FRekordy.size()); }
    void Wyczysc();

    virtual void Kopiuj(const DataGrPrBufBase& zrodlo);
    virtual int Porownaj(int tryb, const DataGrPrRecBase& a, const DataGrPrRecBase& b) const = 0;
    virtual void KopiujRekord(DataGrPrRecBase& cel, const DataGrPrRecBase& zrodlo) const = 0;
    virtual void PolaczRekordy(DataGrPrRecBase&, const DataGrPrRecBase&) {}
    virtual std::unique_ptr<DataGrPrRecBase> NowyRekord() const = 0;

private:
    std::vector<std::unique_ptr<DataGrPrRecBase>> FRekordy;
};
