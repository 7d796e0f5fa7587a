#include "maker/project/LogicDwg_Control.h"

#include "arx/AcDbDatabase.h"

void CLogicDwg_Control::FreeDbDataBase(AcDbDatabase* db)
{
    delete db;
}
