#pragma once
// The module's command set as data: one row per registration, in registration order. Start-up
// registers every row, unload removes the registrations the host accepted, and acadhost --list-commands
// and the tests read the same rows.

#include "base/String.h"

#include <span>

using CommandHandler = void (*)();

// The three flag values the table uses (the host's command flags).
constexpr int kTransparentPickSet = 0x3; // transparent, pick-first selection
constexpr int kPickSetRedraw = 0x6;      // pick-first selection, redraw
constexpr int kSession = 0x200000;       // runs in the application context

enum class CommandEntryKind {
    Guarded, // layer-and-save wrapper under the exception guard
    Bare,    // an entry that calls the body with neither guard, layer nor save hook
    Direct,  // the body itself is the handler
};

struct CommandRow
{
    const wchar_t* group;
    const wchar_t* name; // global and local name alike
    int flags;
    CommandEntryKind entry;
    CommandHandler handler;
};

std::span<const CommandRow> GetCommandTable();

// The groups of the table, each once, in the order of their first row.
std::span<const wchar_t* const> GetCommandGroups();

// Registers one command on the host's command stack. With a string id other than -1 the local name
// is loaded from the module's string table instead. The host's answer is not reported to the caller,
// but a refused registration is written to the error log; an accepted one is remembered for unload.
void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                CommandHandler handler, int localNameId);

// AddCommand for every row, in order.
void RegisterCommandTable();
// Removes every command this module registered: a command left registered would point into unloaded
// code. A command the host refused (another copy of the module holds the name) is not this module's.
void RemoveRegisteredCommands();

// The one line a command prints while its body is not part of this build.
CString CommandNotBuiltText(const wchar_t* name);
void PrintCommandNotBuilt(const wchar_t* name);

// The handler registered under the name (exact), or null.
CommandHandler FindCommandHandler(const wchar_t* name);
