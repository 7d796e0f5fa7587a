#pragma once
// CUIControl_Function: the exported static facade through which the product's other modules drive the
// module's user interface (floors, saving and opening, layers, menus, toolbars, selection, reports), and
// the callback slots through which those modules hook into the module's events. Start-up installs
// several of its operations as callbacks into the maker's libraries.

#include "core/VqArray.h"
#include "dialogs/AnalyseCADMenu.h"

#include "maker/context/ProjectVar.h"
#include "mfc/Arrays.h"
#include "base/String.h"

#include <map>

class CWnd;
class CGfxOutBarCtrl;
class CDialog_PFInputTable;
class AcDbDatabase;
class AcDbDatabaseReactor;

class CUIControl_Function
{
public:
    CUIControl_Function() = default;
    virtual ~CUIControl_Function() = default;

    // ---- floors --------------------------------------------------------------------------------------
    // 1 when the floor is current afterwards (at once when it already was); 0 when refused (a command
    // runs, floors are held by an editing dialog, the floor does not exist) or the switch failed.
    static int ChangFloor(int floor);
    // Back from the whole-building view: the drawer's floor switch to the first floor (in run mode 4
    // to the current one).
    static int UnShowAllFloor3D();
    // The floor sub-level chooser; 1 with the chosen level, 0 (level unchanged) when cancelled.
    static int GetFloorLevel(int& level);

    // ---- host window, bars and toolbars ---------------------------------------------------------------
    static void SetCADMainFrameActiveMode(int mode);
    // Clears the offset toolbar's fields when it exists.
    static void ClearPYSZInfo();
    static void SetReportWnd(CWnd* wnd);
    static void SetPreViewReportWnd(CWnd* wnd);
    static int CloseReport_WithNoHint();
    static int CloseReport();
    static int CloseReport_WithHint();
    static int CloseReportWithoutHint();
    static int ClosePreViewReportWithoutHint();
    static void VqTip();
    static int Show_PFInputTable(CDialog_PFInputTable* dialog);
    static void DisVisible_PFInputTable();
    // The input-table bar.
    static CWnd* GetPFInputCtl();
    static int ReSetCADMenu(int mode);
    // Removes the compiled menu files and gives the menu to load: acad_sl for mode 1, else acad_gj.
    static CString GetCADMenuPath(int mode);
    static int ChangeCAD_VQUIToolBar(int mode);
    static int GetToolBarVisible(const CString& name);
    static int SetToolBarVisible(const CString& name, int show);
    static int ShowCadCmdBar(int show);
    static int ShowCadBarBmp();
    static int ShowComponentPropertyBar(int show);
    static int ShowComPropertyBar(int show);
    // Whether the drawer bar is shown; 0 without it.
    static int GetComPropertyBarMode();
    static int SetRZKTLoginState(int loggedIn);

    // ---- layers and the display bar -------------------------------------------------------------------
    static int ReSetAll3DLayerShowMode(int mode);
    static int ReSetAll2DLayerShowMode(int mode);
    static int Set3DLayerShow(CUIntArray& types, int show);
    static int ReloadAllCADLayer();
    static int UpdataShowGJ_CAD();
    static int ShowGJAddCADLayerNodeInfo(CStringArray& layers);
    static int ShowGJComTypeArray(CUIntArray& types, int state);

    // ---- project --------------------------------------------------------------------------------------
    static int SaveAllDwg();
    static int SetCurProjectRunMode(int mode);
    static int SaveCurDataBase();
    static int SaveCurProject();
    // The save-after-command hook: runs a pending automatic save, then flushes batched database writes.
    static int SaveProjectInCommand();
    // The exception guard's close-application hook: marks the project as abnormally ended, saves and
    // closes the host.
    static void Error_CloseCAD();
    // Appends the project's name and folder to the crash information file.
    static void CreateInfoFile_ProjectInfo(CString file);
    // 1 opened (the panels are refreshed); 0 not, with the project open before put back.
    static int OpenProject(const CString& path);
    static CString GetCurProjectPath();
    static int ExportVqProjectMode(CString& path);
    // open non-zero: opens the project at path; else saves the open project and creates one there.
    // 1 done, 0 not.
    static int UseModeCreatProject(CString& path, int open);
    static int ReSetSoftRunMode();
    static int ResetWXTEJTType(CProjectVar::WXTEJTType type);

