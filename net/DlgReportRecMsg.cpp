/*
 * Starts the report application for the open project and acts on the messages it sends back.
 * Starting saves the project, makes sure the report database exists, rebuilds the component table
 * and passes this dialog's window handle on the command line. The replies arrive as WM_COPYDATA,
 * are checked against the process remembered in CReportRelationOpr, and are dispatched by their
 * leading code. Code 2 carries a report handle and leads back to the components in the drawing, so
 * the dialog's window must live as long as replies are expected.
 */
#include "net/DlgReportRecMsg.h"

#include "net/BuildComponentReportTable.h"
#include "net/CompanionProcess.h"
#include "net/ReportRelationOpr.h"
#include "net/TextParts.h"
#include "resources/DialogLayout.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "core/UIControl_Function.h"
#include "maker/Maker.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

#include <set>

namespace {

void RegisterTemplate()
{
    // The static initializer registers the template once; the comma expression supplies the true
    // it stores.
    static const bool registered =
        (RegisterHiddenDialogTemplate(IDD_DIALOG_REPORTRECMSG, L"启动", 80,
                                      {MakeDialogControl(IDC_EDIT_REPORTMSG, L"Edit", L"", ES_MULTILINE,
                                                         DialogUnitRect(4, 4, 152, 50))}),
         true);
    (void)registered;
}

// GetNativeSystemInfo describes the machine even when the caller is a 32-bit process on 64-bit
// Windows, so the choice of report program does not depend on this module's own bitness.
bool IsWow64OrNative64()
{
    SYSTEM_INFO info;
    GetNativeSystemInfo(&info);
    return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
           info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}

void BringFrameToFront(bool maximise)
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (!frame)
        return;
    if (maximise)
        frame->ShowWindow(SW_MAXIMIZE);
    // In front of the report application, without staying above every window from now on.
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetForegroundWindow(frame->GetSafeHwnd());
}

} // namespace

CDlgReportRecMsg::CDlgReportRecMsg(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_REPORTRECMSG), parent) {}

BOOL CDlgReportRecMsg::OnInitDialog()
{
    CDialog::OnInitDialog();
    StartReportApp();
    return TRUE;
}

// Left empty so that OK or Enter does not close the dialog; CDialog's own version would end it,
// and with it the window the report application writes to.
void CDlgReportRecMsg::OnOK() {}

// Returns the project's report database, copying the template next to the project when there is
// none. An empty result means no project folder, a failed copy, or run mode 6 without an existing
// file; in that mode the template is not used, and StartReportApp shows a message of its own.
CString CDlgReportRecMsg::GetReportDbFile()
{
    const CString fileDir = CConnectManager::Instance()->GetFileDir(0);
    if (fileDir.IsEmpty())
        return CString();
    const CString file = fileDir + L"\\report.vqdb";
    if (PathFileExistsW(file))
        return file;
    if (CProjectVar::GetRunMode() == 6)
        return CString();
    const CString model = VqMfc::Fun::GetAppPath() + L"\\ReportApp\\report.vqdb";
    if (!CopyFileW(model, file, FALSE)) {
        VQERROR::PrintInfo(L"报表数据库模板未能复制: " + model, 1000);
        return CString();
    }
    return file;
}

CString CDlgReportRecMsg::GetReportAppPath()
{
    return VqMfc::Fun::GetAppPath() + (IsWow64OrNative64() ? L"\\ReportApp\\YxReport_x64.exe" : L"\\ReportApp\\YxReport.exe");
}

