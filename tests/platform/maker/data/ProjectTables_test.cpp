/*
 * Runs the project's table classes, component store, transactions and upgrade code against real
 * database files in a temporary folder. The ProjectTablesTest fixture copies the sample project
 * and connects it as number 0; the static table classes then work on that connection without being
 * handed it. Changes reach the database at once, as with InsertGJ, or wait in a manager until its
 * save is called. The managers are singletons that outlive a test, so they have to be released at
 * its end. The version and upgrade tests do not use the fixture.
 */
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/AccessProject_FloorTable.h"
#include "maker/project/AccessProject_KcEntityTable.h"
#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "maker/project/ProjectComponentsOpr.h"
#include "maker/project/ProjectConnectTransaction.h"
#include "maker/project/ProjectFloorOpr.h"
#include "maker/project/ProjectInfoOpr.h"
#include "maker/project/PublicGJManager.h"
#include "maker/project/Project_ComponentsTable.h"
#include "maker/project/Project_FloorTable.h"
#include "maker/project/SLComponentData.h"
#include "maker/project/UpdateInterface.h"
#include "maker/project/Update_Template.h"
#include "maker/project/VqBimComIdOpr.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/context/PMUI_Context.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VectorChangeWithBz.h"
#include "win32/Platform.h"

#include "DataTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{

using FloorField = CProject_FloorTable::CFieldInfo;
using ComField = CProject_ComponentsTable::CFieldInfo;

// Owner of a set returned as a raw pointer. The tracker's record goes first, while the address
// still belongs to the set, and then the set itself. There must be one owner per pointer, since a
// copy of this struct would delete the set a second time.
struct OwnedSet
{
    explicit OwnedSet(NDataModelDataSet* set) : p(set) {}
    ~OwnedSet()
    {
        CVQMemoryManager::RemoveMemoryInfo(p);
        delete p;
    }
    NDataModelDataSet* p;
};

// A new project made from the sample template of the system-data folder.
class ProjectTablesTest : public ::testing::Test
{
protected:
    // The copy keeps the template unchanged whatever a test writes. Ids are initialised only once
    // the database is connected, so that new components are numbered after those it holds. A
    // failed assertion here makes gtest skip the test body.
    void SetUp() override
    {
        mvplatform::SetSysDataFolder(CString::FromUtf8(MV_SYSDATA_DIR));
        m_db = m_folder.File("project.vqdb");
        std::filesystem::copy_file(std::string(MV_SYSDATA_DIR) + "/sysdata/project.vqdb", m_db);
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, CString::FromUtf8(m_db)));
        CVqBimComIdOpr::InitMaxComId();
    }
    // Both managers outlive the fixture object, so releasing them keeps one test's connection and
    // pending changes away from the next.
    void TearDown() override
    {
        CSLComponentData::Release();
        CConnectManager::Release();
    }

    DataTestFolder m_folder;
    std::string m_db;
};

TEST_F(ProjectTablesTest, SampleTemplateIsARecognisableBuilding)
{
    EXPECT_TRUE(CConnectManager::Instance()->CkeckProjectIntegrity());
    OwnedSet floors(CProjectFloorOpr::GetSortDataSet());
    ASSERT_NE(floors.p, nullptr);
    ASSERT_EQ(floors.p->GetRowCount(), 8);
    EXPECT_EQ(CProjectFloorOpr::GetRowCount(), 8);
    // The order is not that of the numbers, as 0 comes before -1. The array counts from 0 and the
    // set from 1, hence row - 1.
    const wchar_t* names[] = {L"0", L"-1", L"1", L"2", L"3", L"4", L"5", L"屋面"};
    for (int row = 1; row <= 8; ++row)
    {
        EXPECT_EQ(floors.p->GetAsString(FloorField::lcmc, row), CString(names[row - 1]));
        EXPECT_FALSE(floors.p->GetAsString(FloorField::filename, row).IsEmpty());
    }
    EXPECT_GT(CProjectComponentsOpr::GetRowCount(), 30);
    CString templateId;
    EXPECT_TRUE(CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"TemplateID", templateId));
    EXPECT_EQ(templateId, CString(L"1"));
    EXPECT_FALSE(CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"NoSuchParm", templateId));
}

