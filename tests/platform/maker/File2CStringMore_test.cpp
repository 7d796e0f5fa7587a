// VqMfc::Fun::File2CStringMore: a text file read whole in the encodings text files of the product come in.

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include "maker/Maker.h"

#include <fstream>

namespace {

struct TextCase
{
    const char* name;
    std::string bytes;
    const wchar_t* text;
};

class File2CStringMoreTest : public testing::TestWithParam<TextCase>
{
};

TEST_P(File2CStringMoreTest, ReadsTheWholeText)
{
    mvtest::TempFolder folder;
    std::ofstream(folder.Path() / "notes.txt", std::ios::binary) << GetParam().bytes;
    EXPECT_EQ(VqMfc::Fun::File2CStringMore(CString((folder.WinPath() + L"\\notes.txt").c_str())),
              CString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, File2CStringMoreTest,
    testing::Values(TextCase{"utf8", "\xE6\x9B\xB4\xE6\x96\xB0\r\nA", L"更新\r\nA"},
                    TextCase{"utf8 with its mark", "\xEF\xBB\xBF\xE6\x9B\xB4", L"更"},
                    TextCase{"utf16 with its mark", std::string("\xFF\xFE\xF4\x66\xB0\x65", 6), L"更新"},
                    TextCase{"chinese ansi", "\xB8\xFC\xD0\xC2", L"更新"},
                    TextCase{"empty", "", L""}),
    mvtest::CaseName());

TEST(File2CStringMore, AMissingFileIsEmpty)
{
    EXPECT_TRUE(VqMfc::Fun::File2CStringMore(L"/nonexistent/notes.txt").IsEmpty());
}

} // namespace
