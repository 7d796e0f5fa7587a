#pragma once
// The UI library's project hooks. The UI library registers its functions; with none registered each
// call answers as a UI library that has nothing against the project would (ready, accepted, 3D off).
// The announcements are remembered, so the last project announced can be read back.

#include "base/String.h"

#include <vector>

class CUICommonCallBack
{
public:
    using InitProjectFun = int (*)();
    using CheckProjectInfoFun = int (*)(const CString& mainFile);
    using SetProjectInfoFun = void (*)(const CString& folder, const CString& name, const CString& text,
                                       int flag);
    using SaveCurProjectFun = int (*)();
    using IsHoopsShowFun = bool (*)();
    using ReactorFun = void (*)();

    // Non-zero when the UI library is ready for a project (1 when none is registered).
    static int CallInitProject();
    // 0 refuses the project (1 when none is registered).
    static int CallCheckProjectInfo(const CString& mainFile);
    static void CallSetProjectInfo(const CString& folder, const CString& name, const CString& text, int flag);
    static int CallSaveCurProject();
    // True while the 3D view shows (false when none is registered).
    static bool CallIsHoopsShow();
    static void CallCloseReactor();
    static void CallOpenReactor();
    // The cloud tool's announcements: a synchronisation's values, a model to reuse. Each call is
    // remembered ("CallVqBimCloudSync: a;b", "CallVqBimCloudReuseModel: path").
    static void CallVqBimCloudSync(const std::vector<CString>& values);
    static void CallVqBimCloudReuseModel(const CString& path);
    static const std::vector<CString>& GetCloudCalls();
    // The report application's announcements, remembered the same way ("CallReportAppStart",
    // "CallAnalyseReportYlMsg: payload", "CallAnalyseReportXMsg: 17 payload").
    static void CallReportAppStart();
    static void CallAnalyseReportYlMsg(const CString& payload);
    static void CallAnalyseReportFcMsg(const CString& payload);
    static void CallAnalyseReportXMsg(int code, const CString& payload);
    static const std::vector<CString>& GetReportCalls();
    // The name of a component type (the type's number when no UI library tells names).
    using GetXComTypeNameFun = CString (*)(int comType);
    static CString CallGetXComTypeName(int comType);
    static void RegistGetXComTypeName(GetXComTypeNameFun fun);

    static void RegistInitProject(InitProjectFun fun);
    static void RegistCheckProjectInfo(CheckProjectInfoFun fun);
    static void RegistSetProjectInfo(SetProjectInfoFun fun);
    static void RegistSaveCurProject(SaveCurProjectFun fun);
    static void RegistIsHoopsShow(IsHoopsShowFun fun);
    static void RegistCloseReactor(ReactorFun fun);
    static void RegistOpenReactor(ReactorFun fun);
    // Forgets every registration and announcement.
    static void UnRegistAll();

    struct ProjectInfo
    {
        CString folder;
        CString name;
        CString text;
        int flag = 0;
        int count = 0; // announcements so far
    };
    static const ProjectInfo& GetLastProjectInfo();
    // Reactor state as the last Close/Open call left it (true = on).
    static bool IsReactorOpen();
};
