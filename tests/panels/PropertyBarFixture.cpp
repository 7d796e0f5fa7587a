#include "PropertyBarFixture.h"

#include "panels/ComponentBar_Control.h"
#include "panels/Dialog_Cominfo_Property.h"
#include "project/Project_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbObject.h"
#include "maker/base/VqMfcFun.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/ConnectManager.h"
#include "maker/project/FloorDwg_Control.h"

void PropertyBarTest::SetUp()
{
    DrawerTest::SetUp();
    // The type names and default-name bases, as start-up connects them.
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(2, VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\SysData.vqdb"));
    ASSERT_EQ(CProject_Control::Instance()->NewProject(Win("工程甲")), PROJECT_DONE);
    CSLComponentManager::Instance()->SetCurFloorID(kFirstFloor);
    ASSERT_EQ(CreateComponentBar(), 1);
    ASSERT_TRUE(::IsWindow(List().GetSafeHwnd()));
    Panel().MoveWindow(0, 0, 176, 900);
}

void PropertyBarTest::TearDown()
{
    if (CComponentBar_Control* bar = GetComponentBar()) {
        bar->DestroyWindow();
        DestroyComponentBar();
    }
    DrawerTest::TearDown();
}

CDialog_Cominfo_Property& PropertyBarTest::Panel()
{
    return GetComponentBar()->GetComInfoDialog();
}

CDialog_Component_Property& PropertyBarTest::List()
{
    return Panel().GetComponentList();
}

CConnectBase& PropertyBarTest::Db()
{
    return *CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot);
}

std::vector<std::string> PropertyBarTest::ListedNames()
{
    std::vector<std::string> names;
    for (int row = 0; row < List().GetGrid().GetRowCount(); ++row)
        names.push_back(List().GetGrid().GetCellText(row, 0).ToUtf8());
    return names;
}

std::string PropertyBarTest::StoredName(int id)
{
    return Stored(L"SELECT comname FROM Components WHERE id = ?", id);
}

std::string PropertyBarTest::Stored(const wchar_t* sql, int id)
{
    return Db().QueryString(sql, {id}, L"<none>").ToUtf8();
}

int PropertyBarTest::Count(const wchar_t* sql, std::initializer_list<CDbValue> params)
{
    return static_cast<int>(Db().QueryInt(sql, params, -1));
}

void PropertyBarTest::ChooseRow(int id)
{
    const int row = List().FindRow(id);
    ASSERT_GE(row, 0);
    const CRect cell = List().GetGrid().GetCellRect(row, 0);
    List().GetGrid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.left + 5, cell.top + 5));
}

bool PropertyBarTest::EditGridCell(CGridCtrl& grid, int row, int column, const CString& text)
{
    if (row < 0 || !grid.BeginEdit(row, column))
        return false;
    grid.SetEditText(text);
    return grid.EndEdit(true);
}

bool PropertyBarTest::EditCell(int id, int column, const CString& text)
{
    return EditGridCell(List().GetGrid(), List().FindRow(id), column, text);
}

void PropertyBarTest::PlaceOnCurrentFloor(int id)
{
    AcDbDatabase* db = acDocManager->curDocument() ? acDocManager->curDocument()->database() : nullptr;
    ASSERT_NE(db, nullptr);
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
    ASSERT_EQ(CFloorDwg_Control::SetEntityComID(line, id, L"KZ1"), 1);
    line->close();
    space->close();
}
