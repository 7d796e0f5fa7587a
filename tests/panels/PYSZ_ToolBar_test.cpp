#include "panels/PYSZ_ToolBar.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "arx/ArxHost.h"
#include "maker/callback/ManagePtOffset.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordingDriver : public mvplatform::CancellingUiDriver
{
public:
    std::vector<CString> messages;
    int MessageBox(const mvplatform::MessageBoxRequest& request) override
    {
        messages.push_back(request.text);
        return IDOK;
    }
};

class PYSZToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CManagePtOffset::Instance()->SetPtOffset(0.0, 0.0);
        CManagePtOffset::Instance()->SetDlgVisible(0);
        // A drawing is open, so Enter in a box has a view to go to.
        mvarx::CreateAcadFrame();
        acDocManager->appContextNewDocument(nullptr);
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 400)));
        ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        bar = new CPYSZ_ToolBar;
        ASSERT_TRUE(bar->CreateBar(6, frame, &owner, 0x50002834, AFX_IDW_TOOLBAR));
        ASSERT_TRUE(bar->LoadToolBar(CPYSZ_ToolBar::IDR_PYSZ_TOOLBAR));
        bar->InitControls();
        frame->EnableDocking(CBRS_ALIGN_ANY);
        bar->EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(bar, AFX_IDW_DOCKBAR_TOP);
        frame->RecalcLayout();
    }
    void TearDown() override
    {
        frame->DestroyWindow();
        owner.DestroyWindow();
        acDocManager->closeAll();
        mvarx::DestroyAcadFrame();
    }
    // Enter in the box: the drawing takes the keyboard, and the box is left.
    static void PressEnter(CVQ_PYSZ_Edit& edit)
    {
        MSG msg{edit.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
        EXPECT_TRUE(edit.PreTranslateMessage(&msg));
    }
    static void Offset(double& x, double& y) { CManagePtOffset::Instance()->GetPtOffset(x, y); }
    CString TextOf(CWnd& wnd)
    {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }

    RecordingDriver driver;
    mvplatform::ScopedUiDriver scoped{driver};
    CFrameWnd* frame = nullptr;
    CWnd owner;
    CPYSZ_ToolBar* bar = nullptr;
};

