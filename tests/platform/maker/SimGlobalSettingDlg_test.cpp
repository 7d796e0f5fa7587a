// The global settings dialog as a user works it: it opens at the page of its flag, stores whole numbers
// in their ranges into VqConfig.ini, and refuses anything else without writing a byte.

#include "MakerFolders.h"
#include "support/CaseName.h"

#include "maker/base/VqConfig.h"
#include "maker/context/VQUI_Context.h"
#include "maker/ui/SimGlobalSettingDlg.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using mvtest::MakerFolders;

class SimGlobalSettingDlgTest : public ::testing::Test
{
protected:
    std::filesystem::path ConfigPath() const { return m_folders.SysDataPath() / "sysdata" / "VqConfig.ini"; }
    CString Stored(const wchar_t* section, const wchar_t* key) const
    {
        return VqConfig::Instance()->GetValue(section, key, L"(none)");
    }

    MakerFolders m_folders;
    mvplatform::ScriptedUiDriver m_driver;
    mvplatform::ScopedUiDriver m_scoped{m_driver};
};

TEST_F(SimGlobalSettingDlgTest, EveryPageHasItsOwnFlagAndFieldsThatStartInTheirRange)
{
    std::set<int> flags;
    for (const CSimGlobalSettingDlg::Page& page : CSimGlobalSettingDlg::GetPages()) {
        EXPECT_TRUE(flags.insert(page.flag).second) << page.flag;
        EXPECT_EQ(0, page.flag & (page.flag - 1)) << "one bit: " << page.flag;
        ASSERT_FALSE(page.fields.empty());
        ASSERT_LE(page.fields.size(), 2u);
        for (const CSimGlobalSettingDlg::Field& field : page.fields) {
            EXPECT_LE(field.minimum, field.defaultValue);
            EXPECT_LE(field.defaultValue, field.maximum);
        }
    }
    EXPECT_EQ(0, CSimGlobalSettingDlg::FindPage(0x40));
}

TEST_F(SimGlobalSettingDlgTest, EachFlagOpensItsPageAndOkStoresItsValues)
{
    const auto pages = CSimGlobalSettingDlg::GetPages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const CSimGlobalSettingDlg::Page& page = pages[p];
        std::vector<std::pair<int, CString>> controls;
        for (std::size_t f = 0; f < page.fields.size(); ++f) {
            CString text;
            text.Format(L" %d ", page.fields[f].maximum);
            controls.emplace_back(f == 0 ? IDC_EDIT_GLOBAL_SETTING_VALUE1 : IDC_EDIT_GLOBAL_SETTING_VALUE2, text);
        }
        m_driver.ExpectDialog(IDD_DIALOG_SIM_GLOBAL_SETTING, IDOK, controls);
        CSimGlobalSettingDlg dialog(page.flag);
        ASSERT_EQ(IDOK, dialog.DoModal()) << page.flag;
        EXPECT_EQ(static_cast<int>(p), dialog.GetCurrentPage());
        for (const CSimGlobalSettingDlg::Field& field : page.fields) {
            CString expected;
            expected.Format(L"%d", field.maximum);
            EXPECT_EQ(expected, Stored(field.section, field.key)) << page.flag;
        }
    }
    EXPECT_TRUE(m_driver.Unexpected().empty());
}

TEST_F(SimGlobalSettingDlgTest, ThroughTheContextTheTypeCodeOfPageTwoReachesTheProjectVariables)
{
    m_driver.ExpectDialog(IDD_DIALOG_SIM_GLOBAL_SETTING, IDOK, {{IDC_EDIT_GLOBAL_SETTING_VALUE2, L"2"}});
    EXPECT_EQ(IDOK, CVQUI_Context::Instance()->ShowSimGlobalSettingDlg(0x2));
    EXPECT_EQ(CProjectVar::WXTEJT_WK, CProjectVar::GetWXTEJTType());
}

struct RefusedCase
{
    const char* name;
    const wchar_t* text;
};

