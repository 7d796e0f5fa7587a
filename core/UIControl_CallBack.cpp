// The callback slots of the facade. Each slot follows one registration rule: overwrite (even with
// null), keep the first, refuse when set, refuse when set or null, or keep the first without a result.
// Callers give the callback's own result, or the slot's default when it is empty.

#include "core/UIControl_Function.h"

#include "core/CommandTable.h"
#include "panels/Morvane_Control.h"

namespace {

// Overwrite, even with null.
template <class Fn> int Overwrite(Fn& slot, Fn fn)
{
    slot = fn;
    return 1;
}

// Keep the first: stores only into an empty slot, and reports 1 either way.
template <class Fn> int KeepFirst(Fn& slot, Fn fn)
{
    if (!slot)
        slot = fn;
    return 1;
}

// Refuse when set.
template <class Fn> int RefuseWhenSet(Fn& slot, Fn fn)
{
    if (slot)
        return 0;
    slot = fn;
    return 1;
}

// Refuse when set; the result says whether something was stored.
template <class Fn> int RefuseWhenSetStored(Fn& slot, Fn fn)
{
    if (slot)
        return 0;
    slot = fn;
    return fn ? 1 : 0;
}

// Refuse a null callback or a set slot.
template <class Fn> int RefuseNullOrSet(Fn& slot, Fn fn)
{
    if (!fn || slot)
        return 0;
    slot = fn;
    return 1;
}

template <class Fn> int Clear(Fn& slot)
{
    slot = nullptr;
    return 1;
}

} // namespace

int CUIControl_Function::RegistSetGJPropCtrlCallBack(SetGJPropCtrlFun fn)
{
    return RefuseNullOrSet(s_setGJPropCtrl, fn);
}
int CUIControl_Function::UnRegistSetGJPropCtrlCallBack()
{
    return Clear(s_setGJPropCtrl);
}
int CUIControl_Function::SetGJPropCtrl_Fun(int comId)
{
    return s_setGJPropCtrl ? s_setGJPropCtrl(comId) : 0;
}

int CUIControl_Function::RegistSaveGJPropCtrlCallBack(IntFun fn)
{
    return RefuseNullOrSet(s_saveGJPropCtrl, fn);
}
int CUIControl_Function::UnRegistSaveGJPropCtrlCallBack()
{
    return Clear(s_saveGJPropCtrl);
}
int CUIControl_Function::SaveGJPropCtrl_Fun()
{
    return s_saveGJPropCtrl ? s_saveGJPropCtrl() : 0;
}

int CUIControl_Function::RegistInitExternDrawBarCallBack(InitExternDrawBarFun fn)
{
    Overwrite(s_initExternDrawBar, fn);
    // A drawer that is up already gets the new module's folders now; a later one builds them at start.
    if (CMorvane_Control* bar = GetDrawerDockBar(); fn && bar && ::IsWindow(bar->GetDrawerDialog().GetSafeHwnd()))
        bar->GetDrawerDialog().InitExternDrawBar();
    return 1;
}
int CUIControl_Function::UnRegistInitExternDrawBarCallBack()
{
    return Clear(s_initExternDrawBar);
}
int CUIControl_Function::DoInitExternDrawBar(CGfxOutBarCtrl& bar, const CDWordArray& folderTypes)
{
    return s_initExternDrawBar ? s_initExternDrawBar(bar, folderTypes) : 0;
}

int CUIControl_Function::RegistFolderChangeCallBack(FolderChangeFun fn)
{
    return Overwrite(s_folderChange, fn);
}
int CUIControl_Function::UnRegistFolderChangeCallBack()
{
    return Clear(s_folderChange);
}
int CUIControl_Function::CalFolderChange(CGfxOutBarCtrl& bar, int folder)
{
    if (s_folderChange)
        s_folderChange(bar, folder);
    return 1;
}

int CUIControl_Function::RegistFloorChangeCallBack(IntOfIntFun fn)
{
    return Overwrite(s_floorChange, fn);
}
int CUIControl_Function::UnRegistFloorChangeCallBack()
{
    return Clear(s_floorChange);
}
int CUIControl_Function::CalFloorChange(int floor)
{
    if (s_floorChange)
        s_floorChange(floor);
    return 1;
}

