// The small settings and tool dialogs as a user works them: what each stores in VqConfig.ini, what each
// refuses (with its message, the dialog left open and the file untouched), and the tool dialogs' results.

#include "dialogs/Dialog_Liang_JZBZCtrl.h"
#include "dialogs/Dialog_Select_Floor.h"
#include "dialogs/Dialog_SetProcessInfo.h"
#include "dialogs/Dialog_ZDBCSJ.h"
#include "dialogs/DlgTestRegInfo.h"
#include "dialogs/Dlg_File2Mdb.h"

#include "platform/maker/MakerFolders.h"
#include "support/CaseName.h"
#include "support/MessageBoxes.h"

#include "maker/base/VqConfig.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using mvtest::MakerFolders;

// Sets up the folders and the scripted driver for each test. m_scoped comes after m_driver because
// it is built from it and must be destroyed first.
class SmallDialogTest : public ::testing::Test
{
protected:
    // Gives direct access to the file, so a test can seed it and later compare its whole text
    // without going through VqConfig.
    std::filesystem::path ConfigPath() const { return m_folders.SysDataPath() / "sysdata" / "VqConfig.ini"; }
    // A missing key reads as "(none)", which differs from the stored values the tests expect.
    CString Stored(const wchar_t* section, const wchar_t* key) const
    {
        return VqConfig::Instance()->GetValue(section, key, L"(none)");
    }
    std::vector<std::string> Messages() const { return mvtest::MessageBoxTexts(m_driver); }

    MakerFolders m_folders;
    mvplatform::ScriptedUiDriver m_driver;
    mvplatform::ScopedUiDriver m_scoped{m_driver};
};

// text is typed into the edit box as it stands, and message is the exact text of the refusal.
struct IntervalCase
{
    const char* name;
    const wchar_t* text;
    const char* message;
};

class AutoSaveIntervalRefusedTest : public SmallDialogTest, public ::testing::WithParamInterface<IntervalCase>
{
};

TEST_P(AutoSaveIntervalRefusedTest, IsRefusedWithItsMessageAndNothingIsWritten)
{
    // The file starts with a valid interval, so the comparison of the whole text at the end shows
    // a changed value as well as an added key.
    const std::string before = "[Globe]\nnAutoSaveTime=10\n";
    MakerFolders::WriteText(ConfigPath(), before);
    m_driver.ExpectDialog(IDD_DIALOG_ZDBCSJ, IDOK, {{IDC_EDIT_ZDBCSJ_TIME, GetParam().text}});
    // The answer to the refusal has to be queued before DoModal, as the message appears while the
    // dialog is running.
    m_driver.ExpectMessageBox(IDOK);
    CDialog_ZDBCSJ dialog;
    // The refused OK does not end the dialog, so DoModal returns IDCANCEL although the script
    // pressed OK.
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(std::vector<std::string>{GetParam().message}, Messages());
    EXPECT_EQ(before, MakerFolders::ReadText(ConfigPath()));
}

// Text that is not entirely a whole number gets the same message as an empty box, and so does a
// number too large for an int: 99999999999 is not reported as more than 1440. 1441 is the first
// value over the limit.
INSTANTIATE_TEST_SUITE_P(
    Intervals, AutoSaveIntervalRefusedTest,
    ::testing::Values(IntervalCase{"zero", L"0", "自动保存时间不能设为空"}, IntervalCase{"empty", L"", "自动保存时间不能设为空"},
                      IntervalCase{"letters", L"ten", "自动保存时间不能设为空"},
                      IntervalCase{"digits and letters", L"12abc", "自动保存时间不能设为空"},
                      IntervalCase{"negative", L"-5", "自动保存时间不能设为负数"},
                      IntervalCase{"longer than a day", L"1441", "自动保存时间不能超过1440分钟"},
                      IntervalCase{"beyond an int", L"99999999999", "自动保存时间不能设为空"}),
    mvtest::CaseName{});

