// Modal dialogs from registered templates, worked by the scripted UI driver.

#include "mfc/Afx.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Opens a sample dialog from a template registered in memory and lets a scripted driver act as the
// user. A test queues the expected dialog with its control values and closing button, installs the
// driver for its scope, and then calls DoModal. The sample dialog counts its callbacks and records
// mouse messages, so the tests can compare what reached it with what the script gave. The driver's
// list of unexpected events tells a normal run from a refused one.
constexpr int kTemplate = 9315;

// Runs before each test and registers the same number again. The points 250,120 and 5,5 used by
// the scripts lie in no control's rectangle, so mouse input there belongs to the dialog itself.
void RegisterTemplate()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"材质选择";
    dialog.rect = RECT{0, 0, 300, 200};
    dialog.controls = {
        {1001, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 200, 30}},
        {1002, L"Button", L"勾选", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, RECT{10, 40, 200, 60}},
        {1003, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{10, 70, 200, 90}},
        {1004, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_READONLY, RECT{10, 100, 200, 120}},
        {1005, L"Button", L"加一", WS_CHILD | WS_VISIBLE, RECT{210, 10, 290, 30}},
        {IDOK, L"Button", L"确定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, RECT{10, 150, 80, 170}},
        {IDCANCEL, L"Button", L"取消", WS_CHILD | WS_VISIBLE, RECT{100, 150, 170, 170}},
    };
    mvplatform::RegisterDialogTemplate(kTemplate, dialog);
}

class CDialog_Sample : public CDialog
{
public:
    CDialog_Sample() : CDialog(kTemplate) {}

    BOOL OnInitDialog() override
    {
        // The base call has to come first: it runs the data exchange that attaches m_combo to its
        // window, and AddString needs that window.
        CDialog::OnInitDialog();
        m_combo.AddString(L"红");
        m_combo.AddString(L"绿");
        m_combo.SetCurSel(0);
        ++m_inits;
        return TRUE;
    }
    // Serves both directions. On opening, the members go out to the controls, so the edit shows
    // m_name; on OK the controls are read back into the members.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, 1003, m_combo);
        DDX_Text(dx, 1001, m_name);
        DDX_Check(dx, 1002, m_checked);
        DDX_CBString(dx, 1003, m_colour);
    }
    void OnOK() override
    {
        ++m_oks;
        // The base class reads the controls into the members and ends the dialog; cancelling does
        // not come through here.
        CDialog::OnOK();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 1005 && HIWORD(wParam) == BN_CLICKED) {
            ++m_presses;
            return TRUE;
        }
        // Other commands must reach the base class, which turns IDOK and IDCANCEL into OnOK and
        // OnCancel.
        return CDialog::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The range covers move, left down, left up and left double click, whose message numbers
        // follow one another. Only messages sent to the dialog's own window arrive here, not those
        // for its controls.
        if (message >= WM_MOUSEMOVE && message <= WM_LBUTTONDBLCLK)
            m_mouse.push_back({message, CPoint(LOWORD(lParam), HIWORD(lParam))});
        return CDialog::WindowProc(message, wParam, lParam);
    }

    struct MouseMessage
    {
        UINT message;
        CPoint point;
        // Lets whole vectors of messages be compared with EXPECT_EQ.
        bool operator==(const MouseMessage&) const = default;
    };

    CComboBox m_combo;
    std::vector<MouseMessage> m_mouse;
    CString m_name = L"初始";
    int m_checked = 0;
    CString m_colour;
    int m_inits = 0;
    int m_oks = 0;
    int m_presses = 0;
};

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterTemplate(); }
    mvplatform::ScriptedUiDriver m_driver;
};

TEST_F(DialogTest, DoModalAppliesTheScriptedValuesAndPressesOk)
{
    m_driver.ExpectDialog(kTemplate, IDOK, {{1001, L"新名字"}, {1002, L"1"}, {1003, L"绿"}});
    // Installed for this scope only, and declared before the dialog so that it outlives it.
    mvplatform::ScopedUiDriver installed(m_driver);
    CDialog_Sample dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_driver.Unexpected().empty()) << m_driver.Unexpected().front().ToUtf8();
    EXPECT_EQ(dialog.m_inits, 1);
    EXPECT_EQ(dialog.m_oks, 1);
    EXPECT_EQ(dialog.m_name, CString(L"新名字"));
    EXPECT_EQ(dialog.m_checked, 1);
    EXPECT_EQ(dialog.m_colour, CString(L"绿"));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(DialogTest, CancelLeavesTheMembersAsTheyWere)
{
    // The dialog can be expected by class name as well as by template number. The text is entered
    // in the edit, but cancelling skips the read back, so m_name keeps its first value.
    m_driver.ExpectDialog(L"CDialog_Sample", IDCANCEL, {{1001, L"丢弃"}});
    mvplatform::ScopedUiDriver installed(m_driver);
    CDialog_Sample dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(m_driver.Unexpected().empty());
    EXPECT_EQ(dialog.m_name, CString(L"初始"));
    EXPECT_EQ(dialog.m_oks, 0);
}

TEST_F(DialogTest, ButtonsArePressedAndClickedBeforeTheLastButton)
{
    m_driver.ExpectDialog(kTemplate, IDOK, {{1005, L"press"}, {1005, L"click 5,5"}, {1005, L"press"}});
    mvplatform::ScopedUiDriver installed(m_driver);
    CDialog_Sample dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(m_driver.Unexpected().empty());
    // Two presses and one click each arrive as BN_CLICKED, which makes three.
    EXPECT_EQ(dialog.m_presses, 3);
}

