#include "core/VqArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Physical lengths an array reaches after each insert that grows it, inserting one element at a time.
template <class T> std::vector<int> GrowthSteps(int initial, int grow, int inserts)
{
    VqArray<T> array(initial, grow);
    std::vector<int> steps;
    int last = array.physicalLength();
    for (int i = 0; i < inserts; ++i) {
        EXPECT_EQ(array.append(T{}), i);
        if (array.physicalLength() != last) {
            last = array.physicalLength();
            steps.push_back(last);
        }
    }
    return steps;
}

struct GrowthCase
{
    const char* name;
    int elementSize;
    int initial;
    int grow;
    int inserts;
    std::vector<int> expected;
};

TEST(VqArrayTest, GrowthRuleDoublesBelow64KiBThenStepsBy64KiB)
{
    const GrowthCase cases[] = {
        {"pointers from (0, 8)",
         8,
         0,
         8,
         24577,
         {8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 24576, 32768}},
        {"pointers from (4, 8): the grow length wins while the array is small", 8, 4, 8, 40, {12, 24, 48}},
        {"pointers with a large grow length", 8, 0, 100, 250, {100, 200, 400}},
        {"4-byte elements step by 16384",
         4,
         0,
         8,
         49153,
         {8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 49152, 65536}},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> steps = c.elementSize == 8
                                           ? GrowthSteps<void*>(c.initial, c.grow, c.inserts)
                                           : GrowthSteps<unsigned>(c.initial, c.grow, c.inserts);
        EXPECT_EQ(steps, c.expected);
    }
}

TEST(VqArrayTest, InsertRemoveFindAndSwapKeepOrder)
{
    VqArray<int> array(0, 8);
    EXPECT_EQ(array.find(1), -1);
    EXPECT_FALSE(array.remove(1));
    for (int v : {10, 20, 30})
        array.append(v);
    EXPECT_TRUE(array.insertAt(1, 15));
    EXPECT_TRUE(array.insertAt(0, 5));
    ASSERT_EQ(array.length(), 5);
    EXPECT_EQ(std::vector<int>(array.asArrayPtr(), array.asArrayPtr() + 5),
              (std::vector<int>{5, 10, 15, 20, 30}));
    EXPECT_EQ(array.find(20), 3);
    EXPECT_EQ(array.find(10, 2), -1);
    EXPECT_TRUE(array.swap(0, 4));
    EXPECT_EQ(array[0], 30);
    EXPECT_EQ(array[4], 5);

    const int physical = array.physicalLength();
    EXPECT_TRUE(array.removeAt(4));
    EXPECT_EQ(array.length(), 4);
    EXPECT_EQ(array.physicalLength(), physical);
    EXPECT_EQ(array[3], 20);
    EXPECT_TRUE(array.remove(10));
    EXPECT_EQ(array.find(10), -1);
    EXPECT_EQ(array.length(), 3);
}

TEST(VqArrayTest, OutOfRangeIndexesAreRefused)
{
    VqArray<int> array(0, 8);
    array.append(1);
    EXPECT_FALSE(array.insertAt(-1, 2));
    EXPECT_FALSE(array.insertAt(2, 2));
    EXPECT_FALSE(array.removeAt(1));
    EXPECT_FALSE(array.removeAt(-1));
    EXPECT_FALSE(array.swap(0, 1));
    EXPECT_EQ(array.length(), 1);
    EXPECT_EQ(array[0], 1);
}

TEST(VqArrayTest, AppendArraySetsExactCapacity)
{
    VqArray<int> a(2, 8);
    VqArray<int> b(0, 8);
    for (int v : {1, 2})
        a.append(v);
    for (int v : {3, 4, 5})
        b.append(v);
    a.append(b);
    EXPECT_EQ(a.length(), 5);
    EXPECT_EQ(a.physicalLength(), 5);
    EXPECT_EQ(std::vector<int>(a.asArrayPtr(), a.asArrayPtr() + 5), (std::vector<int>{1, 2, 3, 4, 5}));
    a.append(a);
    EXPECT_EQ(std::vector<int>(a.asArrayPtr(), a.asArrayPtr() + 10),
              (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
    VqArray<int> empty(0, 8);
    a.append(empty);
    EXPECT_EQ(a.length(), 10);
}

TEST(VqArrayTest, LogicalAndPhysicalLengths)
{
    VqArray<int> array(0, 8);
    array.setLogicalLength(3);
    EXPECT_EQ(array.length(), 3);
    EXPECT_EQ(array.physicalLength(), 8);
    EXPECT_EQ(array[2], 0);
    array.setLogicalLength(-4);
    EXPECT_EQ(array.length(), 0);
    array.setLogicalLength(20);
    EXPECT_EQ(array.physicalLength(), 20);

    for (int i = 0; i < 20; ++i)
        array[i] = i;
    array.setPhysicalLength(5);
    EXPECT_EQ(array.physicalLength(), 5);
    EXPECT_EQ(array.length(), 5);
    EXPECT_EQ(array[4], 4);
    array.setPhysicalLength(0);
    EXPECT_EQ(array.physicalLength(), 0);
    EXPECT_EQ(array.length(), 0);
    EXPECT_EQ(array.asArrayPtr(), nullptr);
}

TEST(VqArrayTest, CopyAndAssignmentCopyTheElements)
{
    VqArray<int> source(4, 3);
    for (int v : {7, 8})
        source.append(v);

    VqArray<int> copy(source);
    EXPECT_EQ(copy.length(), 2);
    EXPECT_EQ(copy.physicalLength(), 4);
    EXPECT_EQ(copy.growLength(), 3);
    EXPECT_NE(copy.asArrayPtr(), source.asArrayPtr());
    copy[0] = 70;
    EXPECT_EQ(source[0], 7);

    VqArray<int> small(1, 8);
    small.append(1);
    small = source;
    EXPECT_EQ(small.length(), 2);
    EXPECT_EQ(small.physicalLength(), 2);
    EXPECT_EQ(small[1], 8);

    VqArray<int> large(10, 8);
    large = source;
    EXPECT_EQ(large.physicalLength(), 10);
    EXPECT_EQ(large.length(), 2);

    VqArray<int>& self = large;
    large = self;
    EXPECT_EQ(large.length(), 2);
    EXPECT_EQ(large[0], 7);
}

struct Tracked
{
    int value = 0;
};

TEST(VqArrayTest, FreeAllDeletesAndUnregistersEveryElement)
{
    const std::size_t before = CVQMemoryManager::GetLiveCount();
    VqArray<Tracked*> array(0, 8);
    for (int i = 0; i < 3; ++i)
        array.append(MV_NEW(Tracked));
    EXPECT_EQ(CVQMemoryManager::GetLiveCount(), before + 3);
    array.FreeAll();
    EXPECT_EQ(array.length(), 0);
    EXPECT_EQ(CVQMemoryManager::GetLiveCount(), before);
}

} // namespace
