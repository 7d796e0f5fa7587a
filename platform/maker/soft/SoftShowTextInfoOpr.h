#pragma once
// The product's texts, from SoftInfo.ini [Soft] in the system-data folder; each has a default so a
// missing file still gives a usable product.

#include "base/String.h"
#include "base/WinTypes.h"

class CSoftShowTextInfoOpr
{
public:
    static void SetAcadHwnd(HWND frame);
    static HWND GetAcadHwnd();

    // SimSoftName: the short product name of captions ("Morvane").
    static CString GetSimSoftName();
    // FullSoftName: the product's full display name (the short name when there is none).
    static CString GetFullSoftName();
    // UpdateSoftName: the update program's name, also part of the instance-marker name ("MorvaneUpdate").
    static CString GetUpdateSoftName();
    // HelpFileName ("Morvane.chm").
    static CString GetHelpFileName();
    // ProjectFileFilter: the project-file dialog filter ("Morvane工程文件(*.mvp)|*.mvp||").
    static CString GetProjectFileDialog_Filter();
    // ProjectFileExt: the project extension with its leading dot (".mvp").
    static CString GetProjectFileDialog_Ext();
    // ProjectFileSoftTxt: the product's short text of titles and filters ("Morvane").
    static CString GetProjectFileDialog_SoftTxt();

    // CompanyName, CompanyTelInfo (the service line), CompanyURL (the web address), CopyRight (the rights
    // notice) and SoftWarning (the legal warning) of the About dialog.
    static CString GetCompanyName();
    static CString GetCompanyTelInfo();
    static CString GetCompanyURL();
    static CString GetCopyRightInfo();
    static CString GetSoftWarningInfo();

    static CString GetSoftInfoFilePath();
    // The text of a [Soft] key, or the default when the key or the file is missing.
    static CString GetSoftInfo(const CString& key, const CString& defaultValue);
};
