#pragma once
// CProject_CheckLayerCache: while it lives, layer questions (is this a component layer, of which type)
// are answered from one read of the project's layer table.

#include "base/String.h"

#include <map>

class CProject_CheckLayerCache
{
public:
    CProject_CheckLayerCache();
    ~CProject_CheckLayerCache();
    CProject_CheckLayerCache(const CProject_CheckLayerCache&) = delete;
    CProject_CheckLayerCache& operator=(const CProject_CheckLayerCache&) = delete;

    // The component type of a component layer (names compared without regard to case), or -1.
    int GetLayerComType(const CString& layerName) const;
    static CProject_CheckLayerCache* GetActive();

private:
    std::map<CString, int> m_layers;
    CProject_CheckLayerCache* m_outer = nullptr;
};
