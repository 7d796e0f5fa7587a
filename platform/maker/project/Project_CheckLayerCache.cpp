#include "maker/project/Project_CheckLayerCache.h"

#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

namespace
{
CProject_CheckLayerCache* g_active = nullptr;

CString Folded(const CString& name)
{
    CString folded = name;
    folded.MakeLower();
    return folded;
}
} // namespace

CProject_CheckLayerCache::CProject_CheckLayerCache() : m_outer(g_active)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    NDataModelDataSet rows;
    if (db && db->Query(rows, L"SELECT layername, comtype FROM LayerInfo"))
    {
        for (int row = 1; row <= rows.GetRowCount(); ++row)
            m_layers.emplace(Folded(rows.GetAsString(L"layername", row)), rows.GetAsInteger(L"comtype", row));
    }
    g_active = this;
}

CProject_CheckLayerCache::~CProject_CheckLayerCache()
{
    g_active = m_outer;
}

int CProject_CheckLayerCache::GetLayerComType(const CString& layerName) const
{
    const auto it = m_layers.find(Folded(layerName));
    return it == m_layers.end() ? -1 : it->second;
}

CProject_CheckLayerCache* CProject_CheckLayerCache::GetActive()
{
    return g_active;
}
