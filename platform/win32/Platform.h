#pragma once
// Where this process keeps its own state. The host sets these from its command line before it
// loads a module; everything else reads them.

#include "base/String.h"

namespace mvplatform {

// The host's own state: registry files, mutex names, sockets, logs, the shell log, drive folders.
// Default: $XDG_STATE_HOME/morvane, else ~/.local/state/morvane. Created on first use.
void SetHomeFolder(const CString& folder);
CString GetHomeFolder();
// A folder below the home folder (created if needed), e.g. L"registry" or L"run".
CString GetHomeSubfolder(const wchar_t* name);

// The product's system-data folder as the host was told it (--sysdata). Empty when never set.
void SetSysDataFolder(const CString& folder);
CString GetSysDataFolder();

// The module the host loaded (--module); empty when none.
void SetModulePath(const CString& path);
CString GetModulePath();

} // namespace mvplatform
