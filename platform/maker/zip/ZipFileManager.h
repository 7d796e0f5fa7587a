#pragma once
// CZipFileManager: project folders to zip archives and back (libzip). Entry names are UTF-8 with "/"
// separators, relative to the folder.

#include "base/String.h"
#include "base/WinTypes.h"

class CZipFileManager
{
public:
    // Zips the folder's files into the archive; with includeSubFolders non-zero, sub-folders too.
    // The archive is written beside its final name and renamed into place, so a failure leaves an
    // existing archive of that name whole. The archive's folder is created when missing. The archive
    // itself is never zipped into itself.
    static BOOL ZipFolder(const CString& archive, const CString& folder, int includeSubFolders);
    // Extracts every entry into the folder (created when missing). Refuses, before writing anything, an
    // archive with an entry whose path would leave the folder (absolute, drive letter, "..") or a broken
    // archive. The archive is unpacked into a folder beside and moved in only when complete: files of the
    // same names are replaced, others kept, and a failure at any point leaves the folder as it was.
    static BOOL ExtractZipFile(const CString& archive, const CString& folder);
    // Whether an entry name stays inside the folder it is extracted into.
    static bool IsSafeEntryName(const CString& name);
    static CString GetLastError();
};
