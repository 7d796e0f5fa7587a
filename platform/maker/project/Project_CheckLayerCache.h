#pragma once
// CProject_CheckLayerCache: while it lives, layer questions (is this a component layer, of which type,
// which layers a type has) are answered from one read of the project's layer table. The read is kept
// for the next cache and taken again only once the project's database may have changed.

#include "base/String.h"
#include "mfc/Arrays.h"

#include <map>
#include <memory>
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

    struct Table
    {
        std::map<CString, int> layers;
        std::map<int, std::vector<CString>> typeLayers;
    };

private:
    // The table as read; null when it could not be read.
    std::shared_ptr<const Table> m_table;
    CProject_CheckLayerCache* m_outer = nullptr;
};
