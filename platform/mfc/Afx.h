#pragma once
// The class-library subset: strings and containers, files, windows, dialogs, control bars.

#include "win32/Windows.h"
#include "mfc/String.h"
#include "mfc/Arrays.h"