TEST_F(ProjectTablesTest, FloorLookups)
{
    int id = 0;
    EXPECT_TRUE(CAccessProject_FloorTable::GetFloorIdByFloorDwg(id, L"1f.DWG")) << "file names match without case";
    EXPECT_EQ(CProjectFloorOpr::GetFloorLCMC(id), CString(L"1"));
    EXPECT_EQ(CProjectFloorOpr::GetFloorDwgName(id), CString(L"1F.dwg"));
    EXPECT_FALSE(CProjectFloorOpr::IsUnderBaseFloor(id));
    EXPECT_FALSE(CAccessProject_FloorTable::GetFloorIdByFloorDwg(id, L"AllFloor.Dwg"));

    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdByFloorDwg(id, L"B1.dwg"));
    EXPECT_TRUE(CProjectFloorOpr::IsUnderBaseFloor(id));

    // No drawing is named, so the floor is stored but has no drawing name to give. With the
    // template's 8 floors it makes 9.
    CAccessProject_FloorTable::CFloorInfo noDrawing;
    noDrawing.lcmc = L"6";
    noDrawing.cs = 7;
    const int added = CAccessProject_FloorTable::InsertFloor(noDrawing);
    ASSERT_GT(added, 0);
    CString name;
    EXPECT_FALSE(CAccessProject_FloorTable::GetFloorDwgName(added, name)) << "a floor without a drawing";
    CUIntArray ids;
    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdAry(ids));
    EXPECT_EQ(ids.GetSize(), 9);
}

TEST_F(ProjectTablesTest, ComponentsInsertFindAndSaveBySet)
{
    int floor = 0;
    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdByFloorDwg(floor, L"2F.dwg"));
    int id = 0;
    ASSERT_TRUE(CAccessProject_ComponentsTable::InsertGJ(101, floor, L"KZ9", id));
    EXPECT_GT(id, 161) << "new ids follow the template's highest id";
    int found = 0;
    EXPECT_TRUE(CAccessProject_ComponentsTable::FindComponent_ComName(L"KZ9", 101, found, floor));
    EXPECT_EQ(found, id);
    EXPECT_FALSE(CAccessProject_ComponentsTable::FindComponent_ComName(L"KZ9", 102, found, floor));
    EXPECT_FALSE(CAccessProject_ComponentsTable::InsertGJ(101, floor, L"", id));

    // The set replaces what that floor and type held: one row renamed, one dropped, one added.
    OwnedSet columns(CAccessProject_ComponentsTable::GetDataSet(floor, 101));
    ASSERT_NE(columns.p, nullptr);
    ASSERT_EQ(columns.p->GetRowCount(), 3);
    columns.p->SetAsString(ComField::comname, 1, L"KZ1a");
    columns.p->DeleteRow(2);
    // After the deletion two rows are left, so this one is row 3. Its floor and type are set to
    // those passed to SaveDataSet, which refuses a row of another type.
    const int row = columns.p->InsertRow(0);
    columns.p->SetAsString(ComField::comname, row, L"KZ10");
    columns.p->SetAsInteger(ComField::floorid, row, floor);
    columns.p->SetAsInteger(ComField::comtype, row, 101);
    ASSERT_TRUE(CAccessProject_ComponentsTable::SaveDataSet(columns.p, floor, 101));

    OwnedSet stored(CAccessProject_ComponentsTable::GetDataSet(floor, 101));
    ASSERT_EQ(stored.p->GetRowCount(), 3);
    EXPECT_NE(stored.p->FindString(ComField::comname, L"KZ1a"), -1);
    EXPECT_NE(stored.p->FindString(ComField::comname, L"KZ10"), -1);
    EXPECT_EQ(stored.p->FindString(ComField::comname, L"KZ2"), -1);

    // A row of another type in the set is refused and nothing changes.
    stored.p->SetAsInteger(ComField::comtype, 1, 201);
    EXPECT_FALSE(CAccessProject_ComponentsTable::SaveDataSet(stored.p, floor, 101));
    // stored now holds the refused edit, so the check needs a fresh read.
    OwnedSet again(CAccessProject_ComponentsTable::GetDataSet(floor, 101));
    EXPECT_EQ(again.p->GetRowCount(), 3);
}

