#include "dialogs/Dialog_ShowGJ.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct KindCase
{
    const char* name;
    const wchar_t* comType;
    const wchar_t* value;
    UINT kind;
};

class ShowGJKindTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(ShowGJKindTest, ElementBecomesTheKindItsAttributesName)
{
    const KindCase& row = GetParam();
    EXPECT_EQ(CDialog_ShowGJ::KindOf(row.comType, row.value), row.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowGJKindTest,
    ::testing::Values(KindCase{"type zero is the CAD-layer node", L"0", L"255", CDialog_ShowGJ::kCADLayerNode},
                      KindCase{"type ten is a group", L"10", L"0", CDialog_ShowGJ::kGroup},
                      KindCase{"type 313 is a class though not a hundred", L"313", L"255", CDialog_ShowGJ::kClass},
                      KindCase{"a multiple of a hundred is a class", L"300", L"255", CDialog_ShowGJ::kClass},
                      KindCase{"value 255 is the whole type", L"205", L"255", CDialog_ShowGJ::kType},
                      KindCase{"another value is a display feature", L"205", L"16", CDialog_ShowGJ::kValue},
                      KindCase{"no value is a display feature", L"1001", L"", CDialog_ShowGJ::kValue}),
    mvtest::CaseName{});

} // namespace
