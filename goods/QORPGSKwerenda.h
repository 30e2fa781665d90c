#pragma once

#include "platform/korvel/MacIntegerIndex.h"

#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TKMQuery;
class TQORPGSDana;

// One load request of the comparison: up to 255 goods of one data kind in one shop, as entries of its own
// (copies of the buffer's keys), so the worker that runs it never touches the buffer.
class TQORPGSKwerenda
{
public:
    static constexpr int NajwiecejTowarow = 255;

    TQORPGSKwerenda();
    ~TQORPGSKwerenda();

    int PodajLiczbe() const { return int(FDane.size()); }
    TQORPGSDana* PodajDana(int pozycja) const;
    bool CzyPrzyjmie(int typ, int idSklepu) const;
    void Dodaj(int typ, int idSklepu, int idTowaru);
    // Runs the request's statement on the query; a failure leaves the entries failed and is not raised.
    void Wykonaj(TDmQORWDWykazy& wykazy, TKMQuery& zapytanie);

private:
    std::vector<std::unique_ptr<TQORPGSDana>> FDane;
    TMacIntegerIndex FIndeksTowarow;
};
