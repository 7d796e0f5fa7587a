/*
 * Exercises the project database manager against real SQLite files in a temporary folder:
 * connecting, slot handling, integrity checks, backups, database creation and query binding. The
 * manager is a process-wide singleton that holds one connection per numbered slot, and tests reach
 * a connection through its slot. Most tests first create a database file from the project schema,
 * then connect it, since creating a file does not connect it. The fixture releases the singleton
 * after each test, so no connection carries over into the next one.
 */
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"

#include "DataTestFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

class ConnectManagerTest : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so the connections are released while the
    // database files still exist; only then does m_folder delete them.
    void TearDown() override { CConnectManager::Release(); }

    // Creates the file but leaves it unconnected. CreateDataBase refuses an existing file, so a
    // test needing two databases must pass two names. The check is an EXPECT because ASSERT cannot
    // be used in a function that returns a value; on failure the path is still returned and the
    // caller's connect then fails.
    CString NewProjectDb(const std::string& name = "project.vqdb")
    {
        const CString path = m_folder.Wide(name);
        EXPECT_TRUE(CConnectManager::CreateDataBase(path, DataTestFolder::ProjectSchema().c_str()));
        return path;
    }

    CConnectManager* Manager() { return CConnectManager::Instance(); }
    DataTestFolder m_folder;
};

// One file that must be refused. The name serves both as the trace label and, with .vqdb added, as
// the file name, so it has to be unique within the table.
struct BadFileCase
{
    const char* name;
    std::string bytes;
};

TEST_F(ConnectManagerTest, ConnectsARealDatabaseAndRefusesEverythingElse)
{
    const CString good = NewProjectDb();
    EXPECT_TRUE(Manager()->ConnectDataBase(0, good));
    ASSERT_NE(Manager()->GetConnectCtrl(0), nullptr);

    // The cases go from no content to plausible content. The explicit length 16 keeps the
    // terminating zero byte of the SQLite header string; without it the string would stop at 15
    // bytes and the header would be incomplete.
    const BadFileCase cases[] = {
        {"empty", ""},
        {"text", "[Project]\nRunMode=1\n"},
        {"header only", std::string("SQLite format 3\0", 16)},
        {"garbage", std::string(8192, '\x5a')},
    };
    for (const BadFileCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string file = m_folder.File(std::string(c.name) + ".vqdb");
        DataTestFolder::Write(file, c.bytes);
        // Fills the slot again before each bad file. Without this the null check below would pass
        // from the second case on simply because the slot was already empty.
        ASSERT_TRUE(Manager()->ConnectDataBase(0, good));
        EXPECT_FALSE(Manager()->ConnectDataBase(0, CString::FromUtf8(file)));
        // A failed connect leaves the slot empty, not holding the previous database.
        EXPECT_EQ(Manager()->GetConnectCtrl(0), nullptr);
        EXPECT_EQ(DataTestFolder::Read(file), c.bytes) << "a refused file is left as it was";
    }
    EXPECT_FALSE(Manager()->ConnectDataBase(0, m_folder.Wide("missing.vqdb")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("missing.vqdb"))) << "connecting never creates a file";
    // The path of an existing folder is refused as well, so existence alone is not enough.
    EXPECT_FALSE(Manager()->ConnectDataBase(0, CString::FromUtf8(m_folder.Path())));
    EXPECT_FALSE(Manager()->ConnectDataBase(0, CString()));
}

TEST_F(ConnectManagerTest, SlotsAreIndependentAndBounded)
{
    const CString a = NewProjectDb("a.vqdb");
    const CString b = NewProjectDb("b.vqdb");
    EXPECT_TRUE(Manager()->ConnectDataBase(5, a));
    EXPECT_TRUE(Manager()->ConnectDataBase(6, b));
    EXPECT_EQ(Manager()->GetFilePath(5), a);
    EXPECT_EQ(Manager()->GetFilePath(6), b);
    EXPECT_EQ(Manager()->GetConnectCtrl(0), nullptr);

    // -1 lies just below the valid range, and kSlotCount is the first index past its end. For such
    // slots the calls report failure instead of touching a neighbouring connection.
    for (int slot : {-1, CConnectManager::kSlotCount, 1000})
    {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(Manager()->ConnectDataBase(slot, a));
        EXPECT_EQ(Manager()->GetConnectCtrl(slot), nullptr);
        EXPECT_FALSE(Manager()->DisConnectDataBase(slot));
    }

    EXPECT_TRUE(Manager()->DisConnectDataBase(5));
    EXPECT_EQ(Manager()->GetConnectCtrl(5), nullptr);
    EXPECT_NE(Manager()->GetConnectCtrl(6), nullptr);
    // Disconnecting is idempotent: true means the slot is empty afterwards, not that something was
    // closed. An index out of range returned false above, so the two cases stay distinguishable.
    EXPECT_TRUE(Manager()->DisConnectDataBase(5)) << "an empty slot is already disconnected";
}

