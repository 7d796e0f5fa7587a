/*
 * Judges a project's version text and runs the upgrade of its database. CheckProjectVersion must
 * come first: it stores the main file in g_checkedMainFile, from which the later steps derive the
 * database path. The upgrade then passes from CUpdateInterface to CUpdate_Manager, which opens the
 * database and leaves the schema work to CUpdate_Template. The state is shared by the whole
 * process, so the last file checked is the one upgraded.
 */
#include "maker/project/UpdateInterface.h"

#include "maker/base/VqMfcFun.h"
#include "maker/data/ConnectBase.h"
#include "maker/project/Update_Template.h"
#include "maker/ui/UIFunction.h"

#include <cwctype>

namespace
{
constexpr int kCurrentVersion = 3;
constexpr int kOldestVersion = 1;
CString g_checkedMainFile;
CString g_lastError;
} // namespace

int CUpdateInterface::GetCurProjectVersion()
{
    return kCurrentVersion;
}

CString CUpdateInterface::GetProjectShowVersion()
{
    CString text;
    text.Format(L"%d.0", kCurrentVersion);
    return text;
}

int CUpdateInterface::CheckProjectVersion(const CString& versionText, const CString& mainFile, int mode)
{
    // Stored before the text is judged, so a rejected version also changes which project Update
    // works on.
    g_checkedMainFile = mainFile;
    CString text = versionText;
    text.Trim();
    if (text.IsEmpty() || !std::iswdigit(static_cast<wint_t>(text[0])))
        return kUnreadable;
    int major = 0;
    int i = 0;
    for (; i < text.GetLength() && std::iswdigit(static_cast<wint_t>(text[i])); ++i)
    {
        // Tested before the multiplication, this keeps major at 1000009 or less, well within an
        // int, however many digits follow.
        if (major > 100000)
            return kUnreadable;
        major = major * 10 + (text[i] - L'0');
    }
    // Only "major" or "major.minor[...]" are version texts.
    if (i < text.GetLength() && text[i] != L'.')
        return kUnreadable;
    // With "2.5" the loop stops at the dot with major 2, which is below 3 and gives kMustUpgrade;
    // "3.9" is current, "4" too new and "0.9" too old.
    if (major == kCurrentVersion)
        return kCurrent;
    if (major > kCurrentVersion)
        return kTooNew;
    return major >= kOldestVersion ? kMustUpgrade : kTooOld;
}

CString CUpdateInterface::GetErrorMsg(int code)
{
    switch (code)
    {
    case kTooNew:
        return L"工程版本高于当前软件版本,请升级软件后再打开!";
    case kTooOld:
        return L"工程版本过低,无法升级!";
    case kUnreadable:
        return L"工程版本信息无法识别!";
    default:
        return L"工程版本检查失败!";
    }
}

CString CUpdate_Common::GetProjectVqdb()
{
    if (g_checkedMainFile.IsEmpty())
        return CString();
    return VqMfc::Fun::SplitFileDir(g_checkedMainFile) + L"\\project.vqdb";
}

int CUpdate_Manager::Update()
{
    if (g_checkedMainFile.IsEmpty())
    {
        g_lastError = L"没有指定要升级的工程";
        UIFunction::VQMessageBox(L"工程升级失败!" + g_lastError);
        return 0;
    }
    const CString dbPath = CUpdate_Common::GetProjectVqdb();
    CConnectBase connection(dbPath);
    if (!connection.IsOpen())
    {
        g_lastError = L"工程数据库无法打开: " + dbPath;
        UIFunction::VQMessageBox(L"工程升级失败!" + g_lastError);
        return 0;
    }
    CString error;
    if (!CUpdate_Template::UpgradeConnection(connection, error))
    {
        g_lastError = error;
        UIFunction::VQMessageBox(L"工程升级失败!" + g_lastError);
        return 0;
    }
    // Removes the message of an earlier failed upgrade, so GetLastError is empty after a success.
    g_lastError.Empty();
    return 1;
}

int CUpdate_Manager::CallIsXNeedUpdate()
{
    CConnectBase project(CUpdate_Common::GetProjectVqdb());
    CConnectBase templ(CUpdate_Template::GetTemplatePath());
    // What cannot be read cannot be judged current: the upgrade itself reports why.
    if (!project.IsOpen() || !templ.IsOpen())
        return 1;
    return CUpdate_Template::LacksTemplateSchema(templ, project) ? 1 : 0;
}

int CUpdateInterface::Update()
{
    CUpdate_Common::m_iAfterInfo = 0;
    // The two results run opposite ways: the manager returns non-zero on success, this method 0.
    return CUpdate_Manager().Update() ? 0 : 1;
}

CString CUpdateInterface::GetAfterMsg()
{
    return CUpdate_Common::m_iAfterInfo ? CString(L"工程升级完成!") : CString();
}

CString CUpdateInterface::GetLastError()
{
    return g_lastError;
}
