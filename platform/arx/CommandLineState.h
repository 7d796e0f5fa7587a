#pragma once
// What the command line and the editor's prompts share inside the host.

#include "base/String.h"
#include "win32/UiDriver.h"

#include <vector>

namespace mvarx {

enum class InputKind {
    Text,
    Cancel,
    EndOfInput,
};

// Prints the prompt, reads one input (a word, or the rest of the line when wholeLine) and echoes it.
// At the end of typed input the UI driver answers. A cancel is recorded against the command running.
InputKind ReadPromptedInput(mvplatform::PromptKind kind, const CString& prompt, bool wholeLine,
                            CString& answer);

// Runs a command with the given answers queued before everything else (acedCommand).
int RunCommandWithArguments(const std::vector<CString>& tokens);

// The value of CMDACTIVE: 1 while a command runs, plus 2 while a nested (transparent) one does.
int CommandActiveFlags();

// Back to the values a fresh session starts with.
void ResetSystemVariables();

} // namespace mvarx
