#include "project/ProjectFolder.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
    const CString form = ToBackslashForm(path);
    // The root keeps its own spelling: a network path's pair, a drive, or the one separator.
    int rootLength = 0;
    if (form.Left(2) == L"\\\\")
        rootLength = 2;
    else if (form.GetLength() >= 2 && form[1] == L':')
        rootLength = form.GetLength() > 2 && form[2] == L'\\' ? 3 : 2;
    else if (form.Left(1) == L"\\")
        rootLength = 1;
    const CString root = form.Left(rootLength);
    // "." and ".." are resolved by their text, as Windows resolves a full path; ".." never climbs
    // above the root.
    std::vector<CString> parts;
    int start = rootLength;
    while (start <= form.GetLength()) {
        int end = form.Find(L'\\', start);
        if (end < 0)
            end = form.GetLength();
        const CString part = form.Mid(start, end - start);
        if (part == L"..") {
            if (!parts.empty() && parts.back() != L"..")
                parts.pop_back();
            else if (root.IsEmpty())
                parts.push_back(part);
        } else if (!part.IsEmpty() && part != L".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    CString result = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += L"\\";
        result += parts[i];
    }
    if (result.IsEmpty() && !path.IsEmpty())
        result = L".";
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
    if (outer.Right(1) != L"\\")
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

CString CopyStagingFolder(const CString& target, unsigned attempt)
{
    const CString form = ToBackslashForm(target);
    const int slash = form.ReverseFind(L'\\');
    CString leaf = form.Mid(slash + 1);
    leaf.MakeLower();
    // FNV-1a of the target's name: copies into different folders of one parent get different names.
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < leaf.GetLength(); ++i)
        hash = (hash ^ static_cast<std::uint32_t>(leaf[i])) * 16777619u;
    return form.Left(slash + 1) + FormatString(L".~mv%08x", static_cast<unsigned>(hash + attempt));
}

bool IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name == L"." || name == L"..")
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        if (c == L'\\' || c == L'/' || c == L':' || c < L' ')
            return false;
    }
    return true;
}

void RemoveFolderTree(const CString& folder)
{
    if (!VqMfc::Fun::CheckFolder(folder))
        return;
    std::wstring names(folder.GetString());
    names.append(2, L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = names.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    SHFileOperationW(&operation);
}

} // namespace ProjectFolder
