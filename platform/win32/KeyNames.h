#pragma once
// The keys of a script's text: "{ENTER}", "{TAB}", "{ESC}", "{BACK}", "{DEL}", "{LEFT}", "{RIGHT}",
// "{UP}", "{DOWN}", "{HOME}", "{END}" and "{SPACE}" name keys; letters, digits and blanks are their
// keys (capitals with Shift); any other character comes alone, as an input method gives it.

#include "base/String.h"

#include <vector>

namespace mvplatform {

struct KeyStroke
{
    int key = 0;           // a virtual key to press and release, or 0
    bool shift = false;    // held while the key is pressed
    wchar_t character = 0; // with key 0: the character alone (WM_CHAR)
};

// False, with the reason, for an unknown "{NAME}".
bool ParseKeyStrokes(const CString& keys, std::vector<KeyStroke>& strokes, CString& error);

} // namespace mvplatform
