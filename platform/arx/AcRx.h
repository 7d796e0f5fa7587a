#pragma once
// The runtime-class layer of the host API: AcRxObject with its class descriptors, the system
// registry the module looks services up in, and the dynamic linker that loads modules.

#include "arx/AdTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AcRx {
enum AppMsgCode {
    kInitAppMsg = 0,
    kUnloadAppMsg = 1,
    kLoadDwgMsg = 2,
    kUnloadDwgMsg = 3,
    kInvkSubrMsg = 4,
    kCfgMsg = 5,
    kEndMsg = 6,
    kQuitMsg = 7,
    kSaveMsg = 8,
    kDependencyMsg = 9,
    kNoDependencyMsg = 10,
    kOleUnloadAppMsg = 11,
    kPreQuitMsg = 12,
    kInitDialogMsg = 13,
    kEndDialogMsg = 14,
    kSuspendMsg = 15,
};

enum AppRetCode {
    kRetOK = 0,
    kRetError = 3,
};
} // namespace AcRx

class AcRxClass;

class AcRxObject
{
public:
    virtual ~AcRxObject() = default;
    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* object) { return const_cast<AcRxObject*>(object); }
    virtual AcRxClass* isA() const;
    bool isKindOf(const AcRxClass* aClass) const;
};

// A class descriptor. Descriptors live for the whole process and are found by name in the class
// dictionary once their class has been initialised (desc() or rxInit()).
class AcRxClass : public AcRxObject
{
public:
    AcRxClass(const ACHAR* name, AcRxClass* parent);
    AcRxClass* isA() const override;
    const ACHAR* name() const { return m_name.c_str(); }
    AcRxClass* myParent() const { return m_parent; }
    bool isDerivedFrom(const AcRxClass* other) const;

private:
    std::wstring m_name;
    AcRxClass* m_parent;
};

// A dictionary of named objects. The system registry holds the host's services; entries are
// owned by whoever put them there.
class AcRxDictionary : public AcRxObject
{
public:
    AcRxObject* at(const ACHAR* key) const;
    // Puts the object under the key and returns the one it replaces (or null).
    AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const { return at(key) != nullptr; }
    int numEntries() const { return static_cast<int>(m_entries.size()); }

private:
    std::map<std::wstring, AcRxObject*> m_entries;
};

AcRxDictionary* acrxSysRegistry();
AcRxDictionary* acrxClassDictionary();

#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
#define ACRX_CLASS_DICTIONARY L"ClassDictionary"
#define ACRX_COMMAND_DOCK L"ACAD_REGISTERED_COMMANDS"
#define ACAD_EDITOR_OBJ L"AcEditor"

namespace mvarx {
AcRxClass* RegisterRxClass(const ACHAR* name, AcRxClass* parent);
}

// Declares desc(), cast() and isA() of a runtime class.
#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                                                     \
    static AcRxClass* desc();                                                                                \
    static CLASS_NAME* cast(const AcRxObject* object)                                                        \
    {                                                                                                        \
        return object && object->isKindOf(CLASS_NAME::desc())                                                \
                   ? static_cast<CLASS_NAME*>(const_cast<AcRxObject*>(object))                               \
                   : nullptr;                                                                                \
    }                                                                                                        \
    AcRxClass* isA() const override;                                                                         \
    static void rxInit()                                                                                     \
    {                                                                                                        \
        desc();                                                                                              \
    }

#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS)                                                \
    AcRxClass* CLASS_NAME::desc()                                                                            \
    {                                                                                                        \
        static AcRxClass* const descriptor = mvarx::RegisterRxClass(L"" #CLASS_NAME, PARENT_CLASS::desc());  \
        return descriptor;                                                                                   \
    }                                                                                                        \
    AcRxClass* CLASS_NAME::isA() const                                                                       \
    {                                                                                                        \
        return CLASS_NAME::desc();                                                                           \
    }

#define ACRX_DEFINE_MEMBERS(CLASS_NAME) ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, AcRxObject)

// Loads and unloads modules (shared libraries exporting acrxEntryPoint) and keeps their state.
class AcRxDynamicLinker : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker)

    AcRxDynamicLinker();
    ~AcRxDynamicLinker() override;

    // Loads the module and sends it the init message. False (with the reason in lastError) when the
    // file cannot be loaded, has no entry point, or is loaded already.
    bool loadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
    // Sends the unload message, drops every command whose code lies in the module, and unloads it.
    // A locked module (one that never called unlockApplication) stays loaded.
    bool unloadModule(const ACHAR* fileName, bool printit);
    bool unlockApplication(void* appId);
    bool lockApplication(void* appId);
    bool isApplicationLocked(const ACHAR* fileName) const;
    bool registerAppMDIAware(void* appId);
    bool registerAppNotMDIAware(void* appId);
    bool isAppMDIAware(const ACHAR* fileName) const;
    bool isModuleLoaded(const ACHAR* fileName) const;
    // The modules loaded, in load order, as the paths they were loaded from.
    std::vector<std::wstring> loadedModules() const;
    const std::wstring& lastError() const { return m_lastError; }

private:
    struct Module;
    Module* findModule(const ACHAR* fileName) const;
    Module* findModule(void* appId) const;

    std::vector<std::unique_ptr<Module>> m_modules;
    std::wstring m_lastError;
};

#define acrxDynamicLinker (AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)))

// The entry point every module exports.
using AcRxEntryPointFn = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, void* appId);