// The list keeps every registration, null and duplicates included, in order.
int CUIControl_Function::RegistOpenProjectCallBack(IntFun fn)
{
    s_openProject.append(fn);
    return 1;
}
int CUIControl_Function::UnRegistOpenProjectCallBack(IntFun fn)
{
    s_openProject.remove(fn);
    return 1;
}
int CUIControl_Function::CalOpenProject()
{
    // A callback may register or unregister others while the list is walked, so walk a copy.
    const VqArray<IntFun> callbacks(s_openProject);
    for (int i = 0; i < callbacks.length(); ++i) {
        if (callbacks[i])
            callbacks[i]();
    }
    // The family-library page shows the library of the project just opened.
    if (CommandHandler handler = FindCommandHandler(L"RElOADFAMILYLIB"))
        handler();
    return 1;
}

int CUIControl_Function::RegistCloseProjectCallBack(IntFun fn)
{
    return Overwrite(s_closeProject, fn);
}
int CUIControl_Function::UnRegistCloseProjectCallBack()
{
    return Clear(s_closeProject);
}
int CUIControl_Function::CalCloseProject()
{
    if (s_closeProject)
        s_closeProject();
    return 1;
}

int CUIControl_Function::RegistBeforeCloseProject(IntFun fn)
{
    return Overwrite(s_beforeCloseProject, fn);
}
int CUIControl_Function::UnRegistBeforeCloseProject()
{
    return Clear(s_beforeCloseProject);
}
int CUIControl_Function::CalBeforeCloseProject()
{
    if (s_beforeCloseProject)
        s_beforeCloseProject();
    return 1;
}

int CUIControl_Function::RegistBeforeFloorChange(IntFun fn)
{
    return Overwrite(s_beforeFloorChange, fn);
}
int CUIControl_Function::UnRegistBeforeFloorChange()
{
    return Clear(s_beforeFloorChange);
}
int CUIControl_Function::CalBeforeFloorChange()
{
    if (s_beforeFloorChange)
        s_beforeFloorChange();
    return 1;
}

int CUIControl_Function::RegistSetEmptyComIdCallBack(IntFun fn)
{
    return KeepFirst(s_setEmptyComId, fn);
}
int CUIControl_Function::UnRegistSetEmptyComIdCallBack()
{
    return Clear(s_setEmptyComId);
}

int CUIControl_Function::RegistQoOwnCommond(QoOwnCommondFun fn)
{
    return KeepFirst(s_qoOwnCommond, fn);
}
int CUIControl_Function::UnRegistQoOwnCommond()
{
    return Clear(s_qoOwnCommond);
}
int CUIControl_Function::DoQoOwnCommond(CAnalyseCADMenu::CCADMenuTreeNode* node)
{
    return s_qoOwnCommond ? s_qoOwnCommond(node) : 0;
}

int CUIControl_Function::RegistDoQoAfterChangeFloor(IntFun fn)
{
    return KeepFirst(s_qoAfterChangeFloor, fn);
}
int CUIControl_Function::UnRegistQoAfterChangeFloor()
{
    return Clear(s_qoAfterChangeFloor);
}
int CUIControl_Function::DoQoAfterChangeFloor()
{
    return s_qoAfterChangeFloor ? s_qoAfterChangeFloor() : 0;
}

int CUIControl_Function::RegistDoQoGetTemplateInfo(GetTemplateInfoFun fn)
{
    return KeepFirst(s_qoGetTemplateInfo, fn);
}
int CUIControl_Function::UnRegistQoGetTemplateInfo()
{
    return Clear(s_qoGetTemplateInfo);
}
int CUIControl_Function::DoQoGetTemplateInfo(CString& info)
{
    return s_qoGetTemplateInfo ? s_qoGetTemplateInfo(info) : 0;
}

