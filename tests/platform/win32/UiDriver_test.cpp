// The UI driver: the answers format, the scripted driver's matching, message boxes and menus.

#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>
#include <vector>

using mvplatform::UiAnswer;
using mvplatform::UiAnswerKind;

namespace {

// One line of an answers file and the answer it must parse to. Fields that the line's kind does
// not use are expected to be 0 or empty, and they are compared as well, so a value that lands in
// the wrong field fails the test.
struct ParseCase
{
    const char* name;
    const wchar_t* line;
    UiAnswerKind kind;
    int result;
    const wchar_t* text;
    // A dialog is named either by number or by class: 0 here goes with a class name, an empty
    // class with a number.
    int dialogId;
    const wchar_t* dialogClass;
    // The number of id=value pairs after the result; their contents are checked in a separate
    // test.
    size_t controls;
};

class AnswersParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(AnswersParseTest, ReadsEachKindOfLine)
{
    const ParseCase& c = GetParam();
    std::vector<UiAnswer> answers;
    CString error;
    // These two must be ASSERTs: answers[0] below does not exist when parsing fails or yields
    // nothing.
    ASSERT_TRUE(mvplatform::ParseUiAnswers(c.line, answers, error)) << error.ToUtf8();
    ASSERT_EQ(answers.size(), 1u);
    const UiAnswer& answer = answers[0];
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.text, CString(c.text));
    EXPECT_EQ(answer.dialogId, c.dialogId);
    EXPECT_EQ(answer.dialogClass, CString(c.dialogClass));
    EXPECT_EQ(answer.controls.size(), c.controls);
}

// The rows also fix the format's finer points. Kinds and button names are read in either case, and
// a comment after the answer is dropped. A file path runs on through spaces, so "/tmp/a b.dwg" is
// one path, while a bare "filedialog" gives an empty path, which stands for cancelling. A dialog
// result may be a plain number such as 1003 instead of a button name, and a semicolon inside
// quotes starts no comment.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnswersParseTest,
    ::testing::Values(
        ParseCase{"MessageBox", L"messagebox IDYES", UiAnswerKind::MessageBox, IDYES, L"", 0, L"", 0},
        ParseCase{"MessageBoxInOtherCaseWithComment", L"  MessageBox idno   ; a comment",
                  UiAnswerKind::MessageBox, IDNO, L"", 0, L"", 0},
        ParseCase{"FileDialog", L"filedialog /tmp/a b.dwg", UiAnswerKind::FileDialog, 0, L"/tmp/a b.dwg", 0,
                  L"", 0},
        ParseCase{"FileDialogCancelled", L"filedialog", UiAnswerKind::FileDialog, 0, L"", 0, L"", 0},
        ParseCase{"DialogById", L"dialog 315 IDOK 1001=text 1002=1", UiAnswerKind::Dialog, IDOK, L"", 315,
                  L"", 2},
        ParseCase{"DialogByClass", L"dialog CDialog_OwnCommand IDCANCEL", UiAnswerKind::Dialog, IDCANCEL, L"",
                  0, L"CDialog_OwnCommand", 0},
        ParseCase{"DialogWithNumberedResultAndQuotedValue", L"dialog 315 1003 1001=\"two words; kept\"",
                  UiAnswerKind::Dialog, 1003, L"", 315, L"", 1},
        ParseCase{"Menu", L"menu 2", UiAnswerKind::Menu, 2, L"", 0, L"", 0},
        ParseCase{"MenuCancelled", L"menu 0", UiAnswerKind::Menu, 0, L"", 0, L"", 0},
        ParseCase{"Input", L"input 100,200,0", UiAnswerKind::Input, 0, L"100,200,0", 0, L"", 0}),
    mvtest::CaseName{});

TEST(AnswersParse, QuotedControlValueKeepsSpacesAndSemicolons)
{
    std::vector<UiAnswer> answers;
    CString error;
    // The quotes keep "a b; c" together and are not part of the value. Were the semicolon taken
    // for a comment, 1002=1 would be lost and only one control would be left.
    ASSERT_TRUE(mvplatform::ParseUiAnswers(L"dialog 315 IDOK 1001=\"a b; c\" 1002=1", answers, error));
    ASSERT_EQ(answers[0].controls.size(), 2u);
    EXPECT_EQ(answers[0].controls[0].first, 1001);
    EXPECT_EQ(answers[0].controls[0].second, CString(L"a b; c"));
}

// A text that must be refused, with the piece of the error message that points to the faulty line.
struct BadCase
{
    const char* name;
    const wchar_t* text;
    const wchar_t* line;
};

class AnswersRejectTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(AnswersRejectTest, NamesTheLineThatIsWrong)
{
    std::vector<UiAnswer> answers;
    CString error;
    EXPECT_FALSE(mvplatform::ParseUiAnswers(GetParam().text, answers, error));
    // Find returns -1 when the piece is absent, so 0 or more means that the message contains it.
    EXPECT_GE(error.Find(GetParam().line), 0) << error.ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AnswersRejectTest,
    ::testing::Values(BadCase{"UnknownResult", L"messagebox MAYBE", L"line 1"},
                      BadCase{"MenuEntryNotANumber", L"menu 1\nmenu two", L"line 2"},
                      BadCase{"DialogWithoutResult", L"; only a comment\n\ndialog 315", L"line 3"},
                      BadCase{"ControlWithoutValue", L"dialog 315 IDOK 1001", L"line 1"},
                      BadCase{"UnclosedQuote", L"dialog 315 IDOK 1001=\"open", L"line 1"},
                      BadCase{"UnknownKind", L"press OK", L"line 1"}),
    mvtest::CaseName{});

TEST(ScriptedUiDriver, AnswersInOrderAndReportsWhatDoesNotMatch)
{
    mvplatform::ScriptedUiDriver driver;
    driver.ExpectMessageBox(IDYES).ExpectMenu(1);
    // Declared after the driver, so it is destroyed before the driver it was given.
    mvplatform::ScopedUiDriver installed(driver);
    mvplatform::MenuRequest menu;
    menu.entries.push_back({34000, L"first", 0});
    // A menu while a message box answer is next: unexpected, cancelled, and the answer stays.
    EXPECT_EQ(driver.ChooseMenuEntry(menu), 0);
    ASSERT_EQ(driver.Unexpected().size(), 1u);
    // Both expectations are still queued: a request of the wrong kind uses up nothing.
    EXPECT_EQ(driver.Remaining(), 2u);
    EXPECT_EQ(MessageBox(nullptr, L"继续吗?", L"", MB_YESNO), IDYES);
    EXPECT_EQ(driver.ChooseMenuEntry(menu), 1);
    EXPECT_EQ(driver.Remaining(), 0u);
    // The script is used up by now, so the box gets its Cancel button and the call is recorded as
    // the second unexpected one.
    EXPECT_EQ(MessageBox(nullptr, L"again", L"", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(driver.Unexpected().size(), 2u);
}

TEST(ScriptedUiDriver, AMessageBoxAnswerMustBeOneOfItsButtons)
{
    mvplatform::ScriptedUiDriver driver;
    driver.ExpectMessageBox(IDYES);
    mvplatform::ScopedUiDriver installed(driver);
    // IDYES is no button of an MB_OK box. The box gets its one button instead, the mismatch is
    // recorded, and the scripted answer stays in the queue.
    EXPECT_EQ(MessageBox(nullptr, L"打开注册表失败!", L"", MB_OK), IDOK);
    EXPECT_EQ(driver.Unexpected().size(), 1u);
    EXPECT_EQ(driver.Remaining(), 1u);
}

TEST(ScriptedUiDriver, MessageBoxesGoToTheTranscript)
{
    std::vector<CString> lines;
    mvplatform::SetTranscriptSink([&](const CString& line) { lines.push_back(line); });
    mvplatform::ScriptedUiDriver driver;
    driver.ExpectMessageBox(IDOK);
    mvplatform::ScopedUiDriver installed(driver);
    MessageBox(nullptr, L"启动进程失败!", L"", MB_OK);
    // The sink's lambda refers to the local vector, so it must be taken out before the vector
    // goes. Doing it ahead of the ASSERT keeps an early return from leaving it installed.
    mvplatform::SetTranscriptSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], CString(L"[msgbox] 启动进程失败!"));
}

TEST(ScriptedUiDriver, WithoutADriverEverythingIsCancelled)
{
    // With no driver installed the result depends on the buttons: No where there is no Cancel,
    // Cancel where there is one, and OK when it is the sole button.
    EXPECT_EQ(MessageBox(nullptr, L"q", L"", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, L"q", L"", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, L"q", L"", MB_OK), IDOK);
    wchar_t file[MAX_PATH] = {};
    OPENFILENAME ofn;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    EXPECT_FALSE(GetOpenFileName(&ofn));
}

TEST(ScriptedUiDriver, PopupMenuPostsTheChosenCommandToItsOwner)
{
    mvplatform::Clock::SetManual(true);
    HWND owner =
        CreateWindowEx(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 34000, L"第一");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, 34001, L"第二");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 34002, L"第三");
    mvplatform::ScriptedUiDriver driver;
    // Menu answers count from 1 and skip separators: 2 is the entry with command 34001, although
    // it was appended third, and 3 is the grayed 34002.
    driver.ExpectMenu(2).ExpectMenu(3);
    mvplatform::ScopedUiDriver installed(driver);
    // Without TPM_RETURNCMD the return value tells success, not the command; the choice reaches
    // the owner as a posted WM_COMMAND, which is fetched below.
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.wParam), 34001);
    // A grayed entry cannot be chosen.
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
    // Just the grayed choice was refused; the first menu matched its answer.
    EXPECT_EQ(driver.Unexpected().size(), 1u);
    DestroyMenu(menu);
    DestroyWindow(owner);
    mvplatform::Clock::SetManual(false);
}

