#pragma once
// Small text tests of the maker's common library.

#include "base/String.h"

namespace vqcommon {

// True for an integer written in decimal: an optional sign, then at least one digit and nothing else.
bool IsNumeric(const CString& text);

} // namespace vqcommon
