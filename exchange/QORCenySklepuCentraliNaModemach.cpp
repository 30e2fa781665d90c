/*
 * Keeps a data set of rows with an index from goods id to row position, so finding goods moves the
 * cursor without a scan. The object owns the data set and closes it when destroyed.
 */
#include "exchange/QORCenySklepuCentraliNaModemach.h"

#include "platform/korvel/MCustomDataSet.h"

TQORCenySklepuCentraliNaModemach::TQORCenySklepuCentraliNaModemach(std::unique_ptr<TMCustomDataSet> wiersze,
                                                                   std::unordered_map<int, int> indeks,
                                                                   int tryb)
    : FWiersze(std::move(wiersze)), FIndeks(std::move(indeks)), FTryb(tryb)
{
}

TQORCenySklepuCentraliNaModemach::~TQORCenySklepuCentraliNaModemach()
{
    if (FWiersze)
        FWiersze->Close();
}

bool TQORCenySklepuCentraliNaModemach::UstawWiersz(int pozycja)
{
    if (pozycja < 0 || pozycja >= FWiersze->GetCount())
        return false;
    FWiersze->SetPosition(pozycja);
    // The position is read back, so true means the cursor really stands on the row.
    return FWiersze->GetPosition() == pozycja;
}

bool TQORCenySklepuCentraliNaModemach::ZnajdzTowar(int towId)
{
    const auto it = FIndeks.find(towId);
    // Goods absent from the index leave the cursor where it was.
    return it != FIndeks.end() && UstawWiersz(it->second);
}

std::unique_ptr<TQORCenySklepuCentraliNaModemach>& TQORCenySklepuCentraliNaModemach::Biezacy()
{
    // One holder for the whole process, empty until a caller fills it through the returned
    // reference.
    static std::unique_ptr<TQORCenySklepuCentraliNaModemach> biezacy;
    return biezacy;
}
