// examples/unit_import.scr and its second run as a user's sessions in acadhost: the rows the property
// import and the unit-project import left in project.vqdb, the entities merged into the floor drawings
// under their new component ids, the second run's tooltip on one of them, and an import that fails at a
// floor's drawing, which leaves the database as it was and names the floor whose drawing was written.

#include "host/ExampleSession.h"
#include "support/TempFolder.h"

#include "arx/AcDbDatabase.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/FloorDwg_Control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstFloor = 3;
constexpr int kSecondFloor = 4;
// The ids the components have in the unit project.
constexpr int kSourceCoreColumn = 506;

class UnitImportExample : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new mvtest::TempFolder;
        s_status = mvtest::ExampleSession::Run("unit_import", *s_folder);
        s_transcript = mvtest::ReadText(s_folder->Path() / "stdout.txt");
        s_reopenStatus = mvtest::ExampleSession::Run("unit_import_reopen", *s_folder);
        s_reopenTranscript = mvtest::ReadText(s_folder->Path() / "stdout.txt");
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    static std::filesystem::path Project() { return s_folder->Path() / "projects" / "unit"; }
    static CString Db() { return CString::FromUtf8((Project() / "project.vqdb").string()); }

    // "name b=width" of the components of a floor and type, by name.
    static std::vector<std::string> Components(int floor, int type)
    {
        CConnectBase db(Db());
        NDataModelDataSet rows;
        EXPECT_TRUE(db.Query(rows,
                             L"SELECT comname, coalesce((SELECT parmvalue FROM ComParms p WHERE p.comid = c.id AND "
                             L"p.parmname = 'b'), '') AS b FROM Components c WHERE floorid = ? AND comtype = ? "
                             L"ORDER BY comname",
                             {floor, type}));
        std::vector<std::string> found;
        for (int row = 1; row <= rows.GetRowCount(); ++row)
            found.push_back(rows.GetAsString(L"comname", row).ToUtf8() + " b=" + rows.GetAsString(L"b", row).ToUtf8());
        return found;
    }
    static int ComponentId(int floor, int type, const wchar_t* name)
    {
        CConnectBase db(Db());
        return static_cast<int>(db.QueryInt(L"SELECT id FROM Components WHERE floorid = ? AND comtype = ? AND comname = ?",
                                            {floor, type, name}, -1));
    }
    // "layer #id name" of each component entity of a drawing, "layer" of the others, sorted.
    static std::vector<std::string> Entities(const char* drawing)
    {
        std::vector<std::string> found;
        AcDbDatabase db(false, true);
        EXPECT_EQ(db.readDwgFile(CString::FromUtf8((Project() / drawing).string()), _SH_DENYNO), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, db.currentSpaceId(), AcDb::kForRead) != Acad::eOk)
            return found;
        for (const AcDbObjectId& id : space->mvEntityIds()) {
            AcDbEntity* entity = nullptr;
            if (id.isErased() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
                continue;
            std::string text = CString(entity->layerName()).ToUtf8();
            int comId = -1;
            CString name;
            if (CFloorDwg_Control::GetEntityComID(entity, &comId, &name))
                text += " #" + std::to_string(comId) + " " + name.ToUtf8();
            entity->close();
            found.push_back(text);
        }
        space->close();
        std::sort(found.begin(), found.end());
        return found;
    }
    static std::string Entity(const std::string& layer, int id, const std::string& name)
    {
        return layer + " #" + std::to_string(id) + " " + name;
    }

    static mvtest::TempFolder* s_folder;
    static int s_status;
    static int s_reopenStatus;
    static std::string s_transcript;
    static std::string s_reopenTranscript;
};

mvtest::TempFolder* UnitImportExample::s_folder = nullptr;
int UnitImportExample::s_status = -1;
int UnitImportExample::s_reopenStatus = -1;
std::string UnitImportExample::s_transcript;
std::string UnitImportExample::s_reopenTranscript;

TEST_F(UnitImportExample, BothRunsGoToTheEndWithoutUnexpectedQuestions)
{
    ASSERT_EQ(s_status, 0) << s_transcript;
    EXPECT_EQ(s_transcript.find("[unexpected]"), std::string::npos) << s_transcript;
    EXPECT_NE(s_transcript.find("[msgbox] 导入成功!"), std::string::npos) << s_transcript;
    EXPECT_EQ(s_transcript.find("导入工程失败"), std::string::npos) << s_transcript;
    ASSERT_EQ(s_reopenStatus, 0) << s_reopenTranscript;
    EXPECT_EQ(s_reopenTranscript.find("[unexpected]"), std::string::npos) << s_reopenTranscript;
}

