#pragma once
// Dialog templates built in code: a control of a template, placed in pixels or in the dialog units of
// the 8 pt dialog font.

#include "mfc/Afx.h"

#include <vector>

inline RECT DialogUnitRect(int x, int y, int width, int height)
{
    return RECT{x * 3 / 2, y * 13 / 8, (x + width) * 3 / 2, (y + height) * 13 / 8};
}

inline RECT PixelRect(int x, int y, int width, int height)
{
    return RECT{x, y, x + width, y + height};
}

inline mvplatform::DialogControlTemplate MakeDialogControl(int id, const wchar_t* className,
                                                           const wchar_t* text, DWORD style, RECT rect)
{
    mvplatform::DialogControlTemplate control;
    control.id = id;
    control.className = className;
    control.text = text;
    control.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
    control.rect = rect;
    return control;
}

// The dialog's id, its template (what Make returns) registered the first time a dialog of it is made.
template <mvplatform::DialogTemplate (*Make)()> int RegisteredDialogTemplate(int id)
{
    static const bool registered = (mvplatform::RegisterDialogTemplate(id, Make()), true);
    (void)registered;
    return id;
}

// Registers the template of a dialog that is never shown, a receiver of another process's messages:
// buttons 1 (okText) and 2 along its foot, above them the controls given.
inline void RegisterHiddenDialogTemplate(int id, const wchar_t* okText, int height,
                                         std::vector<mvplatform::DialogControlTemplate> controls = {})
{
    mvplatform::DialogTemplate dialog;
    dialog.style = WS_POPUP;
    dialog.rect = DialogUnitRect(0, 0, 160, height);
    dialog.controls.push_back(MakeDialogControl(IDOK, L"Button", okText, 0, DialogUnitRect(4, height - 20, 50, 14)));
    dialog.controls.push_back(MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, DialogUnitRect(64, height - 20, 50, 14)));
    for (mvplatform::DialogControlTemplate& control : controls)
        dialog.controls.push_back(std::move(control));
    mvplatform::RegisterDialogTemplate(id, dialog);
}
