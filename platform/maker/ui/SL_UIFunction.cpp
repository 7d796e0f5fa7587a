#include "maker/ui/SL_UIFunction.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcadApp.h"
#include "arx/AcDbObject.h"
#include "arx/Aced.h"
#include "maker/cad/SLPubFun.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/cad/VqLayer.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/project/ProjectComponentsOpr.h"
#include "maker/log/VQError.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/ProjectDb.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/ui/MakerDialog.h"
#include "maker/ui/UIFunction.h"
#include "mfc/Wnd.h"
#include "win32/Windows.h"

#include <map>

namespace SL_UIFunction {

namespace {

int g_waitDepth = 0;
CheckDlgCall g_lastCheckDlg;

CString FirstParts(const CString& version, int count)
{
    CStringArray parts;
    VqMfc::Fun::SplitCString(version, L".", parts);
    CString text;
    for (int i = 0; i < parts.GetSize() && i < count; ++i)
        text += (i ? L"." : L"") + parts[i];
    return text;
}

} // namespace

int sendCmdLine(const CString& text, int enter)
{
    CString line = text;
    if (enter && !line.IsEmpty() && line.Right(1) != L" " && line.Right(1) != L"\n")
        line += L"\n";
    AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr;
    // With no drawing open the line still reaches the host's command line, where commands that need no
    // drawing (a project's refresh, which opens one) run.
    if (!document)
        return acedPostCommand(line) == RTNORM ? 1 : 0;
    return acDocManager->sendStringToExecute(document, line) == Acad::eOk ? 1 : 0;
}

void ActiveCADDocument()
{
    if (CWnd* view = acedGetAcadDwgView(); view && ::IsWindow(view->GetSafeHwnd()))
        view->SetFocus();
}

int UpdataGJ(const CUIntArray& comIds, int mode)
{
    AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr;
    CConnectBase* project = MakerProject::ProjectConnection();
    if (!document || !document->database() || !project)
        return -1;
    std::map<int, CString> names;
    for (INT_PTR i = 0; i < comIds.GetSize(); ++i) {
        const int id = static_cast<int>(comIds[i]);
        names.emplace(id, project->QueryString(L"SELECT comname FROM Components WHERE id = ?", {id}));
    }
    AcDbObjectIdArray entities;
    SLPubFun::GetAllCustomEnt(document->database(), entities);
    int changed = 0;
    for (int i = 0; i < entities.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, entities[i], AcDb::kForRead) != Acad::eOk)
            continue;
        int comId = 0;
        CString name;
        CFloorDwg_Control::GetEntityComID(entity, &comId, &name);
        const auto wanted = names.find(comId);
        if (wanted != names.end() && wanted->second != name && entity->upgradeOpen() == Acad::eOk &&
            CFloorDwg_Control::SetEntityComID(entity, comId, wanted->second))
            ++changed;
        entity->close();
    }
    return changed;
}

void sendErrorMsg(const CString& text, int code)
{
    VQERROR::PrintInfo(FormatString(L"%s (%d)", text.GetString(), code), 1000);
}

CString GetFullSoftVersion(const CString& modulePath, int full)
{
    VqFile::CIniFile info(CSoftShowTextInfoOpr::GetSoftInfoFilePath());
    CString version;
    const CString module = VqMfc::Fun::SplitFileName(modulePath);
    if (!module.IsEmpty())
        version = info.GetValue(L"Version", module);
    if (version.IsEmpty())
        version = info.GetValue(L"Soft", L"FullVersion");
    version.Trim();
    return full ? version : FirstParts(version, 3);
}

CString GetSoftVersion(int full)
{
    return GetFullSoftVersion(CString(), full);
}

int GetSoftCode()
{
    return VqFile::CIniFile(CSoftShowTextInfoOpr::GetSoftInfoFilePath()).GetValueI(L"Soft", L"SoftCode", 1);
}

int CheckCommandCanRun(const CString& commandName)
{
    return VqConfig::Instance()->GetValueB(L"DisableCommand", commandName, false) ? 0 : 1;
}

int GetTemplateInfo(CString& name, CString& path)
{
    VqFile::CIniFile info(CSoftShowTextInfoOpr::GetSoftInfoFilePath());
    name = info.GetValue(L"Template", L"Name");
    path = info.GetValue(L"Template", L"Path");
    return !name.IsEmpty() && !path.IsEmpty();
}

