#pragma once
// Saving a copy of the open project whose floor drawings an older CAD release can open: the dialog that
// asks for the target folder and version, and the conversion itself, which the project save-as also uses.

#include "mfc/Afx.h"

#include "arx/AcDbObject.h"

constexpr int IDD_DIALOG_SAVE_LOW_VERSION = 311;
constexpr int IDC_EDIT_LOW_VERSION_PATH = 318;
constexpr int IDC_COMBO_LOW_VERSION = 317;
constexpr int IDC_BUTTON_LOW_VERSION_BROWSE = 274;

// The drawing format a version value ("2008", "2010", "2014") is saved in.
AcDb::AcDbDwgVersion LowVersionDwgFormat(const CString& version);
// The target folder (ending with a separator) followed by each floor's drawing name, in floor-id order.
void ListFloorDwgFiles(const CString& folder, CStringArray& files);
// Saves each drawing again in the version's format, unless it is in that format already; returns how
// many are in it afterwards.
int ConvertFloorDwgs(const CString& version, const CStringArray& files);
// Converts the floor drawings in the target folder (ending with a separator) and marks the copy's main
// file with the version as a closed project. 1, or 0 when the main file could not be marked.
int SaveProjectAsLowVersion(const CString& version, const CString& folder);
// Writes the floor drawings of the project folder `source` into `folder` (both ending with a separator)
// in the version's format, each read from its file; a drawing already in that format, or one that cannot
// be converted, is not written. Returns how many were written.
int ConvertFloorDwgsInto(const CString& version, const CString& source, const CString& folder);
// Copies the project folder `source` into `folder` (both ending with a separator) as SaveProjectAsLowVersion
// leaves a copy: the floor drawings converted, everything else as it is. 1, or 0 when the copy or the mark
// failed.
int CopyProjectAsLowVersion(const CString& version, const CString& source, const CString& folder);

class CDialogSaveLowVersion : public CDialog
{
public:
    explicit CDialogSaveLowVersion(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CString GetTargetFolder() const { return m_strTargetFolder; }

private:
    void OnBrowse();
    CString SelectedVersion() const;

    CString m_strTargetFolder;
    CComboBox m_versionCombo;
    CStringArray m_versionValues;
};
