/*
 * Checks the table that maps toolbar button ids to commands, using the static lookup alone, so no
 * window or menu is needed. Sample rows must give the expected command text and flag, while ids
 * that need special handling must have no row at all.
 */
#include "dialogs/ToolsCommand.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// In these rows flag 0 goes with the host's own commands and flag 1 with the product's.
struct ButtonCase
{
    const char* name;
    UINT id;
    const wchar_t* command;
    int flag;
};

class ToolsCommandButtonTest : public ::testing::TestWithParam<ButtonCase>
{
};

TEST_P(ToolsCommandButtonTest, ButtonSendsItsCommandWithItsFlag)
{
    const ButtonCase& row = GetParam();
    const CToolsCommand::CommandRow* found = CToolsCommand::FindCommandRow(row.id);
    // An id without a row gives null, so the test has to stop here before the row is read.
    ASSERT_NE(found, nullptr);
    // Compares the characters, not the pointers. Options are part of the text, as in "zoom w".
    EXPECT_STREQ(found->command, row.command);
    EXPECT_EQ(found->flag, row.flag);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ToolsCommandButtonTest,
                         ::testing::Values(ButtonCase{"copy is a plain command", 32575, L"copy", 0},
                                           ButtonCase{"new project is an own command", 32921, L"VQNEWPROJECT", 1},
                                           ButtonCase{"window zoom keeps its option", 33920, L"zoom w", 0},
                                           ButtonCase{"two buttons edit other items", 32981, L"BJQTXM", 1},
                                           ButtonCase{"hide picked layers", 34114, L"VQSHOW_YCZDC", 1},
                                           ButtonCase{"redo is the host's own", 32928, L"redo", 0},
                                           ButtonCase{"distance is the host's own", 32957, L"di", 0},
                                           ButtonCase{"break is the host's own", 32979, L"BREAK", 0},
                                           ButtonCase{"orbit is the host's own", 34117, L"3DORBIT", 0}),
                         mvtest::CaseName{});

// Adding a row for one of these ids would make the lookup treat it as a plain command, and this
// test would fail and print the id.
TEST(ToolsCommandButtons, TheSpecialIdsAreNotPlainRows)
{
    for (UINT id : {CToolsCommand::ID_UNDO, CToolsCommand::ID_SET_SHOW_MODE, CToolsCommand::ID_SHOW_CURRENT,
                    CToolsCommand::ID_SHOW_RELATED, CToolsCommand::ID_SHOW_ALL, CToolsCommand::ID_CLEAR_OFFSET,
                    CToolsCommand::ID_DELETE_COMPONENT})
        EXPECT_EQ(CToolsCommand::FindCommandRow(id), nullptr) << id;
}

} // namespace