    // ---- components and selection ---------------------------------------------------------------------
    static void ReSetUI_SelComponent(int comId, int comType);
    static int SelUI_Component(int comType, int comId, int flag);
    static int TarnSelUI_Component(int comType, int comId, int flag);
    static void TarnSelDb(int id);
    static int SetCurComID(int id);
    // 1 while a command of the current document runs (its input-context reactor says it is not idle).
    static int HasCmdWaiting();
    static int ChangeVectorInfo(int comId, int kind, const CArray<std::map<CString, CString>>& vectors);
    static int UpdateComList(int a, int b, int c);
    static void SetEmptyComId();
    static int RefreshDrawbarUI(const CString& list);
    static void ReFreshDrawBar_ExternUI();
    static int DoFreeExternDrawBar(const CDWordArray& folders);
    static void ReLoadDrawbarCtrl();
    static void FreshDrawbarCtrl();
    static int ClearFamilyLib();

    // ---- cloud and downloads --------------------------------------------------------------------------
    static int CloundUserInstance();
    static int SetCloundUserName(const CString& name);
    static int CloundUserRelease();
    static int DownLoadFile(const CString& url, const CString& file);

    // ---- callback slots -------------------------------------------------------------------------------
    using SetGJPropCtrlFun = int (*)(int);
    using IntFun = int (*)();
    using InitExternDrawBarFun = int (*)(CGfxOutBarCtrl&, const CDWordArray&);
    using FolderChangeFun = int (*)(CGfxOutBarCtrl&, int);
    using IntOfIntFun = int (*)(int);
    using QoOwnCommondFun = int (*)(CAnalyseCADMenu::CCADMenuTreeNode*);
    using GetTemplateInfoFun = int (*)(CString&);
    using SelVegetationFun = int (*)(int&, int&, CString&);
    using VoidFun = void (*)();
    using IsInHoopsShowFun = int (*)(int, const CString&);
    using InitExternTabFun = int (*)(CWnd*, CStringArray&, CArray<CWnd*>&, CUIntArray&);
    using GetOtherDbReactorFun = AcDbDatabaseReactor* (*)();
    using ShowCheckDlgFun = int (*)(const CString&);
    using StageHasChangedFun = void (*)(int, int);
    using VoidOfIntFun = void (*)(int);
    using CreateDefLayerFun = void (*)(AcDbDatabase*);
    using TextReturnFun = void (*)(const CString&);

    static int RegistSetGJPropCtrlCallBack(SetGJPropCtrlFun fn);
    static int UnRegistSetGJPropCtrlCallBack();
    static int SetGJPropCtrl_Fun(int comId);

    static int RegistSaveGJPropCtrlCallBack(IntFun fn);
    static int UnRegistSaveGJPropCtrlCallBack();
    static int SaveGJPropCtrl_Fun();

    static int RegistInitExternDrawBarCallBack(InitExternDrawBarFun fn);
    static int UnRegistInitExternDrawBarCallBack();
    static int DoInitExternDrawBar(CGfxOutBarCtrl& bar, const CDWordArray& folderTypes);

    static int RegistFolderChangeCallBack(FolderChangeFun fn);
    static int UnRegistFolderChangeCallBack();
    static int CalFolderChange(CGfxOutBarCtrl& bar, int folder);

    static int RegistFloorChangeCallBack(IntOfIntFun fn);
    static int UnRegistFloorChangeCallBack();
    static int CalFloorChange(int floor);

    static int RegistOpenProjectCallBack(IntFun fn);
    static int UnRegistOpenProjectCallBack(IntFun fn);
    static int CalOpenProject();

