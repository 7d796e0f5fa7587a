#include "support/CaseName.h"

#include <cctype>

namespace mvtest {

std::string TestName(const char* text)
{
    std::string name;
    bool wordStart = true;
    for (const char* p = text; *p; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        if (!std::isalnum(ch)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
        wordStart = false;
    }
    return name;
}

} // namespace mvtest
