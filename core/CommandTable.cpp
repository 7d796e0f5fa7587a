#include "core/CommandTable.h"

#include "core/AboutCommands.h"
#include "core/CommandGuard.h"
#include "core/DiagnosticCommands.h"
#include "core/DrawerCommands.h"
#include "core/DisplayCommands.h"
#include "core/NetCommands.h"
#include "core/ProjectCommands.h"
#include "core/SettingsCommands.h"
#include "core/Startup.h"
#include "core/ToolCommands.h"
#include "project/CheckProject_Mode.h"
#include "win32/Windows.h"

#include "arx/AcEdCommandStack.h"
#include "arx/Aced.h"
#include "maker/log/VQError.h"

#include <string_view>
#include <vector>

namespace {

template <CommandName Name, CommandBody Body = &NotBuiltBody<Name>>
constexpr CommandRow Guarded(const wchar_t* group, int flags)
{
    return {group, Name.text, flags, CommandEntryKind::Guarded, &GuardedEntry<Name, Body>};
}

// A second name for another command's handler: both names run the very same entry.
template <CommandName Name, CommandName Target, CommandBody Body>
constexpr CommandRow Alias(const wchar_t* group, int flags)
{
    return {group, Name.text, flags, CommandEntryKind::Guarded, &GuardedEntry<Target, Body>};
}

template <CommandName Name, CommandBody Body = &NotBuiltBody<Name>>
constexpr CommandRow Bare(const wchar_t* group, int flags)
{
    return {group, Name.text, flags, CommandEntryKind::Bare, &BareEntry<Name, Body>};
}

constexpr CommandRow Direct(const wchar_t* group, const wchar_t* name, int flags, CommandHandler handler)
{
    return {group, name, flags, CommandEntryKind::Direct, handler};
}

// The welcome commands give the update notice before the project start-up.
template <CommandBody Body> void WelcomeBody()
{
    NotifySoftUpdate();
    Body();
}

// The body of the commands that change nothing a user can see.
void NoEffectBody() {}

// The parameter-test commands run the project check, which passes every project.
void TestAllParmRegBody()
{
    CCheckProject_Mode::Instance()->TestAllParmReg();
}

void TestAllJSGZBody()
{
    CCheckProject_Mode::Instance()->TestAllJSGZ();
}

// One row per registration, in registration order.
const CommandRow kCommandTable[] = {
    Direct(L"VQ", L"DOCKRESET", kTransparentPickSet, &DockReset),
    Guarded<L"RESETCOMPONENTINFO_COMPONENTBAR", &ResetComponentInfoBody>(L"DVO", kSession),
    Guarded<L"WQvqgjt", &ToolsControlBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VqToolBar", &ToolBarBoxesBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTCMD", &TestRibbonButtonBody>(L"DVO", kPickSetRedraw),
    Guarded<L"VQGJXSKZ", &ShowGJBarBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTGJPARM", &TestComParmBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTSELGJPARM", &TestSelComParmBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTGJQd", &NoEffectBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTGJDe", &NoEffectBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTGJJM", &TestComVectorInfoBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTGJQDDE", &TestNoComponentBody>(L"DVO", kTransparentPickSet),
    Guarded<L"TESTGJVectorParm", &TestVectorParmBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQFLOORCHANGE", &VqFloorChangeBody>(L"DVO", kSession),
    Guarded<L"REFRESHCOMTYPE2", &RefreshComType2Body>(L"DVO", kTransparentPickSet),
    Guarded<L"REFRESHPROJECT", &RefreshProjectBody>(L"DVO", kSession),
    Bare<L"VQNEWPROJECT", &VqNewProjectBody>(L"DVO", kSession),
    Bare<L"VQOPENPROJECT", &VqOpenProjectBody>(L"DVO", kSession),
    Bare<L"VQSAVEASPROJECT", &VqSaveAsProjectBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQARCHIVEPROJECT", &VqArchiveProjectBody>(L"DVO", kTransparentPickSet),
    Bare<L"VQSAVEPROJECT", &VqSaveProjectBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQPROJECTPWD", &VqProjectPwdBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_JISUANQI", &CalculatorBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQGLC_CCBZ", &DimAlignedBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQZDBCSZ", &AutoSaveTimeBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQLCFZ", &FloorCopyBody>(L"DVO", kSession),
    Guarded<L"CLEARCOMPONENTS", &ClearComponentsBody>(L"WQ", kTransparentPickSet),
    Guarded<L"EMPTYCOM", &EmptyComBody>(L"WQ", kTransparentPickSet),
    Guarded<L"VQGCBZSM", &ProjectNotesBody>(L"DVO", kSession),
    Guarded<L"VQSHOW_YCZDC", &HideSelEntLayerBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQSHOW_DKZDC", &ShowSelEntLayerBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_SHOWCONTORL_SXDQGJ", &ShowCurComTypeBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_SHOWCONTORL_XSXGGJ", &ShowRelateComTypeBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_SHOWCONTORL_XSSYGJ", &ShowAllComTypeBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_SSAVEMBDLG", &SaveTemplateBody>(L"DVO", kTransparentPickSet),
    Guarded<L"FDXSKG", &FloatingDisplayBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQGJ_XSSZ", &AttributeDisplayBody>(L"VQ", kTransparentPickSet),
    Guarded<L"WQUNITEPROJECT", &WqUniteProjectBody>(L"WQ", kTransparentPickSet),
    Guarded<L"WQzzjsjg", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQ_SELALLFLOOR", &VqSelAllFloorBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQGJ_SHOWGJ", &ToggleShowGJBarBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_ZRCADJM", &SwitchCADMenuBody>(L"DVO", kTransparentPickSet),
    Guarded<L"COMPROPERTY_CHANGEVECTOR", &ComPropertyChangeVectorBody>(L"DVO", kTransparentPickSet),
    Guarded<L"UNITPROPERTY", &UnitPropertyBody>(L"DVO", kTransparentPickSet),
    Guarded<L"UNITEPROPERTY", &UnitePropertyBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQTIP", &VqTipBody>(L"DVO", kTransparentPickSet),
    Guarded<L"ShowControl_XZTZ", &RotateViewBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_RESULT_SELECTCOL", &ResultSelectColBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_SEARCHGJ", &SearchComponentBody>(L"WQ", kTransparentPickSet),
    Guarded<L"ImportProject", &ImportProjectBody>(L"DVO", kSession),
    Guarded<L"VQ_SimCom_ShowResult", &SimComShowResultBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQ_Project_OptionTab", &ProjectOptionTabBody>(L"DVO", kSession),
    Guarded<L"VQ_ZRSL_GJJM", &SteelSwitchBody>(L"DVO", kTransparentPickSet),
    Guarded<L"VQWelcome_Menu_SL", &VqWelcomeMenuBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqQoWelcome_Menu_SL", &VqQoWelcomeMenuBody>(L"VQ", kTransparentPickSet),
    Bare<L"VQWelcome", &WelcomeBody<&VqWelcomeBody>>(L"VQ", kSession),
    Bare<L"VQQOWelcome", &WelcomeBody<&VqQoWelcomeBody>>(L"VQ", kSession),
    Guarded<L"VQUpdataLog", &VqUpdataLogBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQAbout", &VqAboutBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQTarnAbout", &VqTarnAboutBody>(L"VQ", kTransparentPickSet),
    // The advert windows of four other products of the family.
    Guarded<L"VQAdvert_GJ", &VqAdvertBody<1>>(L"VQ", kTransparentPickSet),
    Guarded<L"VQAdvert_AZ", &VqAdvertBody<2>>(L"VQ", kTransparentPickSet),
    Guarded<L"VQAdvert_JJ", &VqAdvertBody<3>>(L"VQ", kTransparentPickSet),
    Guarded<L"VQAdvert_SZ", &VqAdvertBody<4>>(L"VQ", kTransparentPickSet),
    Guarded<L"VQbz", &HelpBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQTestChangeFloor", &VqTestChangeFloorBody>(L"VQ", kSession),
    Guarded<L"VQTestSaveProject", &TestSaveProjectBody>(L"VQ", kSession),
    Guarded<L"VQ_GANJIN_XDF", &SteelFrameBody>(L"VQ", kSession),
    Guarded<L"VQ_GJ_Weight", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQReSetUI_SelComponent", &NumberTrackingBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQLiang_JZBZCtrl", &BeamAnnotationBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQOwnCommandReg", &OwnCommandRegBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQTestAllParmReg", &TestAllParmRegBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQTestAllJSGZ", &TestAllJSGZBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQAccess2VQCD", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqFile2Mdb", &File2MdbBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqTraceResult", &TraceResultBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqTraceComponentResult", nullptr>(L"VQ", kTransparentPickSet),
    Guarded<L"VQUnZipAllData", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGjShowControl", &FillDisplayBody>(L"VQ", kTransparentPickSet),
    Guarded<L"UnRegSpecCommand", &UnRegSpecCommandBody>(L"VQ", kTransparentPickSet),
    Guarded<L"Vq_Show_SZXSMS", &SetShowModeBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqLayerColor", &LayerColorBody>(L"VQ", kTransparentPickSet),
    Guarded<L"Color3DSet", &Style3DBody>(L"VQ", kTransparentPickSet),
    Guarded<L"testComVector", &ShowComVectorBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_GCXX", &SettingsPageBody<0x1>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_GCTZ", &SettingsProjectFeatureBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_SLMode", &SettingsPageBody<0x4>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Floor", &SettingsFloorBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_BGSet", &SettingsPageBody<0x10>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_JGTZ", &SettingsPageBody<0x80>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_DJXS", &SettingsPageBody<0x100>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_GJXX", &SettingsPageBody<0x200>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_JSGZ", &SettingsPageBody<0x400, SettingsClear::PanelOnly>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_JSSZ", &SettingsPageBody<0x800>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_IFRULE", &SettingsIdentifyRuleBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_FFCD", &SettingsPageBody<0x4000000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_AJTMJP", &SettingsPageBody<0x40000, SettingsClear::PanelOnly>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_CGBZGZ", &SettingsPageBody<0x80000, SettingsClear::PanelOnly>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_WKCL", &SettingsPageBody<0x2000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Ffsy", &SettingsPageBody<0x4000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Gdtz", &SettingsPageBody<0x8000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Wtdlpsz", &SettingsPageBody<0x10000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Xfaqdj", &SettingsPageBody<0x20000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Gdzj", &SettingsPageBody<0x100000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Xtwh", &SettingsPageBody<0x200000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_Fghd", &SettingsPageBody<0x400000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_VqQoJssz", &SettingsPageBody<0x1000>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_WXTECHARACTER", &SettingsPageBody<0x2>>(L"VQ", kTransparentPickSet),
    Guarded<L"VqGlobalSet_WXTEPARAM", &SettingsPageBody<0x800>>(L"VQ", kTransparentPickSet),
    Guarded<L"VQ_GCL_GJ_LOCK", nullptr>(L"VQ", kTransparentPickSet),
    Guarded<L"VQ_GCL_GJ_UNLOCK", nullptr>(L"VQ", kTransparentPickSet),
    Guarded<L"VQ_GCL_VIEW_LOCKED_GJ", nullptr>(L"VQ", kTransparentPickSet),
    Guarded<L"VQTracecomponents", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqparms", &ParmsHtmlBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqparms_xml", &ParmsXmlBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqqdde", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqvector", &VectorHtmlBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqcomid", &ComIdBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqdjxs", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqcomtype", &ComIdBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqcompare", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqcloudlogin", &VqCloudLoginBody>(L"VQ", kTransparentPickSet),
    Guarded<L"RZKTUSERLOGIN", &RzktUserLoginBody>(L"VQ", kTransparentPickSet),
    Guarded<L"RZKTLOGINOUT", &RzktLoginOutBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqcloudloginV2", &VqCloudLoginV2Body>(L"VQ", kTransparentPickSet),
    Guarded<L"vqcloudupload", &VqCloudUploadBody>(L"VQ", kSession),
    Guarded<L"vqcloudopenproject", &VqCloudOpenProjectBody>(L"VQ", kSession),
    Guarded<L"vqcloudUploadFile", &VqCloudUploadFileBody>(L"VQ", kSession),
    Guarded<L"vqcloudGetProjectList", &VqCloudGetProjectListBody>(L"VQ", kSession),
    Guarded<L"vqcloudusemodel", &VqCloudUseModelBody>(L"VQ", kSession),
    Guarded<L"vqcloudmainui", &VqCloudMainUIBody>(L"VQ", kSession),
    Guarded<L"vqdbtool", &DataBaseToolBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqopenprojectdir", &VqOpenProjectDirBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqcheckcom", &HideCadCmdBarBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqqdbase", &ShowCadCmdBarBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQTestAlloc", &TestAllocBody>(L"VQ", kTransparentPickSet),
    Guarded<L"VQTestFree", &TestFreeBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqreginfo", &RegInfoBody>(L"vq", kPickSetRedraw),
    Guarded<L"VQTraceVectorInfo", &TraceVectorInfoBody>(L"vq", kPickSetRedraw),
    Guarded<L"vqinputotheritem", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqqddecustomize", &QdDeCustomizeBody>(L"VQ", kTransparentPickSet),
    Alias<L"Ostrel清单定额定制", L"vqqddecustomize", &QdDeCustomizeBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqfloorlevel", &VqFloorLevelBody>(L"VQ", kTransparentPickSet),
    Guarded<L"FreshRules", &NoEffectBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqdkcentity", &DeleteKcEntityBody>(L"VQ", kTransparentPickSet),
    Guarded<L"Save2LowVersion", &Save2LowVersionBody>(L"VQ", kTransparentPickSet),
    Guarded<L"vqreport", &VqReportBody>(L"VQ", kTransparentPickSet),
    Guarded<L"DoInputCommandDlg", &InputCommandBody>(L"VQ", kTransparentPickSet),
    Direct(L"VQ", L"MoveAllDwg", kTransparentPickSet, &MoveAllDwg),
    Guarded<L"RElOADFAMILYLIB", &ReloadFamilyLibBody>(L"VQ", kTransparentPickSet),
    Guarded<L"CLEARFAMILYLIBTAB", &ClearFamilyLibBody>(L"VQ", kTransparentPickSet),
};

const wchar_t* const kCommandGroups[] = {L"VQ", L"DVO", L"WQ", L"vq"};

struct Registration
{
    CString group;
    CString name;
};

std::vector<Registration>& Registrations()
{
    static std::vector<Registration> registrations;
    return registrations;
}

} // namespace

