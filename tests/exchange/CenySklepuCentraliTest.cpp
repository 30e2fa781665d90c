/*
 * Checks that finding a product through a ready-made index moves the row set to its row, and that
 * an id missing from the index or pointing past the rows is refused. The rows are built in memory
 * and handed over with the index.
 */
#include "exchange/QORCenySklepuCentraliNaModemach.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"

#include <gtest/gtest.h>

namespace
{

TEST(CenySklepuCentrali, IndeksWskazujeWierszTowaruSklepu)
{
    auto wiersze = std::make_unique<TKMQuery>();
    wiersze->GetFields().Add(QStringLiteral("TowId"), ftInteger);
    wiersze->SetOpenEmpty(true);
    wiersze->Open();
    for (const int towId : {10, 20}) {
        wiersze->Append();
        wiersze->FieldByName(QStringLiteral("TowId")).SetAsInteger(towId);
    }
    // 30 points past the rows, as an index built before the rows shrank would.
    TQORCenySklepuCentraliNaModemach ceny(std::move(wiersze), {{10, 0}, {20, 1}, {30, 5}}, 1);

    EXPECT_TRUE(ceny.ZnajdzTowar(10));
    EXPECT_EQ(ceny.Wiersze().FieldByName(QStringLiteral("TowId")).GetAsInteger(), 10);
    EXPECT_FALSE(ceny.ZnajdzTowar(99));
    // Still on row 0, where finding 10 had put it.
    EXPECT_EQ(ceny.Wiersze().GetPosition(), 0) << "left where it was";
    EXPECT_FALSE(ceny.ZnajdzTowar(30));
    EXPECT_TRUE(ceny.ZnajdzTowar(20));
    EXPECT_EQ(ceny.Wiersze().FieldByName(QStringLiteral("TowId")).GetAsInteger(), 20);
    // Constructing an instance directly does not make it the current one.
    EXPECT_EQ(TQORCenySklepuCentraliNaModemach::Biezacy(), nullptr);
}

} // namespace
