#include "net/TextParts.h"

std::vector<CString> SplitAll(const CString& text, wchar_t separator)
{
    std::vector<CString> parts;
    int start = 0;
    for (int found = text.Find(separator); found >= 0; found = text.Find(separator, start)) {
        parts.push_back(text.Mid(start, found - start));
        start = found + 1;
    }
    parts.push_back(text.Mid(start));
    return parts;
}
