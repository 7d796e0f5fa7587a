/*
 * Runs the update check, the cloud and account commands and the report dialog. Most cloud commands
 * pass through CloudCommand, which turns them away while the 3D view shows and otherwise calls the
 * shared cloud client. Login and logout skip that test and also set the login state shown by the
 * interface.
 */
#include "core/NetCommands.h"

#include "core/ModuleResources.h"
#include "core/UIControl_Function.h"
#include "net/DlgReportRecMsg.h"
#include "net/ReportRelationOpr.h"
#include "net/VQSLAutoUpdateCtrl.h"
#include "net/VqBimCloudOprV2.h"

#include "maker/Maker.h"
#include "maker/ui/UIFunction.h"

namespace {

// The report application's message dialog of the last vqreport, owned here.
CDlgReportRecMsg* g_pReportRecMsg = nullptr;

// The cloud commands work on the 2D drawing, except in run mode 7.
bool RefusedIn3D()
{
    if (!CUICommonCallBack::CallIsHoopsShow() || CProjectVar::GetRunMode() == 7)
        return false;
    Globel_Function::VQMessageBox(L"请切换到二维再执行命令！", CString(), 0);
    return true;
}

// The operation is a template argument, so one body serves every client method that takes no
// parameters.
template <void (CVqBimCloudOprV2::*Operation)()> void CloudCommand()
{
    if (!RefusedIn3D())
        (CVqBimCloudOprV2::Instance()->*Operation)();
}

} // namespace

void VqTipBody()
{
    CVQSLAutoUpdateCtrl check;
    check.CheckUpdate();
}

void VqCloudLoginBody()
{
    CloudCommand<&CVqBimCloudOprV2::Login>();
}

void VqCloudLoginV2Body()
{
    CloudCommand<&CVqBimCloudOprV2::LoginV2>();
}

void VqCloudUploadBody()
{
    CloudCommand<&CVqBimCloudOprV2::Sync>();
}

void VqCloudOpenProjectBody()
{
    CloudCommand<&CVqBimCloudOprV2::OpenCloudProject>();
}

void VqCloudUseModelBody()
{
    CloudCommand<&CVqBimCloudOprV2::UseCloudModel>();
}

void VqCloudGetProjectListBody()
{
    CloudCommand<&CVqBimCloudOprV2::GetProjectList>();
}

void VqCloudUploadFileBody()
{
    // UploadPanoramaFile takes an argument, so it cannot go through CloudCommand and repeats the
    // test itself.
    if (!RefusedIn3D())
        CVqBimCloudOprV2::Instance()->UploadPanoramaFile(CString());
}

void VqCloudMainUIBody()
{
    CloudCommand<&CVqBimCloudOprV2::MainUI>();
}

void RzktUserLoginBody()
{
    CVqBimCloudOprV2* client = CVqBimCloudOprV2::Instance();
    client->TryLoginV2();
    CString user;
    // The state becomes 1 only when the client has a user id; otherwise it is left as it was.
    if (client->GetLogin_UserId(user))
        CUIControl_Function::SetRZKTLoginState(1);
}

void RzktLoginOutBody()
{
    CProjectVar::Instance()->LogOut();
    CVqBimCloudOprV2::Instance()->CloseApp();
    CUIControl_Function::SetRZKTLoginState(0);
    CVqBimCloudOprV2::ClearInfo();
    CVqBimCloudOprV2::Instance()->TryClear();
}

void VqReportBody()
{
    CModuleResources resources;
    // The previous dialog has to go first, since the assignment below overwrites the only pointer
    // to it.
    ReleaseReportDialog();
    g_pReportRecMsg = MV_NEW(CDlgReportRecMsg, nullptr);
    g_pReportRecMsg->Create(IDD_DIALOG_REPORTRECMSG, nullptr);
}

void ReleaseReportDialog()
{
    if (!g_pReportRecMsg)
        return;
    CReportRelationOpr::Instance()->CloseApp();
    // The window may never have been created or may already be closed, so it is destroyed only if
    // it exists, and before its object is deleted.
    if (::IsWindow(g_pReportRecMsg->GetSafeHwnd()))
        g_pReportRecMsg->DestroyWindow();
    MvDelete(g_pReportRecMsg);
}
