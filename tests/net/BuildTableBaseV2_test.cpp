// The report table base: its handles, and a builder on the report database of an open project.

#include "net/BuildTableBaseV2.h"

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include "maker/data/ConnectManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// One row of the round trip. The same four parts go into both builders and must come back
// unchanged from the splitter.
struct HandleCase
{
    const char* name;
    const wchar_t* floor;
    const wchar_t* comType;
    const wchar_t* part3;
    const wchar_t* components;
};

class HandleRoundTrip : public testing::TestWithParam<HandleCase>
{};

TEST_P(HandleRoundTrip, BothFormsSplitBackIntoTheirFirstFourParts)
{
    const HandleCase& c = GetParam();
    // The second form carries a fifth part, "5th". The splitter has no out for it, so the four
    // outs must be the same whichever form was split.
    for (const CString& handle : {CBuildTableBaseV2::BuildHandle(c.floor, c.comType, c.part3, c.components),
                                  CBuildTableBaseV2::BuildHandleV2(c.floor, c.comType, c.part3, c.components, L"5th")}) {
        // The outs start as "-", which no case expects. An out that the splitter left alone would
        // therefore show up even where the expected part is empty.
        CString floor = L"-", comType = L"-", part3 = L"-", components = L"-";
        CBuildTableBaseV2::SplitHandle(handle, floor, comType, part3, components);
        EXPECT_EQ(floor, CString(c.floor)) << handle.ToUtf8();
        EXPECT_EQ(comType, CString(c.comType)) << handle.ToUtf8();
        EXPECT_EQ(part3, CString(c.part3)) << handle.ToUtf8();
        EXPECT_EQ(components, CString(c.components)) << handle.ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Handles, HandleRoundTrip,
    testing::Values(HandleCase{"plain", L"3", L"200", L"KZ1", L"5;6;7"},
                    HandleCase{"name holding the separator", L"3", L"200", L"KZ##1", L"5"},
                    HandleCase{"name ending in a hash", L"3", L"200", L"KZ#", L"5"},
                    HandleCase{"name with a backslash", L"1", L"101", L"A\\B#", L"9"},
                    HandleCase{"empty parts", L"2", L"", L"", L""},
                    HandleCase{"chinese name", L"1", L"101", L"框架柱", L"1;2"}),
    mvtest::CaseName());

// Pins the exact text of a handle, which the round trip alone would not: a change made to builder
// and splitter alike would still pass there. The parts are joined by "##", while the ";" inside
// the component list stays as it is.
TEST(ReportHandle, PartsWithoutSeparatorsAreJoinedAsTheyAre)
{
    EXPECT_EQ(CBuildTableBaseV2::BuildHandle(L"3", L"200", L"KZ1", L"5;6"), CString(L"3##200##KZ1##5;6"));
    EXPECT_EQ(CBuildTableBaseV2::BuildHandleV2(L"3", L"200", L"KZ1", L"5;6", L"x"), CString(L"3##200##KZ1##5;6##x"));
}

// The two spellings, "ERROR" and "Error", must both be caught, and the whole handle is then empty
// rather than one with an odd floor in it.
TEST(ReportHandle, AnErrorFloorGivesNoHandleInAnyCase)
{
    EXPECT_EQ(CBuildTableBaseV2::BuildHandle(L"ERROR", L"200", L"a", L"1"), CString());
    EXPECT_EQ(CBuildTableBaseV2::BuildHandleV2(L"Error", L"200", L"a", L"1", L"b"), CString());
}

// Four and five parts are the counts that split. These handles have fewer than four, or six, and
// must not write even the parts they do have.
TEST(ReportHandle, HandlesOfOtherPartCountsLeaveTheOutsAlone)
{
    for (const wchar_t* handle : {L"", L"3", L"3##200##a", L"1##2##3##4##5##6"}) {
        CString floor = L"f", comType = L"t", part3 = L"p", components = L"c";
        CBuildTableBaseV2::SplitHandle(handle, floor, comType, part3, components);
        // The four start letters are joined and compared in one go: "ftpc" comes out only if none
        // of the outs was changed.
        EXPECT_EQ(floor + comType + part3 + components, CString(L"ftpc")) << CString(handle).ToUtf8();
    }
}

// A builder of one table, counting its rows into the report database, failing on request half way.
class CountBuilder : public CBuildTableBaseV2
{
public:
    bool m_bFailHalfWay = false;
    bool m_bNeed = true;

    using CBuildTableBaseV2::GetReportDbPath;

protected:
    // Opens the report database itself and works in one transaction. When the failure is asked
    // for, the exception leaves after the first row and before Commit, so the table and its row
    // are still uncommitted as db is destroyed.
    void BuildTables() override
    {
        CReportDBBase db(GetReportDbPath());
        db.BeginTrans();
        db.GetConnect()->Execute(L"CREATE TABLE Lines (n INTEGER)");
        db.GetConnect()->Execute(L"INSERT INTO Lines VALUES (1)");
        if (m_bFailHalfWay)
            throw std::runtime_error("builder failed");
        db.GetConnect()->Execute(L"INSERT INTO Lines VALUES (2)");
        db.Commit();
    }
    // IF EXISTS lets the drop run on a new database, where there is no table yet.
    void DropTablesIn(CReportDBBase& db) override { db.GetConnect()->Execute(L"DROP TABLE IF EXISTS Lines"); }
    // A missing table asks for a build even when m_bNeed is false, so clearing the flag only
    // matters once a build has succeeded.
    BOOL IsNeedBuildTablesIn(CReportDBBase& db) override
    {
        return m_bNeed || !db.GetConnect()->HasTable(L"Lines") ? TRUE : FALSE;
    }
};

class ReportBuild : public testing::Test
{
protected:
    // The report path is derived from the project connected in slot 0, so the project must be made
    // and connected before a builder is asked for its path.
    ReportBuild()
    {
        const CString project = CString(m_folder.WinPath().c_str()) + L"\\demo.vqdb";
        EXPECT_TRUE(CConnectManager::CreateDataBase(project, "CREATE TABLE Floor (id INTEGER);"));
        EXPECT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, project));
    }
    // The body runs before m_folder is destroyed, so the connections are closed before their
    // folder goes. The cloud switch is static and would otherwise carry over into the next test.
    ~ReportBuild() override
    {
        CConnectManager::Release();
        CBuildTableBaseV2::m_bBuildCloudReport = 0;
    }
    // Reads through a connection of its own, so it sees only what was committed. The result is -1
    // when the query fails, as it does without the table; an empty table would give 0.
    std::int64_t Rows(const char* file)
    {
        CReportDBBase db(CString(m_folder.WinPath().c_str()) + L"\\" + CString::FromUtf8(file));
        return db.GetConnect()->QueryInt(L"SELECT count(*) FROM Lines", {}, -1);
    }

    mvtest::TempFolder m_folder;
};

