#pragma once
// The envelope of the module's commands. A guarded entry runs the layer-and-save wrapper under the
// maker's exception guard; the wrapper puts a temporary layer context around the body and then gives
// the project its chance to save. Bare entries call the body with none of it.

#include "core/CommandTable.h"

#include <cstddef>

// A command body. However it ends (unless it throws), a guarded entry runs the save-after-command hook.
using CommandBody = void (*)();

// A command name usable as a template argument, so that every command gets an entry of its own.
template <std::size_t N> struct CommandName
{
    wchar_t text[N] = {};
    constexpr CommandName(const wchar_t (&name)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
};

// Called by a body that ends early: when it returns, the wrapper skips the save-after-command hook.
void SkipSaveHook();

// Runs the body between the temporary layer guard and the save-after-command hook; a null body is an
// empty wrapper.
void RunInLayerAndSave(CommandBody body);

// The guarded entry's work: the wrapper under the exception guard. Whatever the body throws goes to
// CVQTryCatch::ExceptFun with a null callback; when the guard handles it, the stack is unwound to here
// (the layer guard is gone, the save hook did not run) and the entry returns normally. An exception the
// guard does not handle is passed on to the host.
void RunGuarded(CommandBody body);

template <CommandName Name, CommandBody Body> void GuardedEntry()
{
    RunGuarded(Body);
}

template <CommandName Name, CommandBody Body> void BareEntry()
{
    Body();
}

template <CommandName Name> void NotBuiltBody()
{
    PrintCommandNotBuilt(Name.text);
}
