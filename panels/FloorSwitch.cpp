/*
 * Answers floor questions from the project's floor table and carries a floor switch over to the
 * open drawings. CheckFloorDrawing is meant to run first, as it changes nothing and returns the
 * message to show. CloseOtherFloor_DWG then saves and closes the project's other drawings and
 * opens the chosen one, and OpenFloorDrawingIfClosed can bring a floor's drawing back after a
 * failure. Documents are matched to floors by file path, compared in one common form.
 */
#include "panels/FloorSwitch.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/DataPath.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessProject_FloorTable.h"
#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/ProjectFloorOpr.h"
#include "maker/project/Project_FloorTable.h"
#include "mfc/File.h"
#include "win32/Windows.h"

#include <cmath>
#include <memory>
#include <vector>

namespace FloorSwitch {

namespace {

CString PosixOf(const CString& path)
{
    return CString::FromUtf8(MakerData::ToPosixPath(path));
}

bool SamePath(const CString& a, const CString& b)
{
    // Case is ignored, so "F1.dwg" and "f1.DWG" in one folder are the same drawing.
    return PosixOf(a).CompareNoCase(PosixOf(b)) == 0;
}

bool InProjectFolder(const CString& path)
{
    const CString folder = CConnectManager::Instance()->GetFileDir(CConnectManager::kProjectSlot);
    // Without a project folder no drawing counts as the project's, so none gets closed on its
    // account.
    if (folder.IsEmpty())
        return false;
    return SamePath(VqMfc::Fun::SplitFileDir(PosixOf(path)), folder);
}

std::vector<AcApDocument*> OpenDocuments()
{
    // The documents are gathered into a list first, because callers close documents while going
    // through them.
    std::vector<AcApDocument*> documents;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        documents.push_back(it->document());
    return documents;
}

AcApDocument* OpenDocumentOf(const CString& path)
{
    for (AcApDocument* document : OpenDocuments()) {
        if (SamePath(document->fileName(), path))
            return document;
    }
    return nullptr;
}

} // namespace

BOOL GetFloorInfo_No0FloorID_LCMC(CUIntArray& ids, CStringArray& names)
{
    ids.RemoveAll();
    names.RemoveAll();
    const MvUniquePtr<NDataModelDataSet> floors(CAccessProject_FloorTable::GetSortDataSet());
    if (!floors)
        return FALSE;
    // Rows are numbered from 1, so the count itself is the last valid row.
    for (int row = 1; row <= floors->GetRowCount(); ++row) {
        const int id = floors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
        if (id == 0)
            continue;
        ids.Add(static_cast<UINT>(id));
        names.Add(floors->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, row));
    }
    return TRUE;
}

bool FloorExists(int floorId)
{
    CAccessProject_FloorTable::CFloorInfo info;
    return CAccessProject_FloorTable::GetFloorInfo(floorId, info) != FALSE;
}

BOOL CheckUnderBaseFloor()
{
    const MvUniquePtr<NDataModelDataSet> floors(CAccessProject_FloorTable::GetDataSet());
    if (!floors)
        return FALSE;
    // One row with a negative cs is enough for TRUE.
    for (int row = 1; row <= floors->GetRowCount(); ++row) {
        if (floors->GetAsInteger(CProject_FloorTable::CFieldInfo::cs, row) < 0)
            return TRUE;
    }
    return FALSE;
}

BOOL GetProject_NoChange0Floor()
{
    CString value;
    // A parameter that is absent, or has a value other than "1", leaves the setting off.
    return CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"NoChange0Floor", value) &&
           value == L"1";
}

CString GetFloorCg(int floorId)
{
    CAccessProject_FloorTable::CFloorInfo info;
    if (!CAccessProject_FloorTable::GetFloorInfo(floorId, info))
        return CString();
    CString text;
    // Whole heights are printed in full, since %g would turn 1000000 into "1e+06". Others keep up
    // to six significant digits: 3000.5 stays "3000.5", 12345.67 becomes "12345.7".
    if (info.cg == std::floor(info.cg))
        text.Format(L"%.0f", info.cg);
    else
        text.Format(L"%g", info.cg);
    return text;
}

double GetFloorLDMBG(int floorId)
{
    CAccessProject_FloorTable::CFloorInfo info;
    if (!CAccessProject_FloorTable::GetFloorInfo(floorId, info))
        return 0.0;
    // The table keeps the bottom level in metres.
    return info.dbbg * 1000.0;
}

