#include "ProjectFixture.h"
#include "support/CaseName.h"

#include "core/RecentProjects.h"
#include "project/Dialog_InitProject.h"
#include "project/ProjectFolder.h"
#include "project/TextList.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

CString PointText(const wchar_t* action, CPoint point)
{
    return FormatString(L"%s %d,%d", action, point.x, point.y);
}

CPoint Middle(const CRect& rect)
{
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Where the start page puts its picture buttons, read from a dialog shown for the purpose.
struct StartPageRects
{
    CRect newProject;
    CRect openProject;
};

StartPageRects MeasureStartPage()
{
    struct Measure : mvplatform::CancellingUiDriver
    {
        void RunDialog(mvplatform::UiDialog& dialog) override
        {
            auto* page = static_cast<CDialog_InitProject*>(CWnd::FromHandlePermanent(dialog.Window()));
            rects.newProject = page->GetNewProjectRect();
            rects.openProject = page->GetOpenProjectRect();
        }
        StartPageRects rects;
    } measure;
    mvplatform::ScopedUiDriver scoped(measure);
    CDialog_InitProject page;
    page.DoModal();
    return measure.rects;
}

class StartPageTest : public ProjectTest
{
protected:
    std::string ShellLog() const
    {
        std::ifstream in(fs::path(mvplatform::GetShellLogPath().ToUtf8()));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(StartPageTest, TheButtonsArePlacedByTheirPicturesInTheLeftPanel)
{
    const StartPageRects rects = MeasureStartPage();
    // The sample pictures are 120 by 110 pixels; the panel below the 37-pixel header is 301 high, so the
    // three gaps are 27 each.
    EXPECT_EQ(rects.newProject.Width(), 120);
    EXPECT_EQ(rects.newProject.Height(), 110);
    EXPECT_EQ(rects.openProject.left, rects.newProject.left);
    EXPECT_EQ(rects.newProject.top - 37, rects.openProject.top - rects.newProject.bottom);
}

TEST_F(StartPageTest, WithoutPicturesTheButtonsAreAHundredPixelsSquareThirtyApart)
{
    fs::remove_all(fs::path(VqMfc::Fun::GetSysDataPath().ToUtf8()) / "Skin" / "InitProject");
    const StartPageRects rects = MeasureStartPage();
    EXPECT_EQ(rects.newProject.Width(), 100);
    EXPECT_EQ(rects.newProject.Height(), 100);
    EXPECT_EQ(rects.openProject.top - rects.newProject.bottom, 30);
}

struct StartChoiceCase
{
    const char* name;
    int button; // 0: the new-project picture, 1: the open-project picture, 2: a recent row, 3: close
    int result; // of InitProject
    const char* existing = "Existing"; // the folder of the project made and closed before
};

void PrintTo(const StartChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartPageChoice : public StartPageTest, public ::testing::WithParamInterface<StartChoiceCase>
{
};

TEST_P(StartPageChoice, StartsTheProjectTheUserChose)
{
    const StartChoiceCase& c = GetParam();
    CreateProject(c.existing);
    Control()->CloseCurProject();
    Control()->ClearConnectProjectInfo();
    const StartPageRects rects = MeasureStartPage();
    switch (c.button) {
    case 0:
        Ui().ExpectDialog(IDD_DIALOG_INITPROJECT, IDOK, {{0, PointText(L"click", Middle(rects.newProject))}});
        Ui().ExpectFileDialog(Win("Fresh") + L".mvp");
        break;
    case 1:
        Ui().ExpectDialog(IDD_DIALOG_INITPROJECT, IDOK,
                          {{0, PointText(L"click", Middle(rects.openProject))}});
        Ui().ExpectFileDialog(MainFileOf(c.existing));
        break;
    case 2:
        // The header is 30 pixels, the rows 25: the first row's middle is at 42.
        Ui().ExpectDialog(IDD_DIALOG_INITPROJECT, IDOK,
                          {{IDC_STATIC_INIT_RECENT, PointText(L"dblclick", CPoint(40, 42))}});
        break;
    default:
        Ui().ExpectDialog(IDD_DIALOG_INITPROJECT, IDC_BUTTON_INIT_CLOSE);
        break;
    }
    EXPECT_EQ(Control()->InitProject(), c.result);
    EXPECT_EQ(Ui().Remaining(), 0u);
    if (c.result == 1)
        EXPECT_TRUE(ProjectFolder::IsSame(Control()->GetProjectPath(),
                                          c.button == 0 ? Win("Fresh") : Win(c.existing)));
    else
        EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Choices, StartPageChoice,
                         ::testing::Values(StartChoiceCase{"NewProjectPicture", 0, 1},
                                           StartChoiceCase{"OpenProjectPicture", 1, 1},
                                           StartChoiceCase{"RecentRowDoubleClicked", 2, 1},
                                           // The row's path reaches the open in full, not through an
                                           // 8-bit code page.
                                           StartChoiceCase{"RecentRowOfAChineseFolder", 2, 1, "工程 甲"},
                                           StartChoiceCase{"Closed", 3, 0}),
                         mvtest::CaseName());

struct SupportTextCase
{
    const char* name;
    int runMode;
    const wchar_t* text; // of the support link
};

void PrintTo(const SupportTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartPageSupportText : public StartPageTest, public ::testing::WithParamInterface<SupportTextCase>
{
protected:
    void TearDown() override
    {
        CProjectVar::ResetRunMode();
        StartPageTest::TearDown();
    }
};

TEST_P(StartPageSupportText, IsTheCompanysNumberOnlyInThePlainEdition)
{
    CProjectVar::SetRunMode(GetParam().runMode);
    struct ReadLink : mvplatform::CancellingUiDriver
    {
        void RunDialog(mvplatform::UiDialog& dialog) override
        {
            text = dialog.GetControlValue(IDC_BUTTON_INIT_SERVICE);
        }
        CString text;
    } read;
    mvplatform::ScopedUiDriver scoped(read);
    CDialog_InitProject page;
    page.DoModal();
    EXPECT_EQ(read.text, CString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(RunModes, StartPageSupportText,
                         ::testing::Values(SupportTextCase{"Plain", 0, L"400-000-0000"},
                                           SupportTextCase{"SiteLayout", 7, L"技术支持服务"}),
                         mvtest::CaseName());

// A link drawn as the system draws an owner-drawn button (its font selected) into a picture wider than
// the button: the caption ends inside the button when nothing is drawn right of it.
struct CaptionCase
{
    const char* name;
    int link;
    int runMode;
};

void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartPageLinkCaption : public StartPageTest, public ::testing::WithParamInterface<CaptionCase>
{
protected:
    void TearDown() override
    {
        CProjectVar::ResetRunMode();
        StartPageTest::TearDown();
    }
};

constexpr int kBeyond = 80;
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_P(StartPageLinkCaption, ShowsWholeInsideItsButton)
{
    CProjectVar::SetRunMode(GetParam().runMode);
    struct DrawLink : mvplatform::CancellingUiDriver
    {
        explicit DrawLink(int link) : link(link) {}
        void RunDialog(mvplatform::UiDialog& dialog) override
        {
            CWnd* button = CWnd::FromHandlePermanent(::GetDlgItem(dialog.Window(), link));
            ASSERT_NE(button, nullptr);
            CRect client;
            button->GetClientRect(client);
            width = client.Width();
            CDC screen;
            screen.Attach(::GetDC(nullptr));
            CDC picture;
            picture.CreateCompatibleDC(&screen);
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(&screen, width + kBeyond, client.Height());
            CBitmap* oldBitmap = picture.SelectObject(&bitmap);
            picture.FillSolidRect(0, 0, width + kBeyond, client.Height(), kWhite);
            CFont* oldFont = picture.SelectObject(button->GetFont());
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_BUTTON;
            item.hwndItem = button->GetSafeHwnd();
            item.hDC = picture.GetSafeHdc();
            item.rcItem = client;
            static_cast<CButton*>(button)->DrawItem(&item);
            for (int x = width; x < width + kBeyond; ++x) {
                for (int y = 0; y < client.Height(); ++y)
                    drawnBeyond = drawnBeyond || picture.GetPixel(x, y) != kWhite;
            }
            picture.SelectObject(oldFont);
            picture.SelectObject(oldBitmap);
            ::ReleaseDC(nullptr, screen.Detach());
        }
        int link;
        int width = 0;
        bool drawnBeyond = false;
    } draw(GetParam().link);
    mvplatform::ScopedUiDriver scoped(draw);
    CDialog_InitProject page;
    page.DoModal();
    EXPECT_GT(draw.width, 0);
    EXPECT_FALSE(draw.drawnBeyond);
}

INSTANTIATE_TEST_SUITE_P(Links, StartPageLinkCaption,
                         ::testing::Values(CaptionCase{"LearningVideos", IDC_BUTTON_INIT_LEARN, 0},
                                           CaptionCase{"FrequentQuestions", IDC_BUTTON_INIT_QUESTION, 0},
                                           CaptionCase{"CompanysNumber", IDC_BUTTON_INIT_SERVICE, 0},
                                           CaptionCase{"SupportService", IDC_BUTTON_INIT_SERVICE, 7}),
                         mvtest::CaseName());

struct LinkCase
{
    const char* name;
    const wchar_t* target;
    bool opened;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartPageLink : public StartPageTest, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(StartPageLink, OpensOnlyWebPagesAndStaysOpen)
{
    const LinkCase& c = GetParam();
    VqMfc::Fun::WriteIniFileInfo(L"LoginInfo", L"Question", c.target,
                                 VqMfc::Fun::GetSysDataPath() + L"\\config\\config.ini");
    struct PressLink : mvplatform::CancellingUiDriver
    {
        void RunDialog(mvplatform::UiDialog& dialog) override
        {
            dialog.Press(IDC_BUTTON_INIT_QUESTION);
            stayedOpen = !dialog.IsEnded();
        }
        bool stayedOpen = false;
    } press;
    mvplatform::ScopedUiDriver scoped(press);
    CDialog_InitProject page;
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(press.stayedOpen);
    EXPECT_EQ(ShellLog().find(CString(c.target).ToUtf8()) != std::string::npos, c.opened) << ShellLog();
}

INSTANTIATE_TEST_SUITE_P(Targets, StartPageLink,
                         ::testing::Values(LinkCase{"WebPage", L"https://help.example/faq", true},
                                           LinkCase{"Program", L"C:\\Windows\\calc.exe", false},
                                           LinkCase{"LocalFile", L"file:///etc/passwd", false}),
                         mvtest::CaseName());

// The recent list on its own, in a window of the list's sample height.
class TextListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
        list.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 208, 169), &parent, 341);
    }
    CWnd parent;
    CTextList list;
};

TEST_F(TextListTest, RowsThatDoNotFitBelowTheHeaderAreLeftOut)
{
    CStringArray entries;
    for (int i = 0; i < 8; ++i)
        entries.Add(FormatString(L"工程%d;D:\\p%d\\p%d.mvp", i, i, i));
    list.SetItems(entries);
    ASSERT_NE(list.GetHeader(), nullptr);
    EXPECT_EQ(list.GetHeader()->strText, L"    最近打开的项目...");
    ASSERT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetItem(4)->strText, L"        工程4");
    EXPECT_EQ(list.GetItem(4)->strPath, L"D:\\p4\\p4.mvp");
}

TEST_F(TextListTest, AnEntryWithASemicolonIsNoRowButKeepsTheRowColours)
{
    CStringArray entries;
    entries.Add(L"甲;D:\\a.mvp");
    entries.Add(L"乙;丙;D:\\b.mvp");
    entries.Add(L"丁;D:\\d.mvp");
    list.SetItems(entries);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItem(0)->clrNormal, RGB(255, 249, 246));
    // The third entry is even: the colour of the first.
    EXPECT_EQ(list.GetItem(1)->strPath, L"D:\\d.mvp");
    EXPECT_EQ(list.GetItem(1)->clrNormal, RGB(255, 249, 246));
}

TEST_F(TextListTest, APointOnTheBoundaryOfTwoRowsHitsNeither)
{
    CStringArray entries;
    entries.Add(L"甲;D:\\a.mvp");
    entries.Add(L"乙;D:\\b.mvp");
    list.SetItems(entries);
    EXPECT_EQ(list.HitTest(CPoint(5, 30)), -1);
    EXPECT_EQ(list.HitTest(CPoint(5, 31)), 0);
    EXPECT_EQ(list.HitTest(CPoint(5, 55)), -1);
    EXPECT_EQ(list.HitTest(CPoint(5, 56)), 1);
    EXPECT_EQ(list.HitTest(CPoint(5, 81)), -1);
}

} // namespace
