#pragma once
// CVqRegex: the maker's checks of a text against a regular expression (ECMAScript syntax).

#include "base/String.h"

class CVqRegex
{
public:
    // True when the whole text matches the pattern; false for a pattern that is not a valid expression.
    static bool checkValue(const CString& value, const CString& pattern);
};
