/*
 * Pins the path rules of ProjectFolder with tables of spelled paths: which path is the folder or
 * lies in it, how separators are normalised, which extension is cut and which names are bare. The
 * functions get only strings and the tests create no files, so each row stands alone and a new
 * rule needs just a new row.
 */
#include "project/ProjectFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One path compared with one folder. In this table same and inside are never both true: a folder
// does not count as lying inside itself.
struct PlaceCase
{
    const char* name;
    const wchar_t* path;
    const wchar_t* folder;
    bool same;
    bool inside;
};

class ProjectFolderPlace : public testing::TestWithParam<PlaceCase>
{
};

TEST_P(ProjectFolderPlace, ComparesAsTheFileSystemDoes)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(ProjectFolder::IsSame(c.path, c.folder), c.same);
    EXPECT_EQ(ProjectFolder::IsInside(c.path, c.folder), c.inside);
    // The combined check is derived from the two columns, so it cannot drift from the separate
    // answers.
    EXPECT_EQ(ProjectFolder::IsSameOrInside(c.path, c.folder), c.same || c.inside);
}

// Rows cover letter case, separators, dots and boundaries. For example "/w/proj/../proj2.zip"
// resolves to "/w/proj2.zip", which shares its first letters with "/w/proj" but is outside, while
// "/w/proj/../PROJ/x.zip" comes back in. An empty path or folder matches nothing. Going above a
// root stays at the root, so "/../w/proj" is "/w/proj".
INSTANTIATE_TEST_SUITE_P(
    Paths, ProjectFolderPlace,
    testing::Values(PlaceCase{"OtherCase", L"/w/Proj", L"/w/proj", true, false},
                    PlaceCase{"TrailingBackslash", L"/w/proj\\", L"/w/proj", true, false},
                    PlaceCase{"OtherSeparators", L"\\w\\proj", L"/w//proj/", true, false},
                    PlaceCase{"Child", L"/w/proj/x", L"/w/proj", false, true},
                    PlaceCase{"DeepChildInOtherCase", L"/w/PROJ\\sub\\x.zip", L"/w/proj", false, true},
                    // A sibling that only starts with the same letters is outside.
                    PlaceCase{"SiblingWithTheSameStart", L"/w/proj2", L"/w/proj", false, false},
                    PlaceCase{"ArchiveBeside", L"/w/proj.zip", L"/w/proj", false, false},
                    PlaceCase{"Parent", L"/w", L"/w/proj", false, false},
                    PlaceCase{"EmptyPath", L"", L"/w/proj", false, false},
                    PlaceCase{"EmptyFolder", L"/w/proj", L"", false, false},
                    // "." and ".." are resolved before the paths are compared.
                    PlaceCase{"SiblingThroughTheFolder", L"/w/proj/../proj2.zip", L"/w/proj", false, false},
                    PlaceCase{"SiblingFolderThroughTheFolder", L"/w/proj/../proj2", L"/w/proj", false, false},
                    PlaceCase{"BackIntoTheFolder", L"/w/proj/../PROJ/x.zip", L"/w/proj", false, true},
                    PlaceCase{"TheFolderThroughItsParent", L"/w/x/../proj", L"/w/proj", true, false},
                    PlaceCase{"CurrentFolderComponents", L"/w/./proj/./sub", L"/w/proj/.", false, true},
                    PlaceCase{"FolderGivenWithDots", L"/w/proj/sub", L"/w/x/../proj", false, true},
                    PlaceCase{"AboveTheRootIsTheRoot", L"/../w/proj", L"/w/proj", true, false},
                    PlaceCase{"AboveADriveRoot", L"C:\\..\\w\\proj\\x", L"c:/w/proj/", false, true},
                    PlaceCase{"BelowTheRoot", L"/w", L"/", false, true}),
    mvtest::CaseName{});

// A path as given and the spelling expected for it; the expected text is also fed back in as
// input.
struct FormCase
{
    const char* name;
    const wchar_t* given;
    const wchar_t* expected;
};

class ProjectFolderForm : public testing::TestWithParam<FormCase>
{
};

