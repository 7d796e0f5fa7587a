#pragma once
// The property bar over a new project made from the sample template, on its first floor, with helpers
// that work its grids as the user does and read what reached the project database.

#include "DrawerFixture.h"

#include "panels/Dialog_Component_Property.h"

#include "maker/data/ConnectBase.h"

#include <string>
#include <vector>

class CDialog_Cominfo_Property;

// The sample template's first floor (1F.dwg) and its frame columns KZ1 (108) and KZ2 (109).
inline constexpr int kFirstFloor = 3;
inline constexpr int kFrameColumn = 101;
inline constexpr int kKZ1 = 108;
inline constexpr int kKZ2 = 109;

class PropertyBarTest : public DrawerTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static CDialog_Cominfo_Property& Panel();
    static CDialog_Component_Property& List();
    static CConnectBase& Db();

    static std::vector<std::string> ListedNames();
    static std::string StoredName(int id);
    static std::string Stored(const wchar_t* sql, int id);
    static int Count(const wchar_t* sql, std::initializer_list<CDbValue> params);
    // Clicks the component's row of the list as the user does.
    static void ChooseRow(int id);
    // Edits a cell of a grid through its in-place box; whether the grid took the text.
    static bool EditGridCell(CGridCtrl& grid, int row, int column, const CString& text);
    static bool EditCell(int id, int column, const CString& text);
    // Places an entity of the component on the current document's drawing.
    static void PlaceOnCurrentFloor(int id);
};
