#include "maker/context/PmComParamsOpr.h"

#include "maker/project/SLComponentData.h"

int CPmComParamsOpr::SetComAttributes_UI(int comId, const NDataModelDataSet& attributes)
{
    return CSLComponentData::Instance()->MergeParmValues(comId, attributes) ? 1 : 0;
}
