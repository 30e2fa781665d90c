/*
 * Keeps records in the order added and copies whatever is added, or taken over from another
 * buffer, through the derived class's hooks, so the owning list knows no record's real type.
 */
#include "printing/DataGrPrBufBase.h"

void DataGrPrBufBase::Dodaj(const DataGrPrRecBase& rekord)
{
    if (ScalajDuplikaty)
        for (const auto& trzymany : FRekordy)
            if (Porownaj(0, *trzymany, rekord) == 0) {
                PolaczRekordy(*trzymany, rekord);
                // A merged record leaves LiczbaDodanych unchanged.
                return;
            }
    auto nowy = NowyRekord();
    KopiujRekord(*nowy, rekord);
    FRekordy.push_back(std::move(nowy));
    ++LiczbaDodanych;
}

bool DataGrPrBufBase::PodajRekord(int pozycja, DataGrPrRecBase*& rekord) const
{
    if (pozycja < 0 || pozycja >= int(FRekordy.size()))
        return false;
    rekord = FRekordy[pozycja].get();
    return true;
}

void DataGrPrBufBase::Wyczysc()
{
    FRekordy.clear();
    LiczbaDodanych = 0;
}

void DataGrPrBufBase::Kopiuj(const DataGrPrBufBase& zrodlo)
{
    // The source must be another buffer, since this one is emptied before the first record is
    // read.
    Wyczysc();
    ScalajDuplikaty = zrodlo.ScalajDuplikaty;
    LiczbaDodanych = zrodlo.LiczbaDodanych;
    for (int i = 0; i < LiczbaDodanych; ++i) {
        FRekordy.push_back(NowyRekord());
        DataGrPrRecBase* rekord = nullptr;
        if (zrodlo.PodajRekord(i, rekord))
            KopiujRekord(*FRekordy.back(), *rekord);
    }
}
