// The user command aliases dialog as a user works it: the menus it lists, the rows of a menu and of a
// drawer folder, and an alias edited in the grid: stored and given to the drawer when registered, left
// as it was (in the file, the grid and the drawer) when refused, and only the refused cell refused.

#include "dialogs/Dialog_OwnCommand.h"

#include "platform/maker/MakerFolders.h"
#include "support/CaseName.h"
#include "support/MessageBoxes.h"

#include "panels/Dialog_Drawer_Property.h"
#include "panels/Morvane_Control.h"

#include "arx/AcEdCommandStack.h"
#include "arx/ArxHost.h"
#include "maker/context/GJTypeRuleManager.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/VQDrawBarInfoTable.h"
#include "maker/soft/VQStartArx_Fun.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using mvtest::MakerFolders;

// The grid's rows are 20 pixels high below a 20-pixel header; the alias is the third column.
constexpr const wchar_t* kFirstAlias = L"dblclick 340,30";
constexpr const wchar_t* kSecondAlias = L"dblclick 340,50";
constexpr const wchar_t* kFirstCaption = L"dblclick 40,30";

const char kMenu[] =
    "***POP1\n**A\n[工程(&P)]\n[新建工程(N)]^C^C_VQNEWPROJECT\n[保存工程(S)]^C^C_VQSAVEPROJECT\n"
    "[打印(P)]^C^C_plot\n[企鹅在线(Q)]^C^C_VQQQ\n**B\n[轴网(&X)]\n[重生成(R)]^C^CREGEN\n"
    "**C\n[帮助(&H)]\n[关于(A)]^C^C_VQAbout\n***POP500\n";

class OwnCommandDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::copy(MV_SYSDATA_DIR, m_folders.SysDataPath(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        MakerFolders::WriteText(m_folders.SysDataPath() / "menu" / "acad_sl.mnu", kMenu);
        MakerFolders::WriteText(AliasFile(), "[OwnCommand]\r\nVQSAVEPROJECT=BC\r\nVQ_SEARCHGJ=GS\r\n");
        m_driver.SetCancelWhenExhausted(true);
        mvarx::CreateAcadFrame();
        ASSERT_EQ(CreateDrawerDockBar(), 1);
        const std::string drawer =
            MakerFolders::ReadText(m_folders.SysDataPath() / "界面数据" / "DrawBar.xml");
        ASSERT_EQ(Drawer().LoadXML(CString::FromUtf8(drawer)), 1);
        CVQStartArx_Fun::RegAllOwnCommand();
    }
    void TearDown() override
    {
        CVQStartArx_Fun::UnRegAllOwnCommand();
        if (CMorvane_Control* bar = GetDrawerDockBar()) {
            if (::IsWindow(bar->GetSafeHwnd()))
                bar->DestroyWindow();
            DestroyDrawerDockBar();
        }
        mvarx::DestroyAcadFrame();
    }

    std::filesystem::path AliasFile() const
    {
        return m_folders.SysDataPath() / "Userdata" / "OwnCommand.ini";
    }
    static CDialog_Drawer_Property& Drawer() { return GetDrawerDockBar()->GetDrawerDialog(); }
    static CString DrawerAlias(const wchar_t* command)
    {
        NDataModelDataSet* rows = Drawer().GetDrawBarDataSet();
        const int row = rows->FindString(CVQDrawBarInfoTable::CFieldInfo::command, command);
        return rows->GetAsString(CVQDrawBarInfoTable::CFieldInfo::owncommand, row);
    }
    std::vector<std::string> Messages() const { return mvtest::MessageBoxTexts(m_driver); }
    // Opens the dialog, works it as the answer says and gives what the observer saw: the rows of the
    // grid as "caption/command/alias" and the entries of the combos.
    struct Seen
    {
        std::vector<std::string> rows;
        std::vector<std::string> menus;
        std::vector<std::string> groups;
        std::vector<std::string> types;
        bool editing = false;
    };
    Seen Run(std::vector<std::pair<int, CString>> controls, int messages = 0)
    {
        m_driver.ExpectDialog(IDD_DIALOG_OWNCOMMAND, IDCANCEL, std::move(controls));
        for (int i = 0; i < messages; ++i)
            m_driver.ExpectMessageBox(IDOK);
        CDialog_OwnCommand dialog;
        Seen seen;
        m_driver.SetDialogObserver([&](mvplatform::UiDialog&) {
            const COwnCommandDataSet* rows = dialog.GetDataSet();
            for (int row = 1; rows && row <= rows->GetRowCount(); ++row)
                seen.rows.push_back((rows->GetAsString(L"commandname", row) + L"/" +
                                     rows->GetAsString(L"command", row) + L"/" +
                                     rows->GetAsString(L"owncommand", row))
                                        .ToUtf8());
            const auto entries = [](CComboBox& combo) {
                std::vector<std::string> texts;
                for (int i = 0; i < combo.GetCount(); ++i) {
                    CString text;
                    combo.GetLBText(i, text);
                    texts.push_back(text.ToUtf8());
                }
                return texts;
            };
            seen.menus = entries(dialog.GetMenuCombo());
            seen.groups = entries(dialog.GetGroupCombo());
            seen.types = entries(dialog.GetTypeCombo());
            seen.editing = dialog.GetGrid().IsEditing();
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.GetDataSet(), nullptr) << "closing frees the rows";
        return seen;
    }

    MakerFolders m_folders;
    mvplatform::ScriptedUiDriver m_driver;
    mvplatform::ScopedUiDriver m_scoped{m_driver};
};

TEST_F(OwnCommandDialogTest, ListsTheMenusInOrderWithTheDrawerAfterTheAxisMenuAndTheFirstMenusRows)
{
    const Seen seen = Run({});
    EXPECT_EQ(seen.menus, (std::vector<std::string>{"工程", "轴网", "布置", "帮助"}));
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"新建工程/VQNEWPROJECT/", "保存工程/VQSAVEPROJECT/BC",
                                                   "企鹅在线/VQQQ/"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OwnCommandDialogTest, AnAliasesFileThatIsNotTextIsToldShowsNoAliasesAndIsNotWritten)
{
    using namespace std::string_literals;
    const std::string broken = "[OwnCommand]\r\nVQSAVEPROJECT=BC\0\x01\r\n"s;
    MakerFolders::WriteText(AliasFile(), broken);
    const Seen seen = Run({{IDC_GRID_OWNCOMMAND, kFirstAlias}, {IDC_GRID_OWNCOMMAND, L"keys xj{ENTER}"}}, 2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "用户命令别名文件Userdata\\OwnCommand.ini不是文本文件，命令别名未载入!",
                              "用户命令别名文件Userdata\\OwnCommand.ini不是文本文件，命令别名未保存!"}));
    EXPECT_EQ(seen.rows[1], "保存工程/VQSAVEPROJECT/");
    EXPECT_EQ(seen.rows[0], "新建工程/VQNEWPROJECT/");
    EXPECT_EQ(MakerFolders::ReadText(AliasFile()), broken);
}

