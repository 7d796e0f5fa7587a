#pragma once
// CDialog_gj_showstyle: the 3D style dialog ("材质选择"). Per component type and solid type it edits a
// plain colour or a bitmap texture with its stretches, kept in the project's Textrue\Textrue.ini (the
// system-data folder's copy is the factory default). Nothing reaches the project's file or its texture
// folder before OK: resetting everything resets the rows only, and OK then writes the whole file anew in
// one replacement. A picked texture from elsewhere is copied into the project's texture folder without
// ever replacing a file there.

#include "dialogs/ChangeShowStyleDataSetInfo.h"
#include "dialogs/GridCtrlForChangeGJShowStyle.h"

#include "maker/ui/VqImageStatic.h"
#include "mfc/Afx.h"
#include "win32/GdiPlus.h"

#include <map>
#include <vector>

namespace VqFile {
class CIniFileEx;
}

constexpr int IDD_DIALOG_GJ_SHOWSTYLE = 315;
constexpr int IDC_GRID_GJ_SHOWSTYLE = 329;
constexpr int IDC_STATIC_GJ_SHOWSTYLE_PREVIEW = 338;
constexpr int IDC_BUTTON_GJ_SHOWSTYLE_RESETROW = 339;
constexpr int IDC_BUTTON_GJ_SHOWSTYLE_RESETALL = 274;

class CDialog_gj_showstyle : public CDialog
{
public:
    // Where the grid lies in the dialog.
    static constexpr int kGridLeft = 8;
    static constexpr int kGridTop = 8;
    static constexpr int kGridWidth = 497;
    static constexpr int kGridHeight = 584;

    explicit CDialog_gj_showstyle(CWnd* parent = nullptr);
    ~CDialog_gj_showstyle() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CString GetProjectTextrueFile() const;
    CString GetSystemTextrueFile() const;
    // The rows as the dialog shows them.
    const CChangeShowStyleDataSetInfo* GetDataSet() const { return m_pDataSet; }

private:
    struct SectionStyle
    {
        CString style;
        CString ustretch;
        CString vstretch;
        CString value;
    };

    // Bitmap names with the paths they were found at, for one pass over the rows: many rows share a
    // picture, and each look-up asks the disk twice.
    using BitmapPaths = std::map<CString, CString>;

    void LoadRows();
    void ReadFileIntoRows(const VqFile::CIniFileEx& file);
    // The style of one section of the file; false when the section has no "type".
    bool ReadSectionStyle(const CString& section, const VqFile::CIniFileEx& file, bool cylinder,
                          SectionStyle& style, BitmapPaths* known = nullptr) const;
    CString ReadStyleValue(const CString& section, const CString& style, const VqFile::CIniFileEx& file,
                           BitmapPaths* known = nullptr) const;
    // A bitmap's path: in the project's texture folder, else the system's; empty in neither. With the
    // paths of the pass in progress, a name found before is not looked up again.
    CString ResolveBitmap(const CString& name, BitmapPaths* known = nullptr) const;
    void RefreshPreviews();
    void DrawPreviewCell(int row, const CString& value);
    LRESULT OnEndEdit(int row, int column, const CString& text);
    bool CanBeginEdit(int row, int column) const;
    void OnDblClick(int row, int column);
    void OnClick(int row);
    void OnResetAll();
    void OnResetRow();
    void ShowPreview(int row);
    bool WriteRows();

    bool IsStyleRow(int row) const;
    bool IsHeadingRow(int row) const;
    bool IsCylinder(int comType, int solidType) const;
    bool IsCylinder(const CString& comType, const CString& solidType) const;
    CString RowText(const CString& field, int row) const;
    // The file the rows stand for: the system copy after a reset of everything, else the project's.
    const CString& SourceFile() const { return m_resetAll ? m_systemFile : m_projectFile; }

    CGridCtrlForChangeGJShowStyle m_grid;
    CChangeShowStyleDataSetInfo* m_pDataSet = nullptr;
    Gdiplus::GdiplusStartupInput m_gdiplusStartupInput;
    ULONG_PTR m_gdiplusToken = 0;
    CVqImageStatic m_preview;
    std::vector<CString> m_cylinderComTypes;
    std::vector<CString> m_cylinderSolidTypes;
    CString m_projectFolder;
    CString m_projectFile;
    CString m_systemFile;
    bool m_resetAll = false;
};
