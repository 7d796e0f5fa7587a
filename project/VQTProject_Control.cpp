// The archive model: the working folder of an archive path, packing it into the archive, the test for
// a newer working folder left by an abnormal end, and the in-use test.

#include "project/VQTProject_Control.h"

#include "project/DialogSaveLowVersion.h"
#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"

#include "maker/Maker.h"
#include "win32/StagingFolder.h"
#include "win32/Time.h"

namespace {

CString BootIniPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
}

CString MD5OfArchivePath(const CString& lowerPath)
{
    wchar_t* code = VQDataEncodeFun::VQMD5::CreateMD5Code(lowerPath);
    const CString text = code ? CString(code) : CString();
    VQDataEncodeFun::VQMD5::FreeMD5Code(code);
    return text;
}

// The lock a session holds while the archive is open: beside the working folder, named by the archive
// path's digest only, so it stays short whatever the archive's name.
CString SessionLockOf(const CString& workFolder)
{
    const CString name = VqMfc::Fun::SplitFileName(workFolder);
    const int underscore = name.Find(L'_');
    return VqMfc::Fun::SplitFileDir(workFolder) + L"\\" + (underscore > 0 ? name.Left(underscore) : name) +
           L".lck";
}

HANDLE OpenSessionLock(const CString& workFolder)
{
    return CreateFileW(SessionLockOf(workFolder), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool IsLockFile(const CString& name)
{
    CString lower = name;
    lower.MakeLower();
    return mvplatform::MatchesWildcard(lower, L"*.dwl") || mvplatform::MatchesWildcard(lower, L"*.dwl2");
}

bool AnyFileInUse(const CString& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(folder + L"\\*.*", &found);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    bool inUse = false;
    do {
        const CString name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const CString path = folder + L"\\" + name;
        inUse = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? AnyFileInUse(path)
                                                                    : mvplatform::IsFileInUse(path);
    } while (!inUse && FindNextFileW(find, &found));
    FindClose(find);
    return inUse;
}

// A save time as written: seconds since 1970, in 64 bits. Empty or unreadable values are not times.
bool ParseSaveTime(const CString& text, long long& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty() || trimmed == L"error")
        return false;
    for (int i = 0; i < trimmed.GetLength(); ++i) {
        if (trimmed[i] < L'0' || trimmed[i] > L'9')
            return false;
    }
    value = _wtoi64(trimmed);
    return true;
}

} // namespace

CVQTProject_Control::~CVQTProject_Control()
{
    ReleaseSessionLock();
}

CString CVQTProject_Control::LowerArchivePath(const CString& path)
{
    CString lower = ProjectFolder::ToBackslashForm(path);
    lower.MakeLower();
    return lower;
}

CString CVQTProject_Control::WorkFolderOf(const CString& archivePath)
{
    if (archivePath.IsEmpty())
        return CString();
    const CString lower = LowerArchivePath(archivePath);
    return FormatString(L"%s\\vqtuserproject\\%s_%s", VqMfc::Fun::GetSysDataPath().GetString(),
                        MD5OfArchivePath(lower).GetString(), VqMfc::Fun::SplitFileName(lower).GetString());
}

CString CVQTProject_Control::GetWorkFolder(const CString& archivePath)
{
    const CString folder = WorkFolderOf(archivePath);
    if (!folder.IsEmpty())
        VqMfc::Fun::CreateFolder(folder);
    return folder;
}

void CVQTProject_Control::SetProjectPath(CString archivePath)
{
    if (archivePath.IsEmpty()) {
        m_strArchivePath.Empty();
        m_strArchiveFile.Empty();
        SetProjectFolder(CString());
        return;
    }
    m_strArchiveFile = ProjectFolder::ToBackslashForm(archivePath);
    m_strArchivePath = LowerArchivePath(archivePath);
    SetProjectFolder(GetWorkFolder(m_strArchivePath));
}

int CVQTProject_Control::FindMainFile(const CString& folder, CString& title) const
{
    CFileFind finder;
    BOOL more = finder.FindFile(folder + L"\\*" + m_strProjectExt);
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        // The title is all but the extension: a project named "Tower.A" keeps its dot.
        title = ProjectFolder::StripLastExtension(finder.GetFileName());
        return 1;
    }
    return 0;
}

bool CVQTProject_Control::CopyForArchive(const CString& folder, const CString& stage) const
{
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(folder + L"\\*.*", &found);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    bool ok = true;
    do {
        const CString name = found.cFileName;
        if (name == L"." || name == L".." || IsLockFile(name) ||
            mvplatform::IsTempNameBeside(name.ToUtf8()))
            continue;
        const CString from = folder + L"\\" + name;
        const CString to = stage + L"\\" + name;
        ok = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                 ? VqMfc::Fun::CreateFolder(to) && VqMfc::Fun::CopyFolder(from + L"\\*.*", to, 0)
                 : VqMfc::Fun::CopySimFile(from, to, 0) != FALSE;
    } while (ok && FindNextFileW(find, &found));
    FindClose(find);
    return ok;
}

