#include "net/ReportRelationOpr.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A stand-in report application: a child process that waits to be ended.
pid_t StartWaitingChild()
{
    const pid_t child = fork();
    if (child == 0) {
        for (;;)
            pause();
    }
    return child;
}

class ReportRelationOprTest : public testing::Test
{
protected:
    void TearDown() override { CReportRelationOpr::Instance()->CloseApp(); }
};

TEST_F(ReportRelationOprTest, CloseAppEndsTheRecordedProcess)
{
    const pid_t child = StartWaitingChild();
    ASSERT_GT(child, 0);
    CReportRelationOpr* link = CReportRelationOpr::Instance();
    link->SetProcessId(static_cast<DWORD>(child));
    EXPECT_TRUE(link->IsRun());

    link->CloseApp();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) || WIFEXITED(status));
    EXPECT_EQ(link->GetProcessId(), CReportRelationOpr::kNoProcess);
    EXPECT_FALSE(link->IsRun());
}

TEST_F(ReportRelationOprTest, RecordingANewProcessEndsThePreviousOne)
{
    const pid_t first = StartWaitingChild();
    const pid_t second = StartWaitingChild();
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    CReportRelationOpr* link = CReportRelationOpr::Instance();
    link->SetProcessId(static_cast<DWORD>(first));
    link->SetProcessId(static_cast<DWORD>(second));
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_EQ(link->GetProcessId(), static_cast<DWORD>(second));
    link->CloseApp();
    ASSERT_EQ(waitpid(second, &status, 0), second);
}

TEST_F(ReportRelationOprTest, NothingRecordedNothingEnded)
{
    CReportRelationOpr* link = CReportRelationOpr::Instance();
    EXPECT_EQ(link->GetProcessId(), CReportRelationOpr::kNoProcess);
    EXPECT_FALSE(link->IsRun());
    link->CloseApp();
    EXPECT_EQ(link->GetProcessId(), CReportRelationOpr::kNoProcess);
}

} // namespace
