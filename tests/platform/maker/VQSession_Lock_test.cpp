#include "maker/base/VQSession_Lock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

bool OtherThreadCanEnter(CRITICAL_SECTION* section)
{
    bool entered = false;
    std::thread other([&] {
        entered = TryEnterCriticalSection(section);
        if (entered)
            LeaveCriticalSection(section);
    });
    other.join();
    return entered;
}

TEST(CVQSession_Lock, HoldsTheSectionForItsScope)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EXPECT_TRUE(OtherThreadCanEnter(&section));
    {
        vqcommon::CVQSession_Lock lock(&section);
        EXPECT_FALSE(OtherThreadCanEnter(&section));
        {
            // The module's own thread may take it again while it holds it.
            vqcommon::CVQSession_Lock again(&section);
            EXPECT_FALSE(OtherThreadCanEnter(&section));
        }
        EXPECT_FALSE(OtherThreadCanEnter(&section));
    }
    EXPECT_TRUE(OtherThreadCanEnter(&section));
    DeleteCriticalSection(&section);
}

} // namespace
