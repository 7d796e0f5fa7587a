/*
 * Drives the global document manager through opening, activating, locking and closing drawings,
 * and checks what its reactors hear. The fixture hooks an event recorder to the manager for the
 * length of each test, so a test can compare the exact order of creation, activation and
 * destruction. Drawings to open are first saved to a temporary folder by a short-lived database.
 * Because the manager is shared between tests, tear-down closes what is left open and takes the
 * recorder off again. The busy and idle test reaches its watcher through globals, since a command
 * function takes no arguments.
 */
#include "arx/AcApDocManager.h"

#include "ArxFixture.h"
#include "mfc/AfxWin.h"
#include "support/TempFolder.h"
#include "win32/Files.h"

namespace {

// Keeps the events as text in the order they arrive. The title is copied at once, so the list
// stays readable after the document is destroyed.
struct DocEvents : AcApDocManagerReactor
{
    void documentCreated(AcApDocument* doc) override { events.push_back(L"created " + title(doc)); }
    void documentToBeDestroyed(AcApDocument* doc) override { events.push_back(L"destroying " + title(doc)); }
    void documentBecameCurrent(AcApDocument* doc) override { events.push_back(L"current " + title(doc)); }
    static std::wstring title(AcApDocument* doc) { return doc->docTitle(); }
    std::vector<std::wstring> events;
};

struct Quiescence : AcEdInputContextReactor
{
    void beginQuiescentState() override { idle = 1; }
    void endQuiescentState() override { idle = 0; }
    // Starts as idle because the watcher is hooked up while no command runs, and it only hears of
    // changes after that.
    int idle = 1;
};

// -1 is neither busy nor idle, so a command that never ran cannot pass for one that saw 0.
int g_seenIdle = -1;
// Must point at a live watcher while the command runs; the test sets it before and clears it
// before the watcher goes out of scope.
Quiescence* g_watching = nullptr;

void RecordsIdleState()
{
    g_seenIdle = g_watching->idle;
}

struct DocManagerTest : mvtest::ArxTest
{
    void SetUp() override
    {
        mvtest::ArxTest::SetUp();
        acDocManager->addReactor(&events);
    }
    void TearDown() override
    {
        // Closing comes before the recorder is removed, so it hears these closes too; removal has
        // to come before the fixture, which owns the recorder, is destroyed.
        acDocManager->closeAll();
        acDocManager->removeReactor(&events);
        mvtest::ArxTest::TearDown();
    }
    CString MakeDrawing(const char* name)
    {
        const CString path = CString::FromUtf8((folder.Path() / name).string());
        // The database ends with this function, so the file is not held when a test opens it.
        AcDbDatabase db;
        EXPECT_EQ(db.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
        return path;
    }
    DocEvents events;
    mvtest::TempFolder folder;
};

TEST_F(DocManagerTest, ResourceHandlesFormAStackThatAfxGetResourceHandleFollows)
{
    const HINSTANCE start = AfxGetResourceHandle();
    // These handles are only pushed and compared; no resource is loaded through them.
    const auto a = reinterpret_cast<HINSTANCE>(0x1000);
    const auto b = reinterpret_cast<HINSTANCE>(0x2000);
    acDocManager->pushResourceHandle(a);
    EXPECT_EQ(AfxGetResourceHandle(), a);
    {
        // The override pushes for the length of its scope: a and b make a depth of 2, and the end
        // of the block brings a back.
        CAcModuleResourceOverride inner(b);
        EXPECT_EQ(AfxGetResourceHandle(), b);
        EXPECT_EQ(acDocManager->resourceHandleDepth(), 2);
    }
    EXPECT_EQ(AfxGetResourceHandle(), a);
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), start);
    // A pop without a push changes nothing.
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), start);
    EXPECT_EQ(acDocManager->resourceHandleDepth(), 0);
}

