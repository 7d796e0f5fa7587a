// The panels and the display tree read the project's floors and components as data sets the memory
// tracker registers; each read frees its set and leaves no record of it behind, or the tracker would
// report a leak and refuse a later object made at the same address.

#include "PropertyBarFixture.h"

#include "dialogs/Dialog_ShowNewGJ.h"
#include "panels/Component_ToolBar.h"
#include "panels/FloorSwitch.h"

#include "arx/AcadApp.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/context/SLComponentManager.h"
#include "mfc/MDIFrameWnd.h"
#include "support/CaseName.h"

#include <sstream>
#include <string>

namespace {

struct ProjectSetUseCase
{
    const char* name;
    void (*use)();
};

void PrintTo(const ProjectSetUseCase& c, std::ostream* out)
{
    *out << c.name;
}

// The records the tracker holds for sets read from the project's tables.
int ProjectSetRecords()
{
    std::istringstream report(CVQMemoryManager::ReportLeaks().ToUtf8());
    int records = 0;
    for (std::string line; std::getline(report, line);)
        records += line.find("maker/project/Access") != std::string::npos ? 1 : 0;
    return records;
}

class TrackedProjectSetsTest : public PropertyBarTest, public ::testing::WithParamInterface<ProjectSetUseCase>
{
protected:
    void SetUp() override
    {
        PropertyBarTest::SetUp();
        CSLComponentManager::Instance()->SetCurComID(kKZ1);
    }
};

TEST_P(TrackedProjectSetsTest, LeavesNoRecordInTheMemoryTracker)
{
    const int before = ProjectSetRecords();
    GetParam().use();
    EXPECT_EQ(ProjectSetRecords(), before) << CVQMemoryManager::ReportLeaks().ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    Uses, TrackedProjectSetsTest,
    ::testing::Values(
        ProjectSetUseCase{"floor list without floor zero",
                          [] {
                              CUIntArray ids;
                              CStringArray names;
                              EXPECT_TRUE(FloorSwitch::GetFloorInfo_No0FloorID_LCMC(ids, names));
                              EXPECT_GT(ids.GetSize(), 0);
                          }},
        ProjectSetUseCase{"check for floors below ground",
                          [] { EXPECT_TRUE(FloorSwitch::CheckUnderBaseFloor()); }},
        ProjectSetUseCase{"check of the current component for a command",
                          [] {
                              EXPECT_EQ(CDialog_Drawer_Property::CheckComponentForCommand(kFrameColumn), 1);
                          }},
        ProjectSetUseCase{"component toolbar lists",
                          [] {
                              auto* bar = new CComponent_ToolBar;
                              ASSERT_TRUE(bar->CreateBar(6, acedGetAcadFrame(), nullptr, 0x50002834, 0xE811));
                              bar->InitControls();
                              EXPECT_GT(bar->GetComponentCombo().GetValueCount(), 0);
                              bar->DestroyWindow();
                          }},
        ProjectSetUseCase{"floor display tree",
                          [] {
                              CWnd host;
                              ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 240, 600, nullptr,
                                                        nullptr));
                              CDialog_ShowNewGJ tree;
                              ASSERT_TRUE(tree.Create(&host));
                              tree.ReloadAllCADLayer();
                              tree.DestroyWindow();
                              host.DestroyWindow();
                          }}),
    mvtest::CaseName());

} // namespace
