#include "core/DVODocManagerReactor.h"

#include "ReactorFixture.h"
#include "core/DVOInputContextReactor.h"
#include "core/DocData.h"
#include "core/IPM.h"
#include "core/Startup.h"
#include "dialogs/ToolsCommand.h"

#include "maker/base/VQMemoryManager.h"

namespace {

int g_waitingInBody = -1;
int g_quiescentInBody = -1;

void Observe()
{
    g_waitingInBody = IsCurDocCommandWaiting();
    g_quiescentInBody = IsCurDocQuiescent();
}

class DocManagerReactorTest : public ReactorTest
{
protected:
    void SetUp() override
    {
        ReactorTest::SetUp();
        g_waitingInBody = g_quiescentInBody = -1;
        AddCommand(L"TDM", L"TOBSERVE", &Observe);
    }
    void TearDown() override
    {
        acDocManager->closeAll();
        // Unload is what frees the toolbar command window.
        if (GetToolsCommandWnd())
            UnloadApplication();
        ReactorTest::TearDown();
    }

    AcApDocument* NewDocument()
    {
        EXPECT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
        return acDocManager->curDocument();
    }
};

TEST_F(DocManagerReactorTest, ANewDocumentIsBusyWhileACommandRunsAndIdleAfterwards)
{
    DVODocManagerReactor reactor(true);
    ASSERT_TRUE(reactor.IsAttached());
    AcApDocument* doc = NewDocument();
    ASSERT_NE(GetCurDocInputContextReactor(), nullptr);
    EXPECT_EQ(GetCurDocInputContextReactor()->GetDocument(), doc);
    EXPECT_EQ(doc->inputPointManager()->inputContextReactorCount(), 1);
    EXPECT_EQ(IsCurDocQuiescent(), 1);

    mvarx::RunCommand(L"TOBSERVE");
    EXPECT_EQ(g_waitingInBody, 1);
    EXPECT_EQ(g_quiescentInBody, 0);
    EXPECT_EQ(IsCurDocCommandWaiting(), 0);
    EXPECT_EQ(IsCurDocQuiescent(), 1);
}

// A session command runs outside the document, which stays idle: a floor switch may run from one.
TEST_F(DocManagerReactorTest, ASessionCommandLeavesTheDocumentIdle)
{
    DVODocManagerReactor reactor(true);
    NewDocument();
    AddCommand(L"TDM", L"TSESSIONOBSERVE", &Observe, ACRX_CMD_SESSION);
    mvarx::RunCommand(L"TSESSIONOBSERVE");
    EXPECT_EQ(g_waitingInBody, 0);
    EXPECT_EQ(g_quiescentInBody, 1);
}

TEST_F(DocManagerReactorTest, ADocumentOpenBeforeTheReactorHasNoReactorAndCountsAsIdle)
{
    NewDocument();
    DVODocManagerReactor reactor(true);
    EXPECT_EQ(GetCurDocInputContextReactor(), nullptr);
    mvarx::RunCommand(L"TOBSERVE");
    EXPECT_EQ(g_waitingInBody, 0);
    EXPECT_EQ(g_quiescentInBody, 1);
}

TEST_F(DocManagerReactorTest, WithoutADocumentNothingWaits)
{
    DVODocManagerReactor reactor(true);
    EXPECT_EQ(GetCurDocInputContextReactor(), nullptr);
    EXPECT_EQ(IsCurDocCommandWaiting(), 0);
}

TEST_F(DocManagerReactorTest, TheRecordGoesWithItsDocumentAndTheReactorLeavesIt)
{
    DVODocManagerReactor reactor(true);
    const int before = GetDocDataManager().recordCount();
    AcApDocument* first = NewDocument();
    AcApDocument* second = NewDocument();
    EXPECT_EQ(GetDocDataManager().recordCount(), before + 2);
    acDocManager->closeDocument(second);
    EXPECT_EQ(GetDocDataManager().recordCount(), before + 1);
    EXPECT_EQ(GetDocDataManager().find(second), nullptr);
    ASSERT_NE(GetDocDataManager().find(first), nullptr);
    EXPECT_NE(GetDocDataManager().find(first)->GetInputContextReactor(), nullptr);
}

TEST_F(DocManagerReactorTest, AReplacedInputContextReactorIsFreedAndStopsListening)
{
    AcApDocument* doc = NewDocument();
    CDocData& record = GetDocDataManager().docData(doc);
    record.SetInputContextReactor(MV_NEW(DVOInputContextReactor, true, doc));
    DVOInputContextReactor* first = record.GetInputContextReactor();
    record.SetInputContextReactor(MV_NEW(DVOInputContextReactor, true, doc));
    EXPECT_FALSE(CVQMemoryManager::IsRegistered(first));
    EXPECT_EQ(doc->inputPointManager()->inputContextReactorCount(), 1);

    // A record moved elsewhere hands its reactor over; only one of the two frees it.
    CDocData moved = std::move(record);
    EXPECT_EQ(record.GetInputContextReactor(), nullptr);
    EXPECT_NE(moved.GetInputContextReactor(), nullptr);
}

TEST_F(DocManagerReactorTest, TheQuiescentFlagFollowsTheInputContextEvents)
{
    AcApDocument* doc = NewDocument();
    DVOInputContextReactor attached(true, doc);
    DVOInputContextReactor detached(false, doc);
    EXPECT_EQ(detached.GetDocument(), nullptr);
    struct Step
    {
        bool begin;
        int attachedFlag;
    };
    const Step steps[] = {{false, 0}, {false, 0}, {true, 1}, {false, 0}, {true, 1}};
    for (const Step& step : steps) {
        if (step.begin)
            doc->inputPointManager()->fireBeginQuiescentState();
        else
            doc->inputPointManager()->fireEndQuiescentState();
        EXPECT_EQ(attached.IsQuiescent(), step.attachedFlag);
        EXPECT_EQ(detached.IsQuiescent(), 1);
    }
}

TEST_F(DocManagerReactorTest, MonitorsComeOnlyWhileTheFloatingDisplayIsOn)
{
    CreateToolsCommandWnd();
    CToolsCommand* tools = GetToolsCommandWnd();
    ASSERT_NE(tools, nullptr);
    DVODocManagerReactor reactor(true);

    tools->m_nFloatingDisplay = 0;
    AcApDocument* quiet = NewDocument();
    EXPECT_EQ(reactor.GetInputPointMonitor(quiet), nullptr);
    EXPECT_EQ(quiet->inputPointManager()->monitorCount(), 0);

    tools->m_nFloatingDisplay = 1;
    AcApDocument* first = NewDocument();
    AcApDocument* second = NewDocument();
    reactor.AddInputPointMonitor(first);
    EXPECT_EQ(reactor.GetInputPointMonitorCount(), 2);
    EXPECT_EQ(first->inputPointManager()->monitorCount(), 1);
    EXPECT_EQ(reactor.GetInputPointMonitor(first)->GetDocument(), first);

    acDocManager->closeDocument(first);
    EXPECT_EQ(reactor.GetInputPointMonitorCount(), 1);
    EXPECT_NE(reactor.GetInputPointMonitor(second), nullptr);

    reactor.RemoveAllInputPointMonitors();
    EXPECT_EQ(reactor.GetInputPointMonitorCount(), 0);
    EXPECT_EQ(second->inputPointManager()->monitorCount(), 0);
}

TEST_F(DocManagerReactorTest, WithoutTheToolbarWindowNoMonitorIsMade)
{
    DVODocManagerReactor reactor(true);
    NewDocument();
    EXPECT_EQ(reactor.GetInputPointMonitorCount(), 0);
}

} // namespace
