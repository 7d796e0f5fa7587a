#pragma once
// The bridge to the separate ribbon toolbar process: a button's new look and command go into the shared
// file Temp\toolbar.ini of the system data ([Updata] UpdataCount = "1", Updata0 = the button record),
// then the command "VQUpdataBimToolBar" tells the drawing to have the ribbon pick it up.

#include "base/String.h"

#include <cstdint>

class CVqBimToolBarCtrl
{
public:
    // Reads the ribbon process's window number, [StartInfo] ToolbarHWnd (0 when missing).
    CVqBimToolBarCtrl();

    // The record "Id@<id>#", then "Name@…#", "Image@…#", "SmallImage@…#", "Cmd@…#" for the texts that
    // are not empty, and "Tip@…" last without its "#".
    static CString BuildRecord(int id, const CString& name, const CString& image, const CString& smallImage,
                               const CString& command, const CString& tip);
    // Writes the record as the single entry and sends the command. FALSE, with nothing written or sent,
    // when a text holds "#", "@" or a line end, which would make the record read as other fields.
    BOOL UpdataToolBarItem(int id, const CString& name, const CString& image, const CString& smallImage,
                           const CString& command, const CString& tip);

    const CString& GetIniPath() const { return m_strIniPath; }
    std::int64_t GetToolbarWindow() const { return m_nToolbarHWnd; }

private:
    CString m_strIniPath;
    std::int64_t m_nToolbarHWnd = 0;
};
