#include "maker/soft/SoftLogicInfoOpr.h"

#include "maker/base/VqMfcFun.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/ui/UIFunction.h"

CString CSoftLogicInfoOpr::GetSoftProjectCode()
{
    return CSoftShowTextInfoOpr::GetSoftInfo(L"SoftProjectCode", L"MV01");
}

int CSoftLogicInfoOpr::CheckProjectSoftCode(const CString& code)
{
    CString trimmed = code;
    trimmed.Trim();
    if (!trimmed.IsEmpty()) {
        if (trimmed.CompareNoCase(GetSoftProjectCode()) == 0)
            return 1;
        CStringArray accepted;
        VqMfc::Fun::SplitCString(CSoftShowTextInfoOpr::GetSoftInfo(L"AcceptProjectCodes", CString()), L";",
                                 accepted);
        for (CString other : accepted)
            if (other.Trim().CompareNoCase(trimmed) == 0)
                return 1;
    }
    UIFunction::VQMessageBox(L"该工程不是本软件创建的工程,不能打开!", CString(), 0);
    return 0;
}
