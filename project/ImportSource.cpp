#include "project/ImportSource.h"

#include "project/ProjectFolder.h"

#include "maker/data/Data.h"
#include "maker/project/ExternProject.h"

namespace ImportSource {

CString Refusal(const CString& databasePath, bool connected, const CString& versionMessage)
{
    // The same file however its path is spelled: letter case, separators, "." and "..".
    const CString ownDatabase = CConnectManager::Instance()->GetFileDir(0) + L"\\project.vqdb";
    if (ProjectFolder::IsSame(databasePath, ownDatabase))
        return L"不要添加当前工程文件!";
    CString code;
    if (!connected || !CExternManager::HasProjectTables() || !CExternProjectCodeTable().GetProjectCode(code))
        return kForeignSource;
    CString version;
    version.Format(L"%d", CProjectCodeOpr::GetProjectVersion());
    return code == version ? CString() : versionMessage;
}

} // namespace ImportSource