// The property rules: floor 1's columns overwrite their namesakes (KZ1 takes the core's 700) and add the
// others (KZ-T1); floor 1's beams reach floor 2 only under names it lacks. The unit import then adds every
// column of the unit project's floor 1 beside its namesakes, as "[1]" copies (the unit project holds the
// template's KZ1 and the core's KZ1: "KZ1[1]" and "KZ1[1][1]"), and the core column of floor 2.
TEST_F(UnitImportExample, TheRowsOfBothImportsAreOnTheTargetFloors)
{
    EXPECT_EQ(Components(kFirstFloor, 101),
              (std::vector<std::string>{"KZ-T1 b=800", "KZ-T1[1] b=800", "KZ1 b=700", "KZ1[1] b=600", "KZ1[1][1] b=700",
                                        "KZ2 b=500", "KZ2[1] b=500"}));
    EXPECT_EQ(Components(kSecondFloor, 101), (std::vector<std::string>{"KZ-T1 b=800", "KZ1 b=600", "KZ2 b=500"}));
    const std::vector<std::string> beams = Components(kSecondFloor, 201);
    EXPECT_NE(std::find(beams.begin(), beams.end(), "KL-T1 b=400"), beams.end());
}

TEST_F(UnitImportExample, TheMergedEntitiesCarryTheNewIdsOfTheirComponents)
{
    const int core = ComponentId(kSecondFloor, 101, L"KZ-T1");
    ASSERT_GT(core, 0);
    EXPECT_NE(core, kSourceCoreColumn);
    const std::vector<std::string> second = Entities("2F.dwg");
    EXPECT_EQ(std::count(second.begin(), second.end(), Entity("VQ_柱", core, "KZ-T1")), 4) << testing::PrintToString(second);

    const std::vector<std::string> first = Entities("1F.dwg");
    for (const wchar_t* name : {L"KZ-T1[1]", L"KZ1[1][1]"}) {
        const int id = ComponentId(kFirstFloor, 101, name);
        ASSERT_GT(id, 0);
        EXPECT_NE(std::find(first.begin(), first.end(), Entity("VQ_柱", id, CString(name).ToUtf8())), first.end())
            << CString(name).ToUtf8() << testing::PrintToString(first);
    }
    // The target's own line on the column layer went with the clear.
    EXPECT_EQ(std::count(first.begin(), first.end(), "VQ_柱"), 0) << testing::PrintToString(first);
}

TEST_F(UnitImportExample, TheSecondRunShowsTheCoreColumnUnderItsNewId)
{
    const std::string tip = "[tooltip] 构件名称: KZ-T1";
    EXPECT_NE(s_reopenTranscript.find(tip), std::string::npos) << s_reopenTranscript;
    EXPECT_NE(s_reopenTranscript.find(std::to_string(ComponentId(kSecondFloor, 101, L"KZ-T1"))), std::string::npos)
        << s_reopenTranscript;
    EXPECT_TRUE(std::filesystem::exists(s_folder->Path() / "snapshots" / "floor2" / "drawing.png"));
}

// The core imported once more, while floor 2's drawing cannot take its backup: floor 1's drawing is written
// before floor 2 fails, the database keeps none of the run, and the message says which floor was written.
TEST_F(UnitImportExample, AFailedImportLeavesTheDatabaseAsItWasAndNamesTheFloorsWritten)
{
    ASSERT_EQ(s_status, 0);
    const std::filesystem::path work = s_folder->Path();
    const auto rows = [] {
        CConnectBase db(Db());
        return db.QueryString(L"SELECT group_concat(c.id || c.comname || c.floorid || coalesce(p.parmvalue, ''), '|') "
                              L"FROM Components c LEFT JOIN ComParms p ON p.comid = c.id");
    };
    const CString before = rows();
    const std::vector<std::string> firstBefore = Entities("1F.dwg");
    const std::string secondBefore = mvtest::ReadText(Project() / "2F.dwg");
    std::filesystem::remove(Project() / "2F.bak");
    std::filesystem::create_directory(Project() / "2F.bak");

    std::ofstream(work / "again.scr", std::ios::binary) << "VQWelcome\nVQTestChangeFloor\n1\nImportProject\nQUIT\n";
    std::ofstream(work / "again.answers", std::ios::binary)
        << "dialog 324 IDOK 0=\"click 95,256\"\nfiledialog " << (Project() / "unit.mvp").string() << "\n"
        << "filedialog " << (work / "SysData/sysdata/工程库/单元工程/单元工程.mvp").string() << "\n"
        << "dialog CDialog_UnitProject_Sel IDOK \"1001=3|101|502;4|101|506\" 1002= 1003=0\n"
        << "messagebox IDNO\n";
    const std::string command = "\"" + std::string(MV_BIN_DIR) + "/acadhost\" --sysdata \"" + (work / "SysData").string() +
                                "\" --home \"" + (work / "home").string() + "\" --script \"" +
                                (work / "again.scr").string() + "\" --answers \"" + (work / "again.answers").string() +
                                "\" > \"" + (work / "again.txt").string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string transcript = mvtest::ReadText(work / "again.txt");

    EXPECT_NE(transcript.find("导入工程失败:楼层2的图形无法保存!"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("已写入图形的楼层:1"), std::string::npos) << transcript;
    EXPECT_EQ(rows(), before);
    EXPECT_GT(Entities("1F.dwg").size(), firstBefore.size());
    EXPECT_EQ(mvtest::ReadText(Project() / "2F.dwg"), secondBefore);
}

} // namespace
