#pragma once
// CFloorDataBaseInfo: a floor's drawing database handed to a task: the open document's, or one read
// from the floor's file for the task. A record marked as needing a save writes a database it read back
// to its file when it goes (beside it first, then renamed); an open document's changes stay with the
// document, saved with the project.

#include "base/String.h"

class AcDbDatabase;

class CFloorDataBaseInfo
{
public:
    CFloorDataBaseInfo(int floorId, const CString& path, AcDbDatabase* db, bool readFromFile);
    ~CFloorDataBaseInfo();
    CFloorDataBaseInfo(const CFloorDataBaseInfo&) = delete;
    CFloorDataBaseInfo& operator=(const CFloorDataBaseInfo&) = delete;

    void SetNeedSave() { m_needSave = true; }
    bool GetNeedSave() const { return m_needSave; }
    int GetFloorId() const { return m_floorId; }
    const CString& GetPath() const { return m_path; }

    AcDbDatabase* database;

private:
    int m_floorId;
    CString m_path;
    bool m_readFromFile;
    bool m_needSave = false;
};
