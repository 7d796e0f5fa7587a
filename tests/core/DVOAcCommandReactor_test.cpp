#include "core/DVOAcCommandReactor.h"

#include "ReactorFixture.h"
#include "panels/Morvane_Control.h"

#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/SensorsAnalyticsOpr.h"
#include "maker/context/VQDrawBarInfoTable.h"
#include "maker/context/VqReactorManage.h"
#include "maker/log/ErrLog.h"
#include "win32/Files.h"
#include "win32/Time.h"

#include <cstdio>
#include <json/json.h>
#include <stdexcept>

namespace {

int g_bodies = 0;

void Plain()
{
    ++g_bodies;
}

void Throws()
{
    ++g_bodies;
    throw std::runtime_error("broken on purpose");
}

void Prompts()
{
    ++g_bodies;
    ACHAR text[MV_ACED_MAX_INPUT + 1] = {};
    acedGetString(0, L"\nWord: ", text);
}

using Lines = std::vector<std::wstring>;

class CommandReactorTest : public ReactorTest
{
protected:
    void SetUp() override
    {
        ReactorTest::SetUp();
        g_bodies = 0;
        AddCommand(L"TCR", L"TPLAIN", &Plain);
        AddCommand(L"TCR", L"TTHROWS", &Throws);
        AddCommand(L"TCR", L"TPROMPTS", &Prompts);
        AddCommand(L"TCR", L"VQOWN", &Plain);
        AddCommand(L"TCR", L"VQREFUSED", &Plain);
        WriteSysDataFile("sysdata/VqConfig.ini", "[DisableCommand]\nVQREFUSED=true\n");
    }

    CDialog_DrawBar_ComType& Strip() { return GetDrawerDockBar()->GetDrawerDialog().GetDrawBarComType(); }
};

TEST_F(CommandReactorTest, EveryOutcomeOfAHostCommandIsLoggedTimedAndReported)
{
    struct Case
    {
        const wchar_t* command;
        const wchar_t* input;
        Lines log;
    };
    const Case cases[] = {
        {L"TPLAIN", L"", {L"执行 TPLAIN", L"结束 TPLAIN"}},
        {L"TPROMPTS", L"\x1B", {L"执行 TPROMPTS", L"取消 TPROMPTS"}},
        {L"TTHROWS", L"", {L"执行 TTHROWS", L"失败 TTHROWS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        VqCls::oth::CErrLog::Instance()->ClearCurCmdMsgs();
        CSensorsAnalyticsOpr::Release();
        std::remove(mvplatform::ToPosixPath(CSensorsAnalyticsOpr::Instance()->GetEventLogPath()).c_str());
        DVOAcCommandReactor reactor(true);
        ASSERT_TRUE(reactor.IsAttached());
        mvarx::QueueInput(c.input);
        EXPECT_TRUE(mvarx::RunCommand(c.command));
        EXPECT_EQ(CommandLog(), c.log);
        ASSERT_EQ(AnalyticsEvents().size(), 1u);
        EXPECT_EQ(AnalyticsEvents()[0].first, c.command);
        EXPECT_EQ(reactor.GetTimingList().length(), 0);
        EXPECT_FALSE(CVqReactorManage::IsMdfReactorCollecting());
    }
}

TEST_F(CommandReactorTest, TheReactorHearsNothingOnceDestroyed)
{
    {
        DVOAcCommandReactor reactor(true);
        EXPECT_TRUE(acedEditor->hasReactor(&reactor));
    }
    mvarx::RunCommand(L"TPLAIN");
    EXPECT_TRUE(CommandLog().empty());
}

TEST_F(CommandReactorTest, ARefusedOwnCommandIsCancelledWithTwoEscBeforeItsBodyRuns)
{
    MakeDrawer();
    AddDrawerRow(L"VQREFUSED", CVQDrawBarInfoTable::OwnCommand);
    DVOAcCommandReactor reactor(false);

    reactor.commandWillStart(L"VQREFUSED");
    EXPECT_EQ(CommandLog(), (Lines{L"执行 VQREFUSED"}));
    EXPECT_EQ(ErrorLog(), (Lines{L"VQREFUSED\tTRUE"}));
    EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), 1);
    EXPECT_EQ(reactor.GetOwnCommandStack().length(), 0);
    // The strip was not reset for a command that may not run.
    EXPECT_TRUE(Strip().IsControlEnabled());
    // Both Esc wait on the command line, nothing else.
    ASSERT_TRUE(mvarx::HasQueuedInput());
    mvarx::ClearQueuedInput();

    reactor.commandCancelled(L"VQREFUSED");
    EXPECT_EQ(CommandLog(), (Lines{L"执行 VQREFUSED", L"取消 VQREFUSED"}));
    EXPECT_EQ(ErrorLog(), (Lines{L"VQREFUSED\tTRUE", L"VQREFUSED\tFALSE"}));
    EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), 0);
}

