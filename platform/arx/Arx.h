#pragma once
// The CAD host's API, as the module sees it.

#include "arx/AcApDocManager.h"
#include "arx/AcArray.h"
#include "arx/AcCm.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbObject.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEditor.h"
#include "arx/AcGe.h"
#include "arx/AcGs.h"
#include "arx/AcRx.h"
#include "arx/AcStatusBar.h"
#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "arx/AdTypes.h"