TEST_F(OwnCommandDialogTest, RunMode4LeavesOutItsOwnEntriesToo)
{
    CProjectVar::SetRunMode(4);
    const Seen seen = Run({});
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"新建工程/VQNEWPROJECT/", "保存工程/VQSAVEPROJECT/BC"}));
}

TEST_F(OwnCommandDialogTest, TheDrawerEntryListsAFoldersItemsWithThePopUpEntriesInTheirPlace)
{
    const Seen seen = Run({{IDC_COMBO_OWNCOMMAND_MENU, CDialog_OwnCommand::kDrawerEntry},
                           {IDC_COMBO_OWNCOMMAND_GROUP, L"柱"},
                           {IDC_COMBO_OWNCOMMAND_TYPE, L"框架柱"}});
    EXPECT_EQ(seen.groups, (std::vector<std::string>{"柱", "梁", "板", "墙", "基础", "楼梯", "门窗洞"}));
    EXPECT_EQ(seen.types, (std::vector<std::string>{"框架柱", "构造柱", "暗柱"}));
    EXPECT_EQ(seen.rows, (std::vector<std::string>{
                             "柱重量/VQ_GJ_WEIGHT/", "查找柱/VQ_SEARCHGJ/GS",
                             "按楼层号切换/VQTESTCHANGEFLOOR/", "柱编号/VQCOMID/", "柱类型/VQCOMTYPE/",
                             "查看柱结果/VQTRACECOMPONENTRESULT/", "查看全部结果/VQTRACERESULT/",
                             "显示当前构件/VQ_SHOWCONTORL_SXDQGJ/", "显示相关构件/VQ_SHOWCONTORL_XSXGGJ/",
                             "显示所有构件/VQ_SHOWCONTORL_XSSYGJ/", "隐藏选中图层/VQSHOW_YCZDC/",
                             "打开选中图层/VQSHOW_DKZDC/", "重生成/REGEN/", "计算器/VQ_JISUANQI/"}));
}

