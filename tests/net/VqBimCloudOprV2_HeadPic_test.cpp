// The user's head picture: downloaded from the address the cloud left in the login state, made into its
// two small JPEG pictures in an emptied folder, and nothing else left there.

#include "net/VqBimCloudOprV2.h"

#include "core/UIControl_Function.h"
#include "support/NetFixture.h"

#include "maker/Maker.h"
#include "maker/crypto/DataEncodeFun.h"
#include "win32/GdiPlus.h"

#include <fstream>
#include <memory>
#include <set>

namespace {

// Every test starts with a served head.png, the same bytes as head.exe, a text called note.png,
// and a picture folder holding leftovers. A later check that the folder holds two files, or none,
// therefore also proves that it was emptied first.
class HeadPicture : public mvtest::NetFixture
{
protected:
    HeadPicture()
    {
        // A wide red picture, 40 by 20: fitted into a square it leaves black bands above and below.
        std::filesystem::create_directories(Site() / "pic");
        Gdiplus::Bitmap picture(40, 20, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&picture);
        graphics.Clear(Gdiplus::Color(255, 220, 0, 0));
        picture.SavePng(CString::FromUtf8((Site() / "pic" / "head.png").string()));
        // The same PNG bytes under a program's extension, so a test can tell whether the address's
        // ending or the content decides that something is a picture.
        std::filesystem::copy_file(Site() / "pic" / "head.png", Site() / "pic" / "head.exe");
        // It exists on the site and ends in .png, so only its content can make it fail.
        WriteSite("pic/note.png", "this is no picture");
        // A picture of an earlier user, which the next one must not find.
        std::filesystem::create_directories(Folder() / "old");
        // One leftover sits in a subfolder and one loose beside it, so emptying the folder has to
        // reach below the top level. The subfolder must exist first because std::ofstream creates
        // no directories.
        WriteFile(Folder() / "old" / "stale.jpg");
        WriteFile(Folder() / "staleBig.jpg");
    }
    std::filesystem::path Folder() const { return SysData() / "CloudAccess" / "CloudFile" / "LibraryHeadPic"; }
    // Writes the address into the UIData.ini that GetUserPicPath reads its login state from. A
    // test that skips this call is the case of a user without a picture address.
    void SetPictureUrl(const std::string& url) const
    {
        VqMfc::Fun::WriteIniFileInfo(L"LoginFormUIData", L"UserPicUrl", CString::FromUtf8(url),
                                     CString::FromUtf8((SysData() / "CloudAccess" / "CloudFile" / "UIData.ini").string()));
    }
    // A set, because directory_iterator promises no order. Directories are listed too but not
    // entered, so a surviving "old" folder would show up as one extra name.
    std::set<std::string> FolderEntries() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Writes exactly three bytes without a line end; the size check in the last test of this
    // fixture depends on that. The temporary stream is flushed and closed at the end of the
    // statement.
    static void WriteFile(const std::filesystem::path& path) { std::ofstream(path) << "old"; }
};

struct PictureAddress
{
    const char* name;
    const char* path;
};

class HeadPictureAddresses : public HeadPicture, public testing::WithParamInterface<PictureAddress>
{
};

TEST_P(HeadPictureAddresses, MakeBothPicturesAndNothingElse)
{
    // The same string goes into the login state and into the digest below. Both must agree to the
    // last character, query included.
    const std::string url = Service().Url(GetParam().path);
    SetPictureUrl(url);
    CString big;
    CString small;
    ASSERT_EQ(CVqBimCloudOprV2::Instance()->GetUserPicPath(big, small), 1);
    // The file names come from the MD5 of the whole address, so head.png and head.png?v=2 give
    // different names for the same picture. "Samll" is the spelling the returned path uses and has
    // to be matched as it stands.
    const std::string digest = VQDataEncodeFun::VQMD5::GetMD5Text(CString::FromUtf8(url)).ToUtf8();
    // The returned paths are relative to the system data folder and use backslashes, while
    // Folder() gives the absolute place of the same files.
    EXPECT_EQ(big.ToUtf8(), "CloudAccess\\CloudFile\\LibraryHeadPic\\" + digest + "Big.jpg");
    EXPECT_EQ(small.ToUtf8(), "CloudAccess\\CloudFile\\LibraryHeadPic\\" + digest + "Samll.jpg");
    // The download is deleted once used, whatever its address called it.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{digest + "Big.jpg", digest + "Samll.jpg"}));

    // The 40 by 20 source fitted into 24 becomes 24 by 12 with bands of 6 rows, and fitted into 16
    // becomes 16 by 8 with bands of 4. Row 0 is then in the band and row side / 2, that is 12 or
    // 8, is inside the red.
    for (const auto& [file, side] : {std::pair{digest + "Big.jpg", 24u}, std::pair{digest + "Samll.jpg", 16u}}) {
        // FromFile hands back a new object that the caller must delete. A file that cannot be
        // decoded shows in its status, which is why the status is asserted before any size or
        // pixel is read.
        const std::unique_ptr<Gdiplus::Bitmap> made(Gdiplus::Bitmap::FromFile(CString::FromUtf8((Folder() / file).string())));
        ASSERT_EQ(made->GetLastStatus(), Gdiplus::Ok) << file;
        EXPECT_EQ(made->GetWidth(), side);
        EXPECT_EQ(made->GetHeight(), side);
        // Red across the middle, the cleared black above the fitted picture.
        Gdiplus::Color middle;
        Gdiplus::Color top;
        made->GetPixel(static_cast<INT>(side / 2), static_cast<INT>(side / 2), &middle);
        made->GetPixel(static_cast<INT>(side / 2), 0, &top);
        // Limits instead of exact values, since scaling and lossy JPEG shift the colours a little
        // from the source's red of 220.
        EXPECT_GT(middle.GetR(), 180) << file;
        EXPECT_LT(middle.GetG(), 60) << file;
        EXPECT_LT(top.GetR() + top.GetG() + top.GetB(), 90) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, HeadPictureAddresses,
                         testing::Values(PictureAddress{"Png", "/pic/head.png"},
                                         PictureAddress{"UpperCaseWithQuery", "/pic/head.png?v=2"},
                                         PictureAddress{"ProgramExtension", "/pic/head.exe"}),
                         [](const testing::TestParamInfo<PictureAddress>& info) { return std::string(info.param.name); });

struct Extension
{
    const char* name;
    const wchar_t* url;
    const wchar_t* extension;
};

// Needs no fixture: the extension is worked out from the text of the address alone, without
// service or files.
class HeadPictureExtensions : public testing::TestWithParam<Extension>
{
};

TEST_P(HeadPictureExtensions, AreOnlyPictureTypes)
{
    // A known picture extension comes back in lower case with its dot, so head.GIF gives .gif, and
    // a query after it is dropped. Anything else falls back to .jpg: "png:x" is no known
    // extension, and the dot in head?v=1.2 belongs to the query, not to the file name.
    EXPECT_EQ(CVqBimCloudOprV2::GetHeadPicExtension(GetParam().url), CString(GetParam().extension));
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HeadPictureExtensions,
    testing::Values(Extension{"Png", L"http://h/pic/head.png", L".png"},
                    Extension{"UpperCaseGif", L"http://h/pic/head.GIF", L".gif"},
                    Extension{"JpegWithQuery", L"http://h/pic/head.jpeg?v=2", L".jpeg"},
                    Extension{"Program", L"http://h/pic/head.exe", L".jpg"},
                    Extension{"StreamName", L"http://h/pic/head.png:x", L".jpg"},
                    Extension{"DotOnlyInTheQuery", L"http://h/pic/head?v=1.2", L".jpg"},
                    Extension{"LongExtension", L"http://h/pic/head.picture", L".jpg"}),
    [](const testing::TestParamInfo<Extension>& info) { return std::string(info.param.name); });

struct FailedPicture
{
    const char* name;
    const char* path; // null: no address in the login state
};

class HeadPictureFailures : public HeadPicture, public testing::WithParamInterface<FailedPicture>
{
};

TEST_P(HeadPictureFailures, LeaveAnEmptyFolder)
{
    if (GetParam().path)
        SetPictureUrl(Service().Url(GetParam().path));
    // Marker text, so that a failing call which still wrote to its output shows up.
    CString big = L"unchanged";
    CString small = L"unchanged";
    // The folder is expected empty in the NoAddress case too, so the old pictures have to go even
    // when there is nothing to download.
    EXPECT_EQ(CVqBimCloudOprV2::Instance()->GetUserPicPath(big, small), 0);
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_EQ(big, CString(L"unchanged"));
}

// "Truncated" names a picture that does exist on the site, so it is the cut transfer that fails
// there and not the lookup, as in "NotFound".
INSTANTIATE_TEST_SUITE_P(Answers, HeadPictureFailures,
                         testing::Values(FailedPicture{"NoAddress", nullptr}, FailedPicture{"NotFound", "/pic/none.png"},
                                         FailedPicture{"ServerError", "/status/500"},
                                         FailedPicture{"Truncated", "/truncated/pic/head.png"},
                                         FailedPicture{"NoPicture", "/pic/note.png"}),
                         [](const testing::TestParamInfo<FailedPicture>& info) { return std::string(info.param.name); });

TEST_F(HeadPicture, ADownloadReplacesAFileOnlyWhenItIsComplete)
{
    // The target lies directly in the system data folder because the closing loop lists that
    // folder for names starting with "~dl"; rfind with position 0 returns 0 exactly for such a
    // prefix.
    const std::filesystem::path target = SysData() / "kept.png";
    WriteFile(target);
    const CString file = CString::FromUtf8(target.string());
    // The cut transfer must leave the three old bytes in place, which rules out writing straight
    // into the target.
    EXPECT_EQ(CUIControl_Function::DownLoadFile(CString::FromUtf8(Service().Url("/truncated/pic/head.png")), file), 0);
    EXPECT_EQ(std::filesystem::file_size(target), 3u);
    // A file address is refused by its scheme, even where it names a file that exists on the
    // machine.
    EXPECT_EQ(CUIControl_Function::DownLoadFile(L"file:///etc/passwd", file), 0);
    EXPECT_EQ(CUIControl_Function::DownLoadFile(CString::FromUtf8(Service().Url("/pic/head.png")), file), 1);
    EXPECT_EQ(std::filesystem::file_size(target), std::filesystem::file_size(Site() / "pic" / "head.png"));
    // No partial download is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(SysData()))
        EXPECT_NE(entry.path().filename().string().rfind("~dl", 0), 0u) << entry.path();
}

} // namespace