std::span<const CommandRow> GetCommandTable()
{
    return kCommandTable;
}

std::span<const wchar_t* const> GetCommandGroups()
{
    return kCommandGroups;
}

void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                CommandHandler handler, int localNameId)
{
    AcEdCommandStack* stack = acedRegCmds;
    if (!stack)
        return;
    // A local name from the string table is cut to 63 characters, as the host's name buffer holds.
    CString loaded;
    if (localNameId != -1) {
        loaded = mvplatform::LoadStringResource(static_cast<UINT>(localNameId)).Left(63);
        localName = loaded;
    }
    if (stack->addCommand(group, globalName, localName, flags, handler) == Acad::eOk) {
        Registrations().push_back({group, globalName});
        return;
    }
    CString line;
    line.Format(L"AddCommand %s %s refused by the host", group, globalName);
    VQERROR::PrintInfo(line, 1);
}

void RegisterCommandTable()
{
    for (const CommandRow& row : GetCommandTable())
        AddCommand(row.group, row.name, row.name, row.flags, row.handler, -1);
}

void RemoveRegisteredCommands()
{
    AcEdCommandStack* stack = acedRegCmds;
    if (stack)
        for (const Registration& registration : Registrations())
            stack->removeCmd(registration.group, registration.name);
    Registrations().clear();
}

CString CommandNotBuiltText(const wchar_t* name)
{
    CString text;
    text.Format(L"命令 %s 在此版本中不可用。", name);
    return text;
}

void PrintCommandNotBuilt(const wchar_t* name)
{
    acutPrintf(L"%s\n", CommandNotBuiltText(name).GetString());
}

CommandHandler FindCommandHandler(const wchar_t* name)
{
    for (const CommandRow& row : GetCommandTable()) {
        if (std::wstring_view(row.name) == name)
            return row.handler;
    }
    return nullptr;
}
