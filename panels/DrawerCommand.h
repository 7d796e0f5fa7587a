#pragma once
// What the drawer's items may send to the command line.

#include "base/String.h"

// A command line the drawer may send: the item's text as it stands, but no control character, which
// would end the line early and run what follows as another command, or cancel the one in progress.
inline bool IsSendableDrawerCommand(const CString& command)
{
    if (command.IsEmpty() || command.GetLength() > 128)
        return false;
    for (int i = 0; i < command.GetLength(); ++i) {
        if (command[i] < L' ')
            return false;
    }
    return true;
}
