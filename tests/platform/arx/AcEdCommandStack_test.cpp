/*
 * Exercises the command stack that acedRegCmds points to: how it groups commands, which handler a
 * typed name reaches, and what removal leaves behind. The single tests register handlers, then
 * query the stack directly. The parameterised suite replays a list of steps and ends in one
 * lookup. Handlers are told apart by address alone, through functionAddr. The histories reuse the
 * group names THA and THB on that shared stack, so their fixture removes the groups after each
 * run.
 */
#include "arx/AcEdCommandStack.h"

#include "ArxFixture.h"

#include <string>
#include <vector>

namespace {

// These are never run for an effect; the tests compare their addresses, so the three must stay
// distinct functions.
void First() {}
void Second() {}
void Third() {}

struct StackTest : mvtest::ArxTest
{
    AcEdCommandStack& stack() { return *acedRegCmds; }
};

// Group names are matched by exact case, unlike command names: "Tvq" finds neither of the two
// groups.
TEST_F(StackTest, GroupsDifferingOnlyInCaseAreTwoGroups)
{
    AddCommand(L"TVQ", L"TONE", &First);
    AddCommand(L"tvq", L"TTWO", &Second);
    EXPECT_TRUE(stack().hasGroup(L"TVQ"));
    EXPECT_TRUE(stack().hasGroup(L"tvq"));
    EXPECT_FALSE(stack().hasGroup(L"Tvq"));

    // Removing a group takes its commands along, so TONE is gone while TTWO survives in "tvq". The
    // second removal below fails even though "tvq" still exists.
    EXPECT_EQ(stack().removeGroup(L"TVQ"), Acad::eOk);
    EXPECT_EQ(stack().lookupCmd(L"TONE"), nullptr);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(stack().lookupCmd(L"TTWO"), nullptr);
    EXPECT_STREQ(stack().lookupCmd(L"TTWO")->groupName(), L"tvq");
    EXPECT_EQ(stack().removeGroup(L"TVQ"), Acad::eKeyNotFound);
}

TEST_F(StackTest, LooksNamesUpWithoutRegardToCase)
{
    // The global and local names differ, so a hit shows which of the two was matched.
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
        // A failed lookup is turned into a null handler, which lets the table state "not found" as
        // nullptr and avoids dereferencing a null command.
        EXPECT_EQ(command ? command->functionAddr() : nullptr, c.expected)
            << "typed " << CString(c.typed).ToUtf8();
    }
    // lookupCmd accepts either name, but these two each search one kind: TLOCAL is unknown as a
    // global name and known as a local one.
    EXPECT_NE(stack().lookupGlobalCmd(L"tglobal"), nullptr);
    EXPECT_EQ(stack().lookupGlobalCmd(L"TLOCAL"), nullptr);
    EXPECT_NE(stack().lookupLocalCmd(L"TLOCAL"), nullptr);
}

TEST_F(StackTest, RefusesDuplicatesWithinAGroupOnly)
{
    AddCommand(L"TDUP", L"TSAME", &First);
    // The name clashes with TSAME despite the different case. TNEW in the next two calls is not
    // taken, so those refusals come from the null handler and the empty group name.
    EXPECT_EQ(stack().addCommand(L"TDUP", L"tsame", L"tsame", 3, &Second), Acad::eDuplicateKey);
    EXPECT_EQ(stack().addCommand(L"TDUP", L"TNEW", L"TNEW", 3, nullptr), Acad::eInvalidInput);
    EXPECT_EQ(stack().addCommand(L"", L"TNEW", L"TNEW", 3, &Second), Acad::eInvalidInput);
    AddCommand(L"TDUP2", L"TSAME", &Second);
    EXPECT_EQ(stack().lookupCmd(L"TSAME")->functionAddr(), &Second);
}

