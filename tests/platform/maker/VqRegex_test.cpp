/*
 * Tests CVqRegex::checkValue, which tells whether a whole text matches a pattern and answers false
 * for a pattern that cannot be compiled. The table runs single checks on alternating patterns, and
 * the last test repeats the same questions.
 */
#include "maker/base/VqRegex.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// At least one digit must not be zero, before the point, after it, or in a plain integer: "0.5"
// and "3" match, "0" and "-3" do not.
const wchar_t* const kPositiveDecimal =
    L"^(([0-9]+\\.[0-9]*[1-9][0-9]*)|([0-9]*[1-9][0-9]*\\.[0-9]+)|([0-9]*[1-9][0-9]*))$";
const wchar_t* const kWord = L"[a-z]+";
// Both the group and the bracket are left open, so even the identical text "([0-9" must not match.
const wchar_t* const kBroken = L"([0-9";

struct RegexCase
{
    const char* name;
    const wchar_t* pattern;
    const wchar_t* value;
    bool matches;
};

class CVqRegexCheck : public ::testing::TestWithParam<RegexCase>
{
};

TEST_P(CVqRegexCheck, TheWholeTextMustMatch)
{
    EXPECT_EQ(GetParam().matches, CVqRegex::checkValue(GetParam().value, GetParam().pattern));
}

// The rows alternate between patterns, so an answer taken from another pattern's expression shows.
INSTANTIATE_TEST_SUITE_P(
    Values, CVqRegexCheck,
    ::testing::Values(RegexCase{"decimal", kPositiveDecimal, L"2.5", true},
                      RegexCase{"word against the decimal", kPositiveDecimal, L"abc", false},
                      RegexCase{"word", kWord, L"abc", true},
                      RegexCase{"decimal against the word", kWord, L"2.5", false},
                      RegexCase{"zero", kPositiveDecimal, L"0", false},
                      RegexCase{"word with a digit after it", kWord, L"abc1", false},
                      RegexCase{"below one", kPositiveDecimal, L"0.5", true},
                      RegexCase{"empty text", kWord, L"", false},
                      RegexCase{"broken pattern", kBroken, L"([0-9", false},
                      RegexCase{"broken pattern once more", kBroken, L"1", false}),
    mvtest::CaseName{});

TEST(CVqRegex, AnswersAlikeEveryTimeItIsAsked)
{
    // Later rounds would expose an answer that changes once a pattern has been used, the broken
    // one included.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(CVqRegex::checkValue(L"3", kPositiveDecimal));
        EXPECT_FALSE(CVqRegex::checkValue(L"-3", kPositiveDecimal));
        EXPECT_FALSE(CVqRegex::checkValue(L"x", kBroken));
    }
}

} // namespace