TEST_F(DocManagerTest, OpeningAndClosingDrawingsKeepsCurrentAndWorkingDatabaseInStep)
{
    const CString first = MakeDrawing("first.dwg");
    const CString second = MakeDrawing("second.dwg");
    ASSERT_EQ(acDocManager->appContextOpenDocument(first), Acad::eOk);
    ASSERT_EQ(acDocManager->appContextOpenDocument(second), Acad::eOk);
    EXPECT_EQ(acDocManager->documentCount(), 2);
    AcApDocument* current = acDocManager->curDocument();
    ASSERT_NE(current, nullptr);
    EXPECT_STREQ(current->docTitle(), L"second.dwg");
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), current->database());
    EXPECT_EQ(acDocManager->mdiActiveDocument(), current);
    EXPECT_TRUE(mvplatform::IsFileInUse(first));

    // Opening one already open activates it.
    ASSERT_EQ(acDocManager->appContextOpenDocument(first), Acad::eOk);
    // The count stays at 2, so the second request for the same path made no second document.
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_STREQ(acDocManager->curDocument()->docTitle(), L"first.dwg");

    // The remaining document takes over as current, and the working database has to move with it.
    acDocManager->closeDocument(acDocManager->curDocument());
    EXPECT_FALSE(mvplatform::IsFileInUse(first));
    EXPECT_STREQ(acDocManager->curDocument()->docTitle(), L"second.dwg");
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), acDocManager->curDocument()->database());
    acDocManager->closeDocument(acDocManager->curDocument());
    EXPECT_EQ(acDocManager->curDocument(), nullptr);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);

    // Activating first.dwg again adds only a current event. On a close, the destroying event comes
    // before the next document becomes current, and closing the last one gives no current event at
    // all.
    EXPECT_EQ(events.events,
              (std::vector<std::wstring>{L"created first.dwg", L"current first.dwg", L"created second.dwg",
                                         L"current second.dwg", L"current first.dwg", L"destroying first.dwg",
                                         L"current second.dwg", L"destroying second.dwg"}));
}

TEST_F(DocManagerTest, ADrawingThatCannotBeOpenedIsReportedAndNoDocumentIsMade)
{
    EXPECT_EQ(acDocManager->appContextOpenDocument(CString::FromUtf8((folder.Path() / "none.dwg").string())),
              Acad::eFileNotFound);
    EXPECT_EQ(acDocManager->documentCount(), 0);
    EXPECT_TRUE(TranscriptHas(L"none.dwg\": the file does not exist."));
    EXPECT_TRUE(events.events.empty());
}

TEST_F(DocManagerTest, NewDrawingsAreNumberedAndLocksCount)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    AcApDocument* doc = acDocManager->curDocument();
    const std::wstring title = doc->docTitle();
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the number after it open.
    EXPECT_EQ(title.rfind(L"Drawing", 0), 0u);
    {
        // Without an argument the lock takes the current document. The count goes 1, then 2 with
        // the nested read lock, back to 1, and to 0 when the scope ends.
        AcAxDocLock lock;
        EXPECT_EQ(lock.lockStatus(), Acad::eOk);
        EXPECT_EQ(doc->lockCount(), 1);
        acDocManager->lockDocument(doc, AcAp::kRead);
        EXPECT_EQ(doc->lockCount(), 2);
        acDocManager->unlockDocument(doc);
    }
    EXPECT_EQ(doc->lockCount(), 0);
    // With the count at 0, one more unlock is refused instead of taking it below zero.
    EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
}

// Creating a project closes the drawing its start took a lock on: the lock's end leaves it alone.
TEST_F(DocManagerTest, ALockOnADocumentClosedMeanwhileEndsWithoutTouchingIt)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    AcApDocument* doc = acDocManager->curDocument();
    {
        AcAxDocLock lock;
        ASSERT_EQ(lock.lockStatus(), Acad::eOk);
        // From here on doc is only handed to the manager and not dereferenced. The lock object
        // outlives the document, and its destructor runs at the end of this block.
        ASSERT_EQ(acDocManager->closeDocument(doc), Acad::eOk);
        EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNoDocument);
        EXPECT_EQ(acDocManager->lockDocument(doc), Acad::eNoDocument);
    }
    EXPECT_EQ(acDocManager->documentCount(), 0);
}

TEST_F(DocManagerTest, ADocumentIsBusyWhileACommandRunsAndIdleAround)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    Quiescence watcher;
    g_watching = &watcher;
    AcEdInputPointManager* input = acDocManager->curDocument()->inputPointManager();
    ASSERT_EQ(input->addInputContextReactor(&watcher), Acad::eOk);
    EXPECT_EQ(input->addInputContextReactor(&watcher), Acad::eDuplicateKey);
    AddCommand(L"TDOC", L"TIDLE", &RecordsIdleState);
    mvarx::RunCommand(L"TIDLE");
    // The command saw 0 from inside, and the next line sees 1 once it has returned.
    EXPECT_EQ(g_seenIdle, 0);
    EXPECT_EQ(watcher.idle, 1);
    // The watcher is a local, so it has to be unhooked before the test returns.
    input->removeInputContextReactor(&watcher);
    g_watching = nullptr;
}

} // namespace
