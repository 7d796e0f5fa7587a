#pragma once
// The open project: its folder, main INI file, database and drawings, and the operations that create,
// open, save, close, recover and automatically save it. One process-wide instance; the run-mode
// variants derive from it and replace it at start-up.

#include "maker/base/VQMemoryManager.h"
#include "maker/project/UpdateInterface.h"
#include "mfc/Afx.h"

#include <functional>
#include <vector>

// Results of new and open.
inline constexpr int PROJECT_DONE = 0;
inline constexpr int PROJECT_FAILED = 1;
inline constexpr int PROJECT_REFUSED = 2;

// Event id of the auto-save timer on the host's main frame.
inline constexpr UINT_PTR AUTOSAVE_TIMER_ID = 1000;

class CProject_Control
{
public:
    CProject_Control();
    CProject_Control(const CProject_Control&) = delete;
    CProject_Control& operator=(const CProject_Control&) = delete;

    // The singleton. Instance creates a plain controller on first use; Release deletes it (module
    // unload, main-window close); SetInstance installs a variant and takes it from the caller.
    static CProject_Control* Instance()
    {
        if (!s_pInstance)
            s_pInstance = MV_NEW(CProject_Control);
        return s_pInstance;
    }
    static void Release() { MvDelete(s_pInstance); }
    static void SetInstance(CProject_Control*& instance)
    {
        if (!instance)
            return;
        MvDelete(s_pInstance);
        s_pInstance = instance;
        CVQMemoryManager::AddMemoryInfo(s_pInstance, __FILE__, __LINE__);
        instance = nullptr;
    }

    // 0 created and open, 1 failed, 2 refused or cancelled.
    virtual int NewProject(CString path);
    virtual int NewProjectByDialog();
    // path: the main file, or empty to ask. 0 opened, 1 failed, 2 refused or cancelled.
    virtual int OpenProject(CString path);
    // 1 a folder was chosen (and exists), 0 cancelled.
    virtual int GetNewProjectPath(CString& folder, CString& name);
    // -1 failed, 0 nothing to recover, 1 recovered.
    virtual int RecoverAbnormalProject();
    virtual CString GetMainFilePath();
    virtual int CheckMainFile(int& bound, int mode);
    virtual int WriteMainFileInfo(CString section, CString key, CString value);
    // 1 a project is open at the end, 0 none.
    virtual int InitProject();
    // 1 closed, 0 no project was open.
    virtual int CloseCurProject();
    // 1 archive written, 0 not.
    virtual int ExportProjectMode(CString archivePath);
    // 0 copy made, 2 failed or cancelled.
    virtual int SaveProjectAs();
    // 1 saved, 0 not.
    virtual int SaveProject();
    virtual ~CProject_Control();
    virtual void SetProjectPath(CString folder);

    // The main file and paths.
    CString GetProjectPath() const { return m_strProjectPath; }
    CString GetProjectName() const { return m_strProjectName; }
    CString GetMainFileName() const;
    // The main INI file in the project folder (for an archive project, in its working folder).
    CString GetMainIniPath() const { return m_strProjectPath + L"\\" + GetMainFileName(); }
    CString GetProjectExt() const { return m_strProjectExt; }
    CString GetProjectFilter() const { return m_strProjectFilter; }
    CString GetCADFilter() const { return m_strCADFilter; }
    CString GetSoftText() const { return m_strSoftTxt; }
    int ReadMainFileInfo(CString section, CString key, CString& value);
    int ReadMainFileInfoByPath(CString path, CString section, CString key, CString& value);
    int WriteMainFileInfoByPath(CString folder, CString section, CString key, CString value);
    static CString GetCreateTime();
    int AddToRecentProjects();
    void SetDataBaseIniPath();
    void ClearConnectProjectInfo();

    // New project.
    void WriteProjectVersion(int isNew);
    void WriteModelMeg();
    void LoadOpenPathDir(CString& initialFolder);
    void SaveOpenPathDirOfFile(CString mainFilePath);
    void SaveOpenPathDirOfProject(CString folder);

    // Start-up, recovery and emergency close.
    int CheckRunOnce();
    void Error_CloseCAD();
    void CloseCAD();
    CString GetErrorBackupZipName(CString folder);
    CString GetCADBackupZipName(CString folder, CString version);
    int IsGJSoftMode();
    void WriteSystemInfoLog();
    void SetCADFrameTitle();

