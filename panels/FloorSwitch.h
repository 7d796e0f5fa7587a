#pragma once
// The floor questions and floor-drawing steps of the drawer's floor switch, over the project's floor
// table and the host's documents: which floors are listed, the basement rule, a floor's height and
// bottom level, and closing the other floor drawings while opening the chosen one.

#include "mfc/Arrays.h"
#include "base/String.h"

class AcDbDatabase;

namespace FloorSwitch {

// The floors in their order, without floor id 0, as ids and names; FALSE without a project.
BOOL GetFloorInfo_No0FloorID_LCMC(CUIntArray& ids, CStringArray& names);
// Whether the floor is one of the project's floors.
bool FloorExists(int floorId);
// A floor below the ground floor other than the foundation exists.
BOOL CheckUnderBaseFloor();
// The project's setting that floor 0 may not be chosen while a basement exists (parameter
// "NoChange0Floor" = "1").
BOOL GetProject_NoChange0Floor();
// The floor height in millimetres as the table stores it ("3000"); empty for an unknown floor.
CString GetFloorCg(int floorId);
// The floor's bottom level in millimetres; 0 for an unknown floor.
double GetFloorLDMBG(int floorId);

// Why the chosen floor's drawing cannot be opened: empty when it can; else the message for the user.
// A drawing another program holds, or one that is missing, is refused before anything is closed.
CString CheckFloorDrawing(int floorId);
// Closes every floor drawing of the project but the chosen floor's (with save non-zero each is saved
// first) and opens the chosen one as the current document. 0 when the chosen drawing cannot be opened
// or another floor's drawing could not be saved; a drawing that could not be saved stays open.
int CloseOtherFloor_DWG(int floorId, int save);
// Opens the floor's drawing again when it is not open (a failed switch closed it); 1 when it is open.
int OpenFloorDrawingIfClosed(int floorId);
// The chosen floor's database: the open document's (mustFree false), else one read from the file
// for the caller (mustFree true; free it with CLogicDwg_Control::FreeDbDataBase). Null when neither.
AcDbDatabase* GetDWGFileDataBase_FloorID(int floorId, bool& mustFree);

// Greys out the basement-only menu items for a floor above the base floor and enables them below it.
void UpdateFloorMenuItems(int floorId);

// The floor status text "层高(mm):%s,工程标高范围(m):%s~%s"; empty for a negative floor id.
CString FloorStatusText(int floorId);

} // namespace FloorSwitch
