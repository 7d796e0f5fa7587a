// The tool commands on real projects made from the sample templates: the move of every floor drawing,
// the database tool's start, the view rotation and the replacement of the CAD editing commands.

#include "core/CommandTable.h"
#include "core/ProjectCommands.h"
#include "core/ToolCommands.h"
#include "core/UIControl_Function.h"
#include "project/Project_Control.h"

#include "CommandsFixture.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/ui/SL_UIFunction.h"
#include "win32/Platform.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr double kPi = 3.141592653589793;

class ToolCommandsTest : public mvtest::CommandsFixture
{
protected:
    void CreateProject(const std::string& folder)
    {
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Win(folder)), PROJECT_DONE);
    }
    // Adds a line from (0,0) to (1000,0) on the layer (made and locked when asked) of a drawing on disk.
    void Draw(const CString& drawing, const wchar_t* layer, bool locked)
    {
        AcDbDatabase db(false, true);
        ASSERT_EQ(db.readDwgFile(drawing), Acad::eOk);
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        if (!layers->has(layer)) {
            auto* added = new AcDbLayerTableRecord;
            added->setName(layer);
            added->setIsLocked(locked);
            layers->add(added);
            added->close();
        }
        layers->close();
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
        space->appendAcDbEntity(line);
        space->close();
        line->setLayer(layer);
        line->close();
        db.closeInput(true);
        ASSERT_EQ(db.saveAs(drawing), Acad::eOk);
    }
    // The start points of the lines on the layer, and whether the layer is locked.
    std::vector<AcGePoint3d> LineStarts(const CString& drawing, const wchar_t* layer, bool& locked)
    {
        std::vector<AcGePoint3d> starts;
        AcDbDatabase db(false, true);
        EXPECT_EQ(db.readDwgFile(drawing), Acad::eOk);
        AcDbLayerTable* layers = nullptr;
        EXPECT_EQ(db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* record = nullptr;
        if (layers->getAt(layer, record, AcDb::kForRead) == Acad::eOk) {
            locked = record->isLocked();
            record->close();
        }
        layers->close();
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForRead), Acad::eOk);
        for (const AcDbObjectId& id : space->mvEntityIds()) {
            AcDbEntity* entity = nullptr;
            if (id.isErased() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
                continue;
            if (auto* line = AcDbLine::cast(entity); line && CString(entity->layerName()) == layer)
                starts.push_back(line->startPoint());
            entity->close();
        }
        space->close();
        return starts;
    }

};

TEST_F(ToolCommandsTest, MoveAllDwgMovesEveryFloorDrawingEachTimeAndLeavesTheGridLayersUnlocked)
{
    CreateProject("moved");
    CUIntArray floors;
    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdAry(floors));
    ASSERT_GE(floors.GetSize(), 2);
    // A floor drawing that is not open: a line on a locked grid layer and one on a locked layer of its own.
    const CString drawing = CFloorDwg_Control::GetDWGFilePath_FloorID(static_cast<int>(floors[floors.GetSize() - 1]));
    ASSERT_FALSE(drawing.IsEmpty());
    Draw(drawing, L"VQ_轴网", true);
    Draw(drawing, L"locked", true);
    MoveAllDwg();
    MoveAllDwg();
    bool gridLocked = true;
    const std::vector<AcGePoint3d> grid = LineStarts(drawing, L"VQ_轴网", gridLocked);
    ASSERT_EQ(1u, grid.size());
    EXPECT_DOUBLE_EQ(2 * 2329652.0, grid[0].x);
    EXPECT_DOUBLE_EQ(2 * -346828.0, grid[0].y);
    EXPECT_FALSE(gridLocked);
    bool otherLocked = false;
    const std::vector<AcGePoint3d> other = LineStarts(drawing, L"locked", otherLocked);
    ASSERT_EQ(1u, other.size());
    EXPECT_DOUBLE_EQ(0.0, other[0].x);
    EXPECT_TRUE(otherLocked);
}

TEST_F(ToolCommandsTest, TheDatabaseToolGetsTheProjectDatabaseWithItsBlanksMarked)
{
    CreateProject("a b/c d");
    DataBaseToolBody();
    const std::filesystem::path log = m_sysData / "Sys17" / "VqDataBaseTool.log";
    // The tool runs in a process of its own: the file may be there before its line is ended.
    std::string text;
    for (int i = 0; i < 1000 && (text.empty() || text.back() != '\n'); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(log);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::istringstream in(text);
    std::string line;
    ASSERT_TRUE(std::getline(in, line)) << log;
    CString expected = Win("a b/c d/project.vqdb");
    expected.Replace(L" ", L"#*#");
    EXPECT_EQ("VqDataBaseTool\t" + expected.ToUtf8(), line);
}

struct TwistCase
{
    const char* name;
    double twistDegrees;
    const wchar_t* typed; // empty: Enter
    const wchar_t* prompt;
    double resultDegrees;
};

class RotateViewTest : public ToolCommandsTest, public ::testing::WithParamInterface<TwistCase>
{
};

TEST_P(RotateViewTest, OffersTheTurnBackAndAddsTheAngleTyped)
{
    const TwistCase& row = GetParam();
    SL_UIFunction::SetCurDWG_ViewTwist(row.twistDegrees * kPi / 180.0);
    m_ui.ExpectInput(row.typed);
    RotateViewBody();
    ASSERT_FALSE(m_ui.Seen().empty());
    EXPECT_EQ((CString(L"input: ") + row.prompt).ToUtf8(), m_ui.Seen().back().ToUtf8());
    EXPECT_NEAR(row.resultDegrees, SL_UIFunction::GetCurDWG_ViewTwist() * 180.0 / kPi, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Twists, RotateViewTest,
    ::testing::Values(TwistCase{"no twist offers ninety", 0.0, L"", L"请输入旋转图纸的角度:<90>", 90.0},
                      TwistCase{"thirty degrees turns back on enter", 30.0, L"", L"请输入旋转图纸的角度:<-30>", 0.0},
                      TwistCase{"an angle typed is added", 30.0, L"15", L"请输入旋转图纸的角度:<-30>", 45.0}),
    mvtest::CaseName{});

void ToolMove() {}

TEST_F(ToolCommandsTest, UnRegSpecCommandPutsTheStartUpToolsInPlaceOfTheCadCommands)
{
    acedRegCmds->addCommand(L"VQSTART", L"TOOL_MOVE", L"TOOL_MOVE", ACRX_CMD_MODAL, &ToolMove);
    UnRegSpecCommandBody();
    const AcEdCommand* move = acedRegCmds->lookupCmd(L"move");
    ASSERT_NE(nullptr, move);
    EXPECT_EQ(CString(L"OwnCommand"), CString(move->groupName()));
    EXPECT_EQ(&ToolMove, move->functionAddr());
    acedRegCmds->removeGroup(L"OwnCommand");
    acedRegCmds->removeGroup(L"VQSTART");
}

} // namespace
