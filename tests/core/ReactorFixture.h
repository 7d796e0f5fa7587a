#pragma once
// A host with its main frame, fresh logs and a hand-driven clock, for the reactors' tests. The drawer
// and property bars are made on request; drawer rows go straight into the drawer's data set.

#include "CoreFixture.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "base/String.h"
#include "win32/UiDriver.h"

#include <string>
#include <vector>

class ReactorTest : public CoreFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The drawer and property dock bars, with an empty drawer.
    void MakeDrawer();
    // A drawer item row: its command, own-command alias, common mode and component type.
    void AddDrawerRow(const CString& command, int mode, int comType = 201, const CString& alias = CString());

    // The command log lines of this run, oldest first.
    std::vector<std::wstring> CommandLog() const;
    // The texts of the error log's lines, without their time and level, oldest first.
    std::vector<std::wstring> ErrorLog() const;
    // The analytics events: each event's name with the "value" of its first property.
    std::vector<std::pair<std::wstring, double>> AnalyticsEvents() const;

    void AddCommand(const wchar_t* group, const wchar_t* name, AcRxFunctionPtr handler, int flags = 3);

    std::wstring transcript;
    mvplatform::ScriptedUiDriver ui;

private:
    std::vector<std::wstring> m_groups;
};
