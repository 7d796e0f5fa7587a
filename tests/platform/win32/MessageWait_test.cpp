// A message posted while GetMessage or WaitMessage is between its look at the queue and its sleep ends
// the wait: it is not slept through.

#include "win32/UserInternal.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <string>

namespace {

struct Waiter
{
    const char* name;
    BOOL (*wait)();
};

void PrintTo(const Waiter& waiter, std::ostream* out)
{
    *out << waiter.name;
}

BOOL GetOne()
{
    MSG msg;
    return GetMessage(&msg, nullptr, 0, 0);
}

BOOL WaitOne()
{
    return WaitMessage();
}

void Drain()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        ;
}

class MessageWaitTest : public ::testing::TestWithParam<Waiter>
{
protected:
    void SetUp() override
    {
        mvplatform::Clock::SetManual(true);
        Drain();
    }

    void TearDown() override
    {
        mvplatform::user::SetBeforeMessageWait(nullptr);
        Drain();
    }
};

TEST_P(MessageWaitTest, WakesForAMessagePostedBetweenItsLookAndItsSleep)
{
    int looks = 0;
    mvplatform::user::SetBeforeMessageWait([&looks] {
        if (++looks == 1)
            PostThreadMessage(0, WM_USER + 7, 0, 0);
    });
    std::future<BOOL> waiting = std::async(std::launch::async, GetParam().wait);
    // Bounds a wait that slept through the message; a second message then ends it.
    const bool woke = waiting.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!woke)
        PostThreadMessage(0, WM_USER + 8, 0, 0);
    EXPECT_TRUE(woke) << "slept through the message posted before its sleep";
    EXPECT_TRUE(waiting.get());
    EXPECT_EQ(looks, 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, MessageWaitTest,
                         ::testing::Values(Waiter{"GetMessage", &GetOne}, Waiter{"WaitMessage", &WaitOne}),
                         [](const ::testing::TestParamInfo<Waiter>& info) { return std::string(info.param.name); });

} // namespace
