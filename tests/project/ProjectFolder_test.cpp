#include "project/ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase
{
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
    EXPECT_EQ(ProjectFolder::IsSameOrInside(c.path, c.folder), c.same || c.inside);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectFolderPlace,
                         testing::Values(PlaceCase{L"/w/Proj", L"/w/proj", true, false},
                                         PlaceCase{L"/w/proj\\", L"/w/proj", true, false},
                                         PlaceCase{L"\\w\\proj", L"/w//proj/", true, false},
                                         PlaceCase{L"/w/proj/x", L"/w/proj", false, true},
                                         PlaceCase{L"/w/PROJ\\sub\\x.zip", L"/w/proj", false, true},
                                         // A sibling that only starts with the same letters is outside.
                                         PlaceCase{L"/w/proj2", L"/w/proj", false, false},
                                         PlaceCase{L"/w/proj.zip", L"/w/proj", false, false},
                                         PlaceCase{L"/w", L"/w/proj", false, false},
                                         PlaceCase{L"", L"/w/proj", false, false},
                                         PlaceCase{L"/w/proj", L"", false, false}));

struct FormCase
{
    const wchar_t* given;
    const wchar_t* expected;
};

class ProjectFolderForm : public testing::TestWithParam<FormCase>
{
};

TEST_P(ProjectFolderForm, SpellsEveryPathWithBackslashes)
{
    const FormCase& c = GetParam();
    EXPECT_EQ(ProjectFolder::ToBackslashForm(c.given), c.expected);
    // A path already in the form stays as it is.
    EXPECT_EQ(ProjectFolder::ToBackslashForm(c.expected), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectFolderForm,
                         testing::Values(FormCase{L"/tmp/x/projects/tour.mvp",
                                                  L"\\tmp\\x\\projects\\tour.mvp"},
                                         FormCase{L"\\tmp\\x\\Tour.mvp", L"\\tmp\\x\\Tour.mvp"},
                                         FormCase{L"/tmp/x/projects\\tour", L"\\tmp\\x\\projects\\tour"},
                                         FormCase{L"/tmp//x\\/y", L"\\tmp\\x\\y"},
                                         FormCase{L"D:/Work/New.proj/", L"D:\\Work\\New.proj\\"},
                                         // The leading pair of a network path stays a pair.
                                         FormCase{L"//server/share", L"\\\\server\\share"},
                                         FormCase{L"tour.mvp", L"tour.mvp"}, FormCase{L"", L""}));

struct StripCase
{
    const wchar_t* path;
    const wchar_t* stripped;
};

class ProjectFolderStrip : public testing::TestWithParam<StripCase>
{
};

TEST_P(ProjectFolderStrip, RemovesOnlyTheLastComponentsExtension)
{
    EXPECT_EQ(ProjectFolder::StripLastExtension(GetParam().path), CString(GetParam().stripped));
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectFolderStrip,
                         testing::Values(StripCase{L"D:\\work\\new.ext", L"D:\\work\\new"},
                                         StripCase{L"D:\\my.proj\\new", L"D:\\my.proj\\new"},
                                         StripCase{L"D:\\my.proj\\new.a.b", L"D:\\my.proj\\new.a"},
                                         StripCase{L"/w/a.b/c.zip", L"/w/a.b/c"},
                                         StripCase{L"/w/plain", L"/w/plain"},
                                         StripCase{L"/w/.hidden", L"/w/.hidden"}));

struct NameCase
{
    const wchar_t* name;
    bool plain;
};

class ProjectFolderName : public testing::TestWithParam<NameCase>
{
};

TEST_P(ProjectFolderName, AcceptsOnlyBareFileNames)
{
    EXPECT_EQ(ProjectFolder::IsPlainFileName(GetParam().name), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Names, ProjectFolderName,
                         testing::Values(NameCase{L"1F.dwg", true}, NameCase{L"地下室.Dwg", true},
                                         NameCase{L"..\\x.dwg", false}, NameCase{L"../x.dwg", false},
                                         NameCase{L"sub/x.dwg", false}, NameCase{L"C:x.dwg", false},
                                         NameCase{L"..", false}, NameCase{L".", false},
                                         NameCase{L"", false}));

} // namespace
