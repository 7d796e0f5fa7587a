/*
 * Carries the Windows module calls over to the dynamic loader. A load turns the name into a file,
 * opens it, converts the loader's handle into the module's base address and stacks that handle
 * under the address in one mutex-guarded table. GetProcAddress looks symbols up through the top
 * handle of that stack, and FreeLibrary pops and closes one. Modules that came in another way,
 * such as the main program and linked libraries, have no table entry and are found by asking the
 * loader. Failures are reported through SetLastError.
 */
#include "win32/Module.h"

#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/OsPaths.h"
#include "win32/Text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <dlfcn.h>
#include <link.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A module's handle is its load address, as on Windows; the loader's handles from LoadLibrary are
// kept per module so that FreeLibrary can give them back.
struct LoadedModules
{
    std::mutex mutex;
    std::map<HMODULE, std::vector<void*>> handles;
};

LoadedModules& Loaded()
{
    // Allocated once and never destroyed, so module calls made from static destructors still find
    // a live mutex and map.
    static auto* modules = new LoadedModules;
    return *modules;
}

HMODULE BaseOf(const void* address)
{
    Dl_info info{};
    if (!address || ::dladdr(address, &info) == 0)
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

struct PhdrSearch
{
    std::wstring wanted; // a base name, folded; empty: the main program
    HMODULE found = nullptr;
};

// Returning 0 lets dl_iterate_phdr go on to the next object; returning 1 ends the walk with the
// result in found.
int VisitObject(dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<PhdrSearch*>(data);
    const std::string name = info->dlpi_name ? info->dlpi_name : "";
    const bool isMain = name.empty();
    if (search->wanted.empty() != isMain)
        return 0;
    if (!isMain) {
        const std::wstring base = mvplatform::Utf8ToWide(mvplatform::BaseNameOf(name));
        // A search for "plug" accepts a loaded "plug" or "plug.dll", but a search for "plug.dll"
        // does not accept "plug".
        if (!mvplatform::EqualsNoCase(base, search->wanted) &&
            !mvplatform::EqualsNoCase(base, search->wanted + L".dll"))
            return 0;
    }
    // The first loadable segment gives an address inside the object. Passing it through BaseOf
    // yields the same base that LoadLibraryExW computes, so handles from both routes compare
    // equal.
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type == PT_LOAD) {
            search->found =
                BaseOf(reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr));
            return 1;
        }
    }
    return 0;
}

HMODULE FindLoaded(const std::wstring& baseName)
{
    PhdrSearch search{baseName, nullptr};
    ::dl_iterate_phdr(VisitObject, &search);
    return search.found;
}

HMODULE MainProgram()
{
    return FindLoaded(std::wstring());
}

