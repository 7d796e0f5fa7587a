#include "dialogs/Dialog_Vq_Tip.h"

#include "base/Unicode.h"
#include "net/GenericHTTPClient.h"
#include "net/TextParts.h"
#include "net/VersionString.h"
#include "resources/DialogLayout.h"

#include "maker/Maker.h"
#include "maker/ui/UIFunction.h"

#include <vector>

namespace {

constexpr wchar_t kAgent[] = L"Morvane VersionCheck";
constexpr wchar_t kFailed[] = L"检测失败";

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"检测新版本";
    dialog.rect = DialogUnitRect(0, 0, 186, 70);
    dialog.controls.push_back(MakeDialogControl(IDC_STATIC_VQ_PROMPT, L"Static", L"", SS_LEFT,
                                                DialogUnitRect(12, 12, 162, 14)));
    dialog.controls.push_back(MakeDialogControl(IDC_BUTTON_VQ_CHECK, L"Button", L"检测新版本", BS_DEFPUSHBUTTON,
                                                DialogUnitRect(112, 44, 62, 16)));
    dialog.controls.push_back(MakeDialogControl(IDC_CHECK_VQ_NOMORE, L"Button", L"下次不再显示",
                                                BS_AUTOCHECKBOX, DialogUnitRect(12, 46, 90, 12)));
    return dialog;
}

// A version as a server may give it: dotted decimal numbers and nothing else.
void Tell(const CString& text)
{
    UIFunction::VQMessageBox(text, CString());
}

} // namespace

CDialog_Vq_Tip::CDialog_Vq_Tip(CWnd* parent)
    : CDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_VQ_TIP), parent)
{
}

CString CDialog_Vq_Tip::GetVersionFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\VQVersion.ini";
}

BOOL CDialog_Vq_Tip::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_STATIC_VQ_PROMPT, L"检测是否有版本更新");
    VqMfc::Fun::WriteIniFileInfo(L"Display", L"value", L"0", GetVersionFilePath());
    return TRUE;
}

BOOL CDialog_Vq_Tip::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_BUTTON_VQ_CHECK) {
        CheckVersion();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_CHECK_VQ_NOMORE) {
        const UINT state = IsDlgButtonChecked(IDC_CHECK_VQ_NOMORE);
        if (state == BST_CHECKED || state == BST_UNCHECKED)
            VqMfc::Fun::WriteIniFileInfo(L"Display", L"value", state == BST_CHECKED ? L"1" : L"0",
                                         GetVersionFilePath());
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT CDialog_Vq_Tip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kKeepFocus)
        return 1;
    return CDialog::WindowProc(message, wParam, lParam);
}

CString CDialog_Vq_Tip::FindNewestVersion(const CString& list, const CString& location)
{
    CString newest;
    for (const CString& record : SplitAll(list, L'|')) {
        const std::vector<CString> fields = SplitAll(record, L';');
        if (fields.size() != 3)
            continue;
        CString name = fields[0];
        if (name.Trim() == location)
            newest = fields[1];
    }
    return newest;
}

void CDialog_Vq_Tip::CheckVersion()
{
    const CString file = GetVersionFilePath();
    CString url;
    CString installed;
    CString location;
    if (!VqMfc::Fun::ReadIniFileInfo(L"URL", L"value", url, file) ||
        !VqMfc::Fun::ReadIniFileInfo(L"Version", L"value", installed, file) ||
        !VqMfc::Fun::ReadIniFileInfo(L"Location", L"value", location, file)) {
        Tell(kFailed);
        return;
    }
    GenericHTTPClient client;
    if (!client.Request(url, GenericHTTPClient::RequestGetMethod, kAgent)) {
        Tell(kFailed);
        return;
    }
    // The list is two-byte text; a byte-order mark in front of it is not part of it.
    std::string bytes(client.GetResponseBody(), client.GetResponseBodyLength());
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        bytes.erase(0, 2);
    const CString list(mvplatform::Utf16LeToWide(bytes));
    const CString newest = FindNewestVersion(list, location);
    // A record for the location whose version is no version is a broken answer, not the news of none.
    if (!newest.IsEmpty() && !CVersionString::IsPlainVersion(newest)) {
        Tell(kFailed);
        return;
    }
    if (CVersionString(newest).Compare(CVersionString(installed)) == 1)
        Tell(L"最新版:" + newest + L" ,请尽快到官网更新!");
    else
        Tell(L"您现在安装的是最新版:" + installed + L"!");
}
