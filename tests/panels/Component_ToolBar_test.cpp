/*
 * Drives the floor, class, type and component lists of the toolbar against a new project holding
 * three components of type 101. A choice is imitated by setting a list's value and sending the
 * toolbar the selection message; the tests then read the lists, the component manager and the
 * current document. A floor choice goes through the drawer, so both must end on the same floor.
 * The set-up depends on its order: system database, project, components, dock bars, and then the
 * toolbar, whose lists show what the earlier steps left. The parameterised cases block the floor
 * switch in different ways and expect the old floor, drawing and list value to remain.
 */
#include "DrawerFixture.h"

#include "core/DVOInputContextReactor.h"
#include "core/DocData.h"
#include "core/Startup.h"
#include "panels/Component_ToolBar.h"
#include "project/Project_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/ConnectManager.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "mfc/MDIFrameWnd.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

constexpr int kFoundation = 1; // JC.dwg
constexpr int kFirst = 3;      // 1F.dwg

// Two components lie on floor 1 and one on floor 3, all of the same type, so a floor change shows
// up as different contents of the component list.
class ComponentToolBarTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        // The component classes and types come from the system database, as start-up connects it.
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(
            2, CString::FromUtf8((SysDataPath() / "sysdata" / "SysData.vqdb").string())));
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Win("工程甲")), PROJECT_DONE);
        // The last argument receives the id of the new component; the component list uses these
        // ids as its values.
        ASSERT_TRUE(CAccessProject_ComponentsTable::InsertGJ(101, kFoundation, L"KZ-1", m_kz1));
        ASSERT_TRUE(CAccessProject_ComponentsTable::InsertGJ(101, kFoundation, L"KZ-2", m_kz2));
        ASSERT_TRUE(CAccessProject_ComponentsTable::InsertGJ(101, kFirst, L"KZ-3", m_kz3));
        // The bars as start-up makes them: the toolbar's floor change is the drawer's.
        InitDockBars();
        // The tests count on floor 1 being current, with JC.dwg as the current drawing, once the
        // drawer has been refreshed and the command line has run.
        ASSERT_EQ(Drawer().ReFreshFloorInfo(), 1);
        RunCommandLine();
        bar = new CComponent_ToolBar;
        ASSERT_TRUE(bar->CreateBar(6, acedGetAcadFrame(), nullptr, 0x50002834, 0xE811));
        bar->InitControls();
    }
    void TearDown() override
    {
        bar->DestroyWindow();
        DestroyDockBars();
        DrawerTest::TearDown();
    }

    // The user picks an entry of a list by its value: the toolbar hears the selection change.
    void Choose(CParmControlComboBox& combo, int value)
    {
        // A failed assertion leaves this helper but not the test that called it, so the value is
        // printed to tell which choice went wrong.
        ASSERT_TRUE(combo.SetValue(FormatString(L"%d", value))) << value;
        // Selecting an entry from code raises no CBN_SELCHANGE in Windows, so the notification is
        // sent by hand. SendMessage returns after the toolbar has handled it, and the caller can
        // check the result at once.
        bar->SendMessage(WM_COMMAND, MAKEWPARAM(combo.GetDlgCtrlID(), CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
    }
    // A set makes the comparison independent of the list's order. It also hides repeated entries,
    // so tests that care about the number ask GetValueCount.
    static std::set<CString> Values(const CParmControlComboBox& combo)
    {
        std::set<CString> values;
        for (int i = 0; i < combo.GetValueCount(); ++i)
            values.insert(combo.GetValueAt(i));
        return values;
    }
    static int CurrentFloor() { return CSLComponentManager::Instance()->GetCurFloorID(); }
    static CString CurrentDrawingName()
    {
        const std::string path = CString(acDocManager->curDocument()->fileName()).ToUtf8();
        // Both kinds of separator are accepted. Without one, find_last_of gives npos, and npos + 1
        // wraps to 0, which keeps the whole name.
        return CString::FromUtf8(path.substr(path.find_last_of("\\/") + 1));
    }

    CComponent_ToolBar* bar = nullptr;
    int m_kz1 = 0;
    int m_kz2 = 0;
    int m_kz3 = 0;
};

TEST_F(ComponentToolBarTest, ListsStandOnTheirSeparatorsAndShowTheProject)
{
    struct Place
    {
        int button;
        CParmControlComboBox& combo;
        int width;
    };
    // The lists lie over toolbar items 4, 6, 8 and 10; the item's width has to match the list's,
    // or the list would cover its neighbours.
    const Place places[] = {{4, bar->GetFloorCombo(), 70},
                            {6, bar->GetClassCombo(), 70},
                            {8, bar->GetTypeCombo(), 90},
                            {10, bar->GetComponentCombo(), 70}};
    for (const Place& place : places) {
        CRect item;
        bar->GetItemRect(place.button, &item);
        CRect combo;
        place.combo.GetWindowRect(&combo);
        // GetItemRect answers in the toolbar's client coordinates, so the list's screen rectangle
        // is converted before the two are compared.
        bar->ScreenToClient(&combo);
        EXPECT_EQ(item.Width(), place.width) << place.button;
        EXPECT_EQ(combo.left, item.left) << place.button;
        EXPECT_EQ(combo.Width(), item.Width()) << place.button;
    }
    EXPECT_EQ(bar->GetFloorCombo().GetValue(), L"1");
    EXPECT_EQ(bar->GetFloorCombo().GetValueAt(bar->GetFloorCombo().GetValueCount() - 1), L"-1000");
    EXPECT_EQ(bar->GetClassCombo().GetValue(), L"100");
    EXPECT_EQ(Values(bar->GetTypeCombo()), (std::set<CString>{L"101", L"102", L"103"}));
    // KZ-3 has the right type but lies on floor 3, so it must be missing here.
    EXPECT_EQ(Values(bar->GetComponentCombo()),
              (std::set<CString>{FormatString(L"%d", m_kz1), FormatString(L"%d", m_kz2)}))
        << "the components of the floor and type";
}

TEST_F(ComponentToolBarTest, ClassAndTypeChoicesRefillTheListsBelowThem)
{
    Choose(bar->GetClassCombo(), 200);
    EXPECT_EQ(Values(bar->GetTypeCombo()), (std::set<CString>{L"201", L"202", L"203", L"204"}));
    // The set-up inserted components of type 101 alone, so the types of class 200 have nothing to
    // list.
    EXPECT_EQ(bar->GetComponentCombo().GetValueCount(), 0);
    Choose(bar->GetClassCombo(), 100);
    Choose(bar->GetTypeCombo(), 102);
    EXPECT_EQ(bar->GetComponentCombo().GetValueCount(), 0);
    // Back at type 101 the list is filled again with KZ-1 and KZ-2, hence 2.
    Choose(bar->GetTypeCombo(), 101);
    EXPECT_EQ(bar->GetComponentCombo().GetValueCount(), 2);
}

TEST_F(ComponentToolBarTest, ChosenComponentBecomesCurrent)
{
    Choose(bar->GetComponentCombo(), m_kz2);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurComID(), m_kz2);
}

