/*
 * Makes a copy of the project with its floor drawings in an older drawing format, after asking for
 * the copy's folder and version. The dialog checks both, saves the open project and hands them to
 * the project control's WriteProjectCopy. The conversion itself has two routes:
 * SaveProjectAsLowVersion converts drawings that already lie in the target folder, while
 * CopyProjectAsLowVersion writes converted drawings first and then copies the other files around
 * them. Both end by writing the version and run mode into the copy's main file.
 */
#include "project/DialogSaveLowVersion.h"

#include "resources/DialogLayout.h"

#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"
#include "project/Project_Control.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/ui/FileDialogEx.h"
#include "win32/Files.h"

namespace {

// The version list as the combo's value list gives it: shown text, backslash, value, semicolon.
constexpr const wchar_t* kVersionList = L"CAD2008\\2008;";

void RegisterTemplate()
{
    // The initialiser of a function-local static runs once, so opening the dialog again does not
    // register the template again.
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"另存为CAD低版本";
        // Dialog units are scaled to pixels by 3/2 across and 13/8 down in integer arithmetic: 374
        // by 118 units become 561 by 191.
        dialog.rect = RECT{0, 0, 374 * 3 / 2, 118 * 13 / 8};
        dialog.controls.push_back(
            MakeDialogControl(-1, L"Static", L"保存路径:", SS_RIGHT, DialogUnitRect(21, 25, 37, 8)));
        dialog.controls.push_back(MakeDialogControl(IDC_EDIT_LOW_VERSION_PATH, L"Edit", L"", ES_AUTOHSCROLL,
                                                    DialogUnitRect(63, 24, 276, 13)));
        dialog.controls.push_back(MakeDialogControl(IDC_BUTTON_LOW_VERSION_BROWSE, L"Button", L"...", 0,
                                                    DialogUnitRect(343, 24, 17, 12)));
        dialog.controls.push_back(
            MakeDialogControl(-1, L"Static", L"CAD版本:", SS_RIGHT, DialogUnitRect(24, 55, 34, 8)));
        // The style has no CBS_SORT because SelectedVersion uses the combo index as an index into
        // m_versionValues; sorting would pair a shown text with another entry's value.
        dialog.controls.push_back(MakeDialogControl(IDC_COMBO_LOW_VERSION, L"ComboBox", L"", CBS_DROPDOWNLIST,
                                                    DialogUnitRect(63, 53, 119, 111)));
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(259, 97, 50, 14)));
        dialog.controls.push_back(
            MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, DialogUnitRect(317, 97, 50, 14)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_SAVE_LOW_VERSION, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

AcDb::AcDbDwgVersion LowVersionDwgFormat(const CString& version)
{
    return version == L"2014" ? AcDb::kDHL_1014 : AcDb::kDHL_1800;
}

void ListFloorDwgFiles(const CString& folder, CStringArray& files)
{
    files.RemoveAll();
    CUIntArray ids;
    CAccessProject_FloorTable::GetFloorIdAry(ids);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        CString name;
        // The name is joined straight onto the folder and the result may be overwritten, so a name
        // that is not a plain file name is left out. The list can therefore be shorter than the
        // list of floors.
        if (CAccessProject_FloorTable::GetFloorDwgName(static_cast<int>(ids[i]), name) &&
            ProjectFolder::IsPlainFileName(name))
            files.Add(folder + name);
    }
}

// Works on the files in place. A drawing that cannot be obtained or saved is skipped and the loop
// goes on, so a result below the number of files means that some were not converted.
int ConvertFloorDwgs(const CString& version, const CStringArray& files)
{
    const AcDb::AcDbDwgVersion format = LowVersionDwgFormat(version);
    int converted = 0;
    // Paired with CallOpenReactor after the loop. The loop body leaves a drawing only by continue,
    // so the second call is reached; an early return added here would miss it.
    CUICommonCallBack::CallCloseReactor();
    for (INT_PTR i = 0; i < files.GetSize(); ++i) {
        const CString& path = files[i];
        BOOL readFromFile = FALSE;
        // readFromFile tells who owns the database: when set, it was loaded for this call and has
        // to be freed on each path below; otherwise it belongs to a drawing open in the host and
        // must be left alone.
        AcDbDatabase* database = CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile);
        if (!database)
            continue;
        // A drawing already in the wanted format is kept as it is.
        if (database->originalFileVersion() == format) {
            if (readFromFile)
                CLogicDwg_Control::FreeDbDataBase(database);
            ++converted;
            continue;
        }
        // saveAs writes beside the file and renames it over: the file is the drawing as it was or the
        // converted one, never a part of either, and a drawing open in the host stays on its own file
        // (saved anywhere else, it would follow that file and its next save would miss the project).
        const Acad::ErrorStatus status = database->saveAs(path, false, format);
        if (readFromFile)
            CLogicDwg_Control::FreeDbDataBase(database);
        if (status != Acad::eOk) {
            VQERROR::PrintInfo(L"ConvertFloorDwgs: 图纸转换失败 " + path, 10000);
            continue;
        }
        ++converted;
    }
    CUICommonCallBack::CallOpenReactor();
    return converted;
}

