#include "maker/base/VqCommon.h"

namespace vqcommon {

bool IsNumeric(const CString& text)
{
    const int start = !text.IsEmpty() && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
    if (text.GetLength() == start)
        return false;
    for (int i = start; i < text.GetLength(); ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
    }
    return true;
}

} // namespace vqcommon
