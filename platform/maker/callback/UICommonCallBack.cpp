/*
 * Passes project, 3D view and reactor calls on to registered functions, and keeps a record of what
 * was announced. All state sits in one Hooks object reached through GetHooks. A call that needs an
 * answer takes it from its hook, or uses a fixed default when the hook is empty. The cloud and
 * report calls have no hook: they only append a line of text to a list that can be read back.
 */
#include "maker/callback/UICommonCallBack.h"

namespace {

// The default values here are the state before any registration. UnRegistAll restores exactly
// these, so a new field needs its default set here.
struct Hooks
{
    CUICommonCallBack::InitProjectFun initProject = nullptr;
    CUICommonCallBack::CheckProjectInfoFun checkProjectInfo = nullptr;
    CUICommonCallBack::SetProjectInfoFun setProjectInfo = nullptr;
    CUICommonCallBack::SaveCurProjectFun saveCurProject = nullptr;
    CUICommonCallBack::IsHoopsShowFun isHoopsShow = nullptr;
    CUICommonCallBack::ReactorFun closeReactor = nullptr;
    CUICommonCallBack::ReactorFun openReactor = nullptr;
    CUICommonCallBack::ProjectInfo lastProject;
    CUICommonCallBack::GetXComTypeNameFun getXComTypeName = nullptr;
    std::vector<CString> cloudCalls;
    std::vector<CString> reportCalls;
    bool reactorOpen = true;
};

// The object is built on the first call, so a registration made during another source's static
// initialisation already finds it ready.
Hooks& GetHooks()
{
    static Hooks hooks;
    return hooks;
}

} // namespace

int CUICommonCallBack::CallInitProject()
{
    return GetHooks().initProject ? GetHooks().initProject() : 1;
}

int CUICommonCallBack::CallCheckProjectInfo(const CString& mainFile)
{
    return GetHooks().checkProjectInfo ? GetHooks().checkProjectInfo(mainFile) : 1;
}

void CUICommonCallBack::CallSetProjectInfo(const CString& folder, const CString& name, const CString& text,
                                           int flag)
{
    Hooks& hooks = GetHooks();
    // The count must be read before the whole record is replaced below: the first announcement
    // gets 1, the next 2.
    const int count = hooks.lastProject.count + 1;
    hooks.lastProject = ProjectInfo{folder, name, text, flag, count};
    // The record is stored first, so a hook that calls GetLastProjectInfo sees this project and
    // not the one before.
    if (hooks.setProjectInfo)
        hooks.setProjectInfo(folder, name, text, flag);
}

void CUICommonCallBack::CallVqBimCloudSync(const std::vector<CString>& values)
{
    CString line = L"CallVqBimCloudSync: ";
    // The separator goes before each value but the first; an empty list leaves just the prefix.
    for (size_t i = 0; i < values.size(); ++i)
        line += (i ? L";" : L"") + values[i];
    GetHooks().cloudCalls.push_back(line);
}

void CUICommonCallBack::CallVqBimCloudReuseModel(const CString& path)
{
    GetHooks().cloudCalls.push_back(L"CallVqBimCloudReuseModel: " + path);
}

// Refers to the live list: later announcements extend it and UnRegistAll empties it, so copy it to
// keep a snapshot.
const std::vector<CString>& CUICommonCallBack::GetCloudCalls()
{
    return GetHooks().cloudCalls;
}

void CUICommonCallBack::CallReportAppStart()
{
    GetHooks().reportCalls.push_back(L"CallReportAppStart");
}

void CUICommonCallBack::CallAnalyseReportYlMsg(const CString& payload)
{
    GetHooks().reportCalls.push_back(L"CallAnalyseReportYlMsg: " + payload);
}

void CUICommonCallBack::CallAnalyseReportFcMsg(const CString& payload)
{
    GetHooks().reportCalls.push_back(L"CallAnalyseReportFcMsg: " + payload);
}

void CUICommonCallBack::CallAnalyseReportXMsg(int code, const CString& payload)
{
    GetHooks().reportCalls.push_back(FormatString(L"CallAnalyseReportXMsg: %d ", code) + payload);
}

const std::vector<CString>& CUICommonCallBack::GetReportCalls()
{
    return GetHooks().reportCalls;
}

CString CUICommonCallBack::CallGetXComTypeName(int comType)
{
    return GetHooks().getXComTypeName ? GetHooks().getXComTypeName(comType) : FormatString(L"%d", comType);
}

void CUICommonCallBack::RegistGetXComTypeName(GetXComTypeNameFun fun)
{
    GetHooks().getXComTypeName = fun;
}

int CUICommonCallBack::CallSaveCurProject()
{
    return GetHooks().saveCurProject ? GetHooks().saveCurProject() : 1;
}

bool CUICommonCallBack::CallIsHoopsShow()
{
    return GetHooks().isHoopsShow ? GetHooks().isHoopsShow() : false;
}

void CUICommonCallBack::CallCloseReactor()
{
    // The state is changed before the hook runs and whether or not there is one. It is a flag, not
    // a counter, so a single open call undoes several closes.
    GetHooks().reactorOpen = false;
    if (GetHooks().closeReactor)
        GetHooks().closeReactor();
}

void CUICommonCallBack::CallOpenReactor()
{
    GetHooks().reactorOpen = true;
    if (GetHooks().openReactor)
        GetHooks().openReactor();
}

void CUICommonCallBack::RegistInitProject(InitProjectFun fun)
{
    GetHooks().initProject = fun;
}

void CUICommonCallBack::RegistCheckProjectInfo(CheckProjectInfoFun fun)
{
    GetHooks().checkProjectInfo = fun;
}

void CUICommonCallBack::RegistSetProjectInfo(SetProjectInfoFun fun)
{
    GetHooks().setProjectInfo = fun;
}

void CUICommonCallBack::RegistSaveCurProject(SaveCurProjectFun fun)
{
    GetHooks().saveCurProject = fun;
}

void CUICommonCallBack::RegistIsHoopsShow(IsHoopsShowFun fun)
{
    GetHooks().isHoopsShow = fun;
}

void CUICommonCallBack::RegistCloseReactor(ReactorFun fun)
{
    GetHooks().closeReactor = fun;
}

void CUICommonCallBack::RegistOpenReactor(ReactorFun fun)
{
    GetHooks().openReactor = fun;
}

// Besides the hooks and lists, this puts the reactor state back to on without running the open
// hook, and the next project announcement counts from 1 again.
void CUICommonCallBack::UnRegistAll()
{
    GetHooks() = Hooks{};
}

const CUICommonCallBack::ProjectInfo& CUICommonCallBack::GetLastProjectInfo()
{
    return GetHooks().lastProject;
}

bool CUICommonCallBack::IsReactorOpen()
{
    return GetHooks().reactorOpen;
}
