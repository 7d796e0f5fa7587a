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

bool AppendToFile(const CString& path, const std::string& text)
{
    HANDLE file = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    SetFilePointer(file, 0, nullptr, FILE_END);
    DWORD written = 0;
    const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == text.size();
}

} // namespace

bool AppendUtf8(const CString& path, const std::string& text)
{
    const CString folder = FolderOf(path);
    if (!folder.IsEmpty() && !PathIsDirectoryW(folder))
        SHCreateDirectoryExW(nullptr, folder, nullptr);
    return AppendToFile(path, text);
}

bool AppendUtf8MakingOnlyItsFolder(const CString& path, const std::string& text)
{
    const CString folder = FolderOf(path);
    if (!folder.IsEmpty() && !PathIsDirectoryW(folder) && !CreateDirectoryW(folder, nullptr))
        return false;
    return AppendToFile(path, text);
}

CString NowText(bool withMilliseconds)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    CString text;
    text.Format(L"%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                now.wSecond);
    if (withMilliseconds)
        text.AppendFormat(L".%03d", now.wMilliseconds);
    return text;
}

} // namespace maker
