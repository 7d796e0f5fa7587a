#pragma once
// The host's command stack: groups of commands the module registers, looked up when the user types
// a name. Group names are case-sensitive ("VQ" and "vq" are two groups); command names are matched
// without regard to case. A name defined in several groups resolves to the group registered last.

#include "arx/AcRx.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using AcRxFunctionPtr = void (*)();

#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001
#define ACRX_CMD_USEPICKSET 0x00000002
#define ACRX_CMD_REDRAW 0x00000004
#define ACRX_CMD_NOPERSPECTIVE 0x00000008
#define ACRX_CMD_NOMULTIPLE 0x00000010
#define ACRX_CMD_NOTILEMODE 0x00000020
#define ACRX_CMD_NOPAPERSPACE 0x00000040
#define ACRX_CMD_UNDEFINED 0x00000200
#define ACRX_CMD_NOBEDIT 0x00010000
#define ACRX_CMD_SESSION 0x00200000

class AcEdUIContext;

class AcEdCommand : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcEdCommand)

    AcEdCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, Adesk::Int32 flags,
                AcRxFunctionPtr function, AcEdUIContext* context, int functionCode, HINSTANCE resourceHandle);

    AcRxFunctionPtr functionAddr() const { return m_function; }
    Adesk::Int32 commandFlags() const { return m_flags; }
    const ACHAR* globalName() const { return m_globalName.c_str(); }
    const ACHAR* localName() const { return m_localName.c_str(); }
    const ACHAR* groupName() const { return m_group.c_str(); }
    AcEdUIContext* UIContext() const { return m_context; }
    int functionCode() const { return m_functionCode; }
    HINSTANCE resourceHandle() const { return m_resourceHandle; }
    bool isUndefined() const { return m_undefined; }

private:
    friend class AcEdCommandStack;
    std::wstring m_group;
    std::wstring m_globalName;
    std::wstring m_localName;
    Adesk::Int32 m_flags;
    AcRxFunctionPtr m_function;
    AcEdUIContext* m_context;
    int m_functionCode;
    HINSTANCE m_resourceHandle;
    bool m_undefined = false;
};

// Walks every registered command in registration order. The stack must not change meanwhile.
class AcEdCommandIterator
{
public:
    explicit AcEdCommandIterator(std::vector<const AcEdCommand*> commands) : m_commands(std::move(commands))
    {
    }
    bool done() const { return m_index >= m_commands.size(); }
    bool next();
    const AcEdCommand* command() const { return done() ? nullptr : m_commands[m_index]; }
    const ACHAR* commandGroup() const { return done() ? nullptr : m_commands[m_index]->groupName(); }

private:
    std::vector<const AcEdCommand*> m_commands;
    size_t m_index = 0;
};

class AcEdCommandStack : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcEdCommandStack)

    AcEdCommandStack();
    ~AcEdCommandStack() override;

    // eDuplicateKey when the group already holds the global or the local name; eInvalidInput for an
    // empty name or a null handler.
    Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                 const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                 AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext = nullptr,
                                 int fcode = -1, HINSTANCE hResourceHandle = nullptr,
                                 AcEdCommand** cmdPtrRet = nullptr);
    // Caller deletes the iterator.
    AcEdCommandIterator* iterator() const;
    AcEdCommand* lookupGlobalCmd(const ACHAR* cmdName) const;
    AcEdCommand* lookupLocalCmd(const ACHAR* cmdName) const;
    // By global or local name; the most recently registered group that has the name wins.
    AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroups = false,
                           bool skipUndefed = false) const;
    // Either name, as the command line resolves a typed word (undefined commands skipped).
    AcEdCommand* lookupCmd(const ACHAR* cmdName) const;
    Acad::ErrorStatus popGroupToTop(const ACHAR* groupName);
    Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName);
    Acad::ErrorStatus removeGroup(const ACHAR* groupName);
    bool hasGroup(const ACHAR* groupName) const;
    // "undefine" and "redefine": an undefined command is not found by the command line.
    Acad::ErrorStatus undefineCmd(const ACHAR* cmdName);
    Acad::ErrorStatus redefineCmd(const ACHAR* cmdName);
    // Drops every command whose handler lies in the module (one being unloaded); returns how many.
    int removeCommandsOfModule(HINSTANCE module);
    int commandCount() const { return static_cast<int>(m_commands.size()); }

private:
    struct Group
    {
        std::wstring name;
        long long order;
    };
    AcEdCommand* find(const ACHAR* name, bool global, bool local, bool skipUndefined) const;
    const Group* findGroup(const ACHAR* name) const;
    void indexCommand(AcEdCommand* command);
    void rebuildIndex();

    std::vector<std::unique_ptr<AcEdCommand>> m_commands;
    // Every command under its global and its local name, upper-cased: a typed name is found at once.
    std::unordered_map<std::wstring, std::vector<AcEdCommand*>> m_byName;
    std::vector<Group> m_groups;
    long long m_nextOrder = 1;
};

#define acedRegCmds (AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK)))
