#include "arx/AcEdCommandStack.h"

#include "win32/Module.h"

#include <algorithm>
#include <cwctype>

namespace {

std::wstring Upper(const ACHAR* name)
{
    std::wstring upper(name);
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    return upper;
}

bool SameName(const std::wstring& a, const ACHAR* b)
{
    const size_t length = std::char_traits<wchar_t>::length(b);
    return a.size() == length && std::equal(a.begin(), a.end(), b, [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

bool IsEmpty(const ACHAR* text)
{
    return text == nullptr || *text == 0;
}

} // namespace

ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommand, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject)

AcEdCommand::AcEdCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName,
                         Adesk::Int32 flags, AcRxFunctionPtr function, AcEdUIContext* context,
                         int functionCode, HINSTANCE resourceHandle)
    : m_group(group), m_globalName(globalName), m_localName(localName), m_flags(flags), m_function(function),
      m_context(context), m_functionCode(functionCode), m_resourceHandle(resourceHandle)
{
}

bool AcEdCommandIterator::next()
{
    if (!done())
        ++m_index;
    return !done();
}

AcEdCommandStack::AcEdCommandStack() = default;
AcEdCommandStack::~AcEdCommandStack() = default;

const AcEdCommandStack::Group* AcEdCommandStack::findGroup(const ACHAR* name) const
{
    for (const Group& group : m_groups)
        if (group.name == name)
            return &group;
    return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                               const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext,
                                               int fcode, HINSTANCE hResourceHandle, AcEdCommand** cmdPtrRet)
{
    if (cmdPtrRet != nullptr)
        *cmdPtrRet = nullptr;
    if (IsEmpty(cmdGroupName) || IsEmpty(cmdGlobalName) || functionAddr == nullptr)
        return Acad::eInvalidInput;
    const ACHAR* localName = IsEmpty(cmdLocalName) ? cmdGlobalName : cmdLocalName;
    for (const auto& command : m_commands) {
        if (command->m_group != cmdGroupName)
            continue;
        if (SameName(command->m_globalName, cmdGlobalName) || SameName(command->m_localName, localName))
            return Acad::eDuplicateKey;
    }
    if (findGroup(cmdGroupName) == nullptr)
        m_groups.push_back({cmdGroupName, m_nextOrder++});
    m_commands.push_back(std::make_unique<AcEdCommand>(cmdGroupName, cmdGlobalName, localName, commandFlags,
                                                       functionAddr, UIContext, fcode, hResourceHandle));
    indexCommand(m_commands.back().get());
    if (cmdPtrRet != nullptr)
        *cmdPtrRet = m_commands.back().get();
    return Acad::eOk;
}

AcEdCommandIterator* AcEdCommandStack::iterator() const
{
    std::vector<const AcEdCommand*> commands;
    for (const auto& command : m_commands)
        commands.push_back(command.get());
    return new AcEdCommandIterator(std::move(commands));
}

void AcEdCommandStack::indexCommand(AcEdCommand* command)
{
    const std::wstring global = Upper(command->m_globalName.c_str());
    const std::wstring local = Upper(command->m_localName.c_str());
    m_byName[global].push_back(command);
    if (local != global)
        m_byName[local].push_back(command);
}

void AcEdCommandStack::rebuildIndex()
{
    m_byName.clear();
    for (const auto& command : m_commands)
        indexCommand(command.get());
}

AcEdCommand* AcEdCommandStack::find(const ACHAR* name, bool global, bool local, bool skipUndefined) const
{
    if (IsEmpty(name))
        return nullptr;
    const auto named = m_byName.find(Upper(name));
    if (named == m_byName.end())
        return nullptr;
    AcEdCommand* best = nullptr;
    long long bestOrder = -1;
    for (AcEdCommand* command : named->second) {
        if (skipUndefined && command->m_undefined)
            continue;
        const bool matches = (global && SameName(command->m_globalName, name)) ||
                             (local && SameName(command->m_localName, name));
        if (!matches)
            continue;
        const long long order = findGroup(command->m_group.c_str())->order;
        if (order > bestOrder) {
            best = command;
            bestOrder = order;
        }
    }
    return best;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* cmdName) const
{
    return find(cmdName, true, false, false);
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* cmdName) const
{
    return find(cmdName, false, true, false);
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroups,
                                         bool skipUndefed) const
{
    return find(cmdName, globalFlag, !globalFlag, skipUndefed);
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName) const
{
    return find(cmdName, true, true, true);
}

Acad::ErrorStatus AcEdCommandStack::popGroupToTop(const ACHAR* groupName)
{
    for (Group& group : m_groups)
        if (group.name == groupName) {
            group.order = m_nextOrder++;
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName)
{
    if (IsEmpty(cmdGroupName) || IsEmpty(cmdGlobalName))
        return Acad::eInvalidInput;
    const auto it = std::find_if(m_commands.begin(), m_commands.end(), [&](const auto& command) {
        return command->m_group == cmdGroupName && SameName(command->m_globalName, cmdGlobalName);
    });
    if (it == m_commands.end())
        return Acad::eKeyNotFound;
    m_commands.erase(it);
    rebuildIndex();
    const bool groupEmpty = std::none_of(m_commands.begin(), m_commands.end(), [&](const auto& command) {
        return command->m_group == cmdGroupName;
    });
    if (groupEmpty)
        std::erase_if(m_groups, [&](const Group& group) { return group.name == cmdGroupName; });
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName)
{
    if (IsEmpty(groupName) || findGroup(groupName) == nullptr)
        return Acad::eKeyNotFound;
    std::erase_if(m_commands, [&](const auto& command) { return command->m_group == groupName; });
    std::erase_if(m_groups, [&](const Group& group) { return group.name == groupName; });
    rebuildIndex();
    return Acad::eOk;
}

bool AcEdCommandStack::hasGroup(const ACHAR* groupName) const
{
    return !IsEmpty(groupName) && findGroup(groupName) != nullptr;
}

Acad::ErrorStatus AcEdCommandStack::undefineCmd(const ACHAR* cmdName)
{
    AcEdCommand* command = find(cmdName, true, true, true);
    if (command == nullptr)
        return Acad::eKeyNotFound;
    command->m_undefined = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::redefineCmd(const ACHAR* cmdName)
{
    bool found = false;
    for (const auto& command : m_commands)
        if (SameName(command->m_globalName, cmdName) || SameName(command->m_localName, cmdName)) {
            command->m_undefined = false;
            found = true;
        }
    return found ? Acad::eOk : Acad::eKeyNotFound;
}

int AcEdCommandStack::removeCommandsOfModule(HINSTANCE module)
{
    if (module == nullptr)
        return 0;
    const size_t before = m_commands.size();
    std::erase_if(m_commands, [module](const auto& command) {
        return mvplatform::ModuleHandleFromAddress(reinterpret_cast<const void*>(command->m_function)) ==
               module;
    });
    rebuildIndex();
    std::erase_if(m_groups, [this](const Group& group) {
        return std::none_of(m_commands.begin(), m_commands.end(),
                            [&](const auto& command) { return command->m_group == group.name; });
    });
    return static_cast<int>(before - m_commands.size());
}