TEST_F(ComponentToolBarTest, FloorChoiceIsTheDrawersSwitch)
{
    Choose(bar->GetFloorCombo(), kFirst);
    EXPECT_EQ(CurrentFloor(), kFirst);
    EXPECT_EQ(CurrentDrawingName(), L"1F.dwg");
    EXPECT_EQ(bar->GetFloorCombo().GetValue(), L"3");
    EXPECT_EQ(Drawer().GetFloorCombo().GetValue(), L"3") << "the drawer shows the same floor";
    const std::set<CString> components = Values(bar->GetComponentCombo());
    EXPECT_EQ(components.count(FormatString(L"%d", m_kz3)), 1u) << "the lists follow the floor";
    EXPECT_EQ(components.count(FormatString(L"%d", m_kz1)), 0u);
    // A switch that succeeds shows no message.
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(ComponentToolBarTest, ChoosingTheCurrentFloorOpensNothing)
{
    AcDbDatabase* before = acDocManager->curDocument()->database();
    // KZ-4 is inserted after the list was filled with two entries, so finding three later proves a
    // refill. Its id overwrites that of KZ-3, which this test does not use.
    ASSERT_TRUE(CAccessProject_ComponentsTable::InsertGJ(101, kFoundation, L"KZ-4", m_kz3));
    Choose(bar->GetFloorCombo(), kFoundation);
    // The same database pointer shows that the drawing was not closed and opened again.
    EXPECT_EQ(acDocManager->curDocument()->database(), before);
    EXPECT_EQ(bar->GetComponentCombo().GetValueCount(), 3) << "only the lists are refreshed";
}

struct ToolBarRefusal
{
    const char* name;
    // Makes the switch impossible, given the toolbar and the project's folder.
    std::function<void(CComponent_ToolBar&, const std::filesystem::path&)> arrange;
    const wchar_t* message;
};

class ComponentToolBarRefusalTest : public ComponentToolBarTest,
                                    public ::testing::WithParamInterface<ToolBarRefusal>
{
};

TEST_P(ComponentToolBarRefusalTest, KeepsTheFloorAndShowsItAgain)
{
    // The obstacle is put up after SetUp, so the toolbar starts from a valid floor 1 and the
    // refusal can be blamed on the obstacle.
    GetParam().arrange(*bar, Posix("工程甲"));
    Choose(bar->GetFloorCombo(), kFirst);
    bool shown = false;
    // A message is recorded with the prefix "messagebox: ". Finding the prefix at 0 and the
    // expected text further on accepts extra words around the text.
    for (const CString& seen : Ui().Seen())
        shown = shown || (seen.Find(L"messagebox: ") == 0 && seen.Find(GetParam().message) > 0);
    EXPECT_TRUE(shown) << GetParam().name;
    EXPECT_EQ(ShownCount(), 1) << "one message says why";
    EXPECT_EQ(CurrentFloor(), kFoundation);
    EXPECT_EQ(CurrentDrawingName(), L"JC.dwg");
    // Choose has already moved the list to 3, so the toolbar itself must have set it back to 1.
    EXPECT_EQ(bar->GetFloorCombo().GetValue(), L"1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentToolBarRefusalTest,
    ::testing::Values(
        ToolBarRefusal{"PermissionWithdrawn", [](CComponent_ToolBar& bar, const std::filesystem::path&) { bar.SetIsCanChangeFloor(0); },
                       L"当前命令没有结束，请结束后切换楼层!"},
        ToolBarRefusal{"CommandInProgress",
                       [](CComponent_ToolBar&, const std::filesystem::path&) {
                           AcApDocument* document = acDocManager->curDocument();
                           // The reactor has to be installed for the current document first,
                           // because the next call looks it up and ends its quiescent state, as a
                           // running command does.
                           GetDocDataManager().docData(document).SetInputContextReactor(
                               MV_NEW(DVOInputContextReactor, false, document));
                           GetCurDocInputContextReactor()->endQuiescentState();
                       },
                       L"当前命令没有结束，请结束后切换楼层!"},
        ToolBarRefusal{"DrawingMissing",
                       [](CComponent_ToolBar&, const std::filesystem::path& project) {
                           // Floor 3 belongs to 1F.dwg, so removing that file from the project
                           // folder leaves the switch nothing to open.
                           std::filesystem::remove(project / "1F.dwg");
                       },
                       L"1F.dwg不存在，不能切换楼层!"}),
    [](const ::testing::TestParamInfo<ToolBarRefusal>& info) { return std::string(info.param.name); });

} // namespace