TEST_F(CommandReactorTest, InTheHostARefusedOwnCommandNeverRunsAndAnAllowedOneDoes)
{
    MakeDrawer();
    AddDrawerRow(L"VQREFUSED", CVQDrawBarInfoTable::OwnCommand);
    AddDrawerRow(L"VQOWN", CVQDrawBarInfoTable::OwnCommand);
    DVOAcCommandReactor reactor(true);

    mvarx::RunCommand(L"VQREFUSED");
    EXPECT_EQ(g_bodies, 0);
    EXPECT_FALSE(mvarx::HasQueuedInput());
    mvarx::RunCommand(L"VQOWN");
    EXPECT_EQ(g_bodies, 1);
    EXPECT_EQ(CommandLog(), (Lines{L"执行 VQREFUSED", L"取消 VQREFUSED", L"执行 VQOWN", L"结束 VQOWN"}));
    EXPECT_EQ(ErrorLog(), (Lines{L"VQREFUSED\tTRUE", L"VQREFUSED\tFALSE", L"VQOWN\tTRUE", L"VQOWN\tFALSE"}));
    EXPECT_EQ(reactor.GetOwnCommandStack().length(), 0);
}

TEST_F(CommandReactorTest, OwnCommandsAreTrackedAndTheStripFollowsUnlessTheirTypeIs1001)
{
    struct Case
    {
        const wchar_t* command;
        int comType;
        const wchar_t* alias;
        const wchar_t* typed;
        bool stripDisabledWhileRunning;
    };
    const Case cases[] = {
        {L"VQWALL", 201, L"", L"VQWALL", true},
        {L"VQGRID", 1001, L"", L"VQGRID", false},
        {L"VQBEAM", 301, L"QL", L"QL", true},
    };
    MakeDrawer();
    for (const Case& c : cases)
        AddDrawerRow(c.command, CVQDrawBarInfoTable::OwnCommand, c.comType, c.alias);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DVOAcCommandReactor reactor(false);
        reactor.commandWillStart(c.typed);
        ASSERT_EQ(reactor.GetOwnCommandStack().length(), 1);
        EXPECT_EQ(reactor.GetOwnCommandStack()[0]->m_strCmdName, c.typed);
        EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), 1);
        EXPECT_EQ(Strip().IsControlEnabled(), !c.stripDisabledWhileRunning);
        reactor.commandEnded(c.typed);
        EXPECT_EQ(reactor.GetOwnCommandStack().length(), 0);
        EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), 0);
        EXPECT_TRUE(Strip().IsControlEnabled());
        EXPECT_EQ(GetDrawerDockBar()->GetDrawerDialog().GetPopupMenuMode(), 1);
    }
}

int g_flagInBody = -1;

void RecordsTheOwnFlag()
{
    ++g_bodies;
    g_flagInBody = CProjectVar::Instance()->GetIsVQCommand();
}

struct MixedCaseCase
{
    const char* name;
    const wchar_t* registered; // the command's name in the module's table
    const wchar_t* typed;
    bool disabled; // VqConfig.ini [DisableCommand] holds it
};

void PrintTo(const MixedCaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class MixedCaseOwnCommandTest : public CommandReactorTest, public ::testing::WithParamInterface<MixedCaseCase>
{
};

// The drawer keeps its commands upper-cased; the module registers some with lower-case letters.
TEST_P(MixedCaseOwnCommandTest, IsTrackedOrRefusedWhateverItsCase)
{
    const MixedCaseCase& c = GetParam();
    CString stored = c.registered;
    stored.MakeUpper();
    if (c.disabled)
        WriteSysDataFile("sysdata/VqConfig.ini", "[DisableCommand]\n" + stored.ToUtf8() + "=true\n");
    MakeDrawer();
    AddDrawerRow(stored, CVQDrawBarInfoTable::OwnCommand);
    AddCommand(L"TCRCASE", c.registered, &RecordsTheOwnFlag);
    DVOAcCommandReactor reactor(true);
    g_flagInBody = -1;

    mvarx::RunCommand(c.typed);

    const std::wstring end = c.disabled ? L"取消 " : L"结束 ";
    EXPECT_EQ(CommandLog(), (Lines{L"执行 " + stored.str(), end + stored.str()}));
    EXPECT_EQ(ErrorLog(), (Lines{stored.str() + L"\tTRUE", stored.str() + L"\tFALSE"}));
    EXPECT_EQ(g_bodies, c.disabled ? 0 : 1);
    EXPECT_EQ(g_flagInBody, c.disabled ? -1 : 1);
    EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), 0);
    EXPECT_EQ(reactor.GetOwnCommandStack().length(), 0);
    EXPECT_FALSE(mvarx::HasQueuedInput());
}

