// The skin library: skin XML into a control tree found by name, layout, painting, pointer input into
// notifications, and skinned windows shown modally through the UI driver.

#include "duilib/UIlib.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "win32/UiDriver.h"
#include "win32/WinGdi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace DuiLib;

namespace {

// The positions used by the tests follow from this skin. In a window of 300 by 200 the title takes
// y 0 to 30, the hidden label nothing, the links 30 to 60 and the body the remaining 60 to 200. A
// pos is relative to the body, so "ok" at 10,10,90,40 covers (10, 70) to (90, 100) of the window.
const char* const kSkin = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="300,200" caption="0,0,0,30" sizebox="4,5,6,7">
  <Font id="0" size="13" default="true"/>
  <Font id="1" size="18" bold="true"/>
  <VerticalLayout name="root" bkcolor="#FF2060A0">
    <HorizontalLayout name="title" height="30">
      <Label name="caption" text="关于" font="1" textcolor="#FFFFFFFF"/>
      <Button name="Exit" width="30" text="×"/>
    </HorizontalLayout>
    <Label name="hidden" height="40" visible="false" text="看不见"/>
    <Text name="links" height="30" text="访问 {a https://example.test/}主页{/a} 或 {a http://example.test/b}论坛{/a}"/>
    <Container name="body" bkcolor="#FFF0F0F0">
      <Button name="ok" pos="10,10,90,40" text="确定"/>
      <Option name="a" pos="100,10,140,40" group="g" selected="true"/>
      <Option name="b" pos="150,10,190,40" group="g"/>
      <Edit name="edit" pos="200,10,290,40" text="x"/>
    </Container>
  </VerticalLayout>
</Window>)";

// Gives back the root control, or nullptr with the reason in error. Callers that want the tree
// pass it straight to AttachDialog; the manager is also needed while building, as it receives the
// window's own attributes.
CControlUI* Build(const char* xml, CPaintManagerUI& manager, CDuiString& error)
{
    CDialogBuilder builder;
    return builder.CreateFromText(xml, L"test.xml", nullptr, &manager, error);
}

TEST(SkinBuilder, FindsControlsByNameWithTheirClassTextAndVisibility)
{
    CPaintManagerUI manager;
    CDuiString error;
    ASSERT_TRUE(manager.AttachDialog(Build(kSkin, manager, error))) << error.ToUtf8();
    struct Expected
    {
        const wchar_t* name;
        const wchar_t* className;
        bool visible;
        const wchar_t* text;
    };
    // The hidden label is still found by name and keeps its text; only its visibility differs. The
    // text of "links" is expected without its {a ...} marks.
    for (const Expected& row : {Expected{L"root", L"VerticalLayoutUI", true, L""},
                                Expected{L"title", L"HorizontalLayoutUI", true, L""},
                                Expected{L"caption", L"LabelUI", true, L"关于"},
                                Expected{L"Exit", L"ButtonUI", true, L"×"},
                                Expected{L"hidden", L"LabelUI", false, L"看不见"},
                                Expected{L"links", L"TextUI", true, L"访问 主页 或 论坛"},
                                Expected{L"body", L"ContainerUI", true, L""},
                                Expected{L"a", L"OptionUI", true, L""},
                                Expected{L"edit", L"EditUI", true, L"x"}}) {
        CControlUI* control = manager.FindControl(CDuiString(row.name));
        ASSERT_NE(control, nullptr) << CDuiString(row.name).ToUtf8();
        EXPECT_EQ(control->GetClass(), CDuiString(row.className));
        EXPECT_EQ(control->IsVisible(), row.visible);
        EXPECT_EQ(control->GetText(), CDuiString(row.text));
    }
    EXPECT_EQ(manager.FindControl(L"nothing"), nullptr);
    auto* links = static_cast<CTextUI*>(manager.FindControl(L"links"));
    ASSERT_EQ(links->GetLinkCount(), 2);
    EXPECT_EQ(links->GetLinkContent(0), L"https://example.test/");
    EXPECT_EQ(links->GetLinkContent(1), L"http://example.test/b");
    // An index past the last link gives an empty string rather than a failure.
    EXPECT_EQ(links->GetLinkContent(2), L"");
}

