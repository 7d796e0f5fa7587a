#pragma once
// A fresh product for each test: a copy of the sample system data and a home of its own, the settings
// and the run mode read afresh, a scripted UI driver that cancels what it was not told of, and the CAD
// frame. A fixture adds its own parts between CloseProject() and EndProduct() when it tears down.

#include "support/TempFolder.h"

#include "base/String.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace mvtest {

class ProductFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // What the user saw is printed when the test failed, as it explains most failures; then the
    // project is closed and the controller released.
    void CloseProject();
    // Disconnects the databases, destroys the frame and forgets the UI driver, the settings and the
    // test's folder.
    void EndProduct();

    mvplatform::ScriptedUiDriver& Ui() { return m_ui; }
    // Whether a message box with this text was shown.
    bool Shown(const CString& text) const;
    // A path below the test's folder as the module spells it (the folder itself for an empty one).
    CString Win(const std::string& relative) const;
    std::filesystem::path Posix(const std::string& relative) const { return m_folder->Path() / relative; }
    std::filesystem::path SysDataPath() const { return m_sysData; }

    std::unique_ptr<TempFolder> m_folder;
    std::filesystem::path m_sysData;
    mvplatform::ScriptedUiDriver m_ui;
    std::unique_ptr<mvplatform::ScopedUiDriver> m_scopedUi;
};

} // namespace mvtest
