#pragma once
// The component manager of the quantity edition: the current floor and component. SaveProject, which
// writes the project's component data, is defined with the project data (platform/maker/project).

#include "base/String.h"

class CSLComponentManager
{
public:
    static CSLComponentManager* Instance();
    static void Release();
    // Whether the singleton exists (Instance was called and Release was not since).
    static bool HasInstance();

    // < 0 when no floor is current.
    int GetCurFloorID() const { return m_curFloorId; }
    void SetCurFloorID(int floorId) { m_curFloorId = floorId; }
    // -1 when no component is current.
    int GetCurComID() const { return m_curComId; }
    void SetCurComID(int comId) { m_curComId = comId; }
    // The component's name from the project's component table; empty when there is no such component.
    CString GetComName(int comId) const;
    // Renames a component of the project; 1 done, 0 not (no such component, an empty name).
    int SetComName(int comId, const CString& name);
    // The component's type from the project's component table; -1 when there is no such component.
    int GetComType(int comId) const;
    // The type of the current component; -1 when none is current.
    int GetCurComType() const { return m_curComId < 0 ? -1 : GetComType(m_curComId); }

    // Writes the project's component data; 1 done, 0 not.
    int SaveProject();

private:
    CSLComponentManager() = default;

    int m_curFloorId = -1;
    int m_curComId = -1;
};
