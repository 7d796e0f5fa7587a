#include "dialogs/ChangeShowStyleDataSetInfo.h"

#include "core/GlobalConst.h"

CChangeShowStyleDataSetInfo::CChangeShowStyleDataSetInfo()
{
    InitFieldStr();
}

void CChangeShowStyleDataSetInfo::InitFieldStr()
{
    for (const CString* field : {&g_strTextrueGjName, &g_strTextrueStyleName, &g_strTextrueUStretch,
                                 &g_strTextrueVStretch, &g_strTextrueTextrue, &g_strTextrueComType,
                                 &g_strTextrueSolidType, &g_strTextrueValue})
        AddField(*field, kFieldText);
    AddField(g_strTextrueItemHeight, kFieldInteger);
}
