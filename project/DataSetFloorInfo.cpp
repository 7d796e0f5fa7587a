/*
 * The constructor calls the virtual InitFieldStr, which at that point runs this class's version,
 * and adds six text columns.
 */
#include "project/DataSetFloorInfo.h"

CDataSetFloorInfo::CDataSetFloorInfo()
{
    InitFieldStr();
}

void CDataSetFloorInfo::InitFieldStr()
{
    for (const wchar_t* field : {CFieldInfo::yfloorid, CFieldInfo::yflooridname, CFieldInfo::dfloorid,
                                 CFieldInfo::dflooridname, CFieldInfo::comtypes, CFieldInfo::mode})
        AddField(field, kFieldText);
}