// Among groups holding the same command name, the topmost group decides. A new group goes on top,
// popGroupToTop raises an existing one, and removing the top group uncovers the next.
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
    // The caller owns the iterator and has to delete it after the loop.
    AcEdCommandIterator* it = stack().iterator();
    for (; !it->done(); it->next()) {
        const std::wstring name = it->command()->globalName();
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. It drops any other commands registered on the same stack.
        if (name.rfind(L"TIT", 0) == 0)
            seen.push_back(std::wstring(it->commandGroup()) + L"/" + name);
    }
    delete it;
    // TB sits between the two TA entries, which shows the order is by registration; walking group
    // by group would give TA/TIT1, TA/TIT3, TB/TIT2.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"TA/TIT1", L"TB/TIT2", L"TA/TIT3"}));
}

TEST_F(StackTest, RemovingACommandOrGroupMakesItUnknownAtTheCommandLine)
{
    AddCommand(L"TREM", L"TGONE", &First);
    // The second command keeps TREM from becoming empty, so hasGroup must still be true once TGONE
    // is removed.
    AddCommand(L"TREM", L"TSTAYS", &Second);
    EXPECT_EQ(stack().removeCmd(L"TREM", L"tgone"), Acad::eOk);
    EXPECT_EQ(stack().removeCmd(L"TREM", L"TGONE"), Acad::eKeyNotFound);
    EXPECT_FALSE(mvarx::RunCommand(L"TGONE"));
    EXPECT_TRUE(TranscriptHas(L"Unknown command \"TGONE\".  Press F1 for help."));
    EXPECT_TRUE(stack().hasGroup(L"TREM"));
    stack().removeGroup(L"TREM");
    // Typed in lower case, yet the message expected below quotes the name in upper case.
    EXPECT_FALSE(mvarx::RunCommand(L"tstays"));
    EXPECT_TRUE(TranscriptHas(L"Unknown command \"TSTAYS\".  Press F1 for help."));
}

// Undefining hides a command from lookupCmd without unregistering it: lookupGlobalCmd still finds
// it, and redefineCmd brings it back. Both calls ignore case.
TEST_F(StackTest, UndefinedCommandsAreSkippedUntilRedefined)
{
    AddCommand(L"TUND", L"TUNDEF", &First);
    EXPECT_EQ(stack().undefineCmd(L"tundef"), Acad::eOk);
    EXPECT_EQ(stack().lookupCmd(L"TUNDEF"), nullptr);
    EXPECT_NE(stack().lookupGlobalCmd(L"TUNDEF"), nullptr);
    EXPECT_EQ(stack().redefineCmd(L"TUNDEF"), Acad::eOk);
    EXPECT_NE(stack().lookupCmd(L"TUNDEF"), nullptr);
}

// A name is found through what the stack was told before: each history ends with the command line's
// lookup of a typed name, which must reach the handler registered last under it, or nothing.
struct Step
{
    // The kind decides which fields are read. Add uses them all, RemoveCommand needs group and
    // global, and the two group steps need the group alone, hence the defaults below.
    enum Kind { Add, RemoveCommand, RemoveGroup, PopGroup } kind;
    const wchar_t* group;
    const wchar_t* global = nullptr;
    const wchar_t* local = nullptr;
    AcRxFunctionPtr handler = nullptr;
};

struct History
{
    // Becomes the test's name suffix, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<Step> steps;
    const wchar_t* typed;
    // nullptr means the typed name must not be found.
    AcRxFunctionPtr expected;
};

struct StackHistoryTest : StackTest, ::testing::WithParamInterface<History>
{
    void TearDown() override
    {
        // Results are ignored because a group may appear in several steps or already be gone, and
        // then the removal reports a failure. The base teardown runs last.
        for (const Step& step : GetParam().steps)
            stack().removeGroup(step.group);
        StackTest::TearDown();
    }
};

TEST_P(StackHistoryTest, FindsTheHandlerLastRegisteredUnderTheName)
{
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Add:
            // The result is left unchecked since one history contains an Add that the stack must
            // refuse; the final lookup shows the effect. The other kinds of step have to succeed.
            stack().addCommand(step.group, step.global, step.local, 3, step.handler);
            break;
        case Step::RemoveCommand:
            EXPECT_EQ(stack().removeCmd(step.group, step.global), Acad::eOk);
            break;
        case Step::RemoveGroup:
            EXPECT_EQ(stack().removeGroup(step.group), Acad::eOk);
            break;
        case Step::PopGroup:
            EXPECT_EQ(stack().popGroupToTop(step.group), Acad::eOk);
            break;
        }
    }
    const AcEdCommand* command = stack().lookupCmd(GetParam().typed);
    EXPECT_EQ(command ? command->functionAddr() : nullptr, GetParam().expected);
}