TEST(SkinBuilder, ReadsTheWindowsSizeCaptionAndSizeBox)
{
    CPaintManagerUI manager;
    CDuiString error;
    ASSERT_TRUE(manager.AttachDialog(Build(kSkin, manager, error)));
    EXPECT_EQ(manager.GetInitSize().cx, 300);
    EXPECT_EQ(manager.GetInitSize().cy, 200);
    const RECT caption = manager.GetCaptionRect();
    EXPECT_EQ(caption.bottom, 30);
    // Four different numbers, so that two swapped sides would be noticed.
    const RECT box = manager.GetSizeBox();
    EXPECT_EQ(box.left, 4);
    EXPECT_EQ(box.top, 5);
    EXPECT_EQ(box.right, 6);
    EXPECT_EQ(box.bottom, 7);
}

TEST(SkinLayout, StacksChildrenSkipsHiddenOnesAndFloatsPositionedOnes)
{
    CPaintManagerUI manager;
    CDuiString error;
    ASSERT_TRUE(manager.AttachDialog(Build(kSkin, manager, error)));
    const RECT title = manager.FindControl(L"title")->GetPos();
    EXPECT_EQ(title.top, 0);
    EXPECT_EQ(title.bottom, 30);
    // The hidden label takes no room: the text follows the title at once.
    EXPECT_EQ(manager.FindControl(L"links")->GetPos().top, 30);
    const RECT body = manager.FindControl(L"body")->GetPos();
    // The body has no height of its own and gets what is left: 200 less the title's 30 and the
    // links' 30.
    EXPECT_EQ(body.top, 60);
    EXPECT_EQ(body.bottom, 200);
    const RECT exit = manager.FindControl(L"Exit")->GetPos();
    // The button is 30 wide at the end of a row of 300, so it starts at 270 and the caption takes
    // the rest.
    EXPECT_EQ(exit.left, 270);
    EXPECT_EQ(exit.right, 300);
    const RECT ok = manager.FindControl(L"ok")->GetPos();
    EXPECT_EQ(ok.left, 10);
    // The body's top of 60 plus the 10 of the control's pos.
    EXPECT_EQ(ok.top, 70);
    manager.FindControl(L"hidden")->SetVisible(true);
    // Showing the label must move what follows by its height, 30 + 40 = 70, and the new position
    // has to be there at the next GetPos.
    EXPECT_EQ(manager.FindControl(L"links")->GetPos().top, 70);
}

TEST(SkinLayout, FindsTheDeepestShownControlAtAPoint)
{
    CPaintManagerUI manager;
    CDuiString error;
    ASSERT_TRUE(manager.AttachDialog(Build(kSkin, manager, error)));
    EXPECT_EQ(manager.FindControl(POINT{280, 10})->GetName(), L"Exit");
    EXPECT_EQ(manager.FindControl(POINT{20, 10})->GetName(), L"caption");
    EXPECT_EQ(manager.FindControl(POINT{20, 80})->GetName(), L"ok");
    EXPECT_EQ(manager.FindControl(POINT{95, 150})->GetName(), L"body");
    // The right edge is outside: a window 300 wide ends at x = 299.
    EXPECT_EQ(manager.FindControl(POINT{300, 10}), nullptr);
    manager.FindControl(L"ok")->SetVisible(false);
    // Once hidden, the button no longer takes the point, and it falls to the container behind.
    EXPECT_EQ(manager.FindControl(POINT{20, 80})->GetName(), L"body");
}

// A skin that must not build. The name is free text with spaces, so mvtest::CaseName() is used to
// label the case.
struct BadSkin
{
    const char* name;
    const char* xml;
    const char* reason; // a part of the message
};

class SkinBuilderRefuses : public ::testing::TestWithParam<BadSkin>
{
};

TEST_P(SkinBuilderRefuses, WithAMessageThatSaysWhy)
{
    CPaintManagerUI manager;
    CDuiString error;
    EXPECT_EQ(Build(GetParam().xml, manager, error), nullptr);
    // The message has to name the skin file as well as the reason, since a window reports it
    // without other context.
    EXPECT_NE(error.Find(L"test.xml"), -1) << error.ToUtf8();
    EXPECT_NE(error.Find(CDuiString::FromUtf8(GetParam().reason)), -1) << error.ToUtf8();
}

