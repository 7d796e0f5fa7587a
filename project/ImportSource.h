#pragma once
// The checks every import makes of the other project before reading it: not the open project itself,
// a project database of this product, of the open project's version.

#include "base/String.h"

namespace ImportSource {

constexpr const wchar_t* kForeignSource = L"所选文件不是可用的工程数据库!";

// The message that refuses the database at path, which slot 8 must hold already (a CExternConnection);
// empty when it may serve as the source. versionMessage is the refusal of another version.
CString Refusal(const CString& databasePath, bool connected, const CString& versionMessage);

} // namespace ImportSource
