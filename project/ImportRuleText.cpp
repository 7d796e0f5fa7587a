#include "project/ImportRuleText.h"

#include "maker/base/VqMfcFun.h"

#include <cwchar>

namespace ImportRuleText {

std::vector<Entry> SplitEntries(const CString& list)
{
    std::vector<Entry> entries;
    CStringArray pieces;
    VqMfc::Fun::SplitCString(list, L";", pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        CStringArray parts;
        if (VqMfc::Fun::SplitCString(pieces[i], L"\\", parts) == 2)
            entries.push_back(Entry{parts[0], parts[1]});
    }
    return entries;
}

void TypeIds(const CString& list, CUIntArray& ids)
{
    ids.RemoveAll();
    for (const Entry& entry : SplitEntries(list))
        ids.Add(static_cast<UINT>(std::wcstol(entry.value.GetString(), nullptr, 10)));
}

} // namespace ImportRuleText
