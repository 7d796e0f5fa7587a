#pragma once
// What the product's skinned windows share: the hit test of a window without a system frame, and the
// rule for the addresses a skin may open.

#include "duilib/UIManager.h"

#include "base/String.h"

enum class SkinCaptionRule {
    // Over the caption the window drags unless the point is over an input control (About, advert).
    DragUnlessInputControl,
    // The same with the control kinds compared without case, and a point over no control is client.
    DragOnlyOverOtherControls,
};

// The non-client code for a screen point: the size-box margins of the skin give the resize codes while
// the window is not maximised, the caption rectangle gives HTCAPTION as the rule says, the rest is
// HTCLIENT.
LRESULT SkinWindowHitTest(HWND window, const DuiLib::CPaintManagerUI& manager, POINT screen, SkinCaptionRule rule);

// Opens the address in the default browser when it is an http or https address, and says it refused
// anything else: a skin is a file that whoever can write the skin folder can change, so its texts are
// never run as programs or documents.
bool OpenSkinWebLink(const CString& address, int show);
