#pragma once
// The maker's error and trace log. Lines go to "VQError.log" in the error-log folder (see
// VqCls::oth::CErrLog: the host's home folder + "\Log" until a project points it at its own folder),
// one line each: "yyyy-mm-dd hh:mm:ss.mmm [level] text", UTF-8.

#include "base/String.h"

namespace VQERROR {

void PrintInfo(const CString& text, int level = 0);

} // namespace VQERROR
