/*
 * Resets a column description to its defaults and gives typed access to the column records, which
 * the base buffer holds as base pointers.
 */
#include "printing/DfGrPrintBuf.h"

void DfGrPrintRec::UstawDomyslne()
{
    Nazwa.clear();
    Tytul.clear();
    Typ = 256;
    Szerokosc = 100;
    SzerokoscTxt = 10;
    ZawijajTytul = false;
    ZawijajWartosc = false;
    Strona = -1;
    WlasneWyrownanie = false;
    Wyrownanie = 0;
    KolumnyGraf = {};
    KolumnyTxt = {};
}

bool DfGrPrintBuf::PodajRekord(int pozycja, DfGrPrintRec*& rekord) const
{
    DataGrPrRecBase* r = nullptr;
    if (!DataGrPrBufBase::PodajRekord(pozycja, r))
        return false;
    // Valid because NowyRekord makes each record here a DfGrPrintRec.
    rekord = static_cast<DfGrPrintRec*>(r);
    return true;
}

void DfGrPrintBuf::KopiujRekord(DataGrPrRecBase& cel, const DataGrPrRecBase& zrodlo) const
{
    static_cast<DfGrPrintRec&>(cel) = static_cast<const DfGrPrintRec&>(zrodlo);
}