// What a user's pointer does while a tracked menu is open, in the menu window's client coordinates
// (rows of 22 pixels from y = 1: 第一, 第二, 第三; the separator has no row).
struct MenuPointerCase
{
    const char* name;
    // Messages with their points, sent to the menu in this order for as long as it is open.
    std::vector<std::pair<UINT, POINT>> input;
    // The command posted to the owner, 0 for none.
    UINT posted;
    // Whether the UI driver was asked after the pointer's turn.
    bool driverAsked;
};

class MenuPointerTest : public ::testing::TestWithParam<MenuPointerCase>
{
};

// Globals, because a hook procedure has no parameter through which the test could hand over its
// own data.
HWND g_menuOwner = nullptr;
std::vector<POINT> g_filteredMoves;

// Closes the menu once the pointer goes right of x = 150 on the screen.
LRESULT CALLBACK CloseFarRight(int code, WPARAM, LPARAM lParam)
{
    // For WH_MSGFILTER lParam points to the message, whose pt is in screen coordinates, unlike the
    // client point in the message's own lParam.
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_MENU && msg->message == WM_MOUSEMOVE) {
        // Recorded before the limit is checked, so the move that closes the menu is in the list as
        // well.
        g_filteredMoves.push_back(msg->pt);
        if (msg->pt.x > 150) {
            PostMessage(g_menuOwner, WM_CANCELMODE, 0, 0);
            // A nonzero result tells the menu loop that the message has been dealt with.
            return 1;
        }
    }
    return 0;
}

TEST_P(MenuPointerTest, WorksTheOpenMenu)
{
    const MenuPointerCase& c = GetParam();
    g_menuOwner = CreateWindowEx(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 34000, L"第一");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, 34001, L"第二");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 34002, L"第三");
    // The list is shared by the rows, so moves of an earlier row must not satisfy this one.
    g_filteredMoves.clear();
    // The menu opens under the pointer.
    SetCursorPos(45, 65);
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, &CloseFarRight, nullptr, GetCurrentThreadId());
    HWND shown = nullptr;
    wchar_t className[16] = {};
    // The runner plays the user while TrackPopupMenu is blocking: the platform calls it with a
    // function that tells whether the menu is still open. It holds references to locals of this
    // test and is therefore removed right after the call.
    mvplatform::SetModalInputRunner([&](const std::function<bool()>& open) {
        // The open menu holds the mouse capture, which is how the test gets at its window.
        shown = GetCapture();
        GetClassName(shown, className, 16);
        for (const auto& [message, point] : c.input) {
            // An earlier message may have closed the menu, in which case the rest of the input is
            // dropped.
            if (!open())
                break;
            // MAKELPARAM keeps the low 16 bits of each coordinate, so -30 travels as 0xFFE2 and is
            // negative again once it is read as a signed 16-bit value.
            SendMessage(GetCapture(), message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                        MAKELPARAM(point.x, point.y));
        }
    });
    mvplatform::ScriptedUiDriver driver;
    // Nothing is scripted, so a menu left to the driver is cancelled; the rows with driverAsked
    // set therefore expect no command.
    driver.SetCancelWhenExhausted(true);
    mvplatform::ScopedUiDriver installed(driver);
    // Opened at (40, 60) on the screen, the offset that turns the client points of a row into
    // screen points further down.
    TrackPopupMenu(menu, 0, 40, 60, 0, g_menuOwner, nullptr);
    mvplatform::SetModalInputRunner({});
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(CString(className), CString(L"#32768")) << "the menu is a window of its own while open";
    EXPECT_FALSE(IsWindow(shown)) << "and gone afterwards";
    EXPECT_EQ(GetCapture(), nullptr);
    MSG msg;
    const bool posted = PeekMessage(&msg, g_menuOwner, WM_COMMAND, WM_COMMAND, PM_REMOVE);
    EXPECT_EQ(posted ? LOWORD(msg.wParam) : 0u, c.posted);
    // A menu that the pointer has already settled, by a choice or by closing it, must not be put
    // to the driver as well.
    EXPECT_EQ(driver.Seen().size(), c.driverAsked ? 1u : 0u);
    for (const auto& [message, point] : c.input) {
        if (message != WM_MOUSEMOVE)
            continue;
        // The filter hears the move on the screen, wherever the pointer is.
        const POINT screen{point.x + 40, point.y + 60};
        // The move may stand anywhere in the list; other recorded moves do not matter.
        bool heard = false;
        for (const POINT& seen : g_filteredMoves)
            heard = heard || (seen.x == screen.x && seen.y == screen.y);
        EXPECT_TRUE(heard) << screen.x << "," << screen.y;
    }
    DestroyMenu(menu);
    DestroyWindow(g_menuOwner);
}

