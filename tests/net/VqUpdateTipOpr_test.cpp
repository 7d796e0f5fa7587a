/*
 * Drives CVqUpdateTipOpr through downloading a tip file from the local service, comparing its
 * version with the running one, showing it in a dialog and closing that dialog again. A typical
 * test writes tip.ini to the site, calls Offer to point the configuration at it and then calls
 * CheckTip, which gives 1 when a tip is shown and 0 otherwise. The last good download is kept as
 * Temp/UpdateTip.ini, which KeptTip reads and KeepTip prepares. Switching tips off is stored in
 * the configuration, where the next CheckTip finds it. The operator is one instance for the whole
 * process, so the fixture releases its dialog after each test.
 */
#include "net/VqUpdateTipOpr.h"

#include "net/DlgVqUpdateTip.h"
#include "support/NetFixture.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <fstream>
#include <sstream>

namespace {

// Builds the same bytes that the kept copy is later compared with, so any change to the line ends
// here has to survive the download unchanged. The "##" in content marks a line break for the
// dialog.
std::string TipFile(const std::string& version, const std::string& url = "http://127.0.0.1/notes.html")
{
    return "[UpdateTip]\nversion=" + version + "\ncontent=第一行##第二行\nurl=" + url + "\n";
}

class UpdateTipTest : public mvtest::NetFixture
{
protected:
    // Runs before the base fixture is torn down, so the dialog is gone before the environment it
    // was created in.
    ~UpdateTipTest() override { CVqUpdateTipOpr::Instance()->ReleaseDlg(); }

