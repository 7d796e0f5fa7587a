#include "maker/base/MakerFiles.h"

#include "win32/Windows.h"

#include <algorithm>

namespace maker {

CString FolderOf(const CString& path)
{
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return slash < 0 ? CString() : path.Left(slash);
}

namespace {

// The folder is looked at only when the append finds it missing: a log line costs one open and one write.
template <class MakeFolder> bool AppendMakingFolder(const CString& path, const std::string& text, MakeFolder make)
{
    if (mvplatform::AppendToFileEnd(path, text))
        return true;
    const CString folder = FolderOf(path);
    if (GetLastError() != ERROR_PATH_NOT_FOUND || folder.IsEmpty() || PathIsDirectoryW(folder) || !make(folder))
        return false;
    return mvplatform::AppendToFileEnd(path, text);
}

} // namespace

bool AppendUtf8(const CString& path, const std::string& text)
{
    return AppendMakingFolder(path, text, [](const CString& folder) {
        SHCreateDirectoryExW(nullptr, folder, nullptr);
        return PathIsDirectoryW(folder) != FALSE;
    });
}

bool AppendUtf8MakingOnlyItsFolder(const CString& path, const std::string& text)
{
    return AppendMakingFolder(path, text,
                              [](const CString& folder) { return CreateDirectoryW(folder, nullptr) != FALSE; });
}

CString NowText(bool withMilliseconds)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Every log line carries one: written digit by digit rather than through a format.
    wchar_t text[24];
    wchar_t* out = text;
    auto put = [&out](unsigned value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            out[i] = static_cast<wchar_t>(L'0' + value % 10);
        out += digits;
    };
    put(now.wYear, 4);
    *out++ = L'-';
    put(now.wMonth, 2);
    *out++ = L'-';
    put(now.wDay, 2);
    *out++ = L' ';
    put(now.wHour, 2);
    *out++ = L':';
    put(now.wMinute, 2);
    *out++ = L':';
    put(now.wSecond, 2);
    if (withMilliseconds) {
        *out++ = L'.';
        put(now.wMilliseconds, 3);
    }
    *out = L'\0';
    return CString(text);
}

} // namespace maker
