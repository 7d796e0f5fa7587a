/*
 * Checks what the host itself supplies: its own commands, adding and finding entities, picking,
 * hovering and the frame's dock bars. Most tests open a drawing, type commands or call the host
 * directly, and then compare events, transcript text or the database's contents. Commands and
 * direct calls act on the current drawing, so a test has to open one before it adds anything.
 * Events gather in one shared list that the fixture empties before each test.
 */
#include "arx/ArxHost.h"

#include "ArxFixture.h"

#include "arx/HostWindows.h"
#include "mfc/Afx.h"
#include "mfc/MDIFrameWnd.h"

namespace {

std::vector<std::wstring> g_events;

struct RecordingReactor : AcEditorReactor
{
    void commandWillStart(const ACHAR* name) override { g_events.push_back(L"start " + std::wstring(name)); }
    void commandEnded(const ACHAR* name) override { g_events.push_back(L"end " + std::wstring(name)); }
    void commandCancelled(const ACHAR* name) override { g_events.push_back(L"cancel " + std::wstring(name)); }
    void commandFailed(const ACHAR* name) override { g_events.push_back(L"fail " + std::wstring(name)); }
};

// Records the changes of one document's state. A document turning busy is "end" and turning quiet
// is "begin", so one whole command gives "end" and then "begin".
struct QuietFlag : AcEdInputContextReactor
{
    void beginQuiescentState() override { events.push_back(L"begin"); }
    void endQuiescentState() override { events.push_back(L"end"); }
    std::vector<std::wstring> events;
};

// Shows where the cursor is and which entities it is over, joined by blanks.
struct EchoMonitor : AcEdInputPointMonitor
{
    Acad::ErrorStatus monitorInputPoint(bool& append, ACHAR*& text, AcApDocument*, bool computed,
                                        const AcGePoint3d& point,
                                        const AcArray<AcDbObjectId>& entities) override
    {
        tip = FormatString(L"%g,%g:%d", point.x, point.y, entities.length());
        append = true;
        // Hands out a pointer into the member string, which therefore has to outlive this call; a
        // local string would leave the pointer dangling.
        text = const_cast<ACHAR*>(tip.GetString());
        return Acad::eOk;
    }
    CString tip;
};

void OpensADrawing()
{
    // Makes another drawing current while the command is still running, so the command ends with a
    // different current document than it started with.
    acDocManager->appContextNewDocument(nullptr);
}

struct HostContentTest : mvtest::ArxTest
{
    void SetUp() override
    {
        mvtest::ArxTest::SetUp();
        g_events.clear();
        acedEditor->addReactor(&reactor);
        AddCommand(L"THC", L"TOPENS", &OpensADrawing);
    }
    void TearDown() override
    {
        acedEditor->removeReactor(&reactor);
        mvtest::ArxTest::TearDown();
    }
    // Opens an empty drawing and returns it as the current document. The check is an EXPECT
    // because the method returns a value.
    AcApDocument* NewDocument()
    {
        EXPECT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
        return acDocManager->curDocument();
    }
    RecordingReactor reactor;
};

TEST_F(HostContentTest, TheHostsOwnCommandsFireTheEditorsEventsToo)
{
    NewDocument();
    struct Case
    {
        const wchar_t* typed;
        const wchar_t* input;
        std::vector<std::wstring> events;
    };
    // A leading underscore is dropped from the reported name, and the host's own commands are
    // heard in capitals like registered ones. An Esc already queued cancels EXPLODE instead of
    // answering it.
    const Case cases[] = {
        {L"explode", L"1A\n", {L"start EXPLODE", L"end EXPLODE"}},
        {L"_PASTECLIP", L"0,0\n", {L"start PASTECLIP", L"end PASTECLIP"}},
        {L"EXPLODE", L"\x1B", {L"start EXPLODE", L"cancel EXPLODE"}},
        {L"_MVADDLAYER", L"墙\n", {L"start MVADDLAYER", L"end MVADDLAYER"}},
        {L"REGEN", L"", {L"start REGEN", L"end REGEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g_events.clear();
        mvarx::QueueInput(c.input);
        EXPECT_TRUE(mvarx::RunCommand(c.typed));
        EXPECT_EQ(g_events, c.events);
        // Each command must use up exactly its own input, or the rest would run into the next
        // case.
        EXPECT_FALSE(mvarx::HasQueuedInput());
    }
}

TEST_F(HostContentTest, EachDocumentIsBusyDuringACommandAndQuietAgainAfterIt)
{
    AcApDocument* first = NewDocument();
    QuietFlag firstFlag;
    first->inputPointManager()->addInputContextReactor(&firstFlag);
    mvarx::RunCommand(L"REGEN");
    EXPECT_EQ(firstFlag.events, (std::vector<std::wstring>{L"end", L"begin"}));

    // A command that opens another drawing leaves the first one quiet, not busy for ever.
    firstFlag.events.clear();
    mvarx::RunCommand(L"TOPENS");
    EXPECT_NE(acDocManager->curDocument(), first);
    EXPECT_EQ(firstFlag.events, (std::vector<std::wstring>{L"end", L"begin"}));
    // The flag is a local of this test, so it comes off the document before it goes out of scope.
    first->inputPointManager()->removeInputContextReactor(&firstFlag);
}

TEST_F(HostContentTest, ScriptedLayersAndLinesLandInTheCurrentDrawing)
{
    AcApDocument* doc = NewDocument();
    // Blanks act as Enter, so each line is a command followed by its answers. The last one gives a
    // good first point and a bad second one, so it must add nothing.
    mvarx::QueueInput(L"_MVADDLAYER 墙\n_MVADDLINE 0,0 100,0\n_MVADDLINE 1,2,3 oops\n");
    mvarx::RunQueuedInput();
    resbuf clayer;
    ASSERT_EQ(acedGetVar(L"CLAYER", &clayer), RTNORM);
    EXPECT_STREQ(clayer.resval.rstring, L"墙");
    // The string that acedGetVar returns belongs to the caller and has to be freed.
    acutDelString(clayer.resval.rstring);
    EXPECT_TRUE(TranscriptHas(L"Not a point: \"oops\""));

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, doc->database()->currentSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids = space->mvEntityIds();
    space->close();
    // Only the line from 0,0 to 100,0 may be there; the command that failed on "oops" left nothing
    // behind.
    ASSERT_EQ(ids.size(), 1u);
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, ids[0], AcDb::kForRead), Acad::eOk);
    // The layer added just before became the current one, and the new line took it over.
    EXPECT_STREQ(line->layerName(), L"墙");
    EXPECT_EQ(line->endPoint(), AcGePoint3d(100, 0, 0));
    line->close();
}

TEST_F(HostContentTest, ScriptedPolylinesAreClosedByCAndEndedByAnEmptyAnswer)
{
    NewDocument();
    // In the second command the blank ends the point 50,200 and the line feed is then an empty
    // answer, which finishes the polyline open. The third stops the same way after one point,
    // which is too few.
    mvarx::QueueInput(L"_MVADDPLINE 0,0 100,0 100,50 C\n_MVADDPLINE 0,200 50,200 \n_MVADDPLINE 5,5 \n"
                      L"_MVADDPLINE 0,0 oops\n");
    mvarx::RunQueuedInput();
    EXPECT_TRUE(TranscriptHas(L"A polyline needs two points."));
    EXPECT_TRUE(TranscriptHas(L"Not a point: \"oops\""));
    struct Case
    {
        AcGePoint3d at;
        int found;
    };
    // The closed one's last segment runs from 100,50 back to the start; the open one has none.
    const Case cases[] = {{{50, 25, 0}, 1}, {{100, 20, 0}, 1}, {{25, 200, 0}, 1}, {{0, 100, 0}, 0}};
    // The point 50,25 is halfway along the closing segment from 100,50 to 0,0, so it is found only
    // if "C" closed the shape. Nothing passes near 0,100.
    for (const Case& c : cases)
        EXPECT_EQ(mvarx::EntitiesAt(c.at).length(), c.found) << c.at.x << "," << c.at.y;
}

TEST_F(HostContentTest, APointPicksTheTopmostEntityDrawnThereAndNothingOnAHiddenLayer)
{
    AcApDocument* doc = NewDocument();
    AcDbObjectId bottom, top, hidden;
    ASSERT_EQ(mvarx::AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), &bottom), Acad::eOk);
    ASSERT_EQ(mvarx::AddLine(AcGePoint3d(50, -50, 0), AcGePoint3d(50, 50, 0), &top), Acad::eOk);
    // Each pass adds a layer, draws a line at y = 300 on it and then hides the layer, first by
    // turning it off and then by freezing it. Afterwards the variable holds the second pass's
    // line, on the frozen layer.
    for (const bool frozen : {false, true}) {
        const CString layer = frozen ? L"冻结" : L"关闭";
        ASSERT_EQ(mvarx::AddLayer(layer), Acad::eOk);
        ASSERT_EQ(mvarx::AddLine(AcGePoint3d(0, 300, 0), AcGePoint3d(100, 300, 0), &hidden), Acad::eOk);
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(doc->database()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(table->getAt(layer, record, AcDb::kForWrite), Acad::eOk);
        // The record stays open for writing after its table is closed; each needs a close of its
        // own.
        table->close();
        frozen ? record->setIsFrozen(true) : record->setIsOff(true);
        record->close();
    }
    EXPECT_TRUE(mvarx::EntitiesAt(AcGePoint3d(10, 300, 0)).isEmpty());

    struct Case
    {
        const wchar_t* typed;
        int status;
        AcDbObjectId picked;
    };
    // Sixteen hexadecimal digits of a 64-bit handle and the terminator.
    ACHAR handle[17] = {};
    hidden.handle().getIntoAsciiBuffer(handle);
    // The point 50,1 lies on the upper line and close to the lower one, and the line drawn later
    // wins. The hidden line can't be picked at 10,300, but its typed handle still selects it.
    const Case cases[] = {{L"50,1", RTNORM, top},     {L"10,2", RTNORM, bottom}, {L"10,300", RTERROR, {}},
                          {L"10,100", RTERROR, {}}, {handle, RTNORM, hidden},  {L"", RTNONE, {}}};
    for (const Case& c : cases) {
        mvarx::QueueInput(CString(c.typed) + L"\n");
        ads_name picked = {0, 0};
        ads_point point = {0, 0, 0};
        ASSERT_EQ(acedEntSel(L"Select object: ", picked, point), c.status) << c.typed;
        if (c.status == RTNORM) {
            AcDbObjectId id;
            id.setFromOldId(picked[0]);
            EXPECT_EQ(id, c.picked) << c.typed;
        }
    }
    EXPECT_TRUE(TranscriptHas(L"No object found."));
}