CString CDlgReportRecMsg::BuildCommandLine(const CString& dbFile) const
{
    const int runMode = CProjectVar::GetRunMode();
    // Run mode 7 goes out as 4, 3 as 6 and 6 as 10; others pass unchanged, so run modes 4 and 7
    // look the same to the report application.
    const int mode = runMode == 7 ? 4 : runMode == 3 ? 6 : runMode == 6 ? 10 : runMode;
    const CString version = runMode == 3 || runMode == 6 ? CString(L"架体配置表") : SL_UIFunction::GetSoftVersion(1);
    // The window handle goes out as the 32 bits a Windows peer reads; this process owns it.
    return FormatString(L"\"%s\" /dependonyx -mode:%d -submode:0 -isstudy:false -apphandle:%u -dbfilename:\"%s\" -version:%s ",
                        GetReportAppPath().GetString(), mode,
                        static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(GetSafeHwnd())), dbFile.GetString(),
                        version.GetString());
}

// The order matters: the component table is read from the project database, so the project is
// saved first, and the table is built before the report application starts and reads it.
void CDlgReportRecMsg::StartReportApp()
{
    if (CConnectManager::Instance()->GetFileDir(0).IsEmpty()) {
        // Without a project the report database would lie at the root.
        VQERROR::PrintInfo(L"没有打开的工程, 不启动报表", 1000);
        return;
    }
    CSLComponentManager::Instance()->SaveProject();
    const CString dbFile = GetReportDbFile();
    if (dbFile.IsEmpty()) {
        if (CProjectVar::GetRunMode() == 6)
            AfxMessageBox(L"无配架数据, 查看报表可先执行 架体配置 命令");
        else
            AfxMessageBox(L"启动进程失败!");
        return;
    }
    CBuildComponentReportTable table;
    // Build() logs a failure instead of throwing it, so the start carries on in either case.
    table.Build();
    CUICommonCallBack::CallReportAppStart();
    DWORD processId = 0;
    const HANDLE process = StartCompanionProcess(BuildCommandLine(dbFile), processId);
    if (!process)
        return;
    // The process id stored here is what OnReportCopyData compares each sender with; until it is
    // set, incoming messages are refused.
    CReportRelationOpr::Instance()->SetProcess(process, processId);
    // Reached only after a successful start, so a failed one leaves the button usable for another
    // try.
    if (CWnd* start = GetDlgItem(IDOK))
        start->EnableWindow(FALSE);
}

BOOL CDlgReportRecMsg::OnCopyData(CWnd* wnd, COPYDATASTRUCT* data)
{
    OnReportCopyData(wnd ? wnd->GetSafeHwnd() : nullptr, data);
    return CDialog::OnCopyData(wnd, data);
}

