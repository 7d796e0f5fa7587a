#pragma once
// CChangeShowStyleDataSetInfo: the rows of the 3D style dialog, one a component-type group or type:
// its name, its style ("颜色" or "位图"), the two stretches, the preview text, the component and solid
// types ("|"-joined), the style value (a colour "r,g,b" or a bitmap path) and the row's height.

#include "maker/data/NDataModelDataSet.h"

class CChangeShowStyleDataSetInfo : public NDataModelDataSet
{
public:
    CChangeShowStyleDataSetInfo();

protected:
    void InitFieldStr() override;
};
