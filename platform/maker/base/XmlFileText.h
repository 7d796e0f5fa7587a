#pragma once
// The text of an XML file of the system data, decoded by the encoding its declaration names.

#include "base/String.h"

#include <string>

namespace maker {

// The text of the file, decoded by the encoding its XML declaration names (UTF-8 when it names none; a
// leading byte-order mark says UTF-8 and is dropped). Empty when the file cannot be read; empty, with a
// message naming the file (what + path) and ending in lost, when the declared encoding is unknown or
// the text does not follow it.
CString ReadXmlFileText(const CString& path, const CString& what, const CString& lost);
// The same text in UTF-8, for a parser that reads UTF-8: a UTF-8 file's bytes are taken as they stand.
std::string ReadXmlFileUtf8(const CString& path, const CString& what, const CString& lost);

} // namespace maker