int CUIControl_Function::RegistSelVegetationFun(SelVegetationFun fn)
{
    return RefuseWhenSet(s_selVegetation, fn);
}
int CUIControl_Function::UnRegistSelVegetationFun()
{
    return Clear(s_selVegetation);
}
int CUIControl_Function::DoSelVegetation(int& a, int& b, CString& text)
{
    return s_selVegetation ? s_selVegetation(a, b, text) : 0;
}
int CUIControl_Function::HasRegSelVegetation()
{
    return s_selVegetation ? 1 : 0;
}

int CUIControl_Function::RegistAdditionalFun(VoidFun fn)
{
    return RefuseWhenSet(s_additional, fn);
}
int CUIControl_Function::UnRegistAdditionalFun()
{
    return Clear(s_additional);
}
int CUIControl_Function::DoAdditionalFun()
{
    if (!s_additional)
        return 0;
    s_additional();
    return 1;
}

int CUIControl_Function::RegIsInHoopsShow(IsInHoopsShowFun fn)
{
    return RefuseWhenSet(s_isInHoopsShow, fn);
}
int CUIControl_Function::UnRegIsInHoopsShow()
{
    return Clear(s_isInHoopsShow);
}
int CUIControl_Function::DoIsInHoopsShow(int kind, const CString& message)
{
    return s_isInHoopsShow ? s_isInHoopsShow(kind, message) : 0;
}

int CUIControl_Function::RegEndHoopsShow(VoidFun fn)
{
    return Overwrite(s_endHoopsShow, fn);
}
int CUIControl_Function::UnRegEndHoopsShow()
{
    return Clear(s_endHoopsShow);
}
int CUIControl_Function::DoEndHoopsShow()
{
    if (!s_endHoopsShow)
        return 0;
    s_endHoopsShow();
    return 1;
}

int CUIControl_Function::RegistInitExternTabCallBack(InitExternTabFun fn)
{
    if (!RefuseWhenSet(s_initExternTab, fn))
        return 0;
    if (CMorvane_Control* bar = GetDrawerDockBar(); bar && ::IsWindow(bar->GetDrawerDialog().GetSafeHwnd()))
        bar->GetDrawerDialog().InitExternTabBar();
    return 1;
}
int CUIControl_Function::UnRegistInitExternTabCallBack()
{
    return Clear(s_initExternTab);
}
int CUIControl_Function::DoInitExternTab(CWnd* parent, CStringArray& names, CArray<CWnd*>& pages,
                                         CUIntArray& ids)
{
    return s_initExternTab ? s_initExternTab(parent, names, pages, ids) : 0;
}

int CUIControl_Function::RegistGetOtherDbReactor(GetOtherDbReactorFun fn)
{
    return RefuseWhenSet(s_getOtherDbReactor, fn);
}
int CUIControl_Function::UnRegistGetOtherDbReactor()
{
    return Clear(s_getOtherDbReactor);
}
AcDbDatabaseReactor* CUIControl_Function::DoGetOtherDbReactor()
{
    return s_getOtherDbReactor ? s_getOtherDbReactor() : nullptr;
}

int CUIControl_Function::RegFinishedDelComid(IntOfIntFun fn)
{
    return RefuseWhenSet(s_finishedDelComid, fn);
}
int CUIControl_Function::UnRegFinishedDelComid()
{
    return Clear(s_finishedDelComid);
}
int CUIControl_Function::DoFinishedDelComid(int comId)
{
    return s_finishedDelComid ? s_finishedDelComid(comId) : 0;
}

int CUIControl_Function::RegFinishedAddComid(IntOfIntFun fn)
{
    return RefuseWhenSet(s_finishedAddComid, fn);
}
int CUIControl_Function::UnRegFinishedAddComid()
{
    return Clear(s_finishedAddComid);
}
int CUIControl_Function::DoFinishedAddComid(int comId)
{
    return s_finishedAddComid ? s_finishedAddComid(comId) : 0;
}

int CUIControl_Function::RegClearTextrueIniCache(VoidFun fn)
{
    return RefuseWhenSet(s_clearTextrueIniCache, fn);
}
int CUIControl_Function::UnRegClearTextrueIniCache()
{
    return Clear(s_clearTextrueIniCache);
}
void CUIControl_Function::DoClearTextrueIniCache()
{
    if (s_clearTextrueIniCache)
        s_clearTextrueIniCache();
}

