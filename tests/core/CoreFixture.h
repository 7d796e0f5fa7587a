#pragma once
// A fresh system-data folder and host home folder for each test, removed afterwards.

#include "base/String.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class CoreFolderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The system-data folder as the module sees it.
    CString SysData() const { return CString::FromUtf8(m_sysData.string()); }
    std::filesystem::path SysDataPath() const { return m_sysData; }
    std::filesystem::path HomePath() const { return m_folder->Path() / "home"; }
    CString BootIni() const { return SysData() + L"\\VQCAD_Boot.ini"; }

    // Writes a UTF-8 file below the system-data folder, creating its folders.
    void WriteSysDataFile(const std::string& relative, const std::string& text) const;
    // Replaces the empty system-data folder with a copy of the build's sample one.
    void UseSampleSysData();

private:
    void PointPlatformAt();

    std::unique_ptr<mvtest::TempFolder> m_folder;
    std::filesystem::path m_sysData;
};
