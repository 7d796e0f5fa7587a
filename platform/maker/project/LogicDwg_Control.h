#pragma once
// CLogicDwg_Control: releases a drawing database that was read from its file for one task.

class AcDbDatabase;

class CLogicDwg_Control
{
public:
    // Deletes the database (and so releases its file); null is ignored.
    static void FreeDbDataBase(AcDbDatabase* db);
};
