// mvplatform::FolderFiles: one listing of a folder answers, name by name, whether a file of that name is
// there, as a look at each file's attributes would.

#include "OsFixture.h"
#include "support/CaseName.h"

#include "win32/FolderFiles.h"
#include "win32/Windows.h"

#include <filesystem>
#include <string>

namespace {

using mvtest::OsFixture;

// One row of the table: what is put on disk, which name is asked for, and the one answer that both
// the listing and GetFileAttributesW have to give.
struct EntryCase
{
    const char* name;
    // What the folder holds under "pictures": "file", "folder", "link to file", "link to folder",
    // "broken link" or "folder and a file in another case" (the file's name in lower case) at `entry`;
    // nothing for an empty kind.
    const char* kind;
    const char* entry;
    // Goes to Contains as it stands and is appended to the folder's path for the attributes; it
    // may differ from `entry` in case, or be empty.
    const wchar_t* asked;
    bool expected;
};

class FolderFilesTest : public OsFixture, public ::testing::WithParamInterface<EntryCase>
{
protected:
    // Fills "pictures" for one row. The folder, "sub" and "target.png" are made for every kind, so
    // a kind that matches no branch, such as "", still leaves a folder with something in it.
    void Make(const std::string& kind, const std::string& entry)
    {
        const std::filesystem::path folder = Dir() / "pictures";
        std::filesystem::create_directories(folder / "sub");
        // The links below name their targets relatively, which resolves from the folder the link
        // lies in, so both targets have to be inside "pictures".
        WriteBytes((folder / "target.png").string(), "x");
        if (kind == "file")
            WriteBytes((folder / entry).string(), "x");
        else if (kind == "folder")
            std::filesystem::create_directory(folder / entry);
        else if (kind == "link to file")
            std::filesystem::create_symlink("target.png", folder / entry);
        else if (kind == "link to folder")
            std::filesystem::create_directory_symlink("sub", folder / entry);
        else if (kind == "broken link")
            std::filesystem::create_symlink("gone.png", folder / entry);
        else if (kind == "folder and a file in another case") {
            // Needs a file system that tells case apart: folder "A.png" and file "a.png" stand
            // side by side. An entry without an upper-case letter would give both the same name.
            std::filesystem::create_directory(folder / entry);
            WriteBytes((folder / CString::FromUtf8(entry).MakeLower().ToUtf8()).string(), "x");
        }
    }
};

TEST_P(FolderFilesTest, AnswersAsTheFileAttributesDo)
{
    const EntryCase& c = GetParam();
    // The entries are on disk before FolderFiles is built, so its listing cannot miss them.
    Make(c.kind, c.entry);
    const mvplatform::FolderFiles files(Win("pictures"));
    EXPECT_EQ(files.Contains(c.asked), c.expected);
    // For the empty name the path ends in the backslash and names the folder itself, so the answer
    // there is false too.
    const DWORD attributes = GetFileAttributesW(Win("pictures") + L"\\" + c.asked);
    EXPECT_EQ(attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY), c.expected);
}

// With two spellings on disk an exact match wins: "a.png" is the file, "A.png" the folder. "a.PNG"
// matches neither exactly and gets "A.png", since 'A' sorts before 'a'; that is the folder, hence
// false.
INSTANTIATE_TEST_SUITE_P(
    Entries, FolderFilesTest,
    ::testing::Values(EntryCase{"file", "file", "a.png", L"a.png", true},
                      EntryCase{"file in another case", "file", "Family.PNG", L"family.png", true},
                      EntryCase{"chinese name", "file", "梁.png", L"梁.png", true},
                      EntryCase{"missing", "", "", L"a.png", false},
                      EntryCase{"folder", "folder", "a.png", L"a.png", false},
                      EntryCase{"folder in another case", "folder", "A.png", L"a.PNG", false},
                      EntryCase{"link to a file", "link to file", "a.png", L"a.png", true},
                      EntryCase{"link to a folder", "link to folder", "a.png", L"a.png", false},
                      EntryCase{"broken link", "broken link", "a.png", L"a.png", false},
                      EntryCase{"empty name", "file", "a.png", L"", false},
                      EntryCase{"the file of two spellings", "folder and a file in another case", "A.png", L"a.png",
                                true},
                      EntryCase{"the folder of two spellings", "folder and a file in another case", "A.png",
                                L"A.png", false},
                      EntryCase{"a third spelling takes the first in name order", "folder and a file in another case",
                                "A.png", L"a.PNG", false}),
    mvtest::CaseName());

class FolderListingTest : public OsFixture
{
};

TEST_F(FolderListingTest, AFileAddedAfterTheListingIsFound)
{
    std::filesystem::create_directories(Dir() / "pictures");
    mvplatform::FolderFiles files(Win("pictures"));
    // Asked before the file is written, so the answer can only turn to true through what follows.
    EXPECT_FALSE(files.Contains(L"new.png"));
    WriteBytes(Posix("pictures/new.png"), "x");
    files.Add(L"new.png");
    EXPECT_TRUE(files.Contains(L"new.png"));
    // An added name is matched without regard to case, just as a listed one is.
    EXPECT_TRUE(files.Contains(L"NEW.png"));
}

// "nowhere" is never created; building the listing must still succeed and answer false.
TEST_F(FolderListingTest, AMissingFolderHoldsNothing)
{
    const mvplatform::FolderFiles files(Win("nowhere"));
    EXPECT_FALSE(files.Contains(L"a.png"));
}

} // namespace
