#include "MakerFolders.h"

#include "maker/context/GJTypeRuleManager.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct TreeCase
{
    const char* name;
    std::string xml;
    int depth;
    int loaded;
    std::vector<std::string> rules; // "code name", in order
};

void PrintTo(const TreeCase& c, std::ostream* os)
{
    *os << c.name;
}

class GJTypeTreeTest : public ::testing::TestWithParam<TreeCase>
{
};

TEST_P(GJTypeTreeTest, GivesTheRulesOfTheTreeToItsDepthOrNoneForABrokenTree)
{
    mvtest::MakerFolders folders;
    if (!GetParam().xml.empty())
        mvtest::MakerFolders::WriteText(folders.SysDataPath() / "界面数据" / "GJTypeTree.xml",
                                        GetParam().xml);
    CGJTypeRuleManager manager;
    EXPECT_EQ(manager.LoadXML(L"GJTypeTree", GetParam().depth), GetParam().loaded);
    std::vector<std::string> rules;
    for (const CGJTypeRule& rule : manager.GetObjectArray())
        rules.push_back((rule.GetTypeCode() + L" " + rule.GetTypeName()).ToUtf8());
    EXPECT_EQ(rules, GetParam().rules);
}

const std::string kTree =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GJTypeTree>"
    "<Type Code=\"100\" Name=\"柱\"><Type Code=\"101\" Name=\"框架柱\"/></Type>"
    "<Type Code=\"300\" Name=\"板\"><Type Code=\"301\" Name=\"现浇板\"/></Type></GJTypeTree>";

INSTANTIATE_TEST_SUITE_P(
    Trees, GJTypeTreeTest,
    ::testing::Values(
        TreeCase{"classes and types", kTree, 2, 1, {"100 柱", "101 框架柱", "300 板", "301 现浇板"}},
        TreeCase{"classes only", kTree, 1, 1, {"100 柱", "300 板"}}, TreeCase{"missing file", "", 2, 0, {}},
        TreeCase{"not XML", "<GJTypeTree><Type Code=\"100\"", 2, 0, {}},
        TreeCase{"another root", "<Tree><Type Code=\"100\" Name=\"柱\"/></Tree>", 2, 0, {}},
        TreeCase{
            "a code that is no number", "<GJTypeTree><Type Code=\"1x\" Name=\"柱\"/></GJTypeTree>", 2, 0, {}},
        TreeCase{"a rule without a name",
                 "<GJTypeTree><Type Code=\"100\" Name=\"柱\"><Type Code=\"101\"/></Type></GJTypeTree>",
                 2,
                 0,
                 {}}),
    mvtest::CaseName{});

} // namespace
