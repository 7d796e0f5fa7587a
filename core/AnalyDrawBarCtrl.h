#pragma once
// CAnalyDrawBarCtrl: the record of a drawer-bar analysis that other modules of the product exchange.
// Nothing in this module reads its fields; it only copies them member by member.

#include "core/VqArray.h"

#include "base/String.h"

#include <cstdint>
#include <map>

class CAnalyDrawBarCtrl
{
public:
    struct DrawBarItem
    {
        CString strName;
        int nType = 0;
        int nId = 0;
        CString strCommand;
        CString strBitmap;
        CString strTip;
        int nMode = 0;
        int nFlag = 0;
        int nOrder = 0;
        std::int64_t nData = 0;
        VqArray<std::int64_t> arrEntries{0, 8};
    };

    // Holds nothing: assigning one copies nothing.
    struct XMLTag
    {
        XMLTag& operator=(const XMLTag&) { return *this; }
    };

    std::int64_t m_nData = 0;
    std::map<std::int64_t, std::int64_t> m_Pairs;
    int m_nCount = 0;
};
