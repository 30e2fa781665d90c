#pragma once

#include "framework/QORStawkiVat.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <functional>
#include <vector>

class TDmQORWDWykazy;
class TPostep;

// The group change of the VAT rate of marked goods. The lock analysis leaves the goods that may change; the
// dialog fills the new rate, the start-rate filter, the price options and the document date; the run writes
// one VAT-change document (type 100) in every warehouse, changes the goods in batches of 100 with two lines
// per goods item in each document, sums the documents, settles them by lots and repairs the schedule entries
// kept in gross prices.
class TQORGrupowaZmianaStawkiVAT
{
public:
    TQORGrupowaZmianaStawkiVAT(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers* zaznaczone, int biezacyTowId);

    // The dialog; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORGrupowaZmianaStawkiVAT& zmiana)>;
    static void UstawOkno(TOkno okno);

    // The analysis under the progress window with its messages; true when goods are left to change.
    bool Analizuj();
    void AnalizujBlokady(TPostep& postep);
    // The group mode: the service password, the run under the progress window and the report.
    void Wykonaj();
    void ZmienStawki(TPostep& postep);
    // The report of the group mode, given whether the run finished.
    QString PodajRaport(bool zakonczona) const;

    // The number of goods as the questions word it: " towaru" for one, " towarów" otherwise.
    static QString SlowoTowarow(int ile);

    TDmQORWDWykazy& Wykazy;
    const TMacSetOfIntegers* ZaznaczoneTowary;
    const int BiezacyTowId;
    TMacSetOfIntegers ZbiorRoboczy;
    TQORStawkiVat NoweStawki;
    TQORStawkiVat StawkiPoczatkowe;
    TDateTime DataDok;
    int DomyslnaStawkaPocz = 2200;
    int StawkaPocz = -1;
    bool FiltrStawkiPocz = false;
    int NowaStawka = -1;
    bool ZachowajZakBrutto = false;
    bool ZachowajSpBrutto = false;

    int PominietoTaSama = 0;
    int PominietoInna = 0;
    int Zmieniono = 0;
    int NaprawionoHZC = 0;
    int ZablokowaneZCentrali = 0;
    int WyslaneNaUrzadzenia = 0;
    // Ids of the VAT-change documents of the last run, in warehouse order.
    std::vector<int> Dokumenty;

private:
    struct TDane;
    struct TTowar;
    void Zeruj();
    void UtworzDokumenty(TDane& d);
    void ZmienTowar(TDane& d, const TTowar& t);
    void ZapiszPartie(TDane& d);
    void OznaczZmianySklepow(const TMacSetOfIntegers& partia);
    void DopiszPozycjeDokumentow(TDane& d);
    void OznaczZmianyKas(const TMacSetOfIntegers& partia);
    void PodsumujDokumenty(TDane& d);
};

// The goods list's group action: the analysis, the dialog, then the run and its report. False when nothing
// is marked; a stopped analysis or one that leaves nothing ends with the silent stop.
bool OtworzGrupowaZmianeStawkiVAT(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone,
                                  int biezacyTowId);
