/*
 * Hovers over lines in a drawing and checks what CIPM makes of it: the tip text, the highlighted
 * component and its registration with the document. Tests that depend on the display selection
 * store TypeValue first, then make the monitor and move the cursor. The highlighted component is
 * asked of the class and not of one monitor, so it is state that carries over from one hover, and
 * one monitor, to the next.
 */
#include "core/IPM.h"

#include "ReactorFixture.h"

#include "maker/cad/SLPubFun.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/registry/VQRegeditControl.h"

#include <memory>

namespace {

class InputPointMonitorTest : public ReactorTest
{
protected:
    void SetUp() override
    {
        ReactorTest::SetUp();
        ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
        m_doc = acDocManager->curDocument();
    }
    void TearDown() override
    {
        // The monitor is registered with the document's input point manager, so it goes while the
        // document is still there.
        m_monitor.reset();
        ReactorTest::TearDown();
    }

    static void SetTypeValue(const wchar_t* value)
    {
        CVQRegeditControl registry;
        // Null removes the whole subkey, so that the value of an earlier case cannot stand in for
        // a missing one.
        if (value)
            registry.SetRegValue(1, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", value);
        else
            registry.DelSubRegKey(1, CVQRegeditControl::m_strVQCADSXSZRegPath);
    }

    // The new monitor is built before the assignment destroys the old one, so on a repeated call
    // the document has both for a moment.
    void MakeMonitor() { m_monitor = std::make_unique<CIPM>(true, m_doc); }

    // A line across (x, 0) from y -50 to 50, on the layer, tagged as a component unless comId is 0.
    AcDbObjectId AddLine(const wchar_t* layer, double x, int comId = 0)
    {
        // Tests put several lines on one layer, so adding a layer that exists has to succeed as
        // well.
        EXPECT_EQ(mvarx::AddLayer(layer), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(mvarx::AddLine(AcGePoint3d(x, -50, 0), AcGePoint3d(x, 50, 0), &id), Acad::eOk);
        if (comId != 0) {
            AcDbEntity* entity = nullptr;
            EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
            CFloorDwg_Control::SetEntityComID(entity, comId, FormatString(L"墙%d", comId));
            // An entity left open for write could not be opened for read by IsHighlighted, which
            // would then report false.
            entity->close();
        }
        return id;
    }

    // The first three texts belong to the digits of TypeValue from left to right: "101" shows
    // texts 0 and 2.
    static std::vector<CString> Texts(AcDbObjectId id)
    {
        std::vector<CString> texts(4);
        SLPubFun::GetTipInfo(id, texts[0], texts[1], texts[2], texts[3]);
        return texts;
    }

    static bool IsHighlighted(AcDbObjectId id)
    {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened counts as not highlighted.
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            return false;
        const bool highlighted = entity->mvIsHighlighted();
        entity->close();
        return highlighted;
    }

    AcApDocument* m_doc = nullptr;
    std::unique_ptr<CIPM> m_monitor;
};

TEST_F(InputPointMonitorTest, TheDisplaySelectionChoosesTheTipTexts)
{
    const AcDbObjectId wall = AddLine(L"墙", 0, 7);
    const std::vector<CString> t = Texts(wall);
    // With an empty first text the expected tips would no longer tell the selections apart.
    ASSERT_FALSE(t[0].IsEmpty());
    struct Case
    {
        const wchar_t* typeValue;
        int selection;
        CString tip;
    };
    // The value is read as a decimal number, so "010" gives 10 and shows the middle text alone.
    // Shown texts are joined by an empty line. A missing value and one without digits both fall
    // back to 111, while "0" is a valid choice that shows nothing.
    const Case cases[] = {
        {L"111", 111, t[0] + L"\n\n" + t[1] + L"\n\n" + t[2]},
        {L"101", 101, t[0] + L"\n\n" + t[2]},
        {L"010", 10, t[1]},
        {L"0", 0, L""},
        {nullptr, 111, t[0] + L"\n\n" + t[1] + L"\n\n" + t[2]},
        {L"abc", 111, t[0] + L"\n\n" + t[1] + L"\n\n" + t[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeValue ? c.typeValue : L"(no value)");
        SetTypeValue(c.typeValue);
        MakeMonitor();
        EXPECT_EQ(m_monitor->GetDisplaySelection(), c.selection);
        EXPECT_EQ(mvarx::HoverAt(AcGePoint3d(1, 0, 0)), c.tip.str());
        EXPECT_EQ(m_monitor->GetTipText(), c.tip);
        // The highlight follows the cursor whatever the tip shows.
        EXPECT_TRUE(IsHighlighted(wall));
        EXPECT_EQ(CIPM::GetHighlightedComponent(), wall);
        // Moving to empty space takes the highlight off, so the next case has to set it again by
        // itself.
        mvarx::HoverAt(AcGePoint3d(500, 500, 0));
    }
}

TEST_F(InputPointMonitorTest, TheTipDescribesTheComponentUnderTheCursor)
{
    SetTypeValue(L"111");
    MakeMonitor();
    AddLine(L"墙", 0, 12);
    const std::wstring tip = mvarx::HoverAt(AcGePoint3d(0, 10, 0));
    // AddLine names the component after its number, so 12 gives 墙12.
    EXPECT_NE(tip.find(L"墙12"), std::wstring::npos) << tip;
    EXPECT_NE(tip.find(L"12"), std::wstring::npos) << tip;
    EXPECT_NE(tip.find(L"图层"), std::wstring::npos) << tip;
}

TEST_F(InputPointMonitorTest, AxisGridAndOpeningLinesAreLookedThrough)
{
    SetTypeValue(L"100");
    MakeMonitor();
    const AcDbObjectId wall = AddLine(L"墙", 0, 3);
    // The lines are not removed between passes, so in the third pass three of them lie over the
    // wall.
    for (const wchar_t* layer : {L"VQ_轴网", L"VQ_轴网dim", L"VQ_板洞"}) {
        SCOPED_TRACE(layer);
        // Drawn later, so it lies on top of the wall.
        const AcDbObjectId grid = AddLine(layer, 0);
        EXPECT_EQ(mvarx::HoverAt(AcGePoint3d(0, 0, 0)), Texts(wall)[0].str());
        EXPECT_FALSE(IsHighlighted(grid));
        EXPECT_TRUE(IsHighlighted(wall));
    }
}

TEST_F(InputPointMonitorTest, OfTwoComponentsOnlyTheTopmostIsDescribedAndHighlighted)
{
    SetTypeValue(L"100");
    MakeMonitor();
    const AcDbObjectId below = AddLine(L"墙", 0, 1);
    const AcDbObjectId above = AddLine(L"梁", 2, 2);
    // The cursor at x = 1 must reach both lines, at 0 and at 2; if it reached one only, the checks
    // below would say nothing about the order.
    ASSERT_EQ(mvarx::EntitiesAt(AcGePoint3d(1, 0, 0)).length(), 2);
    EXPECT_EQ(mvarx::HoverAt(AcGePoint3d(1, 0, 0)), Texts(above)[0].str());
    EXPECT_TRUE(IsHighlighted(above));
    EXPECT_FALSE(IsHighlighted(below));
}

TEST_F(InputPointMonitorTest, TheHighlightLeavesForEmptySpaceAndComesBack)
{
    SetTypeValue(L"111");
    MakeMonitor();
    const AcDbObjectId first = AddLine(L"墙", 0, 1);
    const AcDbObjectId second = AddLine(L"墙", 100, 2);
    struct Step
    {
        double x;
        AcDbObjectId highlighted;
        bool tipEmpty;
    };
    // The first line is highlighted again after a stop in empty space, and the move from 0 to 100
    // passes the highlight on directly. With kNull as the expected id, neither line may be
    // highlighted.
    const Step steps[] = {{0, first, false},
                          {50, AcDbObjectId::kNull, true},
                          {0, first, false},
                          {100, second, false},
                          {50, AcDbObjectId::kNull, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        const std::wstring tip = mvarx::HoverAt(AcGePoint3d(step.x, 0, 0));
        EXPECT_EQ(tip.empty(), step.tipEmpty);
        EXPECT_EQ(CIPM::GetHighlightedComponent(), step.highlighted);
        EXPECT_EQ(IsHighlighted(first), step.highlighted == first);
        EXPECT_EQ(IsHighlighted(second), step.highlighted == second);
    }
}

TEST_F(InputPointMonitorTest, AMonitorLeavesItsDocumentAndAClosedDrawingTakesItsHighlightAlong)
{
    MakeMonitor();
    EXPECT_EQ(m_doc->inputPointManager()->monitorCount(), 1);
    AddLine(L"墙", 0, 1);
    mvarx::HoverAt(AcGePoint3d(0, 0, 0));
    ASSERT_FALSE(CIPM::GetHighlightedComponent().isNull());
    // A second drawing takes over; the first one, with the highlighted wall, goes.
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    AcApDocument* other = acDocManager->curDocument();
    m_monitor.reset();
    EXPECT_EQ(m_doc->inputPointManager()->monitorCount(), 0);
    acDocManager->closeDocument(m_doc);
    EXPECT_TRUE(CIPM::GetHighlightedComponent().isNull());
    // The first document is closed, so the member must name the open one before it is used again.
    m_doc = other;
    EXPECT_EQ(m_doc->inputPointManager()->monitorCount(), 0);
    // With false the monitor is not attached: it has no document and does not add to the count.
    CIPM detached(false, m_doc);
    EXPECT_EQ(detached.GetDocument(), nullptr);
    EXPECT_EQ(m_doc->inputPointManager()->monitorCount(), 0);
}

} // namespace
