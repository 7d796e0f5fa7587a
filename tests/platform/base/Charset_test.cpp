/*
 * Checks conversion between bytes and wide text by charset name, with a separate result for
 * malformed input and for an unknown charset. Decoding runs from a table of cases and encoding
 * from direct calls.
 */
#include "base/Charset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mvplatform::CharsetResult;

struct DecodeCase
{
    const char* name;
    std::string bytes;
    std::string charset;
    CharsetResult result;
    std::wstring text;
};

class CharsetDecodeTest : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(CharsetDecodeTest, DecodesStrictly)
{
    const DecodeCase& c = GetParam();
    std::wstring text;
    EXPECT_EQ(mvplatform::DecodeCharset(c.bytes, c.charset, text), c.result);
    // On failure only the result code is compared; the contents of the output text are left open.
    if (c.result == CharsetResult::Ok) {
        EXPECT_EQ(text, c.text);
    }
}

// In GBK 0xC7 opens a two-byte character, so "a\xC7" ends in the middle of one, and 0x20 is no
// valid second byte after 0x81. Both must be refused rather than replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharsetDecodeTest,
    ::testing::Values(DecodeCase{"Gbk", "\xC7\xBD\xCC\xE5=1", "GBK", CharsetResult::Ok, L"墙体=1"},
                      DecodeCase{"GbkOnlyCharacterAsAnsi", "\xE9\x46", mvplatform::kChineseAnsiCharset,
                                 CharsetResult::Ok, L"镕"},
                      DecodeCase{"Empty", "", "GBK", CharsetResult::Ok, L""},
                      DecodeCase{"CutOffSequence", "a\xC7", "GBK", CharsetResult::Invalid, L""},
                      DecodeCase{"InvalidSequence", "\x81\x20", "GBK", CharsetResult::Invalid, L""},
                      DecodeCase{"UnknownCharset", "a", "X-NO-SUCH", CharsetResult::UnknownCharset, L""}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Charset, EncodesWhatTheCharsetHolds)
{
    std::string bytes;
    EXPECT_EQ(mvplatform::EncodeCharset(L"墙体", "GBK", bytes), CharsetResult::Ok);
    EXPECT_EQ(bytes, "\xC7\xBD\xCC\xE5");
    EXPECT_EQ(mvplatform::EncodeCharset(L"😀", mvplatform::kChineseAnsiCharset, bytes), CharsetResult::Ok)
        << "the ANSI charset writes every character";
    // GB2312 has no code for this character, so encoding reports Invalid.
    EXPECT_EQ(mvplatform::EncodeCharset(L"😀", "GB2312", bytes), CharsetResult::Invalid);
    EXPECT_EQ(mvplatform::EncodeCharset(L"a", "X-NO-SUCH", bytes), CharsetResult::UnknownCharset);
}

} // namespace