// Checks the conversion twice, because callers may pass a path that was converted before: a second
// pass must neither double nor drop a separator.
TEST_P(ProjectFolderForm, SpellsEveryPathWithBackslashes)
{
    const FormCase& c = GetParam();
    EXPECT_EQ(ProjectFolder::ToBackslashForm(c.given), c.expected);
    // A path already in the form stays as it is.
    EXPECT_EQ(ProjectFolder::ToBackslashForm(c.expected), c.expected);
}

// Runs of separators shrink to one, so "/tmp//x\/y" becomes "\tmp\x\y", except for the leading
// pair of a network path. A trailing separator is kept, and neither letter case nor a bare name is
// altered.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProjectFolderForm,
    testing::Values(FormCase{"Slashes", L"/tmp/x/projects/tour.mvp", L"\\tmp\\x\\projects\\tour.mvp"},
                    FormCase{"Backslashes", L"\\tmp\\x\\Tour.mvp", L"\\tmp\\x\\Tour.mvp"},
                    FormCase{"Mixed", L"/tmp/x/projects\\tour", L"\\tmp\\x\\projects\\tour"},
                    FormCase{"DoubledSeparators", L"/tmp//x\\/y", L"\\tmp\\x\\y"},
                    FormCase{"DriveAndTrailingSlash", L"D:/Work/New.proj/", L"D:\\Work\\New.proj\\"},
                    // The leading pair of a network path stays a pair.
                    FormCase{"NetworkPath", L"//server/share", L"\\\\server\\share"},
                    FormCase{"NameOnly", L"tour.mvp", L"tour.mvp"}, FormCase{"Empty", L"", L""}),
    mvtest::CaseName{});

struct StripCase
{
    const char* name;
    const wchar_t* path;
    const wchar_t* stripped;
};

class ProjectFolderStrip : public testing::TestWithParam<StripCase>
{
};

// Looking for the last dot in the whole path would cut "D:\my.proj\new" to "D:\my"; the search has
// to stay behind the last separator.
TEST_P(ProjectFolderStrip, RemovesOnlyTheLastComponentsExtension)
{
    EXPECT_EQ(ProjectFolder::StripLastExtension(GetParam().path), CString(GetParam().stripped));
}

// Only one extension goes, so "new.a.b" becomes "new.a". A name that begins with its only dot,
// such as ".hidden", has no extension and stays whole.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProjectFolderStrip,
    testing::Values(StripCase{"Extension", L"D:\\work\\new.ext", L"D:\\work\\new"},
                    StripCase{"DotInAFolderOnly", L"D:\\my.proj\\new", L"D:\\my.proj\\new"},
                    StripCase{"TwoExtensions", L"D:\\my.proj\\new.a.b", L"D:\\my.proj\\new.a"},
                    StripCase{"DotInAFolderAndAnExtension", L"/w/a.b/c.zip", L"/w/a.b/c"},
                    StripCase{"NoExtension", L"/w/plain", L"/w/plain"},
                    StripCase{"HiddenName", L"/w/.hidden", L"/w/.hidden"}),
    mvtest::CaseName{});

struct NameCase
{
    const char* name;
    const wchar_t* file;
    bool plain;
};

class ProjectFolderName : public testing::TestWithParam<NameCase>
{
};

// A name passes only if joining it to a folder cannot lead anywhere else.
TEST_P(ProjectFolderName, AcceptsOnlyBareFileNames)
{
    EXPECT_EQ(ProjectFolder::IsPlainFileName(GetParam().file), GetParam().plain);
}

// "C:x.dwg" has no separator yet names a drive, so looking for slashes alone would let it through.
// "." and ".." are folders and an empty name is no file, so these are refused too.
INSTANTIATE_TEST_SUITE_P(Names, ProjectFolderName,
                         testing::Values(NameCase{"Plain", L"1F.dwg", true},
                                         NameCase{"Chinese", L"地下室.Dwg", true},
                                         NameCase{"ParentWithBackslash", L"..\\x.dwg", false},
                                         NameCase{"ParentWithSlash", L"../x.dwg", false},
                                         NameCase{"SubFolder", L"sub/x.dwg", false},
                                         NameCase{"DriveRelative", L"C:x.dwg", false},
                                         NameCase{"DotDot", L"..", false}, NameCase{"Dot", L".", false},
                                         NameCase{"Empty", L"", false}),
                         mvtest::CaseName{});

} // namespace
