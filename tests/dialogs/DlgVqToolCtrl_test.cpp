// The toolbar boxes: a box starts as its toolbar is, and a click on it shows or hides that toolbar at once.

#include "dialogs/DlgVqToolCtrl.h"

#include "core/Startup.h"
#include "platform/maker/MakerFolders.h"
#include "support/CaseName.h"

#include "arx/AcadMenuGroups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Ties a check box to the name of the toolbar it controls. The name has to equal the one in the
// loaded menu text, or the lookup in the test finds nothing.
struct ToolbarBox
{
    const char* name;
    int box;
    const wchar_t* toolbar;
};

class ToolbarBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application object is shared between tests, so it is reset here and again in
        // TearDown. Menu groups left over from another test would otherwise be found by the
        // dialog.
        acedGetAcadApplication()->Reset();
        CreateToolsCommandWnd();
        // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
        ASSERT_NE(GetToolsCommandWnd(), nullptr);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr));
    }
    void TearDown() override
    {
        // The window is destroyed here while m_host is still a complete object, as the fixture's
        // members go only after TearDown.
        m_host.DestroyWindow();
        acedGetAcadApplication()->Reset();
    }

    // LoadMenuGroup takes a path, so the menu text goes through a file in the test's own folder.
    // The error text is dropped, and callers judge success by the returned pointer.
    IAcadMenuGroup* Load(const std::string& xml)
    {
        const std::filesystem::path file = m_folders.Root() / "menu.cuix";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded.
        std::ofstream(file, std::ios::binary) << xml;
        CString error;
        return acedGetAcadApplication()->LoadMenuGroup(CString::FromUtf8(file.string()), error);
    }
    // Returns the first toolbar with exactly this name, or null when the group has none.
    static IAcadToolbar* Toolbar(IAcadMenuGroup* group, const wchar_t* name)
    {
        for (int i = 0; i < group->ToolbarCount(); ++i)
            if (group->Toolbar(i)->Name() == name)
                return group->Toolbar(i);
        return nullptr;
    }

    mvtest::MakerFolders m_folders;
    CWnd m_host;
};

// The parameter is added in a derived class so that ToolbarBoxes itself stays usable for tests
// without one.
class ToolbarBoxTest : public ToolbarBoxes, public ::testing::WithParamInterface<ToolbarBox>
{
};

TEST_P(ToolbarBoxTest, TheBoxStartsAsItsToolbarIsAndAClickShowsOrHidesIt)
{
    const ToolbarBox& row = GetParam();
    // The group holds both toolbars of the cases and a third one, so there are always two others
    // to prove that a click leaves its neighbours alone.
    IAcadMenuGroup* group = Load(R"(<MenuGroup Name="KORVEL_GJ"><Toolbar Name="CAD常用编辑"/>)"
                                 R"(<Toolbar Name="VQ常用编辑"/><Toolbar Name="构件编辑"/></MenuGroup>)");
    ASSERT_NE(group, nullptr);
    IAcadToolbar* toolbar = Toolbar(group, row.toolbar);
    ASSERT_NE(toolbar, nullptr);
    CDlgVqToolCtrl dialog(&m_host);
    ASSERT_TRUE(dialog.Create(IDD_DIALOG_VQTOOLCTRL, &m_host));
    CWnd* box = dialog.GetDlgItem(row.box);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(dialog.IsDlgButtonChecked(row.box), BST_CHECKED) << "the toolbar is on screen";

    // SendMessage returns after the click has been handled, so the box and the toolbar can be
    // checked right away.
    box->SendMessage(BM_CLICK);
    EXPECT_EQ(dialog.IsDlgButtonChecked(row.box), BST_UNCHECKED);
    EXPECT_FALSE(toolbar->Visible());
    for (int i = 0; i < group->ToolbarCount(); ++i)
        if (group->Toolbar(i) != toolbar)
            EXPECT_TRUE(group->Toolbar(i)->Visible()) << "the other toolbars stay";

    box->SendMessage(BM_CLICK);
    EXPECT_EQ(dialog.IsDlgButtonChecked(row.box), BST_CHECKED);
    EXPECT_TRUE(toolbar->Visible());
    // The dialog window goes before its parent, which TearDown destroys.
    dialog.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Boxes, ToolbarBoxTest,
                         ::testing::Values(ToolbarBox{"common edit", IDC_CHECK_TOOL_CADEDIT, L"CAD常用编辑"},
                                           ToolbarBox{"component edit", IDC_CHECK_TOOL_VQEDIT, L"VQ常用编辑"}),
                         mvtest::CaseName{});

TEST_F(ToolbarBoxes, AToolbarThatIsNotLoadedStartsClearThoughAnotherIsShown)
{
    // With one toolbar loaded, the other box has nothing to reflect and must start clear instead
    // of copying its neighbour.
    ASSERT_NE(Load(R"(<MenuGroup Name="KORVEL_GJ"><Toolbar Name="CAD常用编辑"/></MenuGroup>)"), nullptr);
    CDlgVqToolCtrl dialog(&m_host);
    ASSERT_TRUE(dialog.Create(IDD_DIALOG_VQTOOLCTRL, &m_host));
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CHECK_TOOL_CADEDIT), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CHECK_TOOL_VQEDIT), BST_UNCHECKED);
    dialog.DestroyWindow();
}

} // namespace
