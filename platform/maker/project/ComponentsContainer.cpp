/*
 * Reads and writes component parameters in ComParms through a process-wide cache that is created
 * on first use. A read fills the cache from the database, and a write updates the database first
 * and the cache after it. The key holds no project identity, so the cache must be dropped before
 * another project's components are read.
 */
#include "maker/project/ComponentsContainer.h"

#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

#include <map>
#include <utility>

namespace
{
// (component id, parameter name) -> value, as read from the project database.
std::map<std::pair<int, CString>, CString>& Cache()
{
    static std::map<std::pair<int, CString>, CString> cache;
    return cache;
}
} // namespace

CString CComponentsContainer::GetComAttribute(int comId, const CString& parmName, const CString& fallback)
{
    const auto key = std::make_pair(comId, parmName);
    auto it = Cache().find(key);
    if (it != Cache().end())
        return it->second;
    CConnectBase* db = MakerProject::ProjectConnection();
    NDataModelDataSet rows;
    if (!db || !db->Query(rows, L"SELECT parmvalue FROM ComParms WHERE comid = ? AND parmname = ? ORDER BY id LIMIT 1",
                          {comId, parmName}) ||
        rows.GetRowCount() != 1)
        return fallback;
    // Only a value found in the database is cached. The fallback is not, so a parameter added
    // later is seen and each caller's own fallback applies.
    const CString value = rows.GetAsString(L"parmvalue", 1);
    Cache()[key] = value;
    return value;
}

int CComponentsContainer::SetComAttribute(int comId, const CString& parmName, const CString& value)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db || db->QueryInt(L"SELECT count(*) FROM Components WHERE id = ?", {comId}, 0) != 1)
        return 0;
    // Picks the same lowest-id row that the read uses; -1 means there is none and selects the
    // INSERT.
    const std::int64_t row = db->QueryInt(
        L"SELECT id FROM ComParms WHERE comid = ? AND parmname = ? ORDER BY id LIMIT 1", {comId, parmName}, -1);
    const bool written =
        row < 0 ? db->Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue) VALUES (?, ?, ?)",
                              {comId, parmName, value})
                : db->Execute(L"UPDATE ComParms SET parmvalue = ? WHERE id = ?", {value, row});
    if (!written)
        return 0;
    Cache()[std::make_pair(comId, parmName)] = value;
    return 1;
}

void CComponentsContainer::DoFreeDataBaseCache()
{
    Cache().clear();
}

int CComponentsContainer::GetCacheSize()
{
    return static_cast<int>(Cache().size());
}