TEST_F(OwnCommandDialogTest, ATypeWithoutADrawerFolderIsToldAndLeavesTheGridAsItWas)
{
    // "布置" shows the first type, 框架柱; 预制板 is the only sub-type of 板 (301 is never listed), and the
    // drawer has no folder for it.
    const Seen seen = Run(
        {{IDC_COMBO_OWNCOMMAND_MENU, CDialog_OwnCommand::kDrawerEntry}, {IDC_COMBO_OWNCOMMAND_GROUP, L"板"}},
        1);
    EXPECT_EQ(seen.types, (std::vector<std::string>{"预制板"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"抽屉菜单查找出错!"}));
    ASSERT_EQ(seen.rows.size(), 14u);
    EXPECT_EQ(seen.rows.front(), "柱重量/VQ_GJ_WEIGHT/");
}

TEST_F(OwnCommandDialogTest, ABrokenTypeTreeIsToldWhenTheDrawerEntryIsChosen)
{
    MakerFolders::WriteText(m_folders.SysDataPath() / "界面数据" / "GJTypeTree.xml",
                            "<GJTypeTree><Type Code=");
    const Seen seen = Run({{IDC_COMBO_OWNCOMMAND_MENU, CDialog_OwnCommand::kDrawerEntry}}, 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"构件类型规则GJTypeTree无法读取!"}));
    EXPECT_TRUE(seen.groups.empty());
    EXPECT_EQ(seen.rows.front(), "新建工程/VQNEWPROJECT/");
}

TEST_F(OwnCommandDialogTest, AnEditedAliasIsStoredRunsItsCommandAndReachesTheDrawer)
{
    const Seen seen = Run({{IDC_COMBO_OWNCOMMAND_MENU, CDialog_OwnCommand::kDrawerEntry},
                           {IDC_GRID_OWNCOMMAND, kFirstAlias},
                           {IDC_GRID_OWNCOMMAND, L"keys zl{ENTER}"},
                           {IDC_GRID_OWNCOMMAND, kSecondAlias},
                           {IDC_GRID_OWNCOMMAND, L"keys {END}{BACK}{BACK}cz{ENTER}"}});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(seen.rows[0], "柱重量/VQ_GJ_WEIGHT/zl");
    EXPECT_EQ(seen.rows[1], "查找柱/VQ_SEARCHGJ/cz");
    EXPECT_EQ(MakerFolders::ReadText(AliasFile()),
              "[OwnCommand]\r\nVQSAVEPROJECT=BC\r\nVQ_SEARCHGJ=cz\r\nVQ_GJ_WEIGHT=zl\r\n");
    EXPECT_EQ(DrawerAlias(L"VQ_GJ_WEIGHT"), CString(L"ZL"));
    EXPECT_EQ(DrawerAlias(L"VQ_SEARCHGJ"), CString(L"CZ"));
    EXPECT_NE(acedRegCmds->lookupCmd(L"ZL"), nullptr);
    EXPECT_EQ(acedRegCmds->lookupCmd(L"GS"), nullptr);
}

struct RefusedEditCase
{
    const char* name;
    const wchar_t* keys;
    const char* message;
};

