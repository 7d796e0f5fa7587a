#include "maker/zip/ZipFileManager.h"

#include "base/Charset.h"
#include "maker/data/DataPath.h"
#include "win32/Files.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
CString g_lastError;

void Fail(const std::string& text)
{
    g_lastError = CString::FromUtf8(text);
}

std::string StripTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Collects regular files (and folders, as entries ending in "/") below root, relative names. The
// archive being written and what unfinished writes left behind are not collected.
bool Collect(const std::string& root, const std::string& relative, bool recurse, const std::string& skip,
             std::vector<std::string>& files)
{
    const std::string dirPath = relative.empty() ? root : root + "/" + relative;
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir)
    {
        Fail("cannot read folder " + dirPath);
        return false;
    }
    bool ok = true;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || mvplatform::IsTempNameBeside(name))
            continue;
        const std::string rel = relative.empty() ? name : relative + "/" + name;
        const std::string full = root + "/" + rel;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
        {
            if (!recurse)
                continue;
            files.push_back(rel + "/");
            ok = Collect(root, rel, recurse, skip, files) && ok;
        }
        else if (S_ISREG(st.st_mode) && !SameFile(full, skip))
            files.push_back(rel);
    }
    ::closedir(dir);
    return ok;
}

bool MakeDirs(const std::string& path)
{
    std::string sofar;
    size_t start = 0;
    while (start <= path.size())
    {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(0, slash == std::string::npos ? path.size() : slash);
        if (!part.empty() && !IsDirectory(part) && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return IsDirectory(path);
}

// Writes one entry to its place in the unpacking folder, flushed to disk.
bool WriteEntry(zip_t* archive, zip_uint64_t index, const std::string& target)
{
    zip_file_t* in = zip_fopen_index(archive, index, 0);
    if (!in)
        return false;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    char buffer[65536];
    while (ok)
    {
        const zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        ok = ::write(fd, buffer, static_cast<size_t>(n)) == n;
    }
    // zip_fclose reports a CRC mismatch of the entry just read.
    ok = zip_fclose(in) == 0 && ok;
    if (fd >= 0)
    {
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
    }
    return ok;
}

void RemoveTree(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// The renames that put an unpacked archive into place, undone in reverse when one of them fails.
class Placement
{
public:
    explicit Placement(std::string replaced) : m_replaced(std::move(replaced)) {}

    // Moves everything below unpacked to the same names below root. Folders that root lacks arrive
    // whole; a file of the same name is first moved into the folder of replaced files.
    bool Place(const std::string& unpacked, const std::string& root)
    {
        std::error_code error;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(unpacked, error))
            names.push_back(entry.path().filename().string());
        if (error)
        {
            Fail("cannot read folder " + unpacked);
            return false;
        }
        for (const std::string& name : names)
        {
            const std::string from = unpacked + "/" + name;
            const std::string to = root + "/" + name;
            struct stat there {};
            if (::lstat(to.c_str(), &there) != 0)
            {
                if (!Move(from, to))
                    return false;
                continue;
            }
            const bool folder = IsDirectory(from);
            if (folder != S_ISDIR(there.st_mode))
            {
                Fail("a file and a folder share the name " + to);
                return false;
            }
            if (folder)
            {
                if (!Place(from, to))
                    return false;
                continue;
            }
            if (!S_ISREG(there.st_mode) || mvplatform::IsFileInUse(CString::FromUtf8(to)))
            {
                Fail("cannot replace " + to);
                return false;
            }
            if (!Move(to, m_replaced + "/" + std::to_string(m_moves.size())) || !Move(from, to))
                return false;
        }
        return true;
    }

    // Puts every moved entry back; false when one of them could not go back.
    bool Undo()
    {
        bool ok = true;
        for (auto move = m_moves.rbegin(); move != m_moves.rend(); ++move)
            ok = std::rename(move->second.c_str(), move->first.c_str()) == 0 && ok;
        m_moves.clear();
        return ok;
    }

private:
    bool Move(const std::string& from, const std::string& to)
    {
        if (std::rename(from.c_str(), to.c_str()) != 0)
        {
            Fail("cannot move " + from + " to " + to + ": " + std::strerror(errno));
            return false;
        }
        m_moves.emplace_back(from, to);
        return true;
    }

    std::string m_replaced;
    std::vector<std::pair<std::string, std::string>> m_moves;
};

// An entry's name in UTF-8. A name that is flagged as UTF-8 or reads as such is taken as it is; any other
// name that is not plain ASCII is in the writer's system code page, as Windows' own zip folders write
// them: Chinese Windows' ANSI text. libzip's guess would read such a name as the DOS code page 437.
std::string EntryName(zip_t* zip, zip_uint64_t index)
{
    const char* rawName = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
    const std::string raw = rawName ? rawName : "";
    const char* guessedName = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
    const std::string guessed = guessedName ? guessedName : "";
    if (guessed == raw)
        return raw;
    std::wstring wide;
    if (mvplatform::DecodeCharset(raw, mvplatform::kChineseAnsiCharset, wide) != mvplatform::CharsetResult::Ok)
        return guessed;
    return CString(std::move(wide)).ToUtf8();
}

// Unpacks every entry below the folder unpacked, which is made here.
bool Unpack(zip_t* zip, const std::vector<std::string>& names, const std::string& unpacked)
{
    if (::mkdir(unpacked.c_str(), 0755) != 0)
    {
        Fail("cannot create folder " + unpacked);
        return false;
    }
    for (size_t i = 0; i < names.size(); ++i)
    {
        const std::string& name = names[i];
        const std::string target = unpacked + "/" + name;
        const bool ok = name.back() == '/' ? MakeDirs(StripTrailingSlash(target))
                                           : MakeDirs(target.substr(0, target.rfind('/'))) &&
                                                 WriteEntry(zip, static_cast<zip_uint64_t>(i), target);
        if (!ok)
        {
            Fail("cannot extract " + name);
            return false;
        }
    }
    return true;
}

// Moves a complete unpacking into root: whole when root does not exist yet, else entry by entry, and
// then either every entry is in place or root is as it was.
bool PutInPlace(const std::string& unpacked, const std::string& root)
{
    struct stat st {};
    if (::lstat(root.c_str(), &st) != 0)
    {
        if (std::rename(unpacked.c_str(), root.c_str()) == 0)
            return true;
        Fail("cannot create folder " + root);
        return false;
    }
    if (!S_ISDIR(st.st_mode))
    {
        Fail("not a folder: " + root);
        return false;
    }
    const std::string replaced = mvplatform::TempPathBeside(root);
    if (::mkdir(replaced.c_str(), 0700) != 0)
    {
        Fail("cannot create folder " + replaced);
        return false;
    }
    Placement placement(replaced);
    if (placement.Place(unpacked, root))
    {
        RemoveTree(replaced);
        return true;
    }
    // Replaced files that could not go back stay in their folder rather than being deleted.
    if (placement.Undo())
        RemoveTree(replaced);
    return false;
}
} // namespace

bool CZipFileManager::IsSafeEntryName(const CString& name)
{
    std::string text = name.ToUtf8();
    for (char& c : text)
    {
        if (c == '\\')
            c = '/';
    }
    if (text.empty() || text[0] == '/')
        return false;
    if (text.size() >= 2 && text[1] == ':')
        return false;
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t slash = text.find('/', start);
        const std::string part = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..")
            return false;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return text.find('\0') == std::string::npos;
}

BOOL CZipFileManager::ZipFolder(const CString& archive, const CString& folder, int includeSubFolders)
{
    const std::string target = MakerData::ToPosixPath(archive);
    const std::string root = StripTrailingSlash(MakerData::ToPosixPath(folder));
    if (archive.IsEmpty() || !IsDirectory(root))
    {
        Fail("not a folder: " + root);
        return FALSE;
    }
    std::vector<std::string> files;
    if (!Collect(root, "", includeSubFolders != 0, target, files))
        return FALSE;
    const size_t slash = target.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirs(target.substr(0, slash)))
    {
        Fail("cannot create the folder of " + target);
        return FALSE;
    }
    // libzip writes its own temporary beside the name it is given, so that name is a short one.
    const std::string beside = mvplatform::TempPathBeside(target);
    int error = 0;
    zip_t* zip = zip_open(beside.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
    {
        Fail("cannot create " + beside);
        return FALSE;
    }
    bool ok = true;
    for (const std::string& rel : files)
    {
        if (rel.back() == '/')
        {
            ok = zip_dir_add(zip, rel.substr(0, rel.size() - 1).c_str(), ZIP_FL_ENC_UTF_8) >= 0;
        }
        else
        {
            zip_source_t* source = zip_source_file(zip, (root + "/" + rel).c_str(), 0, -1);
            ok = source && zip_file_add(zip, rel.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) >= 0;
            if (!ok && source)
                zip_source_free(source);
        }
        if (!ok)
        {
            Fail(std::string("cannot add ") + rel + ": " + zip_strerror(zip));
            break;
        }
    }
    if (ok && zip_close(zip) != 0)
    {
        Fail(std::string("cannot write ") + beside + ": " + zip_strerror(zip));
        ok = false;
    }
    if (!ok)
    {
        zip_discard(zip);
        std::remove(beside.c_str());
        return FALSE;
    }
    if (files.empty())
    {
        // libzip writes no file for an archive without entries; an empty folder still gives a valid zip.
        static const char emptyZip[22] = {'P', 'K', 5, 6};
        ok = mvplatform::WriteFileAtomically(beside, std::string(emptyZip, sizeof emptyZip));
    }
    // As on Windows, a file another program holds open is not replaced.
    if (ok && mvplatform::IsFileInUse(CString::FromUtf8(target)))
    {
        Fail("the archive is in use: " + target);
        std::remove(beside.c_str());
        return FALSE;
    }
    if (!ok || !MakerData::FlushFile(beside) || std::rename(beside.c_str(), target.c_str()) != 0)
    {
        Fail("cannot move the archive into place: " + target);
        std::remove(beside.c_str());
        return FALSE;
    }
    return TRUE;
}

BOOL CZipFileManager::ExtractZipFile(const CString& archive, const CString& folder)
{
    const std::string source = MakerData::ToPosixPath(archive);
    const std::string root = StripTrailingSlash(MakerData::ToPosixPath(folder));
    int error = 0;
    zip_t* zip = zip_open(source.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip)
    {
        zip_error_t detail;
        zip_error_init_with_code(&detail, error);
        Fail("cannot open archive " + source + ": " + zip_error_strerror(&detail));
        zip_error_fini(&detail);
        return FALSE;
    }
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        const std::string name = EntryName(zip, static_cast<zip_uint64_t>(i));
        if (!IsSafeEntryName(CString::FromUtf8(name)))
        {
            Fail("refused entry leaving the folder: " + name);
            zip_discard(zip);
            return FALSE;
        }
        std::string normal = name;
        for (char& c : normal)
        {
            if (c == '\\')
                c = '/';
        }
        names.push_back(normal);
    }
    const size_t slash = root.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirs(root.substr(0, slash)))
    {
        Fail("cannot create the folder of " + root);
        zip_discard(zip);
        return FALSE;
    }
    // Unpacked beside the folder first, so that a failure part-way leaves the folder as it was.
    const std::string unpacked = mvplatform::TempPathBeside(root);
    const bool ok = Unpack(zip, names, unpacked) && PutInPlace(unpacked, root);
    zip_discard(zip);
    RemoveTree(unpacked);
    return ok ? TRUE : FALSE;
}

CString CZipFileManager::GetLastError()
{
    return g_lastError;
}