    // Tips on, downloaded from that path of the service.
    void Offer(const std::string& path)
    {
        SetConfig(L"UpdateTip", L"Tip", L"1");
        // "DwonUrl" is the key as the program reads it; under any other spelling the address would
        // not be found.
        SetConfig(L"UpdateTip", L"DwonUrl", CString::FromUtf8(Service().Url(path)));
    }
    // Gives an empty text when the file is missing, so a comparison with a tip simply fails
    // instead of throwing.
    std::string KeptTip() const
    {
        std::ifstream in((App() / "Temp" / "UpdateTip.ini").string());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void KeepTip(const std::string& content) const
    {
        std::filesystem::create_directories(App() / "Temp");
        std::ofstream(App() / "Temp" / "UpdateTip.ini") << content;
    }
    CVqUpdateTipOpr* Tip() const { return CVqUpdateTipOpr::Instance(); }
};

struct TipVersion
{
    const char* name;
    const char* version;
    bool shown;
};

class UpdateTipVersions : public UpdateTipTest, public testing::WithParamInterface<TipVersion>
{
};

// The sample system data runs version 1.0.0.0.
TEST_P(UpdateTipVersions, ShowsTheTipOnlyForANewerFourPartVersion)
{
    WriteSite("tip.ini", TipFile(GetParam().version));
    Offer("/tip.ini");
    EXPECT_EQ(Tip()->CheckTip(), GetParam().shown ? 1 : 0);
    EXPECT_EQ(Tip()->HasTipDialog(), GetParam().shown);
    // The file is kept whatever its version says, even for "new!": being a proper tip file and
    // being newer are decided separately.
    EXPECT_EQ(KeptTip(), TipFile(GetParam().version));
}

INSTANTIATE_TEST_SUITE_P(Versions, UpdateTipVersions,
                         testing::Values(TipVersion{"Equal", "1.0.0.0", false},
                                         TipVersion{"ThirdPartHigher", "1.0.1.0", true},
                                         TipVersion{"FourthPartHigher", "1.0.0.1", true},
                                         TipVersion{"Older", "0.9.9.9", false},
                                         TipVersion{"ThreePartsNeverNewer", "2.0.0", false},
                                         TipVersion{"Garbage", "new!", false}),
                         [](const testing::TestParamInfo<TipVersion>& info) { return std::string(info.param.name); });

TEST_F(UpdateTipTest, TheTipShowsItsLinesAtTheBottomRight)
{
    WriteSite("tip.ini", TipFile("1.0.0.1"));
    Offer("/tip.ini");
    ASSERT_EQ(Tip()->CheckTip(), 1);
    CDlgVqUpdateTip* dialog = Tip()->GetTipDialog();
    CString text;
    dialog->GetDlgItemText(IDC_STATIC_TIP_TEXT, text);
    // The "##" of the file has become a carriage return and line feed, the line break that Windows
    // text controls understand.
    EXPECT_EQ(text, CString(L"第一行\r\n第二行"));
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_TRUE(GetWindowLong(dialog->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(UpdateTipTest, ASecondTipTakesThePlaceOfTheFirst)
{
    WriteSite("tip.ini", TipFile("1.0.0.1"));
    Offer("/tip.ini");
    ASSERT_EQ(Tip()->CheckTip(), 1);
    // The window handle is kept, not the dialog pointer, because the second check replaces the
    // dialog. IsWindow may be asked about a handle whose window is gone.
    const HWND first = Tip()->GetTipDialog()->GetSafeHwnd();
    // The same version is shown again: having been seen once does not hold a tip back.
    ASSERT_EQ(Tip()->CheckTip(), 1);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(Tip()->GetTipDialog()->GetSafeHwnd()));
}

struct BrokenDownload
{
    const char* name;
    const char* path;
};

class UpdateTipBrokenDownloads : public UpdateTipTest, public testing::WithParamInterface<BrokenDownload>
{
};

// None of these answers is a tip file: the last good one stays and nothing is shown.
TEST_P(UpdateTipBrokenDownloads, KeepTheLastGoodTip)
{
    // The kept tip equals the running version and the one on the site is newer. If a bad answer
    // were taken for a tip file, the kept text would change, and a newer version in it would open
    // the dialog.
    KeepTip(TipFile("1.0.0.0"));
    WriteSite("tip.ini", TipFile("1.0.0.7"));
    Offer(GetParam().path);
    EXPECT_EQ(Tip()->CheckTip(), 0);
    EXPECT_FALSE(Tip()->HasTipDialog());
    EXPECT_EQ(KeptTip(), TipFile("1.0.0.0"));
    // A failed download must not leave its archive in the Temp folder either.
    EXPECT_FALSE(std::filesystem::exists(App() / "Temp" / "UpdateTip.zip"));
}

// Only "Truncated" asks for the tip that is really on the site, so there the incomplete transfer
// has to be noticed and not a missing file.
INSTANTIATE_TEST_SUITE_P(Answers, UpdateTipBrokenDownloads,
                         testing::Values(BrokenDownload{"ErrorPage", "/doctype"},
                                         BrokenDownload{"NotFound", "/status/404"},
                                         BrokenDownload{"ServerError", "/status/500"},
                                         BrokenDownload{"Truncated", "/truncated/tip.ini"}),
                         [](const testing::TestParamInfo<BrokenDownload>& info) { return std::string(info.param.name); });

TEST_F(UpdateTipTest, AServerThatIsDownShowsNothing)
{
    WriteSite("tip.ini", TipFile("1.0.0.1"));
    Offer("/tip.ini");
    // The service is stopped after its address has been stored, so CheckTip meets a well-formed
    // address at which nothing answers.
    Service().Stop();
    EXPECT_EQ(Tip()->CheckTip(), 0);
    EXPECT_FALSE(Tip()->HasTipDialog());
}

TEST_F(UpdateTipTest, TipsSwitchedOffOrWithoutAddressDownloadNothing)
{
    WriteSite("tip.ini", TipFile("1.0.0.1"));
    Offer("/tip.ini");
    // Offer switched tips on and set an address; each half now takes away one of the two and
    // leaves the other in place. The check for the file at the end covers both halves, since a
    // download in either would have left it there.
    SetConfig(L"UpdateTip", L"Tip", L"0");
    EXPECT_EQ(Tip()->CheckTip(), 0);
    SetConfig(L"UpdateTip", L"Tip", L"1");
    SetConfig(L"UpdateTip", L"DwonUrl", L"");
    EXPECT_EQ(Tip()->CheckTip(), 0);
    EXPECT_FALSE(std::filesystem::exists(App() / "Temp" / "UpdateTip.ini"));
}

struct Closing
{
    const char* name;
    bool details; // "详情" rather than the close box
};

class UpdateTipClosing : public UpdateTipTest, public testing::WithParamInterface<Closing>
{
};

TEST_P(UpdateTipClosing, NoMoreTipsIsKeptAndTheNextCheckShowsNothing)
{
    WriteSite("tip.ini", TipFile("1.0.0.1"));
    Offer("/tip.ini");
    ASSERT_EQ(Tip()->CheckTip(), 1);
    // The pointer is used again after the dialog was closed, so closing may hide the window but
    // must not delete the object.
    CDlgVqUpdateTip* dialog = Tip()->GetTipDialog();
    // Has to be ticked before closing, since closing is what stores the choice.
    dialog->CheckDlgButton(IDC_CHECK_TIP_NOMORE, BST_CHECKED);
    if (GetParam().details)
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    else
        dialog->SendMessage(WM_CLOSE, 0, 0);
    mvplatform::PumpMessages(); // the close box's cancel is posted
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_EQ(VqConfig::Instance()->GetValue(L"UpdateTip", L"Tip"), CString(L"0"));
    // The newer tip is still on offer, so only the stored "0" can hold it back.
    EXPECT_EQ(Tip()->CheckTip(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, UpdateTipClosing, testing::Values(Closing{"Details", true}, Closing{"CloseBox", false}),
                         [](const testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

struct Link
{
    const char* name;
    const char* url;
    bool opened;
};

class UpdateTipLinks : public UpdateTipTest, public testing::WithParamInterface<Link>
{
};

TEST_P(UpdateTipLinks, DetailsOpenOnlyWebPages)
{
    WriteSite("tip.ini", TipFile("1.0.0.1", GetParam().url));
    Offer("/tip.ini");
    ASSERT_EQ(Tip()->CheckTip(), 1);
    Tip()->GetTipDialog()->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // The address must appear in the log of shell calls exactly when it may be opened; the log is
    // printed if that does not hold.
    EXPECT_EQ(ShellLog().find(GetParam().url) != std::string::npos, GetParam().opened) << ShellLog();
    // The box was not ticked here, so opening the details must leave tips switched on.
    EXPECT_EQ(VqConfig::Instance()->GetValue(L"UpdateTip", L"Tip"), CString(L"1"));
}

// The start of the address decides: http and https go to the shell, while a drive path, a file
// address and a network share do not.
INSTANTIATE_TEST_SUITE_P(Urls, UpdateTipLinks,
                         testing::Values(Link{"Http", "http://127.0.0.1/notes.html", true},
                                         Link{"Https", "https://news.example/v1", true},
                                         Link{"LocalProgram", "C:\\Windows\\calc.exe", false},
                                         Link{"FileUrl", "file:///etc/passwd", false},
                                         Link{"UncPath", "\\\\server\\share\\run.exe", false}),
                         [](const testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

TEST(UpdateTipParseVersion, NeedsExactlyFourParts)
{
    int numbers[4] = {9, 9, 9, 9};
    CVqUpdateTipOpr::ParseVersion(L"1.2.3", numbers);
    EXPECT_EQ(numbers[0], 9);
    CVqUpdateTipOpr::ParseVersion(L"1.2.3.4", numbers);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[3], 4);
    CVqUpdateTipOpr::ParseVersion(L"", numbers);
    EXPECT_EQ(numbers[3], 4);
}

} // namespace
