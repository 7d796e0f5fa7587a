#pragma once
// The maker's common UI helpers. Message boxes go through the UI driver like every modal interaction.

#include "base/String.h"
#include "base/WinTypes.h"

class CWnd;
class NDataModelDataSet;

namespace UIFunction {

// style as MessageBox (0 OK, 1 OK/Cancel, 4 Yes/No ...); returns the button (IDOK 1, IDYES 6, IDNO 7 ...).
int VQMessageBox(const CString& text, const CString& caption = CString(), UINT style = 0,
                 CWnd* owner = nullptr);
// A simple message dialog; returns the button.
int GetSimMsgDlg(const CString& text, const CString& caption, int style);
// 0 when the disk holding the folder has less free space than VqConfig.ini [Globe] nMinFreeDiskMB
// (500 MB unless set) or its free space cannot be read; 1 otherwise. A folder that does not exist yet is
// measured on its nearest existing parent, a drive that was never used on the host's home folder.
int CheckDiskSpaceIsFull(const CString& folder);
// Writes the data set as an HTML page, a table of its fields and rows (a null set gives the page with
// an empty table), replacing the file whole; FALSE when it cannot be written.
BOOL TraceDataSet_HTML(const NDataModelDataSet* dataSet, const CString& path);
// The first row (from 1) whose integer field equals the value; -1 when there is none (or no data set).
int FindInt_DataSet(const NDataModelDataSet* dataSet, const CString& field, int value);
// The free bytes of the disk holding the folder (or its nearest existing parent); -1 when unknown.
long long GetFreeDiskSpace(const CString& folder);

} // namespace UIFunction

// The common UI of the product's other modules; the same message box.
namespace Globel_Function {

int VQMessageBox(const CString& text, const CString& caption = CString(), UINT style = 0);

} // namespace Globel_Function
