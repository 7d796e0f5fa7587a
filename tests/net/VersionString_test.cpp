#include "net/VersionString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Comparison
{
    const char* name;
    const wchar_t* left;
    const wchar_t* right;
    int result;
};

class VersionCompare : public testing::TestWithParam<Comparison>
{
};

TEST_P(VersionCompare, OrdersPartByPartAsNumbers)
{
    EXPECT_EQ(CVersionString(GetParam().left).Compare(CVersionString(GetParam().right)), GetParam().result);
    EXPECT_EQ(CVersionString(GetParam().right).Compare(CVersionString(GetParam().left)), -GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCompare,
    testing::Values(Comparison{"NumericNotTextual", L"2.10", L"2.9", 1},
                    Comparison{"MissingPartsCountAsZero", L"1.0.0", L"1.0", 0},
                    Comparison{"ALongerVersionWithMoreIsNewer", L"1.0.1", L"1.0", 1},
                    Comparison{"EmptyIsZero", L"", L"0", 0},
                    Comparison{"TrailingLettersAreIgnored", L"1.2a", L"1.2", 0},
                    Comparison{"LeadingBlanksAndSigns", L" 3.-1", L"3.0", -1},
                    Comparison{"ThirdPartDecides", L"1.0.2.0", L"1.0.1.9", 1},
                    Comparison{"GarbageIsZero", L"abc", L"0.0", 0}),
    [](const testing::TestParamInfo<Comparison>& info) { return std::string(info.param.name); });

struct Splitting
{
    const char* name;
    const wchar_t* text;
    std::vector<const wchar_t*> parts;
};

class VersionSplit : public testing::TestWithParam<Splitting>
{
};

TEST_P(VersionSplit, KeepsEmptyPiecesButNoEmptyTail)
{
    CStringArray parts;
    parts.Add(L"left over");
    CVersionString::Split(GetParam().text, parts, L'.');
    ASSERT_EQ(parts.GetSize(), static_cast<int>(GetParam().parts.size()));
    for (int i = 0; i < parts.GetSize(); ++i)
        EXPECT_EQ(parts[i], CString(GetParam().parts[static_cast<size_t>(i)]));
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionSplit,
                         testing::Values(Splitting{"FinalDot", L"1.2.", {L"1", L"2"}},
                                         Splitting{"DoubleDot", L"1..2", {L"1", L"", L"2"}},
                                         Splitting{"NoSeparator", L"12", {L"12"}},
                                         Splitting{"EmptyText", L"", {L""}},
                                         Splitting{"OnlyADot", L".", {L""}}),
                         [](const testing::TestParamInfo<Splitting>& info) { return std::string(info.param.name); });

} // namespace
