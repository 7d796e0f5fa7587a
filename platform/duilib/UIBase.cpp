#include "duilib/UIBase.h"

#include <sys/stat.h>

#include <cwchar>
#include <cwctype>

namespace DuiLib {

bool SkinFileStamp::Read(const std::string& posixPath)
{
    struct stat file{};
    if (::stat(posixPath.c_str(), &file) != 0)
        return false;
    device = file.st_dev;
    inode = file.st_ino;
    size = file.st_size;
    seconds = file.st_mtim.tv_sec;
    nanoseconds = file.st_mtim.tv_nsec;
    return true;
}

bool ParseSkinNumbers(const CDuiString& text, int* values, int count)
{
    const wchar_t* at = text.GetString();
    for (int i = 0; i < count; ++i) {
        while (std::iswspace(*at))
            ++at;
        wchar_t* end = nullptr;
        const long value = std::wcstol(at, &end, 10);
        if (end == at || value < -100000 || value > 100000)
            return false;
        values[i] = static_cast<int>(value);
        at = end;
        while (std::iswspace(*at))
            ++at;
        if (i + 1 < count) {
            if (*at != L',')
                return false;
            ++at;
        }
    }
    return *at == L'\0';
}

bool ParseSkinColor(const CDuiString& text, COLORREF& color)
{
    if ((text.GetLength() != 7 && text.GetLength() != 9) || text[0] != L'#')
        return false;
    for (int i = 1; i < text.GetLength(); ++i)
        if (!std::iswxdigit(text[i]))
            return false;
    const unsigned long value = std::wcstoul(text.GetString() + 1, nullptr, 16);
    if (text.GetLength() == 9 && (value >> 24) == 0)
        return false;
    color = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    return true;
}

} // namespace DuiLib