CString CheckFloorDrawing(int floorId)
{
    CString text;
    if (!FloorExists(floorId)) {
        text.Format(L"楼层(%d)不存在，不能切换楼层!", floorId);
        return text;
    }
    const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(floorId);
    if (path.IsEmpty() || !VqMfc::Fun::CheckFile(path)) {
        text.Format(L"楼层图纸%s不存在，不能切换楼层!", path.IsEmpty() ? L"" : path.GetString());
        return text;
    }
    // A drawing already open in the host needs no probe, which the host's own hold on the file
    // could make fail.
    if (OpenDocumentOf(path))
        return CString();
    CFile probe;
    // Opening with shareDenyWrite fails while another program has the file open for writing, so
    // the conflict shows up before a drawing is closed.
    if (!probe.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        text.Format(L"图纸%s，被占用请先关闭!", path.GetString());
        return text;
    }
    probe.Close();
    return CString();
}

int CloseOtherFloor_DWG(int floorId, int save)
{
    const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(floorId);
    if (path.IsEmpty())
        return 0;
    // One failure sets this to 0, yet the loop goes on to the remaining drawings. On a return of 0
    // some of them may therefore be closed already.
    int result = 1;
    for (AcApDocument* document : OpenDocuments()) {
        if (SamePath(document->fileName(), path) || !InProjectFolder(document->fileName()))
            continue;
        // With save 0, or for a document without a database, the drawing goes straight to closing.
        if (save && document->database() && !CFloorDwg_Control::SaveDocumentDwg(document)) {
            // A drawing that could not be written stays open rather than losing its changes.
            result = 0;
            continue;
        }
        if (acDocManager->closeDocument(document) != Acad::eOk)
            result = 0;
    }
    if (!result)
        return 0;
    return acDocManager->appContextOpenDocument(path) == Acad::eOk ? 1 : 0;
}

int OpenFloorDrawingIfClosed(int floorId)
{
    // A negative id gives an empty path and so the result 0, without asking for a file.
    const CString path = floorId >= 0 ? CFloorDwg_Control::GetDWGFilePath_FloorID(floorId) : CString();
    if (path.IsEmpty())
        return 0;
    if (OpenDocumentOf(path))
        return 1;
    return acDocManager->appContextOpenDocument(path) == Acad::eOk ? 1 : 0;
}

AcDbDatabase* GetDWGFileDataBase_FloorID(int floorId, bool& mustFree)
{
    mustFree = false;
    int readFromFile = 0;
    AcDbDatabase* db = CFloorDwg_Control::GetDWGFileDataBase(
        CFloorDwg_Control::GetDWGFilePath_FloorID(floorId), readFromFile);
    mustFree = readFromFile != 0;
    return db;
}

void UpdateFloorMenuItems(int floorId)
{
    const bool under = CProjectFloorOpr::IsUnderBaseFloor(floorId) != FALSE;
    // In a menu command "=~" greys the item out, and "=" with nothing after it enables it again.
    acedMenuCmd(under ? L"ZUDUDEV.ID_CD_FloBase=" : L"ZUDUDEV.ID_CD_FloBase=~");
    acedMenuCmd(under ? L"ZUDUDEV_GJ.ID_CD_FloBase=" : L"ZUDUDEV_GJ.ID_CD_FloBase=~");
    acedMenuCmd(under ? L"ZUDUDEV_GJ.ID_CD_FaBoardJin=" : L"ZUDUDEV_GJ.ID_CD_FaBoardJin=~");
}

CString FloorStatusText(int floorId)
{
    if (floorId < 0)
        return CString();
    const CString height = GetFloorCg(floorId);
    const double bottom = GetFloorLDMBG(floorId);
    CString low;
    // The small addend keeps a tiny negative remainder from printing as "-0.00". A bottom of -3600
    // mm gives -3.5999, shown as "-3.60".
    low.Format(L"%.2f", bottom / 1000.0 + 0.0001);
    CString high;
    // The top is worked out from the rounded bottom text, so the two shown levels agree. With
    // "-3.60" and height "3000" it is (-3600 + 3000) / 1000 + 0.0001, shown as "-0.60". An unknown
    // floor has an empty height, read as 0, and shows "0.00~0.00".
    high.Format(L"%.2f", (_wtof(low) * 1000.0 + _wtof(height)) / 1000.0 + 0.0001);
    CString text;
    text.Format(L"层高(mm):%s,工程标高范围(m):%s~%s", height.GetString(), low.GetString(), high.GetString());
    return text;
}

} // namespace FloorSwitch