int CUIControl_Function::RegOnDrawBarTabSelect(IntOfIntFun fn)
{
    return RefuseWhenSet(s_onDrawBarTabSelect, fn);
}
int CUIControl_Function::UnRegOnDrawBarTabSelect()
{
    return Clear(s_onDrawBarTabSelect);
}
int CUIControl_Function::DoOnDrawBatTabSelect(int value)
{
    return s_onDrawBarTabSelect ? s_onDrawBarTabSelect(value) : 0;
}

int CUIControl_Function::RegSetDrawBarShowModel(IntOfIntFun fn)
{
    return RefuseWhenSet(s_setDrawBarShowModel, fn);
}
int CUIControl_Function::UnRegSetDrawBarShowModel()
{
    return Clear(s_setDrawBarShowModel);
}
int CUIControl_Function::DoSetDrawBarShowModel(int mode)
{
    return s_setDrawBarShowModel ? s_setDrawBarShowModel(mode) : 0;
}

int CUIControl_Function::RegistShowCheckDlg(ShowCheckDlgFun fn)
{
    return KeepFirst(s_showCheckDlg, fn);
}
int CUIControl_Function::UnRegistShowCheckDlg()
{
    return Clear(s_showCheckDlg);
}
int CUIControl_Function::CallBackShowCheckDlg(const CString& text)
{
    return s_showCheckDlg ? s_showCheckDlg(text) : 0;
}

int CUIControl_Function::RegStageHasChanged(StageHasChangedFun fn)
{
    return RefuseWhenSet(s_stageHasChanged, fn);
}
int CUIControl_Function::UnRegStageHasChanged()
{
    return Clear(s_stageHasChanged);
}
void CUIControl_Function::DoStageHasChanged(int oldStage, int newStage)
{
    if (s_stageHasChanged)
        s_stageHasChanged(oldStage, newStage);
}

int CUIControl_Function::RegFinishProjectSetting(VoidFun fn)
{
    return RefuseWhenSetStored(s_finishProjectSetting, fn);
}
int CUIControl_Function::UnRegFinishProjectSetting()
{
    return Clear(s_finishProjectSetting);
}
void CUIControl_Function::DoFinishProjectSetting()
{
    if (s_finishProjectSetting)
        s_finishProjectSetting();
}

int CUIControl_Function::RegistDoXSetCurComId(VoidOfIntFun fn)
{
    return Overwrite(s_doXSetCurComId, fn);
}
int CUIControl_Function::UnRegistDoXSetCurComId()
{
    return Clear(s_doXSetCurComId);
}
void CUIControl_Function::CallBackDoXSetCurComId(int comId)
{
    if (s_doXSetCurComId)
        s_doXSetCurComId(comId);
}

int CUIControl_Function::RegRUVBuildShowControl(VoidOfIntFun fn)
{
    return RefuseWhenSetStored(s_ruvBuildShowControl, fn);
}
int CUIControl_Function::UnRegRUVBuildShowControl()
{
    return Clear(s_ruvBuildShowControl);
}
void CUIControl_Function::RUVBuildShowControl(int build)
{
    if (s_ruvBuildShowControl)
        s_ruvBuildShowControl(build);
}

int CUIControl_Function::RegAfterStartCAD(VoidFun fn)
{
    return RefuseWhenSetStored(s_afterStartCAD, fn);
}
int CUIControl_Function::UnRegAfterStartCAD()
{
    return Clear(s_afterStartCAD);
}
void CUIControl_Function::AfterStartCAD()
{
    if (s_afterStartCAD)
        s_afterStartCAD();
}

int CUIControl_Function::RegGetNewProjectMode(GetTemplateInfoFun fn)
{
    return RefuseWhenSetStored(s_getNewProjectMode, fn);
}
int CUIControl_Function::UnRegGetNewProjectMode()
{
    return Clear(s_getNewProjectMode);
}
int CUIControl_Function::GetNewProjectMode(CString& mode)
{
    return s_getNewProjectMode ? s_getNewProjectMode(mode) : -1;
}
bool CUIControl_Function::HasNewProjectMode()
{
    return s_getNewProjectMode != nullptr;
}