// The result counts only newly written files, unlike that of ConvertFloorDwgs, which also counts
// drawings already in the format.
int ConvertFloorDwgsInto(const CString& version, const CString& source, const CString& folder)
{
    const AcDb::AcDbDwgVersion format = LowVersionDwgFormat(version);
    CStringArray names;
    // An empty folder argument yields bare file names, which are then joined to the source folder
    // for reading and to the target folder for writing.
    ListFloorDwgFiles(CString(), names);
    int written = 0;
    CUICommonCallBack::CallCloseReactor();
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // Read from its file, never taken from an open drawing: saving that one elsewhere would move it.
        AcDbDatabase database(false, true);
        // A drawing that is skipped here leaves no file in the target, so the folder copy that
        // follows in CopyProjectAsLowVersion can bring the original over.
        if (database.readDwgFile(source + names[i]) != Acad::eOk || database.originalFileVersion() == format)
            continue;
        const CString target = folder + names[i];
        if (database.saveAs(target, false, format) == Acad::eOk) {
            ++written;
            continue;
        }
        // Whatever the failed save left has to go, because the later copy keeps existing files and
        // would otherwise leave it in place of the original drawing.
        DeleteFileW(target);
        VQERROR::PrintInfo(L"ConvertFloorDwgsInto: 图纸转换失败 " + source + names[i], 10000);
    }
    CUICommonCallBack::CallOpenReactor();
    return written;
}

namespace {

int MarkLowVersionCopy(const CString& version, const CString& folder)
{
    // The main file name is taken from the open project, so the copy's main file must bear the
    // same name. The second value is written only if the first one succeeded.
    const CString mainFile = folder + CProject_Control::Instance()->GetMainFileName();
    const BOOL marked = VqMfc::Fun::WriteIniFileInfo(L"Project", L"CADPT", version, mainFile) &&
                        VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"0", mainFile);
    return marked ? 1 : 0;
}

} // namespace

// The result reflects the marking alone; a drawing that failed to save has been reported by
// ConvertFloorDwgs and does not turn it into 0.
int SaveProjectAsLowVersion(const CString& version, const CString& folder)
{
    CStringArray files;
    ListFloorDwgFiles(folder, files);
    ConvertFloorDwgs(version, files);
    return MarkLowVersionCopy(version, folder);
}

int CopyProjectAsLowVersion(const CString& version, const CString& source, const CString& folder)
{
    // Each floor drawing is written once, converted, rather than copied and then converted over.
    ConvertFloorDwgsInto(version, source, folder);
    // Must run after the conversion: files already present are kept, so the converted drawings
    // survive and only the rest is copied.
    if (!VqMfc::Fun::CopyFolderKeepingExisting(source + L"*.*", folder))
        return 0;
    return MarkLowVersionCopy(version, folder);
}

// The comma expression registers the template before the base class constructor receives its id.
CDialogSaveLowVersion::CDialogSaveLowVersion(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_SAVE_LOW_VERSION), parent)
{
}

BOOL CDialogSaveLowVersion::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strTargetFolder = CConnectManager::Instance()->GetFileDir(0);
    // Trailing separators are removed so that the suffix extends the folder name: "D:\Jobs\Tower\"
    // becomes "D:\Jobs\Tower_New". Left in, the suggestion would be "D:\Jobs\Tower\_New", a folder
    // inside the project, which OnOK refuses.
    while (m_strTargetFolder.GetLength() > 1 &&
           (m_strTargetFolder.Right(1) == L"\\" || m_strTargetFolder.Right(1) == L"/"))
        m_strTargetFolder = m_strTargetFolder.Left(m_strTargetFolder.GetLength() - 1);
    m_strTargetFolder += L"_New";
    SetDlgItemText(IDC_EDIT_LOW_VERSION_PATH, m_strTargetFolder);

    m_versionCombo.SubclassDlgItem(IDC_COMBO_LOW_VERSION, this);
    CStringArray entries;
    VqMfc::Fun::SplitCString(kVersionList, L";", entries);
    m_versionValues.RemoveAll();
    // Each accepted entry adds one text to the combo and one value to m_versionValues, which keeps
    // their indices equal. "CAD2008\2008" is shown as CAD2008 and yields the value 2008; an entry
    // without a backslash is added to neither.
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        const int slash = entry.Find(L'\\');
        if (entry.IsEmpty() || slash < 0)
            continue;
        m_versionCombo.AddString(entry.Left(slash));
        m_versionValues.Add(entry.Mid(slash + 1));
    }
    m_versionCombo.SetCurSel(0);
    return TRUE;
}

