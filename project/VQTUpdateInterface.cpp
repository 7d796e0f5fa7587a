#include "project/VQTUpdateInterface.h"

#include "project/Project_Control.h"
#include "project/ProjectFolder.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"

CString CVQTUpdateInterface::GetBackupPath(const CString& archivePath)
{
    return ProjectFolder::StripLastExtension(archivePath) + L"_bak.vqdwg";
}

int CVQTUpdateInterface::Update()
{
    CUpdate_Common::m_iAfterInfo = 0;
    CUpdate_Manager manager;
    int result = 0;
    if (CUpdate_Common::m_bTemplate) {
        result = manager.Update();
    } else if (!manager.CallIsXNeedUpdate()) {
        CConnectManager* connections = CConnectManager::Instance();
        if (!connections->ConnectDataBase(0, CUpdate_Common::GetProjectVqdb()))
            return 1;
        const BOOL stamped = CProjectCodeOpr::SetProjectVersion(kStampedVersion);
        connections->DisConnectDataBase(0);
        return stamped ? 0 : 1;
    } else {
        const CString backup = GetBackupPath(CProject_Control::Instance()->GetMainFilePath());
        UIFunction::VQMessageBox(FormatString(L"由于工程升级，自动备份为 %s", backup.GetString()), L"");
        if (!VqMfc::Fun::CopySimFile(CProject_Control::Instance()->GetMainFilePath(), backup, 0))
            return 1;
        CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"正在升级,请稍候!"));
        result = manager.Update();
    }
    if (result && !GetAfterMsg().IsEmpty())
        UIFunction::VQMessageBox(GetAfterMsg(), L"", 64);
    return result ? 0 : 1;
}
