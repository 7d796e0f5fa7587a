#pragma once
// The maker's quantity-edition UI library: error lines with a system code, product version and code,
// the command permission test, the wait cursor and the floor-rectify dialog.

#include "mfc/Arrays.h"
#include "base/String.h"
#include "base/WinTypes.h"

#include <vector>

class AcDbObjectId;

namespace SL_UIFunction {

// Queues the text on the host's command line of the current drawing, as if typed; with enter non-zero an
// Enter ends it unless it already ends in a blank or a line feed. 0 when there is no current drawing.
int sendCmdLine(const CString& text, int enter);

// Gives the keyboard to the drawing's view, as a click into the drawing does; nothing without a view.
void ActiveCADDocument();

// Rebuilds the entities of the listed components in the current drawing from the project: each takes its
// component's name as the component table holds it now. The maker's modes choose which parts of a
// component's geometry are redrawn; entities here carry no more than their component's tag, so every mode
// rebuilds that. The number of entities changed; -1 without a current drawing or an open project.
int UpdataGJ(const CUIntArray& comIds, int mode);

// An error-log line "text (code)" at level 1000.
void sendErrorMsg(const CString& text, int code);

// The "a.b.c.d" version of the module at the path: SoftInfo.ini [Version] <module file name>, else
// [Soft] FullVersion; empty when neither is set. With full 0 only the first three parts are given.
CString GetFullSoftVersion(const CString& modulePath, int full);
// The product's version text, SoftInfo.ini [Soft] FullVersion (three parts when full is 0).
CString GetSoftVersion(int full);
// The product edition code, SoftInfo.ini [Soft] SoftCode (1 rebar, 2 quantity); 1 when not set.
int GetSoftCode();

// 0 when the product has disabled the command (VqConfig.ini [DisableCommand] <name> true), 1 otherwise.
int CheckCommandCanRun(const CString& commandName);

// The template the product names for new projects (SoftInfo.ini [Template] Name and Path); non-zero
// when both are set.
int GetTemplateInfo(CString& name, CString& path);

// The floor-rectify dialog of the maker's UI, shown modally through the UI driver as "CDialog_FloorRectify";
// on IDOK the two floor lists are left as they are and mode is set from control 1001. Returns the button.
int ShowFloorRectifyDlg(CUIntArray& floorIds, CUIntArray& targetIds, int& mode);

// The component colour dialog, shown modally through the UI driver as "CDialog_ChangeGjColor": control
// 1001 the layer of a component type in the working drawing, 1002 its colour (1 to 255). On IDOK the
// layer takes the colour; an unknown layer or a colour out of range is a message and changes nothing.
// Returns the button.
int ShowChangeGjColorDlg();

// The handle of the object as hexadecimal text; empty for a null id.
CString ObjectID2sHandle(const AcDbObjectId& id);

// The view twist of the current drawing's view, in radians (the system variable VIEWTWIST).
double GetCurDWG_ViewTwist();
void SetCurDWG_ViewTwist(double twist);

// The section drawing of the component, shown in the maker's simple message dialog: its vector id and
// section mark; vectorId gets the vector id (-1 when the component is unknown).
void ShowCurComIDVector(int comId, int& vectorId);

// The check dialog of the maker's UI for the components of a report line: it puts the floor, the
// type, the line's name and its components on the command line ("核对构件 ..."), and is remembered.
void ShowCheckDlg(const CString& part3, const CString& countText, const CString& typeName,
                  const CStringArray& components, int floor);
struct CheckDlgCall
{
    CString part3;
    CString countText;
    CString typeName;
    std::vector<CString> components;
    int floor = 0;
    int count = 0; // calls so far
};
const CheckDlgCall& GetLastCheckDlg();

// The maker's log-on dialog, shown modally through the UI driver as "CDialog_LogicIn" (user 1001,
// password 1002); on IDOK with a user name the account is signed in (CProjectVar). 1 when signed in.
int LogicIn_UserPwd();

// Shows the wait cursor while it lives; nested scopes restore in order.
class ChangeCursorCtl
{
public:
    ChangeCursorCtl();
    ~ChangeCursorCtl();
    ChangeCursorCtl(const ChangeCursorCtl&) = delete;
    ChangeCursorCtl& operator=(const ChangeCursorCtl&) = delete;

    // How many scopes are alive: the wait cursor shows while this is above 0.
    static int GetWaitDepth();

private:
    HCURSOR m_previous = nullptr;
};

} // namespace SL_UIFunction
