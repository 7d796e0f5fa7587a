/*
 * Lists a folder once and then answers from memory whether it holds a file of a given name,
 * without regard to case. The constructor fills the maps through Note, Contains reads them, and
 * Add records a further file without touching the disk. If the folder cannot be opened, Contains
 * asks the file system each time.
 */
#include "win32/FolderFiles.h"

#include "base/Unicode.h"
#include "win32/Files.h"

#include <dirent.h>
#include <sys/stat.h>

namespace mvplatform {

namespace {

std::wstring Folded(std::wstring text)
{
    for (wchar_t& ch : text)
        ch = FoldCase(ch);
    return text;
}

// Whether an entry is not a folder; a link counts for what it leads to, a broken one for nothing.
bool IsFileEntry(const std::string& folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return false;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return true;
    // A link's own type does not tell its target's, and some file systems report none, so only
    // these entries cost a stat, which follows links.
    struct stat st
    {
    };
    return ::stat((folder + "/" + entry.d_name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

} // namespace

FolderFiles::FolderFiles(const CString& folder) : m_folder(folder)
{
    const std::string posix = ToPosixPath(folder);
    DIR* dir = ::opendir(posix.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            Note(name, IsFileEntry(posix, *entry));
    }
    ::closedir(dir);
    m_listed = true;
}

void FolderFiles::Note(const std::string& name, bool isFile)
{
    auto [it, added] = m_byFoldedName.try_emplace(Folded(Utf8ToWide(name)), Entry{name, isFile, false});
    if (added)
        return;
    Entry& first = it->second;
    // Names that differ only in case: each keeps its own answer, the key that of the first in name order.
    if (!first.shared) {
        m_sharedByName.insert_or_assign(first.name, first.isFile);
        first.shared = true;
    }
    m_sharedByName.insert_or_assign(name, isFile);
    // The result must not depend on readdir order: with a file "a.txt" and a folder "A.txt",
    // "A.txt" sorts first, so "A.TXT" finds no file.
    if (name < first.name) {
        first.name = name;
        first.isFile = isFile;
    }
}

bool FolderFiles::Contains(const CString& name) const
{
    if (name.IsEmpty())
        return false;
    // Without a listing the maps prove nothing, so names given to Add are not consulted here.
    if (!m_listed) {
        const DWORD attributes = GetFileAttributesW(m_folder + L"\\" + name);
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    const auto folded = m_byFoldedName.find(Folded(name.str()));
    if (folded == m_byFoldedName.end())
        return false;
    if (folded->second.shared) {
        const auto exact = m_sharedByName.find(name.ToUtf8());
        if (exact != m_sharedByName.end())
            return exact->second;
    }
    return folded->second.isFile;
}

void FolderFiles::Add(const CString& name)
{
    const std::string utf8 = name.ToUtf8();
    const auto folded = m_byFoldedName.find(Folded(name.str()));
    // Note would take the same spelling for a second name and mark the key shared.
    if (folded != m_byFoldedName.end() && !folded->second.shared && folded->second.name == utf8)
        folded->second.isFile = true;
    else
        Note(utf8, true);
}

} // namespace mvplatform
