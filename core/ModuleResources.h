#pragma once
// The module's own resources are current for the life of the object: its dialogs and pictures are found
// before the host's.

#include "core/Startup.h"

#include "arx/AcApDocManager.h"

class CModuleResources
{
public:
    CModuleResources() { acDocManager->pushResourceHandle(GetMorvaneInstance()); }
    ~CModuleResources() { acDocManager->popResourceHandle(); }
    CModuleResources(const CModuleResources&) = delete;
    CModuleResources& operator=(const CModuleResources&) = delete;
};
