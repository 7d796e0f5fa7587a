#pragma once
// CProject_FloorTable: a data set shaped like the project's floor table.

#include "maker/data/NDataModelDataSet.h"

class CProject_FloorTable : public NDataModelDataSet
{
public:
    static constexpr const wchar_t* TableName = L"Floor";
    struct CFieldInfo
    {
        static constexpr const wchar_t* id = L"id";
        // Floor name as shown ("1", "-1", "屋面"); "0" is the foundation.
        static constexpr const wchar_t* lcmc = L"lcmc";
        // Floor number: negative below ground, 0 the foundation.
        static constexpr const wchar_t* cs = L"cs";
        // Drawing file name inside the project folder.
        static constexpr const wchar_t* filename = L"filename";
        // Storey height (mm) and bottom elevation (m).
        static constexpr const wchar_t* cg = L"cg";
        static constexpr const wchar_t* dbbg = L"dbbg";
        // Sort order of the floor list.
        static constexpr const wchar_t* px = L"px";
        // How many identical storeys this floor stands for.
        static constexpr const wchar_t* bzcs = L"bzcs";
    };

    CProject_FloorTable();

protected:
    void InitFieldStr() override;
};