void PrintTo(const RefusedEditCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedEditTest : public OwnCommandDialogTest, public ::testing::WithParamInterface<RefusedEditCase>
{
};

TEST_P(RefusedEditTest, KeepsTheFileTheGridAndTheDrawerAndTheNextEditStillWorks)
{
    const std::string before = MakerFolders::ReadText(AliasFile());
    const Seen seen = Run({{IDC_COMBO_OWNCOMMAND_MENU, CDialog_OwnCommand::kDrawerEntry},
                           {IDC_GRID_OWNCOMMAND, kSecondAlias},
                           {IDC_GRID_OWNCOMMAND, GetParam().keys},
                           {IDC_GRID_OWNCOMMAND, kFirstAlias},
                           {IDC_GRID_OWNCOMMAND, L"keys zl{ENTER}"}},
                          1);
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(seen.rows[1], "查找柱/VQ_SEARCHGJ/GS");
    EXPECT_EQ(DrawerAlias(L"VQ_SEARCHGJ"), CString(L"GS"));
    EXPECT_NE(acedRegCmds->lookupCmd(L"GS"), nullptr);
    // The refusal was that edit's only: the next alias is stored.
    EXPECT_EQ(seen.rows[0], "柱重量/VQ_GJ_WEIGHT/zl");
    EXPECT_EQ(MakerFolders::ReadText(AliasFile()), before + "VQ_GJ_WEIGHT=zl\r\n");
}

INSTANTIATE_TEST_SUITE_P(Aliases, RefusedEditTest,
                         ::testing::Values(RefusedEditCase{"another command's alias", L"keys bc{ENTER}",
                                                           "命令别名“bc”已是命令“VQSAVEPROJECT”的别名!"},
                                           RefusedEditCase{"a host command", L"keys regen{ENTER}",
                                                           "命令别名“regen”与已有命令同名，不能使用!"},
                                           RefusedEditCase{"emptied", L"keys {DEL}{ENTER}",
                                                           "命令别名不能为空!"}),
                         mvtest::CaseName{});

TEST_F(OwnCommandDialogTest, ACaptionCellIsRefusedAloneAndTheAliasCellStaysEditable)
{
    // A stored layout that would let every column be edited.
    MakerFolders::WriteText(m_folders.SysDataPath() / "界面数据" / "OwnCommandDlg.xml",
                            "<Grid><Column Field=\"commandname\" Title=\"a\" Width=\"110\" Edit=\"true\"/>"
                            "<Column Field=\"command\" Title=\"b\" Width=\"200\" Edit=\"true\"/>"
                            "<Column Field=\"owncommand\" Title=\"c\" Width=\"80\" Edit=\"true\"/></Grid>");
    const Seen refused = Run({{IDC_GRID_OWNCOMMAND, kFirstCaption}});
    EXPECT_FALSE(refused.editing);
    const Seen edited = Run({{IDC_GRID_OWNCOMMAND, kFirstCaption},
                             {IDC_GRID_OWNCOMMAND, kFirstAlias},
                             {IDC_GRID_OWNCOMMAND, L"keys xj{ENTER}"}});
    EXPECT_EQ(edited.rows[0], "新建工程/VQNEWPROJECT/xj");
    EXPECT_TRUE(Messages().empty());
}

struct ExclusionCase
{
    const char* name;
    const wchar_t* caption;
    int runMode;
    bool excluded;
};

class ExclusionTest : public ::testing::TestWithParam<ExclusionCase>
{
};

TEST_P(ExclusionTest, AMenuEntryIsLeftOutByItsExactCaptionAndTheRunMode)
{
    const ExclusionCase& row = GetParam();
    EXPECT_EQ(CDialog_OwnCommand::IsExcludedEntry(row.caption, row.runMode), row.excluded);
}

INSTANTIATE_TEST_SUITE_P(Entries, ExclusionTest,
                         ::testing::Values(ExclusionCase{"print", L"打印", 0, true},
                                           ExclusionCase{"realtime", L"实时", 4, true},
                                           ExclusionCase{"the last of every mode", L"公司网站", 1, true},
                                           ExclusionCase{"a longer caption", L"打印预览", 0, false},
                                           ExclusionCase{"another case", L"cad工具条", 0, false},
                                           ExclusionCase{"mode 4 entry in mode 0", L"企鹅在线", 0, false},
                                           ExclusionCase{"mode 4 entry in mode 4", L"企鹅在线", 4, true},
                                           ExclusionCase{"mode 4 entry in mode 7", L"更多服务通道", 7, false},
                                           ExclusionCase{"a command of its own", L"新建工程", 4, false}),
                         mvtest::CaseName{});

struct SubTypeCase
{
    const char* name;
    const wchar_t* group;
    std::vector<std::string> types;
};

void PrintTo(const SubTypeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SubTypeTest : public ::testing::TestWithParam<SubTypeCase>
{
};

TEST_P(SubTypeTest, AGroupListsTheRulesThatFollowItInItsHundred)
{
    const std::vector<CGJTypeRule> rules = {{L"100", L"柱"},   {L"101", L"框架柱"}, {L"102", L"构造柱"},
                                            {L"300", L"板"},   {L"301", L"现浇板"}, {L"302", L"预制板"},
                                            {L"205", L"错层"}, {L"303", L"叠合板"}, {L"400", L"墙"}};
    std::vector<std::string> names;
    for (const CString& name : CDialog_OwnCommand::SubTypeNames(rules, GetParam().group))
        names.push_back(name.ToUtf8());
    EXPECT_EQ(names, GetParam().types);
    if (std::string(GetParam().name) == "columns") {
        std::vector<std::string> groups;
        for (const CString& name : CDialog_OwnCommand::GroupTypeNames(rules))
            groups.push_back(name.ToUtf8());
        EXPECT_EQ(groups, (std::vector<std::string>{"柱", "板", "墙"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, SubTypeTest,
    ::testing::Values(SubTypeCase{"columns", L"柱", {"框架柱", "构造柱"}},
                      SubTypeCase{"slabs skip 301 and end at the first rule outside", L"板", {"预制板"}},
                      SubTypeCase{"a group with no types", L"墙", {}},
                      SubTypeCase{"no such group", L"门", {}},
                      SubTypeCase{"a type is no group", L"框架柱", {}}),
    mvtest::CaseName{});

} // namespace
