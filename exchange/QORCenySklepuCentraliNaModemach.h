#pragma once

#include <memory>
#include <unordered_map>

class TMCustomDataSet;

// Head office's copy of one shop's goods rows with an index from goods id to row position, so the EDI
// comparison can tell quickly whether a file line's goods item belongs to the shop.
class TQORCenySklepuCentraliNaModemach
{
public:
    // The object takes the rows; `indeks` maps each goods id to its row's position.
    TQORCenySklepuCentraliNaModemach(std::unique_ptr<TMCustomDataSet> wiersze,
                                     std::unordered_map<int, int> indeks, int tryb);
    ~TQORCenySklepuCentraliNaModemach();

    // 1: lines whose goods item the index lacks count as goods not assigned to the shop.
    int Tryb() const { return FTryb; }
    TMCustomDataSet& Wiersze() const { return *FWiersze; }

    // True when the rows could be moved to the position.
    bool UstawWiersz(int pozycja);
    // False, leaving the rows where they were, for an id the index lacks.
    bool ZnajdzTowar(int towId);

    // The one object the program may hold; empty unless someone placed one there.
    static std::unique_ptr<TQORCenySklepuCentraliNaModemach>& Biezacy();

private:
    std::unique_ptr<TMCustomDataSet> FWiersze;
    std::unordered_map<int, int> FIndeks;
    int FTryb;
};