TEST_F(ProjectTablesTest, KcEntityAndProjectName)
{
    ASSERT_TRUE(CAccessProject_KcEntityTable::AddKcEntity(101, 1, L"2AF"));
    ASSERT_TRUE(CAccessProject_KcEntityTable::AddKcEntity(102, 1, L"2B0"));
    // The count is exact because the template's table starts empty.
    EXPECT_EQ(CAccessProject_KcEntityTable::GetRowCount(), 2);
    EXPECT_TRUE(CAccessProject_KcEntityTable::DeleteAllKcEntity());
    EXPECT_EQ(CAccessProject_KcEntityTable::GetRowCount(), 0);

    EXPECT_TRUE(CProjectInfoOpr::SetProjectName(L"综合楼"));
    EXPECT_EQ(CProjectInfoOpr::GetProjectName(), CString(L"综合楼"));
}

TEST_F(ProjectTablesTest, ComponentSaveWritesPendingParametersOnce)
{
    NDataModelDataSet parms;
    parms.AddField(L"parmname", NDataModelDataSet::kFieldText);
    parms.AddField(L"parmvalue", NDataModelDataSet::kFieldText);
    parms.AddField(L"DataType", NDataModelDataSet::kFieldInteger);
    const int row = parms.InsertRow(0);
    parms.SetAsString(L"parmname", row, L"b");
    parms.SetAsString(L"parmvalue", row, L"700");
    // This only queues the set; SaveProject writes it and clears the queue.
    ASSERT_TRUE(CSLComponentData::Instance()->SetComParmDataSet(104, parms));
    EXPECT_EQ(CSLComponentData::Instance()->SaveProject(), 1);
    EXPECT_EQ(CSLComponentData::Instance()->GetPendingCount(), 0);
    OwnedSet stored(CProjectComponentsOpr::GetVectorParmDataSet(104));
    // Exactly one row, so a set written twice, or added beside rows already there, fails here.
    ASSERT_EQ(stored.p->GetRowCount(), 1);
    EXPECT_EQ(stored.p->GetAsString(L"parmvalue", 1), CString(L"700"));

    CConnectManager::Instance()->DisConnectDataBase(0);
    EXPECT_EQ(CSLComponentData::Instance()->SaveProject(), 0) << "no project: nothing saved";
}

TEST_F(ProjectTablesTest, ComponentSaveFailsOnADatabaseThatRefusesWritesAndKeepsTheChanges)
{
    // The database refuses every write of a save, as a full disk or a read-only file would.
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
    ASSERT_NE(db, nullptr);
    // ABORT undoes only the failing statement and leaves the transaction open, so the save itself
    // has to roll back. Deletes are not refused: a save that removes the old parameters before
    // inserting the new ones gets that far, and the count taken below shows whether the rollback
    // brought them back.
    ASSERT_TRUE(db->ExecuteScript("CREATE TRIGGER refuse_parms BEFORE INSERT ON ComParms "
                                  "BEGIN SELECT RAISE(ABORT, 'read only'); END;"
                                  "CREATE TRIGGER refuse_codes BEFORE UPDATE ON ProjectCode "
                                  "BEGIN SELECT RAISE(ABORT, 'read only'); END;"
                                  "CREATE TRIGGER refuse_new_codes BEFORE INSERT ON ProjectCode "
                                  "BEGIN SELECT RAISE(ABORT, 'read only'); END;"));
    const std::int64_t storedBefore = db->QueryInt(L"SELECT count(*) FROM ComParms WHERE comid = 104");
    NDataModelDataSet parms;
    parms.AddField(L"parmname", NDataModelDataSet::kFieldText);
    parms.AddField(L"parmvalue", NDataModelDataSet::kFieldText);
    parms.AddField(L"DataType", NDataModelDataSet::kFieldInteger);
    parms.SetAsString(L"parmname", parms.InsertRow(0), L"b");
    ASSERT_TRUE(CSLComponentData::Instance()->SetComParmDataSet(104, parms));

    EXPECT_EQ(CSLComponentData::Instance()->SaveProject(), 0);
    EXPECT_EQ(CSLComponentData::Instance()->GetPendingCount(), 1) << "the unsaved change is kept for the next save";
    EXPECT_EQ(db->QueryInt(L"SELECT count(*) FROM ComParms WHERE comid = 104"), storedBefore)
        << "the old parameters were not deleted by the failed save";
    EXPECT_FALSE(db->InTransaction());
}

struct VersionCase
{
    const wchar_t* text;
    int expected;
};

// Every use of a component's parameter set frees the copy it reads and leaves no record of it in the
// memory tracker, whichever way the use ends.
struct ParmSetUseCase
{
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores and must
    // differ from the others.
    const char* name;
    void (*use)();
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ParmSetUseCase& c, std::ostream* out)
{
    *out << c.name;
}