TEST_F(ConnectManagerTest, FileDirIsTheFolderOfTheDatabaseInEitherSeparator)
{
    const CString path = NewProjectDb();
    CString windowsForm = path;
    // The test folder gives paths with forward slashes. Turning them all into backslashes checks
    // that the manager can open a file under the Windows spelling on this platform too.
    windowsForm.Replace(L'/', L'\\');
    ASSERT_TRUE(Manager()->ConnectDataBase(0, windowsForm));
    CString folder = CString::FromUtf8(m_folder.Path());
    folder.Replace(L'/', L'\\');
    EXPECT_EQ(Manager()->GetFileDir(0), folder);
    CString out;
    EXPECT_TRUE(Manager()->GetFileDir(out, 0));
    EXPECT_EQ(out, folder);
    // Slot 3 was never connected. The variable still holds the folder from the call before, so the
    // empty check below proves that a failed call clears its output.
    EXPECT_FALSE(Manager()->GetFileDir(out, 3));
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(ConnectManagerTest, IniPathBelongsToTheConnection)
{
    ASSERT_TRUE(Manager()->ConnectDataBase(0, NewProjectDb()));
    // The ini path is stored per slot and need not name an existing file; it is dropped together
    // with the connection.
    Manager()->SetIniPath(0, L"\\p\\proj.vqp");
    EXPECT_EQ(Manager()->GetIniPath(0), CString(L"\\p\\proj.vqp"));
    ASSERT_TRUE(Manager()->DisConnectDataBase(0));
    EXPECT_TRUE(Manager()->GetIniPath(0).IsEmpty());
}

// Each stage breaks one condition while the others hold: first no connection, then a missing
// table, then a missing column, and last damaged pages. Every stage after the drop uses a new
// database, so an earlier defect cannot cause a later refusal.
TEST_F(ConnectManagerTest, IntegrityNeedsASoundFileAndEveryProjectTable)
{
    EXPECT_FALSE(Manager()->CkeckProjectIntegrity()) << "nothing connected";
    const CString path = NewProjectDb();
    ASSERT_TRUE(Manager()->ConnectDataBase(0, path));
    EXPECT_TRUE(Manager()->CkeckProjectIntegrity());

    ASSERT_TRUE(Manager()->GetConnectCtrl(0)->Execute(L"DROP TABLE KcEntity"));
    EXPECT_FALSE(Manager()->CkeckProjectIntegrity()) << "a table is missing";

    // Connecting to an occupied slot replaces its connection, so no disconnect is needed first.
    // The pointer from GetConnectCtrl is fetched anew after the connect, because the former one
    // belonged to the replaced connection.
    ASSERT_TRUE(Manager()->ConnectDataBase(0, NewProjectDb("nofilename.vqdb")));
    ASSERT_TRUE(Manager()->GetConnectCtrl(0)->Execute(L"ALTER TABLE Floor DROP COLUMN filename"));
    EXPECT_FALSE(Manager()->CkeckProjectIntegrity()) << "the floor table lacks a column the floors are read by";

    // A database of the right shape whose pages are damaged.
    const CString damaged = NewProjectDb("damaged.vqdb");
    ASSERT_TRUE(Manager()->ConnectDataBase(0, damaged));
    CConnectBase* db = Manager()->GetConnectCtrl(0);
    ASSERT_TRUE(db->Execute(L"INSERT INTO Floor (id, lcmc) VALUES (1, '1')"));
    // One transaction around the 3000 inserts spares SQLite a commit to disk for every row. The
    // rows are there to make the file large enough to damage behind its first pages.
    ASSERT_TRUE(db->BeginTransaction());
    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(db->Execute(L"INSERT INTO Components (comname, floorid, comtype, bz) VALUES (?, 1, 101, ?)",
                                {CString(L"KZ"), CString(std::wstring(40, L'x'))}));
    ASSERT_TRUE(db->CommitTransaction());
    // The file is closed before its bytes are read and rewritten outside SQLite, so no open
    // connection works on it meanwhile.
    ASSERT_TRUE(Manager()->DisConnectDataBase(0));
    std::string bytes = DataTestFolder::Read(m_folder.File("damaged.vqdb"));
    ASSERT_GT(bytes.size(), 40000u);
    // Overwrites bytes 49152 to 57343 at most, which is two blocks of 4096, and leaves the header
    // at the start intact. The file therefore still looks like a database, and the damage shows
    // only when its pages are read.
    for (size_t i = 12 * 4096; i < 14 * 4096 && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    DataTestFolder::Write(m_folder.File("damaged.vqdb"), bytes);
    // Both outcomes are accepted: the connect may already refuse the damaged file, or it succeeds
    // and the integrity check has to find the damage.
    if (Manager()->ConnectDataBase(0, damaged)) {
        EXPECT_FALSE(Manager()->CkeckProjectIntegrity());
    }
}

TEST_F(ConnectManagerTest, BackupIsACompleteConnectableCopyWrittenAtomically)
{
    ASSERT_TRUE(Manager()->ConnectDataBase(0, NewProjectDb()));
    CConnectBase* db = Manager()->GetConnectCtrl(0);
    ASSERT_TRUE(db->Execute(L"INSERT INTO Floor (id, lcmc, filename) VALUES (1, '1', '1F.dwg'), (2, '2', '2F.dwg')"));

    const CString backup = m_folder.Wide("project.bak");
    // An older file under the backup name must be replaced, unlike in CreateDataBase, which
    // refuses to overwrite.
    DataTestFolder::Write(m_folder.File("project.bak"), "an older backup");
    EXPECT_TRUE(Manager()->BackUpDataBase(0, backup));
    // The exact listing also proves that no temporary file is left beside the backup.
    EXPECT_EQ(DataTestFolder::Names(m_folder.Path()), (std::vector<std::string>{"project.bak", "project.vqdb"}));

    ASSERT_TRUE(Manager()->ConnectDataBase(1, backup));
    // Reads the rows through a second slot while slot 0 stays connected, so the copy is shown to
    // hold the data and not just the schema.
    EXPECT_EQ(Manager()->GetConnectCtrl(1)->QueryInt(L"SELECT count(*) FROM Floor"), 2);
    Manager()->DisConnectDataBase(1);

    // The backup does not create missing folders; it fails and leaves nothing behind.
    EXPECT_FALSE(Manager()->BackUpDataBase(0, m_folder.Wide("no-such-folder/project.bak")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("no-such-folder")));
    EXPECT_FALSE(Manager()->BackUpDataBase(3, backup)) << "empty slot";
    EXPECT_FALSE(Manager()->BackUpDataBase(0, CString()));
}

TEST_F(ConnectManagerTest, OneBackupMarkPerConnection)
{
    const CString path = NewProjectDb();
    ASSERT_TRUE(Manager()->ConnectDataBase(0, path));
    EXPECT_FALSE(Manager()->GetConnectCtrl(0)->CheckHasBakDone());
    // The mark lives in the connection object, not in the database file: reconnecting the same
    // path below brings it back unset.
    Manager()->GetConnectCtrl(0)->HasBakDone();
    EXPECT_TRUE(Manager()->GetConnectCtrl(0)->CheckHasBakDone());
    ASSERT_TRUE(Manager()->ConnectDataBase(0, path));
    EXPECT_FALSE(Manager()->GetConnectCtrl(0)->CheckHasBakDone()) << "a new connection starts unmarked";
}

TEST_F(ConnectManagerTest, CreateNeverReplacesAFile)
{
    DataTestFolder::Write(m_folder.File("x.vqdb"), "keep me");
    EXPECT_FALSE(CConnectManager::CreateDataBase(m_folder.Wide("x.vqdb"), DataTestFolder::ProjectSchema().c_str()));
    EXPECT_EQ(DataTestFolder::Read(m_folder.File("x.vqdb")), "keep me");
    // The schema is broken SQL, so creation fails after the name has been accepted. The file must
    // be gone afterwards, or a retry under the same name would be refused as already existing.
    EXPECT_FALSE(CConnectManager::CreateDataBase(m_folder.Wide("y.vqdb"), "CREATE TABLE broken ("));
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("y.vqdb")));
}

