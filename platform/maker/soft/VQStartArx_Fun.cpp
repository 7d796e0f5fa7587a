#include "maker/soft/VQStartArx_Fun.h"

#include "arx/AcEdCommandStack.h"
#include "arx/Aced.h"
#include "arx/ArxHost.h"
#include "base/Charset.h"
#include "base/Unicode.h"
#include "maker/base/VqMfcFun.h"
#include "maker/ui/UIFunction.h"
#include "win32/Files.h"
#include "win32/Profile.h"

#include <link.h>
#include <strings.h>

#include <cctype>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

int NoteArx(dl_phdr_info* info, size_t, void* data)
{
    // Looked at for every module of the process, so the name is not copied unless it is an add-in's.
    const char* name = info->dlpi_name;
    const size_t length = name ? std::strlen(name) : 0;
    if (length > 4 && strncasecmp(name + length - 4, ".arx", 4) == 0)
        static_cast<std::string*>(data)->assign(name, length);
    return 0;
}

} // namespace

CString CVQStartArx_Fun::GetLastLoadArxPath()
{
    // The loader lists its modules in load order, so the last add-in seen is the one loaded last.
    std::string last;
    dl_iterate_phdr(NoteArx, &last);
    return CString::FromUtf8(last);
}

BOOL CVQStartArx_Fun::FindCommand(const CString& name, int& flags, void (*&function)())
{
    AcEdCommandStack* stack = acedRegCmds;
    const AcEdCommand* command = stack ? stack->lookupGlobalCmd(name.GetString()) : nullptr;
    if (!command || !command->functionAddr())
        return FALSE;
    flags = static_cast<int>(command->commandFlags());
    function = command->functionAddr();
    return TRUE;
}

namespace {

constexpr wchar_t kOwnCommandSection[] = L"OwnCommand";

std::wstring NameKey(const CString& name)
{
    std::wstring key = name.str();
    for (wchar_t& ch : key)
        ch = static_cast<wchar_t>(std::towupper(ch));
    return key;
}

// The aliases registered with the host (upper-cased) and the command each runs.
std::map<std::wstring, CString>& RegisteredAliases()
{
    static std::map<std::wstring, CString> aliases;
    return aliases;
}

struct AliasEntry
{
    CString command;
    CString alias;
};

enum class AliasFile {
    Missing,
    Text,
    Unreadable,
    NotText,
};

AliasFile CheckAliasFile(const CString& path)
{
    if (!VqMfc::Fun::CheckFile(path))
        return AliasFile::Missing;
    std::string bytes;
    if (!mvplatform::ReadWholeFile(mvplatform::ToPosixPath(path), bytes))
        return AliasFile::Unreadable;
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return AliasFile::Text;
    std::wstring decoded;
    if (bytes.find('\0') != std::string::npos)
        return AliasFile::NotText;
    if (mvplatform::DecodeUtf8Strict(bytes, decoded))
        return AliasFile::Text;
    return mvplatform::DecodeCharset(bytes, mvplatform::kChineseAnsiCharset, decoded) == mvplatform::CharsetResult::Ok
               ? AliasFile::Text
               : AliasFile::NotText;
}

// Why the file cannot be used; empty when it can (a missing file is made by the first alias).
CString FileRefusal(const CString& path, const wchar_t* consequence)
{
    switch (CheckAliasFile(path)) {
    case AliasFile::Unreadable:
        return CString(L"用户命令别名文件Userdata\\OwnCommand.ini无法读取，") + consequence;
    case AliasFile::NotText:
        return CString(L"用户命令别名文件Userdata\\OwnCommand.ini不是文本文件，") + consequence;
    default:
        return CString();
    }
}

// The entries of the section in file order, the first of a key only, aliases trimmed.
std::vector<AliasEntry> ReadAliasEntries(const CString& path)
{
    std::vector<wchar_t> buffer(4096);
    DWORD copied = 0;
    for (;;) {
        copied = GetPrivateProfileSectionW(kOwnCommandSection, buffer.data(), static_cast<DWORD>(buffer.size()), path);
        if (copied + 2 < buffer.size())
            break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<AliasEntry> entries;
    std::set<std::wstring> seen;
    for (const wchar_t* line = buffer.data(); *line; line += std::wcslen(line) + 1) {
        const CString text(line);
        const int equals = text.Find(L'=');
        if (equals <= 0)
            continue;
        AliasEntry entry{text.Left(equals).Trim(), text.Mid(equals + 1).Trim()};
        if (seen.insert(NameKey(entry.command)).second)
            entries.push_back(entry);
    }
    return entries;
}

bool IsAsciiLetter(wchar_t ch)
{
    return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z');
}

// Why the alias cannot be the command's; empty when it can. Other entries are the aliases of the file
// that the new one must not repeat.
CString AliasRefusal(const CString& command, const CString& alias, const std::vector<AliasEntry>& others)
{
    CString text;
    if (command.IsEmpty())
        return L"没有要设置别名的命令!";
    if (alias.IsEmpty())
        return L"命令别名不能为空!";
    bool wellFormed = IsAsciiLetter(alias[0]);
    for (int i = 0; i < alias.GetLength() && wellFormed; ++i) {
        const wchar_t ch = alias[i];
        wellFormed = IsAsciiLetter(ch) || (ch >= L'0' && ch <= L'9') || ch == L'_' || ch == L'-';
    }
    if (!wellFormed) {
        text.Format(L"命令别名“%s”只能由字母、数字、下划线和减号组成，并以字母开头!", alias.GetString());
        return text;
    }
    // An alias registered before belongs to its command; any other name the host knows is taken.
    const auto registered = RegisteredAliases().find(NameKey(alias));
    const bool ours = registered != RegisteredAliases().end();
    AcEdCommandStack* stack = acedRegCmds;
    if (!ours && (mvarx::IsHostCommand(alias) || (stack && stack->lookupCmd(alias.GetString())))) {
        text.Format(L"命令别名“%s”与已有命令同名，不能使用!", alias.GetString());
        return text;
    }
    CString holder = ours && registered->second.CompareNoCase(command) != 0 ? registered->second : CString();
    for (const AliasEntry& other : others)
        if (holder.IsEmpty() && other.alias.CompareNoCase(alias) == 0 && other.command.CompareNoCase(command) != 0)
            holder = other.command;
    if (!holder.IsEmpty()) {
        text.Format(L"命令别名“%s”已是命令“%s”的别名!", alias.GetString(), holder.GetString());
        return text;
    }
    return CString();
}

// What an alias of a command the host knows no handler for runs: that command, by the alias typed.
void RunAliasedCommand()
{
    resbuf names;
    if (acedGetVar(L"CMDNAMES", &names) != RTNORM || names.restype != RTSTR)
        return;
    CString typed = names.resval.rstring;
    acutDelString(names.resval.rstring);
    const int apostrophe = typed.ReverseFind(L'\'');
    if (apostrophe >= 0)
        typed = typed.Mid(apostrophe + 1);
    const auto found = RegisteredAliases().find(NameKey(typed));
    if (found != RegisteredAliases().end())
        acedCommand(RTSTR, found->second.GetString(), RTNONE);
}

// The command's registered alias leaves the host; then the new one runs the command's own handler
// where the host has one, else the command by its name.
void RegisterAlias(const CString& command, const CString& alias)
{
    AcEdCommandStack* stack = acedRegCmds;
    for (auto it = RegisteredAliases().begin(); it != RegisteredAliases().end();) {
        if (it->second.CompareNoCase(command) != 0) {
            ++it;
            continue;
        }
        if (stack)
            stack->removeCmd(CVQStartArx_Fun::kOwnCommandGroup, it->first.c_str());
        it = RegisteredAliases().erase(it);
    }
    int flags = ACRX_CMD_MODAL;
    void (*function)() = &RunAliasedCommand;
    int foundFlags = 0;
    void (*found)() = nullptr;
    if (CVQStartArx_Fun::FindCommand(command, foundFlags, found)) {
        flags = foundFlags;
        function = found;
    }
    if (stack)
        stack->addCommand(CVQStartArx_Fun::kOwnCommandGroup, alias.GetString(), alias.GetString(), flags, function);
    RegisteredAliases()[NameKey(alias)] = command;
}

} // namespace

CString CVQStartArx_Fun::GetOwnCommandFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\Userdata\\OwnCommand.ini";
}

