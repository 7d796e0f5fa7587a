#include "core/CommandTable.h"

#include "arx/ArxHost.h"
#include "maker/callback/SubCallBack.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(CommandTableTest, HoldsTheRegistrationsInTheirGroups)
{
    const auto table = GetCommandTable();
    ASSERT_EQ(table.size(), 152u);
    std::map<std::wstring, int> groups;
    std::map<int, int> flags;
    std::map<CommandEntryKind, int> kinds;
    for (const CommandRow& row : table) {
        ++groups[row.group];
        ++flags[row.flags];
        ++kinds[row.entry];
        EXPECT_NE(row.handler, nullptr) << row.name;
    }
    EXPECT_EQ(groups, (std::map<std::wstring, int>{{L"VQ", 101}, {L"DVO", 45}, {L"WQ", 4}, {L"vq", 2}}));
    EXPECT_EQ(flags, (std::map<int, int>{{kTransparentPickSet, 129}, {kPickSetRedraw, 3}, {kSession, 20}}));
    EXPECT_EQ(kinds[CommandEntryKind::Guarded], 144);
    EXPECT_EQ(kinds[CommandEntryKind::Bare], 6);
    EXPECT_EQ(kinds[CommandEntryKind::Direct], 2);
}

TEST(CommandTableTest, RowsStandInRegistrationOrder)
{
    struct Case
    {
        size_t index;
        const wchar_t* group;
        const wchar_t* name;
        int flags;
        CommandEntryKind entry;
    };
    const Case cases[] = {
        {0, L"VQ", L"DOCKRESET", 0x3, CommandEntryKind::Direct},
        {1, L"DVO", L"RESETCOMPONENTINFO_COMPONENTBAR", 0x200000, CommandEntryKind::Guarded},
        {4, L"DVO", L"TESTCMD", 0x6, CommandEntryKind::Guarded},
        {16, L"DVO", L"VQNEWPROJECT", 0x200000, CommandEntryKind::Bare},
        {18, L"DVO", L"VQSAVEASPROJECT", 0x3, CommandEntryKind::Bare},
        {20, L"DVO", L"VQSAVEPROJECT", 0x3, CommandEntryKind::Bare},
        {26, L"WQ", L"CLEARCOMPONENTS", 0x3, CommandEntryKind::Guarded},
        {55, L"VQ", L"VQWelcome", 0x200000, CommandEntryKind::Bare},
        {56, L"VQ", L"VQQOWelcome", 0x200000, CommandEntryKind::Bare},
        {138, L"vq", L"vqreginfo", 0x6, CommandEntryKind::Guarded},
        {139, L"vq", L"VQTraceVectorInfo", 0x6, CommandEntryKind::Guarded},
        {149, L"VQ", L"MoveAllDwg", 0x3, CommandEntryKind::Direct},
        {151, L"VQ", L"CLEARFAMILYLIBTAB", 0x3, CommandEntryKind::Guarded},
    };
    const auto table = GetCommandTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_LT(c.index, table.size());
        const CommandRow& row = table[c.index];
        EXPECT_STREQ(row.group, c.group);
        EXPECT_STREQ(row.name, c.name);
        EXPECT_EQ(row.flags, c.flags);
        EXPECT_EQ(row.entry, c.entry);
    }
}

TEST(CommandTableTest, BareAndDirectCommandsAreExactlyTheProjectWelcomeAndToolOnes)
{
    std::set<std::wstring> bare;
    std::set<std::wstring> direct;
    for (const CommandRow& row : GetCommandTable()) {
        if (row.entry == CommandEntryKind::Bare)
            bare.insert(row.name);
        if (row.entry == CommandEntryKind::Direct)
            direct.insert(row.name);
    }
    EXPECT_EQ(bare, (std::set<std::wstring>{L"VQNEWPROJECT", L"VQOPENPROJECT", L"VQSAVEASPROJECT",
                                            L"VQSAVEPROJECT", L"VQWelcome", L"VQQOWelcome"}));
    EXPECT_EQ(direct, (std::set<std::wstring>{L"DOCKRESET", L"MoveAllDwg"}));
}

TEST(CommandTableTest, NamesAreUniqueAndOnlyTheAliasSharesAnEntry)
{
    std::set<std::wstring> upperNames;
    std::map<CommandHandler, std::wstring> handlers;
    CommandHandler customize = nullptr;
    CommandHandler alias = nullptr;
    for (const CommandRow& row : GetCommandTable()) {
        std::wstring upper = row.name;
        for (wchar_t& ch : upper)
            ch = static_cast<wchar_t>(towupper(ch));
        EXPECT_TRUE(upperNames.insert(upper).second) << "duplicate name " << CString(row.name).ToUtf8();
        if (std::wstring(row.name) == L"vqqddecustomize")
            customize = row.handler;
        else if (std::wstring(row.name) == L"Ostrel清单定额定制")
            alias = row.handler;
        else
            EXPECT_TRUE(handlers.emplace(row.handler, row.name).second)
                << CString(row.name).ToUtf8() << " shares an entry";
    }
    ASSERT_NE(customize, nullptr);
    EXPECT_EQ(alias, customize);
    EXPECT_EQ(handlers.count(customize), 0u);
    EXPECT_EQ(handlers.size() + 1, 151u);
}

TEST(CommandTableTest, GroupsAreListedOnceEachWithBothCases)
{
    std::set<std::wstring> fromRows;
    for (const CommandRow& row : GetCommandTable())
        fromRows.insert(row.group);
    std::set<std::wstring> listed;
    for (const wchar_t* group : GetCommandGroups())
        EXPECT_TRUE(listed.insert(group).second);
    EXPECT_EQ(listed, fromRows);
    EXPECT_EQ(listed.count(L"VQ") + listed.count(L"vq"), 2u);
}

int g_saveHooks = 0;
int CountSaveHook()
{
    ++g_saveHooks;
    return 1;
}

class NoEffectCommandTest : public ::testing::TestWithParam<const wchar_t*>
{
protected:
    void SetUp() override
    {
        g_saveHooks = 0;
        mvarx::SetTranscriptWriter([this](const CString& text) { transcript += text.str(); });
        SubCallBack::SubUIControl::RegistForSaveAsCurProject(&CountSaveHook);
    }
    void TearDown() override
    {
        SubCallBack::SubUIControl::UnRegistForSaveAsCurProject();
        mvarx::SetTranscriptWriter(nullptr);
    }
    std::wstring transcript;
};

TEST_P(NoEffectCommandTest, RunsQuietlyInsideTheGuard)
{
    const CommandHandler entry = FindCommandHandler(GetParam());
    ASSERT_NE(entry, nullptr);
    entry();
    EXPECT_EQ(transcript, L"");
    EXPECT_EQ(g_saveHooks, 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, NoEffectCommandTest,
                         ::testing::Values(L"TESTGJQd", L"TESTGJDe", L"WQzzjsjg", L"VQ_GJ_Weight",
                                           L"VQTestAllParmReg", L"VQTestAllJSGZ", L"VQAccess2VQCD",
                                           L"VQUnZipAllData", L"VQTracecomponents", L"vqqdde", L"vqdjxs",
                                           L"vqcompare", L"vqinputotheritem", L"FreshRules"),
                         [](const ::testing::TestParamInfo<const wchar_t*>& info) {
                             return CString(info.param).ToUtf8();
                         });

TEST(CommandTableTest, NotBuiltTextNamesTheCommand)
{
    EXPECT_EQ(CommandNotBuiltText(L"VQTIP"), CString(L"命令 VQTIP 在此版本中不可用。"));
}

} // namespace
