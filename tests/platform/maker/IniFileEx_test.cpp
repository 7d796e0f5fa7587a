// The read-once INI reader against the plain profile reader on the same file: every value it gives, and
// every value it does not, is what VqMfc::Fun::ReadIniFileInfo finds in the file, and its section names
// are GetPrivateProfileSectionNames's.

#include "platform/maker/MakerFolders.h"
#include "support/CaseName.h"

#include "maker/base/IniFileEx.h"
#include "maker/base/VqMfcFun.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mvtest::MakerFolders;

struct Lookup
{
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* expected; // nullptr: not found
};

struct IniCase
{
    const char* name;
    const char* content;
    std::vector<Lookup> lookups;
};

// GBK for [节] 名=值 and 键=旧.
const char* const kGbk = "[\xBD\xDA]\r\n\xC3\xFB=\xD6\xB5\r\n\xBC\xFC=\xBE\xC9\r\n";

const IniCase kCases[] = {
    {"a key repeated", "[s]\r\nk=1\r\nK=2\r\nk=3\r\n", {{L"s", L"k", L"1"}, {L"S", L"K", L"1"}}},
    {"a section repeated",
     "[s]\r\na=1\r\n[t]\r\nb=2\r\n[S]\r\na=3\r\nc=4\r\n",
     {{L"s", L"a", L"1"}, {L"s", L"c", nullptr}, {L"t", L"b", L"2"}, {L"t", L"a", nullptr}}},
    {"a comment",
     "; [s]\r\n[s]\r\n;k=1\r\n  ; j=2\r\nk=3\r\n;[t]\r\nx=4\r\n",
     {{L"s", L"k", L"3"},
      {L"s", L";k", nullptr},
      {L"s", L"j", nullptr},
      {L"s", L"x", L"4"},
      {L"t", L"x", nullptr}}},
    {"no trailing newline", "[s]\r\na=1\r\nk=last", {{L"s", L"k", L"last"}, {L"s", L"a", L"1"}}},
    {"no trailing newline after a header", "[s]\r\nk=1\r\n[t]", {{L"t", L"k", nullptr}, {L"s", L"k", L"1"}}},
    {"LF line ends", "[s]\nk=v\n[t]\nk=w", {{L"s", L"k", L"v"}, {L"t", L"k", L"w"}}},
    {"UTF-8 text",
     "[项目]\r\n名称=测试项目\r\n颜色=\"红 色\"\r\n",
     {{L"项目", L"名称", L"测试项目"}, {L"项目", L"颜色", L"红 色"}, {L"项目", L"名", nullptr}}},
    {"UTF-8 text with a byte-order mark", "\xEF\xBB\xBF[项目]\r\n名称=值\r\n", {{L"项目", L"名称", L"值"}}},
    {"GBK text", kGbk, {{L"节", L"名", L"值"}, {L"节", L"键", L"旧"}, {L"节", L"无", nullptr}}},
    {"blanks and quotes",
     "[ s ]\r\n  k \t=  v w \t\r\nq=\"a b\"\r\nr='x\r\ne=\r\nbare\r\n",
     {{L"s", L"k", L"v w"},
      {L" s ", L" k ", L"v w"},
      {L"s", L"q", L"a b"},
      {L"s", L"r", L"'x"},
      {L"s", L"e", L""},
      {L"s", L"bare", nullptr}}},
    {"tabs in names",
     "[\ts]\r\nk\t=1\r\n[s]\r\nk=2\r\n",
     {{L"s", L"k", L"1"}, {L"\ts", L"k\t", L"1"}, {L"\ts", L"k", L"1"}, {L"s\t", L"k", nullptr}}},
    {"keys before any section", "k=1\r\n[s]\r\nj=2\r\n", {{L"s", L"k", nullptr}, {L"s", L"j", L"2"}}},
    {"empty names", "[]\r\n=1\r\nk=2\r\n", {{L"", L"k", nullptr}, {L" ", L"k", L"2"}, {L"s", L"", nullptr}}},
};

class IniFileExTest : public ::testing::TestWithParam<IniCase>
{
protected:
    MakerFolders m_folders;
};

TEST_P(IniFileExTest, FindsWhatThePlainReaderFinds)
{
    const IniCase& c = GetParam();
    const CString file = MakerFolders::Win(m_folders.Root() / "test.ini");
    MakerFolders::WriteText(m_folders.Root() / "test.ini", c.content);
    VqFile::CIniFileEx ini;
    ASSERT_TRUE(ini.ReadFileNoCheck(file));
    EXPECT_TRUE(ini.IsExist());
    for (const Lookup& lookup : c.lookups) {
        SCOPED_TRACE((CString(L"[") + lookup.section + L"] " + lookup.key).ToUtf8());
        CString once = L"#";
        CString plain = L"#";
        const BOOL found = ini.GetKeyValue(lookup.section, lookup.key, once);
        EXPECT_EQ(VqMfc::Fun::ReadIniFileInfo(lookup.section, lookup.key, plain, file), found);
        EXPECT_EQ(plain, once);
        EXPECT_EQ(lookup.expected != nullptr, found != FALSE);
        EXPECT_EQ(CString(lookup.expected ? lookup.expected : L""), once);
    }
    std::wstring names(4096, L'\0');
    names.resize(GetPrivateProfileSectionNamesW(names.data(), static_cast<DWORD>(names.size()), file));
    CStringArray listed;
    std::wstring joined;
    for (int i = 0; i < ini.GetSegName(listed); ++i)
        joined += std::wstring(listed[i].GetString()) + L'\0';
    EXPECT_EQ(names, joined);
}

INSTANTIATE_TEST_SUITE_P(Files, IniFileExTest, ::testing::ValuesIn(kCases), mvtest::CaseName{});

TEST(IniFileEx, AMissingFileHoldsNothingAndAReadAgainForgetsTheLast)
{
    MakerFolders folders;
    const CString file = MakerFolders::Win(folders.Root() / "test.ini");
    MakerFolders::WriteText(folders.Root() / "test.ini", "[s]\r\nk=1\r\n");
    VqFile::CIniFileEx ini;
    ASSERT_TRUE(ini.ReadFileNoCheck(file));
    CString value;
    ASSERT_TRUE(ini.GetKeyValue(L"s", L"k", value));
    ASSERT_TRUE(ini.ReadFileNoCheck(MakerFolders::Win(folders.Root() / "missing.ini")));
    EXPECT_FALSE(ini.IsExist());
    EXPECT_FALSE(ini.GetKeyValue(L"s", L"k", value));
    EXPECT_EQ(CString(), value);
    CStringArray names;
    EXPECT_EQ(0, ini.GetSegName(names));
}

} // namespace