std::string SelfExe()
{
    char buffer[PATH_MAX];
    // readlink writes no terminator, so the string is built from the returned count; a failure
    // gives an empty string.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

bool IsFile(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file LoadLibrary means: a path as given (any case, '\' or '/'), else the name beside this
// program, beside the platform library or in the current folder; empty to leave it to the loader.
std::string FindLibrary(const CString& name)
{
    std::vector<CString> candidates{name};
    const int dot = name.ReverseFind(L'.');
    // A dot counts as an extension only after the last separator. In "a.b\plug" the dot is at 1
    // and the separator at 3, so "a.b\plug.dll" is also tried; "plug.bin" gets no second
    // candidate.
    if (dot <= std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/')))
        candidates.push_back(name + L".dll");
    if (name.FindOneOf(L"\\/") >= 0) {
        for (const CString& candidate : candidates) {
            const std::string path = mvplatform::ToPosixPath(candidate);
            if (IsFile(path))
                return path;
        }
        // No file matched, yet the path still goes back, so a name with a separator is never
        // looked for in the folders below.
        return mvplatform::ToPosixPath(name);
    }
    // The address of this very function leads to the file of the library that contains it.
    Dl_info self{};
    ::dladdr(reinterpret_cast<const void*>(&FindLibrary), &self);
    const std::vector<std::string> folders{mvplatform::ParentOf(SelfExe()),
                                           self.dli_fname ? mvplatform::ParentOf(self.dli_fname) : ".", "."};
    // Folders come before spellings: "plug.dll" beside the program wins over a plain "plug" in a
    // later folder.
    for (const std::string& folder : folders) {
        for (const CString& candidate : candidates) {
            const std::string path = mvplatform::ToPosixPath(CString::FromUtf8(folder) + L"/" + candidate);
            if (IsFile(path))
                return path;
        }
    }
    return std::string();
}

} // namespace

// The reserved handle and the flags are ignored. Loading a module again returns the same HMODULE
// and stores one more loader handle.
HMODULE LoadLibraryExW(LPCWSTR fileName, HANDLE, DWORD)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const CString name(fileName);
    const std::string path = FindLibrary(name);
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call, and RTLD_LOCAL keeps
    // the module's symbols from resolving references in libraries loaded afterwards.
    void* handle = ::dlopen(path.empty() ? name.ToUtf8().c_str() : path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // A file that exists but was refused gives ERROR_BAD_EXE_FORMAT, even if the cause is one
        // of its dependencies being absent.
        SetLastError(!path.empty() && IsFile(path) ? ERROR_BAD_EXE_FORMAT : ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    link_map* map = nullptr;
    HMODULE module = nullptr;
    // l_ld points at the module's dynamic section, which lies inside its mapping, so BaseOf can
    // find the base from it.
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map)
        module = BaseOf(map->l_ld);
    if (!module) {
        ::dlclose(handle);
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return nullptr;
    }
    // Locked only after dlopen returns: the library's constructors run inside dlopen and may load
    // modules themselves, which would deadlock on this non-recursive mutex.
    std::lock_guard lock(Loaded().mutex);
    Loaded().handles[module].push_back(handle);
    SetLastError(ERROR_SUCCESS);
    return module;
}

HMODULE LoadLibraryW(LPCWSTR fileName)
{
    return LoadLibraryExW(fileName, nullptr, 0);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName)
{
    // Small values are numbers carried in the pointer, so they must be turned away before anything
    // reads them as a string.
    if (!procName || reinterpret_cast<ULONG_PTR>(procName) < 0x10000) {
        SetLastError(ERROR_PROC_NOT_FOUND); // exports by ordinal do not exist here
        return nullptr;
    }
    if (!module)
        module = MainProgram();
    void* handle = nullptr;
    bool borrowed = false;
    {
        std::lock_guard lock(Loaded().mutex);
        const auto found = Loaded().handles.find(module);
        if (found != Loaded().handles.end() && !found->second.empty())
            handle = found->second.back();
    }
    if (!handle) {
        Dl_info info{};
        // The value must be the base itself; an address somewhere inside a module is not accepted
        // as its handle.
        if (::dladdr(module, &info) == 0 || info.dli_fbase != module) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        // RTLD_NOLOAD yields a handle only if the module is already loaded, so a lookup never
        // brings one in. Either dlopen adds a reference, which borrowed makes sure is given back
        // after dlsym.
        handle = module == MainProgram() ? ::dlopen(nullptr, RTLD_NOW)
                                         : ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
        borrowed = handle != nullptr;
    }
    void* symbol = handle ? ::dlsym(handle, procName) : nullptr;
    if (borrowed)
        ::dlclose(handle);
    if (!symbol) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

// Each call undoes one LoadLibrary. A module without a table entry, including one already freed as
// often as it was loaded, fails with ERROR_INVALID_HANDLE.
BOOL FreeLibrary(HMODULE module)
{
    void* handle = nullptr;
    {
        std::lock_guard lock(Loaded().mutex);
        const auto found = Loaded().handles.find(module);
        if (found == Loaded().handles.end() || found->second.empty()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // The handle is taken out under the lock but closed after it, because dlclose can run
        // library destructors that call back into these functions.
        handle = found->second.back();
        found->second.pop_back();
        if (found->second.empty())
            Loaded().handles.erase(found);
    }
    ::dlclose(handle);
    return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    std::string path;
    if (!module || module == MainProgram()) {
        path = SelfExe();
    } else {
        Dl_info info{};
        if (::dladdr(module, &info) == 0 || info.dli_fbase != module || !info.dli_fname) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        char resolved[PATH_MAX];
        // If the path cannot be resolved, the name the loader recorded is used as it is.
        path = ::realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
    }
    const std::wstring wide = mvplatform::Utf8ToWide(path);
    if (!fileName || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Equality also truncates, since the terminator needs room: "/a/b" with size 4 copies "/a/",
    // ends it and returns 4. Size 5 also returns 4, so the last error tells the two apart.
    if (wide.size() >= size) {
        std::wmemcpy(fileName, wide.c_str(), size - 1);
        fileName[size - 1] = L'\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::wmemcpy(fileName, wide.c_str(), wide.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(wide.size());
}

HMODULE GetModuleHandleW(LPCWSTR moduleName)
{
    if (!moduleName)
        return MainProgram();
    const CString name(moduleName);
    const int cut = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
    // Any folder in the name is dropped and only the base name is compared. No reference is taken
    // and no table entry made, so the result is not to be passed to FreeLibrary on its own
    // account.
    const HMODULE module = FindLoaded(name.Mid(cut + 1).str());
    if (!module)
        SetLastError(ERROR_MOD_NOT_FOUND);
    return module;
}

namespace mvplatform {

HMODULE ModuleHandleFromAddress(const void* address)
{
    return BaseOf(address);
}

} // namespace mvplatform