// In RefusedDuplicateLeavesNothingBehind the second Add is refused, so removing TDUPE once must
// leave no handler under that name, while TREST keeps the group populated. In the two TSHARED
// histories the name is local in THA and global in THB: THB is newer and yields Second, but
// popping THA to the top yields First. Group order therefore outranks the kind of name.
INSTANTIATE_TEST_SUITE_P(
    Histories, StackHistoryTest,
    ::testing::Values(
        History{"RegisteredAgainAfterItsRemoval",
                {{Step::Add, L"THA", L"TAGAIN", L"TAGAIN", &First},
                 {Step::RemoveCommand, L"THA", L"TAGAIN"},
                 {Step::Add, L"THA", L"tagain", L"tagain", &Second}},
                L"TAgain", &Second},
        History{"RemovedAndNotRegisteredAgain",
                {{Step::Add, L"THA", L"TGONE", L"TGONE", &First},
                 {Step::Add, L"THA", L"TKEPT", L"TKEPT", &Second},
                 {Step::RemoveCommand, L"THA", L"tgone"}},
                L"tgone", nullptr},
        History{"RemovedFromTheNewerGroupOnly",
                {{Step::Add, L"THA", L"TBOTH", L"TBOTH", &First},
                 {Step::Add, L"THB", L"TBOTH", L"TBOTH", &Second},
                 {Step::Add, L"THB", L"TOTHER", L"TOTHER", &Third},
                 {Step::RemoveCommand, L"THB", L"TBOTH"}},
                L"tBoth", &First},
        History{"LocalNameOfARemovedGroup",
                {{Step::Add, L"THA", L"TGLOBALNAME", L"TLOCALNAME", &First}, {Step::RemoveGroup, L"THA"}},
                L"tlocalname", nullptr},
        History{"LocalNameDifferingFromTheGlobalOnlyInCase",
                {{Step::Add, L"THA", L"TMixed", L"tmixed", &First}},
                L"TMIXED", &First},
        History{"MovedToAnotherGroupAfterItsGroupWasRemoved",
                {{Step::Add, L"THA", L"TMOVE", L"TMOVE", &First},
                 {Step::RemoveGroup, L"THA"},
                 {Step::Add, L"THB", L"TMove", L"TMove", &Second}},
                L"tmove", &Second},
        History{"RefusedDuplicateLeavesNothingBehind",
                {{Step::Add, L"THA", L"TDUPE", L"TDUPE", &First},
                 {Step::Add, L"THA", L"tdupe", L"tdupe", &Second},
                 {Step::Add, L"THA", L"TREST", L"TREST", &Third},
                 {Step::RemoveCommand, L"THA", L"TDUPE"}},
                L"TDUPE", nullptr},
        History{"GlobalNameOfOneLocalNameOfAnotherNewerGroupWins",
                {{Step::Add, L"THA", L"TOWNGLOBAL", L"TSHARED", &First},
                 {Step::Add, L"THB", L"TSHARED", L"TSHARED", &Second}},
                L"tshared", &Second},
        History{"GlobalNameOfOneLocalNameOfAnotherPoppedGroupWins",
                {{Step::Add, L"THA", L"TOWNGLOBAL", L"TSHARED", &First},
                 {Step::Add, L"THB", L"TSHARED", L"TSHARED", &Second},
                 {Step::PopGroup, L"THA"}},
                L"tshared", &First},
        History{"EmptyGroupGoneOtherGroupsCommandStays",
                {{Step::Add, L"THA", L"TLONE", L"TLONE", &First},
                 {Step::Add, L"THB", L"TNEIGHBOUR", L"TNEIGHBOUR", &Second},
                 {Step::RemoveCommand, L"THA", L"TLONE"}},
                L"tneighbour", &Second}),
    [](const ::testing::TestParamInfo<History>& info) { return std::string(info.param.name); });

} // namespace