void CUIControl_Function::RegCreateDefLayer(CreateDefLayerFun fn)
{
    KeepFirst(s_createDefLayer, fn);
}
void CUIControl_Function::UnRegCreateDefLayer()
{
    Clear(s_createDefLayer);
}
void CUIControl_Function::CreateDefLayer(AcDbDatabase* db)
{
    if (s_createDefLayer)
        s_createDefLayer(db);
}

void CUIControl_Function::RegFlushPriceShow(VoidFun fn)
{
    KeepFirst(s_flushPriceShow, fn);
}
void CUIControl_Function::UnRegFlushPriceShow()
{
    Clear(s_flushPriceShow);
}
void CUIControl_Function::FlushPriceShow()
{
    if (s_flushPriceShow)
        s_flushPriceShow();
}

int CUIControl_Function::RegPanoramaUploadReturn(TextReturnFun fn)
{
    return RefuseWhenSetStored(s_panoramaUploadReturn, fn);
}
int CUIControl_Function::UnRegPanoramaUploadReturn()
{
    return Clear(s_panoramaUploadReturn);
}
void CUIControl_Function::PanoramaUploadFileReturn(const CString& text)
{
    if (s_panoramaUploadReturn)
        s_panoramaUploadReturn(text);
}

int CUIControl_Function::RegPanoramaGetProjectReturn(TextReturnFun fn)
{
    return RefuseWhenSetStored(s_panoramaGetProjectReturn, fn);
}
int CUIControl_Function::UnRegPanoramaGetProjectReturn()
{
    return Clear(s_panoramaGetProjectReturn);
}
void CUIControl_Function::PanoramaGetProjectReturn(const CString& text)
{
    if (s_panoramaGetProjectReturn)
        s_panoramaGetProjectReturn(text);
}

int CUIControl_Function::RegRUVAfterInitProject(VoidFun fn)
{
    return RefuseWhenSetStored(s_ruvAfterInitProject, fn);
}
int CUIControl_Function::UnRUVAfterInitProject()
{
    return Clear(s_ruvAfterInitProject);
}
void CUIControl_Function::RUVAfterInitProjectCallBack()
{
    if (s_ruvAfterInitProject)
        s_ruvAfterInitProject();
}

void CUIControl_Function::ClearAllCallBacks()
{
    s_setGJPropCtrl = nullptr;
    s_saveGJPropCtrl = nullptr;
    s_initExternDrawBar = nullptr;
    s_folderChange = nullptr;
    s_floorChange = nullptr;
    s_openProject.setLogicalLength(0);
    s_closeProject = nullptr;
    s_beforeCloseProject = nullptr;
    s_beforeFloorChange = nullptr;
    s_setEmptyComId = nullptr;
    s_qoOwnCommond = nullptr;
    s_qoAfterChangeFloor = nullptr;
    s_qoGetTemplateInfo = nullptr;
    s_selVegetation = nullptr;
    s_additional = nullptr;
    s_isInHoopsShow = nullptr;
    s_endHoopsShow = nullptr;
    s_initExternTab = nullptr;
    s_getOtherDbReactor = nullptr;
    s_finishedDelComid = nullptr;
    s_finishedAddComid = nullptr;
    s_clearTextrueIniCache = nullptr;
    s_onDrawBarTabSelect = nullptr;
    s_setDrawBarShowModel = nullptr;
    s_showCheckDlg = nullptr;
    s_stageHasChanged = nullptr;
    s_finishProjectSetting = nullptr;
    s_doXSetCurComId = nullptr;
    s_ruvBuildShowControl = nullptr;
    s_afterStartCAD = nullptr;
    s_getNewProjectMode = nullptr;
    s_createDefLayer = nullptr;
    s_flushPriceShow = nullptr;
    s_panoramaUploadReturn = nullptr;
    s_panoramaGetProjectReturn = nullptr;
    s_ruvAfterInitProject = nullptr;
}