INSTANTIATE_TEST_SUITE_P(
    Names, MixedCaseOwnCommandTest,
    ::testing::Values(MixedCaseCase{"WeightTypedAsRegistered", L"VQ_GJ_Weight", L"VQ_GJ_Weight", false},
                      MixedCaseCase{"ComIdTypedLower", L"vqcomid", L"vqcomid", false},
                      MixedCaseCase{"ComTypeTypedUpper", L"vqcomtype", L"VQCOMTYPE", false},
                      MixedCaseCase{"TraceResultTypedLower", L"VqTraceResult", L"vqtraceresult", false},
                      MixedCaseCase{"TraceComponentResultDisabled", L"VqTraceComponentResult",
                                    L"VqTraceComponentResult", true},
                      MixedCaseCase{"LayerColorDisabledTypedLower", L"VqLayerColor", L"vqlayercolor", true}),
    [](const ::testing::TestParamInfo<MixedCaseCase>& info) { return std::string(info.param.name); });

TEST_F(CommandReactorTest, HostCommandsAndAMissingDrawerLeaveTheOwnCommandFlagAlone)
{
    struct Case
    {
        bool drawer;
        const wchar_t* command;
        int flagWhileRunning;
    };
    const Case cases[] = {
        {true, L"LINE", 0},    // no drawer row
        {true, L"VQHOST", 0},  // a drawer row for a host command
        {true, L"3dorbit", 1}, // the 3D orbit counts as own, whatever its case
        {false, L"VQOWN", 0},  // no drawer bar: no look-up at all
        {false, L"3DORBIT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        if (c.drawer && !GetDrawerDockBar()) {
            MakeDrawer();
            AddDrawerRow(L"VQHOST", CVQDrawBarInfoTable::HostCommand);
            AddDrawerRow(L"VQOWN", CVQDrawBarInfoTable::OwnCommand);
        }
        if (!c.drawer && GetDrawerDockBar()) {
            GetDrawerDockBar()->DestroyWindow();
            DestroyDrawerDockBar();
        }
        DVOAcCommandReactor reactor(false);
        reactor.commandWillStart(c.command);
        EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), c.flagWhileRunning);
        EXPECT_EQ(reactor.GetOwnCommandStack().length(), 0);
        reactor.commandEnded(c.command);
        EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), 0);
    }
}

TEST_F(CommandReactorTest, OneEndReportsAndRemovesEveryTimingEntryOfThatName)
{
    DVOAcCommandReactor reactor(false);
    reactor.commandWillStart(L"MOVE");
    mvplatform::Clock::Advance(300);
    reactor.commandWillStart(L"ZOOM");
    reactor.commandWillStart(L"MOVE");
    mvplatform::Clock::Advance(200);
    ASSERT_EQ(reactor.GetTimingList().length(), 3);

    reactor.commandEnded(L"MOVE");
    const auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    // Milliseconds times 0.1, the oldest entry first.
    EXPECT_EQ(events[0], std::make_pair(std::wstring(L"MOVE"), 50.0));
    EXPECT_EQ(events[1], std::make_pair(std::wstring(L"MOVE"), 20.0));
    ASSERT_EQ(reactor.GetTimingList().length(), 1);
    EXPECT_EQ(reactor.GetTimingList()[0]->m_strCmdName, L"ZOOM");
    EXPECT_EQ(reactor.GetLastReportedCommand(), L"MOVE");
}

