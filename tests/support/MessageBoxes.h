#pragma once
// The texts of the message boxes a scripted driver has seen, in order, as UTF-8.

#include "win32/UiDriver.h"

#include <string>
#include <vector>

namespace mvtest {

inline std::vector<std::string> MessageBoxTexts(const mvplatform::ScriptedUiDriver& driver)
{
    std::vector<std::string> shown;
    for (const CString& seen : driver.Seen())
        if (seen.Left(12) == L"messagebox: ")
            shown.push_back(seen.Mid(12).ToUtf8());
    return shown;
}

} // namespace mvtest
