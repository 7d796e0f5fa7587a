#pragma once
// CPmComParamsOpr: writing a component's attributes as the attribute grid edited them.

class NDataModelDataSet;

class CPmComParamsOpr
{
public:
    // The attribute rows' values (parmname, parmvalue) become the component's parameters until the next
    // save; 1 done, 0 without such a component.
    static int SetComAttributes_UI(int comId, const NDataModelDataSet& attributes);
};
