/*
 * Exercises process-wide services: their creation on demand, the state they keep, and their
 * release. Since such instances survive from one test to the next, many tests release theirs at
 * the end, and some also at the start, to work from a fresh one. Tests that touch files set up a
 * MakerFolders object first, and the analytics tests read the event log back only after a flush or
 * a release, because a worker thread writes it. Dialogs are answered by a scripted driver, so
 * nothing waits for a user.
 */
#include "MakerFolders.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/context/ManageModellessDialogInterface.h"
#include "maker/context/ManageSteelMainFrame.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/SensorsAnalyticsOpr.h"
#include "maker/context/SpecConst_RegManager.h"
#include "maker/context/VQUI_Context.h"
#include "maker/context/VqReactorManage.h"
#include "maker/log/ErrLog.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <sstream>

namespace {

using mvtest::MakerFolders;

TEST(MakerSingletons, ReleaseFreesAndUnregisters)
{
    // Lets three unrelated classes share one loop. The instance is reduced to an untyped address,
    // which is enough to compare it and look it up in the memory manager.
    struct Case
    {
        const char* name;
        const void* (*make)();
        void (*release)();
        bool (*exists)();
    };
    const Case cases[] = {
        {"component manager", [] { return static_cast<const void*>(CSLComponentManager::Instance()); },
         CSLComponentManager::Release, CSLComponentManager::HasInstance},
        {"design-code constants", [] { return static_cast<const void*>(CSpecConst_RegManager::Instance()); },
         CSpecConst_RegManager::Release, CSpecConst_RegManager::HasInstance},
        {"steel frame", [] { return static_cast<const void*>(CManageSteelMainFrame::Instance()); },
         CManageSteelMainFrame::Release, CManageSteelMainFrame::HasInstance},
    };
    for (const Case& c : cases) {
        // Kept past the release purely as a lookup key; the test itself never reads through it.
        const void* instance = c.make();
        EXPECT_TRUE(c.exists()) << c.name;
        EXPECT_TRUE(CVQMemoryManager::IsRegistered(instance)) << c.name;
        // A second request must return the same object, not build another.
        EXPECT_EQ(instance, c.make()) << c.name;
        c.release();
        EXPECT_FALSE(c.exists()) << c.name;
        EXPECT_FALSE(CVQMemoryManager::IsRegistered(instance)) << c.name;
        // Releasing again with no instance must be harmless and must not create one.
        c.release();
        EXPECT_FALSE(c.exists()) << c.name;
    }
}

TEST(CSLComponentManager, CurrentFloorStartsUnsetAndIsForgottenOnRelease)
{
    // Drops any instance an earlier test left behind, so the unset values below are those of a new
    // object.
    CSLComponentManager::Release();
    EXPECT_LT(CSLComponentManager::Instance()->GetCurFloorID(), 0);
    EXPECT_EQ(-1, CSLComponentManager::Instance()->GetCurComID());
    CSLComponentManager::Instance()->SetCurFloorID(3);
    CSLComponentManager::Instance()->SetCurComID(12);
    EXPECT_EQ(3, CSLComponentManager::Instance()->GetCurFloorID());
    EXPECT_EQ(12, CSLComponentManager::Instance()->GetCurComID());
    CSLComponentManager::Release();
    // Instance() builds a new manager here, so the floor set to 3 must be gone. That new object is
    // why another release follows.
    EXPECT_LT(CSLComponentManager::Instance()->GetCurFloorID(), 0);
    CSLComponentManager::Release();
}

TEST(CSpecConst_RegManager, KeepsConstants)
{
    CSpecConst_RegManager::Instance()->SetConst(L"C30", L"30");
    CString value;
    EXPECT_TRUE(CSpecConst_RegManager::Instance()->GetConst(L"C30", value));
    EXPECT_EQ(L"30", value);
    // A name that was never set must report failure even though the variable still holds text from
    // the previous lookup, so callers have to go by the return value.
    EXPECT_FALSE(CSpecConst_RegManager::Instance()->GetConst(L"C40", value));
    CSpecConst_RegManager::Release();
}

TEST(CManageSteelMainFrame, CloseWithoutFrameCreatesNothing)
{
    CManageSteelMainFrame::Release();
    // Closing runs with no instance present and must not create one just to close it.
    CManageSteelMainFrame::CloseSteelMainFrame();
    EXPECT_FALSE(CManageSteelMainFrame::HasInstance());
    CManageSteelMainFrame::ShowSteelMainFrame();
    EXPECT_TRUE(CManageSteelMainFrame::IsSteelMainFrameShown());
    CManageSteelMainFrame::CloseSteelMainFrame();
    EXPECT_FALSE(CManageSteelMainFrame::IsSteelMainFrameShown());
    CManageSteelMainFrame::Release();
}

TEST(CVqReactorManage, CollectsOnlyWhileStarted)
{
    // The collecting state is static, so it is switched off explicitly before the refusal is
    // checked.
    CVqReactorManage::StartMdfReactorCtrl(false);
    EXPECT_FALSE(CVqReactorManage::AddModifiedEntity(L"1A"));
    CVqReactorManage::StartMdfReactorCtrl(true);
    EXPECT_TRUE(CVqReactorManage::IsMdfReactorCollecting());
    EXPECT_TRUE(CVqReactorManage::AddModifiedEntity(L"1A"));
    EXPECT_TRUE(CVqReactorManage::AddModifiedEntity(L"2B"));
    // Entities come back in the order they were added. Switching collection off then empties the
    // list, so they have to be read before that.
    EXPECT_EQ((std::vector<CString>{L"1A", L"2B"}), CVqReactorManage::GetModifiedEntities());
    CVqReactorManage::StartMdfReactorCtrl(false);
    EXPECT_TRUE(CVqReactorManage::GetModifiedEntities().empty());

    CVqReactorManage::AddReactorNumber();
    CVqReactorManage::AddReactorNumber();
    EXPECT_EQ(2, CVqReactorManage::GetReactorNumber());
    CVqReactorManage::ResetReactorNumber();
    EXPECT_EQ(0, CVqReactorManage::GetReactorNumber());
}

TEST(CVQUI_Context, StrategySwitches)
{
    // Both strategies are set in turn, so at least one switch is a real change whatever was active
    // before. The shared context is left on SL.
    CVQUI_Context::Instance()->Set_Strategy_GJ();
    EXPECT_EQ(CVQUI_Context::Strategy::GJ, CVQUI_Context::Instance()->GetStrategy());
    CVQUI_Context::Instance()->Set_Strategy_SL();
    EXPECT_EQ(CVQUI_Context::Strategy::SL, CVQUI_Context::Instance()->GetStrategy());
}

TEST(CVQUI_Context, WizardShowsOnlyWhenTheProductAsks)
{
    MakerFolders folders;
    mvplatform::ScriptedUiDriver driver;
    // Routes dialogs to the script while in scope. It is declared after the driver it refers to,
    // so it is destroyed first.
    mvplatform::ScopedUiDriver scoped(driver);
    // With no setting in place the call returns 0 and the driver sees no dialog at all, so this is
    // not a dialog that was cancelled.
    EXPECT_EQ(0, CVQUI_Context::Instance()->OpenProjectWizard());
    EXPECT_TRUE(driver.Seen().empty());

    // Written after the first call on the same context, so the second call passes only if the
    // setting is looked up again.
    MakerFolders::WriteText(folders.SysDataPath() / "sysdata" / "VqConfig.ini",
                            "[Globe]\nbShowProjectWizard=true\n");
    // The expectation has to be queued before the wizard opens. Nothing remaining afterwards means
    // it was used, and an empty unexpected list means no other dialog came up.
    driver.ExpectDialog(L"CDialog_ProjectWizard", IDOK);
    EXPECT_EQ(IDOK, CVQUI_Context::Instance()->OpenProjectWizard());
    EXPECT_EQ(0u, driver.Remaining());
    EXPECT_TRUE(driver.Unexpected().empty());
}

TEST(CSensorsAnalyticsOpr, EventsAreJsonLines)
{
    MakerFolders folders;
    CSensorsAnalyticsOpr* analytics = CSensorsAnalyticsOpr::Instance();
    EXPECT_EQ(1, analytics->DoCommand(L"LINE", L"[{\"name\":\"time\",\"value\":12.5}]\n"));
    // Text that does not parse as JSON is still accepted and is stored as a plain string, whereas
    // an empty event name is refused with 0.
    EXPECT_EQ(1, analytics->DoCommand(L"楼层", L"not json"));
    EXPECT_EQ(0, analytics->DoCommand(L"", L"{}"));
    // Waits for the worker's output; reading the log without this could miss events that were
    // already accepted.
    analytics->Flush();

    std::istringstream lines(MakerFolders::ReadText(mvplatform::ToPosixPath(analytics->GetEventLogPath())));
    std::vector<Json::Value> events;
    // Each line is parsed on its own, so an event spread over several lines would fail here. The
    // first event's data ends in a newline to provoke exactly that.
    for (std::string line; std::getline(lines, line);) {
        Json::Value event;
        std::istringstream in(line);
        Json::CharReaderBuilder reader;
        std::string errors;
        ASSERT_TRUE(Json::parseFromStream(reader, in, &event, &errors)) << line;
        events.push_back(event);
    }
    // Three commands were sent but only two lines are expected: the refused one must leave no
    // trace.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("LINE", events[0]["event"].asString());
    EXPECT_DOUBLE_EQ(12.5, events[0]["properties"][0]["value"].asDouble());
    EXPECT_EQ("楼层", events[1]["event"].asString());
    EXPECT_EQ("not json", events[1]["properties"].asString());
    CSensorsAnalyticsOpr::Release();
}

// Events are written by a worker; none of those taken is lost when the service is released at unload.
TEST(CSensorsAnalyticsOpr, ReleaseWritesEveryEventTaken)
{
    MakerFolders folders;
    // Fetched before the release, since asking afterwards would create a new instance.
    const CString path = CSensorsAnalyticsOpr::Instance()->GetEventLogPath();
    constexpr int kEvents = 300;
    for (int i = 0; i < kEvents; ++i)
        ASSERT_EQ(1, CSensorsAnalyticsOpr::Instance()->DoCommand(FormatString(L"CMD%d", i), L"[]"));
    // No flush precedes this, so the release itself has to write out whatever is still queued.
    CSensorsAnalyticsOpr::Release();
    std::istringstream lines(MakerFolders::ReadText(mvplatform::ToPosixPath(path)));
    int count = 0;
    // The counter doubles as the expected command number, so this checks order as well as
    // completeness. The quotes keep CMD1 from matching CMD10.
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_NE(std::string::npos, line.find("\"CMD" + std::to_string(count) + "\"")) << line;
    EXPECT_EQ(kEvents, count);
}

// An event still on its way when its project's folder is deleted (an archive's working folder removed at
// close) is not written there: the folder is not made again.
TEST(CSensorsAnalyticsOpr, AnEventNeverMakesItsGoneProjectFolderAgain)
{
    MakerFolders folders;
    const std::filesystem::path project = folders.Root() / "project";
    std::filesystem::create_directories(project);
    // Points logging at the project folder, so the event below belongs to a folder that is about
    // to disappear.
    VqCls::oth::CErrLog::Instance()->SetErrorLogDir(MakerFolders::Win(project));
    CSensorsAnalyticsOpr* analytics = CSensorsAnalyticsOpr::Instance();
    ASSERT_EQ(1, analytics->DoCommand(L"CLOSE", L"{}"));
    // No flush comes before the removal, so the event may be written already or still be queued.
    // In both cases the folder must be absent after the flush.
    std::filesystem::remove_all(project);
    analytics->Flush();
    EXPECT_FALSE(std::filesystem::exists(project));
    // The log folder is shared state and must not keep pointing at the deleted project.
    VqCls::oth::CErrLog::Instance()->SetErrorLogDir(CString());
    CSensorsAnalyticsOpr::Release();
}

TEST(CManageModellessDialogInterface, HidesLiveDialogsAndForgetsDestroyedOnes)
{
    HWND shown = CreateWindowEx(0, L"Static", L"a", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
    HWND gone = CreateWindowEx(0, L"Static", L"b", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_TRUE(shown && gone);
    CManageModellessDialogInterface* dialogs = CManageModellessDialogInterface::Instance();
    dialogs->AddModelLessDialog(shown);
    // Adding the same window twice must count once: three adds give a count of 2.
    dialogs->AddModelLessDialog(shown);
    dialogs->AddModelLessDialog(gone);
    EXPECT_EQ(2, dialogs->GetModelLessDialogCount());
    // Destroyed without telling the manager, which has to notice by itself that the handle is
    // dead.
    DestroyWindow(gone);

    // Returns how many windows were actually hidden. The destroyed one is not counted and drops
    // off the list, while the hidden one stays on it, so a second call finds nothing to hide and
    // returns 0.
    EXPECT_EQ(1, dialogs->HideModelLessDialog());
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_EQ(1, dialogs->GetModelLessDialogCount());
    EXPECT_EQ(0, dialogs->HideModelLessDialog());
    dialogs->RemoveModelLessDialog(shown);
    EXPECT_EQ(0, dialogs->GetModelLessDialogCount());
    DestroyWindow(shown);
    CManageModellessDialogInterface::Release();
}

} // namespace
