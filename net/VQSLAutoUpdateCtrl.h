#pragma once
// CVQSLAutoUpdateCtrl: the update check of the command VQTIP. It asks the update server whose address is
// [ComponentUrl] CheckUpdateUrl of "Sysdata\VqConfig.ini" for the newest build, keeps its answer in
// "Temp\VQSLVersion.ini" of the system-data folder and announces a newer build in CDlg_Auto_Update.
//
// The answer is a profile text: [VQSLVersion] Version (dotted numbers) and DownloadUrl (an http or https
// address).

#include "mfc/Afx.h"

class CVQSLAutoUpdateCtrl
{
public:
    virtual ~CVQSLAutoUpdateCtrl() = default;

    // 1 when the server was reached and the user was told the outcome, 0 when the check failed (told too).
    int CheckUpdate();

    static CString GetAnswerFilePath();
    static CString ReadNewestVersion();
    static CString ReadDownloadUrl();
    static CString GetRunningVersion();
};