TEST_F(DialogTest, ControlZeroIsTheDialogsOwnAreaAndADoubleClickGivesTheSecondPress)
{
    m_driver.ExpectDialog(kTemplate, IDOK, {{0, L"dblclick 250,120"}});
    mvplatform::ScopedUiDriver installed(m_driver);
    CDialog_Sample dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(m_driver.Unexpected().empty());
    const CPoint at(250, 120);
    // The second press arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN, and one
    // move precedes the whole sequence.
    const std::vector<CDialog_Sample::MouseMessage> expected{{WM_MOUSEMOVE, at},
                                                             {WM_LBUTTONDOWN, at},
                                                             {WM_LBUTTONUP, at},
                                                             {WM_LBUTTONDBLCLK, at},
                                                             {WM_LBUTTONUP, at}};
    EXPECT_EQ(dialog.m_mouse, expected);
}

struct ObservedCase
{
    const char* name;
    std::vector<std::pair<int, CString>> controls;
    std::size_t mouseMessagesSeen; // by the observer, when it sees the dialog
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// structure.
void PrintTo(const ObservedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogObserverTest : public DialogTest, public ::testing::WithParamInterface<ObservedCase>
{
};

TEST_P(DialogObserverTest, SeesTheDialogOnceBeforeALastClickElseAfterTheValues)
{
    CDialog_Sample dialog;
    std::vector<std::size_t> seen;
    // Holds dialog and seen by reference, so it may run only while the test body does.
    m_driver.SetDialogObserver([&](mvplatform::UiDialog&) { seen.push_back(dialog.m_mouse.size()); });
    m_driver.ExpectDialog(kTemplate, IDOK, GetParam().controls);
    mvplatform::ScopedUiDriver installed(m_driver);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The braces make a vector with one element, so this checks both that the observer ran once
    // and the count it saw.
    EXPECT_EQ(seen, std::vector<std::size_t>{GetParam().mouseMessagesSeen});
}

// A click adds three messages: move, down and up. With a click or double click last, the observer
// runs before it and sees 1 or 0; otherwise it runs after all values, giving 3 for the click and
// text, and 3 + 1 = 4 for the click and move.
INSTANTIATE_TEST_SUITE_P(
    LastValues, DialogObserverTest,
    ::testing::Values(ObservedCase{"a move then a click", {{0, L"move 5,5"}, {0, L"click 250,120"}}, 1},
                      ObservedCase{"a double click", {{0, L"dblclick 250,120"}}, 0},
                      ObservedCase{"a click then a text", {{0, L"click 250,120"}, {1001, L"名"}}, 3},
                      ObservedCase{"a move last", {{0, L"click 250,120"}, {0, L"move 5,5"}}, 4}),
    mvtest::CaseName{});

struct RefusedCase
{
    const char* name;
    int control;
    const wchar_t* value;
};

class DialogRefusalTest : public DialogTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// The script asks for IDOK, but one refused value turns the result into IDCANCEL, adds one
// unexpected entry and keeps OnOK from running.
TEST_P(DialogRefusalTest, AValueNoUserCouldGiveCancelsTheDialog)
{
    m_driver.ExpectDialog(kTemplate, IDOK, {{GetParam().control, GetParam().value}});
    mvplatform::ScopedUiDriver installed(m_driver);
    CDialog_Sample dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << GetParam().name;
    EXPECT_EQ(m_driver.Unexpected().size(), 1u);
    EXPECT_EQ(dialog.m_oks, 0);
}

// The list holds only 红 and 绿, so 蓝 cannot be chosen. The check box accepts 1 elsewhere but
// neither yes nor press, and a point must be exactly two numbers.
INSTANTIATE_TEST_SUITE_P(
    Controls, DialogRefusalTest,
    ::testing::Values(RefusedCase{"missing control", 4242, L"x"}, RefusedCase{"read-only edit", 1004, L"x"},
                      RefusedCase{"entry not in the list", 1003, L"蓝"},
                      RefusedCase{"check box value", 1002, L"yes"},
                      RefusedCase{"check box pressed", 1002, L"press"},
                      RefusedCase{"click without a point", 1005, L"click 5"},
                      RefusedCase{"click with more after the point", 1005, L"click 5,5,5"},
                      RefusedCase{"double click without a point", 0, L"dblclick 5"},
                      RefusedCase{"text for the dialog itself", 0, L"x"}),
    mvtest::CaseName{});

TEST_F(DialogTest, AnotherDialogThanExpectedIsCancelledAndTheAnswerKept)
{
    m_driver.ExpectDialog(317, IDOK);
    mvplatform::ScopedUiDriver installed(m_driver);
    CDialog_Sample dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_driver.Unexpected().size(), 1u);
    // The answer for dialog 317 is not used up by the wrong dialog; it stays queued.
    EXPECT_EQ(m_driver.Remaining(), 1u);
}

TEST_F(DialogTest, AMissingTemplateGivesMinusOne)
{
    mvplatform::ScopedUiDriver installed(m_driver);
    CDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create(4711));
    // Without a template no dialog comes up, so the driver is never shown one.
    EXPECT_TRUE(m_driver.Seen().empty());
}

TEST_F(DialogTest, ModelessDialogLivesUntilDestroyed)
{
    CDialog_Sample dialog;
    ASSERT_TRUE(dialog.Create(kTemplate));
    EXPECT_EQ(dialog.m_inits, 1);
    CString text;
    dialog.GetDlgItemText(1001, text);
    // Create has already run the exchange outwards, so the edit holds the member's first value.
    EXPECT_EQ(text, CString(L"初始"));
    dialog.SetDlgItemText(1001, L"改");
    // A modeless dialog has no OK step here, so the read back is asked for by hand.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_name, CString(L"改"));
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

} // namespace
