// The CAD menu analyser: the line codes, the split of a menu line, and the tree read from a menu file.

#include "dialogs/AnalyseCADMenu.h"

#include "support/CaseName.h"
#include "support/NetFixture.h"

#include "maker/Maker.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct SplitCase
{
    const char* name;
    const wchar_t* line;
    int result;
    const wchar_t* caption;
    const wchar_t* command;
};

class SplitMenuLineTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitMenuLineTest, GivesTheCaptionAndTheCommand)
{
    CString caption = L"?";
    CString command = L"?";
    EXPECT_EQ(CAnalyseCADMenu::SplitMenuLine(GetParam().line, caption, command), GetParam().result);
    EXPECT_EQ(caption, CString(GetParam().caption));
    EXPECT_EQ(command, CString(GetParam().command));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitMenuLineTest,
    testing::Values(SplitCase{"underscore prefix", L"ID_P [打印(P)]^C^C_plot", 1, L"打印", L"plot"},
                    SplitCase{"sub-menu end mark", L"ID_O [<-打开(O)]^C^Copen", 1, L"打开", L"open"},
                    SplitCase{"sub-menu start has no command", L"ID_S [->子菜单(S)]", 0, L"子菜单", L"?"},
                    SplitCase{"extra marks after the arrow", L"[<-<-关闭(C)]^C^Cclose", 1, L"关闭", L"close"},
                    SplitCase{"label without key keeps its text", L"[构件显示控制]^C^C_VQGJXSKZ", 1,
                              L"构件显示控制", L"VQGJXSKZ"},
                    SplitCase{"trailing blanks cut", L"[保存(S)]^C^C_save   \t", 1, L"保存", L"save"},
                    SplitCase{"no bracket", L"^C^C_plot", 0, L"?", L"?"}),
    mvtest::CaseName());

struct CheckCase
{
    const char* name;
    const wchar_t* line;
    int inSection;
    int result;
    int inSectionAfter;
};

class CheckIsNormalInfoTest : public testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckIsNormalInfoTest, CodesTheLine)
{
    CString line = GetParam().line;
    int inSection = GetParam().inSection;
    EXPECT_EQ(CAnalyseCADMenu::CheckIsNormalInfo(line, inSection, nullptr), GetParam().result);
    EXPECT_EQ(inSection, GetParam().inSectionAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CheckIsNormalInfoTest,
    testing::Values(CheckCase{"section start", L"***POP1", 0, 1, 1}, CheckCase{"section end", L"***POP500", 1, -1, 0},
                    CheckCase{"start marker in other case", L"***pop1", 0, 2, 0},
                    CheckCase{"outside the section", L"[打印(P)]^C^C_plot", 0, 2, 0},
                    CheckCase{"header", L"**VQ_FILE", 1, 3, 1},
                    CheckCase{"separator at the end of the file", L"[--]", 1, 4, 1},
                    CheckCase{"comment at the end of the file", L"// note", 1, 4, 1},
                    CheckCase{"item", L"[打印(P)]^C^C_plot", 1, 0, 1}),
    mvtest::CaseName());

class MenuFileTest : public mvtest::NetFixture
{
protected:
    void WriteMenu(const std::string& text) const
    {
        std::ofstream(SysData() / "menu" / "acad_sl.mnu", std::ios::binary) << text;
    }
    // "menu: item=command, item=command | menu: ..." down the tree, up to the empty closing node.
    static std::string Describe(const CAnalyseCADMenu& menu)
    {
        std::string text;
        for (auto* node = menu.GetCADMenuTreeNode(); node && !node->name.IsEmpty(); node = node->next) {
            text += (text.empty() ? "" : " | ") + node->name.ToUtf8() + ":";
            for (auto* item = node->child; item && !item->name.IsEmpty(); item = item->next)
                text += " " + item->name.ToUtf8() + "=" + item->command.ToUtf8();
        }
        return text;
    }
};

TEST_F(MenuFileTest, TheSampleMenuGivesItsMenusAndItems)
{
    CAnalyseCADMenu menu;
    EXPECT_EQ(Describe(menu), "工程: 新建工程=VQNEWPROJECT 打开工程=VQOPENPROJECT 保存工程=VQSAVEPROJECT "
                              "工程归档=VQARCHIVEPROJECT | 构件布置: 布置柱=VQBZZ 布置梁=VQBZL 构件显示控制=VQGJXSKZ | "
                              "轴网: 切换楼层=VQFLOORCHANGE 重生成=REGEN 打印=plot | "
                              "帮助: 关于=VQAbout 更新日志=VQUpdataLog");
    auto* last = menu.GetCADMenuTreeNode();
    while (last->next)
        last = last->next;
    EXPECT_EQ(last->type, 0);
    EXPECT_TRUE(last->name.IsEmpty());
}

TEST_F(MenuFileTest, AFileWithoutTheSectionGivesAnEmptyRoot)
{
    WriteMenu("***MENUGROUP=X\n**A\n[打印(P)]^C^C_plot\n");
    CAnalyseCADMenu menu;
    ASSERT_NE(menu.GetCADMenuTreeNode(), nullptr);
    EXPECT_TRUE(menu.GetCADMenuTreeNode()->name.IsEmpty());
    EXPECT_EQ(menu.GetCADMenuTreeNode()->child, nullptr);
}

TEST_F(MenuFileTest, AMenuCaptionWithACommandStopsAndKeepsWhatWasRead)
{
    m_driver.ExpectMessageBox(IDOK);
    WriteMenu("***POP1\n**A\n[文件(F)]\n[打印(P)]^C^C_plot\n**B\n[编辑(E)]^C^C_edit\n[复制(C)]^C^C_copy\n***POP500\n");
    CAnalyseCADMenu menu;
    EXPECT_EQ(Describe(menu), "文件: 打印=plot");
    ASSERT_EQ(m_driver.Seen().size(), 1u);
    EXPECT_EQ(m_driver.Seen()[0], L"messagebox: 分析出现 未知情况:[编辑(E)]^C^C_edit");
}

TEST_F(MenuFileTest, AMissingFileIsToldAndLeavesAnEmptyTree)
{
    std::filesystem::remove(SysData() / "menu" / "acad_sl.mnu");
    m_driver.ExpectMessageBox(IDOK);
    CAnalyseCADMenu menu;
    ASSERT_NE(menu.GetCADMenuTreeNode(), nullptr);
    EXPECT_TRUE(menu.GetCADMenuTreeNode()->name.IsEmpty());
    EXPECT_EQ(m_driver.Remaining(), 0u);
}

TEST_F(MenuFileTest, SeparatorsAtTheEndLeaveAnEmptyClosingItem)
{
    WriteMenu("***POP1\n**A\n[文件(F)]\n[打印(P)]^C^C_plot\n[--]\n// end\n");
    CAnalyseCADMenu menu;
    EXPECT_EQ(Describe(menu), "文件: 打印=plot");
    const auto* item = menu.GetCADMenuTreeNode()->child;
    ASSERT_NE(item->next, nullptr);
    EXPECT_TRUE(item->next->name.IsEmpty());
}

} // namespace
