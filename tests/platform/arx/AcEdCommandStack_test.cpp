#include "arx/AcEdCommandStack.h"

#include "ArxFixture.h"

#include <vector>

namespace {

void First() {}
void Second() {}
void Third() {}

struct StackTest : mvtest::ArxTest
{
    AcEdCommandStack& stack() { return *acedRegCmds; }
};

TEST_F(StackTest, GroupsDifferingOnlyInCaseAreTwoGroups)
{
    AddCommand(L"TVQ", L"TONE", &First);
    AddCommand(L"tvq", L"TTWO", &Second);
    EXPECT_TRUE(stack().hasGroup(L"TVQ"));
    EXPECT_TRUE(stack().hasGroup(L"tvq"));
    EXPECT_FALSE(stack().hasGroup(L"Tvq"));

    EXPECT_EQ(stack().removeGroup(L"TVQ"), Acad::eOk);
    EXPECT_EQ(stack().lookupCmd(L"TONE"), nullptr);
    ASSERT_NE(stack().lookupCmd(L"TTWO"), nullptr);
    EXPECT_STREQ(stack().lookupCmd(L"TTWO")->groupName(), L"tvq");
    EXPECT_EQ(stack().removeGroup(L"TVQ"), Acad::eKeyNotFound);
}

TEST_F(StackTest, LooksNamesUpWithoutRegardToCase)
{
    ASSERT_EQ(stack().addCommand(L"TLOOK", L"TGlobal", L"TLocal", 3, &First), Acad::eOk);
    AddCommand(L"TLOOK", L"TOTHER", &Second);
    struct Case
    {
        const wchar_t* typed;
        AcRxFunctionPtr expected;
    };
    const Case cases[] = {
        {L"TGlobal", &First}, {L"tglobal", &First},   {L"TGLOBAL", &First}, {L"tlocal", &First},
        {L"TOther", &Second}, {L"TMISSING", nullptr}, {L"", nullptr},
    };
    for (const Case& c : cases) {
        const AcEdCommand* command = stack().lookupCmd(c.typed);
        EXPECT_EQ(command ? command->functionAddr() : nullptr, c.expected)
            << "typed " << CString(c.typed).ToUtf8();
    }
    EXPECT_NE(stack().lookupGlobalCmd(L"tglobal"), nullptr);
    EXPECT_EQ(stack().lookupGlobalCmd(L"TLOCAL"), nullptr);
    EXPECT_NE(stack().lookupLocalCmd(L"TLOCAL"), nullptr);
}

TEST_F(StackTest, RefusesDuplicatesWithinAGroupOnly)
{
    AddCommand(L"TDUP", L"TSAME", &First);
    EXPECT_EQ(stack().addCommand(L"TDUP", L"tsame", L"tsame", 3, &Second), Acad::eDuplicateKey);
    EXPECT_EQ(stack().addCommand(L"TDUP", L"TNEW", L"TNEW", 3, nullptr), Acad::eInvalidInput);
    EXPECT_EQ(stack().addCommand(L"", L"TNEW", L"TNEW", 3, &Second), Acad::eInvalidInput);
    AddCommand(L"TDUP2", L"TSAME", &Second);
    EXPECT_EQ(stack().lookupCmd(L"TSAME")->functionAddr(), &Second);
}

TEST_F(StackTest, TheGroupRegisteredLastWinsUntilItIsRemoved)
{
    AddCommand(L"TOLD", L"TCLASH", &First);
    AddCommand(L"TNEWER", L"TCLASH", &Second);
    EXPECT_EQ(stack().lookupCmd(L"tclash")->functionAddr(), &Second);
    // Adding to the older group does not move it up.
    AddCommand(L"TOLD", L"TEXTRA", &Third);
    EXPECT_EQ(stack().lookupCmd(L"tclash")->functionAddr(), &Second);
    EXPECT_EQ(stack().popGroupToTop(L"TOLD"), Acad::eOk);
    EXPECT_EQ(stack().lookupCmd(L"tclash")->functionAddr(), &First);
    stack().removeGroup(L"TOLD");
    EXPECT_EQ(stack().lookupCmd(L"tclash")->functionAddr(), &Second);
}

TEST_F(StackTest, IteratesInRegistrationOrderAcrossGroups)
{
    AddCommand(L"TA", L"TIT1", &First, 3);
    AddCommand(L"TB", L"TIT2", &Second, 0x200000);
    AddCommand(L"TA", L"TIT3", &Third, 6);
    std::vector<std::wstring> seen;
    AcEdCommandIterator* it = stack().iterator();
    for (; !it->done(); it->next()) {
        const std::wstring name = it->command()->globalName();
        if (name.rfind(L"TIT", 0) == 0)
            seen.push_back(std::wstring(it->commandGroup()) + L"/" + name);
    }
    delete it;
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"TA/TIT1", L"TB/TIT2", L"TA/TIT3"}));
}

TEST_F(StackTest, RemovingACommandOrGroupMakesItUnknownAtTheCommandLine)
{
    AddCommand(L"TREM", L"TGONE", &First);
    AddCommand(L"TREM", L"TSTAYS", &Second);
    EXPECT_EQ(stack().removeCmd(L"TREM", L"tgone"), Acad::eOk);
    EXPECT_EQ(stack().removeCmd(L"TREM", L"TGONE"), Acad::eKeyNotFound);
    EXPECT_FALSE(mvarx::RunCommand(L"TGONE"));
    EXPECT_TRUE(TranscriptHas(L"Unknown command \"TGONE\".  Press F1 for help."));
    EXPECT_TRUE(stack().hasGroup(L"TREM"));
    stack().removeGroup(L"TREM");
    EXPECT_FALSE(mvarx::RunCommand(L"tstays"));
    EXPECT_TRUE(TranscriptHas(L"Unknown command \"TSTAYS\".  Press F1 for help."));
}

TEST_F(StackTest, UndefinedCommandsAreSkippedUntilRedefined)
{
    AddCommand(L"TUND", L"TUNDEF", &First);
    EXPECT_EQ(stack().undefineCmd(L"tundef"), Acad::eOk);
    EXPECT_EQ(stack().lookupCmd(L"TUNDEF"), nullptr);
    EXPECT_NE(stack().lookupGlobalCmd(L"TUNDEF"), nullptr);
    EXPECT_EQ(stack().redefineCmd(L"TUNDEF"), Acad::eOk);
    EXPECT_NE(stack().lookupCmd(L"TUNDEF"), nullptr);
}

} // namespace
