#pragma once
// Builds a window's control tree from its skin XML:
//   <Window size="w,h" caption="l,t,r,b" sizebox="l,t,r,b">
//     <Font id="0" name="face" size="13" bold="true" underline="false" default="true"/>
//     <VerticalLayout ...> ...controls... </VerticalLayout>
//   </Window>
// The controls are Control, Container, VerticalLayout, HorizontalLayout, Label, Text, Button, Option and
// Edit; any other element is asked of the window's callback.

#include "duilib/UIBase.h"

#include <string>

namespace DuiLib {

class CPaintManagerUI;

class CDialogBuilder
{
public:
    // The root control, the window settings and fonts given to the manager; null with the reason when
    // the file cannot be read, is not XML, has no <Window> with one root control, names a control no one
    // knows, or gives an attribute a value it cannot take. The parsed file is kept for the windows
    // opened after it, and read again once its size, modification time or identity on the disk changed.
    CControlUI* Create(const CDuiString& path, IDialogBuilderCallback* callback, CPaintManagerUI* manager,
                       CDuiString& error);
    // The same from the skin's text; name stands for the file in the reasons.
    CControlUI* CreateFromText(const std::string& xml, const CDuiString& name, IDialogBuilderCallback* callback,
                               CPaintManagerUI* manager, CDuiString& error);
};

} // namespace DuiLib
