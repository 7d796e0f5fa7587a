// The display tree's picking commands on the first floor of a new project: hiding the layers of picked
// entities, and showing them again while every other layer and type is put back exactly as it was,
// also layers and types that were off before and a pick that is cancelled. It lives beside the drawer's
// tests for their project fixture; the entities are picked by a point, as a click in the drawing does.

#include "DrawerFixture.h"

#include "dialogs/Dialog_ShowGJ.h"
#include "project/Project_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/ArxHost.h"
#include "maker/base/VqMfcFun.h"
#include "maker/cad/ShowControl.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"

#include "support/CaseName.h"

#include <map>
#include <string>
#include <utility>

namespace {

// Whether each layer of the working drawing is off and whether it is frozen.
using LayerStates = std::map<std::string, std::pair<bool, bool>>;

LayerStates CurrentLayerStates()
{
    LayerStates states;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return states;
    const std::vector<AcDbObjectId> ids = table->mvRecordIds();
    table->close();
    for (const AcDbObjectId& id : ids) {
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk)
            continue;
        states[CString(layer->name()).ToUtf8()] = {layer->isOff(), layer->isFrozen()};
        layer->close();
    }
    return states;
}

// Where each entity of the drawing can be picked.
constexpr const wchar_t* kColumnRim = L"300,0";
constexpr const wchar_t* kBeam = L"1500,3000";
constexpr const wchar_t* kSlabEdge = L"1500,300";
constexpr const wchar_t* kNote = L"3200,3200";

class PickedLayersTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(
            2, VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\SysData.vqdb"));
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Win("工程甲")), PROJECT_DONE);
        // The drawer opens the first floor's drawing, as after a project is opened.
        ASSERT_EQ(Drawer().ReFreshFloorInfo(), 1);
        RunCommandLine();
        ASSERT_NE(acDocManager->curDocument(), nullptr);
        // A column, a beam and a slab on their component layers, a note and a reference line on layers
        // of the drawing's own.
        ASSERT_EQ(mvarx::AddLayer(L"VQ_柱"), Acad::eOk);
        ASSERT_EQ(mvarx::AddEntity(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 300)), Acad::eOk);
        ASSERT_EQ(mvarx::AddLayer(L"VQ_框架梁"), Acad::eOk);
        ASSERT_EQ(mvarx::AddLine(AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0)), Acad::eOk);
        ASSERT_EQ(mvarx::AddLayer(L"VQ_板"), Acad::eOk);
        auto* slab = new AcDbPolyline;
        for (const auto& [x, y] : {std::pair{300.0, 300.0}, {5700, 300}, {5700, 5700}, {300, 5700}})
            slab->addVertexAt(slab->numVerts(), AcGePoint2d(x, y));
        slab->setClosed(true);
        ASSERT_EQ(mvarx::AddEntity(slab), Acad::eOk);
        ASSERT_EQ(mvarx::AddLayer(L"标注"), Acad::eOk);
        ASSERT_EQ(mvarx::AddEntity(new AcDbPoint(AcGePoint3d(3200, 3200, 0))), Acad::eOk);
        ASSERT_EQ(mvarx::AddLayer(L"参考"), Acad::eOk);
        ASSERT_EQ(mvarx::AddLine(AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0)), Acad::eOk);
        ASSERT_EQ(mvarx::AddLayer(L"0"), Acad::eOk);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 240, 600, nullptr, nullptr));
        ASSERT_TRUE(m_tree.Create(&m_host));
        m_tree.ReloadAllCADLayer();
    }
    void TearDown() override
    {
        m_tree.DestroyWindow();
        m_host.DestroyWindow();
        DrawerTest::TearDown();
    }

    // The user picks at the points, then ends the selection.
    void Pick(std::initializer_list<const wchar_t*> points)
    {
        for (const wchar_t* point : points)
            Ui().ExpectInput(point);
        Ui().ExpectInput(L"");
    }
    static bool Off(const char* layer) { return CurrentLayerStates()[layer].first; }
    static bool Frozen(const char* layer) { return CurrentLayerStates()[layer].second; }
    bool Checked(const wchar_t* layer) { return m_tree.GetTree().TreeCtrl_GetCheckState(m_tree.FindLayerItem(layer)) != 0; }

    // Before showing: the column type and the note's layer hidden by picking them, the reference layer
    // switched off in the drawing itself.
    void HideSomeFirst()
    {
        Pick({kColumnRim, kNote});
        m_tree.HideSelEntLayer();
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(table->getAt(L"参考", layer, AcDb::kForWrite), Acad::eOk);
        table->close();
        layer->setIsOff(true);
        layer->close();
    }

    CWnd m_host;
    CDialog_ShowGJ m_tree;
};

TEST_F(PickedLayersTest, HidingTakesAwayThePickedEntitiesLayersAndTypesAlone)
{
    const LayerStates before = CurrentLayerStates();
    Pick({kColumnRim, kNote});
    m_tree.HideSelEntLayer();

    EXPECT_TRUE(Frozen("VQ_柱")) << "the column's type is hidden";
    EXPECT_FALSE(Checked(L"VQ_柱"));
    EXPECT_TRUE(Off("标注")) << "the note's own layer is off";
    EXPECT_FALSE(Checked(L"标注"));
    LayerStates after = CurrentLayerStates();
    after["VQ_柱"] = before.at("VQ_柱");
    after["标注"] = before.at("标注");
    EXPECT_EQ(after, before) << "nothing else changed";
    EXPECT_TRUE(mvarx::EntitiesAt(AcGePoint3d(300, 0, 0)).isEmpty()) << "what is hidden cannot be picked";
}

