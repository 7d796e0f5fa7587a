#pragma once
// The component manager of the quantity edition: the current floor and component. SaveProject, which
// writes the project's component data, and the component questions are defined with the project data
// (platform/maker/project).

#include "base/String.h"

class NDataModelDataSet;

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

    // The type of the current component; -1 when none is current or it is not in the project.
    int GetCurComType() const { return m_curComId < 0 ? -1 : GetComType(m_curComId); }

    // A component's row in the open project: empty name, or -1 for floor and type, when there is none.
    CString GetComName(int comId) const;
    int GetFloorId(int comId) const;
    int GetComType(int comId) const;
    // 1 renamed, 0 without such a component or with an empty name.
    int SetComName(int comId, const CString& name);
    // Deletes the component with its parameters; the current id becomes -1 when it was the one. 1 deleted,
    // 0 when there is no such component or the delete failed (nothing changed then).
    int DelComponent_ID(int comId);

    // Takes the section's parameters (parmname, parmvalue) into the component's parameters until the next
    // save; 1 done, 0 without such a component.
    int SetVectorParmDataSet(int comId, const NDataModelDataSet& parms);

    // The component's parameters (parmname, parmvalue, DataType), unsaved changes included; a new data
    // set the caller owns, null without a project database.
    NDataModelDataSet* GetComParmDataSet(int comId) const;
    // The section drawing the component names in its parameter "VectorID"; -1 when it names none.
    int GetVectorID(int comId) const;
    // The build text of the component's section drawing, its parameter "VectorBuild"; empty when none.
    CString GetVectorEntityInfo(int comId) const;

    // Writes the project's component data; 1 done, 0 not.
    int SaveProject();

private:
    CSLComponentManager() = default;

    int m_curFloorId = -1;
    int m_curComId = -1;
};
