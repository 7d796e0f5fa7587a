#pragma once
// A fresh product for each test (see ProductFixture) with the drawer dock bar, and helpers to look at
// what the user saw and what reached the host's command line.

#include "panels/Dialog_Drawer_Property.h"

#include "support/ProductFixture.h"

#include <string>

class DrawerTest : public mvtest::ProductFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The drawer dialog of the drawer dock bar (made on first call, as start-up makes it).
    CDialog_Drawer_Property& Drawer();

    int ShownCount() const { return static_cast<int>(m_ui.Seen().size()); }
    // Runs what waits on the host's command line and returns what the command line printed meanwhile.
    CString RunCommandLine();
    // Delivers the posted window messages (a chosen menu entry arrives this way).
    static void PumpMessages();

    // Writes a UTF-8 file below the system-data folder.
    void WriteSysDataFile(const std::string& relative, const std::string& bytes) const;

private:
    CString m_transcript;
};
