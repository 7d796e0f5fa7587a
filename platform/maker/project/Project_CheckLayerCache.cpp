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
    if (db && db->Query(rows, L"SELECT layername, comtype FROM LayerInfo ORDER BY id"))
    {
        m_read = true;
        for (int row = 1; row <= rows.GetRowCount(); ++row)
        {
            const CString name = rows.GetAsString(L"layername", row);
            const int comType = rows.GetAsInteger(L"comtype", row);
            m_layers.emplace(Folded(name), comType);
            m_typeLayers[comType].push_back(name);
        }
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

bool CProject_CheckLayerCache::GetComTypeLayers(int comType, CStringArray& layers) const
{
    layers.RemoveAll();
    if (const auto it = m_typeLayers.find(comType); it != m_typeLayers.end())
        for (const CString& name : it->second)
            layers.Add(name);
    return m_read;
}

CProject_CheckLayerCache* CProject_CheckLayerCache::GetActive()
{
    return g_active;
}
