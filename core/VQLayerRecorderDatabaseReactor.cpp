#include "core/VQLayerRecorderDatabaseReactor.h"

#include "core/UIControl_Function.h"

#include "arx/AcApDocManager.h"
#include "arx/Aced.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/log/VQError.h"
#include "maker/project/ProjectLayerInfoOpr.h"
#include "mfc/Arrays.h"
#include "mfc/FileFind.h"
#include "win32/Files.h"

#include <memory>

ACRX_NO_CONS_DEFINE_MEMBERS(VQLayerRecorderDatabaseReactor, AcDbDatabaseReactor)

namespace {

constexpr const wchar_t* kReplacementBigFont = L"gbcbig.shx";

VQLayerRecorderDatabaseReactor* g_pLayerRecorder = nullptr;

void ReportNewLayer(const AcDbLayerTableRecord& layer)
{
    const CString name = layer.name();
    if (CProjectLayerInfoOpr::CheckLayer(name) != 0)
        return;
    CStringArray names;
    names.Add(name);
    CUIControl_Function::ShowGJAddCADLayerNodeInfo(names);
}

void RepairBigFont(AcDbTextStyleTableRecord& style)
{
    const ACHAR* bigFont = nullptr;
    if (style.bigFontFileName(bigFont) != Acad::eOk || bigFont == nullptr || *bigFont == 0)
        return;
    if (VQLayerRecorderDatabaseReactor::FontFileExists(bigFont))
        return;
    if (!style.isWriteEnabled())
        style.upgradeOpen();
    if (!style.isWriteEnabled())
        return;
    // The drawing changes: say so, since the original name is gone once it is saved.
    VQERROR::PrintInfo(
        FormatString(L"文字样式 %s 的大字体 %s 找不到, 改用 %s", style.name(), bigFont, kReplacementBigFont),
        1);
    style.setBigFontFileName(kReplacementBigFont);
}

} // namespace

VQLayerRecorderDatabaseReactor::VQLayerRecorderDatabaseReactor(bool autoAttach) : m_bAutoAttach(autoAttach)
{
    if (!m_bAutoAttach)
        return;
    if (AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase())
        AttachTo(working);
    else
        m_bAutoAttach = false;
}

VQLayerRecorderDatabaseReactor::~VQLayerRecorderDatabaseReactor()
{
    const std::set<const AcDbDatabase*> attached = m_attached;
    for (const AcDbDatabase* database : attached)
        database->removeReactor(this);
    m_attached.clear();
    // Floor code may have attached the reactor straight through addReactor: leave every open drawing.
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step())
        if (const AcDbDatabase* database = it->document()->database())
            database->removeReactor(this);
    if (AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase())
        working->removeReactor(this);
}

void VQLayerRecorderDatabaseReactor::AttachTo(AcDbDatabase* database)
{
    if (database == nullptr)
        return;
    database->addReactor(this);
    m_attached.insert(database);
}

void VQLayerRecorderDatabaseReactor::DetachFrom(AcDbDatabase* database)
{
    if (database == nullptr)
        return;
    database->removeReactor(this);
    m_attached.erase(database);
}

void VQLayerRecorderDatabaseReactor::goodbye(const AcDbDatabase* dwg)
{
    m_attached.erase(dwg);
}

void VQLayerRecorderDatabaseReactor::objectAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj)
{
    if (const AcDbLayerTableRecord* layer = AcDbLayerTableRecord::cast(dbObj)) {
        ReportNewLayer(*layer);
        return;
    }
    if (AcDbTextStyleTableRecord* style = AcDbTextStyleTableRecord::cast(dbObj))
        RepairBigFont(*style);
}

void VQLayerRecorderDatabaseReactor::objectErased(const AcDbDatabase* dwg, const AcDbObject* dbObj,
                                                  bool erased)
{
}

bool VQLayerRecorderDatabaseReactor::FontFileExists(const CString& name)
{
    CString file = name;
    if (file.Find(L'.') < 0)
        file += L".shx";
    // Names that cannot be a path are nowhere, whatever a drawing says.
    if (file.GetLength() >= MAX_PATH)
        return false;
    ACHAR found[MAX_PATH] = {};
    if (acedFindFile(file, found, MAX_PATH) == RTNORM)
        return true;
    WCHAR windows[MAX_PATH] = {};
    if (GetWindowsDirectory(windows, MAX_PATH) == 0)
        return false;
    const CString fontsPath = CString(windows) + L"\\Fonts\\" + file;
    if (fontsPath.GetLength() >= MAX_PATH)
        return false;
    CFileFind finder;
    const BOOL exists = finder.FindFile(fontsPath);
    finder.Close();
    return exists != FALSE;
}

VQLayerRecorderDatabaseReactor* GetLayerRecorderReactor()
{
    if (!g_pLayerRecorder)
        g_pLayerRecorder = MV_NEW(VQLayerRecorderDatabaseReactor, false);
    return g_pLayerRecorder;
}

VQLayerRecorderDatabaseReactor* FindLayerRecorderReactor()
{
    return g_pLayerRecorder;
}

void ReleaseLayerRecorderReactor()
{
    MvDelete(g_pLayerRecorder);
}
