/*
 * Checks text conversion, number parsing, wide-string helpers and GUID formatting. CP_ACP behaves
 * as UTF-8 here, which the byte counts for non-ASCII text depend on. Failures are checked through
 * the return value and, for conversions, GetLastError.
 */
#include "support/CaseName.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CodePage, SizeQueryThenConversion)
{
    const char* utf8 = "项目a";
    const int needed = MultiByteToWideChar(CP_ACP, 0, utf8, -1, nullptr, 0);
    EXPECT_EQ(needed, 4); // three characters and the terminator
    wchar_t wide[8];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 8), 4);
    EXPECT_EQ(std::wstring(wide), L"项目a");
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    char narrow[16];
    // The first two characters take three bytes each: 3 + 3 + 1 plus the terminator is 8. An
    // explicit count of 3 leaves the terminator out and gives 7, so the string below is built with
    // a length.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"项目a", -1, nullptr, 0, nullptr, nullptr), 8);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"项目a", 3, narrow, 16, nullptr, nullptr), 7);
    EXPECT_EQ(std::string(narrow, 7), "项目a");
}

TEST(CodePage, InvalidBytes)
{
    // B2 is a continuation byte without a lead, and E2 starts a sequence that is cut short.
    // Without the strict flag each becomes one U+FFFD, three characters in all.
    const char bad[] = "a\xB2\xE2";
    wchar_t wide[8];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bad, 3, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, bad, 3, wide, 8), 3);
    EXPECT_EQ(wide[1], L'\xFFFD');
}

struct NumberCase
{
    const char* name;
    const wchar_t* text;
    int asInt;
    double asDouble;
};

class RuntimeNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(RuntimeNumberTest, ParsesLikeTheRuntime)
{
    EXPECT_EQ(_wtoi(GetParam().text), GetParam().asInt);
    EXPECT_DOUBLE_EQ(_wtof(GetParam().text), GetParam().asDouble);
}

// BeyondInt is clamped to the largest int, while the double keeps the full value.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeNumberTest,
    ::testing::Values(NumberCase{"Number", L"42", 42, 42.0},
                      NumberCase{"SpacesMinusAndTrailingLetter", L"  -7x", -7, -7.0},
                      NumberCase{"Fraction", L"3.5", 3, 3.5}, NumberCase{"NoNumber", L"abc", 0, 0.0},
                      NumberCase{"Empty", L"", 0, 0.0}, NumberCase{"Plus", L"+12", 12, 12.0},
                      NumberCase{"BeyondInt", L"99999999999", 2147483647, 99999999999.0}),
    mvtest::CaseName{});

TEST(WideStrings, CompareAndCopy)
{
    EXPECT_EQ(_wcsicmp(L"Floor", L"FLOOR"), 0);
    // Holds because case is folded first; by raw code, a (97) would come after B (66).
    EXPECT_LT(_wcsicmp(L"a", L"B"), 0);
    EXPECT_EQ(lstrcmpiW(L"Dwg", L"dWG"), 0);
    wchar_t small[4];
    EXPECT_NE(wcscpy_s(small, L"toolong"), 0);
    // A refused copy leaves an empty string, not a truncated one.
    EXPECT_EQ(small[0], L'\0');
    EXPECT_EQ(wcscpy_s(small, L"abc"), 0);
    EXPECT_EQ(std::wstring(small), L"abc");
    wchar_t buffer[16];
    EXPECT_EQ(std::wstring(_itow(-255, buffer, 10)), L"-255");
    EXPECT_EQ(std::wstring(_itow(255, buffer, 16)), L"ff");
}

TEST(Guid, RandomAndInRegistryForm)
{
    GUID first;
    GUID second;
    ASSERT_EQ(CoCreateGuid(&first), S_OK);
    ASSERT_EQ(CoCreateGuid(&second), S_OK);
    LPOLESTR text = nullptr;
    ASSERT_EQ(StringFromCLSID(first, &text), S_OK);
    const std::wstring a = text;
    // The text is allocated for the caller, so it is copied and freed before the pointer is
    // reused.
    CoTaskMemFree(text);
    ASSERT_EQ(StringFromCLSID(second, &text), S_OK);
    const std::wstring b = text;
    CoTaskMemFree(text);
    EXPECT_NE(a, b);
    // 32 hex digits, 4 hyphens and 2 braces. Index 0 is the brace and the first hyphen is at 9,
    // the second at 14, so 15 holds the version digit.
    ASSERT_EQ(a.size(), 38u);
    EXPECT_EQ(a.front(), L'{');
    EXPECT_EQ(a.back(), L'}');
    EXPECT_EQ(a[9], L'-');
    EXPECT_EQ(a[15], L'4'); // version 4: random
}

} // namespace