TEST_F(CommandReactorTest, AnEndedQuitStopsTheReportsAndACancelledOneDoesNot)
{
    struct Case
    {
        bool quitEnds;
        Lines reported;
        bool collectingAfterQuit;
    };
    const Case cases[] = {
        {true, {L"QUIT"}, true},
        {false, {L"QUIT", L"LINE"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quitEnds ? "ended" : "cancelled");
        CSensorsAnalyticsOpr::Release();
        std::remove(mvplatform::ToPosixPath(CSensorsAnalyticsOpr::Instance()->GetEventLogPath()).c_str());
        DVOAcCommandReactor reactor(false);
        reactor.commandWillStart(L"QUIT");
        if (c.quitEnds)
            reactor.commandEnded(L"QUIT");
        else
            reactor.commandCancelled(L"QUIT");
        EXPECT_EQ(CVqReactorManage::IsMdfReactorCollecting(), c.collectingAfterQuit);
        reactor.commandWillStart(L"LINE");
        reactor.commandEnded(L"LINE");
        Lines reported;
        for (const auto& event : AnalyticsEvents())
            reported.push_back(event.first);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(CommandLog().back(), L"结束 LINE");
    }
}

TEST_F(CommandReactorTest, TheHostsQuitEndsTheReports)
{
    DVOAcCommandReactor reactor(true);
    mvarx::RunCommand(L"QUIT");
    mvarx::RunCommand(L"TPLAIN");
    Lines reported;
    for (const auto& event : AnalyticsEvents())
        reported.push_back(event.first);
    EXPECT_EQ(reported, (Lines{L"QUIT"}));
    EXPECT_EQ(CommandLog(), (Lines{L"执行 QUIT", L"结束 QUIT", L"执行 TPLAIN", L"结束 TPLAIN"}));
}

TEST_F(CommandReactorTest, RunMode8LogsNoStartAndTestsNoOwnCommandButStillTimes)
{
    MakeDrawer();
    AddDrawerRow(L"VQOWN", CVQDrawBarInfoTable::OwnCommand);
    CProjectVar::SetRunMode(8);
    DVOAcCommandReactor reactor(false);
    reactor.commandWillStart(L"VQOWN");
    EXPECT_EQ(reactor.GetOwnCommandStack().length(), 0);
    EXPECT_EQ(CProjectVar::Instance()->GetIsVQCommand(), 0);
    EXPECT_TRUE(CVqReactorManage::IsMdfReactorCollecting());
    mvplatform::Clock::Advance(40);
    reactor.commandEnded(L"VQOWN");
    EXPECT_EQ(CommandLog(), (Lines{L"结束 VQOWN"}));
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::pair<std::wstring, double>>{{L"VQOWN", 4.0}}));
}

TEST_F(CommandReactorTest, TheTimingPropertiesAreTheJsonWritersCompactText)
{
    // Tenths of a millisecond: whole, exact halves, and reals that need all 17 digits.
    for (DWORD elapsed : {0u, 1u, 3u, 7u, 15u, 1000u, 123457u, 4294967295u}) {
        Json::Value item(Json::objectValue);
        item["name"] = "time";
        item["value"] = static_cast<double>(elapsed) * 0.1;
        Json::Value properties(Json::arrayValue);
        properties.append(item);
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
        const std::string expected = Json::FastWriter().write(properties);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
        EXPECT_EQ(DVOAcCommandReactor::BuildTimingProperties(elapsed).ToUtf8(), expected) << elapsed;
    }
    EXPECT_EQ(DVOAcCommandReactor::BuildTimingProperties(15), CString(L"[{\"name\":\"time\",\"value\":1.5}]\n"));
}

TEST_F(CommandReactorTest, ExplodeSwitchesTheViewportToHiddenLineEvenWhenItIsAlready)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    resbuf viewport;
    ASSERT_EQ(acedGetVar(L"CVPORT", &viewport), RTNORM);
    const int number = viewport.resval.rint;
    ASSERT_NE(acgsGetGsView(number, true), nullptr);
    DVOAcCommandReactor reactor(false);
    for (int pass = 1; pass <= 2; ++pass) {
        const int regenerations = mvarx::RegenerationCount(number);
        reactor.commandWillStart(L"EXPLODE");
        reactor.commandEnded(L"EXPLODE");
        EXPECT_EQ(mvarx::AppliedRenderMode(number), AcGsView::kHiddenLine) << pass;
        EXPECT_EQ(mvarx::RegenerationCount(number), regenerations + 1) << pass;
    }
    // Only the exact name counts, and only an ended command.
    const int regenerations = mvarx::RegenerationCount(number);
    reactor.commandEnded(L"explode");
    reactor.commandCancelled(L"EXPLODE");
    EXPECT_EQ(mvarx::RegenerationCount(number), regenerations);
}

TEST_F(CommandReactorTest, PasteclipShowsTheFloorPaneOnlyForACurrentFloor)
{
    MakeDrawer();
    struct Case
    {
        int floorId;
        const wchar_t* command;
        bool shown;
        int panes;
    };
    const Case cases[] = {
        {-1, L"PASTECLIP", false, 0},
        {0, L"PASTECLIP", true, 1},
        {3, L"PASTECLIP", true, 1},
        {3, L"pasteclip", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floorId);
        CSLComponentManager::Instance()->SetCurFloorID(c.floorId);
        const int updates = acedGetApplicationStatusBar()->mvUpdateCount();
        DVOAcCommandReactor reactor(false);
        reactor.commandWillStart(c.command);
        reactor.commandEnded(c.command);
        EXPECT_EQ(acedGetApplicationStatusBar()->mvUpdateCount() > updates, c.shown);
        EXPECT_EQ(acedGetApplicationStatusBar()->GetPaneCount(), c.panes);
    }
    CSLComponentManager::Release();
    ReleaseFloorStatusPane();
}

} // namespace
