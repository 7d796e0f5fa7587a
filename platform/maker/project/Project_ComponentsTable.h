#pragma once
// CProject_ComponentsTable: a data set shaped like the project's component table.

#include "maker/data/NDataModelDataSet.h"

class CProject_ComponentsTable : public NDataModelDataSet
{
public:
    static constexpr const wchar_t* TableName = L"Components";
    struct CFieldInfo
    {
        static constexpr const wchar_t* id = L"id";
        static constexpr const wchar_t* comname = L"comname";
        static constexpr const wchar_t* floorid = L"floorid";
        // Component type: class (a multiple of 100) plus the kind within it.
        static constexpr const wchar_t* comtype = L"comtype";
        static constexpr const wchar_t* volume = L"volume";
        static constexpr const wchar_t* showid = L"showid";
        // Section mark shown beside the name (a size such as B*H).
        static constexpr const wchar_t* bz = L"bz";
        static constexpr const wchar_t* editmode = L"editmode";
        static constexpr const wchar_t* vectorparms = L"vectorparms";
    };

    CProject_ComponentsTable();

protected:
    void InitFieldStr() override;
};
