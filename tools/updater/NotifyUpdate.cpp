// The updater library: it records each notice it is given, one line per call, in
// "<sysDataPath>/tools/NotifyUpdate.log", so that the caller's arguments can be checked.

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const wchar_t* text)
{
    std::string out;
    for (; text != nullptr && *text != 0; ++text) {
        const auto c = static_cast<unsigned long>(*text);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A newline or tab in a name would break the one-line record.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return text;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void NotifyUpdate(void* hwnd, const wchar_t* updateName,
                                                                    const wchar_t* region,
                                                                    const wchar_t* sysDataPath, int v1,
                                                                    int v2, int v3, int v4, int flag)
{
    std::string folder = Utf8(sysDataPath);
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    if (folder.empty())
        return;
    const std::string path = folder + "/tools/NotifyUpdate.log";
    FILE* log = std::fopen(path.c_str(), "a");
    if (log == nullptr)
        return;
    std::fprintf(log, "hwnd=%p\tname=%s\tregion=%s\tsysdata=%s\tversion=%d.%d.%d.%d\tflag=%d\n", hwnd,
                 OneLine(Utf8(updateName)).c_str(), OneLine(Utf8(region)).c_str(), OneLine(folder).c_str(),
                 v1, v2, v3, v4, flag);
    std::fclose(log);
}