TEST_F(PYSZToolBarTest, LayoutPutsTheCaptionAndBoxesOverTheItems)
{
    ASSERT_EQ(bar->GetCount(), 5);
    struct Case
    {
        UINT id;
        bool separator;
        int width;
    } cases[] = {
        {32927, false, 0}, {34106, true, 50}, {34104, true, 70}, {34107, true, 30}, {34105, true, 70}};
    for (int i = 0; i < 5; ++i) {
        UINT id = 0, style = 0;
        int image = 0;
        bar->GetButtonInfo(i, id, style, image);
        EXPECT_EQ(id, cases[i].id) << i;
        EXPECT_EQ((style & TBBS_SEPARATOR) != 0, cases[i].separator) << i;
        if (cases[i].separator) {
            EXPECT_EQ(image, cases[i].width) << i;
        }
    }
    // Each box lies over its item, one pixel below its top and three above its bottom.
    for (auto [edit, index] : {std::pair{&bar->GetXEdit(), 2}, std::pair{&bar->GetYEdit(), 4}}) {
        CRect item, box;
        bar->GetItemRect(index, &item);
        edit->GetWindowRect(&box);
        bar->ScreenToClient(&box);
        EXPECT_EQ(box, CRect(item.left, item.top + 1, item.right, item.bottom - 3)) << index;
        EXPECT_EQ(edit->GetStyle() & 0x50810200u, 0x50810200u) << index;
    }
    CWnd* caption = nullptr;
    for (CWnd* child = bar->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (TextOf(*child) == L"偏移设置  X:")
            caption = child;
    ASSERT_NE(caption, nullptr);
    CRect rect;
    caption->GetWindowRect(&rect);
    bar->ScreenToClient(&rect);
    EXPECT_EQ(rect.left, 0);
}

TEST_F(PYSZToolBarTest, EachBoxFeedsItsOwnCoordinate)
{
    struct Step
    {
        bool yBox;
        const wchar_t* text;
        double x, y;
        bool refused;
    } steps[] = {
        {false, L"12.5", 12.5, 0, false}, {true, L"-2e1", 12.5, -20, false},
        {false, L"abc", 12.5, -20, true}, {false, L"1..2", 12.5, -20, true},
        {true, L"inf", 12.5, -20, true},  {true, L"0x10", 12.5, -20, true},
        {true, L"nan", 12.5, -20, true},  {false, L".5", 0.5, -20, false},
        {false, L"", 0, -20, false},      {true, L"+3", 0, 3, false},
        {true, L"", 0, 0, false},
    };
    for (const Step& s : steps) {
        CVQ_PYSZ_Edit& edit = s.yBox ? bar->GetYEdit() : bar->GetXEdit();
        driver.messages.clear();
        edit.SetFocus();
        edit.SetWindowText(s.text);
        EXPECT_TRUE(driver.messages.empty()) << CString(s.text).ToUtf8();
        PressEnter(edit);
        double x = -1, y = -1;
        Offset(x, y);
        EXPECT_DOUBLE_EQ(x, s.x) << (s.yBox ? "Y " : "X ") << CString(s.text).ToUtf8();
        EXPECT_DOUBLE_EQ(y, s.y) << (s.yBox ? "Y " : "X ") << CString(s.text).ToUtf8();
        ASSERT_EQ(driver.messages.size(), s.refused ? 1u : 0u) << CString(s.text).ToUtf8();
        if (s.refused) {
            EXPECT_EQ(driver.messages[0], CString(L"输入不合法，请输入实数"));
        }
        EXPECT_EQ(TextOf(edit), CString(s.text));
    }
    EXPECT_TRUE(CManagePtOffset::Instance()->IsDlgVisible());
}

struct TypedCase
{
    const char* name;
    const wchar_t* typed;
    double x;       // the offset once typed
    bool refused;   // the message when the box is left
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PYSZTypingTest : public PYSZToolBarTest, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(PYSZTypingTest, ANumberOnTheWayIsNotRefusedOnlyWhatIsLeftInTheBox)
{
    const TypedCase& c = GetParam();
    CVQ_PYSZ_Edit& xBox = bar->GetXEdit();
    for (const bool leaveByEnter : {true, false}) {
        SCOPED_TRACE(leaveByEnter ? "Enter" : "Tab");
        xBox.SetWindowText(L"");
        driver.messages.clear();
        xBox.SetFocus();
        for (wchar_t ch : std::wstring(c.typed))
            xBox.SendMessage(WM_CHAR, ch, 0);
        EXPECT_TRUE(driver.messages.empty());
        double x = 0, y = 0;
        Offset(x, y);
        EXPECT_DOUBLE_EQ(x, c.x);
        if (leaveByEnter) {
            PressEnter(xBox);
            EXPECT_EQ(::GetFocus(), acedGetAcadDwgView()->GetSafeHwnd());
        } else {
            MSG tab{bar->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
            EXPECT_TRUE(bar->PreTranslateMessage(&tab));
        }
        ASSERT_EQ(driver.messages.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(driver.messages[0], CString(L"输入不合法，请输入实数"));
        }
        EXPECT_EQ(TextOf(xBox), CString(c.typed));
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, PYSZTypingTest,
                         ::testing::Values(TypedCase{"Negative", L"-5", -5, false},
                                           TypedCase{"LeadingPoint", L".5", 0.5, false},
                                           TypedCase{"Exponent", L"1e3", 1000, false},
                                           TypedCase{"SignedExponent", L"-.5e-2", -0.005, false},
                                           TypedCase{"ExponentUnfinished", L"1e", 1, true},
                                           TypedCase{"SignAlone", L"-", 0, true},
                                           TypedCase{"Letters", L"12a", 12, true}),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST_F(PYSZToolBarTest, TypingKeepsTheOtherCoordinateAndBackspacingClearsOnlyItsOwn)
{
    CManagePtOffset::Instance()->SetPtOffset(3, 4);
    CVQ_PYSZ_Edit& xBox = bar->GetXEdit();
    for (wchar_t ch : std::wstring(L"75"))
        xBox.SendMessage(WM_CHAR, ch, 0);
    double x = 0, y = 0;
    Offset(x, y);
    EXPECT_DOUBLE_EQ(x, 75);
    EXPECT_DOUBLE_EQ(y, 4);
    EXPECT_TRUE(CManagePtOffset::Instance()->IsDlgVisible());
    xBox.SendMessage(WM_CHAR, VK_BACK, 0);
    Offset(x, y);
    EXPECT_DOUBLE_EQ(x, 7);
    xBox.SendMessage(WM_CHAR, VK_BACK, 0);
    Offset(x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 4);
}

TEST_F(PYSZToolBarTest, ClearPYSZInfoEmptiesBothBoxesAndTheOffset)
{
    bar->GetXEdit().SetWindowText(L"5");
    bar->GetYEdit().SetWindowText(L"6");
    bar->ClearPYSZInfo();
    EXPECT_EQ(TextOf(bar->GetXEdit()), CString());
    EXPECT_EQ(TextOf(bar->GetYEdit()), CString());
    double x = -1, y = -1;
    Offset(x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_TRUE(driver.messages.empty());
}

TEST_F(PYSZToolBarTest, KeysAreConsumedWhereTheyLand)
{
    struct Case
    {
        bool onBar;
        UINT message;
        WPARAM key;
        BOOL consumed;
        bool focusInY;
    } cases[] = {{true, WM_KEYDOWN, VK_TAB, TRUE, true}, {true, WM_KEYDOWN, VK_RETURN, TRUE, false},
                 {true, WM_KILLFOCUS, 0, TRUE, false},   {false, WM_KEYDOWN, VK_RETURN, TRUE, false},
                 {false, WM_KILLFOCUS, 0, TRUE, false},  {false, WM_KEYDOWN, 'A', FALSE, false}};
    for (const Case& c : cases) {
        bar->GetXEdit().SetFocus();
        CWnd& target = c.onBar ? static_cast<CWnd&>(*bar) : bar->GetXEdit();
        MSG msg{target.GetSafeHwnd(), c.message, c.key, 0, 0, {}};
        EXPECT_EQ(target.PreTranslateMessage(&msg), c.consumed)
            << c.onBar << " " << c.message << " " << c.key;
        EXPECT_EQ(::GetFocus() == bar->GetYEdit().GetSafeHwnd(), c.focusInY) << c.key;
    }
}

} // namespace