TEST_F(SmallDialogTest, AnAutoSaveIntervalIsShownAndStored)
{
    MakerFolders::WriteText(ConfigPath(), "[Globe]\nnAutoSaveTime=10\n");
    std::vector<CString> shown;
    // The observer sees each dialog after the scripted values are in place, so it records "10"
    // from the file for the first and the typed text for the second.
    m_driver.SetDialogObserver([&](mvplatform::UiDialog& dialog) { shown.push_back(dialog.GetControlValue(IDC_EDIT_ZDBCSJ_TIME)); });
    // Dialogs are expected in the order they open: the first is just looked at and cancelled, the
    // second stores a new value.
    m_driver.ExpectDialog(IDD_DIALOG_ZDBCSJ, IDCANCEL);
    // The spaces test trimming: " 1440 " is accepted and stored as "1440", while the box still
    // shows what was typed. 1440 is also the largest interval allowed.
    m_driver.ExpectDialog(IDD_DIALOG_ZDBCSJ, IDOK, {{IDC_EDIT_ZDBCSJ_TIME, L" 1440 "}});
    CDialog_ZDBCSJ first;
    first.DoModal();
    CDialog_ZDBCSJ second;
    EXPECT_EQ(IDOK, second.DoModal());
    EXPECT_EQ(std::vector<CString>({L"10", L" 1440 "}), shown);
    EXPECT_EQ(CString(L"1440"), Stored(L"Globe", L"nAutoSaveTime"));
    EXPECT_TRUE(Messages().empty());
}

// Each box state is the control's text, "1" or "0". It is compared as such on reopening and turned
// into a word for the file.
struct BoxesCase
{
    const char* name;
    const wchar_t* centred;
    const wchar_t* inPlace;
    const wchar_t* support;
};

class BeamAnnotationTest : public SmallDialogTest, public ::testing::WithParamInterface<BoxesCase>
{
};

TEST_P(BeamAnnotationTest, OkStoresEachBoxAndTheNextOpeningShowsThem)
{
    const BoxesCase& row = GetParam();
    m_driver.ExpectDialog(IDD_DIALOG_LIANG_JZBZCTRL, IDOK,
                          {{IDC_CHECK_LIANG_JZBZ, row.centred}, {IDC_CHECK_LIANG_YWBZ, row.inPlace},
                           {IDC_CHECK_LIANG_ZZFH, row.support}});
    std::vector<CString> shown;
    // Adds three values per dialog, so entries 0 to 2 belong to the first opening and 3 to 5 to
    // the second.
    m_driver.SetDialogObserver([&](mvplatform::UiDialog& dialog) {
        for (int id : {IDC_CHECK_LIANG_JZBZ, IDC_CHECK_LIANG_YWBZ, IDC_CHECK_LIANG_ZZFH})
            shown.push_back(dialog.GetControlValue(id));
    });
    m_driver.ExpectDialog(IDD_DIALOG_LIANG_JZBZCTRL, IDCANCEL);
    CDialog_Liang_JZBZCtrl first;
    ASSERT_EQ(IDOK, first.DoModal());
    // The file holds words where the control holds digits: "1" becomes "true" and "0" becomes
    // "false".
    const auto text = [](const wchar_t* box) { return CString(CString(box) == L"1" ? L"true" : L"false"); };
    EXPECT_EQ(text(row.centred), Stored(L"Liang", L"bShowJZBZ"));
    EXPECT_EQ(text(row.inPlace), Stored(L"Liang", L"bShowYWBZ"));
    EXPECT_EQ(text(row.support), Stored(L"Liang", L"bShowZZFH"));
    // A new object is opened, so the boxes it shows cannot be left over from members of the first
    // dialog.
    CDialog_Liang_JZBZCtrl second;
    second.DoModal();
    // Stops the test before entries 3 to 5 are read if either dialog was not observed.
    ASSERT_EQ(6u, shown.size());
    EXPECT_EQ(CString(row.centred), shown[3]);
    EXPECT_EQ(CString(row.inPlace), shown[4]);
    EXPECT_EQ(CString(row.support), shown[5]);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BeamAnnotationTest,
                         ::testing::Values(BoxesCase{"all", L"1", L"1", L"1"}, BoxesCase{"none", L"0", L"0", L"0"},
                                           BoxesCase{"centred and support", L"1", L"0", L"1"},
                                           BoxesCase{"in place only", L"0", L"1", L"0"}),
                         mvtest::CaseName{});

