#pragma once

#include "lists/QORWykLadWTle_LiczbyPosortowane.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <array>

// What a caller fixes about a background document list before it opens it: the variant and scope, the
// document types it may show, the option values it may show, and the switches of the settlement variant.
// The list works on its own copy.
class TQORWykLadWTle_DokFiltryStale
{
public:
    TQORWykLadWTle_DokFiltryStale();
    TQORWykLadWTle_DokFiltryStale(const TQORWykLadWTle_DokFiltryStale& inne);
    TQORWykLadWTle_DokFiltryStale& operator=(const TQORWykLadWTle_DokFiltryStale& inne);
    ~TQORWykLadWTle_DokFiltryStale();

    void Kopiuj(const TQORWykLadWTle_DokFiltryStale& inne);

    // The lowest fixed type, 999 with none.
    int PodajTypDok() const;
    void PodajTypyDok(TMacSetOfIntegers& typy) const;
    bool CzyZawieraTypDok(int typ) const { return TypyDok.Contains(typ); }
    // Browse variant with the fixed type 18 or 19.
    bool CzyPrzeceny() const;
    // Browse variant with the fixed type 34 (copy type 35) or 37 (copy type 38).
    bool CzyKorekty(int& typKopii) const;
    // Own documents with type 63 among the fixed types.
    bool CzyZNastepnymi64() const;
    // Where the list takes the date of the column 12, 13 or 14 from: 1 the first parameter, 2 the second,
    // anything else the date field itself.
    int PodajKolumneDaty(int kolumna) const;

    int WariantListy = 0;
    // 0 own documents, 1 shop replicas, 2 both.
    int Zakres = 0;
    int PodWariant = 2;
    // Settlement variant: receivables ("Do wpłaty") when set, payables ("Do wypłaty") when clear.
    bool Naleznosci = false;
    bool PodzielonaPlatnoscWlaczona = false;
    bool PodzielonaPlatnoscWymagana = false;
    bool FiltrBufora = false;
    int DokumentPlatnosciId = -1;
    bool PokazBlokady = true;
    TMacSetOfIntegers TypyDok;
    // Per option 1..8 the values the list may show; empty for no limit.
    std::array<TQORWykLadWTle_LiczbyPosortowane, 8> Opcje;
    double KwotaStala = 0;
    // This database is a shop's; it works as a chain's head office.
    bool CzySklep = false;
    bool CzyCentralaSieci = false;
    bool WieluKontrahentow = false;
    // Whether the list offers a contractor filter, about the payer, and the contractor list's kind.
    bool FiltrKontrahenta = true;
    bool FiltrPlatnika = false;
    int RodzajListyKontrahentow = 0;
    // Where each date column (12, 13, 14) is held, as PodajKolumneDaty answers.
    std::array<int, 3> MiejsceDaty{0, 0, 0};
};

// Whether the fixed filters give the list a contractor filter, with its payer flag, list kind and multiple
// flag.
bool PodajParametryFiltraKontrahenta(const TQORWykLadWTle_DokFiltryStale& stale, bool& platnik,
                                     int& rodzajListy, bool& wielu);
