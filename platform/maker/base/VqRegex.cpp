#include "maker/base/VqRegex.h"

#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <string>

namespace {

// Each pattern is compiled once: a dialog checks every value of a file against the same few patterns,
// and compiling costs far more than matching. A pattern that does not compile is remembered as such.
const std::optional<std::wregex>& Compiled(const std::wstring& pattern)
{
    static std::mutex mutex;
    static std::map<std::wstring, std::optional<std::wregex>> expressions;
    std::lock_guard lock(mutex);
    const auto found = expressions.find(pattern);
    if (found != expressions.end())
        return found->second;
    std::optional<std::wregex> expression;
    try {
        expression.emplace(pattern);
    } catch (const std::regex_error&) {
        expression.reset();
    }
    return expressions.emplace(pattern, std::move(expression)).first->second;
}

} // namespace

bool CVqRegex::checkValue(const CString& value, const CString& pattern)
{
    const std::optional<std::wregex>& expression = Compiled(pattern.str());
    return expression && std::regex_match(value.str(), *expression);
}
