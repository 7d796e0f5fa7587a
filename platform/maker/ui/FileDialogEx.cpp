/*
 * Runs the platform's file chooser on a request built from the caller's info, tidies the answer
 * and keeps it for later questions. GetFilePath has to succeed before GetFileTitle has a name to
 * give, because the title is cut from the stored m_strPath. The local helpers split a path into
 * name and extension and match that extension against the filter string, which yields the 1-based
 * index GetSelComboIndex returns.
 */
#include "maker/ui/FileDialogEx.h"

#include "maker/base/VqMfcFun.h"
#include "maker/ui/UIFunction.h"
#include "win32/UiDriver.h"

#include <vector>

namespace {

int LastSeparator(const CString& path)
{
    const int backslash = path.ReverseFind(L'\\');
    const int slash = path.ReverseFind(L'/');
    // ReverseFind gives -1 for a separator that is absent, so the larger value is the last one
    // present. A bare name yields -1, and FileName then starts at 0 and keeps it whole.
    return backslash > slash ? backslash : slash;
}

CString FileName(const CString& path)
{
    return path.Mid(LastSeparator(path) + 1);
}

// The extension of the last path component without its dot; empty when it has none.
CString Extension(const CString& path)
{
    const CString name = FileName(path);
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString WithoutDot(const CString& extension)
{
    return !extension.IsEmpty() && extension[0] == L'.' ? extension.Mid(1) : extension;
}

// The pattern lists of the filter's entries, in order ("Desc|*.a;*.b|Desc2|*.c||").
std::vector<CString> FilterPatterns(const CString& filter)
{
    std::vector<CString> parts;
    int start = 0;
    while (start <= filter.GetLength()) {
        int bar = filter.Find(L'|', start);
        if (bar < 0)
            bar = filter.GetLength();
        parts.push_back(filter.Mid(start, bar - start));
        start = bar + 1;
    }
    // The example above splits into Desc, *.a;*.b, Desc2, *.c and two empty parts. The walk by
    // pairs stops at the first empty description, which leaves two pattern lists.
    std::vector<CString> patterns;
    for (size_t i = 0; i + 1 < parts.size() && !parts[i].IsEmpty(); i += 2)
        patterns.push_back(parts[i + 1]);
    return patterns;
}

// Compares without regard to case; an empty extension matches only * and *.*.
bool PatternsMatch(const CString& patterns, const CString& extension)
{
    int start = 0;
    for (CString pattern = patterns.Tokenize(L";", start); start >= 0;
         pattern = patterns.Tokenize(L";", start)) {
        pattern.Trim();
        if (pattern == L"*" || pattern == L"*.*")
            return true;
        if (pattern.Left(2) == L"*." && !extension.IsEmpty() && pattern.Mid(2).CompareNoCase(extension) == 0)
            return true;
    }
    return false;
}

} // namespace

int CVQFileDialogEx::GetFilePath(const FileDialogInfo& info, CString& path, int addDefaultExt)
{
    const bool save = info.nType != 1;
    const CString defExt = WithoutDot(info.strDefExt);
    mvplatform::FileDialogRequest request;
    request.open = !save;
    request.title = info.strTitle;
    request.initialFolder = info.strInitDir;
    request.fileName = info.strFileName;
    request.filter = info.strFilter;
    request.defaultExtension = defExt;

    for (;;) {
        CString chosen;
        if (!mvplatform::GetUiDriver().ChooseFile(request, chosen) || chosen.IsEmpty())
            return 0;
        // A name typed with a trailing separator names the file after that folder.
        chosen.TrimRight(L"\\/");
        if (chosen.IsEmpty())
            return 0;
        // The dialog answers with backslashes, however the name was typed.
        chosen.Replace(L'/', L'\\');
        // Done before the folder test so that the test sees the final name: plan with the default
        // txt is checked as plan.txt.
        if (addDefaultExt && !defExt.IsEmpty() && Extension(chosen).IsEmpty())
            chosen += L"." + defExt;
        // A save dialog cannot save over a folder; a folder of the name without the extension is the
        // caller's to judge.
        if (save && !info.strExistMsg.IsEmpty() && VqMfc::Fun::CheckFolder(chosen)) {
            UIFunction::VQMessageBox(info.strExistMsg, L"", 0);
            continue;
        }
        m_strPath = chosen;
        // Reset for each confirmed file, so that an extension no entry lists gives 1 and not the
        // index of an earlier call.
        m_nSelComboIndex = 1;
        const std::vector<CString> patterns = FilterPatterns(info.strFilter);
        for (size_t i = 0; i < patterns.size(); ++i) {
            if (PatternsMatch(patterns[i], Extension(chosen))) {
                m_nSelComboIndex = static_cast<int>(i) + 1;
                break;
            }
        }
        path = chosen;
        return 1;
    }
}

int CVQFileDialogEx::GetFileTitle(CString& title) const
{
    if (m_strPath.IsEmpty())
        return 0;
    const CString name = FileName(m_strPath);
    const int dot = name.ReverseFind(L'.');
    // A dot at position 0 counts as part of the name: .cfg stays .cfg, while a.b.txt becomes a.b.
    title = dot <= 0 ? name : name.Left(dot);
    return title.IsEmpty() ? 0 : 1;
}

int CVQFileDialogEx::GetSelComboIndex() const
{
    return m_nSelComboIndex;
}