TEST_F(ConnectManagerTest, CreateAndBackUpReachTheLongestNames)
{
    ASSERT_TRUE(Manager()->ConnectDataBase(0, NewProjectDb()));
    ASSERT_TRUE(Manager()->GetConnectCtrl(0)->Execute(L"INSERT INTO Floor (id, lcmc, filename) VALUES (1, '1', '1F.dwg')"));
    // At three UTF-8 bytes per Chinese character, 83 characters take 249 bytes, so the names come
    // to 254 bytes with .vqdb and 253 with .bak. Common Linux file systems allow 255 bytes, so a
    // temporary name formed by adding a longer suffix to the target would not fit.
    const std::string created = mvtest::ChineseName(83) + ".vqdb";
    const std::string backup = mvtest::ChineseName(83) + ".bak";
    EXPECT_TRUE(CConnectManager::CreateDataBase(m_folder.Wide(created), DataTestFolder::ProjectSchema().c_str()));
    EXPECT_TRUE(Manager()->BackUpDataBase(0, m_folder.Wide(backup)));
    ASSERT_TRUE(Manager()->ConnectDataBase(1, m_folder.Wide(backup)));
    EXPECT_EQ(Manager()->GetConnectCtrl(1)->QueryInt(L"SELECT count(*) FROM Floor"), 1);
    // The list is sorted by bytes: the ASCII name precedes the Chinese ones, and .bak precedes
    // .vqdb where the stems are equal.
    EXPECT_EQ(DataTestFolder::Names(m_folder.Path()), (std::vector<std::string>{"project.vqdb", backup, created}));
}

