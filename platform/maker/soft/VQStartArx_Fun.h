#pragma once
// What the maker's start-up library knows of loaded add-ins, and the user's command aliases it keeps:
// Userdata\OwnCommand.ini of the system data, section "OwnCommand", key = the command, value = its alias.
// Each alias is a command of the host's group "OwnCommandAlias": typing it runs its command.

#include "base/String.h"

class CVQStartArx_Fun
{
public:
    static constexpr const wchar_t* kOwnCommandGroup = L"OwnCommandAlias";

    // The file of the add-in module (*.arx) loaded last into this process; empty when none is loaded.
    static CString GetLastLoadArxPath();
    // A command the start-up add-in registered, by its global name: its flags and handler. FALSE when no
    // add-in registered it.
    static BOOL FindCommand(const CString& name, int& flags, void (*&function)());

    static CString GetOwnCommandFilePath();
    // 0, with the reason for the user, when the aliases file is there but cannot be read or is not
    // text; 1 when it can be read (or is missing: the first alias makes it).
    static int CheckOwnCommandFile(CString& reason);
    // Stores the alias of the command in the aliases file and registers it with the host in place of
    // the alias the command had. 0, with a message and the file and the registrations as they were, when
    // the command is empty, the alias is empty, is no command name (letters, digits, "_" and "-", from
    // a letter), is the name of one of the host's commands or of another registered command, is
    // already another command's alias, or when the file cannot be read, is not text or cannot be
    // written.
    static int RegOwnCommand(const CString& command, const CString& alias);
    // Registers the aliases of the file, each by the same rules; one that breaks them is told on the
    // command line and left out, as is a file that cannot be read or is not text. Returns how many.
    static int RegAllOwnCommand();
    // Removes every alias from the host.
    static void UnRegAllOwnCommand();
};
