#pragma once
// The host application's windows: the main frame the host creates, its drawing view, and the
// resource the module's dock bars are built in.

class CMDIFrameWnd;
class CWnd;

// The AutoCAD main frame; null until the host created it.
CMDIFrameWnd* acedGetAcadFrame();
// The drawing view (a child of the frame's MDI client) while a drawing is open; null otherwise.
// A plain window here: the class library has no view class.
CWnd* acedGetAcadDwgView();

// The module's UI library start-up; nothing to set up on this host.
void InitAcUiDLL();
