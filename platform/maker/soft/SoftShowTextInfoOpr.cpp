#include "maker/soft/SoftShowTextInfoOpr.h"

#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"

namespace {
HWND g_frame = nullptr;
}

void CSoftShowTextInfoOpr::SetAcadHwnd(HWND frame)
{
    g_frame = frame;
}

HWND CSoftShowTextInfoOpr::GetAcadHwnd()
{
    return g_frame;
}

CString CSoftShowTextInfoOpr::GetSoftInfoFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\SoftInfo.ini";
}

CString CSoftShowTextInfoOpr::GetSoftInfo(const CString& key, const CString& defaultValue)
{
    return VqFile::CIniFile(GetSoftInfoFilePath()).GetValue(L"Soft", key, defaultValue);
}

CString CSoftShowTextInfoOpr::GetCompanyName()
{
    return GetSoftInfo(L"CompanyName", L"Korvel");
}

CString CSoftShowTextInfoOpr::GetCompanyTelInfo()
{
    return GetSoftInfo(L"CompanyTelInfo", CString());
}

CString CSoftShowTextInfoOpr::GetCompanyURL()
{
    return GetSoftInfo(L"CompanyURL", CString());
}

CString CSoftShowTextInfoOpr::GetCopyRightInfo()
{
    return GetSoftInfo(L"CopyRight", CString());
}

CString CSoftShowTextInfoOpr::GetSoftWarningInfo()
{
    return GetSoftInfo(L"SoftWarning", CString());
}

CString CSoftShowTextInfoOpr::GetFullSoftName()
{
    return GetSoftInfo(L"FullSoftName", GetSimSoftName());
}

CString CSoftShowTextInfoOpr::GetSimSoftName()
{
    return GetSoftInfo(L"SimSoftName", L"Morvane");
}

CString CSoftShowTextInfoOpr::GetUpdateSoftName()
{
    return GetSoftInfo(L"UpdateSoftName", L"MorvaneUpdate");
}

CString CSoftShowTextInfoOpr::GetHelpFileName()
{
    return GetSoftInfo(L"HelpFileName", L"Morvane.chm");
}

CString CSoftShowTextInfoOpr::GetProjectFileDialog_Filter()
{
    return GetSoftInfo(L"ProjectFileFilter", L"Morvane工程文件(*.mvp)|*.mvp||");
}

CString CSoftShowTextInfoOpr::GetProjectFileDialog_Ext()
{
    return GetSoftInfo(L"ProjectFileExt", L".mvp");
}

CString CSoftShowTextInfoOpr::GetProjectFileDialog_SoftTxt()
{
    return GetSoftInfo(L"ProjectFileSoftTxt", L"Morvane");
}
