#pragma once
// A fresh copy of the sample system data, a scripted UI driver and the host's frame for each test, and
// helpers that read a project folder the way a user would look at it.

#include "project/Project_Control.h"

#include "support/TempFolder.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CProject_Control* Control() const { return CProject_Control::Instance(); }
    mvplatform::ScriptedUiDriver& Ui() { return m_ui; }

    // A path below the test's folder, as the module spells it.
    CString Win(const std::string& relative) const;
    std::filesystem::path Posix(const std::string& relative) const { return m_folder->Path() / relative; }
    // The project folder's main file as the module spells it.
    CString MainFileOf(const std::string& relative) const;

    // Creates the project folder <relative> through the controller; asserts that it opened.
    void CreateProject(const std::string& relative);
    // A key of a main file.
    CString MainKey(const std::string& relativeFolder, const wchar_t* section, const wchar_t* key) const;
    // Whether a message box with this text was shown.
    bool Shown(const CString& text) const;
    // Writes a setting of VqConfig.ini and rereads the settings.
    void SetConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value);
    // The drawing format recorded in a drawing's header.
    int DrawingVersion(const std::filesystem::path& drawing) const;

private:
    std::unique_ptr<mvtest::TempFolder> m_folder;
    mvplatform::ScriptedUiDriver m_ui;
    std::unique_ptr<mvplatform::ScopedUiDriver> m_scopedUi;
};
