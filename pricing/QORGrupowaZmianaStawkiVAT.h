#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/QORStawkiVat.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

class TDmQORDokument;
class TDmQORWDWykazy;
class TPostep;

// The group change of the VAT rate of marked goods. The lock analysis leaves the goods that may change; the
// dialog fills the new rate, the start-rate filter, the price options and the document date; the run writes
// one VAT-change document (type 100) in every warehouse, changes the goods in batches of 100 with two lines
// per goods item in each document, sums the documents, settles them by lots and repairs the schedule entries
// kept in gross prices. Besides the group mode a run may execute a plan of VAT changes (a type 126 document
// whose lines give each goods item its rate) or the rates of a delivery; the dialog given a plan document
// only picks the goods and the rate to add to the plan's lines.
class TQORGrupowaZmianaStawkiVAT
{
public:
    TQORGrupowaZmianaStawkiVAT(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers* zaznaczone, int biezacyTowId,
                               TDmQORDokument* planDokument = nullptr);
    ~TQORGrupowaZmianaStawkiVAT();

    // The dialog; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORGrupowaZmianaStawkiVAT& zmiana)>;
    static void UstawOkno(TOkno okno);

    // The analysis under the progress window with its messages; true when goods are left to change.
    bool Analizuj();
    void AnalizujBlokady(TPostep& postep);
    // The service password, the run under the progress window and the report: the group mode, or with a plan
    // document's id (0 or more) its rates, or with a delivery's rates those, on the delivery's date. A plan
    // or delivery dated other than today is run only when the operator confirms it.
    void Wykonaj(int planDokId = -1, const TMacIntegerIndex* stawkiDostawy = nullptr,
                 TDateTime dataDostawy = {});
    void ZmienStawki(TPostep& postep);
    // The report of the group mode, given whether the run finished.
    QString PodajRaport(bool zakonczona) const;

    // The number of goods as the questions word it: " towaru" for one, " towarów" otherwise.
    static QString SlowoTowarow(int ile);

    TDmQORWDWykazy& Wykazy;
    const TMacSetOfIntegers* ZaznaczoneTowary;
    const int BiezacyTowId;
    // The plan the dialog adds goods to; none in the group mode. Not owned.
    TDmQORDokument* const PlanDokument;
    // Set only while a plan document or a delivery runs.
    TDmQORWDBase::TModul<TDmQORDokument> WykonywanyPlan;
    const TMacIntegerIndex* StawkiDostawy = nullptr;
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
    // In the plan and delivery modes: goods changed to and goods already at each target rate.
    std::map<int, int> ZmienionePoStawkach;
    std::map<int, int> PominietePoStawkach;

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

// One execution of a plan of VAT changes in the change log (action 420 for the suite's own kind of program,
// 421 otherwise), then the sum of all its executions in the plan's text 240 or 241.
void RejestrujWykonaniePlanu(TDmQORWDWykazy& wykazy, int dokId, bool wlasnyRodzaj, int liczbaPozycji,
                             int zmienionych);
// The executions of a plan logged with the actions asked for: the latest time, the largest line count and the
// sum of goods changed; gives how many were found.
int PodsumujWykonaniaPlanu(TDmQORWDWykazy& wykazy, int dokId, bool akcja420, TDateTime& ostatni,
                           int& najwiecejPozycji, int& sumaZmienionych, bool akcja421);