TEST_F(HostContentTest, WithoutADrawingNothingIsAdded)
{
    EXPECT_EQ(mvarx::AddLayer(L"墙"), Acad::eNoDatabase);
    EXPECT_EQ(mvarx::AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), Acad::eNoDatabase);
    EXPECT_TRUE(mvarx::EntitiesAt(AcGePoint3d(0, 0, 0)).isEmpty());
    EXPECT_EQ(mvarx::HoverAt(AcGePoint3d(0, 0, 0)), L"");
}

TEST_F(HostContentTest, PointsAreReadAsTheCommandLineWritesThem)
{
    struct Case
    {
        const wchar_t* text;
        bool valid;
        AcGePoint3d point;
    };
    // Two coordinates give z = 0, and exponents are read, so 2e1 is 20. A trailing blank, an empty
    // coordinate, a fourth one and "nan" are all refused.
    const Case cases[] = {
        {L"1,2", true, {1, 2, 0}}, {L"-1.5,2e1,3", true, {-1.5, 20, 3}},
        {L"1", false, {}},         {L"1,2,3,4", false, {}},
        {L"1,,2", false, {}},      {L"a,b", false, {}},
        {L"1,2 ", false, {}},      {L"nan,1", false, {}},
    };
    for (const Case& c : cases) {
        // Starts at values no case expects, so the 0 for a missing z must have been written by the
        // parser.
        AcGePoint3d point(9, 9, 9);
        EXPECT_EQ(mvarx::ParsePoint(c.text, point), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(point, c.point) << c.text;
        }
    }
}

