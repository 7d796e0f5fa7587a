/*
 * Declares the component table's columns as fields, so a new set has its shape before any row is
 * added.
 */
#include "maker/project/Project_ComponentsTable.h"

CProject_ComponentsTable::CProject_ComponentsTable()
{
    // During construction the call reaches this class's version, never an override in a class
    // derived from it.
    InitFieldStr();
}

void CProject_ComponentsTable::InitFieldStr()
{
    AddField(CFieldInfo::id, kFieldInteger);
    AddField(CFieldInfo::comname, kFieldText);
    AddField(CFieldInfo::floorid, kFieldInteger);
    AddField(CFieldInfo::comtype, kFieldInteger);
    AddField(CFieldInfo::volume, kFieldInteger);
    AddField(CFieldInfo::showid, kFieldInteger);
    AddField(CFieldInfo::bz, kFieldText);
    AddField(CFieldInfo::editmode, kFieldText);
    AddField(CFieldInfo::vectorparms, kFieldBlob);
}
