#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <cstdint>
#include <vector>

// One lot (that of line PrtKolejnosc of document PrtDokId) a line settles, with the quantity.
struct TQORWerPozRozliczenie {
    int PrtDokId = -1;
    int PrtKolejnosc = 0;
    Currency Ilosc;
};

// A document line as it is meant to be stored, with the lot it creates and the lots it settles.
class TQORWerPozNode
{
public:
    // Keeps the settlements sorted by (PrtDokId, PrtKolejnosc); a pair already held raises EMException
    // "Exceptio" and nothing is added.
    void DodajRozliczenie(int prtDokId, int prtKolejnosc, Currency ilosc);
    // False and 0 when the line does not settle that lot.
    bool ZnajdzRozliczenie(int prtDokId, int prtKolejnosc, Currency& ilosc) const;
    int PodajLiczbeRozliczen() const { return int(FRozliczenia.size()); }
    void UsunRozliczenia();

    int Kolejnosc = 0;
    int TowId = -1;
    int TypPoz = 0;
    Currency IloscPlus;
    Currency IloscMinus;
    int PoziomCen = 1;
    int Metoda = 0;
    Currency CenaDomyslna;
    Currency CenaPrzedRab;
    Currency RabatProc;
    Currency CenaPoRab;
    Currency Wartosc;
    Currency CenaDet;
    Currency CenaMag;
    int16_t Stawka = 0;
    int TypTowaru = 0;
    Currency IleWZgrzewce;
    // -1: the line creates no lot.
    int TypPartii = -1;
    QString Cecha1;
    QString Cecha2;
    TDateTime DataWazn;

private:
    std::vector<TQORWerPozRozliczenie> FRozliczenia;
};
