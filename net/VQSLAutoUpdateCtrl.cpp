#include "net/VQSLAutoUpdateCtrl.h"

#include "net/Dlg_Auto_Update.h"
#include "net/VersionString.h"

#include "maker/Maker.h"
#include "maker/cad/DocLock.h"
#include "maker/net/VQWinHTTP.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

namespace {

constexpr wchar_t kSection[] = L"VQSLVersion";

void Tell(const CString& text)
{
    UIFunction::VQMessageBox(text, CString());
}

} // namespace

CString CVQSLAutoUpdateCtrl::GetAnswerFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\Temp\\VQSLVersion.ini";
}

CString CVQSLAutoUpdateCtrl::ReadNewestVersion()
{
    CString version;
    VqMfc::Fun::ReadIniFileInfo(kSection, L"Version", version, GetAnswerFilePath());
    return version.Trim();
}

CString CVQSLAutoUpdateCtrl::ReadDownloadUrl()
{
    CString url;
    VqMfc::Fun::ReadIniFileInfo(kSection, L"DownloadUrl", url, GetAnswerFilePath());
    return url.Trim();
}

CString CVQSLAutoUpdateCtrl::GetRunningVersion()
{
    return SL_UIFunction::GetFullSoftVersion(CVQStartArx_Fun::GetLastLoadArxPath(), 1);
}

int CVQSLAutoUpdateCtrl::CheckUpdate()
{
    CString url;
    const CString config = VqMfc::Fun::GetSysDataPath() + L"\\Sysdata\\VqConfig.ini";
    if (!VqMfc::Fun::ReadIniFileInfo(L"ComponentUrl", L"CheckUpdateUrl", url, config) || url.Trim().IsEmpty()) {
        Tell(L"连接检测服务器失败,获取检测地址错误!");
        return 0;
    }
    CString answer;
    if (!CVQWinHTTP::GetDataFromHTTP(answer, url, CString(), 1)) {
        Tell(L"连接检测服务器失败,请检测网络连接!");
        return 0;
    }
    // The answer is read from a copy beside the kept one, which it replaces only when it names a version:
    // a broken answer neither announces "the newest" nor loses the last good one.
    const CString kept = GetAnswerFilePath();
    const CString fresh = kept + L".new";
    VqMfc::Fun::CreateFolder(VqMfc::Fun::SplitFileDir(kept));
    CString newest;
    if (!mvplatform::WriteFileAtomically(mvplatform::ToPosixPath(fresh), answer.ToUtf8()) ||
        !VqMfc::Fun::ReadIniFileInfo(kSection, L"Version", newest, fresh) || !CVersionString::IsPlainVersion(newest.Trim())) {
        DeleteFileW(fresh);
        Tell(L"连接检测服务器失败,服务器的回答无法识别!");
        return 0;
    }
    if (!MoveFileExW(fresh, kept, MOVEFILE_REPLACE_EXISTING))
        DeleteFileW(fresh);
    if (CVersionString(newest).Compare(CVersionString(GetRunningVersion())) == 1) {
        const VqCls::cad::CDocLock lock;
        CDlg_Auto_Update dialog(nullptr);
        dialog.DoModal();
        return 1;
    }
    Tell(L"您现在安装的已经是最新版");
    return 1;
}
