// The diagnostic commands: the test blocks of VQTestAlloc and VQTestFree, the re-encoding of the system
// data's section drawings, and the dumps written under the host's C:\ folder.

#include "CoreFixture.h"

#include "core/DiagnosticCommands.h"
#include "support/CaseName.h"

#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/project/AccessSysData_VectorGraphTable.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// A command body prints into m_transcript here and has its prompts answered by m_driver, so a test
// queues its input before it runs the body and reads the transcript afterwards.
class DiagnosticCommandsTest : public CoreFolderTest
{
protected:
    void SetUp() override
    {
        CoreFolderTest::SetUp();
        mvarx::SetTranscriptWriter([this](const CString& text) { m_transcript += text.ToUtf8(); });
        m_scoped = std::make_unique<mvplatform::ScopedUiDriver>(m_driver);
    }
    void TearDown() override
    {
        // The blocks and the connections are held outside the fixture, so without these calls they
        // would still be there when the next test starts.
        ReleaseTestBlocks();
        m_scoped.reset();
        // The writer captured this, so it has to go before the fixture does; later output would
        // otherwise be appended to a destroyed string.
        mvarx::SetTranscriptWriter({});
        CConnectManager::Instance()->DisConnectAll();
        CoreFolderTest::TearDown();
    }
    // The drawing information of a section drawing of the system data as text.
    static std::u16string StoredInfo(int index)
    {
        const MvUniquePtr<NDataModelDataSet> rows(CAccessSysData_VectorGraphTable::GetDataSet());
        // A found row counts from 1, so the check that follows turns away both a failed search and
        // the -1 of a missing data set.
        const int row = rows ? rows->FindInteger(CSysVectorGraphTable::CFieldInfo::VectorIndex, index) : -1;
        if (row < 1)
            return u"(none)";
        const auto& bytes = rows->GetAsBlob(CSysVectorGraphTable::CFieldInfo::VectorInfo, row);
        std::u16string text;
        // The blob is UTF-16 with the low byte first: 0x74 0x00 becomes 't'. Testing i + 1 leaves
        // an empty blob unread and drops an odd last byte.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        return text;
    }

    std::string m_transcript;
    mvplatform::ScriptedUiDriver m_driver;
    std::unique_ptr<mvplatform::ScopedUiDriver> m_scoped;
};

struct AllocCase
{
    const char* name;
    const wchar_t* typed;
    int blocks;
};

class TestAllocTest : public DiagnosticCommandsTest, public ::testing::WithParamInterface<AllocCase>
{
};

TEST_P(TestAllocTest, KeepsTheBlocksAskedForAndPrintsOnlyWhenItAllocated)
{
    m_driver.ExpectInput(GetParam().typed);
    TestAllocBody();
    EXPECT_EQ(GetParam().blocks, GetTestBlockCount());
    // Both sides are truth values, so the message must appear when blocks were kept and must be
    // absent otherwise: for -3 the left side is 0 > 0, and finding the text would fail the case.
    EXPECT_EQ(GetParam().blocks > 0, m_transcript.find("开辟完成!") != std::string::npos) << m_transcript;
}

INSTANTIATE_TEST_SUITE_P(Counts, TestAllocTest,
                         ::testing::Values(AllocCase{"two", L"2", 2}, AllocCase{"zero", L"0", 0},
                                           AllocCase{"negative", L"-3", 0}, AllocCase{"no digits", L"many", 0}),
                         mvtest::CaseName{});

TEST_F(DiagnosticCommandsTest, TestFreeEmptiesTheListAndSaysSoEvenWhenItWasEmpty)
{
    TestFreeBody();
    EXPECT_NE(std::string::npos, m_transcript.find("释放完成!"));
    m_driver.ExpectInput(L"1");
    TestAllocBody();
    ASSERT_EQ(1, GetTestBlockCount());
    TestFreeBody();
    EXPECT_EQ(0, GetTestBlockCount());
}

// The reconnect test runs a million passes; Esc typed ahead stops it between two, the database connected
// again as it was.
TEST_F(DiagnosticCommandsTest, TheReconnectTestStopsAtEscWithTheDatabaseConnected)
{
    const CString database = SysData() + L"\\reconnect.vqdb";
    ASSERT_TRUE(CConnectManager::CreateDataBase(database, "create table t(a integer);"));
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, database));
    mvarx::QueueInput(L"\x1B");
    TestSaveProjectBody();
    // The body took the Esc from the queue, so it ended because of the key and left nothing for a
    // later prompt.
    EXPECT_FALSE(mvarx::HasQueuedInput());
    EXPECT_EQ(CConnectManager::Instance()->GetFilePath(0), database);
    EXPECT_NE(CConnectManager::Instance()->GetConnectCtrl(0), nullptr);
}

TEST_F(DiagnosticCommandsTest, TraceVectorInfoRewritesEachReadableDrawingAndLeavesTheOthers)
{
    UseSampleSysData();
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(2, SysData() + L"\\sysdata\\SysData.vqdb"));
    // The fourth drawing has no literal to compare with; it is read before the run and must be the
    // same after it.
    const std::u16string broken = StoredInfo(4);
    TraceVectorInfoBody();
    EXPECT_EQ(u"type=rect;b=300;h=500", StoredInfo(1));
    EXPECT_EQ(u"type=circle;d=600", StoredInfo(2));
    // Empty text still means a row that exists, since a missing one would read (none).
    EXPECT_EQ(u"", StoredInfo(3));
    EXPECT_EQ(broken, StoredInfo(4));
    // A second run finds nothing left to change.
    TraceVectorInfoBody();
    EXPECT_EQ(u"type=rect;b=300;h=500", StoredInfo(1));
}

TEST_F(DiagnosticCommandsTest, TheParameterDumpIsWrittenUnderTheHostsCFolderWithoutAComponent)
{
    TestComParmBody();
    const std::filesystem::path dump = HomePath() / "drive_c" / "Temp" / "TestComParm.html";
    std::ifstream in(dump);
    // A dump that was not written gives an empty page, so the search for the table fails for it
    // too.
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, page.find("<table")) << dump;
}

} // namespace
