/*
 * Wraps the profile calls so that a missing key can be told from an empty one and a long value is
 * read whole.
 */
#include "maker/base/VqMfcFun.h"

#include "win32/Windows.h"

#include <vector>

namespace {

// A default no INI value can hold: it comes back only when the key is absent.
constexpr wchar_t kAbsent[] = L"\x01\x02<absent>\x02\x01";

} // namespace

namespace VqMfc::Fun {

BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file)
{
    value.Empty();
    if (section.IsEmpty() || key.IsEmpty() || file.IsEmpty())
        return FALSE;
    std::vector<wchar_t> buffer(1024);
    for (;;) {
        const DWORD copied = GetPrivateProfileStringW(section, key, kAbsent, buffer.data(),
                                                      static_cast<DWORD>(buffer.size()), file);
        // A cut-off value is reported as the buffer size minus 1, so 1023 out of 1024 may be
        // incomplete and the read is repeated with 2048.
        if (copied + 1 < buffer.size())
            break;
        buffer.resize(buffer.size() * 2);
    }
    const CString text(buffer.data());
    if (text == kAbsent)
        return FALSE;
    value = text;
    return TRUE;
}

BOOL WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file)
{
    if (section.IsEmpty() || key.IsEmpty() || file.IsEmpty())
        return FALSE;
    return WritePrivateProfileStringW(section, key, value, file);
}

} // namespace VqMfc::Fun
