#pragma once
// The host's colour dialog and its palette: the true-colour dialog runs through the UI driver as
// "AcCmColorDialog" (title "选择颜色") with one control, 1001, the colour as "r,g,b" (a true colour) or as
// a palette index 1 to 255 (an index colour); it starts with the colour given.

#include "arx/AcCm.h"
#include "base/WinTypes.h"

enum AcCmColorDialogTabs {
    kACITab = 1,
    kTrueColorTab = 2,
    kColorBookTab = 4,
};

// Non-zero when the user chose a colour (color then holds it); the colour is kept on cancel and when the
// text is no colour. Meta colours (by layer, by block) are taken only when allowMetaColor is set.
Adesk::Boolean acedSetColorDialogTrueColor(AcCmColor& color, Adesk::Boolean allowMetaColor,
                                           const AcCmColor& curLineColor,
                                           int tabs = kACITab | kTrueColorTab | kColorBookTab);
// The palette colour of an index (1 to 255) as RGB(r, g, b); white for any other index.
DWORD acedGetRGB(int color);
