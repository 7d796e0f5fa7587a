#pragma once
// A folder built aside and moved into place only when it is complete (a project copied for save-as).
// Until it is moved nobody relies on its files, so while a StagingFolder lives the writes into its tree
// (atomic writes, folder copies) skip their flush one by one, and Flush() makes the whole tree durable
// at once: every file, then every folder. Moving it into place and flushing the parent stays the
// caller's step. UI thread only.

#include "base/String.h"

#include <string>

namespace mvplatform {

class StagingFolder
{
public:
    explicit StagingFolder(const CString& folder);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Flushes every file and folder of the tree; false (last error set) when one could not be flushed.
    bool Flush() const;

private:
    std::string m_folder;
};

// Makes a file's data, or a folder's entries, durable; false (last error set) when it cannot. A path in
// a staging folder's tree waits for that folder's Flush and returns true at once.
bool FlushPath(const std::string& posixPath);
// Whether the path lies in the tree of a living staging folder.
bool IsStaged(const std::string& posixPath);
// Starts writing the data of a file written for a later flush to the disk, and returns without waiting:
// when the flush comes, the data of every file is on its way and the disk takes the whole tree in one go
// instead of one file after another.
void StartWriteBack(int fd);

} // namespace mvplatform
