#include "core/CommandGuard.h"

#include "maker/base/VQTryCatch.h"
#include "maker/cad/SetMyLayer.h"
#include "maker/callback/SubCallBack.h"

namespace {

bool g_skipSaveHook = false;

} // namespace

void SkipSaveHook()
{
    g_skipSaveHook = true;
}

void RunInLayerAndSave(CommandBody body)
{
    g_skipSaveHook = false;
    SLPubCls::GjLayerParam_T layer;
    layer.name = L"tempLayerName";
    layer.color.setColorIndex(0);
    SLPubCls::CSetMyLayer layerGuard(layer);
    if (body)
        body();
    if (g_skipSaveHook) {
        g_skipSaveHook = false;
        return;
    }
    SubCallBack::SubUIControl::SaveAsCurProjectFun saveHook = nullptr;
    SubCallBack::SubUIControl::GetSaveAsCurProject(saveHook);
    if (saveHook)
        saveHook();
}

void RunGuarded(CommandBody body)
{
    try {
        CVQTryCatch::Instance();
        RunInLayerAndSave(body);
    } catch (...) {
        EXCEPTION_POINTERS info = CVQTryCatch::CurrentException();
        if (CVQTryCatch::Instance()->ExceptFun(&info, nullptr) != EXCEPTION_EXECUTE_HANDLER)
            throw;
    }
}
