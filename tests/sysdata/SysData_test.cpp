// The built system-data folder is what a user's installation holds: the files of sysdata/, its
// databases built from their SQL, and the companion programs; nothing of the build itself.

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

bool IsProgram(const fs::path& file)
{
    return file.extension() == ".exe" || file.extension() == ".dll";
}

TEST(SysDataFolder, HoldsOnlyTheSampleDataAndTheCompanionPrograms)
{
    const fs::path built = MV_SYSDATA_DIR;
    const fs::path source = fs::path(MV_SOURCE_DIR) / "sysdata";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const fs::path relative = entry.path().lexically_relative(built);
        fs::path sql = source / relative;
        sql += ".sql";
        EXPECT_TRUE(fs::exists(source / relative) || fs::exists(sql) || IsProgram(relative)) << relative;
    }
    EXPECT_GT(files, 0);
}

} // namespace