// Returns an empty string when nothing is selected, which OnOK reports as a missing choice.
CString CDialogSaveLowVersion::SelectedVersion() const
{
    const int index = m_versionCombo.GetCurSel();
    if (index < 0 || index >= m_versionValues.GetSize())
        return CString();
    return m_versionValues[index];
}

BOOL CDialogSaveLowVersion::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_BUTTON_LOW_VERSION_BROWSE) {
        OnBrowse();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDialogSaveLowVersion::OnBrowse()
{
    CProject_Control* control = CProject_Control::Instance();
    CVQFileDialogEx::FileDialogInfo info;
    info.nType = 0;
    info.strTitle = L"另存为工程的位置";
    info.strFilter = CSoftShowTextInfoOpr::GetProjectFileDialog_Filter();
    info.strDefExt = CSoftShowTextInfoOpr::GetProjectFileDialog_Ext();
    CVQFileDialogEx dialog;
    // Asks again after a refused target and ends with an accepted one or with a cancel, which
    // leaves the earlier folder and the edit text as they were.
    for (;;) {
        CString chosen;
        if (!dialog.GetFilePath(info, chosen, 1))
            return;
        CString title;
        if (!dialog.GetFileTitle(title))
            return;
        // The user picks a project file name, but the copy is a folder: the chosen path without
        // its extension becomes the target. An existing folder is refused here even if empty,
        // whereas OnOK accepts an empty one.
        const CString target = ProjectFolder::StripLastExtension(chosen);
        if (ProjectFolder::IsSameOrInside(target, control->GetProjectPath()) ||
            VqMfc::Fun::CheckFile(target) || VqMfc::Fun::CheckFolder(target)) {
            ProjectUi::Message(L"指定工程文件夹名与目录下文件重名!");
            continue;
        }
        m_strTargetFolder = target;
        SetDlgItemText(IDC_EDIT_LOW_VERSION_PATH, m_strTargetFolder);
        return;
    }
}

void CDialogSaveLowVersion::OnOK()
{
    // The edit can be typed into, so its text replaces the folder remembered from the browse and
    // goes through the checks below.
    GetDlgItemText(IDC_EDIT_LOW_VERSION_PATH, m_strTargetFolder);
    m_strTargetFolder.Trim();
    const CString version = SelectedVersion();
    if (m_strTargetFolder.IsEmpty()) {
        ProjectUi::Message(L"路径不能为空!");
        return;
    }
    if (version.IsEmpty()) {
        ProjectUi::Message(L"没有选择CAD平台");
        return;
    }
    CProject_Control* control = CProject_Control::Instance();
    // The copy may not go into the project it copies, nor over it, nor over another project or a
    // user's files: a typed folder is held to what the browse allows.
    if (ProjectFolder::IsSameOrInside(m_strTargetFolder, control->GetProjectPath()) ||
        VqMfc::Fun::CheckFile(m_strTargetFolder)) {
        ProjectUi::Message(L"指定工程文件夹名与目录下文件重名!");
        return;
    }
    // An existing folder is accepted only if it is empty; the project test comes first merely to
    // give the more precise message.
    if (VqMfc::Fun::CheckFolder(m_strTargetFolder)) {
        if (control->FolderHoldsProject(m_strTargetFolder)) {
            ProjectUi::Message(L"指定工程名称与现有文件夹重名，请重新指定名称。");
            return;
        }
        if (!PathIsDirectoryEmptyW(m_strTargetFolder)) {
            ProjectUi::Message(L"指定工程文件夹名与目录下文件重名!");
            return;
        }
    }
    CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"正在转化，请稍后..."));
    // The copy is made from the project's files, so the current state is saved first. If that
    // fails, the dialog stays open and no copy is begun.
    if (!control->SaveProject())
        return;
    if (!control->WriteProjectCopy(m_strTargetFolder, version)) {
        ProjectUi::Message(L"工程另存为出错!");
        return;
    }
    EndDialog(IDOK);
}
