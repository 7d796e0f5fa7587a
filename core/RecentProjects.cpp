#include "core/RecentProjects.h"

#include "maker/base/VqMfcFun.h"
#include "maker/context/ProjectVar.h"
#include "win32/Profile.h"

namespace {

constexpr int kHistorySize = 10;
const wchar_t* const kHistorySection = L"History";

CString BootIniPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
}

CString HistoryKey(int index)
{
    CString key;
    key.Format(L"%d", index);
    return key;
}

CString ReadEntry(int index, const CString& file)
{
    CString value;
    VqMfc::Fun::ReadIniFileInfo(kHistorySection, HistoryKey(index), value, file);
    return value;
}

// Moves the entries first..last-1 one key down, the oldest first, so the entry under last is replaced.
void ShiftDown(int first, int last, const CString& file)
{
    for (int i = last - 1; i >= first; --i)
        VqMfc::Fun::WriteIniFileInfo(kHistorySection, HistoryKey(i + 1), ReadEntry(i, file), file);
}

} // namespace

int AddRecentProject(CString path)
{
    const CString file = BootIniPath();
    // The list moves down key by key; the launcher's file is written once, with the whole new list, so
    // an end part-way leaves the list as it was.
    mvplatform::ProfileWriteBatch batch(file);
    path.MakeLower();
    int found = -1;
    for (int i = 0; i < kHistorySize; ++i) {
        CString entry = ReadEntry(i, file);
        if (entry.MakeLower() == path) {
            found = i;
            break;
        }
    }
    if (found == 0)
        return 1;
    ShiftDown(0, found < 0 ? kHistorySize - 1 : found, file);
    VqMfc::Fun::WriteIniFileInfo(kHistorySection, HistoryKey(0), path, file);
    return batch.Commit() ? 1 : 0;
}

int ReadRecentProjects(CStringArray& names, CStringArray& paths)
{
    const CString file = BootIniPath();
    const CString sysData = VqMfc::Fun::GetSysDataPath();
    const bool cloudEdition = CProjectVar::GetRunMode() == 4;
    for (int i = 0; i < kHistorySize; ++i) {
        CString path;
        if (!VqMfc::Fun::ReadIniFileInfo(kHistorySection, HistoryKey(i), path, file))
            break;
        path.Replace(L"<AppPath>", sysData);
        if (!VqMfc::Fun::CheckFile(path))
            continue;
        CStringArray parts;
        VqMfc::Fun::SplitCString(path, L"\\", parts);
        CString name = parts.IsEmpty() ? CString() : parts[parts.GetUpperBound()];
        if (cloudEdition) {
            CString upper = path;
            if (upper.MakeUpper().Find(L"\\CLOUDACCESS\\") >= 0)
                continue;
            name = path;
        }
        names.Add(name);
        paths.Add(path);
    }
    return 1;
}
