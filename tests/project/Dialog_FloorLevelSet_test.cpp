/*
 * Runs the floor level dialog under a scripted user and checks which row carries the mark. The
 * level text and the current level go into CProjectVar; then DoModal opens the dialog, and the
 * driver clicks rows, reads the list and presses a button. The text consists of entries of the
 * form name\id, each closed by a semicolon. As CProjectVar is shared by the whole process, the
 * fixture resets both values after each case.
 */
#include "project/Dialog_FloorLevelSet.h"

#include "support/CaseName.h"
#include "support/HandDriver.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The rows as they show: name, and '*' for the mark picture, '-' for the plain one.
std::vector<std::wstring> Rows(mvplatform::UiDialog& dialog)
{
    const HWND list = GetDlgItem(dialog.Window(), IDC_LIST_FLOORLEVEL);
    std::vector<std::wstring> rows;
    const auto count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        LVITEMW item;
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = i;
        // The list copies the text into this buffer, which is fresh and zeroed for each row; image
        // 0 is the mark.
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessage(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        rows.push_back(std::wstring(text) + (item.iImage == 0 ? L"*" : L"-"));
    }
    return rows;
}

struct LevelCase
{
    const char* name;
    const wchar_t* levels;
    int current;
    std::vector<const wchar_t*> clicks; // rows clicked, by their names
    int press;
    std::vector<std::wstring> shown; // after the clicks
    int chosen;                      // after the press
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.name;
}

class FloorLevelSetTest : public ::testing::TestWithParam<LevelCase>
{
protected:
    void TearDown() override
    {
        CProjectVar::Instance()->SetLevelName(L"");
        CProjectVar::Instance()->SetCurLevel(0);
    }
};

TEST_P(FloorLevelSetTest, MarksTheCurrentSubLevelAndAClickMovesTheMark)
{
    const LevelCase& c = GetParam();
    CProjectVar::Instance()->SetLevelName(c.levels);
    CProjectVar::Instance()->SetCurLevel(c.current);
    std::vector<std::wstring> shown;
    // Runs inside DoModal, once the dialog is open. The rows have to be read before the press,
    // which ends the dialog.
    mvtest::HandDriver hand([&](mvplatform::UiDialog& dialog) {
        for (const wchar_t* click : c.clicks)
            ASSERT_TRUE(dialog.SetControlValue(IDC_LIST_FLOORLEVEL, click));
        shown = Rows(dialog);
        dialog.Press(c.press);
    });
    // The driver must be in place before DoModal, which returns only when something presses a
    // button.
    mvplatform::ScopedUiDriver scoped(hand);
    CDialog_FloorLevelSet dialog;
    EXPECT_EQ(dialog.DoModal(), c.press);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(dialog.GetFloorLevel(), c.chosen);
}

// An entry counts only if it has an id and a closing semicolon, so the unclosed last one is
// dropped. A current level missing from the list is kept, with no row marked. After a cancel
// GetFloorLevel still gives the clicked level, 1 instead of 0, so callers have to look at the
// result of DoModal first.
INSTANTIATE_TEST_SUITE_P(
    Levels, FloorLevelSetTest,
    ::testing::Values(
        LevelCase{"SecondIsCurrent", L"底层\\0;顶层\\1;", 1, {}, IDOK, {L"底层-", L"顶层*"}, 1},
        LevelCase{"ClickMovesTheMark", L"底层\\0;顶层\\1;", 1, {L"底层"}, IDOK, {L"底层*", L"顶层-"}, 0},
        LevelCase{"ClickOnTheMarkedRowChangesNothing",
                  L"底层\\0;顶层\\1;",
                  1,
                  {L"顶层"},
                  IDOK,
                  {L"底层-", L"顶层*"},
                  1},
        LevelCase{
            "ClickThereAndBack", L"甲\\0;乙\\1;丙\\2;", 0, {L"丙", L"甲"}, IDOK, {L"甲*", L"乙-", L"丙-"}, 0},
        LevelCase{"EmptyTextKeepsTheCurrentLevel", L"", 4, {}, IDOK, {}, 4},
        LevelCase{
            "CurrentNotListedIsKeptUnmarked", L"底层\\0;顶层\\1;", 7, {}, IDOK, {L"底层-", L"顶层-"}, 7},
        LevelCase{"TextAfterTheLastSeparatorIsNoEntry", L"底层\\0;顶层\\1", 0, {}, IDOK, {L"底层*"}, 0},
        LevelCase{"EntryWithoutIdIsLeftOut", L"底层\\0;无号;顶层\\1;", 0, {}, IDOK, {L"底层*", L"顶层-"}, 0},
        LevelCase{
            "CancelledAfterAClick", L"底层\\0;顶层\\1;", 0, {L"顶层"}, IDCANCEL, {L"底层-", L"顶层*"}, 1}),
    mvtest::CaseName());

} // namespace
