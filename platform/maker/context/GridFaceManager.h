#pragma once
// CGridFaceManager: the maker's store of layout texts. Each layout is an XML text kept as
// "\界面数据\<name>.xml" in the system-data folder, decoded by the encoding its declaration names.

#include "base/String.h"

#include <string>

class CGridFaceManager
{
public:
    // The layout of the display-control trees.
    static constexpr const wchar_t* ShowGJ = L"ShowGJ";
    // The layout of the tabbed drawer.
    static constexpr const wchar_t* DarwBarControl = L"DarwBarControl";
    // The columns of the property bar's component list and of its attribute grid.
    static constexpr const wchar_t* ComponentInfoMainUI = L"ComponentInfoMainUI";
    static constexpr const wchar_t* ParmValue70_50 = L"ParmValue70_50";
    // The columns of the user command aliases dialog.
    static constexpr const wchar_t* OwnCommandDlg = L"OwnCommandDlg";
    // The groups and types of the 3D style dialog, and which of them are cylinders.
    static constexpr const wchar_t* GJStyleInfo = L"GJStyleInfo";

    static CGridFaceManager* Instance();
    static void Release();

    static CString GetGridFacePath(const CString& name);
    // The layout's text; empty when there is no such layout or it cannot be read (a message says so
    // when its bytes do not follow its declared encoding).
    CString GetGridFace(const CString& name) const;
    // The same text in UTF-8, for a parser that reads UTF-8 without a wide copy between.
    std::string GetGridFaceUtf8(const CString& name) const;

private:
    CGridFaceManager() = default;
};