// Takes the connected project from the fixture and only the parameter access from gtest;
// TestWithParam would bring in a second Test base.
class ParmSetUseTest : public ProjectTablesTest, public ::testing::WithParamInterface<ParmSetUseCase>
{
};

TEST_P(ParmSetUseTest, LeavesNothingInTheMemoryTracker)
{
    // The managers are made once and live on; only the sets count here.
    CSLComponentManager::Instance();
    CSLComponentData::Instance();
    // Counted after the managers exist, or whatever they register on creation would look like a
    // leak. Equality also catches a use that removes too many records, not just one that leaves
    // some behind.
    const std::size_t live = CVQMemoryManager::GetLiveCount();
    GetParam().use();
    EXPECT_EQ(CVQMemoryManager::GetLiveCount(), live) << CVQMemoryManager::ReportLeaks().ToUtf8();
}

// Far above the ids in the template, so lookups for it find nothing.
constexpr int kMissingComponent = 999999;

NDataModelDataSet OneParm(const wchar_t* name, const wchar_t* value)
{
    NDataModelDataSet rows;
    rows.AddField(L"parmname", NDataModelDataSet::kFieldText);
    rows.AddField(L"parmvalue", NDataModelDataSet::kFieldText);
    const int row = rows.InsertRow(0);
    rows.SetAsString(L"parmname", row, name);
    rows.SetAsString(L"parmvalue", row, value);
    return rows;
}

// Two uses work on component 104 and two on an id that does not exist, so both outcomes of the
// lookup are covered. The last argument names the cases, as in
// Uses/ParmSetUseTest.LeavesNothingInTheMemoryTracker/MergeIntoAComponent.
INSTANTIATE_TEST_SUITE_P(
    Uses, ParmSetUseTest,
    ::testing::Values(
        ParmSetUseCase{"MergeIntoAComponent",
                       [] { EXPECT_TRUE(CSLComponentData::Instance()->MergeParmValues(104, OneParm(L"b", L"700"))); }},
        ParmSetUseCase{"ChangeTheMarkOfAComponent", [] { CVectorChangeWithBz::ChangeVector(104, L"300*600"); }},
        ParmSetUseCase{"MarkOfAMissingComponent",
                       [] { EXPECT_TRUE(CPMUI_Context::GetVectorBz(kMissingComponent).IsEmpty()); }},
        ParmSetUseCase{"SteelOfAMissingComponent",
                       [] { EXPECT_EQ(CPMUI_Context::GetComponentGJSX(kMissingComponent), nullptr); }}),
    [](const ::testing::TestParamInfo<ParmSetUseCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectTablesTest, ConnectTransactionKeepsItsChangesUnlessRolledBack)
{
    struct Case
    {
        const char* name;
        bool rollback;
        bool commitFirst;
        bool kept;
    };
    const Case cases[] = {
        {"end of scope commits", false, false, true},
        {"explicit commit", false, true, true},
        {"rollback", true, false, false},
    };
    // Each case gets its own floor, 8, 7 and 6 in turn. A WB9 kept by an earlier case would
    // otherwise be found in the rollback case and make it fail.
    int floorId = 8;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int id = 0;
        {
            // The block ends the transaction before the lookup: in the first case it is the
            // destructor that commits.
            CProjectConnectTransaction transaction;
            ASSERT_TRUE(transaction.IsActive());
            ASSERT_TRUE(CAccessProject_ComponentsTable::InsertGJ(301, floorId, L"WB9", id));
            {
                // If this inner object committed when it ends, the rollback case could no longer
                // undo the insert.
                CProjectConnectTransaction inner;
                EXPECT_FALSE(inner.IsActive()) << "the outer transaction decides";
            }
            if (c.commitFirst) {
                EXPECT_TRUE(transaction.Commit());
            }
            if (c.rollback)
                transaction.Rollback();
        }
        int found = 0;
        EXPECT_EQ(CAccessProject_ComponentsTable::FindComponent_ComName(L"WB9", 301, found, floorId) != FALSE, c.kept);
        --floorId;
    }
}

