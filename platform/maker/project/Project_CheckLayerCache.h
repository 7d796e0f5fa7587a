#pragma once
// CProject_CheckLayerCache: while it lives, layer questions (is this a component layer, of which type,
// which layers a type has) are answered from one read of the project's layer table.

#include "base/String.h"
#include "mfc/Arrays.h"

#include <map>
#include <vector>

class CProject_CheckLayerCache
{
public:
    CProject_CheckLayerCache();
    ~CProject_CheckLayerCache();
    CProject_CheckLayerCache(const CProject_CheckLayerCache&) = delete;
    CProject_CheckLayerCache& operator=(const CProject_CheckLayerCache&) = delete;

    // The component type of a component layer (names compared without regard to case), or -1.
    int GetLayerComType(const CString& layerName) const;
    // The type's layers in the table's order; false when the table could not be read.
    bool GetComTypeLayers(int comType, CStringArray& layers) const;
    static CProject_CheckLayerCache* GetActive();

private:
    std::map<CString, int> m_layers;
    std::map<int, std::vector<CString>> m_typeLayers;
    bool m_read = false;
    CProject_CheckLayerCache* m_outer = nullptr;
};
