// CFile: modes, reading and writing, and the status of a file by name.

#include "mfc/Afx.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks file status, opening, reading, writing, line reading and folder search against real files
// in a temporary folder. Each test declares its folder first, so the folder outlives the file
// objects opened in it. Plain streams prepare most of the files, and the path goes through UTF-8
// on its way to the CString that the file classes take.
CString PathOf(const std::filesystem::path& path)
{
    return CString::FromUtf8(path.string());
}

TEST(CFileStatus, APlainFileIsArchiveWithItsSizeAndTime)
{
    mvtest::TempFolder folder;
    const auto path = folder.Path() / "VqSendDmp.exe";
    // The temporary stream closes at the end of this statement, so all five bytes are in the file
    // before its status is read.
    std::ofstream(path) << "12345";
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(PathOf(path), status));
    // Compares the whole attribute, so a further bit such as readOnly would fail.
    EXPECT_EQ(status.m_attribute, CFile::archive);
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_GT(status.m_mtime.GetTime(), 0);
}

TEST(CFileStatus, AFolderIsADirectoryAndAMissingFileFails)
{
    mvtest::TempFolder folder;
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(PathOf(folder.Path()), status));
    EXPECT_TRUE(status.m_attribute & CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(PathOf(folder.Path() / "missing.exe"), status));
}

TEST(CFileStatus, SetStatusMakesAFileReadOnlyAndBack)
{
    mvtest::TempFolder folder;
    const auto path = folder.Path() / "project.MDB";
    std::ofstream(path) << "x";
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(PathOf(path), status));
    status.m_attribute |= CFile::readOnly;
    CFile::SetStatus(PathOf(path), status);
    ASSERT_TRUE(CFile::GetStatus(PathOf(path), status));
    EXPECT_TRUE(status.m_attribute & CFile::readOnly);
    // The complement is computed as an int, hence the cast back to BYTE. Clearing the bit also
    // lets the file be deleted on Windows, which refuses that for read-only files.
    status.m_attribute &= static_cast<BYTE>(~CFile::readOnly);
    CFile::SetStatus(PathOf(path), status);
    ASSERT_TRUE(CFile::GetStatus(PathOf(path), status));
    EXPECT_FALSE(status.m_attribute & CFile::readOnly);
}

TEST(CFile, WritesReadsSeeksAndKeepsWhatNoTruncateFinds)
{
    mvtest::TempFolder folder;
    const CString path = PathOf(folder.Path() / "crash.txt");
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.Write("hello", 5);
        file.Close();
    }
    {
        // modeCreate alone would empty the existing file; modeNoTruncate keeps its five bytes.
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 5u);
        EXPECT_EQ(file.SeekToEnd(), 5u);
        file.Write(" world", 6);
        // The write leaves the position at 11, the end of the file, where a read would return
        // nothing.
        file.SeekToBegin();
        char buffer[16] = {};
        // Asks for 16 bytes and gets the 5 + 6 present. The zeroed buffer supplies the terminator
        // for the string comparison.
        EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 11u);
        EXPECT_STREQ(buffer, "hello world");
        EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);
        // Five back from the end at 11 is position 6, the start of "world".
        EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
    }
}

TEST(CFile, AFailedOpenSaysWhy)
{
    mvtest::TempFolder folder;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(PathOf(folder.Path() / "nothing.mdb"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    try {
        // The constructor has no error argument, so it reports the same failure by throwing.
        CFile thrown(PathOf(folder.Path() / "nothing.mdb"), CFile::modeRead);
        ADD_FAILURE() << "opening a missing file did not throw";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        wchar_t text[256];
        EXPECT_TRUE(e->GetErrorMessage(text, 256));
        // MFC exceptions are caught by pointer and must be released by the catcher; e is not valid
        // afterwards.
        e->Delete();
    }
}

TEST(CStdioFile, ReadsLinesOfEitherEnding)
{
    mvtest::TempFolder folder;
    const auto path = folder.Path() / "acad.mnu";
    // Binary mode keeps \r\n and \n as written. The byte order mark must not show up in the first
    // line, and the last line has no ending at all.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF第一\r\nsecond\nlast";
    CStdioFile file(PathOf(path), CFile::modeRead | CFile::shareDenyRead);
    CString line;
    std::vector<CString> lines;
    while (file.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<CString>{L"第一", L"second", L"last"}));
}

TEST(CFileFind, WalksAFolderWithWildcards)
{
    mvtest::TempFolder folder;
    for (const char* name : {"a.dwg", "b.DWG", "c.txt"})
        std::ofstream(folder.Path() / name) << "x";
    CFileFind find;
    std::vector<CString> names;
    BOOL more = find.FindFile(PathOf(folder.Path()) + L"/*.dwg");
    while (more) {
        // FindFile only starts the search. This call loads a match and tells whether another
        // follows, so the last name has to be taken even though the result is FALSE.
        more = find.FindNextFile();
        if (!find.IsDots())
            names.push_back(find.GetFileName());
    }
    // The pattern ignores case, but the names keep their own.
    EXPECT_EQ(names, (std::vector<CString>{L"a.dwg", L"b.DWG"}));
}

} // namespace
