#pragma once
// CFloorDwg_Control: the floor drawings of the open project, as the host's documents or read from
// their files.

#include "base/String.h"
#include "base/WinTypes.h"

#include <vector>

class AcApDocument;
class AcDbDatabase;
class AcDbEntity;
class CProject_CheckLayerCache;

class CFloorDwg_Control
{
public:
    // A component's entity carries its component id (1071) and component name (1000) as extended data of
    // this application.
    static constexpr const wchar_t* kComIdXDataApp = L"VQ_COMID";

    // The project folder + "\" + the floor's drawing file name; empty when the floor has no drawing.
    static CString GetDWGFilePath_FloorID(int floorId);
    // Opens the floor's drawing as a document of the host, or finds it open, and with activate non-zero
    // makes it the current and active document. 0 when the floor has no drawing or it cannot be opened.
    static int OpenDWGFile_FloorID(int floorId, int activate);
    // The database of the drawing at path: the host's open document (readFromFile 0), or one read from
    // the file for this call (readFromFile 1; free it with CLogicDwg_Control::FreeDbDataBase). Null when
    // the file cannot be read as a drawing.
    static AcDbDatabase* GetDWGFileDataBase(const CString& path, int& readFromFile);
    // Makes the component ids of the drawing agree with the project's component table for the floor:
    // an entity on a component layer (the layer cache; null uses the active one or reads the table)
    // whose id names no component of this floor and layer class is pointed at the floor's component of
    // that name and layer type, which is added when missing. Entities with the same stale id stay one
    // component. With checkOnly non-zero nothing changes and the result says whether every id agreed.
    // 0 without a drawing, project or such floor, or when a write fails.
    static int ReFreshComIDDwgDataBase(AcDbDatabase* db, int floorId, int checkOnly,
                                       const CProject_CheckLayerCache* layerCache);
    // The entity's component id and name (either may be null); 0 when it carries none.
    static int GetEntityComID(const AcDbEntity* entity, int* comId, CString* comName);
    // The ids of the components placed on the current floor: those its drawing's entities carry, each
    // once. Empty without a current floor or its drawing.
    static void GetCurFloorDrawed_GJArray(std::vector<int>& comIds);
    // Tags an entity open for write as an entity of that component.
    static int SetEntityComID(AcDbEntity* entity, int comId, const CString& comName);
    // Writes an open document's drawing to its own file unless the file already holds it (nothing changed
    // since it was read or saved); 1 when the file holds the drawing.
    static int SaveDocumentDwg(AcApDocument* document);
    // Saves every open document of the project folder to its own file; 1 when all were saved.
    static int SaveAllDWGFile();
    // The same for an emergency close: every open document is tried even after a failure.
    static int ZSSaveAllDWGFile();
    // Closes every document but the one of keptDwg (file names compared without case); with save
    // non-zero each is saved first. 1 when every close (and save) succeeded.
    static int CloseOtherDwgFile(const CString& keptDwg, int save, int prompt);
    // Makes model space the active space of the current drawing (TILEMODE 1).
    static void SetCurDWGActiveModelSpace();
};
