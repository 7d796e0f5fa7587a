#pragma once
// The module's spine: start-up after the host's init message, the bars and hidden windows, and the
// orderly unload. It is the only place that creates and frees the module-wide singletons.

#include "win32/Windows.h"

class CMorvane_Control;
class CComponentBar_Control;
class CShowGJBar_Control;
class CPFInputTable_Control;
class CPYSZ_ToolBar;
class CToolsCommand;
class CLockAppOneRun;
class DVOAcCommandReactor;
class DVODocManagerReactor;
class CCADMainUI_Hook;
class CWnd;

// Attaches the module: keeps its instance handle, makes its resources known to the class library.
// Runs once, when the library is loaded; Detach undoes it when the library goes.
void MorvaneAttach(HINSTANCE instance);
void MorvaneDetach();
HINSTANCE GetMorvaneInstance();

void InitApplication();
void InitDockBars();
void UnloadApplication();
// Hides, closes and frees the bars; safe to run again (the command reactor runs it when the host quits).
void DestroyDockBars();

// [Run] NeedQuit of VQCAD_Boot.ini: "1" when flag is non-zero, else "0".
void SetNeedQuit(int flag);
// 1 when [Run] NeedQuit is exactly "1".
int IsNeedQuit();

// Tells the updater library the running version (only a version of four parts).
void NotifySoftUpdate();
// Starts the crash-report sender; 1 when the shell started it.
int RunSendDmp();
// The DOCKRESET command: the menu switch sends it after RIBBON, so it must exist; it changes nothing.
void DockReset();
void DeleteOldLogFiles();

void CreateToolsCommandWnd();
void CreateOffsetToolBar();
void InitShowGJBar();

DVOAcCommandReactor* GetCommandReactor();
void ReleaseCommandReactor();
CCADMainUI_Hook* GetMainUIHook();
void ReleaseMainUIHook();
void ReleaseCheckProjectMode();

// The process-wide critical section; null outside start-up .. unload.
CRITICAL_SECTION* GetMorvaneCriticalSection();

// The singletons start-up made; null before start-up and after unload.
CMorvane_Control* GetStoredDrawerBar();
CComponentBar_Control* GetStoredComponentBar();
CShowGJBar_Control* GetStoredShowGJBar();
CPFInputTable_Control* GetStoredPFInputTableBar();
CPYSZ_ToolBar* GetOffsetToolBar();
CToolsCommand* GetToolsCommandWnd();
DVODocManagerReactor* GetDocManagerReactor();
CLockAppOneRun* GetInstanceMarker();
void SetInstanceMarker(CLockAppOneRun* marker);
