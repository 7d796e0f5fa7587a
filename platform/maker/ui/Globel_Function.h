#pragma once
// Globel_Function: the maker's common selection dialogs.

#include "base/String.h"
#include "mfc/Arrays.h"

namespace Globel_Function {

// The selection of a unit-project import over the project in slot 8, shown modally through the UI
// driver as "CDialog_UnitProject_Sel": control 1001 the chosen components, "floor|type|id" entries
// separated by ";" (an id "*" stands for every component of that floor and type), control 1002 the
// chosen whole types, "floor|type" entries, control 1003 the same-name choice (non-zero overwrites).
// Non-zero when confirmed; the lists are then filled in the order given. The face text, the mode and
// the last three arguments shape nothing here.
int GetUnitProject_SelComID(int mode, const CString& faceText, CStringArray& comEntries, CStringArray& typeEntries,
                            int& sameName, CUIntArray& floorIds, CUIntArray& comTypes, int& flag);

// The chooser of the result table's columns, shown modally through the UI driver as
// "CDialog_Result_SelectCol": control 1001 the columns shown, names separated by ",". On IDOK the list
// is kept in VqConfig.ini [Result] ShowCols; a list without a column is a message and keeps the previous
// one. Returns the button.
int GetResult_SelectColDlg();

} // namespace Globel_Function
