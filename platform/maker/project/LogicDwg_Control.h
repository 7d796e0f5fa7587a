#pragma once
// CLogicDwg_Control: releases a drawing database that was read from its file for one task.

class AcDbDatabase;
class CFloorDataBaseInfo;

class CLogicDwg_Control
{
public:
    static CLogicDwg_Control* Instance();

    // The floor's drawing as a new record the caller owns (registered with the memory tracker), or null
    // when the floor has no drawing that can be read.
    void GetDWGFileDataBase_FloorID(int floorId, CFloorDataBaseInfo*& info) const;

    // Deletes the database (and so releases its file); null is ignored.
    static void FreeDbDataBase(AcDbDatabase* db);
};
