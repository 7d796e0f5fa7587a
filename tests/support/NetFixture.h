#pragma once
// A test's own product folders for the network parts: the application folder with a copy of the sample
// system data, a home folder (registry, shell log), a site folder served by the local service, and a
// scripted UI driver that reports every interaction it was not told of.

#include "support/LocalService.h"
#include "support/TempFolder.h"

#include "base/String.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace mvtest {

class NetFixture : public testing::Test
{
protected:
    NetFixture();
    ~NetFixture() override;

    // The service on the site folder, started on first use.
    LocalService& Service();
    std::filesystem::path Site() const { return m_temp.Path() / "site"; }
    std::filesystem::path SysData() const { return m_sysData; }
    std::filesystem::path App() const { return m_temp.Path(); }
    void WriteSite(const std::string& name, const std::string& content) const;
    // A value of the product configuration (VqConfig.ini of the system data).
    void SetConfig(const wchar_t* section, const wchar_t* key, const CString& value) const;
    // The lines of the shell log: what was handed to the shell to open.
    std::string ShellLog() const;
    // What the UI driver saw, one entry a line.
    std::string Seen() const;

    mvplatform::ScriptedUiDriver m_driver;

private:
    TempFolder m_temp;
    std::filesystem::path m_sysData;
    CString m_previousHome;
    CString m_previousSysData;
    std::unique_ptr<LocalService> m_service;
};

} // namespace mvtest