    static int RegistCloseProjectCallBack(IntFun fn);
    static int UnRegistCloseProjectCallBack();
    static int CalCloseProject();

    static int RegistBeforeCloseProject(IntFun fn);
    static int UnRegistBeforeCloseProject();
    static int CalBeforeCloseProject();

    static int RegistBeforeFloorChange(IntFun fn);
    static int UnRegistBeforeFloorChange();
    static int CalBeforeFloorChange();

    static int RegistSetEmptyComIdCallBack(IntFun fn);
    static int UnRegistSetEmptyComIdCallBack();

    static int RegistQoOwnCommond(QoOwnCommondFun fn);
    static int UnRegistQoOwnCommond();
    static int DoQoOwnCommond(CAnalyseCADMenu::CCADMenuTreeNode* node);

    static int RegistDoQoAfterChangeFloor(IntFun fn);
    static int UnRegistQoAfterChangeFloor();
    static int DoQoAfterChangeFloor();

    static int RegistDoQoGetTemplateInfo(GetTemplateInfoFun fn);
    static int UnRegistQoGetTemplateInfo();
    static int DoQoGetTemplateInfo(CString& info);

    static int RegistSelVegetationFun(SelVegetationFun fn);
    static int UnRegistSelVegetationFun();
    static int DoSelVegetation(int& a, int& b, CString& text);
    static int HasRegSelVegetation();

    static int RegistAdditionalFun(VoidFun fn);
    static int UnRegistAdditionalFun();
    static int DoAdditionalFun();

    static int RegIsInHoopsShow(IsInHoopsShowFun fn);
    static int UnRegIsInHoopsShow();
    static int DoIsInHoopsShow(int kind, const CString& message);

    static int RegEndHoopsShow(VoidFun fn);
    static int UnRegEndHoopsShow();
    static int DoEndHoopsShow();

    static int RegistInitExternTabCallBack(InitExternTabFun fn);
    static int UnRegistInitExternTabCallBack();
    static int DoInitExternTab(CWnd* parent, CStringArray& names, CArray<CWnd*>& pages, CUIntArray& ids);

    static int RegistGetOtherDbReactor(GetOtherDbReactorFun fn);
    static int UnRegistGetOtherDbReactor();
    static AcDbDatabaseReactor* DoGetOtherDbReactor();

    static int RegFinishedDelComid(IntOfIntFun fn);
    static int UnRegFinishedDelComid();
    static int DoFinishedDelComid(int comId);

    static int RegFinishedAddComid(IntOfIntFun fn);
    static int UnRegFinishedAddComid();
    static int DoFinishedAddComid(int comId);

    static int RegClearTextrueIniCache(VoidFun fn);
    static int UnRegClearTextrueIniCache();
    static void DoClearTextrueIniCache();

    static int RegOnDrawBarTabSelect(IntOfIntFun fn);
    static int UnRegOnDrawBarTabSelect();
    static int DoOnDrawBatTabSelect(int value);

    static int RegSetDrawBarShowModel(IntOfIntFun fn);
    static int UnRegSetDrawBarShowModel();
    static int DoSetDrawBarShowModel(int mode);

    static int RegistShowCheckDlg(ShowCheckDlgFun fn);
    static int UnRegistShowCheckDlg();
    static int CallBackShowCheckDlg(const CString& text);

    static int RegStageHasChanged(StageHasChangedFun fn);
    static int UnRegStageHasChanged();
    static void DoStageHasChanged(int oldStage, int newStage);

    static int RegFinishProjectSetting(VoidFun fn);
    static int UnRegFinishProjectSetting();
    static void DoFinishProjectSetting();

    static int RegistDoXSetCurComId(VoidOfIntFun fn);
    static int UnRegistDoXSetCurComId();
    static void CallBackDoXSetCurComId(int comId);