int CVQStartArx_Fun::CheckOwnCommandFile(CString& reason)
{
    reason = FileRefusal(GetOwnCommandFilePath(), L"命令别名未载入!");
    return reason.IsEmpty() ? 1 : 0;
}

int CVQStartArx_Fun::RegOwnCommand(const CString& command, const CString& alias)
{
    const CString path = GetOwnCommandFilePath();
    const CString name = CString(command).Trim();
    const CString shortName = CString(alias).Trim();
    CString refusal = FileRefusal(path, L"命令别名未保存!");
    if (refusal.IsEmpty())
        refusal = AliasRefusal(name, shortName, ReadAliasEntries(path));
    if (refusal.IsEmpty()) {
        CreateDirectoryW(VqMfc::Fun::GetSysDataPath() + L"\\Userdata", nullptr);
        if (!VqMfc::Fun::WriteIniFileInfo(kOwnCommandSection, name, shortName, path))
            refusal = L"用户命令别名文件Userdata\\OwnCommand.ini无法写入，命令别名未保存!";
    }
    if (!refusal.IsEmpty()) {
        UIFunction::VQMessageBox(refusal, CString());
        return 0;
    }
    RegisterAlias(name, shortName);
    return 1;
}

int CVQStartArx_Fun::RegAllOwnCommand()
{
    const CString path = GetOwnCommandFilePath();
    const CString refusal = FileRefusal(path, L"命令别名未注册!");
    if (!refusal.IsEmpty()) {
        acutPrintf(L"\n%s\n", refusal.GetString());
        return 0;
    }
    if (CheckAliasFile(path) == AliasFile::Missing)
        return 0;
    int count = 0;
    const std::vector<AliasEntry> none;
    for (const AliasEntry& entry : ReadAliasEntries(path)) {
        if (entry.alias.IsEmpty())
            continue;
        const CString why = AliasRefusal(entry.command, entry.alias, none);
        if (!why.IsEmpty()) {
            acutPrintf(L"\n命令%s的别名%s未注册：%s\n", entry.command.GetString(), entry.alias.GetString(),
                       why.GetString());
            continue;
        }
        RegisterAlias(entry.command, entry.alias);
        ++count;
    }
    return count;
}

void CVQStartArx_Fun::UnRegAllOwnCommand()
{
    if (AcEdCommandStack* stack = acedRegCmds)
        stack->removeGroup(kOwnCommandGroup);
    RegisteredAliases().clear();
}