TEST(UpdateInterfaceTest, VersionTextsDecideUpgradeCurrentOrRefusal)
{
    // The number before the point decides: 3 is current, 1 and 2 must be upgraded, 0 is too old
    // and 4 too new. Spaces around the text are ignored, but a trailing letter makes it unreadable
    // instead of being dropped. The last text is larger than a 32-bit integer can hold and must
    // not wrap into some valid version.
    const VersionCase cases[] = {
        {L"3.0", CUpdateInterface::kCurrent},     {L"3", CUpdateInterface::kCurrent},
        {L" 3.2 ", CUpdateInterface::kCurrent},   {L"2.0", CUpdateInterface::kMustUpgrade},
        {L"1.5", CUpdateInterface::kMustUpgrade}, {L"0.9", CUpdateInterface::kTooOld},
        {L"4.0", CUpdateInterface::kTooNew},      {L"", CUpdateInterface::kUnreadable},
        {L"error", CUpdateInterface::kUnreadable}, {L"3a", CUpdateInterface::kUnreadable},
        {L"99999999999", CUpdateInterface::kUnreadable},
    };
    for (const VersionCase& c : cases)
    {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(CUpdateInterface::CheckProjectVersion(c.text, L"\\p\\x.vqp", 0), c.expected);
    }
    // The shown form has the minor part, while the upgrade stores plain 3.
    EXPECT_EQ(CUpdateInterface::GetProjectShowVersion(), CString(L"3.0"));
}

TEST(UpdateTemplateTest, OldProjectGainsMissingTablesAndColumnsAndKeepsItsRows)
{
    mvplatform::SetSysDataFolder(CString::FromUtf8(MV_SYSDATA_DIR));
    DataTestFolder folder;
    const CString old = folder.Wide("project.vqdb");
    // An old project in small: one table with three columns and one row. The upgrade has to add
    // the other tables, and columns such as cg, without touching that row.
    ASSERT_TRUE(CConnectManager::CreateDataBase(
        old, "CREATE TABLE Floor (id INTEGER PRIMARY KEY, lcmc TEXT NOT NULL, filename TEXT NOT NULL DEFAULT '');"
             "INSERT INTO Floor (lcmc, filename) VALUES ('1', '1F.dwg');"));
    ASSERT_TRUE(CUpdate_Template::Update(old));

    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, old));
    EXPECT_TRUE(CConnectManager::Instance()->CkeckProjectIntegrity());
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
    EXPECT_EQ(db->QueryString(L"SELECT filename FROM Floor"), CString(L"1F.dwg"));
    EXPECT_EQ(db->QueryInt(L"SELECT cg FROM Floor"), 3000) << "an added column takes its default";
    // ProjectCode was not in the old file, so both the table and its version row come from the
    // upgrade.
    EXPECT_EQ(db->QueryString(L"SELECT parmvalue FROM ProjectCode WHERE parmname = 'ProjectVersion'"), CString(L"3"));
    // No fixture does this here; it has to happen before folder is destroyed at the end of the
    // test.
    CConnectManager::Release();

    EXPECT_FALSE(CUpdate_Template::Update(folder.Wide("missing.vqdb")));
}

// A save writes the public components only when one was set, and then keeps the project's own rows beside
// it: rows nobody read are never replaced by an empty list.
TEST_F(ProjectTablesTest, SavingPublicComponentsKeepsTheProjectsRows)
{
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
    ASSERT_TRUE(db->Execute(L"DELETE FROM PublicGJInfo"));
    ASSERT_TRUE(db->Execute(
        L"INSERT INTO PublicGJInfo (gjid, comtype, name, parms) VALUES (7, 101, ?, 'b=400')", {L"KZ-公共"}));
    // Reads the database anew at each call. The inner query orders the rows by gjid before they
    // are joined, so the expected text does not depend on storage order.
    const auto names = [db] {
        return db->QueryString(
            L"SELECT group_concat(name, '|') FROM (SELECT name FROM PublicGJInfo ORDER BY gjid)");
    };
    CPublicGJManager* manager = CPublicGJManager::Instance();
    // Nothing was set yet, so this save succeeds without touching the row.
    EXPECT_TRUE(manager->SavePublicGJInfo());
    EXPECT_EQ(names(), CString(L"KZ-公共"));

    manager->SetPublicGJ({8, 102, L"KL-公共", L"h=600"});
    EXPECT_TRUE(manager->SavePublicGJInfo());
    EXPECT_EQ(names(), CString(L"KZ-公共|KL-公共"));
    // TearDown does not release this manager, and the component set here would stay in it for
    // later tests.
    CPublicGJManager::Release();
}

} // namespace
