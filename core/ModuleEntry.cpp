// The library entry (attach when the host loads the module, detach when it unloads it) and the two
// exports the host looks for.

#include "core/LockAppOneRun.h"
#include "core/Startup.h"

#include "arx/Arx.h"
#include "maker/base/VQMemoryManager.h"
#include "win32/Windows.h"

namespace {

// The release of the host API this module is built for.
constexpr int kAcrxApiVersion = 18;

struct CModuleDetach
{
    ~CModuleDetach() { MorvaneDetach(); }
};

__attribute__((constructor)) void AttachMorvane()
{
    MorvaneAttach(mvplatform::ModuleHandleFromAddress(reinterpret_cast<const void*>(&AttachMorvane)));
    InitAcUiDLL();
    // Made after the class library's own records, so the module detaches (when it is unloaded, or at
    // process exit) before those records go.
    static CModuleDetach detach;
}

} // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId)
{
    switch (msg) {
    case AcRx::kInitAppMsg:
        if (AcRxDynamicLinker* linker = acrxDynamicLinker) {
            linker->unlockApplication(appId);
            linker->registerAppMDIAware(appId);
        }
        InitApplication();
        InitDockBars();
        SetInstanceMarker(MV_NEW(CLockAppOneRun));
        break;
    case AcRx::kUnloadAppMsg: {
        UnloadApplication();
        CLockAppOneRun* marker = GetInstanceMarker();
        MvDelete(marker);
        SetInstanceMarker(nullptr);
        break;
    }
    default:
        break;
    }
    return AcRx::kRetOK;
}

extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion()
{
    return kAcrxApiVersion;
}
