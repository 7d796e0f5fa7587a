/*
 * Checks the recent-projects list kept under [History] in VQCAD_Boot.ini, where key 0 is the
 * newest entry and at most ten are kept. A test writes the ini file itself, calls AddRecentProject
 * or ReadRecentProjects, then reads the keys back through History() or looks at the arrays it got.
 * The last suite runs endless adds, has them cut off at several moments and checks that the
 * surviving list is still whole.
 */
#include "core/RecentProjects.h"

#include "CoreFixture.h"
#include "maker/base/VqMfcFun.h"
#include "maker/context/ProjectVar.h"

#include "support/KillMoment.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

class RecentProjectsTest : public CoreFolderTest
{
protected:
    // Writes [History] with the given keys (key -> value) as the launcher would.
    void WriteHistory(const std::map<int, std::string>& entries)
    {
        std::ostringstream text;
        text << "[Run]\nNeedQuit=0\n[History]\n";
        // The map is ordered, so keys are written ascending whatever order a test lists them in,
        // and a key left out becomes a gap in the section.
        for (const auto& [key, value] : entries)
            text << key << "=" << value << "\n";
        WriteSysDataFile("VQCAD_Boot.ini", text.str());
    }

    // Key -> value of every present key "0".."12" of [History].
    std::map<int, CString> History()
    {
        std::map<int, CString> entries;
        // Probing goes past the ten keys of a full list, so a stray key 10 shows up as an extra
        // entry and breaks the map comparison.
        for (int i = 0; i <= 12; ++i) {
            CString value;
            CString key;
            key.Format(L"%d", i);
            if (VqMfc::Fun::ReadIniFileInfo(L"History", key, value, BootIni()))
                entries[i] = value;
        }
        return entries;
    }

    // A main file that exists, under the system-data folder.
    CString MakeProject(const std::string& name)
    {
        WriteSysDataFile("projects/" + name + "/Main.mvp", "[Project]\n");
        // The file is created with forward slashes, while the returned path has the backslash form
        // that the list stores.
        return SysData() + L"\\projects\\" + CString::FromUtf8(name) + L"\\Main.mvp";
    }
};

std::map<int, std::string> FullList()
{
    std::map<int, std::string> list;
    for (int i = 0; i < 10; ++i)
        list[i] = "p" + std::to_string(i);
    return list;
}

