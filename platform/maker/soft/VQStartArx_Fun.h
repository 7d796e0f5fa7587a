#pragma once
// What the maker's start-up library knows of loaded add-ins.

#include "base/String.h"

class CVQStartArx_Fun
{
public:
    // The file of the add-in module (*.arx) loaded last into this process; empty when none is loaded.
    static CString GetLastLoadArxPath();
    // A command the start-up add-in registered, by its global name: its flags and handler. FALSE when no
    // add-in registered it.
    static BOOL FindCommand(const CString& name, int& flags, void (*&function)());
};
