#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <unordered_map>
#include <vector>

class TDmQORWDWykazy;

// The stock rows of every goods item, read as one set at the start of a walk that shows each goods item's
// stock in every warehouse: one statement for the walk in place of one for each goods item. Each answer is
// the goods record's for the same goods item and warehouse, the user's warehouse limit included, but for a
// negative minimum or maximum, which the set gives as stored where the record shows 0.
class TQORStanyTowarow
{
public:
    explicit TQORStanyTowarow(TDmQORWDWykazy& wykazy);

    // As TDmQORTowar::PodajStanMagazynu(magId, false).
    Currency PodajStanMagazynu(int towId, int magId) const;
    // As TDmQORTowar::PodajStanMinMax, a negative limit kept.
    void PodajStanMinMax(int towId, int magId, Currency& stanMin, Currency& stanMax) const;

private:
    struct TStan {
        int MagId = -1;
        Currency StanMag;
        Currency StanMin;
        Currency StanMax;
    };
    const TStan* Stan(int towId, int magId) const;

    bool FOgraniczony = false;
    TMacSetOfIntegers FMagazyny;
    std::unordered_map<int, std::vector<TStan>> FStany;
};
