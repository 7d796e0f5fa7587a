// CFileDialog and CFolderPickerDialog through the common dialogs (the UI driver answers them).

#include "mfc/FileDialog.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)
IMPLEMENT_DYNAMIC(CFolderPickerDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent, DWORD size, BOOL vistaStyle)
    : m_bOpenFileDialog(openFileDialog), m_defaultExtension(defaultExtension), m_fileName(fileName),
      m_filter(filter)
{
    // The parent is only remembered here; DoModal turns it into the owner handle when the dialog
    // is shown.
    m_pParentWnd = parent;
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    // "Text (*.txt)|*.txt||" becomes the NUL-separated list the common dialog takes.
    std::wstring filter = m_filter.str();
    // Each bar becomes a NUL, so "Text (*.txt)|*.txt||" turns into the label, the pattern and an
    // empty string that ends the list. For a filter without the closing bars, the NUL pushed next
    // and the string's own terminator still end it.
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter.push_back(L'\0');
    std::vector<wchar_t> file(4096, L'\0');
    // At most 4095 characters are copied, which leaves the last of the 4096 as the terminator.
    std::copy_n(m_fileName.GetString(), std::min<int>(m_fileName.GetLength(), 4095), file.begin());
    // The call works on a copy, so m_ofn never keeps pointers to the local buffers after the
    // return.
    OPENFILENAME ofn = m_ofn;
    ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    ofn.lpstrFilter = m_filter.IsEmpty() ? nullptr : filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileName(&ofn) : GetSaveFileName(&ofn);
    m_ofn.nFileOffset = ofn.nFileOffset;
    m_ofn.nFileExtension = ofn.nFileExtension;
    if (!chosen)
        return IDCANCEL;
    // Reached only on a choice; after a cancel the path of an earlier run stays.
    m_pathName = CString(file.data());
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    // With no separator both searches give -1 and Mid(0) returns the whole path. For "C:\a\b.txt"
    // the slash is at 4 and Mid(5) gives "b.txt".
    const int slash = std::max(m_pathName.ReverseFind(L'\\'), m_pathName.ReverseFind(L'/'));
    return m_pathName.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // A dot at position 0 does not start an extension here: ".profile" stays whole, while
    // GetFileExt gives "profile" for it.
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    const int slash = std::max(m_pathName.ReverseFind(L'\\'), m_pathName.ReverseFind(L'/'));
    return slash >= 0 ? m_pathName.Left(slash) : CString();
}

CFolderPickerDialog::CFolderPickerDialog(LPCTSTR folder, DWORD flags, CWnd* parent, DWORD size)
{
    m_pParentWnd = parent;
}

INT_PTR CFolderPickerDialog::DoModal()
{
    wchar_t name[MAX_PATH] = {};
    BROWSEINFO info;
    info.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    info.pszDisplayName = name;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_USENEWUI;
    LPITEMIDLIST list = SHBrowseForFolder(&info);
    if (!list)
        return IDCANCEL;
    wchar_t path[MAX_PATH] = {};
    const BOOL ok = SHGetPathFromIDList(list, path);
    // The list belongs to the caller, so it is freed before the result is tested and both exits
    // release it.
    ILFree(list);
    if (!ok)
        return IDCANCEL;
    m_pathName = CString(path);
    return IDOK;
}