class SimGlobalSettingRefusedTest : public SimGlobalSettingDlgTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(SimGlobalSettingRefusedTest, IsRefusedWithAMessageAndTheFileIsLeftAsItWas)
{
    const std::string before = "; kept as it is\n[GlobalSet]\nnSLMode=1\n[Globe]\nnAutoSaveTime=10\n";
    MakerFolders::WriteText(ConfigPath(), before);
    // Page 0x4 takes 0 or 1.
    m_driver.ExpectDialog(IDD_DIALOG_SIM_GLOBAL_SETTING, IDOK, {{IDC_EDIT_GLOBAL_SETTING_VALUE1, GetParam().text}});
    m_driver.ExpectMessageBox(IDOK);
    CSimGlobalSettingDlg dialog(0x4);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(before, MakerFolders::ReadText(ConfigPath()));
    ASSERT_EQ(2u, m_driver.Seen().size());
    EXPECT_NE(std::string::npos, m_driver.Seen()[1].ToUtf8().find("0 到 1")) << m_driver.Seen()[1].ToUtf8();
    EXPECT_TRUE(m_driver.Unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, SimGlobalSettingRefusedTest,
                         ::testing::Values(RefusedCase{"above the range", L"2"}, RefusedCase{"below the range", L"-1"},
                                           RefusedCase{"empty", L""}, RefusedCase{"letters", L"abc"},
                                           RefusedCase{"a fraction", L"0.5"}, RefusedCase{"a sign alone", L"-"},
                                           RefusedCase{"too many digits", L"99999999999999999999"}),
                         mvtest::CaseName{});

TEST_F(SimGlobalSettingDlgTest, AMalformedValueOnAnotherPageStopsOkAndShowsThatPage)
{
    const std::string before = "[GlobalSet]\nnReportDigits=many\n";
    MakerFolders::WriteText(ConfigPath(), before);
    m_driver.ExpectDialog(IDD_DIALOG_SIM_GLOBAL_SETTING, IDOK, {{IDC_EDIT_GLOBAL_SETTING_VALUE1, L"3"}});
    m_driver.ExpectMessageBox(IDOK);
    CSimGlobalSettingDlg dialog(0x1);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(before, MakerFolders::ReadText(ConfigPath()));
    EXPECT_EQ(CSimGlobalSettingDlg::FindPage(0x10), dialog.GetCurrentPage());
    EXPECT_NE(std::string::npos, m_driver.Seen()[1].ToUtf8().find("报表设置"));
}

TEST_F(SimGlobalSettingDlgTest, EditsOfAPageLeftThroughTheListAreKeptUntilOk)
{
    m_driver.ExpectDialog(IDD_DIALOG_SIM_GLOBAL_SETTING, IDOK,
                          {{IDC_EDIT_GLOBAL_SETTING_VALUE1, L"3"},
                           {IDC_LIST_GLOBAL_SETTING_PAGES, L"算量模式"},
                           {IDC_EDIT_GLOBAL_SETTING_VALUE1, L"1"}});
    CSimGlobalSettingDlg dialog(0x1);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(L"3"), Stored(L"GlobalSet", L"nProjectClass"));
    EXPECT_EQ(CString(L"1"), Stored(L"GlobalSet", L"nSLMode"));
}

TEST_F(SimGlobalSettingDlgTest, ARefusedValueKeepsItsPageInViewAndCancelWritesNothing)
{
    m_driver.ExpectDialog(IDD_DIALOG_SIM_GLOBAL_SETTING, IDCANCEL,
                          {{IDC_EDIT_GLOBAL_SETTING_VALUE1, L"9"}, {IDC_LIST_GLOBAL_SETTING_PAGES, L"算量模式"}});
    m_driver.ExpectMessageBox(IDOK);
    CSimGlobalSettingDlg dialog(0x1);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(0, dialog.GetCurrentPage());
    EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
}

} // namespace
