#include "maker/context/VQDrawBarInfoTable.h"

CVQDrawBarInfoTable::CVQDrawBarInfoTable()
{
    InitFieldStr();
}

void CVQDrawBarInfoTable::InitFieldStr()
{
    AddField(CFieldInfo::id, kFieldInteger);
    AddField(CFieldInfo::name, kFieldText);
    AddField(CFieldInfo::index, kFieldInteger);
    AddField(CFieldInfo::checkgj, kFieldText);
    AddField(CFieldInfo::imageindex, kFieldInteger);
    AddField(CFieldInfo::comtype, kFieldInteger);
    AddField(CFieldInfo::command, kFieldText);
    AddField(CFieldInfo::disablecomtype, kFieldText);
    AddField(CFieldInfo::mode, kFieldInteger);
    AddField(CFieldInfo::owncommand, kFieldText);
}
