/*
 * Checks how a StagingFolder changes flushing for the tree it names. While the object lives,
 * FlushPath accepts paths inside that tree without touching them, and one Flush on the object
 * covers the whole tree. Its destruction ends this, so scope decides the results in the first
 * test.
 */
#include "OsFixture.h"

#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/StagingFolder.h"

#include <filesystem>
#include <set>
#include <string>

namespace {

using mvtest::OsFixture;

class StagingFolderTest : public OsFixture
{
};

TEST_F(StagingFolderTest, OnlyItsOwnTreeWaitsAndOnlyWhileItLives)
{
    std::filesystem::create_directories(Posix("copy"));
    {
        const mvplatform::StagingFolder staging(Win("copy\\"));
        EXPECT_TRUE(mvplatform::IsStaged(Posix("copy")));
        EXPECT_TRUE(mvplatform::IsStaged(Posix("copy/a/b.dwg")));
        // The match is on whole path components: neither the longer name copy2 nor the shorter cop
        // belongs to copy.
        EXPECT_FALSE(mvplatform::IsStaged(Posix("copy2/b.dwg")));
        EXPECT_FALSE(mvplatform::IsStaged(Posix("cop")));
        EXPECT_FALSE(mvplatform::IsStaged(Dir().string()));
        // A path that waits for the folder's flush is not looked at; one outside is flushed at once.
        EXPECT_TRUE(mvplatform::FlushPath(Posix("copy/not-yet.dwg")));
        EXPECT_FALSE(mvplatform::FlushPath(Posix("elsewhere.dwg")));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    }
    // The same paths as above, now after the destructor: the missing file is looked at again and
    // reported.
    EXPECT_FALSE(mvplatform::IsStaged(Posix("copy/a/b.dwg")));
    EXPECT_FALSE(mvplatform::FlushPath(Posix("copy/not-yet.dwg")));
}

TEST_F(StagingFolderTest, WritesInTheTreeAreCompleteAndTheTreeFlushesAsAWhole)
{
    std::filesystem::create_directories(Posix("copy/Log"));
    const mvplatform::StagingFolder staging(Win("copy"));
    ASSERT_TRUE(mvplatform::WriteFileAtomically(Posix("copy/main.mvp"), "[Project]\r\nRunMode=0\r\n"));
    ASSERT_TRUE(mvplatform::WriteFileAtomically(Posix("copy/Log/VQCmd.log"), "line\n"));
    EXPECT_EQ(ReadBytes(Posix("copy/main.mvp")), "[Project]\r\nRunMode=0\r\n");
    // Comparing the full set of names also proves that the atomic writes leave no temporary files
    // behind.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Posix("copy")))
        names.insert(std::filesystem::relative(entry.path(), Posix("copy")).string());
    EXPECT_EQ(names, (std::set<std::string>{"Log", "Log/VQCmd.log", "main.mvp"}));
    EXPECT_TRUE(staging.Flush());

    std::filesystem::remove_all(Posix("copy"));
    // A vanished folder must make the flush fail, not pass as empty.
    EXPECT_FALSE(staging.Flush());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

} // namespace
