/*
 * Checks the buffer of stock levels per warehouse: adding, reading by index, copying, clearing and
 * comparing two records.
 */
#include "app/engine/StanBuf.h"
#include "app/engine/StanRec.h"

#include <gtest/gtest.h>

namespace StanBufTest_detail
{

StanRec Stan(int mag, const char* ilosc)
{
    StanRec r;
    r.MagId = mag;
    r.Stan = *Currency::FromString(QString::fromLatin1(ilosc));
    return r;
}

} // namespace StanBufTest_detail

using namespace StanBufTest_detail;

TEST(StanBuf, KeepsEveryLevelInOrderAndCopiesIndependently)
{
    StanBuf bufor;
    bufor.Add(Stan(2, "5.5"));
    bufor.Add(Stan(2, "1"));
    bufor.Add(Stan(1, "3"));
    ASSERT_EQ(bufor.Count(), 3); // the same warehouse twice: never merged

    StanRec r = Stan(9, "9");
    // An index outside 0 to Count() - 1 gives false and leaves the caller's record as it was,
    // hence the 9 below.
    EXPECT_FALSE(bufor.Get(-1, r));
    EXPECT_FALSE(bufor.Get(3, r));
    EXPECT_EQ(r.MagId, 9);
    ASSERT_TRUE(bufor.Get(1, r));
    EXPECT_EQ(r.MagId, 2);
    EXPECT_EQ(r.Stan.ToShortString(), "1");

    StanBuf kopia;
    EXPECT_EQ(kopia.Assign(bufor), 3);
    bufor.Clear();
    EXPECT_EQ(bufor.Count(), 0);
    // Filling the original again would show through in a copy that shared its storage.
    bufor.Add(Stan(7, "0"));
    ASSERT_TRUE(kopia.Get(0, r));
    EXPECT_EQ(r.MagId, 2);
    EXPECT_EQ(r.Stan.ToShortString(), "5.5");
    EXPECT_EQ(kopia.Count(), 3);
}

TEST(StanBuf, ComparesByWarehouseInEitherDirection)
{
    StanBuf bufor;
    const StanRec a = Stan(1, "0"), b = Stan(2, "0");
    EXPECT_EQ(bufor.Compare(0, a, b), -1);
    EXPECT_EQ(bufor.Compare(0, b, a), 1);
    // A negative direction reverses the result; zero counts as ascending.
    EXPECT_EQ(bufor.Compare(-1, a, b), 1);
    EXPECT_EQ(bufor.Compare(1, a, a), 0);
}
