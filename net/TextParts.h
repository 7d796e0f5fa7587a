#pragma once
// Texts that the maker's servers and companions send as fields between separators.

#include "base/String.h"

#include <vector>

// Every piece between separators, empty ones included.
std::vector<CString> SplitAll(const CString& text, wchar_t separator);
