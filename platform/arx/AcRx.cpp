#include "arx/AcRx.h"

#include "arx/AcApDocManager.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEditor.h"
#include "arx/ArxHost.h"
#include "win32/Error.h"
#include "win32/Module.h"

#include <algorithm>
#include <cwctype>

namespace {

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               const auto fold = [](wchar_t c) { return c == L'\\' ? L'/' : std::towlower(c); };
               return fold(x) == fold(y);
           });
}

std::wstring BaseName(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

} // namespace

AcRxClass* AcRxObject::desc()
{
    static AcRxClass* const descriptor = mvarx::RegisterRxClass(L"AcRxObject", nullptr);
    return descriptor;
}

AcRxClass* AcRxObject::isA() const
{
    return AcRxObject::desc();
}

bool AcRxObject::isKindOf(const AcRxClass* aClass) const
{
    const AcRxClass* mine = isA();
    return mine != nullptr && mine->isDerivedFrom(aClass);
}

AcRxClass::AcRxClass(const ACHAR* name, AcRxClass* parent) : m_name(name ? name : L""), m_parent(parent) {}

AcRxClass* AcRxClass::isA() const
{
    static AcRxClass* const descriptor = mvarx::RegisterRxClass(L"AcRxClass", AcRxObject::desc());
    return descriptor;
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const
{
    for (const AcRxClass* c = this; c != nullptr; c = c->m_parent)
        if (c == other)
            return true;
    return false;
}

AcRxObject* AcRxDictionary::at(const ACHAR* key) const
{
    if (key == nullptr)
        return nullptr;
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object)
{
    AcRxObject*& slot = m_entries[key];
    AcRxObject* previous = slot;
    slot = object;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return nullptr;
    AcRxObject* previous = it->second;
    m_entries.erase(it);
    return previous;
}

AcRxDictionary* acrxClassDictionary()
{
    // Kept for the whole process: class descriptors are registered from static initialisers.
    static AcRxDictionary* const dictionary = new AcRxDictionary;
    return dictionary;
}

AcRxDictionary* acrxSysRegistry()
{
    static AcRxDictionary* const registry = [] {
        auto* dictionary = new AcRxDictionary;
        dictionary->atPut(ACRX_CLASS_DICTIONARY, acrxClassDictionary());
        dictionary->atPut(ACRX_DYNAMIC_LINKER, new AcRxDynamicLinker);
        dictionary->atPut(ACRX_COMMAND_DOCK, new AcEdCommandStack);
        dictionary->atPut(ACAD_EDITOR_OBJ, new AcEditor);
        return dictionary;
    }();
    return registry;
}

AcRxClass* mvarx::RegisterRxClass(const ACHAR* name, AcRxClass* parent)
{
    auto* descriptor = new AcRxClass(name, parent);
    acrxClassDictionary()->atPut(name, descriptor);
    return descriptor;
}

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

struct AcRxDynamicLinker::Module
{
    std::wstring path;
    HMODULE handle = nullptr;
    AcRxEntryPointFn entry = nullptr;
    bool locked = true;
    bool mdiAware = false;
};

AcRxDynamicLinker::AcRxDynamicLinker() = default;
AcRxDynamicLinker::~AcRxDynamicLinker() = default;

AcRxDynamicLinker::Module* AcRxDynamicLinker::findModule(const ACHAR* fileName) const
{
    if (fileName == nullptr)
        return nullptr;
    const std::wstring wanted = fileName;
    const bool bare = wanted.find_first_of(L"/\\") == std::wstring::npos;
    for (const auto& module : m_modules)
        if (SamePath(module->path, wanted) || (bare && SamePath(BaseName(module->path), wanted)))
            return module.get();
    return nullptr;
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::findModule(void* appId) const
{
    for (const auto& module : m_modules)
        if (module->handle == appId)
            return module.get();
    return nullptr;
}

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool asCmd)
{
    m_lastError.clear();
    const std::wstring path = fileName ? fileName : L"";
    if (findModule(path.c_str()) != nullptr) {
        m_lastError = L"\"" + path + L"\" is already loaded.";
        return false;
    }
    HMODULE handle = LoadLibraryW(path.c_str());
    if (handle == nullptr) {
        m_lastError = GetLastError() == ERROR_MOD_NOT_FOUND
                          ? L"Cannot load \"" + path + L"\": the file does not exist."
                          : L"Cannot load \"" + path + L"\": it is not a loadable module.";
        return false;
    }
    const auto entry =
        reinterpret_cast<AcRxEntryPointFn>(reinterpret_cast<void*>(GetProcAddress(handle, "acrxEntryPoint")));
    if (entry == nullptr) {
        FreeLibrary(handle);
        m_lastError = L"Cannot load \"" + path + L"\": it has no acrxEntryPoint.";
        return false;
    }
    auto module = std::make_unique<Module>();
    module->path = path;
    module->handle = handle;
    module->entry = entry;
    m_modules.push_back(std::move(module));
    if (entry(AcRx::kInitAppMsg, handle) != AcRx::kRetOK) {
        acedRegCmds->removeCommandsOfModule(handle);
        m_modules.pop_back();
        FreeLibrary(handle);
        m_lastError = L"\"" + path + L"\" refused to load.";
        return false;
    }
    if (printit)
        mvarx::WriteTranscript(CString(L"\n") + BaseName(path).c_str() + L" loaded.\n");
    return true;
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool printit)
{
    m_lastError.clear();
    Module* module = findModule(fileName);
    if (module == nullptr) {
        m_lastError = L"\"" + std::wstring(fileName ? fileName : L"") + L"\" is not loaded.";
        return false;
    }
    if (module->locked) {
        m_lastError = L"\"" + module->path + L"\" is locked and cannot be unloaded.";
        return false;
    }
    if (module->entry(AcRx::kUnloadAppMsg, module->handle) != AcRx::kRetOK) {
        m_lastError = L"\"" + module->path + L"\" refused to unload.";
        return false;
    }
    // A command left behind would call into code that is gone.
    acedRegCmds->removeCommandsOfModule(module->handle);
    const std::wstring name = BaseName(module->path);
    FreeLibrary(module->handle);
    std::erase_if(m_modules, [module](const auto& m) { return m.get() == module; });
    if (printit)
        mvarx::WriteTranscript(CString(L"\n") + name.c_str() + L" unloaded.\n");
    return true;
}

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    Module* module = findModule(appId);
    if (module == nullptr)
        return false;
    module->locked = false;
    return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId)
{
    Module* module = findModule(appId);
    if (module == nullptr)
        return false;
    module->locked = true;
    return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* fileName) const
{
    const Module* module = findModule(fileName);
    return module != nullptr && module->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    Module* module = findModule(appId);
    if (module == nullptr)
        return false;
    module->mdiAware = true;
    return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId)
{
    Module* module = findModule(appId);
    if (module == nullptr)
        return false;
    module->mdiAware = false;
    return true;
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* fileName) const
{
    const Module* module = findModule(fileName);
    return module != nullptr && module->mdiAware;
}

bool AcRxDynamicLinker::isModuleLoaded(const ACHAR* fileName) const
{
    return findModule(fileName) != nullptr;
}

std::vector<std::wstring> AcRxDynamicLinker::loadedModules() const
{
    std::vector<std::wstring> paths;
    for (const auto& module : m_modules)
        paths.push_back(module->path);
    return paths;
}
