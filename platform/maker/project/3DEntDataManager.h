#pragma once
// C3DEntDataManager: the 3D entity data built for the open project's components.

#include <map>

class C3DEntDataManager
{
public:
    static C3DEntDataManager* Instance();
    static void Release();

    void SetEntData(int comId, int solidCount) { m_solids[comId] = solidCount; }
    int GetEntCount() const { return static_cast<int>(m_solids.size()); }

private:
    std::map<int, int> m_solids;
};