bool CVQTProject_Control::PackFolder(const CString& folder, const CString& title, const CString& archive,
                                     Marks marks, const CString& lowerPlatform)
{
    // A stage of its own for every pack, beside the working folder: two sessions never share one. Only
    // the zip made from it reaches the disk (flushed before it takes the archive's place), so the stage's
    // copies are never flushed.
    const CString stage = mvplatform::TempPathBeside(folder);
    const CString mainFile = stage + L"\\" + title + m_strProjectExt;
    bool ok = false;
    CString reason;
    {
        const mvplatform::StagingFolder stagingTree(stage);
        ok = VqMfc::Fun::CreateFolder(stage) && CopyForArchive(folder, stage);
        if (ok && !lowerPlatform.IsEmpty())
            ok = SaveProjectAsLowVersion(lowerPlatform, stage + L"\\") == 1;
        if (ok && marks == Marks::Closed) {
            // A failed save's mark stays, so that the next open recovers.
            CString runMode;
            VqMfc::Fun::ReadIniFileInfo(L"Project", L"RunMode", runMode, mainFile);
            if (runMode != L"2")
                ok = VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"0", mainFile) != FALSE;
        } else if (ok) {
            // The archive now holds this copy's state, from this moment on.
            ok = VqMfc::Fun::WriteIniFileInfo(L"Project", L"SaveTime", SaveTimeNow(), mainFile) != FALSE;
        }
        if (!ok)
            reason = FormatString(L"系统错误 %lu", static_cast<unsigned long>(GetLastError()));
    }
    if (ok) {
        ok = CZipFileManager::ZipFolder(archive, stage, 1) != FALSE;
        if (!ok)
            reason = CZipFileManager::GetLastError();
    }
    ProjectFolder::RemoveFolderTree(stage);
    if (!ok) {
        SL_UIFunction::sendErrorMsg(L"工程归档出错! " + archive + L" " + reason, GetLastError());
        ProjectUi::Message(FormatString(L"保存失败!\n%s", reason.Left(1024).GetString()));
    }
    return ok;
}

CString CVQTProject_Control::SaveTimeNow()
{
    return FormatString(L"%lld", static_cast<long long>(_time64(nullptr)));
}

CString CVQTProject_Control::SaveTimeAfter(const CString& previous)
{
    // Times are whole seconds: a save in the second of the pack or open before it must still count as
    // newer than the archive, or an abnormal end would lose it.
    long long before = 0;
    const long long now = _time64(nullptr);
    if (ParseSaveTime(previous, before) && before >= now)
        return FormatString(L"%lld", before + 1);
    return FormatString(L"%lld", now);
}

int CVQTProject_Control::PackArchive()
{
    if (m_strArchivePath.IsEmpty() || m_strProjectPath.IsEmpty())
        return 0;
    return PackFolder(m_strProjectPath, m_strProjectName, m_strArchiveFile, Marks::Closed, CString()) ? 1 : 0;
}

int CVQTProject_Control::UnpackArchive(const CString& archivePath, const CString& workFolder)
{
    if (!VqMfc::Fun::CheckFolder(workFolder) || !VqMfc::Fun::CheckFile(archivePath))
        return 0;
    CString title;
    if (!FindMainFile(workFolder, title))
        return 0;
    const CString compared = mvplatform::TempPathBeside(workFolder);
    CString archivedTitle;
    CString archived;
    const bool extracted = CZipFileManager::ExtractZipFile(archivePath, compared) &&
                           FindMainFile(compared, archivedTitle) &&
                           VqMfc::Fun::ReadIniFileInfo(L"Project", L"SaveTime", archived,
                                                       compared + L"\\" + archivedTitle + m_strProjectExt);
    ProjectFolder::RemoveFolderTree(compared);
    if (!extracted)
        return 0;
    CString working;
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"SaveTime", working, workFolder + L"\\" + title + m_strProjectExt);
    long long workingTime = 0;
    long long archivedTime = 0;
    const bool newer = !ParseSaveTime(working, workingTime) || !ParseSaveTime(archived, archivedTime) ||
                       workingTime > archivedTime;
    if (!newer)
        return 1;
    // The working copy goes in whole, its main file included: its check code, password and marks belong
    // to its database, and a mark of an abnormal end makes the open recover it.
    return PackFolder(workFolder, title, archivePath, Marks::AsTheyAre, CString()) ? 1 : -1;
}

bool CVQTProject_Control::IsWorkFolderInUse(const CString& workFolder)
{
    HANDLE lock = OpenSessionLock(workFolder);
    if (lock == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION || AnyFileInUse(workFolder);
    // Nobody held the lock, so the file (made by this look or left by an abnormal end) goes again: only
    // a session that takes the archive keeps one.
    CloseHandle(lock);
    DeleteFileW(SessionLockOf(workFolder));
    return VqMfc::Fun::CheckFolder(workFolder) && AnyFileInUse(workFolder);
}

void CVQTProject_Control::WriteProjectAlreadyOpen(const wchar_t* value) const
{
    VqMfc::Fun::WriteIniFileInfo(L"Run", L"ProjectAlreadyOpen", value, BootIniPath());
}

bool CVQTProject_Control::PassesInUseTest(const CString& workFolder)
{
    if (IsWorkFolderInUse(workFolder)) {
        ProjectUi::Message(L"打开工程失败！文件占用或工程已打开!");
        WriteProjectAlreadyOpen(L"1");
        return false;
    }
    WriteProjectAlreadyOpen(L"0");
    return true;
}

bool CVQTProject_Control::TakeSessionLock(const CString& workFolder)
{
    ReleaseSessionLock();
    VqMfc::Fun::CreateFolder(VqMfc::Fun::SplitFileDir(workFolder));
    m_hSessionLock = OpenSessionLock(workFolder);
    if (m_hSessionLock == INVALID_HANDLE_VALUE)
        return false;
    m_strSessionLock = SessionLockOf(workFolder);
    return true;
}

void CVQTProject_Control::ReleaseSessionLock()
{
    if (m_hSessionLock == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(m_hSessionLock);
    m_hSessionLock = INVALID_HANDLE_VALUE;
    DeleteFileW(m_strSessionLock);
    m_strSessionLock.Empty();
}