TEST_F(SmallDialogTest, EachFileConversionButtonSaysItConvertsNothingAndOnlyCancelCloses)
{
    // The list is worked through in order: the path is typed first because both messages quote it,
    // then each button is pressed. A "press" leaves the dialog open, and the final IDCANCEL closes
    // it.
    m_driver.ExpectDialog(IDD_DIALOG_FILE2MDB, IDCANCEL,
                          {{IDC_EDIT_FILE2MDB_PATH, L"D:\\工程"}, {IDOK, L"press"}, {3, L"press"}});
    // One answer for each of the two button presses.
    m_driver.ExpectMessageBox(IDOK);
    m_driver.ExpectMessageBox(IDOK);
    CDlg_File2Mdb dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(std::vector<std::string>({"此版本不提供“文件转入mdb”，“D:\\工程”未作改动。",
                                        "此版本不提供“mdb转入文件”，“D:\\工程”未作改动。"}),
              Messages());
    EXPECT_TRUE(m_driver.Unexpected().empty());
}

// parts is the numbered list of pieces, one per line, and is empty when nothing could be split
// off. verdict is the full text shown below it.
struct RuleCase
{
    const char* name;
    const wchar_t* rule;
    const wchar_t* value;
    const wchar_t* parts;
    const wchar_t* verdict;
};

class RuleTestDialogTest : public SmallDialogTest, public ::testing::WithParamInterface<RuleCase>
{
};

TEST_P(RuleTestDialogTest, OkShowsThePartsAndTheVerdictAndStaysOpen)
{
    const RuleCase& row = GetParam();
    CString parts;
    CString verdict;
    m_driver.ExpectDialog(IDD_DIALOG_TESTREGINFO, IDCANCEL,
                          {{IDC_EDIT_TESTREGINFO_RULE, row.rule}, {IDC_EDIT_TESTREGINFO_VALUE, row.value}, {IDOK, L"press"}});
    // The results are copied while the dialog is still open, because its controls are gone once
    // DoModal returns.
    m_driver.SetDialogObserver([&](mvplatform::UiDialog& dialog) {
        parts = dialog.GetControlValue(IDC_EDIT_TESTREGINFO_RESULT);
        verdict = dialog.GetControlValue(IDC_STATIC_TESTREGINFO_VERDICT);
    });
    CDlgTestRegInfo dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(CString(row.parts), parts);
    EXPECT_EQ(CString(row.verdict), verdict);
}

// The verdict has two independent halves: whether the whole value fits the rule, and whether
// pieces were found. "KL1 300*500" does not fit because of the leading text, yet still yields 300
// and 500. "2.5" does not fit a whole number, yet yields 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTestDialogTest,
    ::testing::Values(RuleCase{"a section", L"($zhengshu$)*($zhengshu$)", L"300*500", L"1: 300\r\n2: 500\r\n",
                               L"输入符合规则!拆分成功!"},
                      RuleCase{"a section inside other text", L"($zhengshu$)*($zhengshu$)", L"KL1 300*500",
                               L"1: 300\r\n2: 500\r\n", L"输入不符合规则!拆分成功!"},
                      RuleCase{"a fraction for a whole number", L"($zhengshu$)", L"2.5", L"1: 2\r\n",
                               L"输入不符合规则!拆分成功!"},
                      RuleCase{"no number at all", L"($zhengshu$)", L"abc", L"", L"输入不符合规则!拆分失败!"},
                      RuleCase{"an unknown keyword", L"($wenzi$)", L"abc", L"", L"输入不符合规则!拆分失败!"}),
    mvtest::CaseName{});

TEST_F(SmallDialogTest, FloorSelectionPreselectsByIdAndReturnsTheChosenInListOrder)
{
    CStringArray names;
    CStringArray ids;
    // Names and ids are parallel lists: the entries at the same index describe one floor.
    for (const wchar_t* name : {L"1", L"2", L"3"})
        names.Add(name);
    for (const wchar_t* id : {L"10", L"20", L"30"})
        ids.Add(id);
    CStringArray preselected;
    preselected.Add(L"30");
    CString listed;
    m_driver.SetDialogObserver([&](mvplatform::UiDialog& dialog) { listed = dialog.GetControlValue(IDC_LIST_SELECT_FLOOR); });
    // The list takes the item by its displayed text, here the name, three spaces and "层". This
    // choice is added to the preselected floor and does not replace it.
    m_driver.ExpectDialog(IDD_DIALOG_SELECT_FLOOR, IDOK, {{IDC_LIST_SELECT_FLOOR, L"1   层"}});
    CDialog_Select_Floor dialog;
    dialog.SetFloorInfo(names, ids);
    dialog.SetSelectedIds(preselected);
    ASSERT_EQ(IDOK, dialog.DoModal());
    // Floor 1 comes before floor 3 although id 30 was selected first, because the result follows
    // the list and not the order of selection.
    ASSERT_EQ(2, dialog.GetChosenIds().GetSize());
    EXPECT_EQ(CString(L"10"), dialog.GetChosenIds()[0]);
    EXPECT_EQ(CString(L"1"), dialog.GetChosenNames()[0]);
    EXPECT_EQ(CString(L"30"), dialog.GetChosenIds()[1]);
    EXPECT_EQ(CString(L"3"), dialog.GetChosenNames()[1]);
}

