#include "maker/base/VqRegex.h"

#include <regex>
#include <string>

bool CVqRegex::checkValue(const CString& value, const CString& pattern)
{
    try {
        const std::wregex expression(pattern.GetString());
        return std::regex_match(std::wstring(value.GetString()), expression);
    } catch (const std::regex_error&) {
        return false;
    }
}
