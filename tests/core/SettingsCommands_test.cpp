// The settings-page commands as the host runs them: each opens the global settings dialog at its page
// after its own clear step; VqGlobalSet_IFRULE only queues its two commands.

#include "CoreFixture.h"

#include "core/CommandTable.h"
#include "core/UIControl_Function.h"
#include "support/CaseName.h"

#include "arx/ArxHost.h"
#include "maker/ui/SimGlobalSettingDlg.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A global, because the callback is registered as a plain function pointer and cannot carry the
// fixture. SetUp puts it back to 0.
int g_setEmpty = 0;
int CountSetEmpty()
{
    ++g_setEmpty;
    return 1;
}

// Ties a command to the flag of the page it opens. With panelOnly set, the command's clear step
// must not reach CountSetEmpty.
struct PageCase
{
    const char* name; // the command
    int flag;
    bool panelOnly;
};

class SettingsCommandsTest : public CoreFolderTest, public ::testing::WithParamInterface<PageCase>
{
protected:
    void SetUp() override
    {
        CoreFolderTest::SetUp();
        g_setEmpty = 0;
        CUIControl_Function::RegistSetEmptyComIdCallBack(&CountSetEmpty);
        // The observer reads the page list while the dialog is up; the title is kept in
        // m_shownPage for checks made after it has closed.
        m_driver.SetDialogObserver([this](mvplatform::UiDialog& dialog) {
            m_shownPage = dialog.GetControlValue(IDC_LIST_GLOBAL_SETTING_PAGES);
        });
        m_scoped = std::make_unique<mvplatform::ScopedUiDriver>(m_driver);
    }
    void TearDown() override
    {
        m_scoped.reset();
        // Commands queued by a test, as VqGlobalSet_IFRULE does, would otherwise stay in the host
        // for the next one.
        mvarx::ClearQueuedInput();
        CUIControl_Function::UnRegistSetEmptyComIdCallBack();
        CoreFolderTest::TearDown();
    }
    static void Run(const char* name)
    {
        CommandHandler handler = FindCommandHandler(CString::FromUtf8(name));
        // The ASSERT returns on an unknown name, so a null handler is not called.
        ASSERT_NE(nullptr, handler) << name;
        handler();
    }

    mvplatform::ScriptedUiDriver m_driver;
    // Declared after m_driver and so destroyed before it, which keeps the driver alive for as long
    // as it is installed.
    std::unique_ptr<mvplatform::ScopedUiDriver> m_scoped;
    CString m_shownPage;
};

TEST_P(SettingsCommandsTest, OpensItsPageAfterItsClearStep)
{
    const PageCase& row = GetParam();
    // Set before the command runs, because the handler shows the dialog and needs its answer
    // before it can return.
    m_driver.ExpectDialog(IDD_DIALOG_SIM_GLOBAL_SETTING, IDCANCEL);
    Run(row.name);
    EXPECT_TRUE(m_driver.Unexpected().empty());
    // Together with the empty Unexpected() list, this means that the expected dialog appeared and
    // no other did.
    EXPECT_EQ(0u, m_driver.Remaining());
    const auto pages = CSimGlobalSettingDlg::GetPages();
    EXPECT_EQ(CString(pages[static_cast<std::size_t>(CSimGlobalSettingDlg::FindPage(row.flag))].title), m_shownPage);
    // Confirms that FindPage gave the page with this very flag; otherwise the title check above
    // could pass on some other page.
    EXPECT_EQ(row.flag, pages[static_cast<std::size_t>(CSimGlobalSettingDlg::FindPage(row.flag))].flag);
    // The panel-only rows empty the panel without the registered set-empty-component callback.
    EXPECT_EQ(row.panelOnly ? 0 : 1, g_setEmpty);
}

// Two flags occur twice: VqGlobalSet_GCTZ and VqGlobalSet_WXTECHARACTER share 0x2,
// VqGlobalSet_JSSZ and VqGlobalSet_WXTEPARAM share 0x800, so each pair must open the same page.
INSTANTIATE_TEST_SUITE_P(
    Pages, SettingsCommandsTest,
    ::testing::Values(PageCase{"VqGlobalSet_GCXX", 0x1, false}, PageCase{"VqGlobalSet_GCTZ", 0x2, false},
                      PageCase{"VqGlobalSet_SLMode", 0x4, false}, PageCase{"VqGlobalSet_Floor", 0x8, false},
                      PageCase{"VqGlobalSet_BGSet", 0x10, false}, PageCase{"VqGlobalSet_JGTZ", 0x80, false},
                      PageCase{"VqGlobalSet_DJXS", 0x100, false}, PageCase{"VqGlobalSet_GJXX", 0x200, false},
                      PageCase{"VqGlobalSet_JSGZ", 0x400, true}, PageCase{"VqGlobalSet_JSSZ", 0x800, false},
                      PageCase{"VqGlobalSet_FFCD", 0x4000000, false}, PageCase{"VqGlobalSet_AJTMJP", 0x40000, true},
                      PageCase{"VqGlobalSet_CGBZGZ", 0x80000, true}, PageCase{"VqGlobalSet_WKCL", 0x2000, false},
                      PageCase{"VqGlobalSet_Ffsy", 0x4000, false}, PageCase{"VqGlobalSet_Gdtz", 0x8000, false},
                      PageCase{"VqGlobalSet_Wtdlpsz", 0x10000, false}, PageCase{"VqGlobalSet_Xfaqdj", 0x20000, false},
                      PageCase{"VqGlobalSet_Gdzj", 0x100000, false}, PageCase{"VqGlobalSet_Xtwh", 0x200000, false},
                      PageCase{"VqGlobalSet_Fghd", 0x400000, false}, PageCase{"VqGlobalSet_VqQoJssz", 0x1000, false},
                      PageCase{"VqGlobalSet_WXTECHARACTER", 0x2, false},
                      PageCase{"VqGlobalSet_WXTEPARAM", 0x800, false}),
    mvtest::CaseName{});

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called
// here. The commands it queues are dropped in TearDown.
TEST_F(SettingsCommandsTest, IdentifyRuleClearsNothingAndOpensNothing)
{
    Run("VqGlobalSet_IFRULE");
    EXPECT_TRUE(m_driver.Seen().empty());
    EXPECT_EQ(0, g_setEmpty);
}

} // namespace
