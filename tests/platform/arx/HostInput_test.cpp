/*
 * Drives windows through named lookups, pointer actions and typed keys, then checks which window
 * procedure heard which message and what rendered pictures show. RecordingProc appends to the
 * global g_heard, the fixture empties that record before it builds its window tree, and MessagesOf
 * filters it by window. Points handed to PointerInput are in the client coordinates of the window
 * handed over with them, so expected values come from adding up the child offsets. The tests near
 * the end work on pictures instead, reading pixels from an image in memory or checking the files a
 * snapshot leaves in a folder.
 */
#include "arx/ArxHost.h"

#include "ArxFixture.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcadApp.h"
#include "mfc/Afx.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/GdiPlus.h"
#include "win32/Process.h"
#include "win32/Sync.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One recorded message. The coordinates are those carried by the message itself, so their origin
// depends on its kind; for WM_COMMAND they stay 0.
struct Heard
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    int x;
    int y;
};

// Global because a window procedure is a plain function with no way to reach the running fixture.
// It outlives each test, so SetUp must clear it.
std::vector<Heard> g_heard;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so a point left of or above the window,
        // possible under capture, would be recorded as negative rather than as a large number.
        g_heard.push_back({hWnd, message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // Ends the message here. DefWindowProc would pass WM_CONTEXTMENU on to the parent, and the
        // tests that expect silence from the parents would then fail.
        return 0;
    case WM_COMMAND:
        // A control's notification carries the control's handle in lParam, not a point, so no
        // coordinates are read from it.
        g_heard.push_back({hWnd, message, wParam, 0, 0});
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

void RegisterRecordingClass()
{
    // A window class lasts for the whole process while SetUp runs for every test, and registering
    // the same name twice fails.
    static bool done = false;
    if (done)
        return;
    done = true;
    WNDCLASS wc;
    // Without this style the second press of a double click arrives as another WM_LBUTTONDOWN, and
    // the DoubleClick case would not see WM_LBUTTONDBLCLK.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = L"MvHeard";
    RegisterClass(&wc);
}

// A shown top-level window at (100, 100) holding a child 7 at (10, 20) with a child 9 at (5, 5) of its own,
// and a hidden child 8.
struct HostInputTest : mvtest::ArxTest
{
    // The class must be registered before the first CreateWindowEx, and each parent made before
    // its child. For a child window the HMENU argument is its control id, which is what
    // "control:7" looks up.
    void SetUp() override
    {
        mvtest::ArxTest::SetUp();
        RegisterRecordingClass();
        g_heard.clear();
        // A popup with no border has its client origin at its window origin, so client point (20,
        // 30) is screen point (120, 130).
        top = CreateWindowEx(0, L"MvHeard", L"top", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
        child = CreateWindowEx(0, L"MvHeard", L"", WS_CHILD | WS_VISIBLE, 10, 20, 100, 80, top,
                               reinterpret_cast<HMENU>(7), nullptr, nullptr);
        grandchild = CreateWindowEx(0, L"MvHeard", L"", WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, child,
                                    reinterpret_cast<HMENU>(9), nullptr, nullptr);
        hidden = CreateWindowEx(0, L"MvHeard", L"", WS_CHILD, 150, 20, 50, 50, top, reinterpret_cast<HMENU>(8),
                                nullptr, nullptr);
    }
    void TearDown() override
    {
        // Destroying the top window destroys its children too, including controls that a test
        // added to it.
        DestroyWindow(top);
        mvtest::ArxTest::TearDown();
    }
    // Keeps the order of arrival, so comparing with a list also checks the sequence.
    std::vector<UINT> MessagesOf(HWND hWnd) const
    {
        std::vector<UINT> messages;
        for (const Heard& heard : g_heard)
            if (heard.hwnd == hWnd)
                messages.push_back(heard.message);
        return messages;
    }
    HWND top = nullptr;
    HWND child = nullptr;
    HWND grandchild = nullptr;
    HWND hidden = nullptr;
};

TEST_F(HostInputTest, AScriptNamesShownWindowsByIdAndPath)
{
    CString error;
    EXPECT_EQ(mvarx::FindScriptWindow(L"control:7", error), child);
    EXPECT_EQ(mvarx::FindScriptWindow(L"control:7/control:9", error), grandchild);
    // Window 8 exists but lacks WS_VISIBLE, so the lookup treats it as absent and the error
    // repeats the name that failed.
    EXPECT_EQ(mvarx::FindScriptWindow(L"control:8", error), nullptr);
    EXPECT_NE(error.Find(L"control:8"), -1);
    // A path runs from parent to child, and 9 holds no 7.
    EXPECT_EQ(mvarx::FindScriptWindow(L"control:9/control:7", error), nullptr);
    EXPECT_EQ(mvarx::FindScriptWindow(L"window:7", error), nullptr);
    // An unknown kind of name is answered with the accepted forms, of which this is one.
    EXPECT_NE(error.Find(L"bar:CAPTION"), -1);
}

TEST_F(HostInputTest, AControlBarIsNamedByItsCaptionAndADialogByItsTemplate)
{
    CControlBar bar;
    ASSERT_TRUE(bar.CreateControlBar(CWnd::FromHandle(top), WS_CHILD | WS_VISIBLE, 0xE890, RECT{0, 0, 50, 50},
                                     L"抽屉"));
    // The template is registered in memory under a number, which CreateDialog then finds through
    // MAKEINTRESOURCE with the same number.
    mvplatform::DialogTemplate dialog;
    dialog.style = WS_CHILD | WS_VISIBLE;
    dialog.rect = RECT{0, 0, 40, 40};
    mvplatform::RegisterDialogTemplate(9701, dialog);
    const HWND made = CreateDialog(nullptr, MAKEINTRESOURCE(9701), top, nullptr);
    CString error;
    EXPECT_EQ(mvarx::FindScriptWindow(L"bar:抽屉", error), bar.GetSafeHwnd());
    EXPECT_EQ(mvarx::FindScriptWindow(L"dialog:9701", error), made);
    EXPECT_EQ(mvarx::FindScriptWindow(L"bar:Other", error), nullptr);
    DestroyWindow(made);
    // The bar is a local object, so its window is destroyed here, before the object goes out of
    // scope and before TearDown destroys the parent.
    bar.DestroyWindow();
}

struct PointerCase
{
    const char* name;
    mvarx::PointerAction action;
    std::vector<UINT> messages;
};

// Takes over the window tree of HostInputTest and adds the parameter, so every case starts with
// fresh windows and an empty record.
class PointerActions : public HostInputTest, public ::testing::WithParamInterface<PointerCase>
{
};

TEST_P(PointerActions, GiveTheMessagesOfTheMouseToTheDeepestWindowUnderThePoint)
{
    // Point (20, 30) less the child's offset (10, 20) is (10, 10), and less the grandchild's (5,
    // 5) is (5, 5), the position expected below.
    ASSERT_TRUE(mvarx::PointerInput(top, POINT{20, 30}, GetParam().action));
    EXPECT_EQ(MessagesOf(grandchild), GetParam().messages);
    EXPECT_TRUE(MessagesOf(top).empty());
    EXPECT_TRUE(MessagesOf(child).empty());
    for (const Heard& heard : g_heard) {
        if (heard.message == WM_CONTEXTMENU) {
            // The context menu's point is on the screen.
            EXPECT_EQ(heard.x, 120);
            EXPECT_EQ(heard.y, 130);
        } else {
            EXPECT_EQ(heard.x, 5);
            EXPECT_EQ(heard.y, 5);
        }
    }
    // The system cursor must have moved as well, to the top window's corner (100, 100) plus (20,
    // 30).
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 120);
    EXPECT_EQ(cursor.y, 130);
}

// Each action begins with a move. In the double click WM_LBUTTONDBLCLK takes the place of the
// second press, and the second release still follows; the context menu comes after the right
// button's release.
INSTANTIATE_TEST_SUITE_P(
    HostInput, PointerActions,
    ::testing::Values(
        PointerCase{"Move", mvarx::PointerAction::Move, {WM_MOUSEMOVE}},
        PointerCase{"Click", mvarx::PointerAction::Click, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        PointerCase{"DoubleClick",
                    mvarx::PointerAction::DoubleClick,
                    {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        PointerCase{"RightClick",
                    mvarx::PointerAction::RightClick,
                    {WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

TEST_F(HostInputTest, TheWindowHoldingTheCaptureGetsThePointer)
{
    SetCapture(child);
    // The point lies in the top window but outside the child, which ends at (110, 100). Only the
    // capture sends it to the child, where it becomes (200 - 10, 150 - 20) = (190, 130).
    mvarx::PointerInput(top, POINT{200, 150}, mvarx::PointerAction::Click);
    ReleaseCapture();
    EXPECT_EQ(MessagesOf(child), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    ASSERT_FALSE(g_heard.empty());
    EXPECT_EQ(g_heard[0].x, 190);
    EXPECT_EQ(g_heard[0].y, 130);
}

TEST_F(HostInputTest, AComboBoxDropsItsListAndAClickOnARowChoosesIt)
{
    // The height of 150 includes the dropped list. The hidden child 8 overlaps the combo box but
    // takes no clicks.
    const HWND combo = CreateWindowEx(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 150, 10, 100,
                                      150, top, reinterpret_cast<HMENU>(317), nullptr, nullptr);
    for (const wchar_t* text : {L"1F", L"2F", L"3F"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // Starts on row 0 so that choosing row 1 is a real change; CB_SETCURSEL itself sends no
    // CBN_SELCHANGE.
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    CString error;
    EXPECT_EQ(mvarx::FindScriptWindow(L"list:317", error), nullptr);
    mvarx::PointerInput(top, POINT{160, 15}, mvarx::PointerAction::Click);
    const HWND list = mvarx::FindScriptWindow(L"list:317", error);
    ASSERT_NE(list, nullptr) << error.ToUtf8();
    // Discards what opening the list reported, leaving only the messages of the click on the row.
    g_heard.clear();
    const int rowHeight = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    // One pixel of border, one whole row, then half a row reaches the middle of row 1. With rows
    // of 16 pixels, y is 1 + 16 + 8 = 25.
    mvarx::PointerInput(list, POINT{10, 1 + rowHeight + rowHeight / 2}, mvarx::PointerAction::Click);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    // WM_COMMAND packs the control id in the low word of wParam and the notification code in the
    // high word.
    std::vector<UINT> codes;
    for (const Heard& heard : g_heard)
        if (heard.message == WM_COMMAND && LOWORD(heard.wParam) == 317)
            codes.push_back(HIWORD(heard.wParam));
    EXPECT_EQ(codes, (std::vector<UINT>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(mvarx::FindScriptWindow(L"list:317", error), nullptr);
}

TEST_F(HostInputTest, KeysAreTypedIntoTheClickedField)
{
    const HWND edit = CreateWindowEx(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 150, 100, 100, 20, top,
                                     reinterpret_cast<HMENU>(332), nullptr, nullptr);
    CString error;
    // The point (160, 105) falls inside the edit, which starts at (150, 100). {BACK} removes the
    // "b", so "ab{BACK}C 柱" leaves "aC 柱".
    ASSERT_TRUE(mvarx::TypeKeys(top, POINT{160, 105}, L"ab{BACK}C 柱", error)) << error.ToUtf8();
    wchar_t text[64] = {};
    GetWindowText(edit, text, 64);
    EXPECT_EQ(std::wstring(text), L"aC 柱");
    // A key name that is not known makes the call fail, and the error quotes it.
    EXPECT_FALSE(mvarx::TypeKeys(top, POINT{160, 105}, L"{F13}", error));
    EXPECT_NE(error.Find(L"{F13}"), -1);
}

// A window that a click turns from red to green, not at once but through a worker thread that posts the
// change a little later, as an animated expand does.
constexpr UINT kTurnGreen = WM_APP + 1;
// The test resets it and only SlowProc changes it afterwards; the worker thread just posts a
// message, so the colour is written on the window's own thread.
COLORREF g_face = RGB(255, 0, 0);

DWORD TurnGreenLater(LPVOID window)
{
    // Long enough that a picture taken without waiting would still show red.
    Sleep(30);
    PostMessage(static_cast<HWND>(window), kTurnGreen, 0, 0);
    return 0;
}

LRESULT CALLBACK SlowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        // Closing the handle only gives up this reference; the thread runs on to its end.
        CloseHandle(CreateThread(nullptr, 0, TurnGreenLater, hWnd, 0, nullptr));
        return 0;
    case kTurnGreen:
        g_face = RGB(0, 255, 0);
        // Changing the colour draws nothing by itself; the invalidation is what brings the next
        // WM_PAINT.
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hWnd, &ps);
        RECT client;
        GetClientRect(hWnd, &client);
        const HBRUSH brush = CreateSolidBrush(g_face);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hWnd, &ps);
        return 0;
    }
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

TEST_F(HostInputTest, APictureTakenRightAfterAClickShowsWhatTheClickMadeOfTheWindow)
{
    WNDCLASS wc;
    wc.lpfnWndProc = SlowProc;
    wc.lpszClassName = L"MvSlowToChange";
    WNDCLASS existing;
    // The class stays registered if the test is repeated in one process, and a second
    // RegisterClass would return 0 and fail the assertion.
    if (!GetClassInfo(nullptr, wc.lpszClassName, &existing)) {
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    g_face = RGB(255, 0, 0);
    // The title matters: the snapshot of this window is looked up below as slow.png.
    const HWND slow = CreateWindowEx(0, L"MvSlowToChange", L"slow", WS_POPUP | WS_VISIBLE, 500, 100, 60, 40,
                                     nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(slow, nullptr);
    ASSERT_TRUE(mvarx::PointerInput(slow, POINT{30, 20}, mvarx::PointerAction::Click));

    const CString folder = CString::FromUtf8(std::getenv("MV_TEST_OUTPUT") ? std::getenv("MV_TEST_OUTPUT") : "/tmp") +
                           L"/HostInput_afterClick";
    // Makes only the parent folder, ignoring failure when it already exists; the last level is
    // left to WriteSnapshotSet.
    CreateDirectoryW(folder.Left(folder.ReverseFind(L'/')), nullptr);
    EXPECT_GE(mvarx::WriteSnapshotSet(folder), 1);
    std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromFile(folder + L"/slow.png"));
    ASSERT_TRUE(picture && picture->GetLastStatus() == Gdiplus::Ok);
    Gdiplus::Color centre;
    ASSERT_EQ(picture->GetPixel(30, 20, &centre), Gdiplus::Ok);
    // Red here would mean the snapshot did not wait for the worker's posted change and the repaint
    // after it.
    EXPECT_EQ(RGB(centre.GetR(), centre.GetG(), centre.GetB()), RGB(0, 255, 0));
    DestroyWindow(slow);
}

TEST_F(HostInputTest, ToolbarDocksWithNoToolbarShownLeaveNoPicture)
{
    ASSERT_NE(mvarx::CreateAcadFrame(), nullptr);
    const CString folder = CString::FromUtf8(std::getenv("MV_TEST_OUTPUT") ? std::getenv("MV_TEST_OUTPUT") : "/tmp") +
                           L"/HostInput_noToolbars";
    // A toolbar picture left by an earlier run would otherwise be found below and fail the test.
    std::filesystem::remove_all(folder.ToUtf8());
    CreateDirectoryW(folder.Left(folder.ReverseFind(L'/')), nullptr);
    EXPECT_GE(mvarx::WriteSnapshotSet(folder), 1);
    // Shows that the snapshot did write the frame's parts, so the absence of toolbar pictures
    // means something.
    EXPECT_NE(GetFileAttributesW(folder + L"/Command Line.png"), INVALID_FILE_ATTRIBUTES);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(folder + L"/Toolbars*.png", &found);
    // FindFirstFileW returns INVALID_HANDLE_VALUE when nothing matches. The file name is printed
    // only on failure, when a match has filled the structure.
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << CString(found.cFileName).ToUtf8();
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
    mvarx::DestroyAcadFrame();
}

TEST_F(HostInputTest, TheFramePictureShowsTheDrawingTheCommandLineAndTheStatusBar)
{
    ASSERT_NE(mvarx::CreateAcadFrame(), nullptr);
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    AcDbObjectId lineId;
    ASSERT_EQ(mvarx::AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0), &lineId), Acad::eOk);
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(line, lineId, AcDb::kForWrite), Acad::eOk);
    line->setColorIndex(1);
    // An entity opened for write stays open until closed, so this comes before the drawing is
    // rendered.
    line->close();
    AcPane pane;
    pane.SetText(L"层高(mm):3000");
    acedGetApplicationStatusBar()->Add(&pane);
    mvarx::WriteCommandLine(L"Command: 画线\n");

    const HWND frame = acedGetAcadFrame()->GetSafeHwnd();
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(frame);
    CRect view;
    acedGetAcadDwgView()->GetWindowRect(&view);
    CRect frameRect;
    GetWindowRect(frame, &frameRect);
    // GetWindowRect gives screen coordinates, while the image starts at the frame's corner, so the
    // frame's origin is subtracted.
    view.OffsetRect(-frameRect.left, -frameRect.top);
    // Colour index 1 is red, and the line must pass through the middle of the view; the next check
    // reads the background near a corner, away from the line.
    EXPECT_EQ(image.At(view.CenterPoint().x, view.CenterPoint().y), RGB(255, 0, 0));
    EXPECT_EQ(image.At(view.left + 2, view.top + 2), RGB(33, 40, 48));
    // Below the drawing area: the command line (white, with dark text) over the status bar.
    int dark = 0;
    // Adds 1 for each pixel whose three channels sum to less than 270, an average below 90, in a
    // strip 200 wide and 70 high.
    for (int x = 0; x < 200; ++x)
        for (int y = view.bottom; y < view.bottom + 70; ++y)
            dark += GetRValue(image.At(x, y)) + GetGValue(image.At(x, y)) + GetBValue(image.At(x, y)) < 3 * 90;
    EXPECT_GT(dark, 20);

    const CString folder = CString::FromUtf8(std::getenv("MV_TEST_OUTPUT") ? std::getenv("MV_TEST_OUTPUT") : "/tmp") +
                           L"/HostInput_frame";
    CreateDirectoryW(folder.Left(folder.ReverseFind(L'/')), nullptr);
    EXPECT_GE(mvarx::WriteSnapshotSet(folder), 1);
    EXPECT_NE(GetFileAttributesW(folder + L"/frame.png"), INVALID_FILE_ATTRIBUTES);
    // The pane is a local object handed over by address, so it is taken off the status bar before
    // it goes out of scope.
    acedGetApplicationStatusBar()->Remove(&pane);
    mvarx::DestroyAcadFrame();
}

} // namespace
