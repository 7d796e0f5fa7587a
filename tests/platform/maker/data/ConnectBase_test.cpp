#include "maker/data/ConnectBase.h"
#include "maker/data/NDataModelDataSet.h"
#include "win32/StagingFolder.h"

#include "DataTestFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// A connection keeps the statements it ran and runs them again; these are the ways a kept statement
// could answer for a database that is no longer the one it was made for, or hold on to one.
class ConnectBaseTest : public ::testing::Test
{
protected:
    CString NewDb(const std::string& name, int value)
    {
        const CString path = m_folder.Wide(name);
        CConnectBase db(path, CConnectBase::OpenMode::Create);
        EXPECT_TRUE(db.ExecuteScript("CREATE TABLE t (v INTEGER)"));
        EXPECT_TRUE(db.Execute(L"INSERT INTO t (v) VALUES (?)", {value}));
        return path;
    }

    // Whether this process still has the file open.
    static bool IsOpenHere(const std::string& file)
    {
        const auto wanted = std::filesystem::weakly_canonical(file);
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored))
        {
            std::error_code unreadable;
            if (std::filesystem::read_symlink(entry.path(), unreadable) == wanted)
                return true;
        }
        return false;
    }

    DataTestFolder m_folder;
};

TEST_F(ConnectBaseTest, ARepeatedStatementSeesTheTableAsItIsNow)
{
    CConnectBase db(NewDb("a.vqdb", 1));
    NDataModelDataSet before;
    ASSERT_TRUE(db.Query(before, L"SELECT * FROM t"));
    EXPECT_EQ(before.GetFieldCount(), 1);

    ASSERT_TRUE(db.Execute(L"ALTER TABLE t ADD COLUMN w TEXT DEFAULT 'x'"));
    NDataModelDataSet widened;
    ASSERT_TRUE(db.Query(widened, L"SELECT * FROM t"));
    ASSERT_EQ(widened.GetFieldCount(), 2);
    EXPECT_EQ(widened.GetAsString(L"w", 1), CString(L"x"));

    ASSERT_TRUE(db.ExecuteScript("DROP TABLE t; CREATE TABLE t (name TEXT); INSERT INTO t VALUES ('rebuilt');"));
    NDataModelDataSet rebuilt;
    ASSERT_TRUE(db.Query(rebuilt, L"SELECT * FROM t"));
    ASSERT_EQ(rebuilt.GetFieldCount(), 1);
    EXPECT_EQ(rebuilt.GetAsString(L"name", 1), CString(L"rebuilt"));

    ASSERT_TRUE(db.ExecuteScript("DROP TABLE t"));
    EXPECT_FALSE(db.Query(rebuilt, L"SELECT * FROM t")) << "a statement of a dropped table must fail, not answer";
}

// A database in a folder built aside is made durable by the folder's flush, so while the folder is
// staged its commits do not wait for the disk; a database beside the folder always waits, and so does
// the staged one once the folder is no longer staged.
struct StagedCase
{
    const char* name;
    const char* file;
    std::int64_t whileStaged; // PRAGMA synchronous: 0 off, 2 full
};

class ConnectBaseStagingTest : public ConnectBaseTest, public ::testing::WithParamInterface<StagedCase>
{
};

TEST_P(ConnectBaseStagingTest, CommitsWaitForTheDiskUnlessTheFolderIsStaged)
{
    std::filesystem::create_directories(m_folder.File("stage"));
    CConnectBase db(NewDb(GetParam().file, 1));
    EXPECT_EQ(db.QueryInt(L"PRAGMA synchronous"), 2);
    {
        const mvplatform::StagingFolder stage(m_folder.Wide("stage"));
        EXPECT_TRUE(db.Execute(L"INSERT INTO t (v) VALUES (?)", {2}));
        EXPECT_EQ(db.QueryInt(L"PRAGMA synchronous"), GetParam().whileStaged);
    }
    EXPECT_TRUE(db.Execute(L"INSERT INTO t (v) VALUES (?)", {3}));
    EXPECT_EQ(db.QueryInt(L"PRAGMA synchronous"), 2);
    EXPECT_EQ(db.QueryInt(L"SELECT count(*) FROM t"), 3);
}

INSTANTIATE_TEST_SUITE_P(Folders, ConnectBaseStagingTest,
                         ::testing::Values(StagedCase{"InTheStagedFolder", "stage/a.vqdb", 0},
                                           StagedCase{"BesideIt", "a.vqdb", 2}),
                         mvtest::CaseName{});

TEST_F(ConnectBaseTest, AStatementOfAnAttachedDatabaseFollowsWhatIsAttachedUnderItsName)
{
    const CString first = NewDb("first.vqdb", 1);
    const CString second = NewDb("second.vqdb", 2);
    CConnectBase db(NewDb("main.vqdb", 0));
    ASSERT_TRUE(db.Execute(L"ATTACH DATABASE ? AS other", {first}));
    EXPECT_EQ(db.QueryInt(L"SELECT v FROM other.t", {}, -1), 1);
    // The kept statement of the attached database must not keep it from being detached.
    ASSERT_TRUE(db.Execute(L"DETACH DATABASE other")) << db.GetLastError().ToUtf8();
    EXPECT_EQ(db.QueryInt(L"SELECT v FROM other.t", {}, -1), -1) << "nothing is attached under the name";
    ASSERT_TRUE(db.Execute(L"ATTACH DATABASE ? AS other", {second}));
    EXPECT_EQ(db.QueryInt(L"SELECT v FROM other.t", {}, -1), 2);
    ASSERT_TRUE(db.Execute(L"DETACH DATABASE other"));
}

