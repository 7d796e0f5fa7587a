#pragma once
// Dialog templates built in code: a control of a template, placed in pixels or in the dialog units of
// the 8 pt dialog font.

#include "mfc/Afx.h"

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
