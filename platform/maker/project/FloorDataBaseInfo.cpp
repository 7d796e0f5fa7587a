/*
 * Holds a floor's drawing database and settles its fate on destruction. One read from file is
 * saved if so marked and then deleted, even when the save fails; any other is left alone.
 */
#include "maker/project/FloorDataBaseInfo.h"

#include "arx/AcDbDatabase.h"
#include "maker/ui/SL_UIFunction.h"

CFloorDataBaseInfo::CFloorDataBaseInfo(int floorId, const CString& path, AcDbDatabase* db, bool readFromFile)
    : database(db), m_floorId(floorId), m_path(path), m_readFromFile(readFromFile)
{
}

CFloorDataBaseInfo::~CFloorDataBaseInfo()
{
    if (!m_readFromFile)
        return;
    if (m_needSave && database && database->saveAs(m_path.GetString()) != Acad::eOk)
        SL_UIFunction::sendErrorMsg(L"Error saving DWG " + m_path, 1000);
    delete database;
}