// The cases go from broken XML, through a wrong structure of elements, to attribute values that
// cannot be read.
INSTANTIATE_TEST_SUITE_P(
    BadSkins, SkinBuilderRefuses,
    ::testing::Values(BadSkin{"not xml", "<Window><Label></Window>", "not well-formed"},
                      BadSkin{"no window", "<Dialog><Label/></Dialog>", "no <Window>"},
                      BadSkin{"two roots", "<Window><Label/><Label/></Window>", "one root control"},
                      BadSkin{"unknown control", "<Window><Gauge/></Window>", "unknown control <Gauge>"},
                      BadSkin{"label holding a control", "<Window><Label><Button/></Label></Window>",
                              "cannot hold <Button>"},
                      BadSkin{"pos of three numbers", "<Window><Button pos=\"1,2,3\"/></Window>", "pos"},
                      BadSkin{"colour without hash", "<Window><Label bkcolor=\"FF0000\"/></Window>", "colour"},
                      BadSkin{"window size of one number", "<Window size=\"300\"><Label/></Window>", "size"},
                      BadSkin{"negative caption", "<Window caption=\"0,0,0,-4\"><Label/></Window>",
                              "caption"}),
    mvtest::CaseName());

// A skinned window over a skin file of a temporary folder that records what it is told.
class RecordingWindow : public WindowImplBase
{
public:
    explicit RecordingWindow(CDuiString file) : m_file(std::move(file)) {}

    // Records each notification as its type, a space and the sender's name, such as "click ok"; a
    // notification without a sender leaves the name empty.
    void Notify(TNotifyUI& msg) override
    {
        m_seen.push_back(msg.sType + L" " + (msg.pSender ? msg.pSender->GetName() : CDuiString()));
        // For a link wParam holds the index of the link, and its address is added to the record,
        // so the tests can tell which of two links was hit.
        if (msg.sType == L"link")
            m_seen.back() += L" " + static_cast<CTextUI*>(msg.pSender)->GetLinkContent(static_cast<int>(msg.wParam));
        // The only way the window closes itself. 7 is an arbitrary result that ShowModal must hand
        // back unchanged.
        if (msg.sType == L"click" && msg.pSender->GetName() == L"Exit")
            Close(7);
    }
    const std::vector<CDuiString>& Seen() const { return m_seen; }

protected:
    // The scripted driver expects dialogs by this name, so the two must agree.
    LPCWSTR GetWindowClassName() const override { return L"MvSkinTestWnd"; }
    CDuiString GetSkinFolder() override { return L"Skin"; }
    CDuiString GetSkinFile() override { return m_file; }

private:
    CDuiString m_file;
    std::vector<CDuiString> m_seen;
};

class SkinWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ofstream(m_folder.Path() / "test.xml") << kSkin;
        // The resource path is static, shared by every paint manager, which is why TearDown sets
        // it back to empty.
        CPaintManagerUI::SetResourcePath(CDuiString(m_folder.WinPath().c_str()));
    }
    void TearDown() override { CPaintManagerUI::SetResourcePath(L""); }

    // SendMessage returns only after the window has handled the message, so the notifications are
    // already recorded when this returns.
    static void Click(HWND hWnd, int x, int y)
    {
        SendMessage(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    mvtest::TempFolder m_folder;
};

TEST_F(SkinWindow, IsSizedByItsSkinAndToldOfItsInit)
{
    RecordingWindow window(L"test.xml");
    ASSERT_NE(window.Create(nullptr, L"关于", WS_POPUP, 0), nullptr) << window.GetSkinError().ToUtf8();
    RECT rect{};
    GetClientRect(window, &rect);
    EXPECT_EQ(rect.right, 300);
    EXPECT_EQ(rect.bottom, 200);
    // Creation reports exactly one event, sent with the root control as its sender; the later
    // lists therefore all begin with it.
    ASSERT_EQ(window.Seen().size(), 1u);
    EXPECT_EQ(window.Seen()[0], L"windowinit root");
}

TEST_F(SkinWindow, TurnsClicksIntoNotificationsOfButtonsOptionsAndLinks)
{
    RecordingWindow window(L"test.xml");
    ASSERT_NE(window.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    // Inside "ok", which covers x 10 to 90 and y 70 to 100.
    Click(window, 20, 80);            // the ok button
    // Inside "b", which covers x 150 to 190 at the same height.
    Click(window, 170, 80);           // option b
    Click(window, 95, 150);           // the body: not clickable
    auto* links = static_cast<CTextUI*>(window.GetPaintManager().FindControl(L"links"));
    const RECT area = links->GetPos();
    // The second link is the last run of the line; its words end where the text does.
    SIZE whole{};
    const HDC dc = window.GetPaintManager().GetMeasureDC();
    // Text width depends on the selected font, so the manager's default font is selected before
    // measuring, as the control names none of its own.
    SelectObject(dc, window.GetPaintManager().GetFont(-1));
    // Measures the first nine characters, all but the last one of the second link. The click then
    // lands between its two characters, inside the link whatever the font's width.
    GetTextExtentPoint32(dc, L"访问 主页 或 论", 9, &whole);
    Click(window, area.left + whole.cx, (area.top + area.bottom) / 2);
    Click(window, area.left + 2, (area.top + area.bottom) / 2); // plain words
    // The clicks on the body and on the plain words leave no entry.
    const std::vector<CDuiString> expected{L"windowinit root", L"click ok", L"click b",
                                           L"link links http://example.test/b"};
    EXPECT_EQ(window.Seen(), expected);
    // The skin starts with "a" selected. Both options belong to group "g", so choosing "b" must
    // clear "a".
    EXPECT_FALSE(static_cast<COptionUI*>(window.GetPaintManager().FindControl(L"a"))->IsSelected());
    EXPECT_TRUE(static_cast<COptionUI*>(window.GetPaintManager().FindControl(L"b"))->IsSelected());
}

TEST_F(SkinWindow, AClickNeedsTheButtonUnderBothPressAndRelease)
{
    RecordingWindow window(L"test.xml");
    ASSERT_NE(window.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 80));
    // The release falls on the body. Only the entry from creation may remain, so neither the press
    // nor the release counts as a click by itself.
    SendMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(150, 150));
    EXPECT_EQ(window.Seen().size(), 1u);
}

TEST_F(SkinWindow, PaintsItsBackgroundsAndTexts)
{
    RecordingWindow window(L"test.xml");
    ASSERT_NE(window.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    // Rendering goes to an image in memory, and its pixels are read in client coordinates.
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(window);
    ASSERT_EQ(image.width, 300);
    EXPECT_EQ(image.At(150, 45), RGB(0x20, 0x60, 0xA0)); // the root's colour behind the text line
    EXPECT_EQ(image.At(95, 150), RGB(0xF0, 0xF0, 0xF0)); // the body
    // Counts the pixels that differ from the background at the left of the title bar. Exact glyph
    // shapes depend on the font, so only a minimum is required.
    int textPixels = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 30; ++y)
            textPixels += image.At(x, y) != RGB(0x20, 0x60, 0xA0) ? 1 : 0;
    EXPECT_GT(textPixels, 20); // the white caption text
    // Writes the same window as a PNG to the test output folder for looking at; no check depends
    // on it.
    mvplatform::RenderWindowToPng(window, CDuiString((mvtest::TestOutputFolder() / "skin-window.png").c_str()));
}

