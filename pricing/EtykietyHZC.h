#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>

class TDmQORTowar;
class TDmQORWDWykazy;

// The promotion a schedule entry hands to label printing: its name and the periods of the price directions
// it holds. All empty once both entries of the pair have started.
struct TDanePromocjiDlaEtykiet {
    QString Nazwa;
    bool JestSprzedaz = false;
    TDateTime OdSprzedazy, DoSprzedazy;
    bool JestZakup = false;
    TDateTime OdZakupu, DoZakupu;
};

// The prices of one goods item's label: the entry's when it has a line for the goods (the flags set), else
// the goods' own.
struct TCenyEtykietyHZC {
    Currency CenaDet, CenaHurt, CenaDod, CenaNoc;
    bool CenySprzedazyZWpisu = false;
    Currency CenaZak;
    bool CenaZakupuZWpisu = false;
};

// Label printing as the schedule entry window reaches it; label printing registers it at the start. Without
// it no label is offered.
class TEtykietyHZC
{
public:
    virtual ~TEtykietyHZC() = default;
    // Whether the configuration module holds the label printers' object, which every label action needs.
    virtual bool CzyJestObiektEtykiet(TDmQORWDWykazy* wykazy) = 0;
    // One goods item's label of the first or the second kind (`wzor` 1 or 2).
    virtual void DrukujEtykiete(int wzor, TDmQORTowar& towar, const TCenyEtykietyHZC& ceny,
                                const TDanePromocjiDlaEtykiet& promocja) = 0;
    // The printer, copies and currency of a run of labels; false when cancelled.
    virtual bool WybierzDrukarkeEtykietDlaGrupy(TDmQORWDWykazy* wykazy, int& drukarka, int& ile,
                                                int& walutaId) = 0;
    virtual void DrukujEtykietyTowaruWGrupie(TDmQORWDWykazy* wykazy, int drukarka, int ile, int walutaId,
                                             int towId, const TCenyEtykietyHZC& ceny,
                                             const TDanePromocjiDlaEtykiet& promocja) = 0;
    virtual void ZakonczWydrukEtykietGrupowy(TDmQORWDWykazy* wykazy, int drukarka) = 0;
};

void UstawEtykietyHZC(std::shared_ptr<TEtykietyHZC> etykiety);
// Null until label printing registered itself.
TEtykietyHZC* PodajEtykietyHZC();
