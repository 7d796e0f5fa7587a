#pragma once
// What the project operations need of the rest of the module and of the host window: the drawer and
// property bars, the facade's callbacks, the frame, the command line. Kept in one place so the project
// code reads as a sequence of steps.

#include "base/String.h"
#include "base/WinTypes.h"

namespace ProjectUi {

// A plain OK box (style 0) or a Yes/No question (style 4) with an empty caption; the answer.
int Message(const CString& text, UINT style = 0);
// 0 while an editing dialog holds floor changes off.
bool CanChangeFloor();

void SetEmptyComId();
// Empties the component property panel of the property bar (component list, parameters, section
// drawing), without the set-empty-component callback.
void ClearComInfo();
// Writes the component list being edited into the project before a database save.
void SaveComponentList();
void ClearComponentToolInfo();
void CloseReportWithNoHint();
void CloseReportApp();
void CalOpenProject();
void CalBeforeCloseProject();
void CalCloseProject();
// The installation edition's template chooser; true with a template path.
bool GetTemplateFromCallback(CString& templatePath);
void ResetWXTEJTType(int type);
// After the first project of a session is current: the tip announcing a newer version, if any.
void CheckUpdateTip();
// Asks for the password of the open protected project; true once the right one was typed.
bool AskProjectPassword();

// The host's main frame, or null.
HWND FrameWindow();
void SetFrameTitle(const CString& title);
void Print(const CString& text);
void SetGroupDisplayMode();
void LoadAddIn(const CString& path);

} // namespace ProjectUi
