#include "net/ReportRelationOpr.h"

#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace {

// A stand-in report application: a real process started as the module starts one.
PROCESS_INFORMATION Start(const wchar_t* commandLine)
{
    CString command = commandLine;
    STARTUPINFOW startup{};
    PROCESS_INFORMATION started{};
    EXPECT_TRUE(CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &started));
    CloseHandle(started.hThread);
    return started;
}

// A second handle on the same process, for the test to watch it after the link closed its own.
HANDLE Watch(const PROCESS_INFORMATION& started)
{
    return OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, started.dwProcessId);
}

class ReportRelationOprTest : public testing::Test
{
protected:
    void TearDown() override { Link()->CloseApp(); }
    static CReportRelationOpr* Link() { return CReportRelationOpr::Instance(); }
};

TEST_F(ReportRelationOprTest, CloseAppEndsTheRecordedProcess)
{
    const PROCESS_INFORMATION started = Start(L"sleep 60");
    const HANDLE watch = Watch(started);
    ASSERT_TRUE(watch);
    Link()->SetProcess(started.hProcess, started.dwProcessId);
    EXPECT_TRUE(Link()->IsRun());
    EXPECT_EQ(Link()->GetProcessId(), started.dwProcessId);

    Link()->CloseApp();
    EXPECT_EQ(WaitForSingleObject(watch, 5000), WAIT_OBJECT_0);
    CloseHandle(watch);
    EXPECT_EQ(Link()->GetProcessId(), CReportRelationOpr::kNoProcess);
    EXPECT_FALSE(Link()->IsRun());
}

TEST_F(ReportRelationOprTest, RecordingANewProcessEndsThePreviousOne)
{
    const PROCESS_INFORMATION first = Start(L"sleep 60");
    const HANDLE watchFirst = Watch(first);
    Link()->SetProcess(first.hProcess, first.dwProcessId);
    const PROCESS_INFORMATION second = Start(L"sleep 60");
    Link()->SetProcess(second.hProcess, second.dwProcessId);
    EXPECT_EQ(WaitForSingleObject(watchFirst, 5000), WAIT_OBJECT_0);
    CloseHandle(watchFirst);
    EXPECT_EQ(Link()->GetProcessId(), second.dwProcessId);
    EXPECT_TRUE(Link()->IsRun());
}

TEST_F(ReportRelationOprTest, AProcessThatEndedByItselfIsNotRunningAndNothingIsEnded)
{
    const PROCESS_INFORMATION started = Start(L"true");
    const HANDLE watch = Watch(started);
    Link()->SetProcess(started.hProcess, started.dwProcessId);
    ASSERT_EQ(WaitForSingleObject(watch, 5000), WAIT_OBJECT_0);
    CloseHandle(watch);
    // Its id may belong to another process by now: only the kept handle tells.
    EXPECT_FALSE(Link()->IsRun());
    Link()->CloseApp();
    EXPECT_EQ(Link()->GetProcessId(), CReportRelationOpr::kNoProcess);
}

TEST_F(ReportRelationOprTest, NothingRecordedNothingEnded)
{
    EXPECT_EQ(Link()->GetProcessId(), CReportRelationOpr::kNoProcess);
    EXPECT_FALSE(Link()->IsRun());
    Link()->CloseApp();
    EXPECT_EQ(Link()->GetProcessId(), CReportRelationOpr::kNoProcess);
}

} // namespace
