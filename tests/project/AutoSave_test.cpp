/*
 * Checks when autosave falls due and what the save then does. A timer merely raises a flag;
 * DoAutoSave does the saving, clears the flag and leaves a timer running. Each test writes the
 * interval, in minutes, to the configuration before a project is created, because creating the
 * project is what starts the timer. Run then moves a manual clock and dispatches the due timers,
 * so no test waits in real time.
 */
#include "ProjectFixture.h"

#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Windows.h"

namespace {

class AutoSaveTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        mvplatform::Clock::SetManual(true);
    }
    // The project is taken down while the clock is still manual, so its timer never runs on real
    // time.
    void TearDown() override
    {
        ProjectTest::TearDown();
        mvplatform::Clock::SetManual(false);
    }
    // Lets the platform clock run and dispatches the timers that fell due.
    void Run(ULONGLONG milliseconds)
    {
        mvplatform::Clock::Advance(milliseconds);
        mvplatform::PumpMessages();
    }
};

TEST_F(AutoSaveTest, TheTimerMarksASaveDueAndTheHookAfterACommandRunsIt)
{
    SetConfig(L"Globe", L"nAutoSaveTime", L"2");
    CreateProject("Timed");
    ASSERT_EQ(Control()->GetAutoSaveTimerId(), AUTOSAVE_TIMER_ID);
    // Counted before the insert, so the hash checked below must include the added row to match.
    const int templateRows = CProjectComponentsOpr::GetRowCount();
    CConnectManager::Instance()->GetConnectCtrl(0)->Execute(
        L"INSERT INTO Components (comname, floorid, comtype) SELECT 'KL-1', id, 102 FROM Floor LIMIT 1");

    // Two minutes are 120000 ms: this stops one second short of them, and the next step reaches
    // 121000.
    Run(119000);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 0);
    // DoAutoSave is what the save-after-command hook of the command guard runs.
    EXPECT_EQ(Control()->DoAutoSave(), 0) << "nothing is due yet";
    Run(2000);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 1);

    EXPECT_EQ(Control()->DoAutoSave(), 1);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 0);
    // The save stores the MD5 of the floor and component counts. With 6 floors and 12 template
    // rows, the hashed text would be "6|13|".
    EXPECT_EQ(MainKey("Timed", L"Project", L"PWD"),
              VQDataEncodeFun::VQMD5::GetMD5Text(
                  FormatString(L"%d|%d|", CAccessProject_FloorTable::GetRowCount(), templateRows + 1)));
    // The save restarted the timer: the next one counts from here.
    EXPECT_EQ(Control()->GetAutoSaveTimerId(), AUTOSAVE_TIMER_ID);
    Run(60000);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 0);
}

struct IntervalCase
{
    const char* name;
    const wchar_t* minutes;
    bool timer;
};

class AutoSaveInterval : public AutoSaveTest, public testing::WithParamInterface<IntervalCase>
{
};

// Zero, empty and negative settings give no timer. The huge one is 99999999 minutes, or
// 5999999940000 ms, which does not fit into the 32 bits of a timer interval; it must still give a
// timer that stays quiet after one second.
TEST_P(AutoSaveInterval, StartsATimerOnlyForAPositiveInterval)
{
    const IntervalCase& c = GetParam();
    SetConfig(L"Globe", L"nAutoSaveTime", c.minutes);
    CreateProject("Interval");
    EXPECT_EQ(Control()->GetAutoSaveTimerId() == AUTOSAVE_TIMER_ID, c.timer);
    Run(1000);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 0) << "no save after every tick";
}

INSTANTIATE_TEST_SUITE_P(Settings, AutoSaveInterval,
                         testing::Values(IntervalCase{"Ten", L"10", true}, IntervalCase{"Zero", L"0", false},
                                         IntervalCase{"Empty", L"", false},
                                         IntervalCase{"Negative", L"-5", false},
                                         IntervalCase{"Huge", L"99999999", true}),
                         [](const testing::TestParamInfo<IntervalCase>& info) {
                             return std::string(info.param.name);
                         });

// The call returns 1 even though no timer is started, so only the timer id tells whether one is
// running.
TEST_F(AutoSaveTest, NoProjectNoTimer)
{
    SetConfig(L"Globe", L"nAutoSaveTime", L"1");
    EXPECT_EQ(Control()->StartAutoSaveTimer(), 1);
    EXPECT_EQ(Control()->GetAutoSaveTimerId(), 0u);
}

TEST_F(AutoSaveTest, NoFrameNoTimer)
{
    SetConfig(L"Globe", L"nAutoSaveTime", L"1");
    // Has to come before the project is created, as that is when the timer would start.
    mvarx::DestroyAcadFrame();
    CreateProject("Headless");
    EXPECT_EQ(Control()->GetAutoSaveTimerId(), 0u);
    Run(120000);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 0);
}

// Suspensions are counted: two calls need two resumes before the timer returns. The flag raised
// after 61 seconds survives them, so a due save is not lost.
TEST_F(AutoSaveTest, NestedSuspensionsKeepTheTimerOffUntilTheOutermostEnds)
{
    SetConfig(L"Globe", L"nAutoSaveTime", L"1");
    CreateProject("Nested");
    Run(61000);
    ASSERT_EQ(Control()->GetAutoSaveFlag(), 1);

    Control()->SuspendAutoSave();
    Control()->SuspendAutoSave();
    EXPECT_EQ(Control()->GetAutoSaveTimerId(), 0u);
    Control()->ResumeAutoSave();
    EXPECT_EQ(Control()->GetAutoSaveTimerId(), 0u) << "the outer suspension still holds";
    Control()->ResumeAutoSave();
    EXPECT_EQ(Control()->GetAutoSaveTimerId(), AUTOSAVE_TIMER_ID);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 1) << "a save that was due stays due";
}

TEST_F(AutoSaveTest, ClosingStopsTheTimer)
{
    SetConfig(L"Globe", L"nAutoSaveTime", L"1");
    CreateProject("Stop");
    Control()->CloseCurProject();
    EXPECT_EQ(Control()->GetAutoSaveTimerId(), 0u);
    // Twice the interval, so a timer that had survived the closing would have raised the flag.
    Run(120000);
    EXPECT_EQ(Control()->GetAutoSaveFlag(), 0);
}

} // namespace
