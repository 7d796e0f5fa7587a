// The unit-project import of 10 floors with 1,000 components and 10,000 component entities each, beside
// the same rows copied with plain SQL and the same entities cloned with the host's own clone (and the
// drawings written), measured in the same run. "ratio" is import / (SQL copy + clone).

#include "project/Project_Control.h"
#include "project/SL_UnitProject.h"

#include "BenchHost.h"
#include "Measure.h"

#include "arx/AcDbDatabase.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/project/FloorDwg_Control.h"
#include "win32/Windows.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kFloors = 10;
constexpr int kComponents = 1000;
constexpr int kEntities = 10000;
constexpr int kColumn = 101;

CString Win(const fs::path& path) { return BenchHost::Win(path); }

class ImportWorld
{
public:
    static ImportWorld& Get()
    {
        static ImportWorld world;
        return world;
    }
    ~ImportWorld()
    {
        CProject_Control::Instance()->CloseCurProject();
        CProject_Control::Release();
    }

    fs::path Target() const { return m_host.Root() / "bench" / "Target"; }
    fs::path Source() const { return m_host.Root() / "bench" / "Source"; }
    fs::path Scratch() const { return m_host.Root() / "bench" / "Scratch"; }
    mvplatform::ScriptedUiDriver& Ui() { return m_host.Ui(); }
    const std::vector<int>& Floors() const { return m_floors; }
    const std::vector<CString>& Drawings() const { return m_drawings; }

private:
    ImportWorld()
    {
        CProject_Control* control = CProject_Control::Instance();
        fs::create_directories(Target().parent_path());
        if (control->NewProject(Win(Target())) != PROJECT_DONE)
            std::abort();
        CConnectBase* target = CConnectManager::Instance()->GetConnectCtrl(0);
        // Ten floors with drawings, none of them the open document.
        NDataModelDataSet floors;
        target->Query(floors, L"SELECT id, filename FROM Floor ORDER BY id");
        for (int floor = floors.GetRowCount() + 1; floor <= kFloors + 1; ++floor) {
            const CString name = FormatString(L"F%d.dwg", floor);
            target->Execute(L"INSERT INTO Floor (lcmc, cs, filename, px) VALUES (?, ?, ?, ?)",
                            {FormatString(L"F%d", floor), floor, name, floor});
            VqMfc::Fun::CopySimFile(VqMfc::Fun::GetSysDataPath() + L"\\SysData\\Tem.dwg",
                                    Win(Target()) + L"\\" + name, 0);
        }
        target->Query(floors, L"SELECT id, filename FROM Floor ORDER BY id DESC LIMIT ?", {kFloors});
        for (int r = 1; r <= floors.GetRowCount(); ++r) {
            m_floors.push_back(floors.GetAsInteger(L"id", r));
            m_drawings.push_back(floors.GetAsString(L"filename", r));
        }
        if (!control->SaveProject() || control->CopyProjectTo(Win(Source())) != 1 ||
            control->CopyProjectTo(Win(Scratch())) != 1)
            std::abort();
        const CString sourceMain = Win(Source()) + L"\\Target" + control->GetProjectExt();
        VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"0", sourceMain);
        m_sourceMain = sourceMain;

        CConnectBase source(Win(Source()) + L"\\project.vqdb");
        source.BeginTransaction();
        for (size_t f = 0; f < m_floors.size(); ++f) {
            std::vector<int> ids;
            for (int c = 0; c < kComponents; ++c) {
                source.Execute(L"INSERT INTO Components (comname, floorid, comtype, bz) VALUES (?, ?, ?, 'C30')",
                               {FormatString(L"KZ-%d", c), m_floors[f], kColumn});
                const std::int64_t id = source.LastInsertId();
                ids.push_back(static_cast<int>(id));
                source.Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue) VALUES (?, 'b', '600'), (?, 'h', '600')",
                               {id, id});
            }
            AcDbDatabase drawing(false, true);
            const CString path = Win(Source()) + L"\\" + m_drawings[f];
            if (drawing.readDwgFile(path) != Acad::eOk)
                std::abort();
            AcDbBlockTableRecord* space = nullptr;
            acdbOpenObject(space, drawing.currentSpaceId(), AcDb::kForWrite);
            for (int e = 0; e < kEntities; ++e) {
                auto* line = new AcDbLine(AcGePoint3d(e, 0, 0), AcGePoint3d(e, 100, 0));
                space->appendAcDbEntity(line);
                line->setLayer(L"VQ_柱");
                CFloorDwg_Control::SetEntityComID(line, ids[e % kComponents], FormatString(L"KZ-%d", e % kComponents));
                line->close();
            }
            space->close();
            drawing.closeInput(true);
            if (drawing.saveAs(path, false, AcDb::kDHL_1024) != Acad::eOk)
                std::abort();
        }
        source.CommitTransaction();
    }

