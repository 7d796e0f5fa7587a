// A small module for the host's tests: it registers a few commands in groups that differ only in
// case, and commands that print, prompt, throw and refuse themselves. At unload it removes only the
// group "TEST", so the host must drop the others.

#include "arx/Arx.h"

#include <stdexcept>

namespace {

void Hello()
{
    acutPrintf(L"\nHello from the test module.\n");
}

void Ask()
{
    ACHAR answer[MV_ACED_MAX_INPUT + 1] = {};
    if (acedGetString(1, L"\nYour name: ", answer) == RTNORM)
        acutPrintf(L"\nHello, %ls.\n", answer);
}

void Fail()
{
    throw std::runtime_error("the test module failed on purpose");
}

void Session() {}

} // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId)
{
    AcEdCommandStack* commands = acedRegCmds;
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        commands->addCommand(L"VQ", L"TMHELLO", L"TMHELLO", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                             &Hello);
        commands->addCommand(L"vq", L"TMSESSION", L"TMSESSION", ACRX_CMD_SESSION, &Session);
        commands->addCommand(L"TEST", L"TMASK", L"TMASK", ACRX_CMD_USEPICKSET | ACRX_CMD_REDRAW, &Ask);
        commands->addCommand(L"TEST", L"TMFAIL", L"TMFAIL", ACRX_CMD_MODAL, &Fail);
    } else if (msg == AcRx::kUnloadAppMsg) {
        commands->removeGroup(L"TEST");
    }
    return AcRx::kRetOK;
}