TEST_F(HostContentTest, TheCursorFindsTheEntitiesNearItTopmostFirst)
{
    NewDocument();
    AcDbObjectId bottom, top, far;
    ASSERT_EQ(mvarx::AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), &bottom), Acad::eOk);
    ASSERT_EQ(mvarx::AddLine(AcGePoint3d(50, -50, 0), AcGePoint3d(50, 50, 0), &top), Acad::eOk);
    ASSERT_EQ(mvarx::AddLine(AcGePoint3d(0, 500, 0), AcGePoint3d(100, 500, 0), &far), Acad::eOk);
    struct Case
    {
        AcGePoint3d at;
        std::vector<AcDbObjectId> found;
    };
    // Four units away is still found, also past a line's end as at 104,0, while six units is too
    // far. At 50,1 both lines are in reach and the one drawn later comes first.
    const Case cases[] = {
        {{50, 1, 0}, {top, bottom}}, {{10, 4, 0}, {bottom}}, {{10, 6, 0}, {}},
        {{104, 0, 0}, {bottom}},     {{50, 499, 0}, {far}},
    };
    for (const Case& c : cases) {
        const AcArray<AcDbObjectId> found = mvarx::EntitiesAt(c.at);
        std::vector<AcDbObjectId> ids;
        for (int i = 0; i < found.length(); ++i)
            ids.push_back(found[i]);
        EXPECT_EQ(ids, c.found) << c.at.x << "," << c.at.y;
    }
}