TEST_F(SkinWindow, AMissingSkinRefusesTheWindowAndSaysWhichFile)
{
    RecordingWindow window(L"none.xml");
    EXPECT_EQ(window.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    EXPECT_NE(window.GetSkinError().Find(L"none.xml"), -1);
    // The window is refused before any notification goes out.
    EXPECT_TRUE(window.Seen().empty());
}

TEST_F(SkinWindow, RunsModallyUntilClosedAndReturnsTheResult)
{
    mvplatform::ScriptedUiDriver driver;
    // The first step clicks "ok" and the second clicks "Exit", which covers x 270 to 300 and y 0
    // to 30. That click calls Close(7), so the prepared answer IDCANCEL is not the one returned.
    driver.ExpectDialog(L"MvSkinTestWnd", IDCANCEL, {{0, L"click 20,80"}, {0, L"click 285,15"}});
    // With no steps of its own, the second window ends with the prepared answer.
    driver.ExpectDialog(L"MvSkinTestWnd", IDCANCEL);
    // Installs the driver until the end of the test. It is declared after the driver it refers to,
    // and so is destroyed first.
    mvplatform::ScopedUiDriver scoped(driver);
    RecordingWindow window(L"test.xml");
    ASSERT_NE(window.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    EXPECT_EQ(window.ShowModal(), 7u);
    // A modal run ends with the window destroyed, though the object and its record can still be
    // read.
    EXPECT_FALSE(IsWindow(window.GetHWND()));
    const std::vector<CDuiString> expected{L"windowinit root", L"click ok", L"click Exit"};
    EXPECT_EQ(window.Seen(), expected);
    RecordingWindow second(L"test.xml");
    ASSERT_NE(second.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    EXPECT_EQ(second.ShowModal(), static_cast<UINT>(IDCANCEL));
    // A window that the driver was not told to expect would be listed here.
    EXPECT_TRUE(driver.Unexpected().empty());
}

// Two skins of the same length, told apart by their size and the name of their one control.
const char* const kSkinBefore = R"(<Window size="40,20"><Label name="before" text="A"/></Window>)";
// The names "before" and "afters" both have six letters, which keeps the lengths equal.
const char* const kSkinAfter = R"(<Window size="60,30"><Label name="afters" text="B"/></Window>)";

// Binary mode writes the bytes as given, so the file size equals the length of the text. The
// stream is closed when the statement ends.
void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// One way of changing a skin between two windows; the function performs the change and tells what
// the next window should do.
struct SkinChange
{
    const char* name;
    // Changes the skin file, to the text of kSkinAfter where it leaves one; the reason the next window
    // is refused otherwise.
    const wchar_t* (*change)(const std::filesystem::path& skin);
};

class SkinFileChanged : public SkinWindow, public ::testing::WithParamInterface<SkinChange>
{
};

// A skin is read once for every window of its file; a window opened after the file changed is built
// from the new one, and one already open keeps what it was built from.
TEST_P(SkinFileChanged, IsReadAgainByTheNextWindow)
{
    const std::filesystem::path skin = m_folder.Path() / "changing.xml";
    // Guards the case that keeps the size: with unequal lengths it would pass without testing the
    // time stamp.
    ASSERT_EQ(std::string(kSkinBefore).size(), std::string(kSkinAfter).size());
    WriteText(skin, kSkinBefore);
    RecordingWindow first(L"changing.xml");
    ASSERT_NE(first.Create(nullptr, L"", WS_POPUP, 0), nullptr) << first.GetSkinError().ToUtf8();
    // The second window opens on the unchanged file, so the skin has been used twice before it
    // changes.
    RecordingWindow same(L"changing.xml");
    ASSERT_NE(same.Create(nullptr, L"", WS_POPUP, 0), nullptr);
    EXPECT_NE(same.GetPaintManager().FindControl(L"before"), nullptr);

    // A null result means the next window must open with the new skin; otherwise it is the text
    // its error has to contain.
    const wchar_t* refusal = GetParam().change(skin);
    RecordingWindow next(L"changing.xml");
    const HWND created = next.Create(nullptr, L"", WS_POPUP, 0);
    if (refusal) {
        EXPECT_EQ(created, nullptr);
        EXPECT_NE(next.GetSkinError().Find(refusal), -1) << next.GetSkinError().ToUtf8();
        EXPECT_NE(next.GetSkinError().Find(L"changing.xml"), -1) << next.GetSkinError().ToUtf8();
    } else {
        ASSERT_NE(created, nullptr) << next.GetSkinError().ToUtf8();
        EXPECT_NE(next.GetPaintManager().FindControl(L"afters"), nullptr);
        EXPECT_EQ(next.GetPaintManager().FindControl(L"before"), nullptr);
        RECT client{};
        GetClientRect(next, &client);
        EXPECT_EQ(client.right, 60);
        EXPECT_EQ(client.bottom, 30);
    }
    // Holds in every case, even when the file is broken or gone: the open window still has its own
    // controls.
    EXPECT_NE(first.GetPaintManager().FindControl(L"before"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Skin, SkinFileChanged,
    ::testing::Values(
        SkinChange{"rewritten later at the same size",
                   [](const std::filesystem::path& skin) -> const wchar_t* {
                       // The time is set by hand because two writes in quick succession may get
                       // the same stamp. Two seconds ahead also shows on file systems with coarse
                       // times.
                       const auto stamp = std::filesystem::last_write_time(skin);
                       WriteText(skin, kSkinAfter);
                       std::filesystem::last_write_time(skin, stamp + std::chrono::seconds(2));
                       return nullptr;
                   }},
        SkinChange{"rewritten to another size at the same time",
                   [](const std::filesystem::path& skin) -> const wchar_t* {
                       const auto stamp = std::filesystem::last_write_time(skin);
                       // The trailing comment makes the text longer without changing the controls.
                       WriteText(skin, std::string(kSkinAfter) + "\n<!-- grown -->");
                       // Puts the old time back, so only the size gives the change away.
                       std::filesystem::last_write_time(skin, stamp);
                       return nullptr;
                   }},
        SkinChange{"replaced by another file",
                   [](const std::filesystem::path& skin) -> const wchar_t* {
                       // Written beside the skin and then moved over it, with the same length and
                       // the same time, so neither size nor time differs. Only the identity of the
                       // file does.
                       const std::filesystem::path written = skin.parent_path() / "written.xml";
                       WriteText(written, kSkinAfter);
                       // Must come before the rename, while the old skin is still there to take
                       // the time from.
                       std::filesystem::last_write_time(written, std::filesystem::last_write_time(skin));
                       std::filesystem::rename(written, skin);
                       return nullptr;
                   }},
        SkinChange{"broken",
                   [](const std::filesystem::path& skin) -> const wchar_t* {
                       const auto stamp = std::filesystem::last_write_time(skin);
                       // The label is never closed, so a parser has to give up; serving the
                       // earlier skin instead would hide the error.
                       WriteText(skin, "<Window size=\"60,30\"><Label name=\"afters\"></Window>");
                       std::filesystem::last_write_time(skin, stamp + std::chrono::seconds(2));
                       return L"not well-formed";
                   }},
        SkinChange{"removed",
                   [](const std::filesystem::path& skin) -> const wchar_t* {
                       // The next window has to notice that the file is gone rather than go on
                       // with the skin read before.
                       std::filesystem::remove(skin);
                       return L"Cannot read";
                   }}),
    mvtest::CaseName());

// A skin whose whole client area is one picture over a grey background.
const char* const kPictureSkin = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="40,20">
  <Container bkcolor="#FF808080">
    <Control bkimage="picture.bmp"/>
  </Container>
</Window>)";

// A picture of one colour, bottom-up rows: 24 bits a pixel, or 32 with the alpha given.
void WriteBmp(const std::filesystem::path& path, COLORREF color, int width = 2, int height = 2, int alpha = -1)
{
    // A negative alpha means no alpha channel, so 3 bytes a pixel; any other value gives 4.
    const size_t pixelBytes = alpha < 0 ? 3 : 4;
    // BMP rows are padded to a multiple of 4 bytes. Two pixels of 3 bytes make 6, which rounds up
    // to 8.
    const size_t stride = (width * pixelBytes + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. A picture of 2 by 2 at 24 bits
    // takes 54 + 8 * 2 = 70 bytes.
    const size_t size = 54 + stride * height;
    // Starting from zeros fills the row padding and the header fields not set below, among them
    // the compression, where 0 means uncompressed.
    std::string bytes(size, '\0');
    // Writes the lowest byte first, as the format requires, whatever the byte order of the
    // machine.
    const auto put32 = [&bytes](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(size));
    // Where the pixels start, right after the two headers; the next value is the size of the info
    // header itself.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    // Bits a pixel, 24 or 32.
    bytes[28] = static_cast<char>(pixelBytes * 8);
    for (size_t row = 0; row < static_cast<size_t>(height); ++row)
        for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
            const size_t at = 54 + row * stride + x * pixelBytes;
            // Pixels are stored blue first, the reverse of the RGB order of the arguments.
            bytes[at] = static_cast<char>(GetBValue(color));
            bytes[at + 1] = static_cast<char>(GetGValue(color));
            bytes[at + 2] = static_cast<char>(GetRValue(color));
            if (alpha >= 0)
                bytes[at + 3] = static_cast<char>(alpha);
        }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What shows at a point of a grey container holding a picture: the picture, the grey, or the two mixed.
enum class Shows
{
    Picture,
    Grey,
    Mixed,
};

// One arrangement of a picture over the grey container, with the points to look at and what each
// must show.
struct PictureOver
{
    const char* name;
    // The grey container's content, of a 40x20 window.
    const char* content;
    int width;
    int height;
    int alpha; // -1: no alpha channel
    // False leaves the file out, so that the skin names a picture that does not exist; the sizes
    // are then unused.
    bool written;
    std::vector<std::pair<POINT, Shows>> points;
};

class SkinPictureOverColour : public SkinWindow, public ::testing::WithParamInterface<PictureOver>
{
};

// The container's colour is painted only where nothing opaque covers it, so what a picture does not hide
// must still show the colour beneath it.
TEST_P(SkinPictureOverColour, ShowsTheColourWhereThePictureDoesNotHideIt)
{
    const COLORREF picture = RGB(0xC0, 0x20, 0x20);
    // The same colour as the container's bkcolor in the skin written below.
    const COLORREF grey = RGB(0x80, 0x80, 0x80);
    const PictureOver& row = GetParam();
    std::ofstream(m_folder.Path() / "over.xml")
        << "<Window size=\"40,20\"><Container bkcolor=\"#FF808080\">" << row.content << "</Container></Window>";
    // The file has to be in place before the window is created and rendered.
    if (row.written)
        WriteBmp(m_folder.Path() / "picture.bmp", picture, row.width, row.height, row.alpha);
    RecordingWindow window(L"over.xml");
    ASSERT_NE(window.Create(nullptr, L"", WS_POPUP, 0), nullptr) << window.GetSkinError().ToUtf8();
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(window);
    for (const auto& [point, shows] : row.points) {
        const COLORREF seen = image.At(point.x, point.y);
        // Adds the point to any failure message below, as one case may check several.
        SCOPED_TRACE(testing::Message() << "at " << point.x << "," << point.y);
        if (shows == Shows::Picture)
            EXPECT_EQ(seen, picture);
        else if (shows == Shows::Grey)
            EXPECT_EQ(seen, grey);
        else
            for (int shift : {0, 8, 16}) {
                // Compares red, green and blue separately. Each must lie strictly between the two
                // colours, red for instance between 0x80 and 0xC0; the exact rounding of the blend
                // is left open.
                const int a = (picture >> shift) & 0xFF;
                const int b = (grey >> shift) & 0xFF;
                const int c = static_cast<int>((seen >> shift) & 0xFF);
                EXPECT_GT(c, std::min(a, b));
                EXPECT_LT(c, std::max(a, b));
            }
    }
}

// The cases differ in whether the picture covers the whole window. In the nested one the inner
// container ends at x = 20 and cuts off a picture 40 wide, so (30, 10) shows grey although the
// picture's own rectangle includes it. A hidden control must not count as covering anything
// either.
INSTANTIATE_TEST_SUITE_P(
    Skin, SkinPictureOverColour,
    ::testing::Values(
        PictureOver{"opaque picture stretched over the control", "<Control bkimage=\"picture.bmp\"/>", 2, 2, -1, true,
                    {{{20, 10}, Shows::Picture}, {{0, 0}, Shows::Picture}}},
        PictureOver{"opaque picture at its own size", "<Control pos=\"0,0,40,20\" bkimage=\"picture.bmp\"/>", 40, 20,
                    -1, true, {{{20, 10}, Shows::Picture}, {{39, 19}, Shows::Picture}}},
        PictureOver{"opaque picture on part of the window", "<Control pos=\"0,0,10,20\" bkimage=\"picture.bmp\"/>",
                    10, 20, -1, true, {{{5, 10}, Shows::Picture}, {{20, 10}, Shows::Grey}}},
        PictureOver{"half transparent picture", "<Control bkimage=\"picture.bmp\"/>", 40, 20, 128, true,
                    {{{20, 10}, Shows::Mixed}}},
        PictureOver{"missing picture", "<Control bkimage=\"picture.bmp\"/>", 0, 0, -1, false,
                    {{{20, 10}, Shows::Grey}}},
        PictureOver{"opaque picture reaching past the container that holds it",
                    "<Container pos=\"0,0,20,20\"><Control pos=\"0,0,40,20\" bkimage=\"picture.bmp\"/></Container>",
                    40, 20, -1, true, {{{10, 10}, Shows::Picture}, {{30, 10}, Shows::Grey}}},
        PictureOver{"opaque picture of a hidden control",
                    "<Control visible=\"false\" bkimage=\"picture.bmp\"/>", 40, 20, -1, true,
                    {{{20, 10}, Shows::Grey}}}),
    mvtest::CaseName());

struct PictureChange
{
    const char* name;
    // Changes the picture file to one of the colour; false when it leaves no picture at all.
    bool (*change)(const std::filesystem::path& picture, COLORREF color);
};

class SkinPictureChanged : public SkinWindow, public ::testing::WithParamInterface<PictureChange>
{
protected:
    // Renders the window anew on every call, so it shows what the window would paint now. (20, 10)
    // is the middle of the 40 by 20 window.
    static COLORREF Centre(HWND window) { return mvplatform::RenderWindowToImage(window).At(20, 10); }
};

// Pictures are decoded once for every window; a window opened after the file changed shows the new one,
// and one already open keeps what it showed.
TEST_P(SkinPictureChanged, IsReadAgainByTheNextWindow)
{
    const COLORREF before = RGB(0xC0, 0x20, 0x20);
    const COLORREF after = RGB(0x20, 0x40, 0xC0);
    const COLORREF background = RGB(0x80, 0x80, 0x80);
    const std::filesystem::path picture = m_folder.Path() / "picture.bmp";
    std::ofstream(m_folder.Path() / "picture.xml") << kPictureSkin;
    WriteBmp(picture, before);
    RecordingWindow first(L"picture.xml");
    ASSERT_NE(first.Create(nullptr, L"", WS_POPUP, 0), nullptr) << first.GetSkinError().ToUtf8();
    // Confirms that the picture is really drawn before the change, without which the later
    // comparisons would prove little.
    ASSERT_EQ(Centre(first), before);
    RecordingWindow same(L"picture.xml");
    ASSERT_NE(same.Create(nullptr, L"", WS_POPUP, 0), nullptr);
    EXPECT_EQ(Centre(same), before);

    const bool shown = GetParam().change(picture, after);
    RecordingWindow next(L"picture.xml");
    ASSERT_NE(next.Create(nullptr, L"", WS_POPUP, 0), nullptr);
    // Without a picture the window still opens and shows the container's grey; unlike a missing
    // skin, a missing picture is no reason to refuse.
    EXPECT_EQ(Centre(next), shown ? after : background);
    // Rendered again after the change, so the open window must hold on to its decoded picture and
    // not go back to the file.
    EXPECT_EQ(Centre(first), before);
}

INSTANTIATE_TEST_SUITE_P(
    Skin, SkinPictureChanged,
    ::testing::Values(
        PictureChange{"rewritten in place",
                      [](const std::filesystem::path& picture, COLORREF color) {
                          const auto stamp = std::filesystem::last_write_time(picture);
                          WriteBmp(picture, color);
                          // Both pictures are 2 by 2 and so equally long; the later time is what
                          // tells them apart.
                          std::filesystem::last_write_time(picture, stamp + std::chrono::seconds(2));
                          return true;
                      }},
        PictureChange{"replaced by another file",
                      [](const std::filesystem::path& picture, COLORREF color) {
                          const std::filesystem::path written = picture.parent_path() / "written.bmp";
                          WriteBmp(written, color);
                          // The new file is complete before it takes the old name, so at no moment
                          // is a half-written picture under that name.
                          std::filesystem::rename(written, picture);
                          return true;
                      }},
        PictureChange{"removed",
                      [](const std::filesystem::path& picture, COLORREF) {
                          std::filesystem::remove(picture);
                          return false;
                      }}),
    mvtest::CaseName());

} // namespace
