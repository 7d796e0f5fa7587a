/*
 * Wraps a floor's drawing database in a new record and frees databases that were read from a file.
 */
#include "maker/project/LogicDwg_Control.h"

#include "arx/AcDbDatabase.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/project/FloorDataBaseInfo.h"
#include "maker/project/FloorDwg_Control.h"

void CLogicDwg_Control::FreeDbDataBase(AcDbDatabase* db)
{
    delete db;
}

CLogicDwg_Control* CLogicDwg_Control::Instance()
{
    static CLogicDwg_Control instance;
    return &instance;
}

void CLogicDwg_Control::GetDWGFileDataBase_FloorID(int floorId, CFloorDataBaseInfo*& info) const
{
    info = nullptr;
    const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(floorId);
    int readFromFile = 0;
    AcDbDatabase* db = path.IsEmpty() ? nullptr : CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile);
    // The flag goes along with the database because one read from its file must be freed, while
    // the host's open document must not be.
    if (db)
        info = MV_NEW(CFloorDataBaseInfo, floorId, path, db, readFromFile != 0);
}
