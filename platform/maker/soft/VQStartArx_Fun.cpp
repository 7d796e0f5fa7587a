#include "maker/soft/VQStartArx_Fun.h"

#include "arx/AcEdCommandStack.h"

#include <link.h>

#include <cctype>
#include <string>

namespace {

int NoteArx(dl_phdr_info* info, size_t, void* data)
{
    const std::string name = info->dlpi_name ? info->dlpi_name : "";
    if (name.size() > 4) {
        std::string extension = name.substr(name.size() - 4);
        for (char& ch : extension)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (extension == ".arx")
            *static_cast<std::string*>(data) = name;
    }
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