TEST_F(SmallDialogTest, FloorSelectionDropsAnItemWhoseIdIsNotOffered)
{
    CStringArray names;
    CStringArray ids;
    names.Add(L"1");
    names.Add(L"B1");
    ids.Add(L"10");
    // An id need not be a number. Read as one, "地下" would become 0 and match the preselected "0",
    // so this pair shows that ids are compared as text.
    ids.Add(L"地下");
    CStringArray preselected;
    preselected.Add(L"10");
    preselected.Add(L"0");
    m_driver.ExpectDialog(IDD_DIALOG_SELECT_FLOOR, IDOK);
    CDialog_Select_Floor dialog;
    dialog.SetFloorInfo(names, ids);
    dialog.SetSelectedIds(preselected);
    ASSERT_EQ(IDOK, dialog.DoModal());
    // The preselected "0" is dropped silently, with no message and no empty entry in the result.
    ASSERT_EQ(1, dialog.GetChosenIds().GetSize());
    EXPECT_EQ(CString(L"10"), dialog.GetChosenIds()[0]);
}

TEST_F(SmallDialogTest, FloorSelectionWithNothingChosenAsksForOneAndStaysOpen)
{
    CStringArray names;
    CStringArray ids;
    names.Add(L"1");
    ids.Add(L"10");
    // Nothing is preselected and the script chooses nothing, so OK is refused. The dialog stays
    // open after the message and ends with IDCANCEL.
    m_driver.ExpectDialog(IDD_DIALOG_SELECT_FLOOR, IDOK);
    m_driver.ExpectMessageBox(IDOK);
    CDialog_Select_Floor dialog;
    dialog.SetFloorInfo(names, ids);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(std::vector<std::string>{"请至少选择一项"}, Messages());
}

struct ThreadsCase
{
    const char* name;
    const wchar_t* text;
    const wchar_t* stored; // null: refused
};

class CalculationThreadsTest : public SmallDialogTest, public ::testing::WithParamInterface<ThreadsCase>
{
};

TEST_P(CalculationThreadsTest, StoresAWholeNumberInItsRangeAndRefusesTheRest)
{
    const ThreadsCase& row = GetParam();
    // A valid count is in the file beforehand, so a refused entry must leave it at 4.
    const std::string before = "[Globe]\nProcessCount=4\n";
    MakerFolders::WriteText(ConfigPath(), before);
    m_driver.ExpectDialog(IDD_DIALOG_SETPROCESSINFO, IDOK, {{IDC_EDIT_SETPROCESSINFO_COUNT, row.text}});
    // The message is expected for refused rows alone. One that appeared for an accepted row would
    // be caught by the check for unexpected calls at the end.
    if (!row.stored)
        m_driver.ExpectMessageBox(IDOK);
    CDialog_SetProcessInfo dialog;
    EXPECT_EQ(row.stored ? IDOK : IDCANCEL, dialog.DoModal());
    // An accepted count is read back by key, while after a refusal the whole file is compared to
    // show that nothing was written.
    if (row.stored)
        EXPECT_EQ(CString(row.stored), Stored(L"Globe", L"ProcessCount"));
    else
        EXPECT_EQ(before, MakerFolders::ReadText(ConfigPath()));
    EXPECT_TRUE(m_driver.Unexpected().empty());
}

// 1 and 64 are the ends of the allowed range, and 0 and 65 are the nearest values outside it.
INSTANTIATE_TEST_SUITE_P(Counts, CalculationThreadsTest,
                         ::testing::Values(ThreadsCase{"one", L"1", L"1"}, ThreadsCase{"the most", L"64", L"64"},
                                           ThreadsCase{"zero", L"0", nullptr}, ThreadsCase{"too many", L"65", nullptr},
                                           ThreadsCase{"letters", L"all", nullptr}),
                         mvtest::CaseName{});

} // namespace
