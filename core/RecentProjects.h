#pragma once
// The ten projects opened last, kept in [History] "0" (newest) to "9" of the launcher-shared
// VQCAD_Boot.ini in the system-data folder, so the product's launcher shows the same list.

#include "mfc/Arrays.h"
#include "base/String.h"

// Puts the main-file path at the top of the list (stored lower-cased), moving it up when it is already
// listed; the file is written once, with the whole list. 1, or 0 when the file could not be written
// (the list is then as it was).
int AddRecentProject(CString path);

// Appends the listed projects whose main file still exists: display names and paths in step. The list
// ends at the first missing key. Always 1.
int ReadRecentProjects(CStringArray& names, CStringArray& paths);
