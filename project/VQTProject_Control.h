#pragma once
// CVQTProject_Control: the project controller of the single-archive edition. A project is one zip file
// anywhere on disk; the folder-based machinery of CProject_Control runs on a private working copy of it
// under <SysData>\vqtuserproject, named after the archive path, and the archive is packed again from
// that copy when the project is created and closed, and when a copy left by an abnormal end is newer.
// Every step that writes the archive writes a complete file beside it first, so a failed step leaves
// the archive and the working copy as they were and is reported.

#include "project/Project_Control.h"

#include "win32/Files.h"

#include <functional>

class CVQTProject_Control : public CProject_Control
{
public:
    CVQTProject_Control() = default;
    ~CVQTProject_Control() override;

    int NewProject(CString path) override;
    int NewProjectByDialog() override;
    int OpenProject(CString path) override;
    // The file of a new archive; the name part is the whole file name. 1 chosen, 0 cancelled.
    int GetNewProjectPath(CString& path, CString& name) override;
    int RecoverAbnormalProject() override;
    CString GetMainFilePath() override { return m_strArchivePath; }
    int InitProject() override;
    int CloseCurProject() override;
    // 1 the archive was written, 0 not (refused, or a step failed and was reported).
    int ExportProjectMode(CString archivePath) override;
    // 0 the new archive was written, 2 cancelled or failed (the failure reported).
    int SaveProjectAs() override;
    int SaveProject() override;
    // Stamps SaveTime as a manual save does: work saved automatically after the last pack must count as
    // newer than the archive, or an abnormal end would lose it at the next open.
    int AutoSaveProject() override;
    // Takes an archive path: the archive path (lower-cased) and its working folder, created; empty
    // clears both.
    void SetProjectPath(CString archivePath) override;

    // An archive path as the controller keeps it: backslashes, lower case.
    static CString LowerArchivePath(const CString& path);
    // The working folder of an archive path, created when missing; "" for an empty path.
    static CString GetWorkFolder(const CString& archivePath);
    // The same path without creating anything.
    static CString WorkFolderOf(const CString& archivePath);
    // 1 and the main file's title (its name without the project extension) when the folder holds one.
    int FindMainFile(const CString& folder, CString& title) const;
    // Writes the working folder into the archive, marked as closed. 1 written, 0 no project is open or
    // the pack failed (reported; the archive is as it was).
    int PackArchive();
    // Whether the working folder left at an archive's path is newer than the archive, and if so packs it
    // into the archive with its own marks. 1 compared (and packed when newer), 0 nothing to compare,
    // -1 a newer working folder could not be packed (reported; both are as they were).
    int UnpackArchive(const CString& archivePath, const CString& workFolder);
    // Whether the working folder at that path is used by another session: its lock is held, or a file in
    // it is held open. Nothing is moved or deleted to find out.
    static bool IsWorkFolderInUse(const CString& workFolder);

private:
    // How the main file goes into the archive: marked as closed (a new project, a close), or with the
    // marks it has (a working copy left by an abnormal end, so that the open recovers it).
    enum class Marks { Closed, AsTheyAre };
    bool PackFolder(const CString& folder, const CString& title, const CString& archive, Marks marks,
                    const CString& lowerPlatform);
    bool CopyForArchive(const CString& folder, const CString& stage) const;
    // Runs a save of the working copy and, when it succeeds, stamps its SaveTime past the one before.
    int StampedSave(const std::function<int()>& save);
    // [Project] SaveTime of this moment: seconds since 1970, in 64 bits.
    static CString SaveTimeNow();
    // The SaveTime of a save: this moment, or one second past the working copy's time before it when
    // that is not earlier, so the save always counts as newer than what the archive holds.
    static CString SaveTimeAfter(const CString& previous);
    // The in-use test of the open, with the launcher's flag; true when the open may go on.
    bool PassesInUseTest(const CString& workFolder);
    bool TakeSessionLock(const CString& workFolder);
    void ReleaseSessionLock();
    void WriteProjectAlreadyOpen(const wchar_t* value) const;
    // Unpacks the archive into a fresh folder and checks it is a project this release opens; the
    // folder is removed again when it is not. 0 ready, 2 refused (told to the user).
    int UnpackChecked(const CString& archive, CString& unpacked, CString& title);
    // Puts a checked unpacking in the place of the working folder.
    bool ReplaceWorkFolder(const CString& unpacked, const CString& workFolder);
    // Packs a copy of the working folder with its drawings in the CAD 2008 format into another archive.
    // 1 written; 0 failed, logged with logText and shown as shown.
    int WriteArchiveCopy(const CString& target, const wchar_t* logText, const wchar_t* shown);
    // The default layers of the first floor's drawing, through the callback another module registers.
    void CreateDefaultLayers();

    CString m_strArchivePath;
    // The archive path in the letter case it was given: a new archive is created under that name.
    CString m_strArchiveFile;
    HANDLE m_hSessionLock = INVALID_HANDLE_VALUE;
    CString m_strSessionLock;
};
