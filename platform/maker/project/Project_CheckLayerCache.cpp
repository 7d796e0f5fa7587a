/*
 * Reads LayerInfo once into two maps, folded name to type and type to names, and shares that table
 * between caches. Each constructor reuses the kept table while the connection's change stamp is
 * unchanged, then makes its cache the active one; the destructor hands that role back to the cache
 * before it. Nested caches must therefore end in reverse order of creation. The active pointer and
 * the kept table are plain shared state without a lock.
 */
#include "maker/project/Project_CheckLayerCache.h"

#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

#include <cstdint>

namespace
{
CProject_CheckLayerCache* g_active = nullptr;

// The last table read and the stamp of the connection it was read at.
struct KeptTable
{
    std::uint64_t stamp = 0;
    std::shared_ptr<const CProject_CheckLayerCache::Table> table;
};

KeptTable& Kept()
{
    static KeptTable kept;
    return kept;
}

CString Folded(const CString& name)
{
    CString folded = name;
    folded.MakeLower();
    return folded;
}

std::shared_ptr<const CProject_CheckLayerCache::Table> ReadTable(CConnectBase& db)
{
    NDataModelDataSet rows;
    if (!db.Query(rows, L"SELECT layername, comtype FROM LayerInfo ORDER BY id"))
        return nullptr;
    auto table = std::make_shared<CProject_CheckLayerCache::Table>();
    for (int row = 1; row <= rows.GetRowCount(); ++row)
    {
        const CString name = rows.GetAsString(L"layername", row);
        const int comType = rows.GetAsInteger(L"comtype", row);
        // emplace keeps the first entry: if "Wall" and "WALL" are both stored, the row with the
        // lower id decides the type, while typeLayers lists both spellings.
        table->layers.emplace(Folded(name), comType);
        table->typeLayers[comType].push_back(name);
    }
    return table;
}
} // namespace

CProject_CheckLayerCache::CProject_CheckLayerCache() : m_outer(g_active)
{
    KeptTable& kept = Kept();
    if (CConnectBase* db = MakerProject::ProjectConnection())
    {
        if (!kept.table || kept.stamp != db->GetChangeStamp())
        {
            // A failed read leaves a null table here, which makes the next cache try again
            // whatever the stamp says.
            kept.table = ReadTable(*db);
            kept.stamp = db->GetChangeStamp();
        }
        // Shared ownership lets this cache go on using its table after a later one has replaced
        // the kept table.
        m_table = kept.table;
    }
    g_active = this;
}

CProject_CheckLayerCache::~CProject_CheckLayerCache()
{
    g_active = m_outer;
}

int CProject_CheckLayerCache::GetLayerComType(const CString& layerName) const
{
    if (!m_table)
        return -1;
    const auto it = m_table->layers.find(Folded(layerName));
    return it == m_table->layers.end() ? -1 : it->second;
}

bool CProject_CheckLayerCache::GetComTypeLayers(int comType, CStringArray& layers) const
{
    layers.RemoveAll();
    if (!m_table)
        return false;
    // A type without layers is a valid answer: true with an empty list.
    if (const auto it = m_table->typeLayers.find(comType); it != m_table->typeLayers.end())
        for (const CString& name : it->second)
            layers.Add(name);
    return true;
}

CProject_CheckLayerCache* CProject_CheckLayerCache::GetActive()
{
    return g_active;
}