// WM_COPYDATA is answered here and goes to DefWindowProc instead of CDialog::WindowProc, so a
// message is not dispatched a second time through OnCopyData. Everything else takes the normal
// path.
LRESULT CDlgReportRecMsg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COPYDATA)
        return CDialog::WindowProc(message, wParam, lParam);
    OnReportCopyData(reinterpret_cast<HWND>(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    return DefWindowProc(message, wParam, lParam);
}

void CDlgReportRecMsg::OnReportCopyData(HWND sender, const COPYDATASTRUCT* data)
{
    // Only the report application this dialog started is heard: any other sender is another program.
    const CReportRelationOpr* app = CReportRelationOpr::Instance();
    // wParam of WM_COPYDATA names the sending window; its owning process must be the one started
    // from here. This test comes before the data is looked at.
    if (!sender || !app->IsRun() || GetWindowThreadProcessId(sender, nullptr) != app->GetProcessId()) {
        VQERROR::PrintInfo(L"拒绝了不是报表程序发来的消息", 1000);
        return;
    }
    // Less than one UTF-16 unit, two bytes, cannot hold any text.
    if (!data || !data->lpData || data->cbData < sizeof(char16_t)) {
        VQERROR::PrintInfo(L"报表程序发来了空消息", 1000);
        return;
    }
    // The limit is checked before the text is copied, so an oversized message costs no allocation.
    if (data->cbData > kMaxMessageBytes) {
        VQERROR::PrintInfo(FormatString(L"拒绝了报表程序发来的过长消息 (%u 字节)", data->cbData), 1000);
        return;
    }
    // The text lies within cbData and ends at its first terminator, whether or not the sender wrote one.
    std::u16string wide(static_cast<const char16_t*>(data->lpData), data->cbData / sizeof(char16_t));
    // The division above drops an odd last byte: 7 bytes give 3 characters. Without a terminator
    // find returns npos, and substr then keeps the whole text.
    const CString text = CString::FromUtf16(wide.substr(0, wide.find(u'\0')));
    if (CWnd* edit = GetDlgItem(IDC_EDIT_REPORTMSG))
        edit->SetWindowText(text);
    DispatchReportMessage(text);
}

// Expects "code:payload" and splits at the first colon only, so the payload may contain more of
// them. "2:3##12##A##7;9" gives code 2 and the handle "3##12##A##7;9".
void CDlgReportRecMsg::DispatchReportMessage(const CString& text)
{
    const int colon = text.Find(L':');
    if (colon < 0) {
        VQERROR::PrintInfo(L"报表消息没有代码, 不处理", 1000);
        return;
    }
    const CString codeText = text.Left(colon);
    const CString payload = text.Mid(colon + 1);
    // Nine digits are at most 999999999, which fits an int, so the conversion below cannot
    // overflow.
    if (!vqcommon::IsNumeric(codeText) || codeText.GetLength() > 9) {
        VQERROR::PrintInfo(L"报表消息的代码不是数字, 不处理: " + codeText.Left(20), 1000);
        return;
    }
    const int code = _wtoi(codeText);
    if (code == 0)
        CUICommonCallBack::CallAnalyseReportYlMsg(payload);
    else if (code == 1)
        CUICommonCallBack::CallAnalyseReportFcMsg(payload);
    else if (code == 2)
        ReverseLookup(payload);
    else
        CUICommonCallBack::CallAnalyseReportXMsg(code, payload);
}

// Switches to the floor named in the handle and then shows the components it lists. If the floor
// change fails, the user gets a message and nothing else happens, since the components belong to
// that floor.
void CDlgReportRecMsg::ReverseLookup(const CString& handle)
{
    CString floor, comType, part3, components;
    // A handle without four or five parts leaves all four strings empty.
    CBuildTableBaseV2::SplitHandle(handle, floor, comType, part3, components);
    if (!vqcommon::IsNumeric(floor) || floor.GetLength() > 9) {
        VQERROR::PrintInfo(L"反查的报表句柄没有楼层: " + handle.Left(80), 1000);
        return;
    }
    if (!CUIControl_Function::ChangFloor(_wtoi(floor))) {
        UIFunction::VQMessageBox(L"反查失败,可能有命令未结束!", CString());
        return;
    }
    // In this mode the callback receives the whole handle, still escaped, and does not use the
    // split parts. The document pointer is kept so that the one locked before the callback is also
    // the one unlocked after it.
    if (CProjectVar::GetRunMode() == 4) {
        AcApDocument* document = acDocManager->curDocument();
        if (document)
            acDocManager->lockDocument(document);
        BringFrameToFront(true);
        CUIControl_Function::CallBackShowCheckDlg(handle);
        if (document)
            acDocManager->unlockDocument(document);
        return;
    }
    const CString typeName = CUICommonCallBack::CallGetXComTypeName(_wtoi(comType));
    CStringArray list;
    std::set<CString> seen;
    // Empty and repeated ids are dropped and the first order is kept: "7;9;7;" gives 7 and 9, so
    // the count shown is "2".
    for (const CString& id : SplitAll(components, L';')) {
        if (!id.IsEmpty() && seen.insert(id).second)
            list.Add(id);
    }
    // With no ids left there is nothing to show, so the frame is not brought forward either.
    if (list.GetSize() == 0)
        return;
    const CString count = FormatString(L"%d", static_cast<int>(list.GetSize()));
    BringFrameToFront(false);
    SL_UIFunction::ShowCheckDlg(part3, count, typeName, list, _wtoi(floor));
}
