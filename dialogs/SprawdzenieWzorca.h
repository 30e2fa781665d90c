#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <map>

class TDmQORWDWykazy;
class TDmQORWzorzec;

// A movement pattern's totals: quantity times price over its positions, outgoing positions counting negative,
// each price and each running sum rounded to 2 decimals.
// What a movement pattern's rules and its window read of a position's goods.
struct TDaneTowaruWzorca {
    QString Nazwa;
    QString Jednostka;
    int Precyzja = 0;
    QString Kod;
    QString CKU;
    // 0 goods, 1 packaging, 2 service, 3 prepaid.
    int TypTowaru = 0;
    // Of goods: 3 carton, 5 set, 6 recipe goods.
    int SledzPartii = 0;
    int ArtId = -1;
    Currency CenaEw;
    Currency CenaDet;
    int Stawka = 0;
};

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
    // What an automatic recipe template needs, as the messages of the check and the window say it.
    static QString WymaganiaAutomatycznego();
    TSumyWzorca ObliczSumy(bool cenyBrutto);

    // False, or -1, outside the positions and when the goods cannot be read.
    bool CzyKartonWPozycji(int n);
    bool CzyRecepturaWPozycji(int n);
    int PodajArtykulPozycji(int n);
    bool CzyKartonNaPoczatku() { return CzyKartonWPozycji(0); }
    // The goods of position n, read once; null outside the positions and when it cannot be read.
    const TDaneTowaruWzorca* PodajDaneTowaru(int n);
    // A goods item read once per check; raises when it cannot be read.
    const TDaneTowaruWzorca& PodajTowar(int towId);
    bool CzyRecepturaNaPoczatku() { return CzyRecepturaWPozycji(0); }

private:
    void SprawdzKartonyIReceptury();
    void SprawdzZawartoscKartonu();
    void SprawdzDuplikatIZapetlenie(int typ);
    void SprawdzRecepturePierwsza();
    void SprawdzWymaganiaAutomatycznego(int typ);

    TDmQORWzorzec& Wzorzec;
    TDmQORWDWykazy* Wykazy;
    std::map<int, TDaneTowaruWzorca> Towary;
};
