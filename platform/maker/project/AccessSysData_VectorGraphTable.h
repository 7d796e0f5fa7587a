#pragma once
// The system data's section drawings (table VectorGraph of the system database, slot 2): each row a
// drawing index and its drawing information, UTF-16LE text held as bytes.

#include "base/WinTypes.h"

class NDataModelDataSet;

class CSysVectorGraphTable
{
public:
    struct CFieldInfo
    {
        static constexpr const wchar_t* VectorIndex = L"VectorIndex";
        static constexpr const wchar_t* VectorInfo = L"VectorInfo";
    };
};

class CAccessSysData_VectorGraphTable
{
public:
    // Every row in index order as a new data set the caller owns (registered with the memory tracker);
    // null when the system database is not connected or has no such table.
    static NDataModelDataSet* GetDataSet();
    // Writes the drawing information of every row back, in one transaction; FALSE (nothing written) when
    // a row cannot be written.
    static BOOL SaveDataSet(const NDataModelDataSet& rows);
};
