// The attribute display settings (registry) and the fill display switches (VqConfig.ini) as a user
// sets them through the UI driver.

#include "dialogs/Dialog_SXXSSZ.h"
#include "dialogs/Dlg_ShowGj_Control.h"

#include "platform/maker/MakerFolders.h"
#include "support/CaseName.h"

#include "maker/base/VqConfig.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/VQShowControl.h"
#include "maker/registry/VQRegeditControl.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A failed read comes back as "(none)", so a test can tell a value that was never written from one
// stored as "0".
CString RegistryValue(const wchar_t* name)
{
    CVQRegeditControl registry;
    CString text;
    if (!registry.GetRegValue(1, CVQRegeditControl::m_strVQCADSXSZRegPath, name, text))
        return L"(none)";
    return text;
}

// Box states are given as control text, "1" for checked and "0" for clear. typeValue is the
// expected sum, in which the type box counts 100, the attributes box 10 and the description box 1.
struct BoxesCase
{
    const char* name;
    const wchar_t* type;
    const wchar_t* attributes;
    const wchar_t* description;
    const wchar_t* typeValue;
};

class AttributeDisplayTest : public ::testing::TestWithParam<BoxesCase>
{
protected:
    // The expected dialog has to be queued before DoModal, because the scripted driver answers the
    // dialog from that queue. With the default empty list the boxes keep the state they open with.
    int Run(int press, std::vector<std::pair<int, CString>> controls = {})
    {
        m_driver.ExpectDialog(IDD_DIALOG_SXXSSZ, press, std::move(controls));
        CDialog_SXXSSZ dialog;
        return static_cast<int>(dialog.DoModal());
    }

    mvtest::MakerFolders m_folders;
    mvplatform::ScriptedUiDriver m_driver;
    // Declared after m_driver because it is built from it. Members are destroyed in reverse order,
    // so the driver outlives the scope that uses it.
    mvplatform::ScopedUiDriver m_scoped{m_driver};
};

TEST_P(AttributeDisplayTest, OkWritesEachBoxAndTheirSum)
{
    const BoxesCase& row = GetParam();
    ASSERT_EQ(Run(IDOK, {{IDC_CHECK_SXXSSZ_TYPE, row.type},
                         {IDC_CHECK_SXXSSZ_SX, row.attributes},
                         {IDC_CHECK_SXXSSZ_SIZE, row.description}}),
              IDOK);
    EXPECT_EQ(RegistryValue(L"chkTYPE"), CString(row.type));
    EXPECT_EQ(RegistryValue(L"chkSX"), CString(row.attributes));
    EXPECT_EQ(RegistryValue(L"chkSIZE"), CString(row.description));
    // The sum is stored as a plain number: boxes 1, 1, 0 give 100 + 10 = "110", and three clear
    // boxes give "0", not "000".
    EXPECT_EQ(RegistryValue(L"TypeValue"), CString(row.typeValue));
}

INSTANTIATE_TEST_SUITE_P(Boxes, AttributeDisplayTest,
                         ::testing::Values(BoxesCase{"all checked", L"1", L"1", L"1", L"111"},
                                           BoxesCase{"only the description", L"0", L"0", L"1", L"1"},
                                           BoxesCase{"only the name and type", L"1", L"0", L"0", L"100"},
                                           BoxesCase{"name and attributes", L"1", L"1", L"0", L"110"},
                                           BoxesCase{"none", L"0", L"0", L"0", L"0"}),
                         mvtest::CaseName{});

// A plain TEST_F on a parameterised fixture runs without a parameter, so GetParam must not be
// called here.
TEST_F(AttributeDisplayTest, FirstRunChecksEveryBoxAndWritesTheDefaultSum)
{
    m_driver.ExpectDialog(IDD_DIALOG_SXXSSZ, IDCANCEL);
    CDialog_SXXSSZ dialog;
    dialog.DoModal();
    // The sum is there although the dialog was cancelled, so opening it is enough to write the
    // default 100 + 10 + 1. The key of the single box stays absent until OK.
    EXPECT_EQ(RegistryValue(L"TypeValue"), CString(L"111"));
    EXPECT_EQ(RegistryValue(L"chkTYPE"), CString(L"(none)"));
}

