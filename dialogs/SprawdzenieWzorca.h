#pragma once

#include "platform/korvel/Currency.h"

#include <map>

class TDmQORWDWykazy;
class TDmQORWzorzec;

// A movement pattern's totals: quantity times price over its positions, outgoing positions counting negative,
// each price and each running sum rounded to 2 decimals.
struct TSumyWzorca {
    Currency Zakup;
    Currency Sprzedaz;
};

// The rules a movement pattern must meet before it is written, asked in their order through the message box:
// where cartons and recipe goods stand, one automatic template per produced goods, no loops, one incoming
// position where that is required, central goods at a head office and balanced purchase prices. A question
// answered No or a refused rule ends with the silent stop; the pattern is then not written.
class TSprawdzenieWzorca
{
public:
    TSprawdzenieWzorca(TDmQORWzorzec& wzorzec, TDmQORWDWykazy* wykazy);

    void SprawdzPoprawnosc();
    TSumyWzorca ObliczSumy(bool cenyBrutto);

    // False, or -1, outside the positions and when the goods cannot be read.
    bool CzyKartonWPozycji(int n);
    bool CzyRecepturaWPozycji(int n);
    int PodajArtykulPozycji(int n);
    bool CzyKartonNaPoczatku() { return CzyKartonWPozycji(0); }
    bool CzyRecepturaNaPoczatku() { return CzyRecepturaWPozycji(0); }

private:
    struct TTowar {
        bool Odczytany = false;
        int TypTowaru = 0;
        int SledzPartii = 0;
        int ArtId = -1;
        Currency CenaEw;
        Currency CenaDet;
        int Stawka = 0;
    };
    // The goods of position n, read once per check; raises when it cannot be read.
    const TTowar& Towar(int n);
    // Null outside the positions and when the goods cannot be read.
    const TTowar* TowarLubBrak(int n);
    void SprawdzKartonyIReceptury();
    void SprawdzZawartoscKartonu();
    void SprawdzDuplikatIZapetlenie(int typ);
    void SprawdzRecepturePierwsza();
    void SprawdzWymaganiaAutomatycznego(int typ);

    TDmQORWzorzec& Wzorzec;
    TDmQORWDWykazy* Wykazy;
    std::map<int, TTowar> Towary;
};
