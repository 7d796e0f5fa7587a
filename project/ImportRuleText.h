#pragma once
// The value lists the import dialogs pass around: entries "text\value;", as the parameter combo boxes
// take them.

#include "base/String.h"
#include "mfc/Arrays.h"

#include <vector>

namespace ImportRuleText {

struct Entry
{
    CString name;
    CString value;
};

// The entries of a list, in order; a piece that does not split into exactly two parts at the backslash
// is left out.
std::vector<Entry> SplitEntries(const CString& list);
// The type ids of a rule's "name\id;" list, in order.
void TypeIds(const CString& list, CUIntArray& ids);

} // namespace ImportRuleText
