#include "project/ProjectFolder.h"

#include <algorithm>

namespace ProjectFolder {

CString ToBackslashForm(const CString& path)
{
    CString result;
    for (int i = 0; i < path.GetLength(); ++i) {
        wchar_t ch = path[i];
        if (ch == L'/')
            ch = L'\\';
        // The first two characters may be the double separator of a network path.
        if (ch == L'\\' && result.GetLength() > 1 && result[result.GetLength() - 1] == L'\\')
            continue;
        result.AppendChar(ch);
    }
    return result;
}

CString Normalize(const CString& path)
{
    CString result;
    for (int i = 0; i < path.GetLength(); ++i) {
        wchar_t ch = path[i];
        if (ch == L'/')
            ch = L'\\';
        if (ch == L'\\' && !result.IsEmpty() && result[result.GetLength() - 1] == L'\\')
            continue;
        result.AppendChar(ch);
    }
    while (result.GetLength() > 1 && result[result.GetLength() - 1] == L'\\')
        result.Delete(result.GetLength() - 1);
    result.MakeLower();
    return result;
}

bool IsSame(const CString& a, const CString& b)
{
    return !a.IsEmpty() && !b.IsEmpty() && Normalize(a) == Normalize(b);
}

bool IsInside(const CString& path, const CString& folder)
{
    if (path.IsEmpty() || folder.IsEmpty())
        return false;
    const CString inner = Normalize(path);
    CString outer = Normalize(folder);
    if (outer != L"\\")
        outer += L"\\";
    return inner.GetLength() > outer.GetLength() && inner.Left(outer.GetLength()) == outer;
}

bool IsSameOrInside(const CString& path, const CString& folder)
{
    return IsSame(path, folder) || IsInside(path, folder);
}

CString StripLastExtension(const CString& path)
{
    const int slash =
        path.FindOneOf(L"\\/") < 0 ? -1 : std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    const int dot = path.ReverseFind(L'.');
    if (dot <= slash + 1)
        return path;
    return path.Left(dot);
}

bool IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name == L"." || name == L"..")
        return false;
    return name.FindOneOf(L"\\/:") < 0;
}

} // namespace ProjectFolder