TEST_F(HostContentTest, HoveringTellsTheMonitorsAndPrintsTheirTooltip)
{
    AcApDocument* doc = NewDocument();
    EchoMonitor monitor;
    doc->inputPointManager()->addPointMonitor(&monitor);
    mvarx::AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    // The point 5,1 is one unit from the line and counts one entity, shown as "5,1:1"; 5,50 is out
    // of reach and counts none.
    mvarx::QueueInput(L"_MVHOVER 5,1\n_MVHOVER 5,50\n");
    mvarx::RunQueuedInput();
    // The monitor is a local, so the document must let go of it before the test ends.
    doc->inputPointManager()->removePointMonitor(&monitor);
    EXPECT_TRUE(TranscriptHas(L"[tooltip] 5,1:1\n"));
    EXPECT_TRUE(TranscriptHas(L"[tooltip] 5,50:0\n"));
}

TEST_F(HostContentTest, TheFrameDocksBarsOnEverySide)
{
    CMDIFrameWnd* frame = mvarx::CreateAcadFrame();
    ASSERT_NE(frame, nullptr);
    for (UINT side :
         {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT})
        EXPECT_NE(frame->GetControlBar(side), nullptr) << side;
    // This fixture doesn't manage the frame, so the test that made it also destroys it.
    mvarx::DestroyAcadFrame();
}

TEST_F(HostContentTest, TheHelpNamesTheHostCommands)
{
    std::wstring help;
    for (const CString& line : mvarx::HostCommandsHelp())
        help += line.str() + L"\n";
    for (const wchar_t* command : {L"_MVADDLAYER", L"_MVADDLINE", L"_MVHOVER"})
        EXPECT_NE(help.find(command), std::wstring::npos) << command;
}

} // namespace
