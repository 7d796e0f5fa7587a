#pragma once
// The other project being imported, connected in slot 8 of the data service: the tables read from it and
// the copy of its components into the open project (slot 0). Every read refuses a database without the
// tables and columns it needs, so a damaged or foreign file fails before anything is written.

#include "base/String.h"
#include "base/WinTypes.h"
#include "mfc/Arrays.h"

class CConnectBase;
class NDataModelDataSet;

class CExternManager
{
public:
    static constexpr int kSlot = 8;

    // The connection of slot 8, or null.
    static CConnectBase* Connection();
    // Releases what slot 8 holds.
    static void ReleaseProject();
    // True when slot 8 holds a database with every table and column the import reads.
    static bool HasProjectTables();
};

// Slot 8 holds the other project only while this lives; it is released on every way out.
class CExternConnection
{
public:
    explicit CExternConnection(const CString& databasePath);
    ~CExternConnection();
    CExternConnection(const CExternConnection&) = delete;
    CExternConnection& operator=(const CExternConnection&) = delete;

    // Connected to a database with every table and column the import reads.
    bool IsUsable() const;

private:
    bool m_connected;
};

class CExternProjectCodeTable
{
public:
    // The other project's data version, as text; FALSE when it cannot be read.
    BOOL GetProjectCode(CString& code) const;
};

class CExternProjectInfoTable
{
public:
    // A new data set of the information rows (id, parmname, parmvalue, disparmname), registered with the
    // memory tracker; null when slot 8 holds no readable project.
    NDataModelDataSet* GetDataSet() const;
};

class CExternFloorTable
{
public:
    // A new data set of the floor rows in id order, registered with the memory tracker; null on failure.
    NDataModelDataSet* GetDataSet() const;
    // The floor's name; empty when the other project has no such floor.
    CString GetFloorName(int floorId) const;
    // The file name of the floor's drawing; empty when the floor has none.
    CString GetFloorDwgName(int floorId) const;
};

class CExternComponentsTable
{
public:
    // The component's floor and type; -1 when the other project has no such component.
    int GetFloorID(int comId) const;
    int GetComType(int comId) const;
    // FALSE when the other project has no such component.
    BOOL GetComponentName(int comId, CString& name) const;
    // A new data set of the component's row (the fields of the open project's component rows),
    // registered with the memory tracker; null when slot 8 holds none or the read fails.
    NDataModelDataSet* GetDataSet_ComID(int comId) const;
    // Copies the components of the listed types on the source floor of slot 8 to the target floor of the
    // open project, with their parameters. A component whose name and type already stand on the target
    // floor is rewritten with the source's properties when overwrite is non-zero and left alone
    // otherwise; the others are added with new ids. All or nothing: FALSE leaves slot 0 as it was.
    BOOL ImportGJSX2Project_ComType(int sourceFloorId, int targetFloorId, const CUIntArray& comTypes,
                                    BOOL overwrite) const;
};

class CExternVectorGraphTable
{
public:
    // Copies section drawing graphId of slot 8 into the open project under a new id (inside the
    // caller's transaction when there is one). FALSE, and nothing copied, when the other project has
    // no such drawing or the write failed; message then says why.
    BOOL Insert2ProjectVectorGraph(int graphId, int& newId, CString& message) const;
};
