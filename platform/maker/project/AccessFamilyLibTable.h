#pragma once
// The family library of the open project (slot 0): its rows, the components linked to a family and the
// section a family draws with.

#include "base/String.h"
#include "base/WinTypes.h"

class NDataModelDataSet;

class CAccessFamilyLibTable
{
public:
    // Every row in the table's order (fields id, level, Nodename, IsFolder, ImgPath, ImgData, ParentId,
    // iComtype, FilePath, ReMark); a new data set the caller owns, null without a project database.
    static NDataModelDataSet* GetDataSet();
};

class CAccessFamilyLibComid
{
public:
    // The components linked to the record (field Comid), in link order; a new data set the caller owns.
    static NDataModelDataSet* GetDataSetByDbId(int recordId);
    // Whether any component, or that component, is linked to the record.
    static BOOL FindComid(int recordId);
    static BOOL FindComid(int recordId, int comId);
    // The first component linked to the record; FALSE when none is.
    static BOOL GetFirstComid(int recordId, int& comId);
    static BOOL InsertNewRecord(int recordId, int comId);
};

class CAccessFamilyLibRelVectorTable
{
public:
    // The section the family draws with; -1 when it has none.
    static int GetVectorId(int recordId);
};