    // Automatic saving: the timer only marks a save as due; DoAutoSave, run after a command ends,
    // performs it.
    int StartAutoSaveTimer();
    int StopAutoSaveTimer();
    void SetAutoSaveFlag(int value) { m_nAutoSavePending = value; }
    int GetAutoSaveFlag() const { return m_nAutoSavePending; }
    UINT_PTR GetAutoSaveTimerId() const { return m_nAutoSaveTimerId; }
    // 1 when a due save ran, 0 when none was due.
    int DoAutoSave();
    // Nesting suspension for scope guards: the timer stays off until the outermost guard ends, and a
    // save that was already due stays due.
    void SuspendAutoSave();
    void ResumeAutoSave();

    // Open project.
    int CheckCADPlatform(CString mainFilePath);
    int CheckProjectDataBaseFile(CString folder);
    int CheckDwgFilesNotInUse(CString folder);
    int DeleteAcadTempFiles(CString folder);
    int Update_AllDWGFile_GJComID();
    void ShowProjectOpenedMsg();
    void ShowProjectClosedMsg();

    // Save, save-as, export and close.
    virtual int AutoSaveProject();
    int SaveCurDataBase();
    int SaveDataBaseForAutoSave();
    int CopyProjectTo(CString targetFolder);
    // Copies the saved project into a new folder beside the target, converts its drawings for the platform
    // (none when empty) and only then moves it into place; on failure the target is left as it was.
    bool WriteProjectCopy(const CString& targetFolder, const CString& platform);
    int CloseProjectByDwg(CString dwgPath);
    // Whether the folder holds a project (its database, its whole-building drawing or a main file).
    bool FolderHoldsProject(const CString& folder) const;

    // Project file checks, check code and database backup.
    int CheckProjectDwgFiles();
    int CheckProjectPWDCode(int& match);
    int WriteProjectPWDCode(CString passwordDigest, int withPassword);
    int UpdateProjectPWDCode();
    // A key of [Project] of the main file, empty when the file lacks it; 0 only when there is no main file.
    int ReadMainFileKeyOrEmpty(const wchar_t* key, CString& value);
    int CheckDataBaseIntegrity(CString folder);

    // The platform code ("2008", "2010", "2014") of each save-as file type, in the order the CAD
    // filter lists them.
    const std::vector<CString>& GetCADFilterPlatforms() const { return m_cadFilterPlatforms; }

protected:
    // How a project is created: a folder typed or handed over, one chosen in the dialog, or the working
    // folder of an archive (the archive's own template, no wizard).
    enum class CreateKind { Typed, ByDialog, Archive };
    int CreateProject(const CString& folder, const CString& name, CreateKind kind);
    // The open once every check of the file passed: the previous project is closed, the folder becomes the
    // project's, upgraded through the updater when older, and connected.
    int OpenCheckedProject(const CString& folder, const CString& name, CUpdateInterface& updater);
    void SetProjectFolder(const CString& folder) { m_strProjectPath = folder; }
    // The launcher's hand-over of VQCAD_Boot.ini [Run]: RunModel (empty: nothing, a number that is 0: a
    // new project, any other: open) and ProjectPath. 1 when that project is open, 0 otherwise (the
    // connection cleared).
    int RunLauncherHandOver();
    // The recovery after an abnormal end, with the backup it takes first (given the ThrowError mark; false
    // when no backup could be made, which stops the recovery with -1).
    int RecoverWithBackup(const std::function<bool(const CString& throwError)>& backup);

    CString m_strProjectPath;
    CString m_strProjectName;
    int m_nAutoSavePending = 0;
    UINT_PTR m_nAutoSaveTimerId = 0;
    CString m_strCADFilter;
    CString m_strProjectFilter;
    CString m_strProjectExt;
    CString m_strSoftTxt;

private:
    bool NameHasRoomForBackups(const CString& folder);
    int SaveSteps(bool manual);
    int WriteDataBase();
    int WriteRunMode(const wchar_t* value);
    int CheckCopyTarget(const CString& target);
    int ProjectRowText(CString& text);
    bool CheckCodeFitsStoredPassword();

    std::vector<CString> m_cadFilterPlatforms;
    int m_nAutoSaveSuspend = 0;
    bool m_bCloseCADPosted = false;

    static inline CProject_Control* s_pInstance = nullptr;
};

// Timer callback of the auto-save timer: marks a save as due on the singleton.
void CALLBACK AutoSaveTimerProc(HWND window, UINT message, UINT_PTR eventId, DWORD time);
