/*
 * Checks the text class and its formatting helper: printf-style output, conversion to and from
 * UTF-8 and UTF-16, substrings, search, trimming, splitting, case and order. A typical test builds
 * a CString from a wide literal, applies one operation and compares the result with another
 * literal. Conversions run from a parameterised table, while the case-blind comparison is checked
 * against MakeLower followed by Compare, so those two have to be right for it to mean anything.
 * The tests share no state and may run in any order.
 */
#include "mfc/Arrays.h"
#include "base/String.h"

#include <gtest/gtest.h>

#include <cwctype>

#include <string>
#include <utility>

namespace {

TEST(CStringFormat, WideAndNarrowSpecifiersFollowWindowsRules)
{
    struct Case
    {
        CString expected;
        CString actual;
    };
    // In a wide format %s takes wide text and %S narrow text, whereas standard C's wprintf reads
    // %s as narrow; %ls is wide in both.
    const Case cases[] = {
        {L"层高(mm):3000", FormatString(L"层高(mm):%s", L"3000")},
        {L"[abc]", FormatString(L"[%S]", "abc")},
        {L"x=7 y=-2", FormatString(L"x=%d y=%d", 7, -2)},
        {L"c=Z", FormatString(L"c=%c", L'Z')},
        {L"  42|42  ", FormatString(L"%4d|%-4d", 42, 42)},
        {L"1.50", FormatString(L"%.2f", 1.5)},
        {L"big 12345678901", FormatString(L"big %I64d", 12345678901LL)},
        {L"100%", FormatString(L"%d%%", 100)},
        {L"ls 中文", FormatString(L"ls %ls", L"中文")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.expected.ToUtf8();
}

TEST(CStringFormat, LongResultIsNotCut)
{
    const CString long_text(L'x', 5000);
    // 5000 characters and the two brackets give 5002, so a result held in a buffer of fixed
    // smaller size would show here. The cast passes a plain pointer, which is what %s reads.
    EXPECT_EQ(5002, FormatString(L"[%s]", static_cast<const wchar_t*>(long_text)).GetLength());
}

TEST(CStringUtf8, RoundTripsChineseAndAstralText)
{
    // The last character lies beyond U+FFFF: one wide character here, a surrogate pair in UTF-16
    // and four bytes in UTF-8.
    const CString text(L"工程\\楼层 1F 😀");
    EXPECT_EQ(text, CString::FromUtf8(text.ToUtf8()));
    EXPECT_EQ(text, CString::FromUtf16(text.ToUtf16()));
    EXPECT_EQ(std::string("\xE5\xB7\xA5"), CString(L"工").ToUtf8());
}

TEST(CStringUtf8, MalformedBytesBecomeReplacementCharacters)
{
    // E5 announces a sequence of three bytes and B7 continues it, but then the text ends. Both
    // bytes are replaced one by one, so two U+FFFD come out, not one for the whole cut sequence.
    EXPECT_EQ(CString(L"a\xFFFD\xFFFD"), CString::FromUtf8("a\xE5\xB7"));
    // The literals are split because b is a hex digit and would otherwise be taken into the escape
    // before it.
    EXPECT_EQ(CString(L"\xFFFD" L"b"), CString::FromUtf8("\xFF" "b"));
}

// Text and its UTF-8 bytes, each way: every length of sequence between plain ASCII, and the code units a
// wide text may hold that UTF-8 cannot carry.
struct Utf8Case
{
    const char* name;
    const wchar_t* wide;
    const char* utf8;
    // False where the wide text cannot be carried: the replacement character decodes to U+FFFD,
    // not to the code unit it came from.
    bool bothWays;
};

class CStringUtf8Table : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(CStringUtf8Table, ConvertsEachSequenceWhereverItStands)
{
    const Utf8Case& c = GetParam();
    EXPECT_EQ(CString(c.wide).ToUtf8(), std::string(c.utf8));
    if (c.bothWays) {
        EXPECT_EQ(CString::FromUtf8(c.utf8), CString(c.wide));
    }
}

// D800 is half of a surrogate pair and 110000 is one past the last code point, so both are written
// as EF BF BD, the bytes of U+FFFD. The x and y around them show that the neighbours survive. The
// row's name becomes part of the test's name, so it must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CStringUtf8Table,
    ::testing::Values(Utf8Case{"Ascii", L"<Item Name=\"a\"/>", "<Item Name=\"a\"/>", true},
                      Utf8Case{"TwoBytes", L"x\u00E9y", "x\xC3\xA9y", true},
                      Utf8Case{"ThreeBytes", L"x\u6881y", "x\xE6\xA2\x81y", true},
                      Utf8Case{"FourBytes", L"x\U0001F600y", "x\xF0\x9F\x98\x80y", true},
                      Utf8Case{"LoneSurrogate", L"x\xD800y", "x\xEF\xBF\xBDy", false},
                      Utf8Case{"BeyondUnicode", L"x\x110000y", "x\xEF\xBF\xBDy", false},
                      Utf8Case{"Empty", L"", "", true}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(CStringEdit, SubstringsClampLikeTheClassLibrary)
{
    // Out-of-range arguments are clamped, not refused: a count of -1 counts as 0, 99 as the whole
    // length, a start of -3 as 0, and a start past the end gives empty text.
    const CString s(L"abcdef");
    EXPECT_EQ(L"ab", s.Left(2));
    EXPECT_EQ(L"abcdef", s.Left(99));
    EXPECT_EQ(L"", s.Left(-1));
    EXPECT_EQ(L"ef", s.Right(2));
    EXPECT_EQ(L"cd", s.Mid(2, 2));
    EXPECT_EQ(L"", s.Mid(10));
    EXPECT_EQ(L"abcdef", s.Mid(-3));
}

TEST(CStringEdit, FindReplaceAndTrim)
{
    // Positions count from 0 with the two leading spaces included: a is at 2, the backslashes at 3
    // and 5.
    CString s(L"  a\\b\\c  ");
    EXPECT_EQ(3, s.Find(L'\\'));
    EXPECT_EQ(5, s.ReverseFind(L'\\'));
    EXPECT_EQ(-1, s.Find(L"zz"));
    s.Trim();
    EXPECT_EQ(L"a\\b\\c", s);
    EXPECT_EQ(2, s.Replace(L"\\", L"/"));
    EXPECT_EQ(L"a/b/c", s);
    // An empty search text matches nowhere, so nothing is replaced and the count is 0.
    EXPECT_EQ(0, s.Replace(L"", L"x"));
    CString t(L"xxabcxx");
    t.Trim(L'x');
    EXPECT_EQ(L"abc", t);
}

TEST(CStringEdit, TokenizeSkipsEmptyTokensAndEnds)
{
    const CString s(L"1F||2F|3F");
    CStringArray parts;
    int pos = 0;
    // Tokenize moves pos past the token it returns and sets it to -1 when none is left. The
    // condition is therefore tested after a call and before the Add; the last token, 3F, still
    // arrives with pos other than -1.
    for (CString tok = s.Tokenize(L"|", pos); pos != -1; tok = s.Tokenize(L"|", pos))
        parts.Add(tok);
    ASSERT_EQ(3, parts.GetSize());
    EXPECT_EQ(L"2F", parts[1]);
    EXPECT_EQ(L"3F", parts[2]);
}

TEST(CStringEdit, CaseAndCompare)
{
    CString s(L"Project.INI");
    EXPECT_EQ(0, s.CompareNoCase(L"project.ini"));
    EXPECT_NE(0, s.Compare(L"project.ini"));
    s.MakeLower();
    EXPECT_EQ(L"project.ini", s);
}

// Without regard to case means: as Compare on both texts lower-cased, sign included.
TEST(CStringEdit, CompareNoCaseOrdersAsTheLowerCasedTexts)
{
    struct Case
    {
        const wchar_t* a;
        const wchar_t* b;
    };
    // The underscore and bracket rows tell lower-casing from upper-casing: _ (5F) sorts before a
    // (61) but after A (41). In the Greek row the capital sigma becomes the ordinary small one,
    // not the final form, so the two texts differ.
    const Case cases[] = {
        {L"VQ_GJ_Weight", L"vq_gj_weight"}, {L"ABC", L"abd"},   {L"abc", L"ABCD"},  {L"", L""},
        {L"Z", L"a"},                       {L"_", L"a"},       {L"[", L"A"},       {L"ΣΑΣ", L"σας"},
        {L"Ostrel清单", L"OSTREL清单"},     {L"ДОМ", L"дом"},   {L"Ä", L"b"},       {L"", L"x"},
    };
    for (const Case& c : cases) {
        CString lowerA(c.a);
        CString lowerB(c.b);
        lowerA.MakeLower();
        lowerB.MakeLower();
        const int expected = lowerA.Compare(lowerB);
        const int got = CString(c.a).CompareNoCase(c.b);
        // Both results are reduced to -1, 0 or 1, since the sign is what counts and not the size.
        EXPECT_EQ((got > 0) - (got < 0), (expected > 0) - (expected < 0))
            << CString(c.a).ToUtf8() << " / " << CString(c.b).ToUtf8();
    }
    // A null pointer is accepted and sorts before the text.
    EXPECT_EQ(CString(L"abc").CompareNoCase(nullptr), 1);
    // The signs [ ` { @ stand directly beside the letter ranges in ASCII, where a range check that
    // is off by one would change them. Taking towupper and towlower as the measure keeps the other
    // letters right for the locale in force.
    const std::wstring mixed = L"Aé_Zß[`{@";
    CString upper(mixed.c_str());
    CString lower(mixed.c_str());
    upper.MakeUpper();
    lower.MakeLower();
    for (size_t i = 0; i < mixed.size(); ++i) {
        EXPECT_EQ(upper[static_cast<int>(i)], static_cast<wchar_t>(std::towupper(mixed[i]))) << i;
        EXPECT_EQ(lower[static_cast<int>(i)], static_cast<wchar_t>(std::towlower(mixed[i]))) << i;
    }
}

TEST(CStringBuffer, ReleaseBufferTakesTextUpToTerminator)
{
    CString s;
    // The text is written straight into the string's own buffer. Its length is settled by
    // ReleaseBuffer, which looks for the terminator, so the zero must be in place before that
    // call.
    wchar_t* buf = s.GetBuffer(16);
    buf[0] = L'o';
    buf[1] = L'k';
    buf[2] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(L"ok", s);
    EXPECT_EQ(2, s.GetLength());
}

} // namespace

namespace {

TEST(CStringOrder, ContainersCompareTextNotPointers)
{
    // The names and the texts are crossed on purpose: a holds "b". A pair compares its first
    // members first, so it depends on the string's own less-than; a comparison of pointers would
    // follow the addresses instead.
    const CString a(L"b");
    const CString b(L"a");
    const auto first = std::pair<CString, int>(a, 1);
    const auto second = std::pair<CString, int>(b, 1);
    EXPECT_TRUE(second < first);
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
}

} // namespace
