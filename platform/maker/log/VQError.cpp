/*
 * Forwards each line to the shared CErrLog and ignores whether the write succeeded.
 */
#include "maker/log/VQError.h"

#include "maker/log/ErrLog.h"

namespace VQERROR {

void PrintInfo(const CString& text, int level)
{
    VqCls::oth::CErrLog::Instance()->PrintErrorMsg(text, level);
}

} // namespace VQERROR
