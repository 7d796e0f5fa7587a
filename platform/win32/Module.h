#pragma once
// Loadable modules over the dynamic loader. A path may use '\' and any case; a bare name is looked
// for beside this program and the platform library, then as the loader does; ".dll" is added to a
// name without extension when the name itself is not found.

#include "base/WinTypes.h"

// The compiler lets a "void (void)" function pointer be cast to any function type without a warning,
// so the address a caller casts to its own function type is kept in that form.
using FARPROC = void (*)();

#define DONT_RESOLVE_DLL_REFERENCES 0x00000001u
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008u
#define LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR 0x00000100u
#define LOAD_LIBRARY_SEARCH_DEFAULT_DIRS 0x00001000u

// NULL with ERROR_MOD_NOT_FOUND (missing) or ERROR_BAD_EXE_FORMAT (not loadable).
HMODULE LoadLibraryW(LPCWSTR fileName);
HMODULE LoadLibraryExW(LPCWSTR fileName, HANDLE reserved, DWORD flags);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
// module NULL: the main program. Returns the characters copied; on truncation size, with
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
// name NULL: the main program; else a loaded module by file name (any case, ".dll" optional).
HMODULE GetModuleHandleW(LPCWSTR moduleName);

inline constexpr auto& LoadLibrary = LoadLibraryW;
inline constexpr auto& LoadLibraryEx = LoadLibraryExW;
inline constexpr auto& GetModuleFileName = GetModuleFileNameW;
inline constexpr auto& GetModuleHandle = GetModuleHandleW;

namespace mvplatform {

// The handle of the loaded module that contains the address (a module passes one of its own
// functions to find its own HINSTANCE); NULL when none does.
HMODULE ModuleHandleFromAddress(const void* address);

} // namespace mvplatform
