// Zip archives a user picks to unpack (a project archive, a recovery backup): the unpack writes nothing
// outside the folder it is given, whatever the entries are called.

#include "FuzzSupport.h"

#include "maker/zip/ZipFileManager.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    static const fs::path archive = mvfuzz::Scratch() / "input.zip";
    static const fs::path parent = mvfuzz::Scratch() / "unpacked";
    static const fs::path target = parent / "target";
    mvfuzz::WriteInput(archive, data, size);
    fs::create_directories(parent);

    CZipFileManager::ExtractZipFile(mvfuzz::Win(archive), mvfuzz::Win(target));

    // The scratch folder holds the archive, the parent and what is inside the target; an entry that
    // climbed out would have landed beside them.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mvfuzz::Scratch())) {
        const fs::path& path = entry.path();
        const fs::path relative = path.lexically_relative(target);
        const bool inside = !relative.empty() && *relative.begin() != "..";
        if (path != archive && path != parent && path != target && !inside)
            std::abort();
    }
    fs::remove_all(parent);
    return 0;
}