// Adding looks the path up without regard to case and stores it in lower case. With "P3" on a full
// list, p3 leaves key 3 for key 0 and p0 to p2 shift to keys 1 to 3; keys 4 to 9 lie beyond the
// vacated place and keep their values. An unknown path shifts everything, so p9 falls off the end.
TEST_F(RecentProjectsTest, AddMovesAndDropsEntriesByTheTable)
{
    struct Case
    {
        const char* name;
        std::map<int, std::string> before;
        const wchar_t* added;
        std::map<int, std::wstring> after;
    };
    const Case cases[] = {
        {"key 3 in other letter case moves to 0, 0-2 move down, 4-9 stay",
         FullList(),
         L"P3",
         {{0, L"p3"},
          {1, L"p0"},
          {2, L"p1"},
          {3, L"p2"},
          {4, L"p4"},
          {5, L"p5"},
          {6, L"p6"},
          {7, L"p7"},
          {8, L"p8"},
          {9, L"p9"}}},
        {"a new path on a full list drops key 9 and writes no key 10",
         FullList(),
         L"NEW",
         {{0, L"new"},
          {1, L"p0"},
          {2, L"p1"},
          {3, L"p2"},
          {4, L"p3"},
          {5, L"p4"},
          {6, L"p5"},
          {7, L"p6"},
          {8, L"p7"},
          {9, L"p8"}}},
        {"the last entry moves to the top",
         FullList(),
         L"p9",
         {{0, L"p9"},
          {1, L"p0"},
          {2, L"p1"},
          {3, L"p2"},
          {4, L"p3"},
          {5, L"p4"},
          {6, L"p5"},
          {7, L"p6"},
          {8, L"p7"},
          {9, L"p8"}}},
        {"the path under 0 changes nothing", {{0, "p0"}, {1, "p1"}}, L"P0", {{0, L"p0"}, {1, L"p1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteHistory(c.before);
        // The result is 1 for the last case too, where the path is already on top and nothing
        // moves.
        EXPECT_EQ(AddRecentProject(c.added), 1);
        std::map<int, CString> expected;
        for (const auto& [key, value] : c.after)
            expected[key] = value.c_str();
        // Whole maps are compared, so a missing or surplus key fails as well as a wrong value.
        EXPECT_EQ(History(), expected);
    }
}

TEST_F(RecentProjectsTest, AddingTheTopPathLeavesTheFileUntouched)
{
    WriteHistory({{0, "p0"}, {1, "p1"}});
    std::ifstream before(SysDataPath() / "VQCAD_Boot.ini");
    // Raw text is compared because History() would not notice a change in [Run] or in the layout
    // of the file.
    const std::string original((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    AddRecentProject(L"P0");
    std::ifstream after(SysDataPath() / "VQCAD_Boot.ini");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()),
              original);
}

TEST_F(RecentProjectsTest, AddToAMissingFileStartsTheList)
{
    // No WriteHistory call comes before this add. The path lands under key 0 with its drive letter
    // lower-cased too.
    EXPECT_EQ(AddRecentProject(L"C:\\Work\\A.mvp"), 1);
    EXPECT_EQ(History()[0], CString(L"c:\\work\\a.mvp"));
}

TEST_F(RecentProjectsTest, ReadStopsAtTheFirstMissingKeyAndSkipsMissingFiles)
{
    const CString a = MakeProject("A");
    const CString b = MakeProject("B");
    const CString c = MakeProject("C");
    // Key 1 names a file that does not exist, so it is passed over and reading goes on to key 2.
    // Key 3 is absent, which ends the reading before C under key 4.
    WriteHistory({{0, a.ToUtf8()}, {1, "/nowhere/gone.mvp"}, {2, b.ToUtf8()}, {4, c.ToUtf8()}});
    CStringArray names;
    CStringArray paths;
    // The arrays start with one element to show that reading appends: the three paths expected
    // below are "kept", A and B.
    names.Add(L"kept");
    paths.Add(L"kept");
    EXPECT_EQ(ReadRecentProjects(names, paths), 1);
    ASSERT_EQ(paths.GetSize(), 3);
    EXPECT_EQ(paths[1], a);
    EXPECT_EQ(paths[2], b);
    EXPECT_EQ(names[1], CString(L"Main.mvp"));
    // Passing over a missing file must not delete its entry from the ini file.
    EXPECT_EQ(History()[1], CString(L"/nowhere/gone.mvp"));
}

TEST_F(RecentProjectsTest, ReadFindsLowerCasedPathsAndExpandsAppPath)
{
    MakeProject("Lower");
    // The folder on disk is "Lower" and the file "Main.mvp", yet the lower-case entry has to be
    // found. The result keeps the spelling of the entry; only <AppPath> is replaced.
    WriteHistory({{0, "<AppPath>\\projects\\lower\\main.mvp"}});
    CStringArray names;
    CStringArray paths;
    ReadRecentProjects(names, paths);
    ASSERT_EQ(paths.GetSize(), 1);
    EXPECT_EQ(paths[0], SysData() + L"\\projects\\lower\\main.mvp");
    EXPECT_EQ(names[0], CString(L"main.mvp"));
}

TEST_F(RecentProjectsTest, RunMode4SkipsCloudAccessProjectsAndShowsWholePaths)
{
    const CString plain = MakeProject("Plain");
    WriteSysDataFile("CloudAccess/W/Main.mvp", "");
    // The folder is created as CloudAccess but listed as cloudaccess, so run mode 4 has to
    // recognise it regardless of case. Mode 0 lists both projects by file name; mode 4 leaves only
    // the plain one, named by its whole path.
    const CString cloud = SysData() + L"\\cloudaccess\\W\\Main.mvp";
    WriteHistory({{0, cloud.ToUtf8()}, {1, plain.ToUtf8()}});
    struct Case
    {
        int runMode;
        std::vector<CString> names;
    };
    const Case cases[] = {{0, {L"Main.mvp", L"Main.mvp"}}, {4, {plain}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runMode);
        // The run mode is static state of CProjectVar, so it is set before every read.
        CProjectVar::SetRunMode(c.runMode);
        CStringArray names;
        CStringArray paths;
        ReadRecentProjects(names, paths);
        ASSERT_EQ(names.GetSize(), static_cast<int>(c.names.size()));
        for (int i = 0; i < names.GetSize(); ++i)
            EXPECT_EQ(names[i], c.names[static_cast<size_t>(i)]);
    }
}

// The launcher reads the list whenever it starts, so an add cut short must leave a list it can show: the
// one before the add or the one after, never one with an entry twice or a gap.
class RecentListKilled : public RecentProjectsTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(RecentListKilled, ListsTheNewestProjectsEachOnce)
{
    std::map<int, std::string> newestFirst;
    // Key 0 gets p9 and key 9 gets p0, as if p0 to p9 had been added in turn. The loop below
    // continues the numbering with p10.
    for (int key = 0; key < 10; ++key)
        newestFirst[key] = "p" + std::to_string(9 - key);
    WriteHistory(newestFirst);
    mvtest::KillWhileRunning(
        [](const std::function<void()>& ready) {
            ready();
            // The loop has no exit of its own; it runs until KillWhileRunning cuts it off.
            for (int added = 10;; ++added)
                AddRecentProject(CString::FromUtf8("p" + std::to_string(added)));
        },
        GetParam());
    // A fatal failure inside KillWhileRunning returns from that helper only, so it has to be
    // checked here before the list is judged.
    if (HasFatalFailure())
        return;
    const std::map<int, CString> list = History();
    ASSERT_EQ(list.size(), 10u);
    ASSERT_EQ(list.count(0), 1u);
    // Every other value follows from the newest: if key 0 holds p37, key 1 must hold p36 and key 9
    // p28. An add stopped halfway through shifting would repeat or skip a number and miss this
    // sequence.
    const int newest = std::stoi(list.at(0).Mid(1).ToUtf8());
    for (const auto& [key, value] : list)
        EXPECT_EQ(value, CString::FromUtf8("p" + std::to_string(newest - key))) << "key " << key;
}

INSTANTIATE_TEST_SUITE_P(KillMoments, RecentListKilled, ::testing::Values(0, 2000, 10000, 40000),
                         mvtest::KillMomentName);

} // namespace
