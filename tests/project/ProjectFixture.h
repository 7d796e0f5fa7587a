#pragma once
// A fresh product for each test (see ProductFixture) and helpers that read a project folder the way a
// user would look at it.

#include "project/Project_Control.h"

#include "support/ProductFixture.h"

#include <filesystem>
#include <string>

class ProjectTest : public mvtest::ProductFixture
{
protected:
    CProject_Control* Control() const { return CProject_Control::Instance(); }

    // The project folder's main file as the module spells it.
    CString MainFileOf(const std::string& relative) const;

    // Creates the project folder <relative> through the controller; asserts that it opened.
    void CreateProject(const std::string& relative);
    // A key of a main file.
    CString MainKey(const std::string& relativeFolder, const wchar_t* section, const wchar_t* key) const;
    // Writes a setting of VqConfig.ini and rereads the settings.
    void SetConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value);
    // The drawing format recorded in a drawing's header.
    int DrawingVersion(const std::filesystem::path& drawing) const;
};
