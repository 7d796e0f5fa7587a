#pragma once
// What a companion program sends the module: a text as WM_COPYDATA, UTF-16 with its terminator, from
// the companion's own window, waiting at most ten seconds for the module.

#include "win32/Windows.h"

inline void SendCopyDataText(HWND module, HWND own, const CString& text)
{
    const std::u16string wide = text.ToUtf16();
    COPYDATASTRUCT copy{};
    copy.cbData = static_cast<DWORD>((wide.size() + 1) * sizeof(char16_t));
    copy.lpData = const_cast<char16_t*>(wide.c_str());
    DWORD_PTR result = 0;
    SendMessageTimeoutW(module, WM_COPYDATA, reinterpret_cast<WPARAM>(own), reinterpret_cast<LPARAM>(&copy),
                        SMTO_ABORTIFHUNG, 10000, &result);
}
