/*
 * Declares two modal dialogs that share one pattern: construct, call DoModal, and read the path
 * getters after IDOK. The file dialog derives name, extension, title and folder from the one
 * stored path, so they agree with each other. Before the first IDOK that path is empty.
 */
#pragma once
// CFileDialog: the open or save dialog, answered by the UI driver.

#include "mfc/Dialog.h"

class CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // filter: "Pictures (*.bmp,*.jpg)|*.bmp;*.jpg||".
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
    INT_PTR DoModal() override;

    CString GetPathName() const { return m_pathName; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;

    // DoModal starts from these values, so flags can be changed before it; only nFileOffset and
    // nFileExtension are written back.
    OPENFILENAME m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_defaultExtension;
    CString m_fileName;
    CString m_filter;
    CString m_pathName;
};

// A folder browser answered by the UI driver.
class CFolderPickerDialog : public CDialog
{
    DECLARE_DYNAMIC(CFolderPickerDialog)
public:
    explicit CFolderPickerDialog(LPCTSTR folder = nullptr, DWORD flags = 0, CWnd* parent = nullptr,
                                 DWORD size = 0);
    INT_PTR DoModal() override;
    CString GetPathName() const { return m_pathName; }
    CString GetFolderPath() const { return m_pathName; }

private:
    CString m_pathName;
};