TEST_F(AttributeDisplayTest, CancelWritesNothing)
{
    // The accepted run first stores 1, 1, 1 and "111". If the cancelled run below wrote its boxes,
    // chkTYPE would turn to "0" and the sum to "1", so both checks would notice.
    ASSERT_EQ(Run(IDOK, {{IDC_CHECK_SXXSSZ_TYPE, L"1"}, {IDC_CHECK_SXXSSZ_SX, L"1"}, {IDC_CHECK_SXXSSZ_SIZE, L"1"}}),
              IDOK);
    Run(IDCANCEL, {{IDC_CHECK_SXXSSZ_TYPE, L"0"}, {IDC_CHECK_SXXSSZ_SX, L"0"}});
    EXPECT_EQ(RegistryValue(L"chkTYPE"), CString(L"1"));
    EXPECT_EQ(RegistryValue(L"TypeValue"), CString(L"111"));
}

class FillSwitchesTest : public ::testing::Test
{
protected:
    mvtest::MakerFolders m_folders;
    mvplatform::ScriptedUiDriver m_driver;
    mvplatform::ScopedUiDriver m_scoped{m_driver};
};

TEST_F(FillSwitchesTest, OkWithOnlyColumnsCheckedWritesEveryKeyAndSetsEveryVariable)
{
    // Starting from 1 makes the 0 expected at the end proof that OK set the variable, not that it
    // merely kept a default.
    CProjectVar::Instance()->SetTc_Mj(1);
    m_driver.ExpectDialog(IDD_DIALOG_SHOWGJ_CONTROL, IDOK, {{IDC_CHECK_FILL_ZHU, L"1"}});
    CDlg_ShowGj_Control dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    VqConfig* config = VqConfig::Instance();
    // The "(none)" fallback makes a key that was not written fail the comparison, so clear boxes
    // must be stored explicitly and not just left out of the file.
    for (const wchar_t* key : {CVQShowControl::mjtx, CVQShowControl::xjbtx, CVQShowControl::ltx, CVQShowControl::qtx})
        EXPECT_EQ(config->GetValue(CVQShowControl::GjShowControl, key, L"(none)"), CString(CVQShowControl::NTC))
            << key;
    EXPECT_EQ(config->GetValue(CVQShowControl::GjShowControl, CVQShowControl::zhutx), CString(CVQShowControl::TC));
    EXPECT_EQ(CProjectVar::Instance()->GetTc_Mj(), 0);
    EXPECT_EQ(CProjectVar::Instance()->GetTc_Zhu(), 1);
}

TEST_F(FillSwitchesTest, AValueInAnotherLetterCaseOrNoneStartsUnchecked)
{
    // One key holds exactly the "on" value and the other holds "X", which does not count as "on".
    // The columns' key gets no value here.
    VqConfig::Instance()->SetValue(CVQShowControl::GjShowControl, CVQShowControl::ltx, CVQShowControl::TC, TRUE);
    VqConfig::Instance()->SetValue(CVQShowControl::GjShowControl, CVQShowControl::qtx, L"X", TRUE);
    // OK with the boxes as they start: only the beams' fill stays on.
    m_driver.ExpectDialog(IDD_DIALOG_SHOWGJ_CONTROL, IDOK);
    CDlg_ShowGj_Control dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(VqConfig::Instance()->GetValue(CVQShowControl::GjShowControl, CVQShowControl::ltx),
              CString(CVQShowControl::TC));
    // OK replaces the unrecognised "X" with the regular "off" value, so accepting the dialog
    // untouched can still change the file.
    EXPECT_EQ(VqConfig::Instance()->GetValue(CVQShowControl::GjShowControl, CVQShowControl::qtx),
              CString(CVQShowControl::NTC));
}

} // namespace
