#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>

class TMacSetOfIntegers;

// What the EDI export reads of a price-change schedule entry; the schedule's record gives it.
class TWpisHarmonogramuEdi
{
public:
    virtual ~TWpisHarmonogramuEdi() = default;
    // 0..5; 1 and 3 are promotions.
    virtual int PodajHarmTyp() = 0;
    virtual QString PodajNazwe() = 0;
    virtual TDateTime PodajWaznyOd() = 0;
    virtual TDateTime PodajWaznyDo() = 0;
    // The shop ids chosen for the entry.
    virtual void PodajSklepy(TMacSetOfIntegers& sklepy) = 0;
    virtual bool CzyNarzucaSklepy() = 0;
    virtual bool CzyBlokujeCeny() = 0;
    // False, all 0, when the entry has no price line for the goods; a purchase entry gives its price first.
    virtual bool PodajCenyTowaru(int towId, Currency& cenaDet, Currency& cenaNoc, Currency& cenaDod,
                                 Currency& cenaHurt) = 0;
};
