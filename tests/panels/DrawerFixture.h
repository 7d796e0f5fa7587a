#pragma once
// A fresh copy of the sample system data, a scripted UI driver, the host's frame and the drawer dock bar
// for each test, with helpers to look at what the user saw and what reached the host's command line.

#include "panels/Dialog_Drawer_Property.h"

#include "support/TempFolder.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class DrawerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The drawer dialog of the drawer dock bar (made on first call, as start-up makes it).
    CDialog_Drawer_Property& Drawer();
    mvplatform::ScriptedUiDriver& Ui() { return m_ui; }

    bool Shown(const CString& text) const;
    int ShownCount() const { return static_cast<int>(m_ui.Seen().size()); }
    // Runs what waits on the host's command line and returns what the command line printed meanwhile.
    CString RunCommandLine();
    // Delivers the posted window messages (a chosen menu entry arrives this way).
    static void PumpMessages();

    // Writes a UTF-8 file below the system-data folder.
    void WriteSysDataFile(const std::string& relative, const std::string& bytes) const;
    std::filesystem::path SysDataPath() const { return m_sysData; }
    std::filesystem::path Posix(const std::string& relative) const { return m_folder->Path() / relative; }
    CString Win(const std::string& relative) const;

private:
    std::unique_ptr<mvtest::TempFolder> m_folder;
    std::filesystem::path m_sysData;
    mvplatform::ScriptedUiDriver m_ui;
    std::unique_ptr<mvplatform::ScopedUiDriver> m_scopedUi;
    CString m_transcript;
};
