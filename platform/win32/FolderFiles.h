#pragma once
// The files of one folder, listed once, for many existence checks by name at the cost of one listing:
// a name is found as the file functions find it (the exact name, else the first in name order that
// equals it without regard to case) and counts when what it names is not a folder.

#include "base/String.h"

#include <string>
#include <unordered_map>

namespace mvplatform {

class FolderFiles
{
public:
    // Lists the folder; one that cannot be listed is asked about each name instead.
    explicit FolderFiles(const CString& folder);

    // Whether the folder holds a file, not a folder, of this plain name.
    bool Contains(const CString& name) const;
    // Notes a file this process has just written there under this name.
    void Add(const CString& name);

private:
    struct Entry
    {
        // The first in name order of the names with this case-folded form, and whether it is a file.
        std::string name;
        bool isFile = false;
        // Whether other names share the form; each of them is then in m_sharedByName.
        bool shared = false;
    };

    void Note(const std::string& name, bool isFile);

    CString m_folder;
    bool m_listed = false;
    std::unordered_map<std::wstring, Entry> m_byFoldedName;
    std::unordered_map<std::string, bool> m_sharedByName;
};

} // namespace mvplatform
