/*
 * Declares a data set whose column names are shared constants, so that the code adding the columns
 * and the code reading or writing rows spell them alike.
 */
#pragma once
// CDataSetFloorInfo: the rule table of the component-property import, one row a rule.

#include "maker/data/NDataModelDataSet.h"

class CDataSetFloorInfo : public NDataModelDataSet
{
public:
    struct CFieldInfo
    {
        static constexpr const wchar_t* yfloorid = L"yfloorid";
        static constexpr const wchar_t* yflooridname = L"yflooridname";
        static constexpr const wchar_t* dfloorid = L"dfloorid";
        static constexpr const wchar_t* dflooridname = L"dflooridname";
        static constexpr const wchar_t* comtypes = L"comtypes";
        static constexpr const wchar_t* mode = L"mode";
    };

    CDataSetFloorInfo();

protected:
    // Called from the constructor, so the columns exist before a row is inserted.
    void InitFieldStr() override;
};
