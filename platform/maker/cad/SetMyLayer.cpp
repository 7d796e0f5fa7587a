/*
 * Keeps one process-wide record of the current layer, which guards replace and restore; the
 * drawing's layer table is not touched. Each guard saves the record it finds, so guards have to
 * end in reverse order of creation.
 */
#include "maker/cad/SetMyLayer.h"

namespace SLPubCls {

namespace {

struct LayerState
{
    LayerState() { current.name = L"0"; }

    GjLayerParam_T current;
    int depth = 0;
    std::vector<CString> history;
};

LayerState& GetState()
{
    static LayerState state;
    return state;
}

} // namespace

CSetMyLayer::CSetMyLayer(GjLayerParam_T& param)
{
    LayerState& state = GetState();
    m_previous = state.current;
    state.current = param;
    ++state.depth;
    state.history.push_back(param.name);
}

CSetMyLayer::~CSetMyLayer()
{
    LayerState& state = GetState();
    state.current = m_previous;
    --state.depth;
    // One guard for layer "A" on a fresh process leaves the history "A", "0".
    state.history.push_back(m_previous.name);
}

const GjLayerParam_T& CSetMyLayer::GetCurrentLayer()
{
    return GetState().current;
}

int CSetMyLayer::GetDepth()
{
    return GetState().depth;
}

const std::vector<CString>& CSetMyLayer::GetSwitchHistory()
{
    return GetState().history;
}

void CSetMyLayer::ClearSwitchHistory()
{
    GetState().history.clear();
}

} // namespace SLPubCls
