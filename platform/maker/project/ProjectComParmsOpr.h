#pragma once
// CProjectComParmsOpr: a component's parameter set (fields parmname, parmvalue, DataType) read from a
// database slot, brought in line with another set, and written back to the open project.

#include "base/String.h"
#include "base/WinTypes.h"

class NDataModelDataSet;

// Parameter names the system reads by meaning.
class CComParmsSet
{
public:
    // The id of the component's section drawing.
    static constexpr const wchar_t* ParmName_VectorID = L"VectorID";
};

// The meaning of a parameter's value, by its DataType.
class CSysComParamsSetTable
{
public:
    struct CFieldInfo
    {
        static constexpr const wchar_t* DataType = L"DataType";
    };
    // The value is the id of another component.
    static constexpr int DataType_ComRef = 7;
};

class CProjectComParmsOpr
{
public:
    // The parameters of component comId as the database of slot holds them, in stored order: a new data
    // set registered with the memory tracker, or null when the slot has no readable project. The type
    // and text narrow nothing here; every parameter of the component is given.
    static NDataModelDataSet* GetComParmsSetExtern(int comId, int comType, const CString& text, int slot);
    // Each parameter of source gives its value and DataType to the parameter of the same name in
    // target, which gains the ones it lacks; the others of target are kept.
    static void SynComParmDataSet(const NDataModelDataSet& source, NDataModelDataSet& target);
    // Makes the open project's parameters of the component exactly the rows of the set, inside the
    // caller's transaction when there is one. FALSE when a write failed.
    static BOOL SaveComParmDataSet(int comId, const NDataModelDataSet& parms);
};
