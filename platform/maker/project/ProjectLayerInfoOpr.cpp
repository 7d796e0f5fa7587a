/*
 * Answers layer questions from the active CProject_CheckLayerCache when one is alive, and
 * otherwise from the open project's LayerInfo table. GetLayerComTypes is the exception: it queries
 * the table on each call. GetGJShowInfo builds on GetComTypeLayers and leaves mask untouched when
 * it returns 0.
 */
#include "maker/project/ProjectLayerInfoOpr.h"

#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"
#include "maker/project/Project_CheckLayerCache.h"

int CProjectLayerInfoOpr::CheckLayer(const CString& layerName)
{
    if (const CProject_CheckLayerCache* active = CProject_CheckLayerCache::GetActive())
        return active->GetLayerComType(layerName) >= 0 ? 1 : 0;
    // This cache lives for one call, but its constructor takes over the table kept from an earlier
    // read, so repeated calls do not query again while the change stamp stays the same.
    const CProject_CheckLayerCache cache;
    return cache.GetLayerComType(layerName) >= 0 ? 1 : 0;
}

int CProjectLayerInfoOpr::GetGJShowInfo(int comType, int& mask, int floorId)
{
    CStringArray layers;
    if (!GetComTypeLayers(comType, layers) || layers.GetSize() == 0)
        return 0;
    mask = 255;
    return 1;
}

BOOL CProjectLayerInfoOpr::GetComTypeLayers(int comType, CStringArray& layers)
{
    if (const CProject_CheckLayerCache* active = CProject_CheckLayerCache::GetActive())
        return active->GetComTypeLayers(comType, layers) ? TRUE : FALSE;
    // Emptied before the connection is tested, so a failure never leaves the caller with old
    // names.
    layers.RemoveAll();
    CConnectBase* db = MakerProject::ProjectConnection();
    NDataModelDataSet rows;
    if (!db || !db->Query(rows, L"SELECT layername FROM LayerInfo WHERE comtype = ? ORDER BY id", {comType}))
        return FALSE;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        layers.Add(rows.GetAsString(L"layername", row));
    return TRUE;
}

BOOL CProjectLayerInfoOpr::GetLayerComTypes(CUIntArray& types)
{
    types.RemoveAll();
    CConnectBase* db = MakerProject::ProjectConnection();
    NDataModelDataSet rows;
    if (!db || !db->Query(rows, L"SELECT DISTINCT comtype FROM LayerInfo ORDER BY comtype"))
        return FALSE;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        types.Add(static_cast<UINT>(rows.GetAsInteger(L"comtype", row)));
    return TRUE;
}
