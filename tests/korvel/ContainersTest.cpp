/*
 * Pins down the integer containers and the queue on small hand-made data. The sets and the index
 * keep their entries sorted, so a position is a rank in that order and not the order of adding,
 * while the list appends at its end. They treat a bad position differently: reading one throws in
 * the integer set and the list, but the index answers -1 for the key. The queue is tried with one
 * producer thread and a polling consumer.
 */
#include "platform/korvel/MException.h"
#include "platform/korvel/MQueue.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QThread>
#include <gtest/gtest.h>

TEST(TMacSetOfIntegers, KeepsEachValueOnceInAscendingOrder)
{
    // The constructor argument adds no elements: six adds with two repeats leave four.
    TMacSetOfIntegers s(100);
    for (int v : {5, -1, 3, 5, 100, 3})
        s.Add(v);
    ASSERT_EQ(s.GetCount(), 4);
    EXPECT_EQ(s.Values(), (std::vector<int>{-1, 3, 5, 100}));
    EXPECT_TRUE(s.Contains(100));
    EXPECT_TRUE(s.Remove(3));
    EXPECT_FALSE(s.Remove(3));
    EXPECT_EQ(s.GetValues(1), 5);
    EXPECT_THROW(s.GetValues(3), EMException);
    s.Clear();
    EXPECT_EQ(s.GetCount(), 0);
}

TEST(TMacListOfIntegers, SetsByIndexAndGrows)
{
    TMacListOfIntegers l(79);
    l.SetValues(78, 1);
    EXPECT_EQ(l.GetCount(), 79);
    EXPECT_EQ(l.GetValues(0), 0);
    EXPECT_EQ(l.GetValues(78), 1);
    l.Add(7);
    EXPECT_EQ(l.GetValues(79), 7);
    EXPECT_THROW(l.GetValues(80), EMException);
    EXPECT_THROW(l.SetValues(-1, 0), EMException);
}

TEST(TMacSetOfCoords, ExtractsTheIdsOfOneColumn)
{
    TMacSetOfCoords marks;
    for (auto [x, y] : {std::pair{-1, 30}, {2, 5}, {-1, 10}, {-1, 30}, {0, 7}})
        marks.Add(x, y);
    EXPECT_EQ(marks.GetCount(), 4);
    EXPECT_TRUE(marks.Contains(-1, 10));
    EXPECT_FALSE(marks.Contains(10, -1));
    TMacSetOfIntegers ids;
    ids.Add(999); // replaced, not added to
    marks.ExtractSetOfY(-1, ids);
    EXPECT_EQ(ids.Values(), (std::vector<int>{10, 30}));
}

TEST(TMacSetOfCoords, CopiesRemovesSetsAndDeletesByPosition)
{
    TMacSetOfCoords a;
    for (auto [x, y] : {std::pair{-1, 1}, {-1, 2}, {3, 1}, {3, 4}})
        a.Add(x, y);
    TMacSetOfCoords b;
    b.Add(9, 9);
    b.CopySet(a);
    EXPECT_EQ(b.GetCount(), 4);
    TMacSetOfCoords bez;
    bez.Add(-1, 2);
    bez.Add(3, 4);
    bez.Add(7, 7); // not in the set: ignored
    // The pairs are ordered by x, then y: without (-1, 2) and (3, 4), b holds (-1, 1) at position
    // 0 and (3, 1) at 1.
    b.RemoveSet(bez);
    int x = 0, y = 0;
    ASSERT_TRUE(b.GetValues(1, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(3, 1));
    // A position past the end returns false and leaves x and y as the last successful read set
    // them.
    EXPECT_FALSE(b.GetValues(2, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(3, 1));
    b.Delete(0);
    b.Delete(5);
    EXPECT_EQ(b.GetValues(0), std::pair(3, 1));
    b.Delete(0);
    EXPECT_TRUE(b.GetIsEmpty());
    EXPECT_FALSE(a.GetIsEmpty());

    TMacSetOfIntegers s;
    for (int v : {4, 2, 8})
        s.Add(v);
    TMacSetOfIntegers kopia;
    kopia.CopySet(s);
    kopia.Delete(1);
    kopia.Delete(-1);
    EXPECT_EQ(kopia.Values(), (std::vector<int>{2, 8}));
    EXPECT_EQ(s.GetCount(), 3);
    EXPECT_FALSE(kopia.GetIsEmpty());
}

TEST(TMacIntegerIndex, AddressesItsEntriesByPositionInKeyOrder)
{
    TMacIntegerIndex indeks;
    EXPECT_TRUE(indeks.GetIsEmpty());
    indeks.Add(30, 3);
    indeks.Add(10, 1);
    indeks.Add(20, 2);
    int wartosc = 0;
    EXPECT_EQ(indeks.IndexOf(20, wartosc), 1);
    EXPECT_EQ(wartosc, 2);
    EXPECT_LT(indeks.IndexOf(25, wartosc), 0);
    int pozycja = -1;
    EXPECT_FALSE(indeks.Contains(25, pozycja));
    // For a missing key Contains gives the place it would take: 25 belongs after 20, at 2. The
    // present key 30 gives 2 as well, so the position means little without the returned bool.
    EXPECT_EQ(pozycja, 2);
    EXPECT_TRUE(indeks.Contains(30, pozycja));
    EXPECT_EQ(pozycja, 2);
    indeks.SetPointers(0, 7);
    indeks.SetPointers(5, 9);
    EXPECT_EQ(indeks.GetKeys(0), 10);
    EXPECT_EQ(indeks.GetPointers(0), 7);
    EXPECT_EQ(indeks.GetKeys(3), -1);
    EXPECT_EQ(indeks.GetCount(), 3);
}

TEST(TMQueue, HandsEveryItemOverInOrderBetweenTwoThreads)
{
    // A unique_ptr cannot be copied, so the queue has to move items in and out.
    TMQueue<std::unique_ptr<int>> q;
    constexpr int n = 100000;
    std::unique_ptr<QThread> producer(QThread::create([&] {
        for (int i = 0; i < n; ++i)
            q.Put(std::make_unique<int>(i));
    }));
    producer->start();
    int expected = 0;
    std::unique_ptr<int> item;
    while (expected < n) {
        // An empty queue gives false, so the consumer simply tries again; expected grows only with
        // an item taken, which makes a skipped, repeated or reordered item fail the comparison.
        if (q.GetAny(item)) {
            ASSERT_EQ(*item, expected++);
        }
    }
    // The producer uses q by reference, so it must end before q is destroyed.
    producer->wait();
    EXPECT_FALSE(q.GetAny(item));
    q.Put(std::make_unique<int>(1));
    q.Clear();
    EXPECT_TRUE(q.IsEmpty());
}