int ShowChangeGjColorDlg()
{
    maker::MakerDialog dialog(L"CDialog_ChangeGjColor", L"构件颜色设置");
    dialog.AddControl(1001, CString());
    dialog.AddControl(1002, CString());
    const int result = dialog.DoModal();
    if (result != IDOK)
        return result;
    const CString layer = dialog.GetControlValue(1001);
    const int color = _wtoi(dialog.GetControlValue(1002));
    if (color < 1 || color > 255 || dialog.GetControlValue(1002).SpanIncluding(L"0123456789") != dialog.GetControlValue(1002)) {
        UIFunction::VQMessageBox(L"颜色号须为 1 到 255 之间的整数。", L"构件颜色设置");
        return IDCANCEL;
    }
    if (!VqLayer::SetLayerColor(layer, color)) {
        UIFunction::VQMessageBox(L"图中没有图层“" + layer + L"”。", L"构件颜色设置");
        return IDCANCEL;
    }
    return result;
}

CString ObjectID2sHandle(const AcDbObjectId& id)
{
    if (id.isNull())
        return CString();
    wchar_t text[17] = {};
    id.handle().getIntoAsciiBuffer(text, 17);
    return text;
}

double GetCurDWG_ViewTwist()
{
    resbuf value;
    return acedGetVar(L"VIEWTWIST", &value) == RTNORM && value.restype == RTREAL ? value.resval.rreal : 0.0;
}

void SetCurDWG_ViewTwist(double twist)
{
    resbuf value;
    value.restype = RTREAL;
    value.resval.rreal = twist;
    acedSetVar(L"VIEWTWIST", &value);
}

void ShowCurComIDVector(int comId, int& vectorId)
{
    CSLComponentManager* components = CSLComponentManager::Instance();
    vectorId = components->GetComType(comId) < 0 ? -1 : components->GetVectorID(comId);
    CString bz;
    CProjectComponentsOpr::GetComponentBz(comId, bz);
    UIFunction::GetSimMsgDlg(FormatString(L"构件 %d（%s）截面号 %d，截面标注 %s", comId,
                                          components->GetComName(comId).GetString(), vectorId, bz.GetString()),
                             L"截面信息", 0);
}

int ShowFloorRectifyDlg(CUIntArray& floorIds, CUIntArray& targetIds, int& mode)
{
    maker::MakerDialog dialog(L"CDialog_FloorRectify", L"楼层校正");
    dialog.AddControl(1001, FormatString(L"%d", mode));
    const int result = dialog.DoModal();
    if (result == IDOK)
        mode = _wtoi(dialog.GetControlValue(1001));
    return result;
}

int LogicIn_UserPwd()
{
    maker::MakerDialog dialog(L"CDialog_LogicIn", L"登录");
    dialog.AddControl(1001, CString());
    dialog.AddControl(1002, CString());
    if (dialog.DoModal() != IDOK)
        return 0;
    CString user = dialog.GetControlValue(1001);
    if (user.Trim().IsEmpty())
        return 0;
    CProjectVar::Instance()->SetLogin_UsePwd(user, dialog.GetControlValue(1002));
    return 1;
}

void ShowCheckDlg(const CString& part3, const CString& countText, const CString& typeName,
                  const CStringArray& components, int floor)
{
    CheckDlgCall call{part3, countText, typeName, {}, floor, g_lastCheckDlg.count + 1};
    CString list;
    for (INT_PTR i = 0; i < components.GetSize(); ++i) {
        call.components.push_back(components[i]);
        list += (i ? L";" : L"") + components[i];
    }
    g_lastCheckDlg = call;
    acutPrintf(L"\n核对构件 %d层 %s %s %s个: %s", floor, typeName.GetString(), part3.GetString(), countText.GetString(),
               list.GetString());
}

const CheckDlgCall& GetLastCheckDlg()
{
    return g_lastCheckDlg;
}

ChangeCursorCtl::ChangeCursorCtl() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT)))
{
    ++g_waitDepth;
}

ChangeCursorCtl::~ChangeCursorCtl()
{
    --g_waitDepth;
    SetCursor(m_previous);
}

int ChangeCursorCtl::GetWaitDepth()
{
    return g_waitDepth;
}

} // namespace SL_UIFunction