TEST_F(ConnectBaseTest, AStatementThatFailedIsUsableAgainAndHoldsNoLock)
{
    const CString path = NewDb("a.vqdb", 1);
    CConnectBase db(path);
    CConnectBase other(path);
    ASSERT_TRUE(db.Execute(L"INSERT INTO t (v) VALUES (?)", {static_cast<std::int64_t>(INT64_MIN)}));
    // abs() of the smallest integer overflows on the second row, after the first was read.
    NDataModelDataSet rows;
    EXPECT_FALSE(db.Query(rows, L"SELECT abs(v) FROM t ORDER BY rowid"));
    EXPECT_TRUE(other.Execute(L"DELETE FROM t WHERE v < 0")) << "the failed query still holds the database";
    NDataModelDataSet again;
    ASSERT_TRUE(db.Query(again, L"SELECT abs(v) FROM t ORDER BY rowid"));
    EXPECT_EQ(again.GetRowCount(), 1);

    EXPECT_FALSE(db.Execute(L"INSERT INTO t (v) VALUES (?)", {})) << "a missing value is an error";
    ASSERT_TRUE(db.Execute(L"INSERT INTO t (v) VALUES (?)", {5}));
    EXPECT_EQ(db.QueryInt(L"SELECT max(v) FROM t"), 5);
}

TEST_F(ConnectBaseTest, AClosedConnectionLeavesNothingOfItsFileOpen)
{
    const CString path = NewDb("a.vqdb", 1);
    {
        CConnectBase db(path);
        EXPECT_EQ(db.QueryInt(L"SELECT v FROM t"), 1);
        ASSERT_TRUE(db.Execute(L"UPDATE t SET v = ?", {2}));
        EXPECT_TRUE(IsOpenHere(path.ToUtf8()));
    }
    EXPECT_FALSE(IsOpenHere(path.ToUtf8()));
}

// What was read at a change stamp is kept while the stamp stays, so every way the database can differ
// afterwards must give a new stamp, and only those.
struct StampCase
{
    const char* name;
    // Run before the stamp is taken.
    std::vector<const wchar_t*> before;
    // Run after it.
    std::vector<const wchar_t*> statements;
    bool stampChanges;
};

class ChangeStampTest : public ConnectBaseTest, public ::testing::WithParamInterface<StampCase>
{
};

TEST_P(ChangeStampTest, TheStampChangesExactlyWhenTheDatabaseMayHave)
{
    const StampCase& row = GetParam();
    CConnectBase db(NewDb("a.vqdb", 1));
    for (const wchar_t* sql : row.before)
        ASSERT_TRUE(db.Execute(sql)) << CString(sql).ToUtf8();
    const std::uint64_t stamp = db.GetChangeStamp();
    for (const wchar_t* sql : row.statements)
        db.Execute(sql);
    EXPECT_EQ(db.GetChangeStamp() != stamp, row.stampChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ChangeStampTest,
    ::testing::Values(StampCase{"a query", {}, {L"SELECT v FROM t"}, false},
                      StampCase{"an empty deferred transaction", {}, {L"BEGIN DEFERRED", L"COMMIT"}, false},
                      StampCase{"a transaction that only reads", {}, {L"BEGIN", L"SELECT v FROM t", L"COMMIT"}, false},
                      StampCase{"an insert", {}, {L"INSERT INTO t (v) VALUES (2)"}, true},
                      StampCase{"an update", {}, {L"UPDATE t SET v = 3"}, true},
                      StampCase{"a delete", {}, {L"DELETE FROM t"}, true},
                      StampCase{"a new table", {}, {L"CREATE TABLE u (w TEXT)"}, true},
                      StampCase{"a rollback of an insert read meanwhile",
                                {L"BEGIN", L"INSERT INTO t (v) VALUES (2)", L"SELECT v FROM t"},
                                {L"ROLLBACK"},
                                true},
                      StampCase{"a query that fails while it runs",
                                {L"INSERT INTO t (v) VALUES (-9223372036854775807 - 1)"},
                                {L"SELECT abs(v) FROM t"},
                                true},
                      StampCase{"a statement that cannot be made", {}, {L"SELECT v FROM missing"}, false}),
    mvtest::CaseName{});

TEST_F(ConnectBaseTest, AScriptAndAnotherConnectionToTheSameFileNeverShareAStamp)
{
    const CString path = NewDb("a.vqdb", 1);
    CConnectBase db(path);
    const std::uint64_t opened = db.GetChangeStamp();
    ASSERT_TRUE(db.ExecuteScript("INSERT INTO t (v) VALUES (2)"));
    EXPECT_NE(db.GetChangeStamp(), opened);
    CConnectBase other(path);
    EXPECT_NE(other.GetChangeStamp(), opened);
    EXPECT_NE(other.GetChangeStamp(), db.GetChangeStamp());
}

} // namespace
