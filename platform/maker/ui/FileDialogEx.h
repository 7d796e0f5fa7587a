#pragma once
// CVQFileDialogEx: the maker's file dialog. One object asks once (or again after a refused name) and then
// answers for the file it was given: its path, its title and the file type it was saved or opened as.

#include "base/String.h"

class CVQFileDialogEx
{
public:
    struct FileDialogInfo
    {
        // 0 save, 1 open.
        int nType = 0;
        // Save only: shown when the chosen name is that of an existing folder.
        CString strExistMsg;
        CString strTitle;
        // "Text (*.txt)|*.txt|All (*.*)|*.*||"
        CString strFilter;
        // With or without its leading dot.
        CString strDefExt;
        CString strInitDir;
        // The file name proposed in the name box.
        CString strFileName;
    };

    // Non-zero when the user confirmed a file; path is then its full path. With addDefaultExt non-zero a
    // name typed without an extension gets the default one. A save whose chosen name (extension included)
    // is an existing folder shows the clash message and asks again.
    int GetFilePath(const FileDialogInfo& info, CString& path, int addDefaultExt);
    // The chosen file's name without folder and extension; 0 before a file was chosen.
    int GetFileTitle(CString& title) const;
    // The 1-based position in the filter of the file type the chosen file belongs to: the first entry
    // whose pattern matches its extension, else the first entry.
    int GetSelComboIndex() const;

private:
    CString m_strPath;
    int m_nSelComboIndex = 1;
};