TEST_F(PickedLayersTest, ShowingBringsBackThePickedLayerAndPutsEveryOtherBackAsItWas)
{
    HideSomeFirst();
    const LayerStates before = CurrentLayerStates();
    ASSERT_TRUE(mvarx::EntitiesAt(AcGePoint3d(300, 0, 0)).isEmpty());
    // Only what is hidden can be picked now: the hidden column, not the beam that is shown.
    Pick({kColumnRim, kBeam});
    m_tree.ShowSelEntLayer();

    EXPECT_FALSE(Frozen("VQ_柱")) << "the picked column's type is back";
    EXPECT_TRUE(Checked(L"VQ_柱"));
    LayerStates after = CurrentLayerStates();
    after["VQ_柱"] = before.at("VQ_柱");
    EXPECT_EQ(after, before) << "the note's and the reference layers stay off, the beams and the slab shown";
    EXPECT_FALSE(Checked(L"标注"));
    EXPECT_TRUE(Checked(L"VQ_框架梁"));
}

TEST_F(PickedLayersTest, ShowingTheNotesLayerLeavesTheReferenceLayerThatWasOffBeforeOff)
{
    HideSomeFirst();
    Pick({kNote});
    m_tree.ShowSelEntLayer();

    EXPECT_FALSE(Off("标注"));
    EXPECT_TRUE(Checked(L"标注"));
    EXPECT_TRUE(Off("参考"));
    EXPECT_TRUE(Frozen("VQ_柱")) << "the column type hidden before stays hidden";
    EXPECT_FALSE(Frozen("VQ_板"));
    EXPECT_FALSE(Off("0"));
}

struct UnfinishedPick
{
    const char* name;
    bool endedWithoutEntity;
};

class UnfinishedPickTest : public PickedLayersTest, public ::testing::WithParamInterface<UnfinishedPick>
{
};

TEST_P(UnfinishedPickTest, LeavesEveryLayerAndTypeAsItWas)
{
    HideSomeFirst();
    const LayerStates before = CurrentLayerStates();
    if (GetParam().endedWithoutEntity)
        Pick({});
    m_tree.ShowSelEntLayer();

    EXPECT_EQ(CurrentLayerStates(), before);
    EXPECT_FALSE(Checked(L"标注"));
    EXPECT_FALSE(Checked(L"VQ_柱"));
    EXPECT_TRUE(Checked(L"VQ_板"));
}

INSTANTIATE_TEST_SUITE_P(Picks, UnfinishedPickTest,
                         ::testing::Values(UnfinishedPick{"cancelled", false},
                                           UnfinishedPick{"ended without an entity", true}),
                         mvtest::CaseName{});

// The project's layer table changing between two applies of the tree: what the next apply hides and
// shows is the table as it is then.
struct LayerTableChange
{
    const char* name;
    // The statement run on the project's database, with the column layer's new name as its parameter.
    const wchar_t* sql;
};

class LayerTableChangeTest : public PickedLayersTest, public ::testing::WithParamInterface<LayerTableChange>
{
};

TEST_P(LayerTableChangeTest, TheNextApplyHidesAndShowsTheTypesLayersAsTheTableHasThem)
{
    CConnectBase* project = CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot);
    ASSERT_NE(project, nullptr);
    const auto type = static_cast<UINT>(project->QueryInt(L"SELECT comtype FROM LayerInfo WHERE layername = ?",
                                                         {CString(L"VQ_柱")}, -1));
    ASSERT_NE(m_tree.FindTypeItem(type), nullptr);
    VqArray<UINT> types;
    types.append(type);
    ASSERT_EQ(m_tree.ShowGJComTypeArray(types, 0), 1);
    ASSERT_EQ(m_tree.ShowGJComTypeArray(types, 1), 1);
    ASSERT_FALSE(Frozen("VQ_柱"));

    ASSERT_TRUE(project->Execute(GetParam().sql, {CString(L"VQ_柱新")}));
    ASSERT_EQ(mvarx::AddLayer(L"VQ_柱新"), Acad::eOk);
    ASSERT_EQ(mvarx::AddEntity(new AcDbCircle(AcGePoint3d(9000, 0, 0), AcGeVector3d::kZAxis, 300)), Acad::eOk);
    ASSERT_EQ(mvarx::AddLayer(L"0"), Acad::eOk);

    ASSERT_EQ(m_tree.ShowGJComTypeArray(types, 0), 1);
    EXPECT_TRUE(Frozen("VQ_柱新")) << "the type's layer as the table names it now is hidden";
    EXPECT_FALSE(CShowControl::IsComTypeShown(static_cast<int>(type)));
    EXPECT_TRUE(mvarx::EntitiesAt(AcGePoint3d(9300, 0, 0)).isEmpty());
    ASSERT_EQ(m_tree.ShowGJComTypeArray(types, 1), 1);
    EXPECT_FALSE(Frozen("VQ_柱新"));
    EXPECT_FALSE(Frozen("VQ_柱"));
    EXPECT_TRUE(CShowControl::IsComTypeShown(static_cast<int>(type)));
    EXPECT_FALSE(mvarx::EntitiesAt(AcGePoint3d(9300, 0, 0)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayerTableChangeTest,
    ::testing::Values(
        LayerTableChange{"a layer added to the type",
                         L"INSERT INTO LayerInfo (layername, comtype) "
                         L"SELECT ?, comtype FROM LayerInfo WHERE layername = 'VQ_柱'"},
        LayerTableChange{"the type's layer renamed", L"UPDATE LayerInfo SET layername = ? WHERE layername = 'VQ_柱'"}),
    mvtest::CaseName{});

} // namespace
