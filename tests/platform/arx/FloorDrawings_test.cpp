// The floor drawings as the maker's floor code handles them: real drawing files opened as the host's
// documents, held in use while open, saved and closed.

#include "ArxFixture.h"

#include "maker/project/FloorDwg_Control.h"
#include "support/TempFolder.h"
#include "win32/Files.h"
#include "win32/Windows.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Works on real files in a temporary folder of its own. The folder is a member, so it is destroyed
// only after TearDown has closed the drawings that hold its files.
struct FloorDrawingsTest : mvtest::ArxTest
{
    // Saves a new default database under the given name and returns its full path. The file isn't
    // opened as a document, so nothing holds it afterwards. The check is an EXPECT because ASSERT
    // can't be used in a function that returns a value.
    CString MakeDrawing(const wchar_t* name)
    {
        const CString path = CString(folder.WinPath().c_str()) + L"\\" + name;
        AcDbDatabase db;
        EXPECT_EQ(db.saveAs(path), Acad::eOk);
        return path;
    }

    // Looks at the file on disk through a database of its own, not at an open document, so it
    // shows what was really saved. An unreadable file also gives false.
    static bool HasLayer(const CString& path, const wchar_t* layer)
    {
        // Built without default content, as a database must be before a drawing is read into it.
        AcDbDatabase db(false, true);
        if (db.readDwgFile(path, _SH_DENYNO) != Acad::eOk)
            return false;
        AcDbLayerTable* table = nullptr;
        db.getLayerTable(table, AcDb::kForRead);
        const bool has = table->has(layer);
        table->close();
        return has;
    }

    mvtest::TempFolder folder;
};

TEST_F(FloorDrawingsTest, AnOpenFloorDrawingIsInUseUntilItIsClosed)
{
    const CString floor1 = MakeDrawing(L"1F.dwg");
    ASSERT_EQ(acDocManager->appContextOpenDocument(floor1), Acad::eOk);
    EXPECT_FALSE(DeleteFile(floor1));
    // Read straight after the failed delete, before another call can replace the error code.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    AcDbDatabase writer(false, true);
    // Asks to share neither reading nor writing, which can't be granted while the document holds
    // the file.
    EXPECT_EQ(writer.readDwgFile(floor1, _SH_DENYRW), Acad::eFileSharingViolation);

    ASSERT_EQ(acDocManager->closeDocument(acDocManager->curDocument()), Acad::eOk);
    // Succeeds although the writer database is still alive, so its refused read must have kept no
    // hold on the file.
    EXPECT_TRUE(DeleteFile(floor1));
}

TEST_F(FloorDrawingsTest, ClosingTheOtherFloorsSavesThemAndKeepsTheChosenOneOpen)
{
    const CString floor1 = MakeDrawing(L"1F.dwg");
    const CString floor2 = MakeDrawing(L"2F.dwg");
    ASSERT_EQ(acDocManager->appContextOpenDocument(floor1), Acad::eOk);
    // The layer goes into the current drawing, so it has to be added before the second floor is
    // opened and becomes current.
    ASSERT_EQ(mvarx::AddLayer(L"墙"), Acad::eOk);
    ASSERT_EQ(acDocManager->appContextOpenDocument(floor2), Acad::eOk);
    ASSERT_EQ(acDocManager->documentCount(), 2);

    EXPECT_EQ(CFloorDwg_Control::CloseOtherDwgFile(floor2, 1, 0), 1);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(CString(acDocManager->curDocument()->fileName()).CompareNoCase(floor2), 0);
    // Checked before the delete below, which removes the file. That the delete succeeds shows the
    // closed floor is released, while the kept floor still refuses it.
    EXPECT_TRUE(HasLayer(floor1, L"墙"));
    EXPECT_TRUE(DeleteFile(floor1));
    EXPECT_FALSE(DeleteFile(floor2));
}

TEST_F(FloorDrawingsTest, AMissingOrBrokenFloorDrawingOpensNothing)
{
    const CString missing = CString(folder.WinPath().c_str()) + L"\\9F.dwg";
    EXPECT_EQ(acDocManager->appContextOpenDocument(missing), Acad::eFileNotFound);
    const CString broken = CString(folder.WinPath().c_str()) + L"\\broken.dwg";
    HANDLE file =
        CreateFileW(broken, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    // The 13 bytes are the text without its terminator.
    WriteFile(file, "not a drawing", 13, &written, nullptr);
    // Opened with no sharing, so the handle must be closed first, or the open below would meet a
    // sharing conflict instead of bad content.
    CloseHandle(file);
    EXPECT_EQ(acDocManager->appContextOpenDocument(broken), Acad::eFilerError);
    EXPECT_EQ(acDocManager->documentCount(), 0);
    EXPECT_TRUE(TranscriptHas(L"Cannot open"));
}

// Closing the other floors writes the drawings that changed, leaves the unchanged files as they are (the
// same file, not a copy of it) and writes an unchanged drawing again when its file has gone.
TEST_F(FloorDrawingsTest, ClosingTheOtherFloorsWritesOnlyWhatTheFilesLack)
{
    const CString changed = MakeDrawing(L"1F.dwg");
    const CString unchanged = MakeDrawing(L"2F.dwg");
    const CString lost = MakeDrawing(L"3F.dwg");
    const CString kept = MakeDrawing(L"4F.dwg");
    // The drawing opened last is the current one, which the layer goes into.
    for (const CString& path : {unchanged, lost, kept, changed})
        ASSERT_EQ(acDocManager->appContextOpenDocument(path), Acad::eOk);
    ASSERT_EQ(CString(acDocManager->curDocument()->fileName()).CompareNoCase(changed), 0);
    // Returns the inode number, or 0 if the file can't be read. Saving over a drawing puts a new
    // file in its place, so an equal number means the file wasn't replaced, which comparing
    // contents could not show.
    const auto identity = [](const CString& path) {
        struct stat st
        {
        };
        return ::stat(mvplatform::ToPosixPath(path).c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    ASSERT_EQ(mvarx::AddLayer(L"墙"), Acad::eOk);
    const ino_t unchangedBefore = identity(unchanged);
    const ino_t changedBefore = identity(changed);
    // Removed through the POSIX call, because DeleteFile refuses a file whose drawing is open.
    ASSERT_EQ(::unlink(mvplatform::ToPosixPath(lost).c_str()), 0);

    EXPECT_EQ(CFloorDwg_Control::CloseOtherDwgFile(kept, 1, 0), 1);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(identity(unchanged), unchangedBefore);
    EXPECT_NE(identity(changed), changedBefore);
    EXPECT_TRUE(HasLayer(changed, L"墙"));
    AcDbDatabase rewritten(false, true);
    // This drawing never changed. Its file can be read again only because the close noticed that
    // it was gone and wrote it.
    EXPECT_EQ(rewritten.readDwgFile(lost), Acad::eOk);
}

} // namespace
