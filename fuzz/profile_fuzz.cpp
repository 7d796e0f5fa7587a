// Profile (INI) files: every section, key and value the file lists is read, then a key is written and
// read back, as the module does with a main file or a settings file it finds on disk.

#include "FuzzSupport.h"

#include "win32/Windows.h"

#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

// The null-separated list a profile call fills in.
std::vector<CString> SplitList(const std::vector<wchar_t>& buffer)
{
    std::vector<CString> items;
    for (const wchar_t* p = buffer.data(); *p; p += std::wcslen(p) + 1)
        items.emplace_back(p);
    return items;
}

bool IsPlainName(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        if (name[i] < L' ')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path posix = mvfuzz::Scratch() / "input.ini";
    static const CString file = mvfuzz::Win(posix);
    mvfuzz::WriteInput(posix, data, size);

    std::vector<wchar_t> buffer(32768, L'\0');
    const DWORD capacity = static_cast<DWORD>(buffer.size());
    GetPrivateProfileSectionNamesW(buffer.data(), capacity, file);
    const std::vector<CString> sections = SplitList(buffer);
    for (const CString& section : sections) {
        GetPrivateProfileSectionW(section, buffer.data(), capacity, file);
        GetPrivateProfileStringW(section, nullptr, L"", buffer.data(), capacity, file);
        for (const CString& key : SplitList(buffer)) {
            std::vector<wchar_t> value(256, L'\0');
            GetPrivateProfileStringW(section, key, L"", value.data(), static_cast<DWORD>(value.size()), file);
            GetPrivateProfileIntW(section, key, 0, file);
        }
    }

    // A key written into a section the file has reads back as written. A name with a tab or another
    // control character at its end is left out: the file's lines lose their tabs when read, as on
    // Windows, while a caller's name keeps them, so such a name never reads back.
    CString section = L"Project";
    for (const CString& listed : sections) {
        if (IsPlainName(listed)) {
            section = listed;
            break;
        }
    }
    if (!WritePrivateProfileStringW(section, L"MvFuzzKey", L"written", file))
        return 0;
    wchar_t value[16] = {};
    GetPrivateProfileStringW(section, L"MvFuzzKey", L"", value, 16, file);
    if (std::wcscmp(value, L"written") != 0)
        std::abort();
    WritePrivateProfileStringW(section, L"MvFuzzKey", nullptr, file);
    return 0;
}
