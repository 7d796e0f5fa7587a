#pragma once
// The cloud client: the link to the cloud-access tool and the login state the tool leaves in
// "UIData.ini" under "\CloudAccess\CloudFile\" (of the application folder and of the system-data folder).

#include "mfc/Afx.h"

class CVqBimCloudOprV2
{
public:
    // The process-wide client, made on first call.
    static CVqBimCloudOprV2* Instance();
    // Forgets the login of the previous run: user id, company id and token of the system-data copy.
    static void ClearInfo();
    static CString GetSysDataUIDataInfoPath();
    static CString GetUIDataInfoPath();

    // Closes the link to the cloud tool and deletes its hidden dialog, if any.
    void ReleaseDlg();
    bool HasLinkDialog() const { return m_pLinkDialog != nullptr; }

private:
    CVqBimCloudOprV2();

    CWnd* m_pLinkDialog = nullptr;
    int m_nProcessId = -1000;
};