    static int RegRUVBuildShowControl(VoidOfIntFun fn);
    static int UnRegRUVBuildShowControl();
    static void RUVBuildShowControl(int build);

    static int RegAfterStartCAD(VoidFun fn);
    static int UnRegAfterStartCAD();
    static void AfterStartCAD();

    static int RegGetNewProjectMode(GetTemplateInfoFun fn);
    static int UnRegGetNewProjectMode();
    static int GetNewProjectMode(CString& mode);
    static bool HasNewProjectMode();

    static void RegCreateDefLayer(CreateDefLayerFun fn);
    static void UnRegCreateDefLayer();
    static void CreateDefLayer(AcDbDatabase* db);

    static void RegFlushPriceShow(VoidFun fn);
    static void UnRegFlushPriceShow();
    static void FlushPriceShow();

    static int RegPanoramaUploadReturn(TextReturnFun fn);
    static int UnRegPanoramaUploadReturn();
    static void PanoramaUploadFileReturn(const CString& text);

    static int RegPanoramaGetProjectReturn(TextReturnFun fn);
    static int UnRegPanoramaGetProjectReturn();
    static void PanoramaGetProjectReturn(const CString& text);

    static int RegRUVAfterInitProject(VoidFun fn);
    static int UnRUVAfterInitProject();
    static void RUVAfterInitProjectCallBack();

    // Empties every slot and the open-project list (module unload).
    static void ClearAllCallBacks();

private:
    static inline SetGJPropCtrlFun s_setGJPropCtrl = nullptr;
    static inline IntFun s_saveGJPropCtrl = nullptr;
    static inline InitExternDrawBarFun s_initExternDrawBar = nullptr;
    static inline FolderChangeFun s_folderChange = nullptr;
    static inline IntOfIntFun s_floorChange = nullptr;
    static inline VqArray<IntFun> s_openProject{0, 8};
    static inline IntFun s_closeProject = nullptr;
    static inline IntFun s_beforeCloseProject = nullptr;
    static inline IntFun s_beforeFloorChange = nullptr;
    static inline IntFun s_setEmptyComId = nullptr;
    static inline QoOwnCommondFun s_qoOwnCommond = nullptr;
    static inline IntFun s_qoAfterChangeFloor = nullptr;
    static inline GetTemplateInfoFun s_qoGetTemplateInfo = nullptr;
    static inline SelVegetationFun s_selVegetation = nullptr;
    static inline VoidFun s_additional = nullptr;
    static inline IsInHoopsShowFun s_isInHoopsShow = nullptr;
    static inline VoidFun s_endHoopsShow = nullptr;
    static inline InitExternTabFun s_initExternTab = nullptr;
    static inline GetOtherDbReactorFun s_getOtherDbReactor = nullptr;
    static inline IntOfIntFun s_finishedDelComid = nullptr;
    static inline IntOfIntFun s_finishedAddComid = nullptr;
    static inline VoidFun s_clearTextrueIniCache = nullptr;
    static inline IntOfIntFun s_onDrawBarTabSelect = nullptr;
    static inline IntOfIntFun s_setDrawBarShowModel = nullptr;
    static inline ShowCheckDlgFun s_showCheckDlg = nullptr;
    static inline StageHasChangedFun s_stageHasChanged = nullptr;
    static inline VoidFun s_finishProjectSetting = nullptr;
    static inline VoidOfIntFun s_doXSetCurComId = nullptr;
    static inline VoidOfIntFun s_ruvBuildShowControl = nullptr;
    static inline VoidFun s_afterStartCAD = nullptr;
    static inline GetTemplateInfoFun s_getNewProjectMode = nullptr;
    static inline CreateDefLayerFun s_createDefLayer = nullptr;
    static inline VoidFun s_flushPriceShow = nullptr;
    static inline TextReturnFun s_panoramaUploadReturn = nullptr;
    static inline TextReturnFun s_panoramaGetProjectReturn = nullptr;
    static inline VoidFun s_ruvAfterInitProject = nullptr;
};
