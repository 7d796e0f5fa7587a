#include "maker/project/ProjectLayerInfoOpr.h"

#include "maker/project/Project_CheckLayerCache.h"

int CProjectLayerInfoOpr::CheckLayer(const CString& layerName)
{
    if (const CProject_CheckLayerCache* active = CProject_CheckLayerCache::GetActive())
        return active->GetLayerComType(layerName) >= 0 ? 1 : 0;
    const CProject_CheckLayerCache cache;
    return cache.GetLayerComType(layerName) >= 0 ? 1 : 0;
}