// With rows of 22 pixels from y = 1, y = 34 falls in the second row (23 to 44) and y = 56 in the
// grayed third (45 to 66). Client x = -30 is screen x = 10, left of the menu at 40. In the filter
// row the first move is at screen x = 60 and passes; the second is at 200 + 40 = 240, beyond 150,
// and closes the menu, so the button release over the first row chooses nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPointerTest,
    ::testing::Values(
        MenuPointerCase{"ClickOnTheSecondRow",
                        {{WM_MOUSEMOVE, {20, 34}}, {WM_LBUTTONDOWN, {20, 34}}, {WM_LBUTTONUP, {20, 34}}},
                        34001,
                        false},
        MenuPointerCase{"ClickOnAGrayedRowLeavesItOpen",
                        {{WM_LBUTTONDOWN, {20, 56}}, {WM_LBUTTONUP, {20, 56}}},
                        0,
                        true},
        MenuPointerCase{"ClickOutsideClosesIt", {{WM_LBUTTONDOWN, {-30, 10}}, {WM_LBUTTONUP, {-30, 10}}}, 0, false},
        MenuPointerCase{"FilterClosesItOnAMoveAway",
                        {{WM_MOUSEMOVE, {20, 12}}, {WM_MOUSEMOVE, {200, 12}}, {WM_LBUTTONUP, {20, 12}}},
                        0,
                        false},
        MenuPointerCase{"NoPointerInputLeavesItToTheDriver", {}, 0, true}),
    mvtest::CaseName{});

TEST(AnswersFileDriver, PrintsUnexpectedAndCancelsQuietlyOnceUsedUp)
{
    mvtest::TempFolder folder;
    const auto path = folder.Path() / "run.answers";
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the driver reads it.
    std::ofstream(path) << "; answers\nmessagebox IDYES\nfiledialog /tmp/x.dwg\n";
    CString error;
    auto driver = mvplatform::MakeAnswersFileDriver(CString::FromUtf8(path.string()), error);
    ASSERT_TRUE(driver) << error.ToUtf8();
    std::vector<CString> lines;
    mvplatform::SetTranscriptSink([&](const CString& line) { lines.push_back(line); });
    mvplatform::ScopedUiDriver installed(*driver);
    CString chosen;
    // The message box answer is next, so the file dialog is refused and reported, and both answers
    // stay for the calls below.
    EXPECT_FALSE(driver->ChooseFile(mvplatform::FileDialogRequest{}, chosen));
    EXPECT_EQ(MessageBox(nullptr, L"保存吗?", L"", MB_YESNO), IDYES);
    EXPECT_TRUE(driver->ChooseFile(mvplatform::FileDialogRequest{}, chosen));
    EXPECT_EQ(chosen, CString(L"/tmp/x.dwg"));
    // Both answers are used. The box is cancelled with No and leaves its usual transcript line,
    // but no "[unexpected]" one.
    EXPECT_EQ(MessageBox(nullptr, L"再来", L"", MB_YESNO), IDNO);
    mvplatform::SetTranscriptSink({});
    // The refused file dialog and the two message boxes make three lines; the file dialog that was
    // answered adds none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Find(L"[unexpected] filedialog"), 0) << lines[0].ToUtf8();
    EXPECT_EQ(lines[1], CString(L"[msgbox] 保存吗?"));
    EXPECT_EQ(lines[2], CString(L"[msgbox] 再来"));
}

TEST(AnswersFileDriver, AMissingOrBrokenFileIsAClearError)
{
    CString error;
    EXPECT_FALSE(mvplatform::MakeAnswersFileDriver(L"/nonexistent/run.answers", error));
    // The message must name the path, so that the user can tell which file is meant.
    EXPECT_GE(error.Find(L"/nonexistent/run.answers"), 0);
    mvtest::TempFolder folder;
    const auto path = folder.Path() / "bad.answers";
    // The first line is valid, so the error has to come from the second.
    std::ofstream(path) << "messagebox IDYES\nclick here\n";
    EXPECT_FALSE(mvplatform::MakeAnswersFileDriver(CString::FromUtf8(path.string()), error));
    EXPECT_GE(error.Find(L"line 2"), 0) << error.ToUtf8();
}

} // namespace
