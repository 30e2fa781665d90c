#pragma once

#include "printing/DataGrPrBufBase.h"

#include <QString>
#include <array>

// One column of a printed table.
class DfGrPrintRec : public DataGrPrRecBase
{
public:
    DfGrPrintRec() { UstawDomyslne(); }
    void UstawDomyslne();

    // The value field's name; its digits give the column number of the cells ("C_0", "C_Opis2").
    QString Nazwa;
    QString Tytul;
    // 3 and 5 print right-aligned, 256 (text) left-aligned, any other keeps the template's alignment.
    int Typ = 256;
    int Szerokosc = 100;
    int SzerokoscTxt = 10;
    bool ZawijajTytul = false;
    // The values wrap; the column also repeats on every horizontal part of a wide table.
    bool ZawijajWartosc = false;
    // The horizontal part the column prints in, -1 for none; the grid print assigns it.
    int Strona = -1;
    bool WlasneWyrownanie = false;
    // 0 left, 1 right.
    int Wyrownanie = 0;
    // The previous frame column, the frame column and the value column of the graphic and the text line band,
    // by name: the bands are copied as they are read and placed.
    std::array<QString, 3> KolumnyGraf;
    std::array<QString, 3> KolumnyTxt;
};

// The buffer of column descriptions.
class DfGrPrintBuf : public DataGrPrBufBase
{
public:
    using DataGrPrBufBase::PodajRekord;
    bool PodajRekord(int pozycja, DfGrPrintRec*& rekord) const;

    int Porownaj(int, const DataGrPrRecBase&, const DataGrPrRecBase&) const override { return 0; }
    void KopiujRekord(DataGrPrRecBase& cel, const DataGrPrRecBase& zrodlo) const override;
    std::unique_ptr<DataGrPrRecBase> NowyRekord() const override { return std::make_unique<DfGrPrintRec>(); }
};
