#pragma once
// The COM runtime functions the module calls (CoCreateGuid, StringFromCLSID, CoTaskMemFree). They live
// with the other text helpers in Text.h; this header is the name the COM callers include.

#include "win32/Text.h"
