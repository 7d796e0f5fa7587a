#include "maker/base/VQMemoryManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Counted
{
    explicit Counted(int& alive, int value = 0) : alive(alive), value(value) { ++alive; }
    ~Counted() { --alive; }
    int& alive;
    int value;
};

TEST(CVQMemoryManager, AddAndRemoveKeepTheLiveSet)
{
    int a = 0;
    int b = 0;
    const std::size_t before = CVQMemoryManager::GetLiveCount();
    EXPECT_TRUE(CVQMemoryManager::AddMemoryInfo(&a, "a.cpp", 1));
    EXPECT_TRUE(CVQMemoryManager::AddMemoryInfo(&b, "b.cpp", 2));
    EXPECT_EQ(before + 2, CVQMemoryManager::GetLiveCount());
    EXPECT_TRUE(CVQMemoryManager::IsRegistered(&a));

    EXPECT_TRUE(CVQMemoryManager::RemoveMemoryInfo(&a));
    EXPECT_FALSE(CVQMemoryManager::IsRegistered(&a));
    EXPECT_TRUE(CVQMemoryManager::IsRegistered(&b));
    EXPECT_TRUE(CVQMemoryManager::RemoveMemoryInfo(&b));
    EXPECT_EQ(before, CVQMemoryManager::GetLiveCount());
}

TEST(CVQMemoryManager, MisuseIsReportedNotCounted)
{
    int a = 0;
    const std::size_t before = CVQMemoryManager::GetLiveCount();
    EXPECT_FALSE(CVQMemoryManager::AddMemoryInfo(nullptr, "a.cpp", 1));
    EXPECT_FALSE(CVQMemoryManager::RemoveMemoryInfo(nullptr));
    EXPECT_FALSE(CVQMemoryManager::RemoveMemoryInfo(&a));
    ASSERT_TRUE(CVQMemoryManager::AddMemoryInfo(&a, "first.cpp", 10));
    EXPECT_FALSE(CVQMemoryManager::AddMemoryInfo(&a, "second.cpp", 20));
    EXPECT_EQ(before + 1, CVQMemoryManager::GetLiveCount());
    EXPECT_NE(-1, CVQMemoryManager::ReportLeaks().Find(L"first.cpp(10)"));
    EXPECT_EQ(-1, CVQMemoryManager::ReportLeaks().Find(L"second.cpp"));
    EXPECT_TRUE(CVQMemoryManager::RemoveMemoryInfo(&a));
    EXPECT_FALSE(CVQMemoryManager::RemoveMemoryInfo(&a));
}

TEST(CVQMemoryManager, ReportListsLiveObjectsOldestFirst)
{
    int first = 0;
    int second = 0;
    CVQMemoryManager::AddMemoryInfo(&first, "early.cpp", 5);
    CVQMemoryManager::AddMemoryInfo(&second, "late.cpp", 6);
    const CString report = CVQMemoryManager::ReportLeaks();
    const int early = report.Find(L"early.cpp(5)");
    const int late = report.Find(L"late.cpp(6)");
    EXPECT_NE(-1, early);
    EXPECT_GT(late, early);
    CVQMemoryManager::RemoveMemoryInfo(&first);
    CVQMemoryManager::RemoveMemoryInfo(&second);
    EXPECT_EQ(-1, CVQMemoryManager::ReportLeaks().Find(L"early.cpp"));
}

// Thousands of neighbouring objects, as the heap lays out a run of small ones, taken out in an order
// unlike the order they came in: each one that is left must still be found, and each one taken out must
// be gone.
TEST(CVQMemoryManager, ManyObjectsComeAndGoInAnyOrder)
{
    constexpr int kCount = 5000;
    struct Small
    {
        alignas(16) char bytes[48];
    };
    std::vector<Small> block(kCount);
    const std::size_t before = CVQMemoryManager::GetLiveCount();
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(CVQMemoryManager::AddMemoryInfo(&block[i], "many.cpp", i));
    EXPECT_EQ(before + kCount, CVQMemoryManager::GetLiveCount());
    for (int i = 0; i < kCount; i += 3)
        ASSERT_TRUE(CVQMemoryManager::RemoveMemoryInfo(&block[i]));
    for (int i = kCount - 1; i >= 0; --i)
        EXPECT_EQ(i % 3 != 0, CVQMemoryManager::IsRegistered(&block[i])) << i;
    for (int i = 0; i < kCount; i += 3)
        EXPECT_TRUE(CVQMemoryManager::AddMemoryInfo(&block[i], "again.cpp", i));
    for (int i = kCount - 1; i >= 0; --i)
        ASSERT_TRUE(CVQMemoryManager::RemoveMemoryInfo(&block[i])) << i;
    for (int i = 0; i < kCount; ++i)
        EXPECT_FALSE(CVQMemoryManager::IsRegistered(&block[i])) << i;
    EXPECT_EQ(before, CVQMemoryManager::GetLiveCount());
}

TEST(CVQMemoryManager, HelpersRegisterNextToNewAndDelete)
{
    int alive = 0;
    const std::size_t before = CVQMemoryManager::GetLiveCount();
    Counted* object = MV_NEW(Counted, alive, 42);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(42, object->value);
    EXPECT_EQ(1, alive);
    EXPECT_TRUE(CVQMemoryManager::IsRegistered(object));
    EXPECT_NE(-1, CVQMemoryManager::ReportLeaks().Find(L"VQMemoryManager_test.cpp"));

    MvDelete(object);
    EXPECT_EQ(nullptr, object);
    EXPECT_EQ(0, alive);
    MvDelete(object);
    EXPECT_EQ(before, CVQMemoryManager::GetLiveCount());

    int* numbers = MV_NEW_ARRAY(int, 8);
    EXPECT_EQ(0, numbers[7]);
    EXPECT_TRUE(CVQMemoryManager::IsRegistered(numbers));
    MvDeleteArray(numbers);
    EXPECT_EQ(nullptr, numbers);
    EXPECT_EQ(before, CVQMemoryManager::GetLiveCount());
}

} // namespace
