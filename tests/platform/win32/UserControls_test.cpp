// The standard controls paint themselves: pictures of a small dialog show each control's text inside its
// rectangle and the dialog's face colour around them.

#include "win32/Windows.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Text-dark means that the channels sum to less than 270, an average below 90: (80, 80, 80) gives
// 240 and counts, (100, 100, 100) gives 300 and does not.
bool Dark(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 90;
}

// Dark (text) pixels of the picture inside the rectangle.
int DarkPixels(const mvplatform::WindowImage& image, const RECT& r)
{
    int count = 0;
    // Right and bottom are exclusive, as usual for a RECT, so neighbouring rectangles share no
    // pixels.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += Dark(image.At(x, y)) ? 1 : 0;
    return count;
}

// Shrinks the rectangle on all four sides to leave a control's border out of a count: {10, 10, 90,
// 34} by 3 becomes {13, 13, 87, 31}.
RECT Inside(const RECT& r, int by)
{
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// Gives each test a fresh dialog of 320 by 240 to put its controls on. The controls are its
// children, so destroying the dialog in TearDown destroys them too.
class ControlPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A popup without border or caption: its client area is the whole window, so client
        // coordinates of the controls are also pixel positions in the picture.
        dialog = CreateWindowEx(0, L"#32770", L"控件", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_TRUE(dialog);
    }
    void TearDown() override { DestroyWindow(dialog); }

    HWND Add(LPCWSTR cls, LPCWSTR text, DWORD style, RECT r, int id, DWORD exStyle = 0)
    {
        // CreateWindowEx wants a width and height where the RECT has right and bottom, and for a
        // child window the menu parameter carries the control's id.
        return CreateWindowEx(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    // The control's actual rectangle in its parent's client coordinates, which may differ from the
    // one asked for, as with the combo box.
    static RECT Rect(HWND control)
    {
        RECT r;
        GetWindowRect(control, &r);
        // From the screen (null) to the parent. A RECT is laid out as two POINTs, hence the cast
        // and the count of 2.
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    HWND dialog = nullptr;
};

TEST_F(ControlPaint, EachControlShowsItsTextInsideItsRectangleOnTheDialogFace)
{
    const HWND button = Add(L"Button", L"确定", BS_DEFPUSHBUTTON, RECT{10, 10, 90, 34}, 1);
    const HWND label = Add(L"Static", L"名称", SS_LEFT, RECT{10, 50, 90, 70}, 2);
    const HWND edit = Add(L"Edit", L"墙体 A1", ES_AUTOHSCROLL, RECT{100, 50, 300, 72}, 3, WS_EX_CLIENTEDGE);
    const HWND combo = Add(L"ComboBox", L"", CBS_DROPDOWNLIST, RECT{100, 90, 300, 240}, 4);
    const HWND check = Add(L"Button", L"显示轴网", BS_AUTOCHECKBOX, RECT{10, 130, 150, 150}, 5);
    // The counter-check: a static without text must leave no dark pixel, which shows that the dark
    // pixels counted elsewhere come from what the controls draw.
    const HWND empty = Add(L"Static", L"", SS_LEFT, RECT{200, 180, 300, 200}, 6);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"标准层"));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(dialog);
    ASSERT_EQ(image.width, 320);

    // A drop-down combo's window is one line high; the height asked for is its list's.
    const RECT comboRect = Rect(combo);
    // 150 pixels were asked for; the bounds accept a single line of text with its frame and refuse
    // the full height.
    EXPECT_LT(comboRect.bottom - comboRect.top, 40);
    EXPECT_GT(comboRect.bottom - comboRect.top, 14);

    struct Case
    {
        const char* name;
        HWND control;
    } cases[] = {{"button", button}, {"static", label}, {"edit", edit}, {"combo", combo}, {"check", check}};
    for (const Case& c : cases) {
        const RECT r = Rect(c.control);
        // Three pixels in from each side, so that frames and edges do not pass for text.
        EXPECT_GT(DarkPixels(image, Inside(r, 3)), 10) << c.name;
    }
    EXPECT_EQ(DarkPixels(image, Rect(empty)), 0);
    const auto out = mvtest::TestOutputFolder();
    // Made first, since the picture is written into this folder; it stays there to be looked at.
    std::filesystem::create_directories(out);
    EXPECT_TRUE(mvplatform::RenderWindowToPng(dialog, CString::FromUtf8((out / "controls.png").string())));

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    struct Point
    {
        int x, y;
        COLORREF expected;
    } points[] = {
        {5, 5, face},                            // the dialog outside every control
        {200, 140, face},                        // below the combo's line, where its list would drop
        {295, 61, GetSysColor(COLOR_WINDOW)},    // the edit's own background after its text
        {100, 50, GetSysColor(COLOR_BTNSHADOW)}, // the edit's client edge
    };
    // These are exact comparisons, so the points must lie on plain surface or edge, clear of
    // smoothed glyph pixels.
    for (const Point& p : points)
        EXPECT_EQ(image.At(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST_F(ControlPaint, CheckBoxShowsItsMarkOnlyWhenChecked)
{
    // Neither button has a text, so dark pixels inside can only belong to the mark.
    const HWND check = Add(L"Button", L"", BS_AUTOCHECKBOX, RECT{10, 10, 40, 30}, 1);
    const HWND radio = Add(L"Button", L"", BS_AUTORADIOBUTTON | WS_GROUP, RECT{10, 40, 40, 60}, 2);
    for (HWND control : {check, radio}) {
        const RECT box = Inside(Rect(control), 1);
        // A new picture is needed before and after the click state changes, as an image does not
        // follow the window.
        const int unchecked = DarkPixels(mvplatform::RenderWindowToImage(dialog), box);
        SendMessage(control, BM_SETCHECK, BST_CHECKED, 0);
        const int checked = DarkPixels(mvplatform::RenderWindowToImage(dialog), box);
        // Zero also shows that the empty box or circle itself is drawn lighter than the limit of
        // Dark.
        EXPECT_EQ(unchecked, 0);
        EXPECT_GT(checked, 4);
    }
}

TEST_F(ControlPaint, DisabledTextIsGreyAndGroupBoxLeavesItsInsideToWhatLiesBehind)
{
    const HWND inner = Add(L"Static", L"内", SS_LEFT, RECT{30, 40, 80, 60}, 2);
    const HWND group = Add(L"Button", L"分组", BS_GROUPBOX, RECT{10, 10, 200, 120}, 1);
    const HWND off = Add(L"Button", L"停用", BS_PUSHBUTTON, RECT{10, 150, 90, 174}, 3);
    EnableWindow(off, FALSE);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(dialog);
    // The group box lies above the static in z-order, yet the static's text still shows.
    EXPECT_GT(DarkPixels(image, Rect(inner)), 5);
    EXPECT_GT(DarkPixels(image, RECT{14, 10, 60, 26}), 5); // the group's caption
    // Inside the group box but clear of its caption and of the static, so the dialog's face must
    // show through.
    EXPECT_EQ(image.At(100, 90), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(DarkPixels(image, Inside(Rect(off), 3)), 0);
    // The disabled label is there, only lighter than text.
    int grey = 0;
    const RECT r = Inside(Rect(off), 3);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = image.At(x, y);
            // The limit is a sum of 600 here, an average of 200. The check above found nothing
            // below 270 in the same area, so what is counted now is grey, not black.
            grey += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 200 ? 1 : 0;
        }
    EXPECT_GT(grey, 3);
    DestroyWindow(group);
}

// The parent picks a static's colours through WM_CTLCOLORSTATIC.
HBRUSH g_red = nullptr;
// Window procedure of the parent. A static asks its parent for a background brush with
// WM_CTLCOLORSTATIC and gets the red one; other messages, WM_CTLCOLOREDIT among them, take the
// default way.
LRESULT CALLBACK RedStatics(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLORSTATIC)
        return reinterpret_cast<LRESULT>(g_red);
    return DefWindowProc(hWnd, message, wParam, lParam);
}

TEST(ControlColours, ParentBrushFillsTheStatic)
{
    g_red = CreateSolidBrush(RGB(255, 0, 0));
    WNDCLASS wc;
    wc.lpfnWndProc = RedStatics;
    wc.lpszClassName = L"MvRedStatics";
    RegisterClass(&wc);
    const HWND parent = CreateWindowEx(0, L"MvRedStatics", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, nullptr,
                                       nullptr, nullptr, nullptr);
    CreateWindowEx(0, L"Static", L"红", WS_CHILD | WS_VISIBLE, 10, 10, 60, 30, parent, nullptr, nullptr,
                   nullptr);
    CreateWindowEx(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 40, 60, 15, parent, nullptr, nullptr, nullptr);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(parent);
    // The static covers x 10 to 70 and y 10 to 40, so this point is near its lower right corner,
    // away from the character at the left.
    EXPECT_EQ(image.At(65, 35), RGB(255, 0, 0));
    EXPECT_EQ(image.At(65, 50), GetSysColor(COLOR_WINDOW)); // an edit asks WM_CTLCOLOREDIT, not answered
    // The window goes first and the brush second, because the parent's procedure hands the brush
    // out for as long as the window lives.
    DestroyWindow(parent);
    DeleteObject(g_red);
}

} // namespace

namespace {

// An edit box's text after keys pressed in it, as the keyboard gives them (key down, then the character
// the translation makes of it).
struct EditKeys
{
    const char* name;
    const wchar_t* text;
    // Virtual key codes; for digits these equal the character, so '7' serves as the key.
    std::vector<WPARAM> keys;
    const wchar_t* expected;
};

class EditCaretKeys : public ::testing::TestWithParam<EditKeys>
{
};

TEST_P(EditCaretKeys, MoveTheCaretAndDeleteAsTheKeyboardDoes)
{
    const HWND edit = CreateWindowEx(0, L"Edit", GetParam().text, WS_POPUP | ES_AUTOHSCROLL, 0, 0, 100, 20, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit);
    // Selects the whole text, so each row starts with a selection that its first key replaces,
    // deletes or drops.
    SendMessage(edit, EM_SETSEL, 0, -1);
    for (WPARAM key : GetParam().keys) {
        MSG msg{edit, WM_KEYDOWN, key, 1, 0, {}};
        // The key down goes straight to the edit box; TranslateMessage only looks at the copy in
        // msg and posts the character that belongs to it.
        SendMessage(edit, WM_KEYDOWN, key, 1);
        if (TranslateMessage(&msg)) {
            MSG ch;
            // The characters are delivered before the next key goes down, otherwise a caret key
            // could overtake the digit typed before it.
            while (PeekMessage(&ch, edit, WM_CHAR, WM_CHAR, PM_REMOVE))
                DispatchMessage(&ch);
        }
    }
    wchar_t text[64] = {};
    GetWindowText(edit, text, 64);
    EXPECT_STREQ(text, GetParam().expected);
    DestroyWindow(edit);
}

// Examples of the steps: in "500" End drops the selection and puts the caret last, so two Backs
// take one zero each and leave "5". In "ab" End and Left put the caret between the letters, and 9
// makes "a9b". Delete as the first key still finds everything selected and empties the box.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditCaretKeys,
    ::testing::Values(EditKeys{"TypingReplacesTheSelection", L"KZ3", {'7'}, L"7"},
                      EditKeys{"EndKeepsTheTextAndAppends", L"KZ3", {VK_END, '1'}, L"KZ31"},
                      EditKeys{"HomeInsertsAtTheStart", L"KZ3", {VK_HOME, '2'}, L"2KZ3"},
                      EditKeys{"BackAfterEndTakesTheLastCharacter", L"500", {VK_END, VK_BACK, VK_BACK}, L"5"},
                      EditKeys{"LeftStepsBackFromTheEnd", L"ab", {VK_END, VK_LEFT, '9'}, L"a9b"},
                      EditKeys{"DeleteTakesTheCharacterAfterTheCaret", L"abc", {VK_HOME, VK_DELETE}, L"bc"},
                      EditKeys{"DeleteTakesTheSelection", L"abc", {VK_DELETE}, L""}),
    [](const ::testing::TestParamInfo<EditKeys>& info) { return std::string(info.param.name); });

} // namespace
