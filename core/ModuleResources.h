#pragma once
// The module's own resources are current for the life of the object: its dialogs and pictures are found
// before the host's.

#include "core/Startup.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"

class CModuleResources
{
public:
    CModuleResources() { acDocManager->pushResourceHandle(GetMorvaneInstance()); }
    ~CModuleResources() { acDocManager->popResourceHandle(); }
    CModuleResources(const CModuleResources&) = delete;
    CModuleResources& operator=(const CModuleResources&) = delete;
};

// Shows the dialog modally over the main frame with the module's resources; the button that ended it.
template <typename Dialog> int RunModuleDialog()
{
    CModuleResources resources;
    Dialog dialog(acedGetAcadFrame());
    return static_cast<int>(dialog.DoModal());
}
