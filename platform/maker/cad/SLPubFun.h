#pragma once
// The maker's component logic library, as the input point monitor and the display commands use it: the
// tip texts of a component's entity, its highlight on screen, and picking entities.

#include "arx/AcDbObject.h"

class AcDbDatabase;
#include "base/String.h"

namespace SLPubFun {

// The four tip texts of the entity: its component name ("构件名称: "), its layer ("图层: "), its
// component id ("构件编号: ") and its handle ("句柄: "). An entity that carries no component gets its
// class name as the name and "-" as the id. 0 (texts emptied) when the entity cannot be opened.
int GetTipInfo(AcDbObjectId entityId, CString& text1, CString& text2, CString& text3, CString& text4);
// Highlights / removes the highlight of the entity; 0 when it cannot be opened.
int HighLightGJ(AcDbObjectId entityId);
int UnHighLightGJ(AcDbObjectId entityId);
// Lets the user pick entities one at a time until an empty answer; an answer that names no entity is
// asked again. RTNORM (5100) at the empty answer, RTCAN when the user cancels.
int SelWithoutDwhSubEnt(AcDbObjectIdArray& ids);
// The model-space entities of the database that carry a component.
int GetAllCustomEnt(AcDbDatabase* db, AcDbObjectIdArray& ids);
// The model-space entities of the database on the component layers of the type.
int GetObjsOfComtype(AcDbDatabase* db, int comType, AcDbObjectIdArray& ids);

} // namespace SLPubFun