// The second build must replace the rows of the first: two rows are expected after both, where
// adding to the old table would give four.
TEST_F(ReportBuild, TheReportDatabaseLiesBesideTheProjectAndIsMadeWhenMissing)
{
    CountBuilder builder;
    EXPECT_EQ(builder.GetReportDbPath(), CString(m_folder.WinPath().c_str()) + L"\\report.vqdb");
    builder.Build();
    builder.Build();
    EXPECT_EQ(Rows("report.vqdb"), 2);
}

TEST_F(ReportBuild, TheCloudSwitchChoosesTheCloudReportDatabase)
{
    CBuildTableBaseV2::m_bBuildCloudReport = 1;
    CountBuilder builder;
    builder.Build();
    EXPECT_EQ(Rows("report_cloud.vqdb"), 2);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "report.vqdb"));
}

// Build must swallow the exception. The count of -1 shows that the table itself is gone, not just
// its second row: a table left with the first row would give 1.
TEST_F(ReportBuild, ABuilderThatThrowsLeavesNoHalfBuiltTable)
{
    CountBuilder builder;
    builder.m_bFailHalfWay = true;
    EXPECT_NO_THROW(builder.Build());
    EXPECT_EQ(Rows("report.vqdb"), -1);
}

// The failure is switched on for the second call, so a build that ran in spite of m_bNeed being
// false would not leave the two rows of the first one.
TEST_F(ReportBuild, TablesThatNeedNoBuildAreKept)
{
    CountBuilder builder;
    builder.Build();
    builder.m_bNeed = false;
    builder.m_bFailHalfWay = true;
    builder.Build();
    EXPECT_EQ(Rows("report.vqdb"), 2);
}

} // namespace