TEST_F(ConnectManagerTest, ValuesAreBoundNeverSpliced)
{
    ASSERT_TRUE(Manager()->ConnectDataBase(0, NewProjectDb()));
    CConnectBase* db = Manager()->GetConnectCtrl(0);
    // If this text were pasted into the statement, its quote would end the literal and the rest
    // would drop the table. Bound as a parameter, it is stored character for character.
    const CString hostile = L"x'); DROP TABLE Floor; --";
    ASSERT_TRUE(db->Execute(L"INSERT INTO Floor (lcmc) VALUES (?)", {hostile}));
    EXPECT_TRUE(db->HasTable(L"Floor"));
    EXPECT_EQ(db->QueryString(L"SELECT lcmc FROM Floor"), hostile);
    EXPECT_FALSE(db->Execute(L"INSERT INTO Floor (lcmc) VALUES (?)", {})) << "a missing value is an error";
    // Too many values are refused just like too few, so the count must match the placeholders
    // exactly. Neither failed insert leaves a row, which the count of 1 confirms.
    EXPECT_FALSE(db->Execute(L"INSERT INTO Floor (lcmc) VALUES (?)", {CString(L"a"), CString(L"b")}));
    EXPECT_EQ(db->QueryInt(L"SELECT count(*) FROM Floor"), 1);
}

TEST_F(ConnectManagerTest, QueryFillsTypedFieldsAndNumbersRowsFromOne)
{
    ASSERT_TRUE(Manager()->ConnectDataBase(0, NewProjectDb()));
    CConnectBase* db = Manager()->GetConnectCtrl(0);
    ASSERT_TRUE(db->Execute(L"INSERT INTO Floor (id, lcmc, cg, px) VALUES (7, '屋面', 3000.5, 2), (3, '1', 4200, 1)"));
    NDataModelDataSet rows;
    // Ordering by px reverses the insertion order: row 1 is id 3 with px 1, and row 2 is id 7 with
    // px 2. The checks below rely on this.
    ASSERT_TRUE(db->Query(rows, L"SELECT id, lcmc, cg FROM Floor ORDER BY px"));
    ASSERT_EQ(rows.GetRowCount(), 2);
    EXPECT_EQ(rows.GetFieldType(rows.GetFieldIndex(L"id")), NDataModelDataSet::kFieldInteger);
    // Row 1 holds the whole number 4200 in cg, yet the field must be a double, or the 3000.5 of
    // row 2 would lose its fraction.
    EXPECT_EQ(rows.GetFieldType(rows.GetFieldIndex(L"cg")), NDataModelDataSet::kFieldDouble);
    EXPECT_EQ(rows.GetAsInteger(L"id", 1), 3);
    EXPECT_EQ(rows.GetAsString(L"lcmc", 2), CString(L"屋面"));
    EXPECT_DOUBLE_EQ(rows.GetAsDouble(L"cg", 2), 3000.5);
    EXPECT_TRUE(rows.GetAsString(L"lcmc", 0).IsEmpty()) << "row 0 does not exist";
    EXPECT_FALSE(db->Query(rows, L"SELECT * FROM NoSuchTable"));
}

TEST_F(ConnectManagerTest, DisconnectRefusesToDropAnOpenTransaction)
{
    ASSERT_TRUE(Manager()->ConnectDataBase(0, NewProjectDb()));
    CConnectBase* db = Manager()->GetConnectCtrl(0);
    ASSERT_TRUE(db->BeginTransaction());
    // A refused disconnect leaves the connection usable: db is still valid here, and the rollback
    // runs through it before the second attempt succeeds.
    EXPECT_FALSE(Manager()->DisConnectDataBase(0));
    ASSERT_TRUE(db->RollbackTransaction());
    EXPECT_TRUE(Manager()->DisConnectDataBase(0));
}

} // namespace
