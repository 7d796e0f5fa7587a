#pragma once
// A fresh product for command tests: a copy of the sample system data and a home of its own, a scripted
// UI driver that cancels what it was not told of, and the CAD frame; torn down with the project closed,
// the command line and queued input cleared and every callback forgotten.

#include "support/TempFolder.h"

#include "base/String.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace mvtest {

class CommandsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A path below the test's folder as the module spells it.
    CString Win(const std::string& relative) const;

    std::unique_ptr<TempFolder> m_folder;
    std::filesystem::path m_sysData;
    mvplatform::ScriptedUiDriver m_ui;
    std::unique_ptr<mvplatform::ScopedUiDriver> m_scopedUi;
};

} // namespace mvtest
