#pragma once
// The product's project codes: the one stamped into new projects and the ones it accepts.

#include "base/String.h"

class CSoftLogicInfoOpr
{
public:
    // SoftInfo.ini [Soft] SoftProjectCode ("MV01").
    static CString GetSoftProjectCode();
    // Non-zero when the code is the product's own or listed in [Soft] AcceptProjectCodes (";"-joined,
    // without regard to case). Otherwise it tells the user "该工程不是本软件创建的工程,不能打开!" and gives
    // 0.
    static int CheckProjectSoftCode(const CString& code);
};
