#pragma once
// CDialog_InputCommand: a modeless line that sends what is typed into it to the host's command line.
// "执行" or Enter sends the text (even an empty one) without ending it, empties the edit and gives the
// keyboard back to the drawing; Escape is swallowed. It keeps the keyboard while the host asks.

#include "arx/AcUiDialog.h"

constexpr int IDD_DIALOG_INPUTCOMMAND = 317;
constexpr int IDC_EDIT_INPUTCOMMAND = 329;
constexpr int IDC_BUTTON_INPUTCOMMAND_RUN = 274;

class CDialog_InputCommand : public CAcUiDialog
{
public:
    explicit CDialog_InputCommand(CWnd* parent = nullptr);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void Execute();
};
