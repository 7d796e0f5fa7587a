#pragma once
// The maker's name ordering: names compared as a person reads them, runs of digits by their value
// ("KZ2" before "KZ10"), and the numeric suffixes of names after a base.

#include "mfc/Arrays.h"

#include <vector>

class CStringCompositor
{
public:
    explicit CStringCompositor(const CStringArray& names);
    // The indexes of the names in natural order; equal names keep their order.
    const std::vector<int>& GetResult() const { return m_order; }
    // < 0, 0 or > 0 as a sorts before, with or after b.
    static int Compare(const CString& a, const CString& b);

private:
    std::vector<int> m_order;
};

namespace UIFunction {

// One number per name: the value of what follows base when the name is base followed by digits only,
// else 0.
std::vector<int> StringCompositorArray(const CStringArray& names, const CString& base);

} // namespace UIFunction
