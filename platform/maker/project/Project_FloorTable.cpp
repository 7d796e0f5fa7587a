/*
 * Declares the floor table's columns as fields on construction, so an empty set already has them.
 */
#include "maker/project/Project_FloorTable.h"

CProject_FloorTable::CProject_FloorTable()
{
    // Called here because a base constructor cannot reach this override.
    InitFieldStr();
}

void CProject_FloorTable::InitFieldStr()
{
    AddField(CFieldInfo::id, kFieldInteger);
    AddField(CFieldInfo::lcmc, kFieldText);
    AddField(CFieldInfo::cs, kFieldInteger);
    AddField(CFieldInfo::filename, kFieldText);
    AddField(CFieldInfo::cg, kFieldDouble);
    AddField(CFieldInfo::dbbg, kFieldDouble);
    AddField(CFieldInfo::px, kFieldInteger);
    AddField(CFieldInfo::bzcs, kFieldInteger);
}