public:
    const CString& SourceMain() const { return m_sourceMain; }

private:
    BenchHost m_host;
    std::vector<int> m_floors;
    std::vector<CString> m_drawings;
    CString m_sourceMain;
};

// The import as a user runs it: every column of the ten floors, namesakes overwritten (so each
// iteration finds the state the one before left), the target floors cleared of columns first.
bool RunImport(ImportWorld& world)
{
    CString components;
    for (int floor : world.Floors())
        components += FormatString(L"%d|%d|*;", floor, kColumn);
    world.Ui().ExpectFileDialog(world.SourceMain());
    world.Ui().ExpectDialog(L"CDialog_UnitProject_Sel", IDOK, {{1001, components}, {1002, CString()}, {1003, L"1"}});
    world.Ui().ExpectMessageBox(IDYES);
    return CSL_UnitProject().ImportUnitProject() == 1;
}

// The same rows with plain SQL into a copy of the target, committed once.
void CopyRows(ImportWorld& world)
{
    CConnectBase scratch(Win(world.Scratch()) + L"\\project.vqdb");
    scratch.Execute(L"ATTACH DATABASE ? AS source", {Win(world.Source()) + L"\\project.vqdb"});
    scratch.BeginTransaction();
    scratch.Execute(L"DELETE FROM main.Components WHERE comtype = ?", {kColumn});
    scratch.Execute(L"INSERT INTO main.Components (comname, floorid, comtype, volume, showid, bz, editmode, vectorparms) "
                    L"SELECT comname, floorid, comtype, volume, showid, bz, editmode, vectorparms FROM source.Components "
                    L"WHERE comtype = ?",
                    {kColumn});
    scratch.Execute(L"INSERT INTO main.ComParms (comid, parmname, parmvalue, DataType) SELECT c.id, p.parmname, p.parmvalue, "
                    L"p.DataType FROM source.ComParms p JOIN source.Components s ON s.id = p.comid JOIN main.Components c "
                    L"ON c.comname = s.comname AND c.floorid = s.floorid AND c.comtype = s.comtype WHERE s.comtype = ?",
                    {kColumn});
    scratch.CommitTransaction();
}

// The same entities with the host's clone, each target drawing written with a backup.
void CloneEntities(ImportWorld& world)
{
    for (const CString& name : world.Drawings()) {
        AcDbDatabase source(false, true);
        AcDbDatabase target(false, true);
        const CString targetPath = Win(world.Scratch()) + L"\\" + name;
        if (source.readDwgFile(Win(world.Source()) + L"\\" + name) != Acad::eOk ||
            target.readDwgFile(targetPath) != Acad::eOk)
            std::abort();
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, source.currentSpaceId(), AcDb::kForRead);
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : space->mvEntityIds())
            ids.append(id);
        space->close();
        AcDbIdMapping mapping;
        source.wblockCloneObjects(ids, target.currentSpaceId(), mapping, AcDb::kDrcIgnore);
        target.closeInput(true);
        target.saveAs(targetPath, true, AcDb::kDHL_1024);
    }
}

void BM_UnitProjectImport(benchmark::State& state)
{
    ImportWorld& world = ImportWorld::Get();
    Measure(state, [&] { return RunImport(world); },
            [&] {
                CopyRows(world);
                CloneEntities(world);
            },
            [&] {
                // The clone starts from the target drawings as the import finds them.
                for (const CString& name : world.Drawings())
                    fs::copy_file(world.Target() / name.ToUtf8(), world.Scratch() / name.ToUtf8(),
                                  fs::copy_options::overwrite_existing);
            });
}

BENCHMARK(BM_UnitProjectImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
