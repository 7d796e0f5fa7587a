// Save, save-as, export, close and recovery of an archive project.

#include "project/VQTProject_Control.h"

#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"

#include "maker/Maker.h"
#include "maker/ui/FileDialogEx.h"

int CVQTProject_Control::SaveProject()
{
    return StampedSave([this] { return CProject_Control::SaveProject(); });
}

int CVQTProject_Control::AutoSaveProject()
{
    return StampedSave([this] { return CProject_Control::AutoSaveProject(); });
}

int CVQTProject_Control::StampedSave(const std::function<int()>& save)
{
    CString before;
    ReadMainFileInfo(L"Project", L"SaveTime", before);
    const int saved = save();
    if (saved)
        WriteMainFileInfo(L"Project", L"SaveTime", SaveTimeAfter(before));
    return saved;
}

// The copy for another archive is built in a folder of its own and removed again; the working folder
// of the target is left alone, so a copy of that archive open elsewhere or left by an abnormal end
// stays as it is.
int CVQTProject_Control::WriteArchiveCopy(const CString& target, const wchar_t* zipError, const wchar_t* shown)
{
    if (PackFolder(m_strProjectPath, m_strProjectName, target, Marks::Closed, L"2008"))
        return 1;
    SL_UIFunction::sendErrorMsg(zipError, GetLastError());
    ProjectUi::Message(shown);
    return 0;
}

int CVQTProject_Control::SaveProjectAs()
{
    if (m_strProjectPath.IsEmpty() || !SaveProject())
        return PROJECT_REFUSED;
    CVQFileDialogEx::FileDialogInfo info;
    info.nType = 0;
    info.strTitle = L"另存为" + m_strSoftTxt + L"工程";
    info.strFilter = m_strProjectFilter;
    info.strDefExt = m_strProjectExt;
    info.strFileName = ProjectFolder::StripLastExtension(VqMfc::Fun::SplitFileName(m_strArchivePath)) + L"_1";
    CVQFileDialogEx dialog;
    CString chosen;
    for (;;) {
        if (!dialog.GetFilePath(info, chosen, 1))
            return PROJECT_REFUSED;
        chosen = ProjectFolder::ToBackslashForm(chosen);
        if (!VqMfc::Fun::CheckFile(chosen))
            break;
        ProjectUi::Message(L"指定工程名称与现有文件重名，请重新指定名称。");
    }
    return WriteArchiveCopy(chosen, L"工程另存为出错! 创建归档文件出错", L"工程另存为出错!") ? PROJECT_DONE
                                                                                          : PROJECT_REFUSED;
}

int CVQTProject_Control::ExportProjectMode(CString archivePath)
{
    archivePath = ProjectFolder::ToBackslashForm(archivePath);
    if (m_strProjectPath.IsEmpty() || archivePath.IsEmpty())
        return 0;
    // The open archive and its working folder are the project itself.
    if (ProjectFolder::IsSame(archivePath, m_strArchivePath) ||
        ProjectFolder::IsSame(WorkFolderOf(archivePath), m_strProjectPath)) {
        ProjectUi::Message(L"不能导出到当前打开的工程!");
        return 0;
    }
    if (!SaveProject())
        return 0;
    return WriteArchiveCopy(archivePath, L"工程模板导出出错! 创建归档文件出错", L"工程模板导出出错!");
}

int CVQTProject_Control::CloseCurProject()
{
    if (m_strProjectPath.IsEmpty())
        return 0;
    SaveProject();
    const bool packed = PackArchive() != 0;
    // A working folder the archive does not hold counts as newer at the next open, saved in whatever second.
    if (!packed)
        WriteMainFileInfo(L"Project", L"SaveTime", L"");
    const CString workFolder = m_strProjectPath;
    if (!CProject_Control::CloseCurProject())
        return 0;
    ReleaseSessionLock();
    // Without a written archive the working folder is the only place of the work since the last pack:
    // it stays, and the next open of the archive packs it first.
    if (packed)
        ProjectFolder::RemoveFolderTree(workFolder);
    else
        ProjectUi::Message(L"工程归档文件没有更新，工程的修改保留在:" + workFolder);
    WriteProjectAlreadyOpen(L"0");
    return 1;
}

int CVQTProject_Control::RecoverAbnormalProject()
{
    return RecoverWithBackup([this](const CString&) {
        const CString archive = m_strArchiveFile;
        const int dot = archive.ReverseFind(L'.');
        const int slash = archive.ReverseFind(L'\\');
        const CString backup = dot > slash ? archive.Left(dot) + L"_err_bk" + archive.Mid(dot)
                                           : archive + L"_err_bk";
        AfxMessageBox(FormatString(L"由于工程异常退出，将默认备份为:%s", backup.GetString()), MB_OK);
        return VqMfc::Fun::CopySimFile(archive, backup, 0) != FALSE;
    });
}
