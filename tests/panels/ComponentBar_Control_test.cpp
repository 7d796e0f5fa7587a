// The property dock bar and the input-table bar on the host's frame: their layout, their bar menus and
// when the host may take the keyboard focus from them.

#include "PropertyBarFixture.h"

#include "core/UIControl_Function.h"
#include "panels/ComponentBar_Control.h"
#include "panels/Dialog_Cominfo_Property.h"
#include "panels/PFInputTable_Control.h"

#include "arx/AcadApp.h"
#include "maker/ui/Dialog_PFInputTable.h"
#include "mfc/Menu.h"

namespace {

using ComponentBarTest = PropertyBarTest;

// GetWindowRect answers in screen coordinates, so the rectangle is moved into the parent's client
// coordinates, in which the tests state their expected positions.
CRect RectIn(const CWnd& child, const CWnd& parent)
{
    CRect rect;
    child.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

TEST_F(ComponentBarTest, FirstLayoutPutsThePanelBelowTheCaption)
{
    CComponentBar_Control& bar = *GetComponentBar();
    LayoutComponentBar();
    CRect window;
    bar.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 186);
    const CRect panel = RectIn(Panel(), bar);
    EXPECT_EQ(panel.left, 2);
    EXPECT_EQ(panel.top, 15);
    EXPECT_EQ(panel.Width(), 176);
}

TEST_F(ComponentBarTest, TheBarMenuOffersNeitherUndockingNorHiding)
{
    CMenu menu;
    EXPECT_FALSE(GetComponentBar()->BuildBarMenu(menu));
    // GetMenuState answers -1 for a command the menu does not hold, so these checks prove that the
    // entry is absent and not merely greyed.
    EXPECT_EQ(menu.GetMenuState(CAdUiDockControlBar::ID_ADUI_ALLOWDOCK, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(menu.GetMenuState(CAdUiDockControlBar::ID_ADUI_HIDEBAR, MF_BYCOMMAND), static_cast<UINT>(-1));
    menu.DestroyMenu();
}

TEST_F(ComponentBarTest, TheFrameTakesTheFocusOnlyWhileNoGridEdits)
{
    List().SelComType(kFrameColumn, -1);
    EXPECT_TRUE(GetComponentBar()->CanFrameworkTakeFocus());
    ASSERT_TRUE(List().GetGrid().BeginEdit(0, 0));
    EXPECT_FALSE(GetComponentBar()->CanFrameworkTakeFocus());
    List().GetGrid().EndEdit(false);
    // The first edit has been ended, so this refusal rests on the attribute grid alone. Column 1
    // holds the values; the names in column 0 cannot be opened for editing.
    ASSERT_TRUE(Panel().GetAttributeGrid().BeginEdit(0, 1));
    EXPECT_FALSE(GetComponentBar()->CanFrameworkTakeFocus());
    Panel().GetAttributeGrid().EndEdit(false);
    EXPECT_TRUE(GetComponentBar()->CanFrameworkTakeFocus());
}

class InputTableBarTest : public PropertyBarTest
{
protected:
    // The bar is floated and then hidden, so that a test can see it become visible. The panel
    // starts as a child of the frame, not of the bar, so that a test can see it change its parent.
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        PropertyBarTest::SetUp();
        ASSERT_EQ(CreatePFInputTableBar(), 1);
        CMDIFrameWnd* frame = acedGetAcadFrame();
        GetPFInputTableBar()->EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(GetPFInputTableBar(), AFX_IDW_DOCKBAR_FLOAT);
        frame->ShowControlBar(GetPFInputTableBar(), FALSE, FALSE);
        m_panel.Create(IDD_PFINPUT_PANEL, CWnd::FromHandle(frame->GetSafeHwnd()));
    }

    // The order reverses SetUp: the panel goes first because it may by then be a child of the bar,
    // then the bar's window, then the bar object, and last the host state of the base fixture. The
    // two checks cover a SetUp that stopped halfway.
    void TearDown() override
    {
        if (::IsWindow(m_panel.GetSafeHwnd()))
            m_panel.DestroyWindow();
        if (CPFInputTable_Control* bar = GetPFInputTableBar()) {
            bar->DestroyWindow();
            DestroyPFInputTableBar();
        }
        PropertyBarTest::TearDown();
    }

    // Any registered child template serves as the other module's panel.
    static constexpr UINT IDD_PFINPUT_PANEL = 223;
    CDialog_PFInputTable m_panel{IDD_PFINPUT_PANEL};
};

TEST_F(InputTableBarTest, ShowingAnotherModulesPanelShowsTheBarWithThePanelInside)
{
    CPFInputTable_Control& bar = *GetPFInputTableBar();
    EXPECT_FALSE(bar.IsVisible());
    ASSERT_EQ(CUIControl_Function::Show_PFInputTable(&m_panel), 1);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(bar.GetPanel(), &m_panel);
    EXPECT_EQ(m_panel.GetParent(), &bar);
    CRect client;
    bar.GetClientRect(&client);
    // A strip 15 pixels wide stays free at the left of the bar, and the panel fills the rest of
    // the client area.
    EXPECT_EQ(RectIn(m_panel, bar), CRect(15, 0, client.right, client.bottom));
    EXPECT_EQ(m_panel.GetLayoutRect(), CRect(15, 0, client.right, client.bottom));
}

TEST_F(InputTableBarTest, TheFrameNeverTakesTheFocusAndTheMenuIsEmpty)
{
    EXPECT_FALSE(GetPFInputTableBar()->CanFrameworkTakeFocus());
    CMenu menu;
    EXPECT_FALSE(GetPFInputTableBar()->BuildBarMenu(menu));
    menu.DestroyMenu();
}

} // namespace
