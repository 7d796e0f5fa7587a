#pragma once
// CComsService: the components service's naming of new components.

#include "base/String.h"

class CComsService
{
public:
    // The type's default name (the system database's ComType.defaultname, else its type number) followed
    // by the lowest number from 1 that no component of the type on that floor bears; empty without a
    // project or a floor.
    static CString GetNewComponentName(int floorId, int comType);
};
